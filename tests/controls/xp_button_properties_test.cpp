/*
 * Checks how XPButton stores and restores its properties through a QVariantMap bag. ReadProperties
 * must apply every stored entry and fall back to the values in Defaults for the rest, whatever the
 * button held before. WriteProperties must store only what differs from those defaults under the
 * same ambient font and display name, so a bag read back yields the same button. The tests also
 * check how Value depends on CheckboxBehaviour and when a colour change repaints.
 */
#include "controls/xp_button.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// The ambient used for every read and write: the application font and "Command1" as display name,
// which is also the default caption.
XPButton::Ambient TheAmbient() {
    return {QApplication::font(), QStringLiteral("Command1")};
}

QPixmap SmallPicture() {
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    return picture;
}

struct LoadCase {
    const char* rule;
    QVariantMap stored;
    QVariantMap expected;
};

// The property values a button must hold after loading an empty bag; the colours are OLE colour
// values from OleColours.
QVariantMap Defaults() {
    return {{"Style", 0},
            {"Caption", TheAmbient().DisplayName},
            {"ForeColor", uint(OleColours::ButtonText)},
            {"PictureAlignment", 0},
            {"SoundOnClick", 0},
            {"SoundFile", QString()},
            {"ColorScheme", 0},
            {"ColorBegin", uint(OleColours::ButtonHighlight)},
            {"ColorEnd", uint(OleColours::ButtonFace)},
            {"ShowFocusRect", true},
            {"HoverEffect", false},
            {"CheckboxBehaviour", false},
            {"Value", false}};
}

// Returns values with each key of changes overwritten or added, and every other key as it was.
QVariantMap With(QVariantMap values, const QVariantMap& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values.insert(it.key(), it.value());
    return values;
}
} // namespace

TEST(XPButtonProperties, LoadingAppliesEveryEntryInItsOrder) {
    const LoadCase cases[] = {
        {"missing entries read as their defaults", {}, Defaults()},
        {"a stored Value needs a check button", {{"Value", true}}, Defaults()},
        {"a check button keeps its stored Value",
         {{"CheckboxBehaviour", true}, {"Value", true}},
         With(Defaults(), {{"CheckboxBehaviour", true}, {"Value", true}})},
        {"scheme -1 stays -1 and resets the colours",
         {{"ColorScheme", -1}},
         With(Defaults(), {{"ColorScheme", -1}})},
        {"colours stored with scheme -1 overwrite the reset",
         {{"ColorScheme", -1}, {"ColorBegin", 0x0000FFu}, {"ColorEnd", 0xFF0000u}},
         With(Defaults(),
              {{"ColorScheme", -1}, {"ColorBegin", 0x0000FFu}, {"ColorEnd", 0xFF0000u}})},
        {"the program's buttons: caption and picture above it",
         {{"Caption", "~Open"}, {"PictureAlignment", 2}},
         With(Defaults(), {{"Caption", "~Open"}, {"PictureAlignment", 2}})},
    };
    for (const LoadCase& c : cases) {
        XPButton button;
        // Left over from an earlier life of the instance: loading must reset it.
        button.setCheckboxBehaviour(true);
        button.setValue(true);
        button.setColorBegin(0x123456);
        button.ReadProperties(c.stored, TheAmbient());
        // Reads each expected property by name through QObject::property and compares it with the
        // expected QVariant.
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(button.property(it.key().toLatin1().constData()), it.value())
                << c.rule << ": " << it.key().toStdString();
        EXPECT_TRUE(button.isEnabled()) << c.rule;
    }
}

TEST(XPButtonProperties, WritingStoresOnlyWhatDiffersFromTheDefaultsAndReadsBack) {
    XPButton fresh;
    // A caption equal to the ambient display name counts as the default, so a fresh button writes
    // nothing.
    fresh.setCaption(TheAmbient().DisplayName);
    QVariantMap empty;
    fresh.WriteProperties(empty, TheAmbient());
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(u',').toStdString();

    XPButton original;
    original.setCaption(QStringLiteral("&Νέο"));
    original.setPicture(SmallPicture());
    original.setPictureAlignment(2);
    original.setStyle(1);
    original.setColorScheme(1);
    original.setColorBegin(0x00FF00);
    original.setSoundOnClick(2);
    original.setSoundFile(QStringLiteral("/tmp/x.wav"));
    original.setHoverEffect(true);
    original.setCheckboxBehaviour(true);
    original.setValue(true);
    original.setEnabled(false);
    QVariantMap bag;
    original.WriteProperties(bag, TheAmbient());
    // One entry for each of the twelve setters called above, since each of them leaves its
    // default.
    EXPECT_EQ(bag.size(), 12);

    XPButton copy;
    copy.ReadProperties(bag, TheAmbient());
    for (const char* name :
         {"Caption", "PictureAlignment", "Style", "ColorScheme", "ColorBegin", "SoundOnClick",
          "SoundFile", "HoverEffect", "CheckboxBehaviour", "Value"})
        EXPECT_EQ(copy.property(name), original.property(name)) << name;
    EXPECT_FALSE(copy.isEnabled());
    // The picture is compared by its pixels through toImage.
    EXPECT_EQ(copy.Picture().toImage(), original.Picture().toImage());
}

TEST(XPButtonProperties, ValueOnAPushButtonStaysFalseWithoutNotice) {
    XPButton button;
    QStringList changes;
    QObject::connect(&button, &XPButton::PropertyChanged,
                     [&](const QString& name) { changes << name; });
    // A push button ignores setValue: the value stays false and no PropertyChanged is raised.
    button.setValue(true);
    EXPECT_FALSE(button.Value());
    EXPECT_TRUE(changes.isEmpty());
}

TEST(XPButtonProperties, TurningCheckBehaviourOffClearsValue) {
    XPButton button;
    button.setCheckboxBehaviour(true);
    button.setValue(true);
    QStringList changes;
    QObject::connect(&button, &XPButton::PropertyChanged,
                     [&](const QString& name) { changes << name; });
    button.setCheckboxBehaviour(false);
    EXPECT_FALSE(button.Value());
    // Clearing CheckboxBehaviour on a checked button reports Value first, then CheckboxBehaviour.
    EXPECT_EQ(changes, QStringList({QStringLiteral("Value"), QStringLiteral("CheckboxBehaviour")}));
}

TEST(XPButtonProperties, ColoursRepaintOnlyUnderSchemeOne) {
    XPButton button;
    button.resize(100, 30);
    button.setColorScheme(-1);
    const QImage before = button.Face();
    // Under scheme -1, setting ColorBegin leaves the face image as it was.
    button.setColorBegin(0x0000FF);
    EXPECT_EQ(button.Face(), before) << "scheme -1 stores the colour without repainting";

    button.setColorScheme(1);
    const QImage red = button.Face();
    button.setColorBegin(0xFF0000);
    EXPECT_NE(button.Face(), red);
}

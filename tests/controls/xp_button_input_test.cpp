/*
 * Drives an XPButton with synthesised Qt events and checks the signals it raises, the face it
 * paints and the sounds it asks for. The XPButtonInput fixture shows a window holding two buttons,
 * records every signal of the first as a string in events, and compares a pixel of the first
 * button's Face() with a reference painted by PaintButtonFace for a chosen hover and pressed
 * state. Sounds go to a FakeSoundPlayer that records what it was asked to play. A few tests use a
 * bare button that is never shown.
 */
#include "controls/xp_button.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {
// Records "built-in" for the built-in sound and the path for a file, in call order, so a test can
// compare the list with what its SoundOnClick setting should play.
class FakeSoundPlayer : public ClickSoundPlayer {
public:
    void PlayBuiltIn() override { played << QStringLiteral("built-in"); }
    void PlayFile(const QString& path) override { played << path; }
    QStringList played;
};

// A shown window with two buttons side by side, every event of the first
// recorded by name.
class XPButtonInput : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 100);
        first = new XPButton(&window);
        first->setGeometry(10, 10, 100, 30);
        second = new XPButton(&window);
        second->setGeometry(150, 10, 100, 30);
        first->setSoundPlayer(sound);
        window.show();
        // The recorders connect only after processEvents has run, so nothing raised while the
        // window first shows reaches events.
        QApplication::processEvents();
        QObject::connect(first, &XPButton::Click, [this] { events << "Click"; });
        QObject::connect(first, &XPButton::MouseDown, [this](int button, int, float, float) {
            // Named gives, for example, "MouseDown(1)" for the left button and "MouseDown(2)" for
            // the right.
            events << Named("MouseDown", button);
        });
        QObject::connect(first, &XPButton::MouseUp, [this](int button, int, float, float) {
            events << Named("MouseUp", button);
        });
        QObject::connect(first, &XPButton::MouseEnter, [this] { events << "MouseEnter"; });
        QObject::connect(first, &XPButton::MouseExit, [this] { events << "MouseExit"; });
        QObject::connect(first, &XPButton::KeyDown, [this](int, int) { events << "KeyDown"; });
        QObject::connect(first, &XPButton::KeyPress, [this](int) { events << "KeyPress"; });
        QObject::connect(first, &XPButton::KeyUp, [this](int, int) { events << "KeyUp"; });
    }

    static QString Named(const char* event, int button) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(event)).arg(button);
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        // Builds the event with the local point and its global mapping and sends it straight to
        // the first button, past the window and any hit testing.
        QMouseEvent event(type, QPointF(at), first->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(first, &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // A release reports the released button with no buttons left held, as a real release
        // would.
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Leave() {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(first, &event);
    }
    void Key(QEvent::Type type, int key, const QString& text) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(first, &event);
    }
    void Tap(int key, const QString& text = QString()) {
        Key(QEvent::KeyPress, key, text);
        Key(QEvent::KeyRelease, key, text);
    }
    void Focus() {
        first->setFocus();
        QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(first, &event);
    }

    // The face's top gradient line, which tells raised, hovered and pressed
    // apart: pressed shades from the shadow colour, hover tints the band.
    QRgb Probe(int x = 50, int y = 1) const { return first->Face().pixel(x, y) | 0xFF000000u; }
    // Paints a reference face at the first button's size, with its font, check setting, value and
    // focus, and reads the same pixel as Band, so a comparison passes only when hover and pressed
    // match.
    QRgb FaceOf(bool hover, bool pressed) const {
        QImage surface(first->size(), QImage::Format_RGB32);
        ButtonLayout layout;
        ButtonFaceState state;
        state.Font = first->font();
        state.CheckboxBehaviour = first->CheckboxBehaviour();
        state.Value = first->Value();
        // The fixture's focused flag lets a test count the button as focused after Focus even when
        // hasFocus reports false.
        state.HasFocus = first->hasFocus() || focused;
        PaintButtonFace(surface, state, hover, pressed,
                        SystemColours::FromPalette(first->palette()), layout);
        return surface.pixel(1, 15) | 0xFF000000u;
    }
    // (1, 15) is the column just inside the left border, where the focus and hover bands tint the
    // face.
    QRgb Band() const { return Probe(1, 15); }

    QWidget window;
    XPButton* first = nullptr;
    XPButton* second = nullptr;
    std::shared_ptr<FakeSoundPlayer> sound = std::make_shared<FakeSoundPlayer>();
    QStringList events;
    bool focused = false;
};
} // namespace

TEST_F(XPButtonInput, MouseClickRaisesDownUpThenClick) {
    Press({50, 15});
    // While the left button is held, the face is the pressed one.
    EXPECT_EQ(Band(), FaceOf(false, true));
    Release({50, 15});
    EXPECT_EQ(events, QStringList({"MouseDown(1)", "MouseUp(1)", "Click"}));
    EXPECT_EQ(Band(), FaceOf(true, false)) << "released over the button it shows the hover";
}

TEST_F(XPButtonInput, ReleaseOutsideRaisesNoClick) {
    Press({50, 15});
    Move({150, 15}, Qt::LeftButton);
    EXPECT_EQ(Band(), FaceOf(false, false)) << "dragged off, the push button looks raised";
    Release({150, 15});
    // Dragged outside with the button held and released there, the button must raise neither
    // MouseUp nor Click.
    EXPECT_EQ(events, QStringList({"MouseDown(1)", "MouseEnter"}));
    EXPECT_EQ(Band(), FaceOf(false, false));
}

TEST_F(XPButtonInput, RightButtonRaisesMouseDownOnly) {
    Press({50, 15}, Qt::RightButton);
    EXPECT_EQ(Band(), FaceOf(false, false));
    Release({50, 15}, Qt::RightButton);
    // The right button raises MouseDown(2) only, with no MouseUp and no Click, and never shows
    // pressed.
    EXPECT_EQ(events, QStringList({"MouseDown(2)"}));
}

TEST_F(XPButtonInput, HoverShowsOnEntryAndGoesOnLeaving) {
    Move({50, 15});
    EXPECT_EQ(Band(), FaceOf(true, false));
    Leave();
    EXPECT_EQ(Band(), FaceOf(false, false));
    EXPECT_EQ(events, QStringList({"MouseEnter", "MouseExit"}));
}

TEST_F(XPButtonInput, SpaceClicksOnReleaseAndEnterDoesNot) {
    Focus();
    focused = true;
    // Pressing Space raises KeyDown and KeyPress and shows the pressed face; Click waits for the
    // release.
    Key(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Band(), FaceOf(false, true));
    EXPECT_FALSE(events.contains("Click"));
    Key(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(events, QStringList({"KeyDown", "KeyPress", "KeyUp", "Click"}));
    EXPECT_EQ(Band(), FaceOf(false, false));

    events.clear();
    // Return raises only the three key events and no Click.
    Tap(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(events, QStringList({"KeyDown", "KeyPress", "KeyUp"}));
}

TEST_F(XPButtonInput, SpaceTogglesACheckButtonBeforeItsClick) {
    first->setCheckboxBehaviour(true);
    bool valueAtClick = false;
    // The recorder reads Value inside the Click handler, so it sees the value as it stands after
    // the first tap's toggle.
    QObject::connect(first, &XPButton::Click, [&] { valueAtClick = first->Value(); });
    Focus();
    focused = true;
    Tap(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(valueAtClick);
    EXPECT_EQ(Band(), FaceOf(false, true)) << "a checked button looks pressed";
    // A second tap toggles the value back to false.
    Tap(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_FALSE(first->Value());
}

TEST_F(XPButtonInput, KeysWithoutFocusRaiseNothing) {
    second->setFocus();
    // The first button gets a FocusOut by hand besides losing focus to the second; the taps that
    // follow must raise no event at all.
    QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(first, &lost);
    Tap(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(XPButtonInput, DisabledButtonRaisesNoClick) {
    Focus();
    first->setEnabled(false);
    Press({50, 15});
    Release({50, 15});
    Tap(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(events.isEmpty());
    // Disabled, the face is flat DisabledBackColour.
    EXPECT_EQ(Probe(50, 15), DisabledBackColour);
}

TEST_F(XPButtonInput, ASwitchedOffWindowShowsItsButtonsOffWhileTheyKeepTheirOwnSetting) {
    first->clearFocus();
    const QImage before = first->Face();
    QStringList changes;
    QObject::connect(first, &XPButton::PropertyChanged,
                     [&changes](const QString& name) { changes << name; });
    // Switching off the parent window alone makes the button paint and behave as disabled.
    window.setEnabled(false);
    EXPECT_EQ(Probe(50, 15), DisabledBackColour);
    Press({50, 15});
    Release({50, 15});
    EXPECT_TRUE(events.isEmpty());
    // The property is the button's own: unchanged, and not stored as off.
    EXPECT_TRUE(changes.isEmpty());
    QVariantMap bag;
    // The button writes with its own ambient properties; no Enabled entry may appear, since the
    // button's own setting is still on.
    first->WriteProperties(bag, first->AmbientProperties());
    EXPECT_FALSE(bag.contains(QStringLiteral("Enabled")));

    window.setEnabled(true);
    // Switching the window back on restores exactly the image taken before.
    EXPECT_EQ(first->Face(), before);
}

TEST_F(XPButtonInput, ArrowKeysMoveTheFocusAfterTheirKeyDown) {
    Focus();
    Tap(Qt::Key_Right);
    EXPECT_EQ(window.focusWidget(), second);
    // Right moves the focus from the first button to the second, yet the first still raises
    // KeyDown before the move.
    EXPECT_EQ(events.first(), "KeyDown");
}

TEST_F(XPButtonInput, ClickPlaysTheChosenSound) {
    struct Case {
        int soundOnClick;
        QStringList played;
    };
    // SoundOnClick 0 and 3 play nothing, 1 plays the built-in sound, and 2 plays the file set
    // through setSoundFile.
    const Case cases[] = {{0, {}}, {1, {"built-in"}}, {2, {"/tmp/ding.wav"}}, {3, {}}};
    first->setSoundFile(QStringLiteral("/tmp/ding.wav"));
    for (const Case& c : cases) {
        sound->played.clear();
        first->setSoundOnClick(c.soundOnClick);
        Press({50, 15});
        Release({50, 15});
        EXPECT_EQ(sound->played, c.played) << c.soundOnClick;
    }
}

TEST_F(XPButtonInput, ShapeFollowsEverySizeAndStyle) {
    EXPECT_EQ(first->mask(), ButtonShapeRegion(QSize(100, 30)));
    first->resize(90, 40);
    // processEvents lets the resize be delivered before the mask is read.
    QApplication::processEvents();
    EXPECT_EQ(first->mask(), ButtonShapeRegion(QSize(90, 40)))
        << "a resize keeping width plus height still rebuilds the shape";
    first->setStyle(1);
    // Style 1 drops the mask entirely; going back to style 0 rebuilds it for the current size.
    EXPECT_TRUE(first->mask().isEmpty());
    first->setStyle(0);
    EXPECT_EQ(first->mask(), ButtonShapeRegion(QSize(90, 40)));

    const QImage shown = first->grab().toImage();
    // grab renders the shown button; column 0 at row 20 must be the border.
    EXPECT_EQ(shown.pixel(0, 20) | 0xFF000000u, BorderColour);
}

TEST(XPButtonSound, BuiltInClickIsAWaveFileInTheResources) {
    QFile click(QStringLiteral(":/sounds/click.wav"));
    ASSERT_TRUE(click.open(QIODevice::ReadOnly));
    // A wave file starts with "RIFF", a four-byte size and "WAVE", which together fill exactly the
    // first 12 bytes.
    const QByteArray header = click.read(12);
    EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE"));
}

TEST(XPButtonOffScreen, ClickNeedsNoWindowOnScreen) {
    XPButton button;
    button.resize(100, 30);
    int clicks = 0;
    QObject::connect(&button, &XPButton::Click, [&] { ++clicks; });
    // A press and then a release at (50, 15) with the left button, held during the press only.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(50, 15), QPointF(50, 15), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(XPButtonInput, EnabledSetWhileTheWindowIsSwitchedOffShowsAtOnceAndAfterwards) {
    QStringList changes;
    QObject::connect(first, &XPButton::PropertyChanged,
                     [&changes](const QString& name) { changes << name; });
    window.setEnabled(false);
    // Setting Enabled through XPButton while the window is off repaints at once and raises one
    // PropertyChanged for Enabled.
    first->setEnabled(false);
    EXPECT_EQ(Probe(50, 15), DisabledBackColour);
    EXPECT_EQ(changes, QStringList{QStringLiteral("Enabled")});
    window.setEnabled(true);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_EQ(Probe(50, 15), DisabledBackColour);

    window.setEnabled(false);
    // Switching it back on records the second change, but the face stays disabled until the window
    // is on again.
    first->setEnabled(true);
    EXPECT_EQ(Probe(50, 15), DisabledBackColour) << "its window is still off";
    window.setEnabled(true);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_NE(Probe(50, 15), DisabledBackColour);
    EXPECT_EQ(changes, (QStringList{QStringLiteral("Enabled"), QStringLiteral("Enabled")}));

    // The same through QWidget, which the button cannot intercept: the next
    // repaint shows it.
    window.setEnabled(false);
    static_cast<QWidget*>(first)->setEnabled(false);
    window.setEnabled(true);
    first->repaint();
    EXPECT_EQ(Probe(50, 15), DisabledBackColour);
}

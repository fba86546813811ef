// What the user can type into the boxes both designers share: nothing that
// cannot be stored in its field.

#include "designer/standard_designer_window.h"
#include "designer/whole_number_box.h"
#include "special/special_designer_window.h"

#include "fake_catalogue_mailbox.h"
#include "fake_message_boxes.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace {
struct Boxes {
    std::array<QLineEdit*, 4> texts; // Text1..Text4
    std::array<QLineEdit*, 3> figures;
    std::array<QLineEdit*, 4> sizeLimits;
};

void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    KeyClicks(box, text);
}

void expectFiltered(const Boxes& boxes, const char* designer) {
    for (QLineEdit* text : boxes.texts) {
        typeInto(text, QString(300, u'a'));
        EXPECT_EQ(text->text().size(), 255) << designer;
    }
    const std::pair<const char*, const char*> figures[] = {
        {"12x,5", "12,5"},      // letters refused
        {"1,2,3", "1,23"},      // one decimal separator
        {"-7.25", "-7.25"},     // either separator, a sign
        {"3-", "3"},            // a sign only in front
        {"1,5E+09", "1,5E+09"}, // as a large figure is shown
    };
    for (QLineEdit* figure : boxes.figures) {
        for (const auto& [typed, kept] : figures) {
            typeInto(figure, QString::fromLatin1(typed));
            EXPECT_EQ(figure->text(), QString::fromLatin1(kept)) << designer << " " << typed;
        }
    }
    // A size limit takes four digits; what it refuses is told at once, so
    // that "1,5" is not taken for 15 without a word.
    const QString range = WholeNumberRangeText(0, 9999);
    for (QLineEdit* limit : boxes.sizeLimits) {
        EXPECT_EQ(limit->toolTip(), range) << designer;
        typeInto(limit, QStringLiteral("1"));
        EXPECT_EQ(ShownRefusalNote(limit), nullptr) << designer;
        KeyClicks(limit, QStringLiteral(",5"));
        EXPECT_EQ(limit->text(), QStringLiteral("15")) << designer;
        const auto* note = qobject_cast<const QLabel*>(ShownRefusalNote(limit));
        ASSERT_NE(note, nullptr) << designer;
        EXPECT_EQ(note->text(), range) << designer;
        typeInto(limit, QStringLiteral("12345"));
        EXPECT_EQ(limit->text(), QStringLiteral("1234")) << designer;
    }
}
} // namespace

TEST(DesignerBoxes, TextsAndAccountingFiguresTakeOnlyWhatTheirFieldsHold) {
    TempDataFolder data;
    FakeMessageBoxes messages;
    FakeCatalogueMailbox mailbox;
    mailbox.categoryCode = QStringLiteral("3");
    {
        QPointer<Form1> form = new Form1(mailbox);
        form->show();
        form->Option1_Click(1);
        expectFiltered(
            {{form->Text1, form->Text2, form->Text3, form->Text4}, form->Text9, form->Text5},
            "standard");
        delete form;
    }
    mailbox.categoryCode = QStringLiteral("51");
    {
        QPointer<Form8> form = new Form8(mailbox);
        form->show();
        form->Option1_Click(1);
        expectFiltered(
            {{form->Text1, form->Text2, form->Text3, form->Text4}, form->Text9, form->Text5},
            "special");
        delete form;
    }
}

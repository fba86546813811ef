/*
 * Tests the price-table commands without a window: asking before a clipboard paste, reading and
 * rounding pasted prices, changing every price, and exporting a workbook. Each test that shows
 * messages holds a FakeMessageBoxes. Its queued answers are used in order, its shown list records
 * every box, and a box with no queued answer takes its default button. TempDataFolder gives the
 * export a data folder with an NVExcel workbook folder in it, and FakeDocumentOpener records the
 * paths the export would open. In the expected stored strings each cell takes ten characters,
 * zero-padded with two decimals, and each row ends in ^.
 */
#include "fake_document_opener.h"
#include "fake_message_boxes.h"
#include "pricelists/price_table_commands.h"
#include "temp_data_folder.h"
#include "xlsx_reader.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Row 0 holds the headings after an empty corner, column 0 the row headings, and the rest prices
// written with a comma and two decimals.
const PriceTable Table = {
    {"", "1000", "1100"},
    {"1000", "200,00", "210,50"},
    {"1100", "300,00", "320,00"},
};

// A copy as a spreadsheet gives it: tab-separated cells, CRLF rows, a dot as decimal mark and no
// trailing zeros. It holds only the first price row of Table.
const QString SpreadsheetCopy = QStringLiteral("\t1000\t1100\r\n1000\t200\t210.5\r\n");

} // namespace

TEST(PriceTableCommands, PasteAsksFirstWithNoAsDefaultAndIgnoresAShortClipboard) {
    TempDataFolder folder;
    FakeMessageBoxes boxes;

    // Two cells on a single line, padded with spaces, are too little to be a table. The paste
    // returns nothing before any question is shown.
    QGuiApplication::clipboard()->setText(QStringLiteral("  1000\t200\r\n  "));
    EXPECT_FALSE(PasteTableFromClipboard(nullptr, 2).has_value());
    EXPECT_TRUE(boxes.shown.empty());

    QGuiApplication::clipboard()->setText(SpreadsheetCopy);
    EXPECT_FALSE(PasteTableFromClipboard(nullptr, 2).has_value()); // Enter presses No
    ASSERT_EQ(boxes.shown.size(), 1u);
    const MessageRequest& question = boxes.shown[0];
    EXPECT_EQ(question.text, QStringLiteral("Paste the price list from the clipboard?"));
    EXPECT_EQ(question.title, QStringLiteral("Attention"));
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Exclamation);
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);

    boxes.answer(MessageAnswer::Yes);
    // With one decimal, 200 is shown as 200,0 and 210.5 as 210,5. The stored grid string still
    // keeps two decimals in each ten-character cell, so 210.5 becomes 0000210,50.
    const std::optional<PastedTable> pasted = PasteTableFromClipboard(nullptr, 1);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->Shown, (PriceTable{{"", "1000", "1100"}, {"1000", "200,0", "210,5"}}));
    EXPECT_EQ(pasted->PriceGridText,
              QStringLiteral("00000000000001000,000001100,00^0001000,000000200,000000210,50^"));
}

TEST(PriceTableCommands, PastedPricesAreRoundedAsShownAndHeadingsToWholeMillimetres) {
    // The heading 1100,5 is rounded to whole millimetres at every decimals setting. It is
    // therefore the first rounded value in each case, at row 0, column 2.
    const QString text = QStringLiteral("\t1000\t1100,5\r\n1000\t200,25\t210,5\r\n");
    struct Case {
        int decimals;
        int changed;
        QString stored;
        int keptByMoreDecimals;
        double keptRounded; // of 200,25, the first price more decimals keep
    };
    // At 0 decimals three values change: 1100,5, 200,25 and 210,5. At 1 decimal only the heading
    // and 200,25 (to 200,3) change, and at 2 only the heading. keptByMoreDecimals counts the
    // changed prices that more decimals would keep, never the heading.
    const Case cases[] = {
        {0, 3, QStringLiteral("00000000000001000,000001101,00^0001000,000000200,000000211,00^"), 2,
         200},
        {1, 2, QStringLiteral("00000000000001000,000001101,00^0001000,000000200,300000210,50^"), 1,
         200.3},
        {2, 1, QStringLiteral("00000000000001000,000001101,00^0001000,000000200,250000210,50^"), 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        auto read = ReadPastedTable(text);
        ASSERT_TRUE(std::holds_alternative<PastedPrices>(read));
        PastedPrices& prices = std::get<PastedPrices>(read);
        const PasteRounding rounding = RoundPastedPrices(prices, c.decimals);
        EXPECT_EQ(rounding.changed, c.changed);
        EXPECT_EQ(rounding.pasted, 1100.5);
        EXPECT_EQ(rounding.rounded, 1101);
        EXPECT_TRUE(rounding.heading);
        EXPECT_EQ(rounding.Row, 0);
        EXPECT_EQ(rounding.Col, 2);
        EXPECT_EQ(rounding.keptByMoreDecimals, c.keptByMoreDecimals);
        // The kept price is checked only where one exists. At two decimals nothing beyond the
        // heading is rounded.
        if (c.keptByMoreDecimals > 0) {
            EXPECT_EQ(rounding.keptPasted, 200.25);
            EXPECT_EQ(rounding.keptRounded, c.keptRounded);
            EXPECT_EQ(rounding.keptRow, 1);
            EXPECT_EQ(rounding.keptCol, 1);
        }
        // The stored string carries the rounding: at 1 decimal, 200,25 is stored as 0000200,30.
        EXPECT_EQ(PastedPriceGridString(prices), c.stored);
    }
}

// Beside the advice to choose more decimals stands a price they keep whole,
// where the paste has one: 200,125 would be rounded again at two.
TEST(PriceTableCommands, TheAdviceQuotesAPriceMoreDecimalsKeepWhole) {
    // In the first case 200,125 needs three decimals, so the price quoted is the next one, 210,5
    // at row 1, column 2. In the second case neither price fits two decimals, and the first
    // rounded price, 200,1255, is quoted.
    const struct {
        const char* text;
        double quoted;
        int row;
        int col;
    } cases[] = {
        {"\t1000\t1100\r\n1000\t200,125\t210,5\r\n1100\t220,75\t230\r\n", 210.5, 1, 2},
        {"\t1000\t1100\r\n1000\t200,1255\t210,3755\r\n", 200.1255, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = ReadPastedTable(QString::fromLatin1(c.text));
        ASSERT_TRUE(std::holds_alternative<PastedPrices>(read));
        const PasteRounding rounding = RoundPastedPrices(std::get<PastedPrices>(read), 0);
        EXPECT_EQ(rounding.keptPasted, c.quoted);
        EXPECT_EQ(rounding.keptRow, c.row);
        EXPECT_EQ(rounding.keptCol, c.col);
    }
}

TEST(PriceTableCommands, ARefusedPasteOrChangeNamesTheCell) {
    TempDataFolder folder;
    FakeMessageBoxes boxes;
    boxes.answer(MessageAnswer::Yes);
    // The -5 sits at zero-based row 1, column 2, and the message names it row 2, column 3, since
    // positions are counted from one.
    QGuiApplication::clipboard()->setText(QStringLiteral("\t1000\t1100\r\n1000\t200\t-5\r\n"));
    EXPECT_FALSE(PasteTableFromClipboard(nullptr, 2).has_value());
    // The queued Yes answers the paste question; the second box is the refusal.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              QStringLiteral("The price list was not changed.\nNegative value:\n"
                             "Row 2, column 3: «-5»"));

    // Adding -250 to 200,00 gives -50. The change is refused, and the message names that first
    // price, at row 2, column 2.
    EXPECT_FALSE(
        ChangeTablePrices(nullptr, Table, PriceChangeKind::Add, QStringLiteral("-250"), 2));
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[2].text,
              QStringLiteral("The price list was not changed.\nA price would fall below zero:\n"
                             "Row 2, column 2: «200,00»"));
    EXPECT_EQ(boxes.shown[2].title, QStringLiteral("Attention"));
}

// An ambiguous mark is explained by what the paste shows: no decimal mark
// at all, where a price with decimals would decide, or marks that disagree,
// where one more price with decimals would not.
TEST(PriceTableCommands, AnAmbiguousMarkIsExplainedByWhatThePasteShows) {
    TempDataFolder folder;
    FakeMessageBoxes boxes;
    // In the first case every other value is whole and has no mark, so nothing shows which mark is
    // the decimal one. In the second, the heading 1.000 reads the dot as a thousands separator,
    // while 2.5 can only read it as a decimal mark.
    const struct {
        const char* text;
        QString explanation;
    } cases[] = {
        {"\t1000\t1100\r\n1000\t25\t1.250\r\n",
         QStringLiteral("The mark in this value may be a decimal mark or a thousands separator, "
                        "and the paste does not show which. A price with decimals in the table "
                        "decides it, or a copy without thousands separators:")},
        {"\t1.000\t1100\r\n1000\t2.5\t1.250\r\n",
         QStringLiteral("The mark in this value may be a decimal mark or a thousands separator, "
                        "and the other values of the paste disagree on which mark is the decimal "
                        "one. A copy without thousands separators decides it:")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts with no shown boxes and its own Yes, so the refusal is the second box.
        boxes.shown.clear();
        boxes.answer(MessageAnswer::Yes);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
        EXPECT_FALSE(PasteTableFromClipboard(nullptr, 2).has_value());
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].text, QStringLiteral("The price list was not changed.\n") +
                                           c.explanation +
                                           QStringLiteral("\nRow 2, column 3: «1.250»"));
    }
}

TEST(PriceTableCommands, ExportWritesCopiesAndOpensTheWorkbookAskingBeforeReplacing) {
    TempDataFolder folder;
    FakeMessageBoxes boxes;
    FakeDocumentOpener opener;
    QDir(folder.dataPath()).rmdir(QStringLiteral("NVExcel")); // made again when missing
    const QString path = folder.dataPath() + QStringLiteral("/NVExcel/K0000042.xlsx");

    // The first export finds no workbook, so it asks nothing. It writes the file, copies the table
    // to the clipboard and opens the workbook.
    EXPECT_TRUE(ExportPriceListToExcel(nullptr, Table, QStringLiteral("K0000042"),
                                       QStringLiteral("42"), QString(), QString()));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(opener.opened, QStringList{path});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), PriceTableClipboardText(Table));
    const XlsxReader first(path);
    EXPECT_EQ(first.sheetName(), QStringLiteral("Price list"));
    // Table cell (1,2) lands in D6, since table column 0 is sheet column B and table row 0 is
    // sheet row 5. The value is written with a dot.
    EXPECT_EQ(first.cell(QStringLiteral("D6")).value, QStringLiteral("210.5"));

    // No keeps the workbook there, quietly; Yes is the default.
    PriceTable changed = Table;
    changed[1][2] = QStringLiteral("999,00");
    // No answers the replace question: the export returns false, the old workbook keeps 210.5 and
    // nothing is opened again.
    boxes.answer(MessageAnswer::No);
    EXPECT_FALSE(ExportPriceListToExcel(nullptr, changed, QStringLiteral("K0000042"),
                                        QStringLiteral("42"), QString(), QString()));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].defaultButton, MessageAnswer::Yes);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(XlsxReader(path).cell(QStringLiteral("D6")).value, QStringLiteral("210.5"));
    EXPECT_EQ(opener.opened.size(), 1);

    // With no answer queued, the replace question takes its default, Yes. The workbook is
    // rewritten with 999 and opened a second time.
    EXPECT_TRUE(ExportPriceListToExcel(nullptr, changed, QStringLiteral("K0000042"),
                                       QStringLiteral("42"), QString(), QString()));
    EXPECT_EQ(XlsxReader(path).cell(QStringLiteral("D6")).value, QStringLiteral("999"));
    EXPECT_EQ(opener.opened.size(), 2);
}

TEST(PriceTableCommands, AFailedExportShowsTheMessageAndOpensNothing) {
    TempDataFolder folder;
    FakeMessageBoxes boxes;
    FakeDocumentOpener opener;
    // A folder where the workbook should go: it cannot take its place.
    ASSERT_TRUE(QDir().mkpath(folder.dataPath() + QStringLiteral("/NVExcel/K0000042.xlsx/in")));
    boxes.answer(MessageAnswer::Yes); // replace what is there

    EXPECT_FALSE(ExportPriceListToExcel(nullptr, Table, QStringLiteral("K0000042"),
                                        QStringLiteral("42"), QString(), QString()));
    // The replace question comes first, then the error, which has only an Ok button.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Error during record data!"));
    EXPECT_EQ(boxes.shown[1].buttons, MessageButtons::Ok);
    EXPECT_TRUE(opener.opened.isEmpty());
}

#include "pricelists/price_grid_text.h"

#include "support/temp_data_folder.h"

#include <gtest/gtest.h>

namespace {
QString row(std::initializer_list<const char*> cells) {
    QString text;
    for (const char* cell : cells)
        text += QString::fromLatin1(cell);
    return text + u'^';
}

// Widths 1000 and 1100, heights 1000 and 1100.
QString table(const char* a, const char* b, const char* c, const char* d) {
    return row({"0000000000", "0001000,00", "0001100,00"}) + row({"0001000,00", a, b}) +
           row({"0001100,00", c, d});
}

PriceTable shown(const QString& text) {
    const PriceTableFill fill = FillGridFromString(text);
    EXPECT_TRUE(fill.complete);
    return fill.table;
}
} // namespace

TEST(PriceGridText, StoresEveryCellInTenCharactersWithRowEnds) {
    const PriceTable cells = {
        {"", "1000", "1100"}, {"1000", "12,5", "130"}, {"1100", "99999.99", ""}};
    const auto text = PriceGridString(cells);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text->toStdString(), "00000000000001000,000001100,00^"
                                   "0001000,000000012,500000130,00^"
                                   "0001100,000099999,990000000000^");
}

TEST(PriceGridText, RefusesAPriceThatWouldNotFitItsCell) {
    TempDataFolder data; // the messages are translated
    // The last is 2^64 + 100: a reader that wrapped around would keep 100.
    // 12345678,5 has decimals that no ten-digit cell keeps; 9999999,999 is
    // ten million with cents once rounded.
    for (const char* price :
         {"-1", "12345678,5", "9999999,999", "10000000000", "18446744073709551716"}) {
        const PriceTable cells = {{"", "1000"}, {"1000", price}};
        const auto text = PriceGridString(cells);
        ASSERT_FALSE(text.ok()) << price;
        EXPECT_TRUE(text.errorMessage().contains(QString::fromLatin1(price))) << price;
    }
    EXPECT_TRUE(PriceGridString({{"", "1000"}, {"1000", "9999999,99"}}).ok());
}

// The paste has always stored whole prices from ten million in ten digits;
// every writer does, so a table the program stored can be stored again.
TEST(PriceGridText, WholePricesFromTenMillionAreStoredInTenDigitsAndComeBack) {
    const PriceTable cells = {{"", "1000", "1100", "1200"},
                              {"1000", "12345678", "9999999999", "10000000"},
                              {"1100", "9999,99", "0,5", "0"}};
    const auto text = PriceGridString(cells);
    ASSERT_TRUE(text.ok()) << text.errorMessage().toStdString();
    const std::string expected = "00000000000001000,000001100,000001200,00^"
                                 "0001000,00001234567899999999990010000000^"
                                 "0001100,000009999,990000000,500000000,00^";
    EXPECT_EQ(text->toStdString(), expected);

    const PriceTable back = shown(*text);
    EXPECT_EQ(back[1], (QStringList{"1000", "12345678", "9999999999", "10000000"}));
    const auto again = PriceGridString(back);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->toStdString(), expected);

    EXPECT_EQ(StoredPriceCell(9999999.99), QStringLiteral("9999999,99"));
    EXPECT_EQ(StoredPriceCell(10000000), QStringLiteral("0010000000"));
    EXPECT_EQ(StoredPriceCell(10000000.5), std::nullopt);
}

TEST(PriceGridText, ShowsHeadingsWholeTheCornerEmptyAndDecimalsTheTableNeeds) {
    struct Case {
        QString text;
        PriceTable expected;
    };
    const Case cases[] = {
        // No decimals anywhere: whole prices.
        {table("0000120,00", "0000130,00", "0000140,00", "0000150,00"),
         {{"", "1000", "1100"}, {"1000", "120", "130"}, {"1100", "140", "150"}}},
        // One price ending in 50 shows the table with one decimal.
        {table("0000120,00", "0000130,50", "0000140,00", "0000150,00"),
         {{"", "1000", "1100"}, {"1000", "120,0", "130,5"}, {"1100", "140,0", "150,0"}}},
        // One ending in 05, even in the last row, shows two.
        {table("0000120,00", "0000130,00", "0000140,00", "0000150,05"),
         {{"", "1000", "1100"}, {"1000", "120,00", "130,00"}, {"1100", "140,00", "150,05"}}},
        // A price above 99,999 shows the cents it is stored with; a whole one
        // shows whole.
        {table("0123456,78", "0000130,25", "0099999,78", "0123456,00"),
         {{"", "1000", "1100"}, {"1000", "123456,78", "130,25"}, {"1100", "99999,78", "123456"}}},
        // A whole-number cell carries no decimals of its own; "." reads as well.
        {table("0000001235", "0000130.00", "0000140.00", "0000150.00"),
         {{"", "1000", "1100"}, {"1000", "1235", "130"}, {"1100", "140", "150"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.text), c.expected) << c.text.toStdString();
}

TEST(PriceGridText, AnEmptyTextShowsTheTwoByTwoTableOfZeros) {
    const PriceTable zeros = {{"", "0"}, {"0", "0"}};
    for (const char* text : {"", "000000000"})
        EXPECT_EQ(shown(QString::fromLatin1(text)), zeros);
}

TEST(PriceGridText, ATwoRowTextFillsWithTheColumnsOfItsFirstRow) {
    const QString text = row({"0000000000", "0001000,00", "0001100,00", "0001200,00"}) +
                         row({"0000800,00", "0000010,00", "0000020,00", "0000030,50"});
    EXPECT_EQ(shown(text),
              (PriceTable{{"", "1000", "1100", "1200"}, {"800", "10,0", "20,0", "30,5"}}));
}

TEST(PriceGridText, AStoredTableComesBackByteForByte) {
    const QString texts[] = {
        table("0000120,00", "0000130,50", "0000140,25", "0000150,05"),
        table("0123456,78", "0000130,20", "0099999,78", "0123456,00"),
        table("0000000,00", "0000000,00", "0000000,00", "0000000,00"),
        row({"0000000000", "0000000,00"}) + row({"0000000,00", "0000000,00"}),
    };
    for (const QString& text : texts) {
        const auto again = PriceGridString(shown(text));
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(again->toStdString(), text.toStdString());
    }
}

TEST(PriceGridText, AMalformedTextShowsWhatCanBeReadAndSaysSo) {
    struct Case {
        QString text;
        PriceTable expected;
    };
    const Case cases[] = {
        // Trailing characters that end no row.
        {table("0000120,00", "0000130,00", "0000140,00", "0000150,00") + "0000",
         {{"", "1000", "1100"}, {"1000", "120", "130"}, {"1100", "140", "150"}}},
        // A short row: its missing cell stays empty.
        {row({"0000000000", "0001000,00", "0001100,00"}) + row({"0001000,00", "0000120,00"}),
         {{"", "1000", "1100"}, {"1000", "120", ""}}},
        // A cell that is not a number shows 0.
        {table("0000120,00", "xx00130,00", "0000140,00", "0000150,00"),
         {{"", "1000", "1100"}, {"1000", "120", "0"}, {"1100", "140", "150"}}},
        // Nor is one with a sign or an exponent, which no stored cell has.
        {table("0000120,00", "-000130,00", "000001e3,0", "0000150,00"),
         {{"", "1000", "1100"}, {"1000", "120", "0"}, {"1100", "0", "150"}}},
        // No row end at all.
        {QStringLiteral("0000000000000100000"), {{"", "0"}, {"0", "0"}}},
    };
    for (const Case& c : cases) {
        const PriceTableFill fill = FillGridFromString(c.text);
        EXPECT_FALSE(fill.complete) << c.text.toStdString();
        EXPECT_EQ(fill.table, c.expected) << c.text.toStdString();
    }
}

// A damaged text can hold a first row of thousands of cells and thousands of
// row ends: read as it stands it would ask for millions of cells.
TEST(PriceGridText, ATextOfMoreThan600RowsOrColumnsShowsZerosAndSaysSo) {
    const PriceTable zeros = {{"", "0"}, {"0", "0"}};
    const QString cell = QStringLiteral("0000120,00");
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        // 24 KB: a first row of 1,200 cells, then 12,000 row ends.
        {"long first row, many row ends", cell.repeated(1200) + QString(12000, u'^')},
        {"601 rows", (cell.repeated(2) + u'^').repeated(601)},
        {"601 columns", (cell.repeated(601) + u'^').repeated(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PriceTableFill fill = FillGridFromString(c.text);
        EXPECT_FALSE(fill.complete);
        EXPECT_EQ(fill.table, zeros);
    }
    // The largest table a paste makes is read whole.
    const PriceTableFill tall = FillGridFromString((cell.repeated(2) + u'^').repeated(600));
    EXPECT_TRUE(tall.complete);
    EXPECT_EQ(tall.table.size(), 600);
    const PriceTableFill wide = FillGridFromString((cell.repeated(600) + u'^').repeated(2));
    EXPECT_TRUE(wide.complete);
    EXPECT_EQ(wide.table[0].size(), 600);
}

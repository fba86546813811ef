#include "pricelists/price_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

const PriceTable SmallTable = {
    {"", "1000", "1100"},
    {"1000", "200,00", "210,50"},
    {"1100", "1234,56", "12345678"},
};

// The stored text of the table above, pasted in any of its forms.
const QString SmallTableStored = QStringLiteral("0000000000"
                                                "0001000,00"
                                                "0001100,00^"
                                                "0001000,00"
                                                "0000200,00"
                                                "0000210,50^"
                                                "0001100,00"
                                                "0001234,56"
                                                "0012345678^");

// The table read; nothing, with the refusal told, when the paste was
// refused: a test stops there (ASSERT_TRUE) rather than read cells of a
// table that is not there.
std::optional<PastedPrices> Accepted(const QString& text) {
    auto read = ReadPastedTable(text);
    if (auto* problem = std::get_if<PasteProblem>(&read)) {
        ADD_FAILURE() << "refused at " << problem->Row << "," << problem->Col << ": "
                      << problem->Text.toStdString();
        return std::nullopt;
    }
    return std::get<PastedPrices>(read);
}

PasteProblem Refused(const QString& text) {
    auto read = ReadPastedTable(text);
    if (!std::holds_alternative<PasteProblem>(read)) {
        ADD_FAILURE() << "accepted: " << text.left(60).toStdString();
        return {};
    }
    return std::get<PasteProblem>(read);
}

} // namespace

TEST(PriceClipboard, CopyEndsEveryCellWithTabAndEveryRowWithLineFeedAlone) {
    const QString expected = QStringLiteral("\t1000\t1100\t\n"
                                            "1000\t200,00\t210,50\t\n"
                                            "1100\t1234,56\t12345678\t\n");
    EXPECT_EQ(PriceTableClipboardText(SmallTable), expected);

    CopyGridToClipboard(SmallTable);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

TEST(PriceClipboard, EverySpreadsheetLineEndingPastesTheWholeTable) {
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"CR LF after every row",
         "\t1000\t1100\r\n1000\t200\t210.5\r\n1100\t1234.56\t12,345,678\r\n"},
        {"CR LF, last row without",
         "\t1000\t1100\r\n1000\t200\t210.5\r\n1100\t1234.56\t12,345,678"},
        {"LF only", "\t1000\t1100\n1000\t200\t210.5\n1100\t1234.56\t12.345.678\n"},
        {"CR only", "\t1000\t1100\r1000\t200\t210,5\r1100\t1234,56\t12345678\r"},
        {"a TAB closing each line",
         "\t1000\t1100\t\r\n1000\t200\t210.5\t\r\n1100\t1234.56\t12345678\t\r\n"},
        {"spaces around cells, blank lines after",
         " mm \t 1000 \t1100\r\n1000\t 200 \t210.50\r\n1100\t1,234.56\t12345678\r\n\r\n\r\n"},
        {"Nalvern's own copy", PriceTableClipboardText(SmallTable)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = Accepted(c.text);
        ASSERT_TRUE(read);
        const PastedPrices& prices = *read;
        EXPECT_EQ(prices.Rows, 3);
        EXPECT_EQ(prices.Cols, 3);
        EXPECT_EQ(PastedPriceGridString(prices), SmallTableStored);
    }
}

TEST(PriceClipboard, PastedTableShowsTheChosenDecimalsAndStoresTheValuesItIsGiven) {
    const auto read = Accepted(PriceTableClipboardText(SmallTable));
    ASSERT_TRUE(read);
    const PastedPrices& prices = *read;
    EXPECT_EQ(PastedDisplayTable(prices, 2), SmallTable);
    const PriceTable whole = {
        {"", "1000", "1100"},
        {"1000", "200", "211"},
        {"1100", "1235", "12345678"},
    };
    EXPECT_EQ(PastedDisplayTable(prices, 0), whole);
    // The paste rounds the values to the decimals shown before it stores
    // them (RoundPastedPrices); given unrounded values, every cent is kept.
    EXPECT_EQ(PastedPriceGridString(prices), SmallTableStored);
}

TEST(PriceClipboard, ShorterLinesGetEmptyCellsShownAsZeroAndStoredEmpty) {
    const auto read = Accepted(QStringLiteral("\t1000\t1100\r\n1000\t200\r\n"));
    ASSERT_TRUE(read);
    const PastedPrices& prices = *read;
    ASSERT_EQ(prices.Cols, 3);
    const PriceTable shown = {{"", "1000", "1100"}, {"1000", "200,0", "0,0"}};
    EXPECT_EQ(PastedDisplayTable(prices, 1), shown);
    EXPECT_EQ(PastedPriceGridString(prices),
              QStringLiteral("00000000000001000,000001100,00^0001000,000000200,000000000000^"));
}

TEST(PriceClipboard, ACellThatCannotBeStoredRefusesThePasteNamingIt) {
    using Kind = PasteProblem::Kind;
    struct Case {
        QString cell;
        Kind kind;
    };
    const Case cases[] = {
        {"-5", Kind::Negative},
        {"abc", Kind::Unreadable},
        {"1E5", Kind::Unreadable},
        {"1.250", Kind::Ambiguous},     // grouping or decimals: cannot tell
        {"1,23,456", Kind::Unreadable}, // groups of three only
        {"€ 12", Kind::Unreadable},
        {"9999999999.5", Kind::TooLarge}, // rounds to eleven digits
        {"10000000000", Kind::TooLarge},  // eleven digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        const PasteProblem problem = Refused(QStringLiteral("\t1000\t1100\r\n1000\t200\t") +
                                             c.cell + QStringLiteral("\r\n"));
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.Row, 1);
        EXPECT_EQ(problem.Col, 2);
        EXPECT_EQ(problem.Text, c.cell);
    }
}

// A spreadsheet writes a paste with one decimal mark: a cell such as "1.500"
// is read by what the other cells show of it.
TEST(PriceClipboard, AMarkBeforeThreeDigitsIsReadByTheRestOfThePaste) {
    const auto pasted = [](const char* a, const char* b, const char* c) {
        return QStringLiteral("\t1000\t1100\r\n1000\t%1\t%2\r\n1100\t%3\t900\r\n")
            .arg(QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c));
    };
    // "." groups where "1.234,56" groups with it, or "12.345.678" does.
    for (const char* decider : {"1.234,56", "12.345.678", "7,5"}) {
        SCOPED_TRACE(decider);
        const auto read = Accepted(pasted("1.500", decider, "2.625"));
        ASSERT_TRUE(read);
        const PastedPrices& prices = *read;
        EXPECT_EQ(prices.at(1, 1), 1500);
        EXPECT_EQ(prices.at(2, 1), 2625);
    }
    // "." is the decimal mark where a cell uses it so.
    for (const char* decider : {"12.5", "1,234.56", "0.125"}) {
        SCOPED_TRACE(decider);
        const auto read = Accepted(pasted("1.500", decider, "2.625"));
        ASSERT_TRUE(read);
        const PastedPrices& prices = *read;
        EXPECT_EQ(prices.at(1, 1), 1.5);
        EXPECT_EQ(prices.at(2, 1), 2.625);
    }
    const auto read = Accepted(pasted("1.500", "1.234,56", "2.625"));
    ASSERT_TRUE(read);
    const PastedPrices& prices = *read;
    EXPECT_EQ(PastedPriceGridString(prices).section(u'^', 1, 2),
              QStringLiteral("0001000,000001500,000001234,56^0001100,000002625,000000900,00"));

    // Nothing decides, or the cells disagree: the first such cell is named,
    // and which of the two it is.
    const std::pair<const char*, PasteProblem::Kind> undecided[] = {
        {"1234", PasteProblem::Kind::Ambiguous},
        {"2.5\t1.234,56", PasteProblem::Kind::MarksDisagree},
    };
    for (const auto& [decider, kind] : undecided) {
        SCOPED_TRACE(decider);
        const PasteProblem problem = Refused(pasted("1.500", decider, "2.625"));
        EXPECT_EQ(problem.kind, kind);
        EXPECT_EQ(problem.Row, 1);
        EXPECT_EQ(problem.Col, 1);
        EXPECT_EQ(problem.Text, QStringLiteral("1.500"));
    }
}

// A grouped heading shows one mark as the decimal one; a price with the
// other one disagrees, and a price that needs the decision is refused as
// such, not as a paste that shows no decimal mark.
TEST(PriceClipboard, AHeadingAndAPriceThatDisagreeLeaveAnAmbiguousPriceUndecided) {
    const struct {
        const char* text;
        PasteProblem::Kind kind;
    } cases[] = {
        {"\t1.000\t1100\r\n1000\t2.5\t1.250\r\n", PasteProblem::Kind::MarksDisagree},
        {"\t1,000\t1100\r\n1000\t2,5\t1,250\r\n", PasteProblem::Kind::MarksDisagree},
        {"\t1000\t1100\r\n1000\t25\t1.250\r\n", PasteProblem::Kind::Ambiguous},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PasteProblem problem = Refused(QString::fromLatin1(c.text));
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.Row, 1);
        EXPECT_EQ(problem.Col, 2);
    }
}

// A width or height is whole millimetres, so a heading with one mark before
// three digits groups; the mark it groups with tells the paste's decimal
// mark to its prices.
TEST(PriceClipboard, AGroupedHeadingReadsAsWholeMillimetresAndDecidesThePaste) {
    struct Case {
        const char* text;
        double price; // cell (2, 2)
    };
    const Case cases[] = {
        {"\t1.000\t1.100\r\n1.000\t120\t130\r\n1.100\t140\t1.250\r\n", 1250},
        {"\t1,000\t1,100\r\n1,000\t120\t130\r\n1,100\t140\t1,250\r\n", 1250},
        {"\t1.000\t1.100\r\n1.000\t120\t130\r\n1.100\t140\t12,5\r\n", 12.5},
        {"\t1,000\t1,100\r\n1,000\t120\t130\r\n1,100\t140\t12.5\r\n", 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = Accepted(QString::fromLatin1(c.text));
        ASSERT_TRUE(read);
        const PastedPrices& prices = *read;
        EXPECT_EQ(prices.at(0, 1), 1000);
        EXPECT_EQ(prices.at(0, 2), 1100);
        EXPECT_EQ(prices.at(2, 0), 1100);
        EXPECT_EQ(prices.at(1, 1), 120);
        EXPECT_EQ(prices.at(2, 2), c.price);
    }
}

// Whether a value fits a stored cell is asked once the paste has rounded it
// to the decimals chosen; until then only a value beyond ten digits at any
// rounding is refused.
TEST(PriceClipboard, AValueThatNoStoredCellHoldsIsNamedAsPasted) {
    auto read = Accepted(QStringLiteral("\t1000\t1100\r\n1000\t200\t 12345678,5 \r\n"));
    ASSERT_TRUE(read);
    PastedPrices& prices = *read;
    const std::optional<PasteProblem> problem = UnstorablePastedPrice(prices);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, PasteProblem::Kind::WholeOnly);
    EXPECT_EQ(problem->Row, 1);
    EXPECT_EQ(problem->Col, 2);
    EXPECT_EQ(problem->Text, QStringLiteral("12345678,5"));

    // A heading made ten times larger no longer fits: it is named as pasted.
    prices.Cells[1] = 1e10;
    EXPECT_EQ(UnstorablePastedPrice(prices)->kind, PasteProblem::Kind::TooLarge);
    EXPECT_EQ(UnstorablePastedPrice(prices)->Text, QStringLiteral("1000"));

    prices.Cells[1] = 1000;
    prices.Cells[5] = 12345679;
    EXPECT_FALSE(UnstorablePastedPrice(prices).has_value());
    EXPECT_EQ(PastedPriceGridString(prices),
              QStringLiteral("00000000000001000,000001100,00^0001000,000000200,000012345679^"));
}

TEST(PriceClipboard, ARefusedCellIsQuotedShortWithControlCharactersShown) {
    const QString binary = QStringLiteral("\x01\x7f") + QString(5000, u'7') + u'x';
    const PasteProblem problem =
        Refused(QStringLiteral("\t1000\t1100\r\n1000\t") + binary + QStringLiteral("\r\n"));
    EXPECT_EQ(problem.kind, PasteProblem::Kind::Unreadable);
    EXPECT_EQ(problem.Text, QStringLiteral("\\x01\\x7f") + QString(38, u'7') + u'…');
    EXPECT_EQ(QuotedCellText(u" 12a "), QStringLiteral("12a"));
}

TEST(PriceClipboard, TablesOutsideTheGridsSizesAreRefused) {
    QString wide = QStringLiteral("0");
    for (int c = 1; c < 601; ++c)
        wide += QStringLiteral("\t") + QString::number(c);
    const PasteProblem tooWide = Refused(wide + QStringLiteral("\r\n1\t2\r\n"));
    EXPECT_EQ(tooWide.kind, PasteProblem::Kind::TooManyCols);
    EXPECT_EQ(tooWide.Row, 0);

    QString tall;
    for (int r = 0; r < 601; ++r)
        tall += QString::number(r) + QStringLiteral("\t1\r\n");
    EXPECT_EQ(Refused(tall).kind, PasteProblem::Kind::TooManyRows);
    tall.chop(QStringLiteral("600\t1\r\n").size());
    const auto tallest = Accepted(tall);
    ASSERT_TRUE(tallest);
    EXPECT_EQ(tallest->Rows, 600);

    EXPECT_EQ(Refused(QStringLiteral("some words copied from a letter")).kind,
              PasteProblem::Kind::TooSmall);
}

TEST(PriceClipboard, NumbersAreReadAsSpreadsheetsWriteThem) {
    struct Case {
        QString text;
        PastedNumberKind kind;
        double value;
    };
    const Case cases[] = {
        {"1234.56", PastedNumberKind::Number, 1234.56},
        {"1234,56", PastedNumberKind::Number, 1234.56},
        {"1.234,56", PastedNumberKind::Number, 1234.56},
        {"1,234.56", PastedNumberKind::Number, 1234.56},
        {"12.345.678", PastedNumberKind::Number, 12345678},
        {"0,125", PastedNumberKind::Number, 0.125},
        {"1234.567", PastedNumberKind::Number, 1234.567},
        {",5", PastedNumberKind::Number, 0.5},
        {"  ", PastedNumberKind::Empty, 0},
        {"1.234.56", PastedNumberKind::Unreadable, 0},
        {"1,234,56.7", PastedNumberKind::Unreadable, 0},
        {"1.5.", PastedNumberKind::Unreadable, 0},
        {"-", PastedNumberKind::Unreadable, 0},
        {"-2,5", PastedNumberKind::Negative, -2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const PastedNumber number = ReadPastedNumber(c.text);
        EXPECT_EQ(number.kind, c.kind);
        EXPECT_DOUBLE_EQ(number.value, c.value);
    }
}

TEST(PriceClipboard, APriceIsStoredInTheFormThatHoldsItsValue) {
    struct Case {
        double value;
        std::optional<QString> stored;
    };
    const Case cases[] = {
        {0, "0000000,00"},
        {0.005, "0000000,01"},
        {1234.56, "0001234,56"},
        {9999999.99, "9999999,99"},
        {9999999.995, std::nullopt}, // ten million once rounded, with
                                     // decimals
        {10000000, "0010000000"},
        {9999999999, "9999999999"},
        {10000000000, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StoredPriceCell(c.value), c.stored);
    }
}

/*
 * Tests the export of a price table to an .xlsx workbook and the screens that start it.
 * PlanPriceExport turns a shown table, title, picture path and sheet name into a plan.
 * WritePriceWorkbook writes the plan to the path PriceWorkbookPath gives, and XlsxReader reads the
 * file back to check each cell's place, type, number format and style, plus the picture's drawing.
 * Other tests check that a failed write leaves the folder as it was, how sheet names and shown
 * decimals are read, and that a full disk is reported apart from other failures. The last tests
 * click Command4 on the Form5 and Form6 windows and check the status line, message boxes and
 * document opener.
 */
#include "app/main_window.h"
#include "pricelists/roller_price_list_window.h"
#include "pricelists/xlsx_workbook.h"
#include "shell/number_text.h"
#include "shell/twips.h"
#include "support/fake_document_opener.h"
#include "support/fake_message_boxes.h"
#include "support/price_list_window_fixture.h"
#include "support/temp_data_folder.h"
#include "xlsx_reader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStatusBar>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Twelve columns and seven rows, as a price-list grid shows them.
PriceTable TwelveBySeven() {
    // Row 0 holds an empty corner and then the widths 1000 to 2000. Each row r from 1 to 6 starts
    // with the height 900 + 100r and then holds the prices "(100r + c),50". For example, r = 1 and
    // c = 1 give "101,50", which the sheet holds as 101.5 in C6.
    PriceTable table;
    // The corner stays empty, so the sheet's B5 is expected to hold no value.
    QStringList widths = {QString()};
    for (int c = 1; c < 12; ++c)
        widths.append(QString::number(900 + 100 * c));
    table.append(widths);
    for (int r = 1; r < 7; ++r) {
        QStringList row = {QString::number(900 + 100 * r)};
        for (int c = 1; c < 12; ++c)
            row.append(QStringLiteral("%1,50").arg(100 * r + c));
        table.append(row);
    }
    return table;
}

// Writes a solid red 153 by 153 pixel BMP into the temporary folder and returns its path. The
// tests below then expect it to be placed 45 points square, or 46 points with its frame.
QString RedPicture(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("000042.BMP"));
    QImage picture(153, 153, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(path, "BMP");
    return path;
}

// Hidden entries are listed too, so a temporary file left behind by a failed or finished write
// would show up in the comparisons.
QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(PriceExport, SheetHoldsTitlesAndTheTableFromB5WithPricesAsNumbers) {
    QTemporaryDir dir;
    PriceTable table = TwelveBySeven();
    // Table cell [r][c] lands in sheet column B + c, row 5 + r, so these three cells become E7, F8
    // and G9 in the prices checked below.
    table[2][3] = QStringLiteral("n/a");
    table[3][4] = QStringLiteral("12345678");
    table[4][5] = QStringLiteral("245,5");
    // The title has surrounding spaces, and B1 is expected to hold it trimmed to "42".
    const PriceExportPlan plan = PlanPriceExport(table, QStringLiteral(" 42 "), QString(),
                                                 RedPicture(dir), QStringLiteral("Τιμοκατάλογος"));
    // The workbook goes into an NVExcel subfolder of the given folder, named after the code with
    // an .xlsx ending.
    const QString path = PriceWorkbookPath(dir.path(), QStringLiteral("K0000042"));
    ASSERT_EQ(path, dir.filePath(QStringLiteral("NVExcel/K0000042.xlsx")));
    ASSERT_TRUE(WritePriceWorkbook(plan, path).ok());

    const XlsxReader book(path);
    ASSERT_TRUE(book.ok());
    EXPECT_EQ(book.sheetName(), QStringLiteral("Τιμοκατάλογος"));
    const XlsxCell title = book.cell(QStringLiteral("B1"));
    EXPECT_EQ(title.value, QStringLiteral("42"));
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.fontSize, 12);
    EXPECT_FALSE(book.cell(QStringLiteral("B2")).present);

    // Headings bold on grey across B5:M5 and down B5:B11; the corner empty.
    for (const char* ref : {"B5", "C5", "M5", "B6", "B11"}) {
        SCOPED_TRACE(ref);
        const XlsxCell heading = book.cell(QString::fromLatin1(ref));
        EXPECT_TRUE(heading.bold);
        EXPECT_EQ(heading.fill, QStringLiteral("FFD2D2D2"));
        EXPECT_TRUE(heading.bordered);
    }
    EXPECT_TRUE(book.cell(QStringLiteral("B5")).value.isEmpty());
    // C5 is table[0][1] (1000), M5 is table[0][11] (2000) and B11 is table[6][0] (1500). Headings
    // are written as numbers, like the prices.
    EXPECT_EQ(book.cell(QStringLiteral("C5")).value, QStringLiteral("1000"));
    EXPECT_EQ(book.cell(QStringLiteral("M5")).value, QStringLiteral("2000"));
    EXPECT_EQ(book.cell(QStringLiteral("B11")).value, QStringLiteral("1500"));
    EXPECT_EQ(book.cell(QStringLiteral("C5")).type, QStringLiteral("n"));

    struct Price {
        const char* ref;
        const char* type;
        QString value;
        QString format;
    };
    // The decimal comma becomes a point in the stored value, and the format has one zero after the
    // point for each shown decimal: "245,5" gets "0.0" and "12345678" gets "0". Text that is not a
    // number is stored as a string with no format.
    const Price prices[] = {
        {"C6", "n", "101.5", "0.00"}, {"M11", "n", "611.5", "0.00"}, {"E7", "s", "n/a", ""},
        {"F8", "n", "12345678", "0"}, {"G9", "n", "245.5", "0.0"},
    };
    for (const Price& p : prices) {
        const XlsxCell cell = book.cell(QString::fromLatin1(p.ref));
        SCOPED_TRACE(p.ref);
        EXPECT_EQ(cell.type, QString::fromLatin1(p.type));
        EXPECT_EQ(cell.value, p.value);
        EXPECT_EQ(cell.numberFormat, p.format);
        EXPECT_FALSE(cell.bold);
        EXPECT_TRUE(cell.fill.isEmpty());
        EXPECT_TRUE(cell.bordered);
    }
    // Nothing beyond the table.
    EXPECT_FALSE(book.cell(QStringLiteral("N5")).present);
    EXPECT_FALSE(book.cell(QStringLiteral("B12")).present);

    // The picture at 422 points from the left (column I, 64 pixels a column)
    // and 2 from the top, 46 points square with its frame.
    EXPECT_TRUE(book.parts().contains(QStringLiteral("xl/media/image1.png")));
    const QByteArray drawing = book.part(QStringLiteral("xl/drawings/drawing1.xml"));
    // Drawing anchors count columns from zero, so column 8 is column I.
    EXPECT_TRUE(drawing.contains("<xdr:from><xdr:col>8</xdr:col>"));
    EXPECT_TRUE(drawing.contains("<a:off x=\"5362575\" y=\"28575\"/>"));
    EXPECT_TRUE(drawing.contains("<a:ext cx=\"584127\" cy=\"584127\"/>"));
    // The sheet opens with B5, the table's corner, selected.
    EXPECT_TRUE(book.part(QStringLiteral("xl/worksheets/sheet1.xml"))
                    .contains("<selection activeCell=\"B5\" sqref=\"B5\"/>"));
    // Only the workbook is left in the folder, so no temporary file outlives a successful write.
    EXPECT_EQ(FolderEntries(dir.filePath(QStringLiteral("NVExcel"))),
              QStringList{QStringLiteral("K0000042.xlsx")});
}

TEST(PriceExport, PictureIsFramedUnlessItsPathSaysFixpicAndMayBeMissingOrCutShort) {
    QTemporaryDir dir;
    const QString red = RedPicture(dir);
    const QString fixed = dir.filePath(QStringLiteral("FixPic.bmp"));
    QFile::copy(red, fixed);
    const QString missing = dir.filePath(QStringLiteral("000043.BMP"));

    // Builds a whole plan each time but keeps only its picture part, so each call reads the file
    // at that path again.
    const auto picture = [](const QString& path) {
        return PlanPriceExport(TwelveBySeven(), QString(), QString(), path, QString()).Picture;
    };
    // A path like " ab " gives no picture at all. A missing file with a picture name, like
    // 000043.BMP below, still gets one, which is drawn as a frame only.
    EXPECT_FALSE(picture(QStringLiteral(" ab ")).has_value());
    ASSERT_TRUE(picture(red).has_value());
    EXPECT_TRUE(picture(red)->Framed);
    // A path that holds FixPic gets no frame.
    EXPECT_FALSE(picture(fixed)->Framed);

    // Painted at one pixel a point: the frame's top line shows above the
    // picture, which covers the rest of it.
    QPointF origin;
    // A scale of 1 draws one pixel per point, and origin receives the position in points. The
    // frame adds one point of size (46 against 45) and moves the top up one point (2 against 3),
    // which is why row 0 is black when framed and red when not.
    const QImage framed = FramedPicture(*picture(red), 1, &origin);
    EXPECT_EQ(origin, QPointF(422, 2));
    EXPECT_EQ(framed.size(), QSize(46, 46));
    EXPECT_EQ(framed.pixelColor(20, 0), QColor(Qt::black));
    EXPECT_EQ(framed.pixelColor(20, 20), QColor(Qt::red));
    const QImage unframed = FramedPicture(*picture(fixed), 1, &origin);
    EXPECT_EQ(origin, QPointF(422, 3));
    EXPECT_EQ(unframed.size(), QSize(45, 45));
    EXPECT_EQ(unframed.pixelColor(20, 0), QColor(Qt::red));
    // A picture cut short by an interrupted copy is as missing: half of it
    // is not exported.
    const QString cut = dir.filePath(QStringLiteral("000044.BMP"));
    {
        QFile whole(red);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile half(cut);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        ASSERT_EQ(half.write(bytes.left(bytes.size() / 2)), bytes.size() / 2);
    }
    // Both the missing file and the cut file draw only the frame: a black top line and white
    // inside, at both row 20 and row 40.
    for (const QString& path : {missing, cut}) {
        const QImage frameOnly = FramedPicture(*picture(path), 1, &origin);
        EXPECT_EQ(frameOnly.pixelColor(20, 0), QColor(Qt::black)) << path.toStdString();
        EXPECT_EQ(frameOnly.pixelColor(20, 20), QColor(Qt::white)) << path.toStdString();
        EXPECT_EQ(frameOnly.pixelColor(20, 40), QColor(Qt::white)) << path.toStdString();
    }

    // A missing picture still exports the table.
    const QString path = PriceWorkbookPath(dir.path(), QStringLiteral("K0000043"));
    // The plan still holds a picture for the missing path, yet the workbook is written and holds
    // the prices.
    ASSERT_TRUE(WritePriceWorkbook(PlanPriceExport(TwelveBySeven(), QStringLiteral("43"), QString(),
                                                   missing, QStringLiteral("S")),
                                   path)
                    .ok());
    EXPECT_EQ(XlsxReader(path).cell(QStringLiteral("C6")).value, QStringLiteral("101.5"));
}

TEST(PriceExport, AFailedWriteLeavesNoFileAndKeepsTheWorkbookThatWasThere) {
    const PriceExportPlan plan =
        PlanPriceExport(TwelveBySeven(), QStringLiteral("42"), QString(), QString(), "S");

    {
        // The folder cannot be made: a file holds its name.
        QTemporaryDir dir;
        // A plain file named NVExcel stops the export folder from being made.
        QFile blocker(dir.filePath(QStringLiteral("NVExcel")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        EXPECT_FALSE(
            WritePriceWorkbook(plan, PriceWorkbookPath(dir.path(), QStringLiteral("K1"))).ok());
        // The failed write leaves the blocking file as the only entry in the folder.
        EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("NVExcel")});
    }
    {
        // The workbook is written, but cannot take the place of the target.
        QTemporaryDir dir;
        const QString path = PriceWorkbookPath(dir.path(), QStringLiteral("K1"));
        // A non-empty folder sits at the workbook's path, so the finished workbook cannot replace
        // it.
        ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
        EXPECT_FALSE(WritePriceWorkbook(plan, path).ok());
        // The only entry is the target folder itself, so no temporary workbook is left beside it.
        EXPECT_EQ(FolderEntries(dir.filePath(QStringLiteral("NVExcel"))),
                  QStringList{QStringLiteral("K1.xlsx")});
        EXPECT_TRUE(QFileInfo(path).isDir());
    }
    {
        // A cell the writer refuses: the workbook that was there stays.
        QTemporaryDir dir;
        const QString path = PriceWorkbookPath(dir.path(), QStringLiteral("K1"));
        QDir().mkpath(QFileInfo(path).path());
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old workbook");
        old.close();
        PriceTable table = TwelveBySeven();
        // A text cell of 40,000 characters is longer than a workbook cell holds (32,767), so the
        // writer refuses the table.
        table[1][1] = QString(40000, u'x');
        EXPECT_FALSE(
            WritePriceWorkbook(PlanPriceExport(table, "42", QString(), QString(), "S"), path).ok());
        // The folder still holds only the old file, and the checks below show its bytes are
        // unchanged.
        EXPECT_EQ(FolderEntries(QFileInfo(path).path()), QStringList{QStringLiteral("K1.xlsx")});
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old workbook"));
    }
    // The superuser is not stopped by permission bits, so under that user the write could succeed
    // and this case is skipped.
    if (geteuid() != 0) {
        // A read-only folder, where the user is not the superuser.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("NVExcel"));
        QDir().mkpath(folder);
        // The owner may read and enter the folder but not write to it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(WritePriceWorkbook(plan, PriceWorkbookPath(dir.path(), "K1")).ok());
        EXPECT_TRUE(FolderEntries(folder).isEmpty());
        // Write permission is given back so that QTemporaryDir can delete the folder when it is
        // destroyed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
}

TEST(PriceExport, SheetNameIsMadeValidForAWorkbook) {
    EXPECT_EQ(ExportSheetName(QStringLiteral("Τιμοκατάλογος")), QStringLiteral("Τιμοκατάλογος"));
    EXPECT_EQ(ExportSheetName(QStringLiteral("Price list [2026]: a/b")),
              QStringLiteral("Price list 2026 ab"));
    EXPECT_EQ(ExportSheetName(QString(40, u'x')), QString(31, u'x'));
    EXPECT_EQ(ExportSheetName(QStringLiteral("'quoted'")), QStringLiteral("quoted"));
    EXPECT_EQ(ExportSheetName(QStringLiteral("[]:*?/\\")), QStringLiteral("Sheet1"));
}

// The sheet holds each number the grid shows, with the decimals it shows:
// what a full decimal reader makes of the shown text and the digits after
// its last mark. A whole price above 99,999 is shown, and so written, whole.
TEST(PriceExport, EveryShownNumberIsWrittenAsTheDecimalItShows) {
    // These eight prices fill a table of two rows by four columns, in row order, so prices[r * 4 +
    // c] lands in sheet column C + c, row 6 + r.
    const double prices[] = {123456.78, 100.5, 99.99, 120.05, 99999.99, 100001, 0.29, 1.1};
    QTemporaryDir dir;
    for (const int decimals : {0, 2}) {
        SCOPED_TRACE(decimals);
        // As a grid shows the prices with that many decimals, and a whole
        // price above 99,999 whole.
        PriceTable table = {{QString()}};
        for (int c = 0; c < 4; ++c)
            table[0].append(QString::number(1000 + 100 * c));
        for (int r = 0; r < 2; ++r) {
            QStringList& row = table.emplace_back(QStringList{QString::number(1000 + 100 * r)});
            for (int c = 0; c < 4; ++c) {
                const double price = prices[r * 4 + c];
                // 100001 is whole and above 99,999, so it gets the pattern "0" whatever the
                // decimals. 123456.78 is not whole, so with 0 decimals it is shown rounded.
                const bool whole = price > 99999 && price == std::floor(price);
                row.append(
                    FormatPattern(price, whole ? QStringLiteral("0") : DecimalsPattern(decimals)));
            }
        }
        const QString path = PriceWorkbookPath(dir.path(), QStringLiteral("K1"));
        ASSERT_TRUE(
            WritePriceWorkbook(PlanPriceExport(table, "1", QString(), QString(), "S"), path).ok());
        const XlsxReader book(path);
        ASSERT_TRUE(book.ok());
        for (int r = 0; r < table.size(); ++r) {
            for (int c = 0; c < table[r].size(); ++c) {
                if (r == 0 && c == 0)
                    continue;
                const QString& shown = table[r][c];
                SCOPED_TRACE(shown.toStdString());
                const std::optional<double> value = ParseDecimal(shown);
                ASSERT_TRUE(value.has_value());
                // The number of digits after the last comma sets the expected format. For example,
                // "123456,78" has its comma at index 6 and a length of 9, which gives "0.00". Text
                // with no comma gives "0".
                const qsizetype mark = shown.lastIndexOf(u',');
                const QString format =
                    mark < 0 ? QStringLiteral("0")
                             : QStringLiteral("0.") + QString(shown.size() - mark - 1, u'0');
                const XlsxCell cell = book.cell(QString(QChar(u'B' + c)) + QString::number(5 + r));
                EXPECT_EQ(cell.type, QStringLiteral("n"));
                // %.16G writes up to 16 significant digits and drops trailing zeros, so 101.5
                // becomes "101.5".
                EXPECT_EQ(cell.value, QString::asprintf("%.16G", *value));
                EXPECT_EQ(cell.numberFormat, format);
            }
        }
        // C6 is the first price, 123456.78. With 0 decimals it is shown, and so stored, as 123457.
        EXPECT_EQ(book.cell(QStringLiteral("C6")).value,
                  decimals ? QStringLiteral("123456.78") : QStringLiteral("123457"));
        EXPECT_EQ(book.cell(QStringLiteral("C6")).numberFormat, DecimalsPattern(decimals));
        EXPECT_EQ(book.cell(QStringLiteral("D7")).value, QStringLiteral("100001"));
        EXPECT_EQ(book.cell(QStringLiteral("D7")).numberFormat, QStringLiteral("0"));
        // The shown text "101" is what is stored, not the underlying 100.5.
        EXPECT_EQ(book.cell(QStringLiteral("D6")).value,
                  decimals ? QStringLiteral("100.5") : QStringLiteral("101"));
        EXPECT_EQ(book.cell(QStringLiteral("D6")).numberFormat, DecimalsPattern(decimals));
        // E7 is prices[6] = 0.29, which rounds to 0 when shown with no decimals.
        EXPECT_EQ(book.cell(QStringLiteral("E7")).value,
                  decimals ? QStringLiteral("0.29") : QStringLiteral("0"));
    }
}

// The shown texts are read digit by digit; the number must be the very
// double a full decimal reader gives, and anything else is read as before.
TEST(PriceExport, AShownNumberIsTheDoubleAFullReaderGives) {
    // The list mixes valid numbers with edge cases: signs, leading zeros, a point, missing digits
    // on either side, spaces, exponents, grouping, empty text and more than one comma. The two
    // readers must agree on every one of them.
    QStringList texts = {"0,29",
                         "0,1",
                         "-0",
                         "-0,50",
                         "1234567,89",
                         "0000123",
                         "1.500",
                         "1,005",
                         "99999,99",
                         "123457",
                         "999999999999999",
                         "5,",
                         ",5",
                         " 12,5 ",
                         "1.5e3",
                         "1.234,56",
                         "n/a",
                         "",
                         "+3",
                         "1,2,3",
                         "1234567890123456"};
    // Adds amounts from 0,00 to 999,76 in steps of 37 cents. For example, 3737 cents gives "37,37"
    // and 5 cents gives "0,05".
    for (int cents = 0; cents < 100000; cents += 37)
        texts.append(QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0')));
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<double> full = ParseDecimal(text);
        const std::optional<ShownNumber> shown = ReadShownNumber(text);
        // Both readers must reject the same texts, not just agree on the values they accept.
        ASSERT_EQ(shown.has_value(), full.has_value());
        if (!full)
            continue;
        // The comparison is on the bytes, so -0 and 0 count as different. A plain == would treat
        // them as equal and let a lost sign through.
        EXPECT_EQ(std::memcmp(&shown->Value, &*full, sizeof(double)), 0) << shown->Value;
    }
    // Decimals counts the digits after the comma, even when they end in zero or there are more
    // than two.
    EXPECT_EQ(ReadShownNumber(QStringLiteral("245,5"))->Decimals, 1);
    EXPECT_EQ(ReadShownNumber(QStringLiteral("1,005"))->Decimals, 3);
    EXPECT_EQ(ReadShownNumber(QStringLiteral("12345678"))->Decimals, 0);
    EXPECT_EQ(DecimalsFormat(2), QStringLiteral("0.00"));
    EXPECT_EQ(DecimalsFormat(0), QStringLiteral("0"));
}

TEST(PriceExport, AFullDiskIsToldApartFromOtherFailures) {
    const PriceExportPlan plan =
        PlanPriceExport(TwelveBySeven(), QStringLiteral("42"), QString(), QString(), "S");
    bool diskFull = false;
    // /dev/full fails every write with "no space left on device", so this writes the file directly
    // to it and expects the disk-full flag to be set.
    EXPECT_FALSE(WriteWorkbookFile(plan, "/dev/full", &diskFull).ok());
    EXPECT_TRUE(diskFull);

    QTemporaryDir dir;
    const QString path = PriceWorkbookPath(dir.path(), QStringLiteral("K1"));
    // Here the write fails because a folder sits at the target path, and diskFull must stay false.
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the workbook goes
    EXPECT_FALSE(WritePriceWorkbook(plan, path, &diskFull).ok());
    EXPECT_FALSE(diskFull);
    // A target next to the blocking folder can be written, and the flag stays false.
    EXPECT_TRUE(WritePriceWorkbook(plan, path + QStringLiteral("x"), &diskFull).ok());
    EXPECT_FALSE(diskFull);
}

namespace {

// A construction with a stored table and its picture, its price list opened
// from the catalogue of a main window.
class ExportFromThePriceList : public ::testing::Test {
protected:
    // Stores a row with ID 12 and Katigoria 1 whose TimoBASIC holds a stored grid of ten-character
    // cells with ^ row ends. Its headings are 1000 and 1100, and its first row holds 0123456,78
    // and 0000110,00, so the exported C6 is expected to be 123456.78.
    void SetUp() override {
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, "
                           "TimoBASIC, NumGen1) values (12, 1, 'Window', "
                           "'******00:01,01=08X08', '0', ?, 3)"),
            {QStringLiteral("00000000000001000,000001100,00^"
                            "0001000,000123456,780000110,00^")}));
        // The window size is given in twips and turned into pixels, so the layout does not depend
        // on screen resolution.
        window.resize(TwipsToPixels(19000), TwipsToPixels(12000));
        window.show();
        QApplication::processEvents();
        // The 1 passed here is the Katigoria value of the inserted row.
        priceList = ClickToPriceList<Form5>(window, 1).priceList;
        ASSERT_NE(priceList, nullptr);
    }

    QString statusLine() const { return window.StatusBar1->currentMessage(); }

    TempDataFolder data;
    FakeMessageBoxes boxes;
    FakeDocumentOpener opener;
    MDIForm1 window;
    Form5* priceList = nullptr;
    // The expected file name carries the row's ID, 12, padded to K0000012, and is compared in
    // native separators as the opener and status line show it.
    const QString workbook =
        QDir::toNativeSeparators(data.dataPath() + QStringLiteral("/NVExcel/K0000012.xlsx"));
};

} // namespace

TEST_F(ExportFromThePriceList, TheStatusLineSaysWhereTheWorkbookIsWithoutABox) {
    // Clicking Command4 exports the table. Success shows no box: the opener gets the workbook and
    // the status line names it.
    MouseClick(priceList->Command4, priceList->Command4->rect().center());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(opener.opened, QStringList{workbook});
    EXPECT_EQ(statusLine(), QStringLiteral("The workbook was saved as ") + workbook);
    EXPECT_EQ(XlsxReader(workbook).cell(QStringLiteral("C6")).value, QStringLiteral("123456.78"));
}

TEST_F(ExportFromThePriceList, ADesktopWithoutAProgramForWorkbooksIsToldOnTheStatusLine) {
    // Makes the fake opener report that no program opened the workbook, while the file is still
    // written.
    opener.fail = true;
    MouseClick(priceList->Command4, priceList->Command4->rect().center());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(statusLine(),
              QStringLiteral("The workbook was saved, but no program opened it: ") + workbook);
    EXPECT_TRUE(XlsxReader(workbook).ok());
}

TEST_F(ExportFromThePriceList, AFileInTheExportFoldersPlaceRefusesTheExportWithTheReason) {
    const QString folder = data.dataPath() + QStringLiteral("/NVExcel");
    // Replaces the export folder with a file that holds text, so the folder cannot be made.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("notes");
    blocker.close();

    MouseClick(priceList->Command4, priceList->Command4->rect().center());
    // This failure shows exactly one box with the reason and the folder's path. Nothing is opened,
    // the status line stays empty, and the blocking file keeps its contents.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Nothing was exported to Excel.\nThe folder for Excel workbooks is a "
                             "file, not a folder:\n") +
                  QDir::toNativeSeparators(folder));
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(statusLine().isEmpty());
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), QByteArray("notes"));
}

TEST(ExportFromTheRollerPriceList, TheStatusLineSaysWhereTheWorkbookIsAndThatItDidNotOpen) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    FakeDocumentOpener opener;
    opener.fail = true;
    // A row with Katigoria 12 makes the catalogue open the roller shutters' designer instead of
    // Form5's price list.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel) values (5, 12, "
                       "'Roller', 'F')")));
    MDIForm1 window;
    window.resize(TwipsToPixels(19000), TwipsToPixels(12000));
    window.show();
    QApplication::processEvents();
    // The roller shutters' designer opens their own price list.
    ASSERT_NE(ClickToPriceList<Form5>(window, 12).designer, nullptr);
    Form6* rollers = window.MdiArea->findChild<Form6*>();
    ASSERT_NE(rollers, nullptr);

    MouseClick(rollers->Command4, rollers->Command4->rect().center());
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(opener.opened.size(), 1);
    // The roller window chooses its own file name, so the test takes the path from the opener and
    // only checks that it lies in NVExcel.
    const QString workbook = QDir::toNativeSeparators(opener.opened[0]);
    EXPECT_TRUE(workbook.startsWith(QDir::toNativeSeparators(data.dataPath() + "/NVExcel/")));
    EXPECT_EQ(window.StatusBar1->currentMessage(),
              QStringLiteral("The workbook was saved, but no program opened it: ") + workbook);
}

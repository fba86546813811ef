/*
 * Turns price-table operations into dialogs for a price-list window. Each command first lets a
 * shared helper read or build a table, then warns or asks a Yes/No question through ShowMessage. A
 * refused command comes back empty or false. A paste runs in this order: a clipboard length check,
 * the user's agreement, parsing, the window's own adjustment, rounding to the chosen decimals, a
 * check that the result can be stored, a question about the rounding, and finally the table for
 * display with its stored text. An export copies the table to the clipboard, checks the folder,
 * asks before replacing a workbook and writes it. It then reports on the main window's status line
 * and hands the file to the desktop's program.
 */
#include "pricelists/price_table_commands.h"

#include "pricelists/xlsx_workbook.h"
#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/document_opener.h"
#include "shell/message_box.h"
#include "shell/number_text.h"
#include "shell/translation.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

namespace {

// Every text shown by these commands goes through Translate, starting from a raw key.
QString Key(const char* key) {
    return Translate(QString::fromUtf8(key));
}

// "Row 3, column 5: «1.250»", counted as the user sees the pasted table.
QString CellPlace(int row, int col, const QString& text) {
    // Row and column are zero-based in the table and one-based for the user, so cell (2, 4) reads
    // as row 3, column 5. The column word is lowercased because it follows a comma in the
    // sentence.
    return Key("Grammi") + u' ' + QString::number(row + 1) + QStringLiteral(", ") +
           Key("Stili").toLower() + u' ' + QString::number(col + 1) + QStringLiteral(": «") + text +
           QStringLiteral("»");
}

// A one-button warning with the translated title and an exclamation icon. Its answer is ignored.
void Warn(QWidget* parent, const QString& text) {
    MessageRequest request;
    request.text = text;
    request.title = Key("Prosoxi");
    request.icon = MessageIcon::Exclamation;
    ShowMessage(parent, request);
}

// A warning question with Yes and No; true for Yes.
bool AskYes(QWidget* parent, const QString& text, MessageAnswer defaultButton) {
    MessageRequest question;
    question.text = text;
    question.title = Key("Prosoxi");
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNo;
    question.defaultButton = defaultButton;
    return ShowMessage(parent, question) == MessageAnswer::Yes;
}

// Shown on the main window's status line, for a minute; false outside a
// main window.
bool ShowOnStatusLine(QWidget* from, const QString& text) {
    // window() climbs to the top-level widget, so a widget anywhere inside a main window reaches
    // its status bar. A null widget, or one whose top level is not a QMainWindow, gives false and
    // lets the caller fall back to a message box.
    auto* main = from ? qobject_cast<QMainWindow*>(from->window()) : nullptr;
    if (!main)
        return false;
    // The message lasts 60000 ms, one minute, unless a later showMessage replaces it first.
    main->statusBar()->showMessage(text, 60'000);
    return true;
}

} // namespace

// Each text starts with the same translated heading line, followed by a detail. The kinds tied to
// one cell also name that cell through CellPlace.
QString PasteProblemMessage(const PasteProblem& problem) {
    QString detail;
    switch (problem.kind) {
    case PasteProblem::Kind::Unreadable:
        detail = Key("Den diavazetai os arithmos") + u'\n' +
                 CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::Ambiguous:
        detail = Key("Amfivolo simadi stin epikolisi") + u'\n' +
                 CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::MarksDisagree:
        detail = Key("Amfivolo simadi me diafonia") + u'\n' +
                 CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::Negative:
        detail = Key("Arnitiki timi") + u'\n' + CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::TooLarge:
        detail =
            Key("Poly megali timi") + u'\n' + CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::TooLargeInMillimetres:
        detail = Key("Poly megali timi se xiliosta") + u'\n' +
                 CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::WholeOnly:
        detail = Key("Akeraia timi apo 10000000") + u'\n' +
                 CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::TooManyRows:
    case PasteProblem::Kind::TooManyCols:
        // Too many rows and too many columns share one text, and neither names a cell.
        detail = Key("O pinakas xeperna tis 600 grammes i stiles");
        break;
    case PasteProblem::Kind::TooSmall:
        detail = Key("Den vrethike pinakas timon");
        break;
    }
    return Key("O timokatalogos den allaxe") + u'\n' + detail;
}

// The two value kinds are about the typed change value, so they name no cell. The three cell kinds
// start with the same heading as a refused paste.
QString PriceChangeProblemMessage(const PriceChangeProblem& problem) {
    switch (problem.kind) {
    case PriceChangeProblem::Kind::ValueNotNumber:
        return Key("I metavoli den einai arithmos");
    case PriceChangeProblem::Kind::ValueTooLarge:
        return Key("I metavoli xeperna kathe timi");
    case PriceChangeProblem::Kind::PriceNotNumber:
        return Key("O timokatalogos den allaxe") + u'\n' + Key("Den diavazetai os arithmos") +
               u'\n' + CellPlace(problem.Row, problem.Col, problem.Text);
    case PriceChangeProblem::Kind::BelowZero:
        return Key("O timokatalogos den allaxe") + u'\n' + Key("Timi kato apo to miden") + u'\n' +
               CellPlace(problem.Row, problem.Col, problem.Text);
    case PriceChangeProblem::Kind::TooLarge:
        return Key("O timokatalogos den allaxe") + u'\n' + Key("Poly megali timi") + u'\n' +
               CellPlace(problem.Row, problem.Col, problem.Text);
    }
    // Reached only for a kind outside the listed cases, and gives an empty text.
    return {};
}

PasteRounding RoundPastedPrices(PastedPrices& prices, int decimals) {
    // Clamped as DecimalsPattern does: -1 becomes 0 and 5 becomes 2.
    decimals = decimals < 0 ? 0 : decimals > 2 ? 2 : decimals;
    PasteRounding rounding;
    bool quotedKeptWhole = false;
    // Cells is row-major with Cols cells per row. For example, row 2, column 3 of a 5-wide table
    // is index 2*5+3 = 13. The product is taken in size_t.
    for (int r = 0; r < prices.Rows; ++r) {
        for (int c = 0; c < prices.Cols; ++c) {
            std::optional<double>& value =
                prices.Cells[size_t(r) * size_t(prices.Cols) + size_t(c)];
            // Empty cells and the corner (0, 0) hold no price or heading, so they are left alone.
            if (!value || (r == 0 && c == 0))
                continue;
            const bool heading = r == 0 || c == 0;
            // A heading such as 1250.4 becomes 1250. A price of 12.3456 at 1 decimal becomes 12.3.
            const double rounded = RoundHalfAwayFromZero(*value, heading ? 0 : decimals);
            if (rounded == *value)
                continue;
            // From ten million a price is stored whole whatever the decimals.
            if (!heading && decimals < 2 && *value < SmallestWholeStoredPrice &&
                RoundHalfAwayFromZero(*value, 2) != rounded) {
                // The advice quotes a price that more decimals keep whole
                // where the paste has one, not one they would round again.
                const bool keptWhole = RoundHalfAwayFromZero(*value, 2) == *value;
                // Post-increment makes the first counted value the quoted one. After that it can
                // be replaced once, by the first value that two decimals keep whole. At 0
                // decimals, 12.5 rounds to 13 and stays 12.5 at two decimals, so it is quoted.
                // 12.3456 rounds to 12 and to 12.35 at two, so it is counted but only quoted if it
                // comes first.
                if (rounding.keptByMoreDecimals++ == 0 || (keptWhole && !quotedKeptWhole)) {
                    quotedKeptWhole = keptWhole;
                    rounding.keptPasted = *value;
                    rounding.keptRounded = rounded;
                    rounding.keptRow = r;
                    rounding.keptCol = c;
                }
            }
            // Only the first changed value in row order is recorded. Later ones only raise the
            // count.
            if (rounding.changed++ == 0) {
                rounding.pasted = *value;
                rounding.rounded = rounded;
                rounding.heading = heading;
                rounding.Row = r;
                rounding.Col = c;
            }
            *value = rounded;
        }
    }
    return rounding;
}

std::optional<PastedTable> PasteTableFromClipboard(QWidget* parent, int decimals,
                                                   void (*adjust)(PastedPrices&)) {
    const QString text = QGuiApplication::clipboard()->text();
    // Trimming means a clipboard of blanks or line breaks counts as empty, and the user is not
    // asked.
    if (text.trimmed().size() < MinPastedTextLength)
        return std::nullopt;

    // No is the default, so pressing Enter cancels the paste.
    if (!AskYes(parent, Key("Epikolisi timokatalogou apo tin mnimi"), MessageAnswer::No))
        return std::nullopt;

    auto read = ReadPastedTable(text);
    if (const auto* problem = std::get_if<PasteProblem>(&read)) {
        Warn(parent, PasteProblemMessage(*problem));
        return std::nullopt;
    }
    PastedPrices& prices = std::get<PastedPrices>(read);
    // The adjustment runs before rounding, so converted values are rounded and checked as they
    // will be stored.
    if (adjust)
        adjust(prices);
    // A value is checked as it will be stored: rounded to the decimals
    // chosen, so that "12345678,4" fits whole at none and is refused at two.
    const PasteRounding rounding = RoundPastedPrices(prices, decimals);
    if (const auto problem = UnstorablePastedPrice(prices)) {
        Warn(parent, PasteProblemMessage(*problem));
        return std::nullopt;
    }
    if (rounding.changed > 0) {
        // More decimals cannot help headings, nor a price beyond cents: the
        // advice quotes a value it would keep.
        const bool advised = rounding.keptByMoreDecimals > 0;
        // With the advice, the quoted cell is the kept value's cell. Otherwise it is the first
        // changed cell.
        const int row = advised ? rounding.keptRow : rounding.Row;
        const int col = advised ? rounding.keptCol : rounding.Col;
        const QString rounded =
            advised
                ? FormatPattern(rounding.keptRounded, DecimalsPattern(decimals))
                : FormatPattern(rounding.rounded, DecimalsPattern(rounding.heading ? 0 : decimals));
        const QString question = Key(advised ? "StrogylopoiisiEpikolisisDekadika"
                                             : "StrogylopoiisiEpikolisisDekadikaTeliki")
                                     .arg(decimals)
                                     .arg(rounding.changed)
                                     .arg(QuotedCellText(prices.pastedText(row, col)), rounded);
        if (!AskYes(parent, question, MessageAnswer::No))
            return std::nullopt;
    }
    // Both the shown table and the stored string come from the same rounded prices, so the stored
    // text holds what is shown.
    return PastedTable{PastedDisplayTable(prices, decimals), PastedPriceGridString(prices)};
}

std::optional<PriceTable> ChangeTablePrices(QWidget* parent, const PriceTable& table,
                                            PriceChangeKind kind, const QString& value,
                                            int decimals) {
    // ChangeEveryPrice does the work. This wrapper only shows its refusal and returns nothing in
    // that case.
    auto changed = ChangeEveryPrice(table, kind, value, decimals);
    if (const auto* problem = std::get_if<PriceChangeProblem>(&changed)) {
        Warn(parent, PriceChangeProblemMessage(*problem));
        return std::nullopt;
    }
    // Moved out of the variant so the changed table is not copied again.
    return std::get<PriceTable>(std::move(changed));
}

bool ExportPriceListToExcel(QWidget* parent, const PriceTable& table, const QString& fileName,
                            const QString& titleLine1, const QString& titleLine2,
                            const QString& picturePath) {
    // The copy happens before any check, so the table reaches the clipboard even when the export
    // is then refused or fails.
    CopyGridToClipboard(table);
    if (ExportFolderIsBlocked(App().DataPath)) {
        // Names the export folder in the platform's separator style so the user can find the file
        // blocking it.
        Warn(parent, Key("I exagogi den egine") + u'\n' +
                         Key("O fakelos ton vivlion einai arxeio") + u'\n' +
                         QDir::toNativeSeparators(QDir(App().DataPath).filePath(ExportFolder)));
        return false;
    }
    const QString path = PriceWorkbookPath(App().DataPath, fileName);
    if (QFileInfo::exists(path)) {
        // Here Yes is the default, unlike the paste questions.
        if (!AskYes(parent, Key("To arxeio yparxei idi. Antikatastasi;") + u'\n' + path,
                    MessageAnswer::Yes))
            return false;
    }

    const PriceExportPlan plan = PlanPriceExport(table, titleLine1, titleLine2, picturePath,
                                                 ExportSheetName(Key("Τιμοκατάλογος")));
    bool diskFull = false;
    // WritePriceWorkbook sets diskFull, and the flag only adds a second line to the failure text.
    if (!WritePriceWorkbook(plan, path, &diskFull)) {
        MessageRequest failed;
        failed.text = QStringLiteral("Error during record data!");
        if (diskFull)
            failed.text += u'\n' + Key("O diskos einai gematos");
        // The failure box uses the application's display name as its title, not the translated
        // warning title.
        failed.title = QGuiApplication::applicationDisplayName();
        ShowMessage(parent, failed);
        return false;
    }
    // Where the workbook is stays in view without being answered; whether a
    // program opened it is known only later.
    const QString shown = QDir::toNativeSeparators(path);
    ShowOnStatusLine(parent, Key("To vivlio apothikeftike os") + u' ' + shown);
    // The QPointer becomes null if the window is destroyed before the callback runs, so the
    // callback never uses a dead widget. The path text is captured by value.
    Documents().open(path, [from = QPointer<QWidget>(parent), shown] {
        const QString notOpened = Key("To vivlio den anoixe");
        // The not-opened note goes to the status line first. It becomes an information box when
        // the window is gone or has no main window above it.
        if (from && ShowOnStatusLine(from, notOpened + u' ' + shown))
            return;
        MessageRequest saved;
        saved.text = notOpened + u'\n' + shown;
        saved.title = Key("Prosoxi");
        saved.icon = MessageIcon::Information;
        ShowMessage(from, saved);
    });
    // True means only that the workbook was written. Opening it may still fail later.
    return true;
}

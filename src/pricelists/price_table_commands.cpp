#include "pricelists/price_table_commands.h"

#include "pricelists/xlsx_workbook.h"
#include "shell/app_state.h"
#include "shell/document_opener.h"
#include "shell/message_box.h"
#include "shell/translation.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

QString Key(const char* key) {
    return Translate(QString::fromUtf8(key));
}

// "Row 3, column 5: «1.250»", counted as the user sees the pasted table.
QString CellPlace(int row, int col, const QString& text) {
    return Key("Grammi") + u' ' + QString::number(row + 1) + QStringLiteral(", ") +
           Key("Stili").toLower() + u' ' + QString::number(col + 1) + QStringLiteral(": «") + text +
           QStringLiteral("»");
}

void Warn(QWidget* parent, const QString& text) {
    MessageRequest request;
    request.text = text;
    request.title = Key("Prosoxi");
    request.icon = MessageIcon::Exclamation;
    ShowMessage(parent, request);
}

} // namespace

QString PasteProblemMessage(const PasteProblem& problem) {
    QString detail;
    switch (problem.kind) {
    case PasteProblem::Kind::Unreadable:
        detail = Key("Den diavazetai os arithmos") + u'\n' +
                 CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::Negative:
        detail = Key("Arnitiki timi") + u'\n' + CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::TooLarge:
        detail =
            Key("Poly megali timi") + u'\n' + CellPlace(problem.Row, problem.Col, problem.Text);
        break;
    case PasteProblem::Kind::TooManyRows:
    case PasteProblem::Kind::TooManyCols:
        detail = Key("O pinakas xeperna tis 600 grammes i stiles");
        break;
    case PasteProblem::Kind::TooSmall:
        detail = Key("Den vrethike pinakas timon");
        break;
    }
    return Key("O timokatalogos den allaxe") + u'\n' + detail;
}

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
    return {};
}

std::optional<PastedTable> PasteTableFromClipboard(QWidget* parent, int decimals,
                                                   void (*adjust)(PastedPrices&)) {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().size() < MinPastedTextLength)
        return std::nullopt;

    MessageRequest question;
    question.text = Key("Epikolisi timokatalogou apo tin mnimi");
    question.title = Key("Prosoxi");
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNo;
    question.defaultButton = MessageAnswer::No;
    if (ShowMessage(parent, question) != MessageAnswer::Yes)
        return std::nullopt;

    auto read = ReadPastedTable(text);
    if (const auto* problem = std::get_if<PasteProblem>(&read)) {
        Warn(parent, PasteProblemMessage(*problem));
        return std::nullopt;
    }
    PastedPrices& prices = std::get<PastedPrices>(read);
    if (adjust)
        adjust(prices);
    return PastedTable{PastedDisplayTable(prices, decimals), PastedPriceGridString(prices)};
}

std::optional<PriceTable> ChangeTablePrices(QWidget* parent, const PriceTable& table,
                                            PriceChangeKind kind, const QString& value,
                                            int decimals) {
    auto changed = ChangeEveryPrice(table, kind, value, decimals);
    if (const auto* problem = std::get_if<PriceChangeProblem>(&changed)) {
        Warn(parent, PriceChangeProblemMessage(*problem));
        return std::nullopt;
    }
    return std::get<PriceTable>(std::move(changed));
}

bool ExportPriceListToExcel(QWidget* parent, const PriceTable& table, const QString& fileName,
                            const QString& titleLine1, const QString& titleLine2,
                            const QString& picturePath) {
    CopyGridToClipboard(table);
    const QString path = PriceWorkbookPath(App().DataPath, fileName);
    if (QFileInfo::exists(path)) {
        MessageRequest replace;
        replace.text = Key("To arxeio yparxei idi. Antikatastasi;") + u'\n' + path;
        replace.title = Key("Prosoxi");
        replace.icon = MessageIcon::Exclamation;
        replace.buttons = MessageButtons::YesNo;
        replace.defaultButton = MessageAnswer::Yes;
        if (ShowMessage(parent, replace) != MessageAnswer::Yes)
            return false;
    }

    const PriceExportPlan plan = PlanPriceExport(table, titleLine1, titleLine2, picturePath,
                                                 ExportSheetName(Key("Τιμοκατάλογος")));
    if (!WritePriceWorkbook(plan, path)) {
        MessageRequest failed;
        failed.text = QStringLiteral("Error during record data!");
        failed.title = QGuiApplication::applicationDisplayName();
        ShowMessage(parent, failed);
        return false;
    }
    if (!Documents().open(path)) {
        MessageRequest saved;
        saved.text = Key("To vivlio apothikeftike os") + u'\n' + path;
        saved.title = Key("Prosoxi");
        saved.icon = MessageIcon::Information;
        ShowMessage(parent, saved);
    }
    return true;
}

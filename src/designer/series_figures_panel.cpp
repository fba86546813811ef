/*
 * Builds and drives the series grid shared by both designers. ShowCompanySeries refills Combo8 for
 * Combo7's company, then selects each series in turn so that Combo8_Click fills the two hidden
 * editors, and copies their texts into that row. A click on a row selects the series again, lays
 * Text8(0) and Text8(1) over its profit and labour cells, and focuses the one for the clicked
 * column. Typing in an editor goes through Text8_Change into matrices_ and back into the cell.
 * Scrolling, Escape and a company change hide the editors.
 */
#include "designer/series_figures_panel.h"

#include "designer/designer_text_filters.h"
#include "designer/series_figures.h"
#include "shell/app_state.h"
#include "shell/list_helpers.h"
#include "shell/translation.h"
#include "shell/window_helpers.h"
#include "stored_construction/designer_companies.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace {
constexpr int RowHeightTwips = 315;
// Shown for a company without series. It carries no item data, and ShowCompanySeries recognises it
// by its leading "***".
const QString NoSeriesPlaceholder = QStringLiteral("***ERROR***");
} // namespace

SeriesFiguresPanel::SeriesFiguresPanel(QWidget* parent, QComboBox* companies,
                                       std::array<QString, 3>& matrices,
                                       const QString& supplierTable)
    : QObject(parent), Combo7(companies), matrices_(matrices), supplierTable_(supplierTable) {
    Combo8 = new QComboBox(parent);
    Combo8->hide();

    MSFlexGrid5 = new QTableWidget(parent);
    MSFlexGrid5->setColumnCount(3);
    MSFlexGrid5->verticalHeader()->hide();
    // Cells are never edited in place; the Text8 editors are laid over them instead, so every
    // change passes through Text8_Change.
    MSFlexGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid5->setSelectionMode(QAbstractItemView::NoSelection);
    connect(MSFlexGrid5, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // clickedColumn_ is set before MSFlexGrid5_Click, which uses it to pick the editor to
        // focus.
        clickedColumn_ = column;
        MSFlexGrid5->setCurrentCell(row, column);
        MSFlexGrid5_Click();
    });
    // The editors' geometry is fixed to the clicked cell, so any scroll hides them rather than
    // leaving them over another row.
    connect(MSFlexGrid5->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &SeriesFiguresPanel::MSFlexGrid5_Scroll);
    for (int k = 0; k < 2; ++k) {
        // The editors are children of the viewport, so the coordinates from visualItemRect place
        // them directly over a cell.
        auto* editor = new QLineEdit(QStringLiteral("0"), MSFlexGrid5->viewport());
        editor->setValidator(new SeriesFigureValidator(editor));
        // The filter catches Escape and Return before the editor sees them.
        editor->installEventFilter(this);
        editor->hide();
        // Only what the user types reaches the matrix: showing a series'
        // figure must not write it back in the program's own hand over an
        // entry another machine or an older version wrote.
        connect(editor, &QLineEdit::textEdited, this, [this, k] { Text8_Change(k); });
        Text8[static_cast<size_t>(k)] = editor;
    }
}

void SeriesFiguresPanel::LayOut() {
    MSFlexGrid5->setHorizontalHeaderLabels({Translate(QStringLiteral("Seires")),
                                            Translate(QStringLiteral("Kerdos")),
                                            Translate(QStringLiteral("Ergatoores"))});
    const std::array<int, 3> widths = {4000, 1200, 1200};
    for (int c = 0; c < 3; ++c)
        MSFlexGrid5->setColumnWidth(c, TwipsToPixels(widths[static_cast<size_t>(c)]));
}

void SeriesFiguresPanel::LoadDesignerCompanies() {
    // Signals are blocked so that clearing and refilling does not run the window's company handler
    // once per item.
    const QSignalBlocker blocker(Combo7);
    Combo7->clear();
    auto companies = ::LoadDesignerCompanies(App().SupplierConnection, supplierTable_);
    if (!companies)
        return;
    for (const DesignerCompany& company : *companies)
        Combo7->addItem(company.name, company.id);
    // No company is left selected; the window later selects index 0 itself when a mode is chosen.
    Combo7->setCurrentIndex(-1);
}

void SeriesFiguresPanel::LoadDesignerSeries() {
    {
        const QSignalBlocker blocker(Combo8);
        Combo8->clear();
        const int company = ItemDataAsId(Combo7->currentData());
        auto series = ::LoadDesignerSeries(App().SupplierConnection, supplierTable_, company);
        if (series) {
            for (const DesignerSeries& s : *series)
                Combo8->addItem(s.name, s.number);
        }
        // The placeholder has no item data, so Combo8_Click returns at once for it.
        if (Combo8->count() == 0)
            Combo8->addItem(NoSeriesPlaceholder);
        Combo8->setCurrentIndex(0);
    }
    // This runs outside the blocker's scope so that the editors take the first series' figures.
    Combo8_Click();
}

void SeriesFiguresPanel::ShowCompanySeries() {
    // The editors stood over a row of the last company: left there, they
    // would write into the new company's series. The keys go back to the
    // company list rather than to a hidden editor.
    const QWidget* focused = Combo7->window()->focusWidget();
    // Hiding the editors first keeps them from standing over a row of the previous company.
    MSFlexGrid5_Scroll();
    if (focused == Text8[0] || focused == Text8[1])
        Combo7->setFocus();
    MSFlexGrid5->hide();
    LoadDesignerSeries();
    // The placeholder means no series: the grid gets no rows and stays hidden.
    if (Combo8->currentText().startsWith(QStringLiteral("***"))) {
        MSFlexGrid5->setRowCount(0);
        return;
    }
    const int count = Combo8->count();
    MSFlexGrid5->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            if (!MSFlexGrid5->item(i, c))
                MSFlexGrid5->setItem(i, c, new QTableWidgetItem);
        }
        {
            const QSignalBlocker blocker(Combo8);
            // Signals stay blocked while each series is selected, and Combo8_Click is called
            // directly. Its setText does not raise textEdited, so loading figures never writes to
            // a matrix.
            Combo8->setCurrentIndex(i);
        }
        Combo8_Click();
        MSFlexGrid5->item(i, 0)->setText(Combo8->currentText());
        // The figures are copied from the editors just filled, so the grid and the editors agree.
        // After the loop, Combo8 rests on the last series.
        MSFlexGrid5->item(i, 1)->setText(Text8[0]->text());
        MSFlexGrid5->item(i, 2)->setText(Text8[1]->text());
    }
    for (int i = 0; i < count; ++i)
        MSFlexGrid5->setRowHeight(i, TwipsToPixels(RowHeightTwips));
    MSFlexGrid5->show();
}

void SeriesFiguresPanel::Combo8_Click() {
    const QVariant series = Combo8->currentData();
    if (!series.isValid())
        return;
    const int company = ItemDataAsId(Combo7->currentData());
    const bool editable = SeriesFiguresEditable(company, series.toInt());
    for (size_t k = 0; k < Text8.size(); ++k) {
        // A company or series beyond the matrix has no figures to edit.
        Text8[k]->setReadOnly(!editable);
        // Figures shown for a read-only pair still come from the matrix; a missing entry shows
        // "0".
        Text8[k]->setText(SeriesFigureShown(matrices_[k], company, series.toInt()));
    }
}

void SeriesFiguresPanel::Text8_Change(int index) {
    const size_t k = static_cast<size_t>(index);
    const QVariant series = Combo8->currentData();
    if (series.isValid()) {
        const int company = ItemDataAsId(Combo7->currentData());
        // Refused when the company or series has no place in the matrix, or
        // the figure does not fit its entry; the editor refuses the latter.
        (void)StoreSeriesFigure(matrices_[k], company, series.toInt(), Text8[k]->text());
    }
    // Combo8's index equals the grid row because ShowCompanySeries builds one row per entry in the
    // same order. Column index+1 is profit (1) or labour (2). The cell mirrors the typed text even
    // when the store was refused.
    const int row = Combo8->currentIndex();
    if (row >= 0 && row < MSFlexGrid5->rowCount()) {
        if (QTableWidgetItem* cell = MSFlexGrid5->item(row, index + 1))
            cell->setText(Text8[k]->text());
    }
}

void SeriesFiguresPanel::MSFlexGrid5_Click() {
    const int row = MSFlexGrid5->currentRow();
    // A row outside the series list, or one whose cells were never made, is ignored.
    if (row < 0 || row >= Combo8->count() || !MSFlexGrid5->item(row, 1))
        return;
    {
        const QSignalBlocker blocker(Combo8);
        Combo8->setCurrentIndex(row);
    }
    Combo8_Click();
    MSFlexGrid5->setCurrentCell(row, 1);
    const QRect cell = MSFlexGrid5->visualItemRect(MSFlexGrid5->item(row, 1));
    Text8[0]->setGeometry(cell);
    // Text8(1) goes just right of the profit cell with the same size; LayOut gives both figure
    // columns 1200 twips.
    Text8[1]->setGeometry(cell.left() + cell.width(), cell.top(), cell.width(), cell.height());
    Text8[0]->setText(MSFlexGrid5->item(row, 1)->text());
    Text8[1]->setText(MSFlexGrid5->item(row, 2)->text());
    Text8[0]->show();
    Text8[1]->show();
    // A click on column 0 (the series) clamps to the profit editor; column 2 gives the labour
    // editor.
    const int focused = std::clamp(clickedColumn_ - 1, 0, 1);
    Text8[static_cast<size_t>(focused)]->setFocus();
    Text8_GotFocus(focused);
}

void SeriesFiguresPanel::MSFlexGrid5_Scroll() {
    Text8[0]->hide();
    Text8[1]->hide();
}

void SeriesFiguresPanel::Text8_GotFocus(int index) {
    // Selecting the text lets the next keystroke replace the figure instead of appending to it.
    Text8[static_cast<size_t>(index)]->setSelection(0, 9);
}

void SeriesFiguresPanel::Text8_KeyPress(int index, int keyAscii) {
    // 27 and 13 are the codes eventFilter passes for Escape and Return.
    if (keyAscii == 27) {
        MSFlexGrid5_Scroll();
    } else if (keyAscii == 13) {
        const int row = MSFlexGrid5->currentRow();
        // Return moves one row down in the same column. On the last row nothing happens, and the
        // editors stay where they are.
        if (row < MSFlexGrid5->rowCount() - 1) {
            clickedColumn_ = index + 1;
            MSFlexGrid5->setCurrentCell(row + 1, index + 1);
            MSFlexGrid5_Click();
        }
    }
}

bool SeriesFiguresPanel::eventFilter(QObject* watched, QEvent* event) {
    for (size_t k = 0; k < Text8.size(); ++k) {
        if (watched != Text8[k])
            continue;
        if (event->type() == QEvent::FocusIn) {
            Text8_GotFocus(static_cast<int>(k));
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                Text8_KeyPress(static_cast<int>(k), 27);
                // Returning true keeps Escape and Return from reaching the line edit itself.
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Text8_KeyPress(static_cast<int>(k), 13);
                return true;
            }
        }
    }
    // Other events, and any object besides the two editors, get the default handling.
    return QObject::eventFilter(watched, event);
}

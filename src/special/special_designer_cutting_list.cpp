// The special designer's cutting list: the company's series and profiles,
// the row editor, the grid's handlers and the in-cell editor. The rows live
// in Form8::CuttingList; the grid shows them and every edit goes through the
// model first (cutting_list.h).

#include "controls/flex_grid.h"
#include "designer/designer_text_filters.h"
#include "designer/whole_number_box.h"
#include "shell/app_state.h"
#include "shell/list_helpers.h"
#include "shell/message_box.h"
#include "shell/number_text.h"
#include "shell/translation.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"
#include "special/cutting_list.h"
#include "special/profile_catalogue.h"
#include "special/special_designer_window.h"
#include "stored_construction/series_matrix.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QValidator>

#include <cmath>

namespace {
// Background that marks a cutting-list cell as open to the in-cell editor in MSFlexGrid2_Click; a
// click on a cell of any other background counts as a click on column 1.
const QColor White(255, 255, 255);
// Put in Combo1 when no series can be listed; its data 0 is below 1, so LoadSeriesProfiles lists
// no profiles for it and Command14_Click refuses to add a row.
const QString NoSeriesEntry = QStringLiteral("*** ERROR ***");
// Height given to txEdit when it opens over a cell; at 230 it stays below SingleLineEditorTwips,
// so Enter closes it.
constexpr int CellEditorHeightTwips = 230;
// Enter closes the in-cell editor only while the editor is lower than this.
constexpr int SingleLineEditorTwips = 530;

// An editor's number; an empty box counts as 0.
double typedNumber(const QString& text) {
    // Text that does not parse as a decimal counts as 0 too, so a box holding only a sign gives 0.
    return ParseDecimal(text).value_or(0);
}

QString supplierNotRead(const QString& detail) {
    // The translated heading, a line break, then the message of the failed supplier read.
    return Translate(QStringLiteral("Adynati anagnosi promitheuti")) + u'\n' + detail;
}

bool isAdjustmentColumn(int column) {
    // Variant columns come in pairs from FirstVariantColumn: an even offset is a variant's
    // adjustment and an odd one its pieces, so FirstVariantColumn + 3 is the pieces of variant 1.
    // Callers pass only columns from FirstVariantColumn on.
    return (column - FirstVariantColumn) % 2 == 0;
}

// A limit as the boxes show numbers: "9999,9".
QString oneDecimal(double value) {
    return FormatPattern(value, QStringLiteral("0.0"));
}

QString shownText(const QString& text, int width) {
    // Trimmed first, then fitted, so leading or trailing spaces never use up the width a row's
    // text may take.
    return FitToWidth(VbTrim(text), width);
}
} // namespace

// The series and profile choices go in as one row above the row editor; txEdit is a child of the
// grid's viewport, so the cell rectangles MSFlexGrid2_Click reads place it without mapping.
void Form8::buildCuttingListEditor(QWidget* page, QBoxLayout* column, QBoxLayout* editor) {
    auto* choice = new QHBoxLayout;
    Combo1 = new QComboBox(page);
    Combo10 = new QComboBox(page);
    List3 = new QListWidget(page);
    // Filled in step with Combo10 by LoadSeriesProfiles, with the same text and id for each
    // profile, but never shown.
    List3->hide();
    choice->addWidget(new QLabel(QStringLiteral("~Seira"), page));
    choice->addWidget(Combo1);
    choice->addWidget(new QLabel(QStringLiteral("~Profil"), page));
    choice->addWidget(Combo10, 1);
    Command14 = new QPushButton(QStringLiteral("~Prosthiki"), page);
    Command16 = new QPushButton(QStringLiteral("~Antikatastasi"), page);
    Command15 = new QPushButton(QStringLiteral("~Diagrafi"), page);
    Command17 = new QPushButton(QStringLiteral("~Katharismos"), page);
    for (QPushButton* button : {Command14, Command16, Command15, Command17})
        choice->addWidget(button);
    // Between the variant names and the row editor.
    column->insertLayout(1, choice);

    Text11 = new QLineEdit(page);
    Text11->setValidator(new NumberFieldValidator(4, 1, false, Text11));
    Text11->setToolTip(OneDecimalRangeText(QStringLiteral("0"), oneDecimal(MaxAdjustment)));
    // The tooltip shows 0 to MaxAdjustment because the sign is chosen in Combo5;
    // profileRowFromEditor stores only the magnitude.
    TellRefusals(Text11);
    // Right after Combo5, so the sign is followed by the number it applies to.
    editor->insertWidget(editor->indexOf(Combo5) + 1, Text11);
    for (QComboBox* angle : Combo9) {
        angle->setEditable(true);
        // A typed angle is read through currentText and is never added to the list of angles.
        angle->setInsertPolicy(QComboBox::NoInsert);
        angle->setValidator(new NumberFieldValidator(3, 1, false, angle));
        angle->lineEdit()->setToolTip(
            OneDecimalRangeText(QStringLiteral("0"), oneDecimal(MaxAngle)));
        TellRefusals(angle->lineEdit());
    }
    // The formula reads from its label on: length, operation, factor, sign
    // and adjustment, then the pieces and the two angles.
    const auto labelBefore = [&](QWidget* box, const QString& caption) {
        // Inserting at the box's own index puts the label just before it.
        editor->insertWidget(editor->indexOf(box), new QLabel(caption, page));
    };
    labelBefore(Combo4, QStringLiteral("~Ypologismos"));
    labelBefore(Combo6, QStringLiteral("~Temaxia"));
    labelBefore(Combo9[0], QStringLiteral("~Gonies"));
    Check2 = new QCheckBox(QStringLiteral("~Exartimata profil"), page);
    // Inserted before the editor's last item, so that item stays at the end of the row.
    editor->insertWidget(editor->count() - 1, Check2);

    Image5[1] = new QPushButton(QStringLiteral("\u2611"), page);
    Image5[1]->setToolTip(Translate(QStringLiteral("Epilogi olon")));
    Image5[0] = new QPushButton(QStringLiteral("\u2610"), page);
    Image5[0]->setToolTip(Translate(QStringLiteral("Apoepilogi olon")));
    // Each button goes in before the last item, so taking 1 before 0 leaves select-all ahead of
    // deselect-all.
    for (int i : {1, 0}) {
        Image5[i]->setFlat(true);
        // A single mark needs no more than a square: a button of the usual
        // width would push the row past the tab's edge.
        Image5[i]->setFixedWidth(Image5[i]->sizeHint().height());
        editor->insertWidget(editor->count() - 1, Image5[i]);
        connect(Image5[i], &QPushButton::clicked, this, [this, i] { Image5_Click(i); });
    }

    txEdit = new QLineEdit(MSFlexGrid2->viewport());
    txEdit->hide();
    // Made once and owned by txEdit; MSFlexGrid2_Click installs it again whenever an adjustment
    // cell is opened, since a pieces cell gives the box a whole-number range instead.
    adjustmentCellFilter_ = new NumberFieldValidator(4, 1, true, txEdit);
    TellRefusals(txEdit);
    // textEdited follows typing only, so the setText in MSFlexGrid2_Click that fills the editor
    // does not write the cell back.
    connect(txEdit, &QLineEdit::textEdited, this, [this] { txEdit_Change(); });
    // Key codes go to txEdit_KeyPress, which handles Escape (27) and Enter (13).
    ForwardEditorKeys(txEdit, [this](int keyAscii) { txEdit_KeyPress(keyAscii); });

    // Changing the series reloads its profiles into Combo10 and List3.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    connect(Command15, &QPushButton::clicked, this, [this] { Command15_Click(); });
    connect(Command16, &QPushButton::clicked, this, [this] { Command16_Click(); });
    connect(Command17, &QPushButton::clicked, this, [this] { Command17_Click(); });
    connect(MSFlexGrid2, &FlexGrid::Clicked, this,
            [this](int row, int col) { MSFlexGrid2_Click(row, col); });
}

void Form8::keepHeadCompanies() {
    // The cutting list stores its company in two digits.
    bool dropped = false;
    {
        const QSignalBlocker blocker(Combo7);
        // Walking from the end keeps the indices still to be visited valid while items are
        // removed; the blocker stops Combo7's own signals from firing on each removal.
        for (int i = Combo7->count() - 1; i >= 0; --i) {
            if (ItemDataAsId(Combo7->itemData(i)) > MaxHeadCompany) {
                Combo7->removeItem(i);
                dropped = true;
            }
        }
    }
    // One warning, however many companies were dropped.
    if (dropped)
        ShowWarning(this, Translate(QStringLiteral("Etaireies pano apo 99")));
}

int Form8::LastProfileRow() const {
    // Row 0 is the header, so a list of N rows ends at grid row N; an empty list gives 0.
    return MSFlexGrid2->Rows() - 1;
}

QString Form8::ProfilesToString() const {
    // The global function does the work; the :: keeps this call from naming the member itself.
    return ::ProfilesToString(CuttingList);
}

void Form8::StringToProfiles(const QString& text) {
    // Hidden before the list is replaced, so no open editor keeps pointing at a row of the old
    // list.
    hideCellEditor();
    CuttingList = ReadProfileList(text).rows;
    MSFlexGrid2->setUpdatesEnabled(false);
    // Going down to the header first and then up to the list's length leaves every data row ready
    // for the new items set below.
    MSFlexGrid2->setRows(1);
    MSFlexGrid2->setRows(static_cast<int>(CuttingList.size()) + 1);
    // Each cell is made whole, its text and its variant's shade, before it
    // joins the grid, and the grid hears of the new cells once, as a block:
    // filled cell by cell and shaded afterwards, every cell of a long list
    // would be announced to the grid three times.
    const std::array<QColor, VariantCount> shades = variantCellColours();
    for (int v = 0; v < VariantCount; ++v) {
        // Header cells get both of a variant's columns shaded, the adjustment and the pieces.
        MSFlexGrid2->setCellBackColor(0, CuttingListVariantColumn(v), shades[v]);
        MSFlexGrid2->setCellBackColor(0, CuttingListVariantColumn(v) + 1, shades[v]);
    }
    // An empty variant cell, most cells of a list, is a copy of its
    // variant's blank cell.
    std::array<QTableWidgetItem, VariantCount> blanks;
    for (int v = 0; v < VariantCount; ++v)
        blanks[v].setBackground(shades[v]);
    QAbstractItemModel* cells = MSFlexGrid2->model();
    {
        const QSignalBlocker quiet(cells);
        for (int r = 1; r <= LastProfileRow(); ++r) {
            const ProfileRow& row = CuttingList[r - 1];
            for (int c = 0; c <= LastProfileColumn; ++c) {
                const QString text = ProfileRowCell(row, c);
                QTableWidgetItem* cell = nullptr;
                if (c < FirstVariantColumn) {
                    cell = new QTableWidgetItem(text);
                } else {
                    // Two columns per variant: column FirstVariantColumn + 5 takes the blank of
                    // variant 2.
                    cell = blanks[static_cast<size_t>((c - FirstVariantColumn) / 2)].clone();
                    if (!text.isEmpty())
                        cell->setText(text);
                }
                MSFlexGrid2->setItem(r, c, cell);
            }
        }
    }
    // Only with at least one row: on an empty list, row 1 would not exist to start the range.
    if (!CuttingList.isEmpty())
        Q_EMIT cells->dataChanged(cells->index(1, 0),
                                  cells->index(LastProfileRow(), LastProfileColumn));
    MSFlexGrid2->setUpdatesEnabled(true);
    shadedColours_ = shades;
    shadedRows_ = MSFlexGrid2->Rows();
    // The company stays locked while the list has rows; Command17_Click unlocks it.
    if (!CuttingList.isEmpty()) {
        Combo7->setEnabled(false);
        CurrentProfileRow = LastProfileRow();
    }
}

// Fills Combo1 with the series of Combo7's company and chooses one, which loads that series'
// profiles.
void Form8::LoadProfileSeries() {
    {
        const QSignalBlocker blocker(Combo1);
        Combo1->clear();
        auto series =
            ::LoadProfileSeries(App().SupplierConnection, ItemDataAsId(Combo7->currentData()));
        if (series) {
            for (const DesignerSeries& s : *series)
                Combo1->addItem(s.name, s.number);
        }
        if (Combo1->count() == 0)
            Combo1->addItem(NoSeriesEntry, 0);
        // Left at -1 while signals are blocked, so the move to 0 after the block fires
        // currentIndexChanged once and Combo1_Click loads the first series' profiles, even when
        // the only entry is NoSeriesEntry.
        Combo1->setCurrentIndex(-1);
        if (!series)
            tell(supplierNotRead(series.errorMessage()));
    }
    Combo1->setCurrentIndex(0);
    // With rows present, the series of the first row's key is chosen instead, when its key parses.
    if (!CuttingList.isEmpty()) {
        if (const auto key = ParseProfileKey(CuttingList.front().key))
            SelectListByData(Combo1, key->series);
    }
}

// List3 and Combo10 are refilled without firing their signals; the list stays empty for a series
// below 1, and after a failed read, when the message is shown.
void Form8::LoadSeriesProfiles() {
    const QSignalBlocker listBlocker(List3);
    const QSignalBlocker comboBlocker(Combo10);
    List3->clear();
    Combo10->clear();
    const int series = ItemDataAsId(Combo1->currentData());
    if (series < 1)
        return;
    auto profiles =
        ::LoadSeriesProfiles(App().SupplierConnection, ItemDataAsId(Combo7->currentData()), series);
    if (!profiles) {
        tell(supplierNotRead(profiles.errorMessage()));
        return;
    }
    for (const CatalogueProfile& profile : *profiles) {
        auto* item = new QListWidgetItem(profile.entry, List3);
        item->setData(Qt::UserRole, profile.id);
        Combo10->addItem(profile.entry, profile.id);
    }
    if (List3->count() > 0) {
        List3->setCurrentRow(0);
        Combo10->setCurrentIndex(0);
    }
}

void Form8::Combo1_Click() {
    LoadSeriesProfiles();
}

Result<ProfileRow> Form8::profileRowFromEditor() const {
    // An empty Combo10 or Combo1 gives whatever ItemDataAsId makes of empty data; Command14_Click
    // checks both before calling.
    const int profileId = ItemDataAsId(Combo10->currentData());
    const int series = ItemDataAsId(Combo1->currentData());
    auto key = FormatProfileKey({profileId, series});
    // The profile id and series may not fit the key; the error goes back to the caller unchanged.
    if (!key)
        return key.error();
    LengthCode settings;
    settings.lengthSource = Combo4->currentIndex();
    settings.operation = Combo2->currentIndex();
    settings.factorIndex = Combo3->currentIndex();
    settings.sign = Combo5->currentIndex();
    // Only magnitudes are stored: the adjustment's sign is Combo5's index, and empty boxes count
    // as 0.
    settings.adjustment = std::fabs(typedNumber(Text11->text()));
    settings.piecesIndex = Combo6->currentIndex();
    settings.firstAngle = std::fabs(typedNumber(Combo9[0]->currentText()));
    settings.secondAngle = std::fabs(typedNumber(Combo9[1]->currentText()));
    settings.option = Option3Choice;
    settings.profileAccessory = Check2->isChecked();
    auto code = FormatLengthCode(settings);
    if (!code)
        return code.error();

    ProfileRow row;
    row.key = *key;
    row.profile = shownText(Combo10->currentText(), ProfileTextWidth);
    row.lengthCode = *code;
    row.angles =
        shownText(Combo9[0]->currentText() + u'-' + Combo9[1]->currentText(), AnglesTextWidth);
    row.formula = shownText(Combo4->currentText() + Combo2->currentText() + Combo3->currentText(),
                            FormulaTextWidth);
    const QString adjustment = VariantAdjustmentText(settings.sign, settings.adjustment);
    const QString pieces = VbTrim(Combo6->currentText());
    for (int v = 0; v < VariantCount; ++v) {
        const QCheckBox* variant = Check1[static_cast<size_t>(v)];
        // A variant takes the adjustment and pieces only when it is checked and enabled up to this
        // window; the other variants keep their empty values.
        if (variant->isChecked() && variant->isEnabledTo(this))
            row.variants[static_cast<size_t>(v)] = {adjustment, pieces};
    }
    return row;
}

// Appends the editor's row to the list, or overwrites the current grid row while ReplaceProfileRow
// is set by Command16_Click.
void Form8::Command14_Click() {
    if (Combo10->currentIndex() < 0 || ItemDataAsId(Combo1->currentData()) < 1) {
        ShowWarning(this, Translate(QStringLiteral("Epilexte profil kai seira")));
        return;
    }
    // Appending to a list of 3 rows targets grid row 4 and grows the grid to 5 rows, counting the
    // header.
    const int target = ReplaceProfileRow ? MSFlexGrid2->Row() : LastProfileRow() + 1;
    if (ReplaceProfileRow && (target < 1 || target > LastProfileRow()))
        return;
    auto row = profileRowFromEditor();
    if (!row) {
        ShowWarning(this, Translate(QStringLiteral("Adynati eggrafi grammis")) + u'\n' +
                              row.errorMessage());
        return;
    }
    // Hidden before the list changes, so editedCell_ never names a row that has been rewritten.
    hideCellEditor();
    if (ReplaceProfileRow) {
        CuttingList[target - 1] = *row;
    } else {
        CuttingList.append(*row);
        MSFlexGrid2->setRows(target + 1);
    }
    showProfileRow(target);
    ShowVariantColumns();
    selectProfileRow(target);
    Combo7->setEnabled(false);
    CurrentProfileRow = target;
}

void Form8::Command16_Click() {
    if (MSFlexGrid2->Rows() < 2 || MSFlexGrid2->Row() < 1)
        return;
    // Set only for this call and cleared after it, even when Command14_Click returns early, so the
    // next add appends again.
    ReplaceProfileRow = true;
    Command14_Click();
    ReplaceProfileRow = false;
}

void Form8::Command15_Click() {
    // The last row goes only with the whole list (Command17).
    const int row = MSFlexGrid2->Row();
    if (MSFlexGrid2->Rows() < 3 || row < 1 || row > LastProfileRow())
        return;
    hideCellEditor();
    // List index row - 1 and grid row row name the same profile, since grid row 0 is the header.
    CuttingList.removeAt(row - 1);
    MSFlexGrid2->removeRow(row);
    // Keeps the count of shaded rows within the rows that still exist.
    shadedRows_ = std::min(shadedRows_, MSFlexGrid2->Rows());
}

void Form8::Command17_Click() {
    hideCellEditor();
    CuttingList.clear();
    MSFlexGrid2->setRows(1);
    shadedRows_ = std::min(shadedRows_, MSFlexGrid2->Rows());
    Combo7->setEnabled(true);
}

// Clicks on profile columns, or on any cell that is not white, select the row and load it into the
// editor; white variant cells open txEdit over the cell.
void Form8::MSFlexGrid2_Click(int row, int column) {
    if (row < 1 || row > LastProfileRow())
        return;
    if (MSFlexGrid2->CellBackColor(row, column) != White)
        column = 1;
    if (column < FirstVariantColumn || column > LastProfileColumn) {
        hideCellEditor();
        selectProfileRow(row);
        loadRowIntoEditor(row);
        return;
    }
    MSFlexGrid2->setCurrentCell(row, column);
    // Kept so that Escape can put the cell back as it was.
    CellTextBeforeEdit = MSFlexGrid2->TextMatrix(row, column);
    editedCell_ = {row, column};
    // An adjustment cell takes a signed value within plus or minus MaxAdjustment; a pieces cell
    // takes a whole number from 0 to MaxVariantPieces.
    if (isAdjustmentColumn(column)) {
        txEdit->setValidator(adjustmentCellFilter_);
        txEdit->setToolTip(
            OneDecimalRangeText(u'-' + oneDecimal(MaxAdjustment), oneDecimal(MaxAdjustment)));
    } else {
        SetWholeNumberRange(txEdit, 0, MaxVariantPieces);
    }
    txEdit->setText(CellTextBeforeEdit);
    const QRect cell = MSFlexGrid2->visualRect(MSFlexGrid2->model()->index(row, column));
    // Placed inside the cell's lines: 40 twips in from the left, 10 down, 42 narrower than the
    // cell.
    txEdit->setGeometry(cell.left() + TwipsToPixels(40), cell.top() + TwipsToPixels(10),
                        cell.width() - TwipsToPixels(42), TwipsToPixels(CellEditorHeightTwips));
    txEdit->show();
    // Selects from the start up to 9 characters, the whole of a short cell, so the first key typed
    // replaces it.
    txEdit->setSelection(0, 9);
    txEdit->setFocus();
}

void Form8::loadRowIntoEditor(int gridRow) {
    const ProfileRow& row = CuttingList[gridRow - 1];
    // A row whose key or length code is shorter than ProfileKeyWidth is left out of the editor
    // without a warning.
    if (row.key.size() < ProfileKeyWidth || row.lengthCode.size() < ProfileKeyWidth)
        return;
    const auto key = ParseProfileKey(row.key);
    const auto code = ParseLengthCode(row.lengthCode);
    if (!key || !code) {
        ShowWarning(this, Translate(QStringLiteral("Adynati fortosi grammis")));
        return;
    }
    // The series comes first: choosing it reloads Combo10 through Combo1_Click, so the profile is
    // chosen after that.
    SelectListByData(Combo1, key->series);
    SelectListByData(Combo10, key->profileId);
    Combo4->setCurrentIndex(code->lengthSource);
    Combo2->setCurrentIndex(code->operation);
    Combo3->setCurrentIndex(code->factorIndex);
    Combo5->setCurrentIndex(code->sign);
    Text11->setText(ShortestNumberText(code->adjustment));
    Combo6->setCurrentIndex(code->piecesIndex);
    Combo9[0]->setEditText(ShortestNumberText(code->firstAngle));
    Combo9[1]->setEditText(ShortestNumberText(code->secondAngle));
    Option3[static_cast<size_t>(code->option)]->setChecked(true);
    // Called directly, since setChecked on a button that is already checked emits nothing.
    Option3_Click(code->option);
    Check2->setChecked(code->profileAccessory);
}

void Form8::txEdit_Change() {
    if (!editedCell_)
        return;
    const auto [row, column] = *editedCell_;
    if (row < 1 || column < 1)
        return;
    // Each keystroke goes through setProfileCell, which writes the list before the grid, with the
    // text made into the cell form of an adjustment or of pieces.
    setProfileCell(row, column,
                   isAdjustmentColumn(column) ? AdjustmentCellText(txEdit->text())
                                              : PiecesCellText(txEdit->text()));
}

void Form8::txEdit_KeyPress(int keyAscii) {
    // Escape writes the saved text back through the list as well as the grid, then closes.
    if (keyAscii == 27) {
        if (editedCell_)
            setProfileCell(editedCell_->first, editedCell_->second, CellTextBeforeEdit);
        hideCellEditor();
    }
    // Enter closes only an editor lower than 530 twips; a taller editor stays open.
    if (keyAscii == 13 && PixelsToTwips(txEdit->height()) < SingleLineEditorTwips)
        hideCellEditor();
}

void Form8::showProfileRow(int gridRow) {
    const ProfileRow& row = CuttingList[gridRow - 1];
    for (int c = 0; c <= LastProfileColumn; ++c)
        MSFlexGrid2->setTextMatrix(gridRow, c, ProfileRowCell(row, c));
}

void Form8::setProfileCell(int gridRow, int column, const QString& text) {
    // A row outside the list writes nothing, neither the list nor the grid.
    if (gridRow < 1 || gridRow > CuttingList.size())
        return;
    SetProfileRowCell(CuttingList[gridRow - 1], column, text);
    MSFlexGrid2->setTextMatrix(gridRow, column, text);
}

void Form8::selectProfileRow(int gridRow) {
    MSFlexGrid2->setCurrentCell(gridRow, 0);
    MSFlexGrid2->clearSelection();
    // The current cell moves to column 0, then the whole row from the first column to the last is
    // selected.
    MSFlexGrid2->setRangeSelected(
        QTableWidgetSelectionRange(gridRow, 0, gridRow, MSFlexGrid2->Cols() - 1), true);
}

void Form8::hideCellEditor() {
    txEdit->hide();
    // Clearing editedCell_ makes txEdit_Change and Escape do nothing until MSFlexGrid2_Click opens
    // a cell again.
    editedCell_.reset();
}

/*
 * Builds the catalogue window in a fixed order (category bar, special-category bar, picture grid,
 * command bar, companies panel), registers it as the current catalogue and runs Form_Load.
 * Choosing a category in Option1_Click or Option2_Click sets CurrentCategory, CategoryCode and
 * CategoryCaption and refills the grid through LoadCatalogue. Every way of selecting a cell,
 * whether by mouse, keys or code, ends in MSFlexGrid1_Click, which publishes
 * SelectedConstructionId and the window title. Form_Resize fits the columns to the width, reloads
 * and reselects by ID, and Check1_Click reloads after another window has changed the data.
 */
#include "catalogue/catalogue_window.h"

#include "catalogue/catalogue_categories.h"
#include "catalogue/catalogue_cell_delegate.h"
#include "catalogue/catalogue_look.h"
#include "catalogue/catalogue_query.h"
#include "catalogue/company_switches.h"
#include "controls/xp_button.h"
#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/message_box.h"
#include "shell/number_text.h"
#include "shell/translate_form.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"
#include "stored_construction/picture_folder.h"

#include <QButtonGroup>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

namespace {
using namespace catalogue_look;
// Design sizes, in twips.
constexpr int GridTop = 1920;
constexpr int CellSize = 2300;
constexpr int CommandWidth = 1695;
constexpr int CommandHeight = 915;
constexpr int CommandPitch = CommandWidth + 120;
constexpr int DesignWidth = 14955;
constexpr int DesignHeight = 10460;

// The QPointer turns null by itself when the registered Form3 is destroyed, so CatalogueWindow()
// then returns null.
QPointer<Form3>& currentCatalogue() {
    static QPointer<Form3> catalogue;
    return catalogue;
}
} // namespace

Form3* CatalogueWindow() {
    return currentCatalogue();
}

// The controls must exist before Form_Load, because it clicks category 0, which fills the grid and
// enables commands. The registration also comes first, so CatalogueWindow() already returns this
// window while Form_Load runs.
Form3::Form3(QWidget* parent) : QWidget(parent) {
    resize(TwipsToPixels(DesignWidth), TwipsToPixels(DesignHeight));
    buildCategoryBar();
    buildSpecialBar();
    buildGrid();
    buildCommandBar();
    buildCompaniesPanel();
    currentCatalogue() = this;
    Form_Load();
}

Form3::~Form3() = default;

void Form3::buildCategoryBar() {
    Frame1 = new QFrame(this);
    Frame1->setGeometry(twips(Margin, Margin, 14655, 1815));
    Option1Group = new QButtonGroup(this);
    Option1Group->setExclusive(true);
    // Each button's group ID is its category index, so idClicked hands that category to
    // Option1_Click. Indexes without a design keep a null Option1 entry.
    for (const StandardCategoryButton& design : StandardCategoryButtons()) {
        auto* button = new QPushButton(design.captionKey, Frame1);
        button->setCheckable(true);
        button->setGeometry(twips(CategoryColumnLefts[static_cast<size_t>(design.column)],
                                  CategoryRowTops[static_cast<size_t>(design.row)],
                                  CategoryButtonWidth, CategoryButtonHeight));
        button->setVisible(design.visible);
        paintBack(button, ButtonWhite);
        Option1[static_cast<size_t>(design.index)] = button;
        Option1Group->addButton(button, design.index);
    }
    connect(Option1Group, &QButtonGroup::idClicked, this,
            [this](int index) { Option1_Click(index); });
}

// The bar is a hidden overlay at the window's top-left that Option1_Click shows and raises over
// the category bar. Its width, 2 × Margin + 14655, covers Frame1, which starts at Margin.
void Form3::buildSpecialBar() {
    Frame5 = new QFrame(this);
    // It ends where the grid begins, so that the first row of pictures shows
    // whole under it.
    Frame5->setGeometry(twips(0, 0, 2 * Margin + 14655, GridTop));
    Frame5->setAutoFillBackground(true);
    QPalette palette = Frame5->palette();
    palette.setColor(QPalette::Window, SpecialBarBack);
    Frame5->setPalette(palette);
    // The return button stands where the button that opened the bar stood.
    auto* back = new QPushButton(QStringLiteral("~Epistrofi"), Frame5);
    back->setGeometry(twips(Margin + CategoryColumnLefts[7], Margin + CategoryRowTops[1],
                            CategoryButtonWidth, CategoryButtonHeight));
    paintBack(back, ButtonWhite);
    Option2[0] = back;
    connect(back, &QPushButton::clicked, this, [this] { Option2_Click(0); });
    buildSpecialCategoryButtons();
    Frame5->hide();
}

// Cells are CellSize squares in fixed rows and columns, read-only, with one cell selected at a
// time. There is no horizontal scrolling, because Form_Resize fits the column count to the width.
void Form3::buildGrid() {
    MSFlexGrid1 = new QTableWidget(this);
    MSFlexGrid1->setGeometry(twips(Margin, GridTop, DesignWidth - 310, 6900));
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    for (QHeaderView* header : {MSFlexGrid1->horizontalHeader(), MSFlexGrid1->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setDefaultSectionSize(TwipsToPixels(CellSize));
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    MSFlexGrid1->setWordWrap(false);
    cells_ = new CatalogueCellDelegate(MSFlexGrid1);
    MSFlexGrid1->setItemDelegate(cells_);
    // At the design width this gives (14955 - 310) / 2300 = 6 columns.
    MSFlexGrid1->setColumnCount((DesignWidth - 310) / CellSize);
    MSFlexGrid1->setRowCount(1);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this] { MSFlexGrid1_Click(); });
    // Moving with the keys publishes the cell too, so that the mark and the
    // published construction never differ.
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this] {
        // While LoadCatalogue refills the grid nothing is published here; it publishes the first
        // cell itself when done.
        if (!loading_)
            MSFlexGrid1_Click();
    });
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this,
            [this] { MSFlexGrid1_DblClick(); });
}

// Eight XPButtons are laid out left to right from one table. Each entry names the member that
// receives the button, its caption key, its icon resource and its handler. The handler is null for
// Command7, which is then left unconnected.
void Form3::buildCommandBar() {
    Frame2 = new QFrame(this);
    Frame2->setGeometry(twips(Margin, DesignHeight - Margin - CommandHeight - 380,
                              DesignWidth - 310, CommandHeight + Margin));
    struct Design {
        XPButton** button;
        QString captionKey;
        QString picture;
        void (Form3::*handler)();
    };
    const Design designs[] = {
        {&Command1, QStringLiteral("~Neo"), QStringLiteral("cmd_new"), &Form3::Command1_Click},
        {&Command2, QStringLiteral("~Metavoli"), QStringLiteral("cmd_change"),
         &Form3::Command2_Click},
        {&Command3, QStringLiteral("~Diagrafi"), QStringLiteral("cmd_delete"),
         &Form3::Command3_Click},
        {&Command4, QStringLiteral("~Etairies"), QStringLiteral("cmd_companies"),
         &Form3::Command4_Click},
        {&Command5, QStringLiteral("~Epiloges"), QStringLiteral("cmd_options"),
         &Form3::Command5_Click},
        {&Command6, QStringLiteral("~Xromata"), QStringLiteral("cmd_colours"),
         &Form3::Command6_Click},
        {&Command7, QStringLiteral("~Rythmiseis"), QStringLiteral("cmd_settings"), nullptr},
        {&Command8, QStringLiteral("~Epistrofi"), QStringLiteral("cmd_return"),
         &Form3::Command8_Click},
    };
    int left = 0;
    for (const Design& design : designs) {
        auto* button = new XPButton(Frame2);
        button->setGeometry(twips(left, Margin / 2, CommandWidth, CommandHeight));
        button->setCaption(design.captionKey);
        button->setPicture(QPixmap(QStringLiteral(":/icons/%1.png").arg(design.picture)));
        // The picture stands above the caption.
        button->setPictureAlignment(2);
        if (design.handler)
            connect(button, &XPButton::Click, this, design.handler);
        *design.button = button;
        left += CommandPitch;
    }
}

void Form3::Form_Load() {
    // The special categories' names are set before the translation; they are
    // already in the interface language.
    LoadSpecialCategories();
    TranslateForm(this);
    // The window caption is composed from the translated category caption.
    Option1_Click(0);
    LoadCompanyList();
    // Option1_Click(0) already asked for group 0's switches before LoadCompanyList filled List3.
    // They are loaded again here for the filled list.
    LoadCompanySwitches(0);
}

void Form3::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// The method works in twips. The grid is 310 twips narrower than the window and holds gridWidth /
// CellSize columns, at least one: a 4000-twip window gives 3690 / 2300 = 1. A new column count
// moves entries to other cells, so the category is reloaded.
void Form3::Form_Resize() {
    const int width = PixelsToTwips(this->width());
    const int height = PixelsToTwips(this->height());
    const int gridWidth = std::max(0, width - 310);
    MSFlexGrid1->move(TwipsToPixels(Margin), MSFlexGrid1->y());
    MSFlexGrid1->resize(TwipsToPixels(gridWidth), MSFlexGrid1->height());
    MSFlexGrid1->setColumnCount(std::max(1, gridWidth / CellSize));

    // A resize shows the same construction selected, wherever it now stands.
    const std::optional<int> selected = SelectedConstructionId;
    LoadCatalogue(CurrentCategory);
    if (selected)
        selectConstruction(*selected);

    // The command bar keeps its design distance from the bottom edge. The grid then fills the
    // height from GridTop to a Margin above the bar, clamped at zero.
    const int frame2Top =
        static_cast<int>(RoundHalfEven(double(height - Margin - CommandHeight - 380)));
    Frame2->setGeometry(twips(Margin, frame2Top, gridWidth, CommandHeight + Margin));
    const int gridHeight = std::max(0, frame2Top - Margin - GridTop);
    MSFlexGrid1->resize(MSFlexGrid1->width(), TwipsToPixels(gridHeight));
}

// Entry p goes to row p / columns and column p % columns, so with 6 columns p = 7 lands at row 1,
// column 1. There are always size / columns + 1 rows: 12 entries in 6 columns give 3 rows, the
// last one empty. A failed read leaves the grid empty and shows its error after the refill.
void Form3::LoadCatalogue(int category) {
    WaitCursor wait;
    const int columns = std::max(1, MSFlexGrid1->columnCount());
    const auto entries = LoadCatalogueEntries(App().MainConnection, category);
    // A cell finds its picture when it is first drawn: of thousands of cells
    // only a screenful is.
    cells_->clearPictures();
    // The folder path and the category are captured by value, so cells drawn later still resolve
    // pictures for the category loaded here, named from the entry ID and that category.
    cells_->resolvePicture = [folder = QDir(App().DataPath).filePath(PictureFolder),
                              category](int id) {
        return KeptPictureFolderIndex(folder).pictureOrNoPicture(
            CataloguePictureName(id, category));
    };
    loading_ = true;
    {
        // With signals blocked and updates off, clearing and refilling neither publishes
        // intermediate current cells nor repaints for each item.
        const QSignalBlocker block(MSFlexGrid1);
        MSFlexGrid1->setUpdatesEnabled(false);
        MSFlexGrid1->setRowCount(0);
        const std::vector<CatalogueEntry> none;
        const std::vector<CatalogueEntry>& shown = entries ? *entries : none;
        // A new row is started whenever the last column is passed, even after
        // the last construction.
        MSFlexGrid1->setRowCount(static_cast<int>(shown.size()) / columns + 1);
        int position = 0;
        for (const CatalogueEntry& entry : shown) {
            auto* cell = new QTableWidgetItem(CatalogueCellCaption(entry));
            cell->setData(CatalogueCellDelegate::IdRole, entry.id);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            MSFlexGrid1->setItem(position / columns, position % columns, cell);
            ++position;
        }
        MSFlexGrid1->setUpdatesEnabled(true);
    }
    loading_ = false;
    if (!entries) {
        MessageRequest failure;
        failure.icon = MessageIcon::Critical;
        failure.title = QStringLiteral("Nalvern");
        failure.text = entries.error().message;
        ShowMessage(this, failure);
    }
    // The first cell is always published; in an empty category it has no item, so
    // SelectedConstructionId is cleared.
    selectCell(0, 0);
}

// The move happens with signals blocked, and MSFlexGrid1_Click is called once afterwards. It
// therefore runs exactly once, even when the cell was already current and no signal would have
// come.
void Form3::selectCell(int row, int column) {
    {
        const QSignalBlocker block(MSFlexGrid1);
        MSFlexGrid1->setCurrentCell(row, column);
    }
    MSFlexGrid1_Click();
}

// Scans row by row and selects the first cell that carries the ID, skipping positions without an
// item. Returning false leaves the selection as it was.
bool Form3::selectConstruction(int id) {
    for (int row = 0; row < MSFlexGrid1->rowCount(); ++row) {
        for (int column = 0; column < MSFlexGrid1->columnCount(); ++column) {
            const QTableWidgetItem* cell = MSFlexGrid1->item(row, column);
            if (cell && cell->data(CatalogueCellDelegate::IdRole).toInt() == id) {
                selectCell(row, column);
                return true;
            }
        }
    }
    return false;
}

// A special category maps to Option2[CurrentCategory - SpecialCategoryBase] and a standard one to
// Option1[CurrentCategory]. When that index holds no button, the stored CategoryCaption is used.
QString Form3::categoryButtonCaption() const {
    const QAbstractButton* button = nullptr;
    if (CurrentCategory >= SpecialCategoryBase) {
        const int special = CurrentCategory - SpecialCategoryBase;
        if (special < static_cast<int>(Option2.size()))
            button = Option2[static_cast<size_t>(special)];
    } else if (CurrentCategory >= 0 && CurrentCategory < static_cast<int>(Option1.size())) {
        button = Option1[static_cast<size_t>(CurrentCategory)];
    }
    return button ? button->text() : CategoryCaption;
}

// The title becomes the category caption, ": " and the trimmed cell text, and the cell's ID
// becomes SelectedConstructionId. An empty cell clears the mark and the ID but leaves the title
// unchanged.
void Form3::MSFlexGrid1_Click() {
    const QTableWidgetItem* cell =
        MSFlexGrid1->item(MSFlexGrid1->currentRow(), MSFlexGrid1->currentColumn());
    if (!cell || !cell->data(CatalogueCellDelegate::IdRole).isValid()) {
        // An empty cell: no mark, and no construction is selected any more.
        MSFlexGrid1->clearSelection();
        SelectedConstructionId.reset();
        return;
    }
    setWindowTitle(categoryButtonCaption() + QStringLiteral(": ") + VbTrim(cell->text()));
    SelectedConstructionId = cell->data(CatalogueCellDelegate::IdRole).toInt();
    MSFlexGrid1->setCurrentCell(MSFlexGrid1->currentRow(), MSFlexGrid1->currentColumn(),
                                QItemSelectionModel::ClearAndSelect);
}

void Form3::MSFlexGrid1_DblClick() {
    Command2_Click();
}

// The special-categories button opens the overlay and hands over to Option2_Click(1), leaving
// CurrentCategory to the special category. Any other index without a button is ignored. A standard
// index publishes its number as CategoryCode ("7" for 7), reloads, moves the highlight from the
// previous button and loads its company group's switches: category 5 uses group 0, while category
// 4 uses its own.
void Form3::Option1_Click(int index) {
    if (index == SpecialCategoriesButton) {
        Frame5->move(0, 0);
        Frame5->show();
        Frame5->raise();
        Option1[SpecialCategoriesButton]->setChecked(true);
        // The special bar chooses its first category; the category code is
        // its to set.
        if (Option2[1]) {
            Option2[1]->setChecked(true);
            Option2_Click(1);
        }
        return;
    }
    if (index < 0 || index >= static_cast<int>(Option1.size()) ||
        !Option1[static_cast<size_t>(index)])
        return;
    QPushButton* button = Option1[static_cast<size_t>(index)];
    button->setChecked(true);
    CurrentCategory = index;
    CategoryCode = QString::number(index);
    CategoryCaption = button->text();
    LoadCatalogue(index);
    paintBack(Option1[static_cast<size_t>(StandardHighlightIndex)], ButtonWhite);
    paintBack(button, ButtonHighlight);
    StandardHighlightIndex = index;
    LoadCompanySwitches(CompanySwitchGroup(index));
    const bool allowed = NewAndDeleteAllowed(index);
    Command1->setEnabled(allowed);
    Command3->setEnabled(allowed);
    MSFlexGrid1->setFocus();
}

// Index 0 returns to standard category 0 and hides the bar, 15 shows the names-and-icons editor,
// and 1 to 14 choose a special category. Any other index does nothing.
void Form3::Option2_Click(int index) {
    if (index == 0) {
        if (Option2[1])
            Option2[1]->setChecked(false);
        Option1_Click(0);
        Frame5->hide();
    } else if (index == 15) {
        Frame6->show();
        Frame6->raise();
    } else if (index > 0 && index < 15) {
        chooseSpecialCategory(index);
    }
}

// The reload runs inside this call. Any value other than 1 is kept and reloads nothing.
void Form3::ReloadCatalogueTrigger(int value) {
    reloadTrigger_ = value;
    Check1_Click();
}

// Both flags are read before the reload and cleared after it. Otherwise the old position is
// selected again if it still exists, even if it is now empty. With 6 columns, deleting one of 13
// entries keeps 12 / 6 + 1 = 3 rows, so (2, 0) is selected but empty and no construction is
// published.
void Form3::Check1_Click() {
    if (reloadTrigger_ != 1)
        return;
    const int row = MSFlexGrid1->currentRow();
    const int column = MSFlexGrid1->currentColumn();
    const bool firstCell = KeepSelectionFlag == 1 || Check3 == 1;
    LoadCatalogue(CurrentCategory);
    reloadTrigger_ = 0;
    KeepSelectionFlag = 0;
    Check3 = 0;
    MSFlexGrid1->setFocus();
    // A position that no longer exists leaves the first cell selected.
    if (!firstCell && row >= 0 && column >= 0 && row < MSFlexGrid1->rowCount() &&
        column < MSFlexGrid1->columnCount())
        selectCell(row, column);
}

QPixmap Form3::CellPicture(int row, int column) const {
    const QTableWidgetItem* cell = MSFlexGrid1->item(row, column);
    const QVariant id = cell ? cell->data(CatalogueCellDelegate::IdRole) : QVariant();
    const QString path = id.isValid() ? cells_->picturePath(id.toInt()) : QString();
    return path.isEmpty() ? QPixmap() : cells_->picture(path);
}

int Form3::PicturesRead() const {
    return cells_->picturesRead();
}

// The special designer's accessory grids, hardware declaration and other
// prices: the controls of those pages and their handlers. What is stored and
// how lives in accessory_grids.h, hardware_list.h, special_extras.h and
// other_prices.h; the supplier's items come from hardware_items.h.

#include "controls/flex_grid.h"
#include "designer/whole_number_box.h"
#include "shell/app_state.h"
#include "shell/list_helpers.h"
#include "shell/message_box.h"
#include "shell/number_text.h"
#include "shell/translation.h"
#include "shell/twips.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"
#include "special/hardware_items.h"
#include "special/special_construction_row.h"
#include "special/special_designer_setup.h"
#include "special/special_designer_window.h"
#include "special/special_extras.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// An accessory cell narrower than this is a hidden variant's: no editor.
constexpr int NarrowestEditedCellTwips = 101;
// Key codes that ForwardEditorKeys passes to txEdi2_KeyPress.
constexpr int KeyEscape = 27;
constexpr int KeyEnter = 13;

QLineEdit* numberBox(QWidget* parent, int highest) {
    auto* box = new QLineEdit(parent);
    // The box holds a whole number from 0 to highest.
    SetWholeNumberRange(box, 0, highest);
    return box;
}

// A style decodes the image files of a standard icon again at every call;
// the tree's two icons are decoded once for the program's life (and never
// destroyed, since the application that owns pixmaps ends first).
const QIcon& treeIcon(const QStyle* style, QStyle::StandardPixmap which) {
    // Both icons are made at the first call, from the style given then; the style passed on later
    // calls is not used.
    static const QIcon* const kind = new QIcon(style->standardIcon(QStyle::SP_DirIcon));
    static const QIcon* const record = new QIcon(style->standardIcon(QStyle::SP_FileIcon));
    return which == QStyle::SP_DirIcon ? *kind : *record;
}

// A box that holds no number counts as 0; the record keeps every number
// within its field.
int boxNumber(const QLineEdit* box) {
    const std::optional<long long> value = WholeNumberFromText(box->text());
    // Read as long long and clamped before the cast, so an overlong number gives OtherPriceMaximum
    // rather than overflowing an int, and text that is no number gives 0.
    return value ? static_cast<int>(std::clamp<long long>(*value, 0, OtherPriceMaximum)) : 0;
}
} // namespace

// Lays out the page in rows: the accessory grids, then their short names and row choices, the
// hardware declaration, the other prices and last MSFlexGrid3, which takes the spare height.
void Form8::buildHardwarePage(QWidget* page) {
    auto* grid = new QGridLayout(page);

    auto* accessories = new QHBoxLayout;
    for (int k = 0; k < AccessoryGridCount; ++k) {
        MSFlexGrid4[k] = new FlexGrid(AccessoryGridRowCount, AccessoryGridColumnCount, page);
        MSFlexGrid4[k]->setFixedRows(1);
        MSFlexGrid4[k]->setFixedCols(1);
        accessories->addWidget(MSFlexGrid4[k]);
        // Each grid's click passes the grid's own index, which MSFlexGrid4_Click keeps for the
        // shared editor.
        connect(MSFlexGrid4[k], &FlexGrid::Clicked, this, [this, k] { MSFlexGrid4_Click(k); });
    }
    grid->addLayout(accessories, 0, 0, 1, 3);
    // A child of the page, not of a grid, and in no layout: placeAccessoryEditor maps the cell
    // onto the page and places it by hand.
    txEdi2 = new QLineEdit(page);
    txEdi2->setVisible(false);
    ForwardEditorKeys(txEdi2, [this](int keyAscii) { txEdi2_KeyPress(keyAscii); });
    // Only what the user types writes the cell: opening the editor on a cell
    // leaves it as it is.
    connect(txEdi2, &QLineEdit::textEdited, this, [this] { txEdi2_Change(); });

    auto* accessoryLists = new QHBoxLayout;
    // The short names of the variants, as the accessory columns head them.
    auto* shortNames = new QHBoxLayout;
    for (int v = 0; v < VariantCount; ++v) {
        Label7[43 + v] = new QLabel(QStringLiteral("C1"), page);
        shortNames->addWidget(Label7[43 + v]);
    }
    shortNames->addStretch();
    accessoryLists->addLayout(shortNames);
    for (int k = 0; k < AccessoryChoiceCount; ++k) {
        Combo11[k] = new QComboBox(page);
        accessoryLists->addWidget(Combo11[k]);
        // Choice k sets the height of row k + 1 in every accessory grid.
        connect(Combo11[k], &QComboBox::currentIndexChanged, this, [this, k] { Combo11_Click(k); });
    }
    accessoryLists->addStretch();
    grid->addLayout(accessoryLists, 1, 0, 1, 3);

    buildHardwareDeclaration(page, grid);

    auto* prices = new QGroupBox(QStringLiteral("~Alloi timoi"), page);
    auto* priceBoxes = new QGridLayout(prices);
    for (int i = 0; i < OtherPriceCount; ++i) {
        Text12[i] = numberBox(prices, OtherPriceMaximum);
        // Six boxes to a row, each under its number: box 7 (i = 6) has its label in row 2, column
        // 0 and sits in row 3 below it.
        priceBoxes->addWidget(new QLabel(QString::number(i + 1), prices), (i / 6) * 2, i % 6);
        priceBoxes->addWidget(Text12[i], (i / 6) * 2 + 1, i % 6);
    }
    grid->addWidget(prices, 3, 0, 1, 3);

    MSFlexGrid3 = new FlexGrid(1, CuttingListColumnCount, page);
    MSFlexGrid3->setFixedRows(1);
    grid->addWidget(MSFlexGrid3, 4, 0, 1, 3);
    grid->setRowStretch(4, 1);
}

void Form8::buildHardwareDeclaration(QWidget* page, QGridLayout* outer) {
    // The declaration's caption and its hint on the cost, above its three
    // parts: Frame9(2) chooses the hardware; Frame9(0) holds the properties
    // of the declared item; Frame9(1) covers the width options where they do
    // not apply.
    auto* grid = new QGridLayout;
    // Row 2 of the page, in three columns: Frame9[2] in 0, the tree and its commands in 1,
    // Frame9[0] in 2.
    outer->addLayout(grid, 2, 0, 1, 3);
    auto* heading = new QLabel(QStringLiteral("~Dilosi michanismon"), page);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 3);
    auto* hint = new QLabel(QStringLiteral("~Synoliki axia michanismon"), page);
    hint->setWordWrap(true);
    grid->addWidget(hint, 1, 0, 1, 3);
    Frame9[2] = new QGroupBox(page);
    auto* chooser = new QVBoxLayout(Frame9[2]);
    Combo12 = new QComboBox(Frame9[2]);
    List5 = new QListWidget(Frame9[2]);
    Combo13 = new QComboBox(Frame9[2]);
    Command19 = new QPushButton(QStringLiteral("~Prosthiki"), Frame9[2]);
    chooser->addWidget(Combo12);
    chooser->addWidget(List5, 1);
    auto* adding = new QHBoxLayout;
    adding->addWidget(Combo13);
    adding->addWidget(Command19);
    chooser->addLayout(adding);
    grid->addWidget(Frame9[2], 2, 0);
    // A change of kind refills List5 with that kind's items.
    connect(Combo12, &QComboBox::currentIndexChanged, this, [this] { Combo12_Click(); });
    connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });

    auto* declared = new QVBoxLayout;
    TreeView1 = new QTreeWidget(page);
    TreeView1->setHeaderHidden(true);
    // Room for a few kinds with their items, whatever the caption and the
    // hint above take.
    TreeView1->setMinimumHeight(TwipsToPixels(2000));
    declared->addWidget(TreeView1, 1);
    auto* treeCommands = new QHBoxLayout;
    // Image8[0] expands every kind and Image8[1] collapses them, as Image8_Click reads its index.
    const QStyle::StandardPixmap treeIcons[] = {QStyle::SP_ArrowDown, QStyle::SP_ArrowUp};
    // Picture buttons have no caption for the window's translation to reach.
    const QString treeTips[] = {Translate(QStringLiteral("Anaptyxi")),
                                Translate(QStringLiteral("Sympiksi"))};
    for (int i = 0; i < 2; ++i) {
        Image8[i] = new QPushButton(style()->standardIcon(treeIcons[i]), QString(), page);
        Image8[i]->setToolTip(treeTips[i]);
        treeCommands->addWidget(Image8[i]);
        connect(Image8[i], &QPushButton::clicked, this, [this, i] { Image8_Click(i); });
    }
    Image9 = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QString(), page);
    Image9->setToolTip(Translate(QStringLiteral("Diagrafi olon")));
    Command21 = new QPushButton(QStringLiteral("~Diagrafi"), page);
    // Shows the key of the last tree node clicked.
    Label11 = new QLabel(QStringLiteral("00"), page);
    treeCommands->addWidget(Image9);
    treeCommands->addWidget(Command21);
    treeCommands->addStretch();
    treeCommands->addWidget(Label11);
    declared->addLayout(treeCommands);
    grid->addLayout(declared, 2, 1);
    connect(Image9, &QPushButton::clicked, this, [this] { Image9_Click(); });
    connect(Command21, &QPushButton::clicked, this, [this] { Command21_Click(); });
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });

    Frame9[0] = new QGroupBox(QStringLiteral("~Idiotites"), page);
    // Hidden until a declared item is clicked in the tree.
    Frame9[0]->setVisible(false);
    auto* properties = new QGridLayout(Frame9[0]);
    const QString checkKeys[] = {QStringLiteral("~Ana"), QStringLiteral("~Platos"),
                                 QStringLiteral("~Ypsos")};
    for (int i = 0; i < 3; ++i) {
        Check3[i] = new QCheckBox(checkKeys[i], Frame9[0]);
        connect(Check3[i], &QCheckBox::toggled, this, [this, i] { Check3_Click(i); });
    }
    for (int i = 0; i < 4; ++i)
        Combo14[i] = new QComboBox(Frame9[0]);
    Text13 = numberBox(Frame9[0], HardwareQuantityMaximum);
    Label7[41] = new QLabel(QStringLiteral("~Afairesi"), Frame9[0]);
    // Shares the top-left cell with Check3[0]; TreeView1_NodeClick shows the label for hardware by
    // length and the check box otherwise.
    Label7[41]->setVisible(false);
    Label7[42] = new QLabel(QStringLiteral("a"), Frame9[0]);
    properties->addWidget(Check3[0], 0, 0);
    properties->addWidget(Label7[41], 0, 0);
    properties->addWidget(Text13, 0, 1);
    properties->addWidget(Label7[42], 0, 2);
    properties->addWidget(Check3[1], 1, 0);
    properties->addWidget(Combo14[0], 1, 1);
    properties->addWidget(Combo14[1], 1, 2);
    properties->addWidget(Check3[2], 2, 0);
    properties->addWidget(Combo14[2], 2, 1);
    properties->addWidget(Combo14[3], 2, 2);
    // Laid over the width check box, which it hides while shown.
    Frame9[1] = new QGroupBox(Frame9[0]);
    // Fills its background so that Check3[1], under it, cannot be seen while it is shown.
    Frame9[1]->setAutoFillBackground(true);
    Frame9[1]->setVisible(false);
    properties->addWidget(Frame9[1], 1, 0);
    Label7[38] = new QLabel(QStringLiteral("~Temaxia"), Frame9[0]);
    properties->addWidget(Label7[38], 3, 0);
    // The pieces of each variant, under the variant's name.
    auto* pieces = new QGridLayout;
    for (int v = 0; v < VariantCount; ++v) {
        Label7[26 + v] = new QLabel(QStringLiteral("~temaxia"), Frame9[0]);
        // A long variant name is cut at its box's width rather than widening
        // the frame past the tab.
        Label7[26 + v]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        Text14[v] = numberBox(Frame9[0], HardwarePiecesMaximum);
        Text14[v]->setAutoFillBackground(true);
        // Nine boxes share the frame's last rows: none may be pressed flatter
        // than its text.
        Text14[v]->setMinimumHeight(Text14[v]->sizeHint().height());
        pieces->addWidget(Label7[26 + v], 0, v);
        pieces->addWidget(Text14[v], 1, v);
    }
    properties->addLayout(pieces, 4, 0, 1, 3);
    auto* rewrite = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Command20[i] = new QPushButton(QStringLiteral("~Enimerosi"), Frame9[0]);
        rewrite->addWidget(Command20[i]);
        // Both buttons run the same handler, which ignores the index.
        connect(Command20[i], &QPushButton::clicked, this, [this, i] { Command20_Click(i); });
    }
    properties->addLayout(rewrite, 5, 0, 1, 3);
    grid->addWidget(Frame9[0], 2, 2);
}

// ------------------------------------------------------------- accessories

void Form8::Combo11_Click(int index) {
    // Out-of-range indices do nothing.
    if (index < 0 || index >= AccessoryChoiceCount)
        return;
    // Rows are about to change height, so an open editor would no longer lie over its cell.
    txEdi2->hide();
    // The first choice shrinks the row to 1 twip; any other shows it 255 twips high. Row 0 is the
    // header, hence index + 1.
    const int twips = Combo11[index]->currentIndex() == 0 ? 1 : 255;
    for (FlexGrid* accessories : MSFlexGrid4)
        accessories->setRowHeight(index + 1, twips);
}

void Form8::MSFlexGrid4_Click(int index) {
    if (index < 0 || index >= AccessoryGridCount)
        return;
    txEdi2->hide();
    // Remembered so that txEdi2_Change and txEdi2_KeyPress write to the grid that was clicked.
    AccessoryGridIndex = index;
    FlexGrid* accessories = MSFlexGrid4[index];
    const int row = accessories->Row();
    const int col = accessories->Col();
    // The header row and header column are not edited.
    if (row < 1 || col < 1)
        return;
    placeAccessoryEditor(accessories);
    const AccessoryEditorField field = AccessoryEditorFieldOf(col);
    SetWholeNumberRange(txEdi2, field.lowest, field.highest);
    // setText leaves the cell alone; only textEdited writes it back.
    txEdi2->setText(VbTrim(accessories->TextMatrix(row, col)));
    // The editor is shown only over a cell at least 101 twips wide; the range and text are set
    // either way.
    if (accessories->ColWidth(col) >= NarrowestEditedCellTwips)
        txEdi2->show();
    txEdi2->setSelection(0, 9);
    txEdi2->setFocus();
}

void Form8::placeAccessoryEditor(FlexGrid* accessories) {
    QRect cell = accessories->visualRect(
        accessories->model()->index(accessories->Row(), accessories->Col()));
    // visualRect is in the viewport's coordinates; mapping it to txEdi2's parent puts the editor
    // over the cell on the page.
    cell.moveTopLeft(accessories->viewport()->mapTo(txEdi2->parentWidget(), cell.topLeft()));
    // Inside the cell's lines, one row high.
    txEdi2->setGeometry(cell.left() + TwipsToPixels(40), cell.top() + TwipsToPixels(10),
                        std::max(cell.width() - TwipsToPixels(42), 1), TwipsToPixels(230));
    // Raised so it draws above the grids laid out on the same page.
    txEdi2->raise();
}

void Form8::txEdi2_Change() {
    FlexGrid* accessories = MSFlexGrid4[AccessoryGridIndex];
    const int row = accessories->Row();
    const int col = accessories->Col();
    if (row < 1 || col < 1)
        return;
    // AccessoryCellText turns the typed text into the cell form for that column.
    accessories->setTextMatrix(row, col, AccessoryCellText(txEdi2->text(), col));
}

void Form8::txEdi2_KeyPress(int keyAscii) {
    // Escape hides the editor and sets the cell to 0, not to the text it had before.
    if (keyAscii == KeyEscape) {
        txEdi2->hide();
        FlexGrid* accessories = MSFlexGrid4[AccessoryGridIndex];
        if (accessories->Row() >= 1 && accessories->Col() >= 1)
            accessories->setTextMatrix(accessories->Row(), accessories->Col(), QStringLiteral("0"));
    }
    if (keyAscii == KeyEnter)
        txEdi2->hide();
}

// Reads every grid into the stored form: stored row r is grid row r + 1, with column 1 and the
// variant columns that AccessoryVariantColumn names, plus each row choice's index.
AccessoryGrids Form8::accessoryGrids() const {
    AccessoryGrids grids;
    for (int g = 0; g < AccessoryGridCount; ++g) {
        for (int r = 0; r < AccessoryRowCount; ++r) {
            AccessoryRow& row = grids.rows[g][r];
            row.column1 = MSFlexGrid4[g]->TextMatrix(r + 1, 1);
            for (int v = 0; v < AccessoryValueCount; ++v)
                row.values[v] = MSFlexGrid4[g]->TextMatrix(r + 1, AccessoryVariantColumn(v));
        }
    }
    for (int k = 0; k < AccessoryChoiceCount; ++k)
        grids.choices[k] = Combo11[k]->currentIndex();
    return grids;
}

QString Form8::AccessoryGridsToString() const {
    return ::AccessoryGridsToString(accessoryGrids());
}

QString Form8::AccessoryListToString() const {
    return ::AccessoryListToString(List4.Items);
}

QString Form8::ExtrasString() const {
    // Both texts, the accessory grids and the declared hardware make up the one stored string.
    return SpecialExtrasString(Text6->text(), Text7->text(), accessoryGrids(), List4.Items);
}

void Form8::StringToAccessories(const QString& extras) {
    const std::optional<StoredAccessories> stored = ::StringToAccessories(extras);
    // Text that does not parse changes nothing on the page.
    if (!stored)
        return;
    for (int g = 0; g < AccessoryGridCount; ++g) {
        for (int r = 0; r < AccessoryRowCount; ++r) {
            const AccessoryRow& row = stored->grids.rows[g][r];
            MSFlexGrid4[g]->setTextMatrix(r + 1, 1, row.column1);
            for (int v = 0; v < AccessoryValueCount; ++v)
                MSFlexGrid4[g]->setTextMatrix(r + 1, AccessoryVariantColumn(v), row.values[v]);
        }
    }
    for (int k = 0; k < AccessoryChoiceCount; ++k)
        Combo11[k]->setCurrentIndex(stored->grids.choices[k]);
    List4.Items = stored->hardwareRecords;
    // No record is selected after loading, so Command20_Click has nothing to rewrite until a tree
    // node is clicked.
    List4.ListIndex = -1;
    RebuildHardwareTree();
    // Expands every kind and hides the properties frame.
    Image8_Click(0);
}

// ----------------------------------------------------------- other prices

QString Form8::OtherPricesToString() const {
    OtherPriceBoxes boxes;
    for (int i = 0; i < OtherPriceCount; ++i)
        boxes[i] = Text12[i]->text();
    return ::OtherPricesToString(boxes);
}

void Form8::StringToOtherPrices(const QString& stored) {
    // The price list's series rules alone are no prices.
    const std::optional<OtherPriceBoxes> boxes = StoredOtherPriceBoxes(stored);
    if (!boxes)
        return;
    for (int i = 0; i < OtherPriceCount; ++i)
        Text12[i]->setText((*boxes)[i]);
}

// --------------------------------------------------- hardware declaration

void Form8::Combo12_Click() {
    // Hidden because the kind in view is about to change.
    Frame9[0]->hide();
    List5->clear();
    if (Combo12->currentIndex() < 0)
        return;
    // Combo12's data is one below the kind code the supplier's items are read by; Command19_Click
    // adds the same 1.
    const int kind = ItemDataAsId(Combo12->currentData()) + 1;
    const int company = ItemDataAsId(Combo7->currentData());
    const auto items = LoadHardwareItems(App().SupplierConnection, kind, company);
    if (!items) {
        tell(Translate(QStringLiteral("Adynati anagnosi ylikon")) + u'\n' + items.errorMessage());
        return;
    }
    // The list is filled without firing its signals.
    const QSignalBlocker blocker(List5);
    for (const HardwareItem& item : *items) {
        auto* entry = new QListWidgetItem(item.text, List5);
        entry->setData(Qt::UserRole, item.id);
        // A long name is cut at the list's edge; the whole name shows on hover.
        entry->setToolTip(item.text);
    }
}

void Form8::Command19_Click() {
    const QListWidgetItem* item = List5->currentItem();
    // Needs an item that is both current and selected, and a kind chosen.
    if (!item || !item->isSelected() || Combo12->currentIndex() < 0)
        return;
    const int kind = ItemDataAsId(Combo12->currentData()) + 1;
    const int itemId = ItemDataAsId(item->data(Qt::UserRole));
    if (const Status fits = CheckHardwareIdentity(kind, itemId); !fits) {
        ShowWarning(this, Translate(QStringLiteral("Arithmos ylikou pano apo 999999")) + u'\n' +
                              item->text());
        return;
    }
    // An item already declared is not added again.
    (void)List4.Add(
        NewHardwareRecord(kind, itemId, item->text(), std::max(Combo13->currentIndex(), 0)));
    RebuildHardwareTree();
    // Only the kind just added to is left expanded.
    ExpandHardwareKind(kind);
    Frame9[0]->hide();
}

// Both Command20 buttons gather every box of the properties frame, pieces per variant, quantity,
// the three checks and the four options, into one set of properties.
void Form8::Command20_Click(int) {
    HardwareProperties properties;
    for (int v = 0; v < HardwareVariantCount; ++v)
        properties.pieces[v] = boxNumber(Text14[v]);
    properties.quantity = boxNumber(Text13);
    for (int i = 0; i < 3; ++i)
        properties.flags[i] = Check3[i]->isChecked();
    for (int i = 0; i < 4; ++i)
        properties.options[i] = Combo14[i]->currentIndex();
    // Without a selected record there is nothing to rewrite; the tree's
    // texts do not change.
    (void)List4.RewriteSelected(properties);
}

void Form8::Command21_Click() {
    // When nothing was deleted the tree is left as it is.
    if (!List4.DeleteSelected())
        return;
    RebuildHardwareTree();
    // Rebuilding collapses the tree; this expands every kind again.
    Image8_Click(0);
}

void Form8::Image9_Click() {
    // Every declared record goes; the rebuilt tree is empty.
    List4.Clear();
    RebuildHardwareTree();
}

void Form8::Image8_Click(int index) {
    // Expanding or collapsing leaves no record shown as selected, so its properties are hidden.
    Frame9[0]->hide();
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = TreeView1->topLevelItem(i);
        // Only kinds that have records are expanded or collapsed.
        if (node->childCount() > 0)
            node->setExpanded(index == 0);
    }
}

void Form8::Check3_Click(int index) {
    // Only the first check box matters: while it is unchecked Frame9[1] covers the width check
    // box.
    if (index == 0)
        Frame9[1]->setVisible(!Check3[0]->isChecked());
}

void Form8::RebuildHardwareTree() {
    // Clearing deletes every old node, so no pointer to one stays valid after this.
    TreeView1->clear();
    const QIcon& kindIcon = treeIcon(style(), QStyle::SP_DirIcon);
    const QIcon& recordIcon = treeIcon(style(), QStyle::SP_FileIcon);
    // The nodes are built apart and join the tree at once: a declaration of
    // fifty items is then one insertion for the tree, not sixty.
    QList<QTreeWidgetItem*> nodes;
    for (const HardwareKindNode& kind : HardwareTree(List4.Items)) {
        // A kind's node takes the text of Combo12's entry for its kind code; the keys stored in
        // nodes are what ExpandHardwareKind and TreeView1_NodeClick match on.
        auto* node = new QTreeWidgetItem({GetListTextByData(Combo12, HardwareKindCode(kind.kind))});
        node->setData(0, Qt::UserRole, kind.key);
        node->setIcon(0, kindIcon);
        for (const HardwareRecordNode& record : kind.records) {
            auto* child = new QTreeWidgetItem(node, {record.text});
            child->setData(0, Qt::UserRole, record.key);
            child->setIcon(0, recordIcon);
            // The tree is as narrow as the supplier's list: the whole name
            // shows on hover.
            child->setToolTip(0, record.text);
        }
        nodes.append(node);
    }
    TreeView1->addTopLevelItems(nodes);
}

void Form8::ExpandHardwareKind(int kind) {
    // Expands the kind that has this key and collapses every other kind that has records.
    const QString key = HardwareKindKey(kind);
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = TreeView1->topLevelItem(i);
        if (node->childCount() > 0)
            node->setExpanded(node->data(0, Qt::UserRole).toString() == key);
    }
}

void Form8::TreeView1_NodeClick(QTreeWidgetItem* node) {
    // A null node is looked up as an empty key.
    const QString key = node ? node->data(0, Qt::UserRole).toString() : QString();
    const std::optional<HardwareNodeSelection> selection = SelectHardwareNode(key, List4.Items);
    // A key that SelectHardwareNode does not resolve leaves everything as it was.
    if (!selection)
        return;
    Frame9[1]->hide();
    Label11->setText(key);
    // With a kind known, the frame is set up for it: hardware by length shows the Afairesi label
    // and letter b instead of the first check box and letter a, and leaves the width options
    // uncovered.
    if (selection->kindCode) {
        SelectListByData(Combo12, *selection->kindCode);
        const bool byLength = IsLengthHardwareKind(*selection->kindCode);
        Frame9[0]->show();
        Label7[41]->setVisible(byLength);
        Check3[0]->setVisible(!byLength);
        Label7[42]->setText(byLength ? QStringLiteral("b") : QStringLiteral("a"));
        Frame9[1]->setVisible(!byLength);
    }
    // A node with no record position, such as a kind, clears the selection and hides the
    // properties.
    if (!selection->position) {
        List4.ListIndex = -1;
        Frame9[0]->hide();
        return;
    }
    // The record at this position is what Command20_Click rewrites and Command21_Click deletes.
    List4.ListIndex = *selection->position;
    Frame9[0]->setTitle(selection->caption);
    const HardwareProperties& properties = selection->properties;
    for (int v = 0; v < HardwareVariantCount; ++v)
        Text14[v]->setText(QString::number(properties.pieces[v]));
    Text13->setText(QString::number(properties.quantity));
    for (int i = 0; i < 3; ++i)
        Check3[i]->setChecked(properties.flags[i]);
    for (int i = 0; i < 4; ++i)
        Combo14[i]->setCurrentIndex(properties.options[i]);
}

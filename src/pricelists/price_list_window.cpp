/*
 * A price-list window for one construction row. The main tab shows the white and coloured tables
 * in two stacked grids. The series tab keeps, for each company and series, either a rule held in
 * SeriesRules or the series' own table for each colour group. The combined tab switches the
 * combined price and its added value. Main tables, rules and boxes change only in memory until
 * Command12 saves them through CheckPriceListBoxes and SavePriceListRow, while a series' own table
 * is written at once by SetExtraPrice. Warnings raised while loading_ is set are gathered and
 * shown by ShowLoadNotices. GridOnView picks the grid that every table command acts on.
 */
#include "pricelists/price_list_window.h"

#include "controls/flex_grid.h"
#include "controls/xp_button.h"
#include "drawing/picture_file.h"
#include "pricelists/automatic_price_table.h"
#include "pricelists/extra_price_tables.h"
#include "pricelists/price_change.h"
#include "pricelists/price_grid_table.h"
#include "pricelists/price_grid_text.h"
#include "pricelists/price_list_row.h"
#include "pricelists/price_table_commands.h"
#include "pricelists/series_rules.h"
#include "shell/app_state.h"
#include "shell/catalogue_mailbox.h"
#include "shell/list_helpers.h"
#include "shell/message_box.h"
#include "shell/number_text.h"
#include "shell/translate_form.h"
#include "shell/translation.h"
#include "shell/twips.h"
#include "shell/window_helpers.h"
#include "stored_construction/construction_row.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/designer_companies.h"
#include "stored_construction/series_matrix.h"
#include "stored_construction/standard_designer_storage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
constexpr int MainTab = 0;
constexpr int SeriesTab = 1;
constexpr int CombinedTab = 2;
// An extra, hidden colour-group option. Checking it turns the chosen option off, so that checking
// option 0 afterwards always emits toggled, even when group 0 was already chosen.
constexpr int HiddenGroupOption = 10;
// The key code that Text5's returnPressed passes to Text5_KeyDown.
constexpr int EnterKey = 13;
// The category code, compared trimmed, that selects the screen supplier table and the discount and
// profit boxes.
const QString ScreenCategory = QStringLiteral("14");

QString caption(const char* key) {
    return QStringLiteral("~") + QString::fromUtf8(key);
}

XPButton* makeButton(QWidget* parent, const QString& text) {
    auto* button = new XPButton(parent);
    button->setCaption(text);
    button->setMinimumSize(TwipsToPixels(1500), TwipsToPixels(400));
    return button;
}

FlexGrid* makePriceGrid(QWidget* parent) {
    auto* grid = new FlexGrid(2, 2, parent);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    return grid;
}

// The surcharge as the rule box shows it: "5" for 5.00, "2,5" for 2.50.
QString surchargeText(double surcharge) {
    return ShortestNumberText(RoundHalfAwayFromZero(surcharge, 2));
}
} // namespace

// Controls are built before Form_Load, which fills them. While loading_ is set, warn only gathers
// notices; OpenPriceList shows them once the window is visible.
Form5::Form5(CatalogueMailbox& mailbox, const PriceListOpening& opening, QWidget* parent)
    : QWidget(parent), mailbox_(mailbox), opening_(opening) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption("Timokatalogoi"));
    resize(TwipsToPixels(14000), TwipsToPixels(9000));
    buildControls();
    loading_ = true;
    Form_Load();
    loading_ = false;
}

Form5::~Form5() = default;

// ------------------------------------------------------------------ controls

void Form5::buildControls() {
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->addTab(buildMainTab(), QStringLiteral("Vasikos"));
    SSTab1->addTab(buildSeriesTab(), QStringLiteral("Seires"));
    SSTab1->addTab(buildCombinedTab(), QStringLiteral("Syndiastikos"));
    layout->addWidget(SSTab1, 1);
    // Switching tabs changes which grid is on view, so the commands are enabled again to match.
    connect(SSTab1, &QTabWidget::currentChanged, this, &Form5::updateTableCommands);

    UnstoredChangeLabel = new QLabel(caption("AllagmenesTimesDenApothikevontai"), this);
    UnstoredChangeLabel->setWordWrap(true);
    QPalette note = UnstoredChangeLabel->palette();
    note.setColor(QPalette::WindowText, QColor(160, 0, 0));
    UnstoredChangeLabel->setPalette(note);
    QSizePolicy keepPlace = UnstoredChangeLabel->sizePolicy();
    // The note keeps its room while hidden, so the row under the tabs does not shift each time it
    // shows or goes.
    keepPlace.setRetainSizeWhenHidden(true);
    UnstoredChangeLabel->setSizePolicy(keepPlace);
    UnstoredChangeLabel->hide();
    // The picture stands under the tabs beside the note rather than in the
    // row of commands, which it would make wider than the main window
    // leaves at its first size.
    Image1 = new QLabel(this);
    Image1->setFixedSize(TwipsToPixels(600), TwipsToPixels(600));
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    // Filtered only for the double click that brings the combined tab back.
    Image1->installEventFilter(this);
    // An insect screen's discount and profit stand there too: beside the
    // seven commands, in a list kept at its designed width, their boxes
    // would be squeezed below the figures they hold.
    Frame8 = new QGroupBox(this);
    auto* screen = new QHBoxLayout(Frame8);
    for (size_t i = 0; i < Text9.size(); ++i) {
        screen->addWidget(new QLabel(i == 0 ? caption("Ekptosi") : caption("Kerdos"), Frame8));
        Text9[i] = new QLineEdit(Frame8);
        FitFigureBox(Text9[i], AccountingFigureWidth);
        screen->addWidget(Text9[i]);
    }
    Frame8->hide();
    auto* underTabs = new QHBoxLayout;
    underTabs->addWidget(Image1);
    underTabs->addWidget(Frame8);
    underTabs->addWidget(UnstoredChangeLabel, 1);
    layout->addLayout(underTabs);

    auto* bottom = new QHBoxLayout;
    Label2 = new QLabel(this);
    bottom->addWidget(Label2);
    bottom->addStretch(1);
    Command3 = makeButton(this, caption("Aytomato"));
    Command5 = makeButton(this, caption("Diagrafi"));
    Command10 = makeButton(this, caption("Antigrafi"));
    Command11 = makeButton(this, caption("Epikolisi"));
    Command4 = makeButton(this, caption("Sto Excel"));
    Command12 = makeButton(this, caption("Sosimo"));
    Command7 = makeButton(this, caption("Epistrofi"));
    for (XPButton* button :
         {Command3, Command5, Command10, Command11, Command4, Command12, Command7})
        bottom->addWidget(button);
    layout->addLayout(bottom);

    connect(Command3, &XPButton::Click, this, &Form5::Command3_Click);
    connect(Command5, &XPButton::Click, this, &Form5::Command5_Click);
    connect(Command10, &XPButton::Click, this, &Form5::Command10_Click);
    connect(Command11, &XPButton::Click, this, &Form5::Command11_Click);
    connect(Command4, &XPButton::Click, this, &Form5::Command4_Click);
    connect(Command12, &XPButton::Click, this, &Form5::Command12_Click);
    connect(Command7, &XPButton::Click, this, &Form5::Command7_Click);

    // The generator frame sits in no layout: Command3_Click places it over the window.
    buildGenerator();
}

QWidget* Form5::buildMainTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* options = new QHBoxLayout;
    for (size_t i = 0; i < Option2.size(); ++i) {
        Option2[i] = new QRadioButton(i == 0 ? caption("Lefko") : caption("Egxromo"), page);
        options->addWidget(Option2[i]);
        // Toggled fires for the option turned off as well, so only the one turned on acts.
        connect(Option2[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option2_Click(int(i));
        });
    }
    options->addStretch(1);
    layout->addLayout(options);
    // The coloured grid lies exactly over the white one; one of them shows.
    auto* stack = new QGridLayout;
    MSFlexGrid1 = makePriceGrid(page);
    MSFlexGrid3 = makePriceGrid(page);
    stack->addWidget(MSFlexGrid1, 0, 0);
    stack->addWidget(MSFlexGrid3, 0, 0);
    layout->addLayout(stack, 1);
    return page;
}

QWidget* Form5::buildSeriesTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* choice = new QGridLayout;
    Combo1 = new QComboBox(page);
    Combo2 = new QComboBox(page);
    choice->addWidget(new QLabel(caption("Etairia"), page), 0, 0);
    choice->addWidget(Combo1, 0, 1);
    choice->addWidget(new QLabel(caption("Seires"), page), 1, 0);
    choice->addWidget(Combo2, 1, 1);
    layout->addLayout(choice);

    auto* rule = new QHBoxLayout;
    for (size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] =
            new QRadioButton(i == 0 ? caption("Prosafxisi") : caption("Allos timokatalogos"), page);
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(int(i));
        });
    }
    rule->addWidget(Option1[0]);
    Text3 = new QLineEdit(page);
    Text4 = new QLineEdit(page);
    // The percentage box first shows the series' surcharge, which its field
    // may hold wider than a rule's percentage.
    FitFigureBox(Text3, std::max(SurchargeWidth, RulePercentageWidth));
    FitFigureBox(Text4, RuleAmountWidth);
    Combo3 = new QComboBox(page);
    rule->addWidget(Text3);
    rule->addWidget(new QLabel(QStringLiteral("%"), page));
    rule->addWidget(new QLabel(QStringLiteral("+"), page));
    rule->addWidget(Text4);
    rule->addWidget(new QLabel(caption("epi tou"), page));
    rule->addWidget(Combo3);
    rule->addWidget(Option1[1]);
    rule->addStretch(1);
    layout->addLayout(rule);

    Frame6 = new QGroupBox(caption("Omades xromaton"), page);
    auto* groups = new QHBoxLayout(Frame6);
    for (size_t k = 0; k < Option4.size(); ++k) {
        Option4[k] = new QRadioButton(Frame6);
        groups->addWidget(Option4[k]);
        connect(Option4[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Option4_Click(int(k));
        });
    }
    Option4[HiddenGroupOption]->setText(QStringLiteral("-"));
    Option4[HiddenGroupOption]->hide();
    Frame6->hide();
    layout->addWidget(Frame6);

    MSFlexGrid2 = makePriceGrid(page);
    // Shown only while the series rule is its own price list (Option1[1]).
    MSFlexGrid2->hide();
    layout->addWidget(MSFlexGrid2, 1);
    // The room the grid takes when shown; without it a series on the main
    // table would spread its choice and rule over the whole tab.
    layout->addStretch(0);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form5::Combo1_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &Form5::Combo2_Click);
    connect(Combo3, &QComboBox::currentIndexChanged, this, &Form5::Combo3_Click);
    return page;
}

QWidget* Form5::buildCombinedTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    Check1 = new QCheckBox(caption("Energopoiisi"), page);
    layout->addWidget(Check1);
    Frame5 = new QGroupBox(page);
    auto* added = new QHBoxLayout(Frame5);
    added->addWidget(new QLabel(caption("Prostheti axia"), Frame5));
    Text7 = new QLineEdit(Frame5);
    FitFigureBox(Text7, AccountingFigureWidth);
    added->addWidget(Text7);
    Frame5->hide();
    layout->addWidget(Frame5);
    layout->addStretch(1);
    connect(Check1, &QCheckBox::toggled, this, &Form5::Check1_Click);
    return page;
}

void Form5::buildGenerator() {
    Frame4 = new QGroupBox(caption("Aytomato"), this);
    Frame4->setAutoFillBackground(true);
    auto* layout = new QGridLayout(Frame4);
    // What each of the eight figures is, as the roller-shutter generator
    // labels them.
    const std::array<const char*, 8> labels = {"Apo platos", "Eos platos", "Apo ypsos", "Eos ypsos",
                                               "Timi 1",     "Timi 2",     "Timi 3",    "Timi 4"};
    // The eight boxes are laid out as four rows of two label and box pairs. For example, i = 5
    // goes to row 2, with its label in column 2 and its box in column 3.
    for (size_t i = 0; i < Text5.size(); ++i) {
        Text5[i] = new QLineEdit(Frame4);
        FitFigureBox(Text5[i], AutomaticFigureLength);
        // Filtered for FocusIn, so that Text5_GotFocus selects the text of the box.
        Text5[i]->installEventFilter(this);
        auto* label = new QLabel(caption(labels[i]), Frame4);
        label->setBuddy(Text5[i]);
        layout->addWidget(label, int(i / 2), int(i % 2) * 2);
        layout->addWidget(Text5[i], int(i / 2), int(i % 2) * 2 + 1);
        connect(Text5[i], &QLineEdit::returnPressed, this,
                [this, i] { Text5_KeyDown(int(i), EnterKey); });
    }
    Combo6 = new QComboBox(Frame4);
    Combo5 = new QComboBox(Frame4);
    Text6 = new QLineEdit(Frame4);
    // The box holds both the generator's percentage and the change of every
    // price, which may be as large as a price.
    FitFigureBox(Text6, std::max(AutomaticPercentLength, PriceChangeLength));
    layout->addWidget(new QLabel(caption("Vima"), Frame4), 4, 0);
    layout->addWidget(Combo6, 4, 1);
    layout->addWidget(new QLabel(caption("Dekadika"), Frame4), 5, 0);
    layout->addWidget(Combo5, 5, 1);
    layout->addWidget(new QLabel(caption("Metavoli"), Frame4), 6, 0);
    layout->addWidget(Text6, 6, 1);
    Command1[0] = new QPushButton(QStringLiteral("+"), Frame4);
    Command1[1] = new QPushButton(QStringLiteral("%"), Frame4);
    layout->addWidget(Command1[0], 7, 0);
    layout->addWidget(Command1[1], 7, 1);
    Command8 = new QPushButton(caption("Ypologise"), Frame4);
    Command9 = new QPushButton(caption("Akyro"), Frame4);
    layout->addWidget(Command8, 8, 0);
    layout->addWidget(Command9, 8, 1);
    for (int i = 0; i < 2; ++i)
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(Command8, &QPushButton::clicked, this, &Form5::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form5::Command9_Click);
    // Sized here because no layout sizes it; Command3_Click sizes it again after translation.
    Frame4->adjustSize();
    Frame4->hide();
}

bool Form5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        Image1_DblClick();
        return true;
    }
    // Focus is not consumed, so the box still takes it after its text is selected.
    if (event->type() == QEvent::FocusIn) {
        for (size_t i = 0; i < Text5.size(); ++i)
            if (watched == Text5[i])
                Text5_GotFocus(int(i));
    }
    return QWidget::eventFilter(watched, event);
}

void Form5::warn(const QString& text) {
    // Notices gathered during a load stay in order of first appearance, without repeats.
    if (loading_) {
        // The load may read one table more than once; it is told once.
        if (!loadNotices_.contains(text))
            loadNotices_.append(text);
        return;
    }
    MessageRequest request;
    request.text = text;
    request.title = Translate(QStringLiteral("Prosoxi"));
    request.icon = MessageIcon::Exclamation;
    ShowMessage(this, request);
}

// ------------------------------------------------------------ load and save

void Form5::Form_Load() {
    // Tab texts are plain keys, not built by caption(), so each one is translated here.
    for (int tab = 0; tab < SSTab1->count(); ++tab)
        SSTab1->setTabText(tab, Translate(SSTab1->tabText(tab)));
    TranslateForm(this);

    {
        const QSignalBlocker decimals(Combo5);
        const QSignalBlocker step(Combo6);
        Combo5->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
        // Each step's item data is the step in millimetres that computeTable reads; Combo5's index
        // is the number of decimals.
        Combo6->addItem(QStringLiteral("50mm"), 50);
        Combo6->addItem(QStringLiteral("100mm"), 100);
        Combo5->setCurrentIndex(0);
        Combo6->setCurrentIndex(1);
    }
    CurrentColourGroup = 0;
    // Checking white runs Option2_Click(0), which shows the white grid.
    Option2[0]->setChecked(true);
    MSFlexGrid3->hide();

    const bool screen = opening_.categoryCode.trimmed() == ScreenCategory;
    Frame8->setVisible(screen);
    // From the special designer only the main tab is open, and a save leaves the series rules as
    // stored.
    if (opening_.fromSpecialDesigner) {
        SSTab1->setCurrentIndex(MainTab);
        SSTab1->setTabEnabled(SeriesTab, false);
        SSTab1->setTabEnabled(CombinedTab, false);
    }
    // Without a positive id nothing is read, and the grids keep the 2 x 2 tables they were built
    // with.
    if (opening_.constructionId && *opening_.constructionId > 0)
        LoadPriceList();
    // The warning is gathered, because loading_ is still set, and shows after the window does.
    if (ReadOnly()) {
        Command12->setEnabled(false);
        warn(Translate(QStringLiteral("ApothikefsteProtaKataskevi")));
    }
    // Set before the companies load, since they are read from this table.
    SupplierTable = screen ? ScreenSupplierTable : ProfileSupplierTable;
    // This runs Combo1_Click, then the series load, then Combo2_Click and the shown rule, all
    // while loading_ is still set.
    LoadPriceListCompanies();
    showConstructionPicture();
    updateTableCommands();
}

void Form5::ShowLoadNotices() {
    // The list is emptied before warning, so each notice shows once and none is gathered again.
    const QStringList notices = std::exchange(loadNotices_, {});
    for (const QString& notice : notices)
        warn(notice);
}

void Form5::showConstructionPicture() {
    const QString file = PriceConstructionId > 0
                             ? ExistingConstructionPicture(App().DataPath, PriceConstructionId)
                             : QString();
    if (file.isEmpty()) {
        Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/nopic.bmp")));
        return;
    }
    // A picture file that cannot be read shows as an empty picture.
    Image1->setPixmap(QPixmap::fromImage(ReadPictureFile(file).value_or(QImage())));
}

void Form5::showTable(FlexGrid* grid, const QString& text) {
    const PriceTableFill fill = FillGridFromString(text);
    showHeldTable(grid, fill.table);
    if (!fill.complete)
        warn(Translate(QStringLiteral("DenDiavastikePlirosTimokatalogos")));
}

void Form5::showHeldTable(FlexGrid* grid, const PriceTable& table) {
    ShowTableInGrid(*grid, table);
    // The grid now shows what is held, so it no longer counts as changed and its note goes.
    changedGrids_.remove(grid);
    updateTableCommands();
}

void Form5::updateTableCommands() {
    const FlexGrid* grid = GridOnView();
    // Command8 and the +/% buttons sit in the generator frame. All of them go off when no grid is
    // on view, which happens on the combined tab, or on the series tab while the rule is an
    // increase.
    for (QWidget* command :
         std::initializer_list<QWidget*>{Command3, Command5, Command10, Command11, Command4,
                                         Command8, Command1[0], Command1[1]})
        command->setEnabled(grid != nullptr);
    UnstoredChangeLabel->setVisible(grid && changedGrids_.contains(grid));
}

void Form5::LoadPriceList() {
    WaitCursor hourglass;
    auto row = LoadPriceListRow(App().MainConnection, *opening_.constructionId);
    // On failure PriceConstructionId keeps its value, and the grids keep what they showed.
    if (!row) {
        warn(row.errorMessage());
        return;
    }
    PriceConstructionId = row->id;
    Label2->setText(QString::number(row->id));
    BasicPriceString = row->TimoBASIC;
    BasicColouredPriceString = row->TimoBASIC2;
    showTable(MSFlexGrid1, BasicPriceString);
    showTable(MSFlexGrid3, BasicColouredPriceString);
    SeriesRules = row->AlloiTimos;
    Check1->setChecked(row->Syndiastikos);
    // The text the box shows is kept, so that CheckPriceListBoxes can tell an untouched box from
    // an edited one. A null figure leaves the box empty and its shown text nullopt.
    const auto showFigure = [](QLineEdit* box, std::optional<QString>& shown, double figure) {
        box->setText(AccountingFigureText(figure));
        shown = box->text();
    };
    if (row->NumGen1)
        showFigure(Text7, shownFigures_.addedValue, *row->NumGen1);
    if (opening_.categoryCode.trimmed() == ScreenCategory) {
        // A stored combined price list is edited on that tab alone.
        if (!row->Syndiastikos)
            SSTab1->setTabVisible(CombinedTab, false);
        if (row->NumGen2)
            showFigure(Text9[0], shownFigures_.discount, *row->NumGen2);
        if (row->NumGen3)
            showFigure(Text9[1], shownFigures_.profit, *row->NumGen3);
    }
}

void Form5::Command12_Click() {
    if (ReadOnly()) {
        warn(Translate(QStringLiteral("ApothikefsteProtaKataskevi")));
        return;
    }
    // The stored texts are saved, not the grids, so prices changed by + or % alone are not
    // written.
    PriceListUpdate update;
    update.TimoBASIC = BasicPriceString;
    update.TimoBASIC2 = BasicColouredPriceString;
    update.Syndiastikos = Check1->isChecked();
    PriceListBoxes boxes;
    boxes.addedValue = Text7->text();
    // The added value is refused only when the user can reach its box: the combined switch is on
    // and its tab is visible and enabled.
    boxes.addedValueOnView = Check1->isChecked() && SSTab1->isTabVisible(CombinedTab) &&
                             SSTab1->isTabEnabled(CombinedTab);
    boxes.discount = Text9[0]->text();
    boxes.profit = Text9[1]->text();
    boxes.insectScreen = opening_.categoryCode.trimmed() == ScreenCategory;
    boxes.addedValueShown = shownFigures_.addedValue;
    boxes.discountShown = shownFigures_.discount;
    boxes.profitShown = shownFigures_.profit;
    if (auto checked = CheckPriceListBoxes(boxes, update); !checked) {
        warn(checked.errorMessage());
        return;
    }
    if (!opening_.fromSpecialDesigner) {
        // A rule edited on show goes into SeriesRules before the save; a rule with a figure that
        // cannot be read stops the save.
        if (!keepEditedRule())
            return;
        update.AlloiTimos = SeriesRules;
    }
    Status saved;
    {
        WaitCursor hourglass;
        saved = SavePriceListRow(App().MainConnection, PriceConstructionId, update);
    }
    if (!saved) {
        warn(Translate(QStringLiteral("DenApothikeftikeTimokatalogos")) + u'\n' +
             saved.errorMessage());
        return;
    }
    // What the boxes show now is what is stored.
    if (update.NumGen1)
        shownFigures_.addedValue = boxes.addedValue;
    if (update.NumGen2)
        shownFigures_.discount = boxes.discount;
    if (update.NumGen3)
        shownFigures_.profit = boxes.profit;
    mailbox_.setKeepSelectionFlag(0);
    // OpenPriceList's connection reloads the row and copies the designer's accounting figures.
    Q_EMIT PriceListSaved();
}

void Form5::Command7_Click() {
    // The designer is switched on again, and the holding frame goes, by the
    // close itself.
    close();
}

// ----------------------------------------------------- tabs and main grids

void Form5::Check1_Click() {
    // Setting Check1 from the stored row in LoadPriceList runs this too.
    const bool on = Check1->isChecked();
    Frame5->setVisible(on);
    if (opening_.fromSpecialDesigner)
        return;
    // While the combined price is on, the main and series tabs are closed and the combined tab
    // comes forward.
    SSTab1->setTabEnabled(MainTab, !on);
    SSTab1->setTabEnabled(SeriesTab, !on);
    if (on)
        SSTab1->setCurrentIndex(CombinedTab);
    updateTableCommands();
}

void Form5::Image1_DblClick() {
    SSTab1->setTabVisible(CombinedTab, true);
}

void Form5::Option2_Click(int index) {
    MSFlexGrid1->setVisible(index == 0);
    MSFlexGrid3->setVisible(index == 1);
    updateTableCommands();
}

FlexGrid* Form5::GridOnView() const {
    switch (SSTab1->currentIndex()) {
    case MainTab:
        // On the main tab the chosen colour picks the grid; on the series tab only an own price
        // list has a grid, and the combined tab has none.
        return Option2[1]->isChecked() ? MSFlexGrid3 : MSFlexGrid1;
    case SeriesTab:
        return Option1[1]->isChecked() ? MSFlexGrid2 : nullptr;
    default:
        return nullptr;
    }
}

// --------------------------------------------- companies, series, groups

int Form5::selectedCompany() const {
    // With no entry chosen the id is 0.
    return Combo1->currentIndex() < 0 ? 0 : ItemDataAsId(Combo1->currentData());
}

int Form5::selectedSeries() const {
    return Combo2->currentIndex() < 0 ? 0 : ItemDataAsId(Combo2->currentData());
}

bool Form5::showsRule() const {
    // Series 0 is the placeholder entry that a company without series shows, so no rule is kept
    // for it.
    return shownRule_.has_value() && shownRule_->second > 0;
}

void Form5::LoadPriceListCompanies() {
    // List1 runs parallel to Combo1, holding each company's colour-group text at the same index.
    List1.clear();
    auto companies = ::LoadPriceListCompanies(App().SupplierConnection, SupplierTable);
    {
        // Blocked so that filling the list does not run Combo1_Click for each item; it runs once
        // below.
        const QSignalBlocker blocker(Combo1);
        Combo1->clear();
        if (companies) {
            for (const PriceListCompany& company : *companies) {
                Combo1->addItem(company.name, company.id);
                List1.append(company.colourGroups);
            }
        }
        Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    }
    if (!companies)
        warn(companies.errorMessage());
    if (Combo1->count() > 0)
        Combo1_Click();
}

bool Form5::keepShownRule(QComboBox* list, int& shownIndex) {
    // The rule on show, once changed, stays in memory when another company
    // or series is chosen; one that cannot be kept keeps its choice on show.
    if (list->currentIndex() != shownIndex && !keepEditedRule()) {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(shownIndex);
        return false;
    }
    shownIndex = list->currentIndex();
    return true;
}

void Form5::Combo1_Click() {
    if (!keepShownRule(Combo1, shownCompanyIndex_))
        return;
    LoadPriceListSeries();
    List1_Click();
}

void Form5::LoadPriceListSeries() {
    auto series = ::LoadPriceListSeries(App().SupplierConnection, SupplierTable, selectedCompany());
    // List2 runs parallel to Combo2, holding each series' surcharge.
    List2.clear();
    {
        const QSignalBlocker series2(Combo2);
        const QSignalBlocker series3(Combo3);
        Combo2->clear();
        Combo3->clear();
        // Base entry 0 stands for the main table; the series follow it, one place further on than
        // in Combo2.
        Combo3->addItem(Translate(QStringLiteral("Vasikos")), 0);
        if (series) {
            for (const PriceListSeries& one : *series) {
                Combo2->addItem(one.name, one.number);
                Combo3->addItem(one.name, one.number);
                List2.append(one.surcharge);
            }
        }
        if (Combo2->count() == 0) {
            Combo2->addItem(QStringLiteral("***ERROR***"), 0);
            List2.append(0);
        }
        Combo2->setCurrentIndex(0);
        Combo3->setCurrentIndex(0);
    }
    // The pair on show was kept before the company changed.
    shownRule_.reset();
    // With no pair on show and index -1, Combo2_Click sees a change, but keepEditedRule has no
    // rule to store for the old company.
    shownSeriesIndex_ = -1;
    Combo2_Click();
}

void Form5::Combo2_Click() {
    if (!keepShownRule(Combo2, shownSeriesIndex_))
        return;
    // A rule that turns its own price list on reads group 0, and so does the
    // choice of group 0 below; what they could not read is told once.
    const bool tellsAtTheEnd = !loading_;
    loading_ = true;
    // The surcharge is shown first; a stored rule with a percentage then replaces it.
    Text3->setText(surchargeText(List2.value(Combo2->currentIndex())));
    LoadSeriesRule();
    // If the mode was already the own price list, no toggled signal came, so group 0 is read here
    // explicitly.
    if (Option1[1]->isChecked()) {
        Option4[HiddenGroupOption]->setChecked(true);
        Option4[0]->setChecked(true);
    } else {
        MSFlexGrid2->hide();
    }
    if (tellsAtTheEnd) {
        loading_ = false;
        ShowLoadNotices();
    }
}

void Form5::Combo3_Click() {
    const int at = Combo3->currentIndex();
    // A series cannot be its own base, so choosing the series on show steps back to the entry
    // before it.
    if (at > 0 && Combo3->currentText() == Combo2->currentText())
        Combo3->setCurrentIndex(at - 1);
}

void Form5::LoadSeriesRule() {
    const int company = selectedCompany();
    const int series = selectedSeries();
    // Set before showStoredRule, which may store a new rule and reads this pair to do so.
    shownRule_ = std::pair{company, series};
    if (!opening_.fromSpecialDesigner)
        showStoredRule(company, series);
    // The controls just shown count as unchanged, so merely showing a rule never stores it.
    noteRuleShown();
}

void Form5::showStoredRule(int company, int series) {
    // Stored fields are applied in order, and the first missing one stops the rest. A later box
    // then keeps what it held; for example, Text3 keeps the surcharge.
    if (const auto at = FindSeriesRule(SeriesRules, company, series)) {
        const StoredSeriesRule stored = ReadSeriesRule(SeriesRules, *at);
        if (!stored.mode)
            return;
        Option1[size_t(*stored.mode)]->setChecked(true);
        if (!stored.percentage)
            return;
        Text3->setText(QString::number(*stored.percentage));
        if (!stored.amount)
            return;
        Text4->setText(QString::number(*stored.amount));
        if (!stored.baseSeries)
            return;
        SelectListByData(Combo3, *stored.baseSeries);
        return;
    }
    // A new pair: an increase by the series' surcharge on the main table.
    Option1[0]->setChecked(true);
    Text4->setText(QStringLiteral("0"));
    SelectListByData(Combo3, 0);
    // A real series gets the default rule stored at once, so that SeriesRules holds the pair.
    if (series > 0)
        StoreSeriesRule();
}

Form5::RuleControls Form5::ruleControls() const {
    RuleControls controls;
    // The mode is -1 when neither option is checked.
    controls.mode = Option1[1]->isChecked() ? 1 : Option1[0]->isChecked() ? 0 : -1;
    controls.percentage = Text3->text();
    controls.amount = Text4->text();
    controls.baseIndex = Combo3->currentIndex();
    return controls;
}

void Form5::noteRuleShown() {
    shownRuleControls_ = ruleControls();
}

bool Form5::ruleChangedSinceShown() const {
    return ruleControls() != shownRuleControls_;
}

bool Form5::keepEditedRule() {
    // Nothing is stored without a real pair on show, from the special designer, or when the
    // controls are as they were shown.
    if (!showsRule() || opening_.fromSpecialDesigner || !ruleChangedSinceShown())
        return true;
    return StoreSeriesRule();
}

bool Form5::StoreSeriesRule() {
    if (!shownRule_ || shownRule_->second <= 0 || opening_.fromSpecialDesigner)
        return true;
    const auto percentage = RuleFigureFromBox(Text3->text());
    const auto amount = RuleFigureFromBox(Text4->text());
    if (!percentage || !amount) {
        // The warning names the first box that holds no number: the percentage box, or else the
        // amount box.
        warn(Translate(QStringLiteral("DenEinaiArithmos"))
                 .arg((percentage ? Text4 : Text3)->text().trimmed()));
        return false;
    }
    SeriesRule rule;
    rule.company = shownRule_->first;
    rule.series = shownRule_->second;
    rule.mode = Option1[1]->isChecked() ? 1 : 0;
    rule.percentage = *percentage;
    rule.amount = *amount;
    // The base series id comes from Combo3's data; 0 means the main table.
    rule.baseSeries = Combo3->currentIndex() < 0 ? 0 : ItemDataAsId(Combo3->currentData());
    auto stored = ::StoreSeriesRule(SeriesRules, rule);
    if (!stored) {
        warn(stored.errorMessage());
        return false;
    }
    // SeriesRules is replaced only once the new rule text is made, and the stored controls then
    // count as shown.
    SeriesRules = *stored;
    noteRuleShown();
    return true;
}

void Form5::List1_Click() {
    for (size_t k = 0; k < ColourGroupCount; ++k)
        Option4[k]->setText(QString());
    // A missing company index gives an empty text, and so the two default groups.
    const auto captions = ColourGroupNames(List1.value(Combo1->currentIndex()));
    for (size_t k = 0; k < ColourGroupCount; ++k) {
        Option4[k]->setText(captions[k].caption);
        // Only a valid colour is set, so the two default-named groups keep the colour they had.
        if (captions[k].colour.isValid()) {
            QPalette palette = Option4[k]->palette();
            palette.setColor(QPalette::WindowText, captions[k].colour);
            Option4[k]->setPalette(palette);
        }
    }
}

void Form5::Option1_Click(int index) {
    const bool own = index == 1;
    Frame6->setVisible(own);
    MSFlexGrid2->setVisible(own);
    // Choosing the own price list reads group 0 through the hidden option. Choosing the increase
    // hides the grid and leaves no grid on view.
    if (own) {
        Option4[HiddenGroupOption]->setChecked(true);
        Option4[0]->setChecked(true);
    }
    updateTableCommands();
}

void Form5::Option4_Click(int index) {
    if (index < 0 || index >= ColourGroupCount)
        return;
    // Remembered for SetExtraPrice when a table is generated or pasted.
    CurrentColourGroup = index;
    QString text;
    if (PriceConstructionId > 0) {
        auto price = GetExtraPrice(App().MainConnection, PriceConstructionId, selectedCompany(),
                                   selectedSeries(), index, ExtraPriceKind::Construction);
        if (!price)
            warn(price.errorMessage());
        else
            text = price->text;
    }
    // Without a stored construction, or after a read error, the text is empty and the grid shows
    // the 2 x 2 table of zeros.
    showTable(MSFlexGrid2, text);
}

// ------------------------------------------------- automatic table, delete

void Form5::Command3_Click() {
    const FlexGrid* source = GridOnView();
    if (!source)
        return;
    // The boxes start from the limits and prices of the table on view.
    const std::array<QString, 8> boxes = AutomaticInputsFromTable(TableFromGrid(*source));
    for (size_t i = 0; i < Text5.size(); ++i)
        Text5[i]->setText(boxes[i]);
    // Sized when shown: its captions are translated after it was built.
    Frame4->adjustSize();
    Frame4->move(0, 0);
    Frame4->raise();
    Frame4->show();
    Text5[0]->setFocus();
}

bool Form5::computeTable() {
    FlexGrid* grid = GridOnView();
    if (!grid)
        return false;
    std::array<QString, 8> boxes;
    for (size_t i = 0; i < Text5.size(); ++i)
        boxes[i] = Text5[i]->text();
    // Combo6 gives the step from its data, and Combo5 gives the decimals from its index.
    auto input = ReadAutomaticTableInput(boxes, Text6->text(), Combo6->currentData().toInt(),
                                         Combo5->currentIndex());
    if (!input) {
        warn(input.errorMessage());
        return false;
    }
    auto table = GenerateAutomaticTable(*input);
    if (!table) {
        warn(table.errorMessage());
        return false;
    }
    // A number that no stored cell holds is refused here, before anything changes.
    auto text = PriceGridString(*table);
    if (!text) {
        warn(text.errorMessage());
        return false;
    }
    AutoLimits = SnappedLimits(*input);
    AutoStep = input->step;
    if (SSTab1->currentIndex() == MainTab) {
        // Only the table generated changes; the other main table keeps its
        // stored text exactly.
        (grid == MSFlexGrid3 ? BasicColouredPriceString : BasicPriceString) = *text;
        showHeldTable(grid, *table);
        return true;
    }
    // A series' own table is written at once, so it needs a stored construction; the grid changes
    // only after the write succeeds.
    if (ReadOnly()) {
        warn(Translate(QStringLiteral("ApothikefsteProtaKataskevi")));
        return false;
    }
    Status stored;
    {
        WaitCursor hourglass;
        stored = SetExtraPrice(App().MainConnection, PriceConstructionId, selectedCompany(),
                               selectedSeries(), *text, CurrentColourGroup);
    }
    if (!stored) {
        warn(Translate(QStringLiteral("DenApothikeftikeTimokatalogos")) + u'\n' +
             stored.errorMessage());
        return false;
    }
    showHeldTable(grid, *table);
    return true;
}

void Form5::Command8_Click() {
    if (computeTable())
        Frame4->hide();
}

void Form5::Command9_Click() {
    Frame4->hide();
}

void Form5::Command5_Click() {
    if (!GridOnView())
        return;
    MessageRequest question;
    question.text = Translate(QStringLiteral("Diagarafi timokatalogou;"));
    question.title = Translate(QStringLiteral("Prosoxi"));
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNo;
    if (ShowMessage(this, question) == MessageAnswer::No)
        return;
    // Deleting generates the table from eight zero boxes; the step, decimals and change box stay
    // as they are.
    for (QLineEdit* box : Text5)
        box->setText(QStringLiteral("0"));
    if (!computeTable())
        return;
    Frame4->hide();
    // An edited rule on show is stored along with it.
    keepEditedRule();
}

void Form5::Text5_GotFocus(int index) {
    // Selects up to the first nine characters of the box.
    Text5[size_t(index)]->setSelection(0, 9);
}

void Form5::Text5_KeyDown(int index, int keyCode) {
    if (keyCode != EnterKey)
        return;
    // Enter moves to the next box; the last box, index 7, wraps to the first.
    Text5[index >= 7 ? 0 : size_t(index + 1)]->setFocus();
}

// ------------------------------------------------------- table commands

void Form5::Command1_Click(int index) {
    FlexGrid* grid = GridOnView();
    if (!grid)
        return;
    // Only the grid changes: the stored texts keep the prices a save writes.
    const std::optional<PriceTable> changed = ChangeTablePrices(
        this, TableFromGrid(*grid), index == 0 ? PriceChangeKind::Add : PriceChangeKind::Percent,
        Text6->text(), Combo5->currentIndex());
    if (!changed)
        return;
    ShowTableInGrid(*grid, *changed);
    // Marked as changed, so the unstored note shows until the grid is next filled from held text.
    changedGrids_.insert(grid);
    updateTableCommands();
    Frame4->hide();
}

void Form5::Command10_Click() {
    if (const FlexGrid* grid = GridOnView())
        CopyGridToClipboard(TableFromGrid(*grid));
}

void Form5::Command11_Click() {
    FlexGrid* grid = GridOnView();
    if (!grid)
        return;
    const std::optional<PastedTable> pasted = PasteTableFromClipboard(this, Combo5->currentIndex());
    if (!pasted)
        return;
    if (SSTab1->currentIndex() == MainTab) {
        // The other main table keeps its stored text exactly.
        (grid == MSFlexGrid3 ? BasicColouredPriceString : BasicPriceString) = pasted->PriceGridText;
        showHeldTable(grid, pasted->Shown);
        return;
    }
    // A series' own table is written at once, and the grid shows the paste only after the write
    // succeeds.
    if (ReadOnly()) {
        warn(Translate(QStringLiteral("ApothikefsteProtaKataskevi")));
        return;
    }
    Status stored;
    {
        WaitCursor hourglass;
        stored = SetExtraPrice(App().MainConnection, PriceConstructionId, selectedCompany(),
                               selectedSeries(), pasted->PriceGridText, CurrentColourGroup);
    }
    if (!stored) {
        warn(Translate(QStringLiteral("DenApothikeftikeTimokatalogos")) + u'\n' +
             stored.errorMessage());
        return;
    }
    showHeldTable(grid, pasted->Shown);
}

void Form5::Command4_Click() {
    const FlexGrid* grid = GridOnView();
    if (!grid)
        return;
    if (ReadOnly()) {
        warn(Translate(QStringLiteral("ApothikefsteProtaKataskevi")));
        return;
    }
    const QString picture = ExistingConstructionPicture(App().DataPath, PriceConstructionId);
    // The name is "K" followed by the id in seven digits, so id 42 gives "K0000042". The picture
    // path is used even when no picture exists yet.
    ExportPriceListToExcel(
        this, TableFromGrid(*grid),
        QStringLiteral("K") + FormatPattern(PriceConstructionId, QStringLiteral("0000000")),
        QString::number(PriceConstructionId), QString(),
        picture.isEmpty() ? ConstructionPicturePath(App().DataPath, PriceConstructionId) : picture);
}

// ---------------------------------------------------------------- opening

Form5* OpenPriceList(QWidget* designer, CatalogueMailbox& mailbox, const PriceListOpening& opening,
                     const std::array<QLineEdit*, 3>& accountingFigures) {
    auto* priceList = new Form5(mailbox, opening);
    // Taken before a frame holds the list, for the resize below.
    const QSize designed = priceList->size();
    QWidget* frame = HoldInSubWindow(priceList, designer);
    SwitchOffWhileOpen(designer, priceList);
    const std::optional<int> id = opening.constructionId;
    // Runs only while the designer exists. It reads the row again and puts its three accounting
    // figures into the designer's boxes, skipping a null box; a missing id or a failed read
    // changes nothing.
    QObject::connect(priceList, &Form5::PriceListSaved, designer, [accountingFigures, id] {
        if (!id)
            return;
        auto row = LoadConstructionRow(App().MainConnection, *id);
        if (!row)
            return;
        const StandardDesignerContent content = ReadSharedConstruction(*row, *id);
        for (size_t i = 0; i < accountingFigures.size(); ++i)
            if (accountingFigures[i])
                accountingFigures[i]->setText(content.figures[i]);
    });
    if (frame != priceList) {
        // A frame otherwise takes the size of the list's first layout, which
        // a series with its own price list then makes taller for good.
        frame->resize(designed + frame->sizeHint() - priceList->sizeHint());
    }
    frame->move(0, 0);
    KeepInsideMdiArea(frame);
    frame->show();
    priceList->show();
    // Notices from the load show only now, over the visible window.
    priceList->ShowLoadNotices();
    return priceList;
}

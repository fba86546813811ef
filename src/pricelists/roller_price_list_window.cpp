/*
 * A window for choosing a roller-shutter price list and editing it. Company, series, box and slat
 * lists cascade into each other, and ten buttons choose a colour group whose stored table and
 * discount and profit rates are read and shown in the grid. A company change reloads the series;
 * the series' choice reloads the boxes, slats and mechanisms; the group is then read again. Some
 * flags are shared across the window: loading_ collects warnings to show once, LoadingItems mutes
 * the box and slat handlers, itemError_ and groupUnread_ switch the storing commands off, and
 * unsavedPaste_ with the recorded combo indexes lets the user refuse a switch that would discard a
 * paste. Store, generate, copy, paste and export all use the shared price-table helpers.
 */
#include "pricelists/roller_price_list_window.h"

#include "controls/flex_grid.h"
#include "controls/xp_button.h"
#include "pricelists/automatic_price_table.h"
#include "pricelists/box_left_as_shown.h"
#include "pricelists/extra_price_tables.h"
#include "pricelists/price_clipboard.h"
#include "pricelists/price_grid_table.h"
#include "pricelists/price_grid_text.h"
#include "pricelists/price_list_suppliers.h"
#include "pricelists/price_table_commands.h"
#include "pricelists/roller_prices.h"
#include "shell/app_state.h"
#include "shell/message_box.h"
#include "shell/translate_form.h"
#include "shell/translation.h"
#include "shell/twips.h"
#include "shell/window_helpers.h"
#include "stored_construction/standard_designer_storage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {
QString caption(const char* key) {
    // Returns the raw key with a tilde in front; no translation happens here.
    return QStringLiteral("~") + QString::fromLatin1(key);
}

XPButton* makeButton(QWidget* parent, const QString& text) {
    auto* button = new XPButton(parent);
    button->setCaption(text);
    // The size is given in twips, 1300 by 400, and converted to pixels.
    button->setMinimumSize(TwipsToPixels(1300), TwipsToPixels(400));
    return button;
}

// The legend colours of the mechanisms: the first sixteen colours of the
// classic palette, black for "none".
const std::array<QColor, 16> LegendColours = {
    QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
    QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
    QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
    QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};

// Shown as the single item of a list that has nothing to offer. Its data is 0.
const QString ItemError = QStringLiteral("***ERROR***");

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Both text roles are set so that a radio button's label takes the colour too.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void fillItems(QComboBox* list, const std::vector<RollItem>& items) {
    // Signals are blocked, so clearing and refilling never runs the click handlers. An empty item
    // list still leaves one entry, the error item, whose id 0 is what selectedData then reads.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const RollItem& item : items)
        list->addItem(item.text, item.id);
    if (items.empty())
        list->addItem(ItemError, 0);
}
} // namespace

// The constructor runs the whole load with loading_ true. Its warnings are therefore collected and
// shown only after the window is on screen, by ShowLoadNotices in OpenRollerPriceList.
Form6::Form6(std::optional<int> constructionId, QWidget* parent)
    : QWidget(parent), constructionId_(constructionId) {
    // Closing deletes the window, and closeEvent can still refuse the close while a paste is
    // unsaved.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption("Timokatalogoi rolon"));
    resize(TwipsToPixels(13500), TwipsToPixels(8600));
    buildControls();
    loading_ = true;
    Form_Load();
    loading_ = false;
}

Form6::~Form6() = default;

void Form6::buildControls() {
    auto* outer = new QVBoxLayout(this);

    auto* choices = new QGridLayout;
    const std::array<const char*, 4> labels = {"Etairia", "Seira", "Kouti", "Fyllaraki"};
    for (int i = 0; i < 4; ++i) {
        auto* list = new QComboBox(this);
        list->setMinimumWidth(TwipsToPixels(2600));
        choices->addWidget(new QLabel(caption(labels[static_cast<size_t>(i)]), this), 0, i);
        choices->addWidget(list, 1, i);
        (i == 0 ? Combo1 : i == 1 ? Combo2 : i == 2 ? Combo3 : Combo4) = list;
    }
    outer->addLayout(choices);
    // These signals fire on any index change. The loaders set indexes under QSignalBlocker and
    // call the handlers themselves where needed.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] { Combo4_Click(); });

    SSTab1 = new QTabWidget(this);
    auto* page = new QWidget;
    SSTab1->addTab(page, QString());
    outer->addWidget(SSTab1, 1);
    auto* pageLayout = new QHBoxLayout(page);

    // Row 0 and column 0 are fixed: they hold the widths and heights, matching the PriceTable
    // layout.
    MSFlexGrid2 = new FlexGrid(2, 2, page);
    MSFlexGrid2->setFixedRows(1);
    MSFlexGrid2->setFixedCols(1);
    pageLayout->addWidget(MSFlexGrid2, 1);

    auto* side = new QVBoxLayout;
    auto* groups = new QGroupBox(caption("Omades xromaton"), page);
    auto* groupLayout = new QVBoxLayout(groups);
    for (int g = 0; g < 10; ++g) {
        Option2[g] = new QRadioButton(groups);
        groupLayout->addWidget(Option2[g]);
        // Each button captures its own index g, which becomes the colour group passed on to the
        // store.
        connect(Option2[g], &QRadioButton::clicked, this, [this, g] { Option2_Click(g); });
    }
    side->addWidget(groups);
    auto* rates = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        // Text1[0] feeds the discount and Text1[1] the profit in storeTable.
        Text1[i] = new QLineEdit(page);
        FitFigureBox(Text1[i], RateBoxLength);
        rates->addWidget(new QLabel(caption(i == 0 ? "Ekptosi" : "Kerdos"), page), i, 0);
        rates->addWidget(Text1[i], i, 1);
    }
    side->addLayout(rates);

    auto* legend = new QGroupBox(QStringLiteral("Kiniseis"), page);
    auto* legendLayout = new QVBoxLayout(legend);
    for (int k = 0; k < 16; ++k) {
        Option1[k] = new QRadioButton(k == 0 ? QStringLiteral("Kamia") : QString(), legend);
        // Only the "none" entry is visible at first. LoadRollItems names and shows one button per
        // mechanism from index 1 on.
        Option1[k]->setVisible(k == 0);
        setTextColour(Option1[k], LegendColours[static_cast<size_t>(k)]);
        legendLayout->addWidget(Option1[k]);
    }
    Option1[0]->setChecked(true);
    side->addWidget(legend);
    side->addStretch(1);
    pageLayout->addLayout(side);

    // The automatic-table panel stays hidden until Command3 shows it.
    Frame4 = new QGroupBox(caption("Aytomato"), this);
    Frame4->setAutoFillBackground(true);
    auto* generator = new QGridLayout(Frame4);
    const std::array<const char*, 8> figureLabels = {"Apo platos", "Eos platos", "Apo ypsos",
                                                     "Eos ypsos",  "Timi 1",     "Timi 2",
                                                     "Timi 3",     "Timi 4"};
    for (int i = 0; i < 8; ++i) {
        Text5[i] = new QLineEdit(Frame4);
        FitFigureBox(Text5[i], AutomaticFigureLength);
        // The filter routes focus and Enter keys of these boxes to eventFilter.
        Text5[i]->installEventFilter(this);
        generator->addWidget(new QLabel(caption(figureLabels[static_cast<size_t>(i)]), Frame4),
                             i % 4, (i / 4) * 2);
        generator->addWidget(Text5[i], i % 4, (i / 4) * 2 + 1);
    }
    Text6 = new QLineEdit(QStringLiteral("0"), Frame4);
    FitFigureBox(Text6, AutomaticPercentLength);
    Combo6 = new QComboBox(Frame4);
    Combo5 = new QComboBox(Frame4);
    generator->addWidget(new QLabel(caption("Metavoli"), Frame4), 4, 0);
    generator->addWidget(Text6, 4, 1);
    generator->addWidget(new QLabel(caption("Vima"), Frame4), 4, 2);
    generator->addWidget(Combo6, 4, 3);
    generator->addWidget(new QLabel(caption("Dekadika"), Frame4), 5, 2);
    generator->addWidget(Combo5, 5, 3);
    Command8 = makeButton(Frame4, caption("Ypologise"));
    Command9 = makeButton(Frame4, caption("Epistrofi"));
    generator->addWidget(Command8, 6, 1);
    generator->addWidget(Command9, 6, 3);
    connect(Command8, &XPButton::Click, this, [this] { Command8_Click(); });
    connect(Command9, &XPButton::Click, this, [this] { Command9_Click(); });
    Frame4->setVisible(false);

    auto* bottom = new QHBoxLayout;
    Command1 = makeButton(this, caption("Sosimo"));
    Command3 = makeButton(this, caption("Aytomato"));
    Command6 = makeButton(this, caption("Antigrafi"));
    Command7 = makeButton(this, caption("Epikolisi"));
    Command4 = makeButton(this, QStringLiteral("EXCEL"));
    ReturnB = makeButton(this, caption("Epistrofi"));
    for (XPButton* button : {Command1, Command3, Command6, Command7, Command4, ReturnB})
        bottom->addWidget(button);
    outer->addLayout(bottom);
    connect(Command1, &XPButton::Click, this, [this] { Command1_Click(); });
    connect(Command3, &XPButton::Click, this, [this] { Command3_Click(); });
    connect(Command6, &XPButton::Click, this, [this] { Command6_Click(); });
    connect(Command7, &XPButton::Click, this, [this] { Command7_Click(); });
    connect(Command4, &XPButton::Click, this, [this] { Command4_Click(); });
    connect(ReturnB, &XPButton::Click, this, [this] { ReturnB_Click(); });
}

void Form6::Form_Load() {
    // This keeps the box and slat handlers silent while the cascade fills their lists.
    LoadingItems = true;
    TranslateForm(this);
    // The tab's caption keeps its mnemonic in front of the translation.
    SSTab1->setTabText(0, QStringLiteral("&") + Translate(QStringLiteral("Ana omada xromatos")));
    {
        const QSignalBlocker b5(Combo5);
        const QSignalBlocker b6(Combo6);
        // Combo5's index is the decimal count, 0 to 2, used directly by the paste and by the
        // generator. Combo6's data is the step in millimetres, starting at 100.
        Combo5->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
        Combo6->addItem(QStringLiteral("50mm"), 50);
        Combo6->addItem(QStringLiteral("100mm"), 100);
        Combo5->setCurrentIndex(0);
        Combo6->setCurrentIndex(1);
    }
    // Without a construction this gives -1.
    RollerType = constructionId_.value_or(0) - 1;
    LoadRollCompanies();
    LoadingItems = false;
    // Run after the cascade, which has settled itemError_ and groupUnread_.
    updateCommands();
    if (ReadOnly())
        warn(Translate(QStringLiteral("ApothikefsteProtaKataskevi")));
}

void Form6::warn(const QString& text) {
    // While loading, duplicate texts are kept once and shown later by ShowLoadNotices.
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

void Form6::ShowLoadNotices() {
    // The list is emptied before showing, so nothing is shown twice. This relies on loading_
    // already being false; otherwise warn would collect the texts again.
    const QStringList notices = std::exchange(loadNotices_, {});
    for (const QString& notice : notices)
        warn(notice);
}

int Form6::selectedData(const QComboBox* list) const {
    // With no current item this gives 0. The error item also gives 0.
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

RollKey Form6::key() const {
    // A missing construction counts as 0.
    return {constructionId_.value_or(0), selectedData(Combo3), selectedData(Combo4)};
}

void Form6::updateCommands() {
    // Return always works; the rest needs a table that can be stored.
    const bool usable = !itemError_ && !groupUnread_ && !ReadOnly();
    for (XPButton* button : {Command1, Command3, Command4, Command7})
        button->setEnabled(usable);
    if (!usable)
        Frame4->setVisible(false);
}

// ------------------------------------------------------------------ cascade

void Form6::LoadRollCompanies() {
    // List4 runs parallel to Combo1: entry i holds the colour group names of company i.
    // List4_Click reads it with Combo1's index.
    List4.clear();
    auto companies = ::LoadRollCompanies(App().SupplierConnection);
    if (!companies)
        warn(companies.errorMessage());
    {
        const QSignalBlocker blocker(Combo1);
        Combo1->clear();
        if (companies) {
            for (const RollCompany& company : *companies) {
                Combo1->addItem(company.name, company.id);
                List4.append(company.colourGroupNames);
            }
        }
        // The index is set under the blocker, so the cascade starts only through the explicit call
        // below. Without companies, itemError_ stays set and no cascade runs.
        Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    }
    if (Combo1->count() > 0)
        Combo1_Click();
    else
        itemError_ = true;
}

void Form6::LoadRollSeries() {
    auto series = ::LoadRollSeries(App().SupplierConnection, selectedData(Combo1));
    if (!series)
        warn(series.errorMessage());
    {
        const QSignalBlocker blocker(Combo2);
        Combo2->clear();
        if (series)
            for (const RollSeries& s : *series)
                Combo2->addItem(s.name, s.number);
    }
    // After a refill the first item is already current, so setCurrentIndex(0) alone might emit
    // nothing. Blocking it and calling the handler makes the items load exactly once.
    if (Combo2->count() > 0) {
        {
            const QSignalBlocker blocker(Combo2);
            Combo2->setCurrentIndex(0);
        }
        Combo2_Click();
    } else {
        // A company without named series has no boxes or slats to offer.
        fillItems(Combo3, {});
        fillItems(Combo4, {});
        itemError_ = true;
        updateCommands();
        // Shows whatever FillGridFromString makes of empty text, and records the current indexes.
        if (!showStoredTable(QString()))
            tellTableNotReadWhole();
    }
}

void Form6::LoadRollItems() {
    auto items =
        ::LoadRollItems(App().SupplierConnection, selectedData(Combo1), selectedData(Combo2));
    if (!items)
        warn(items.errorMessage());
    // A failed read is treated as a series with no items.
    const RollItems found = items ? *items : RollItems{};
    fillItems(Combo3, found.boxes);
    fillItems(Combo4, found.slats);
    // List1 runs parallel to Option1: List1[0] is 0 for "none", and List1[k+1] is the id of the
    // mechanism named on Option1[k+1].
    List1 = {0};
    for (size_t k = 0; k < found.mechanisms.size(); ++k) {
        Option1[k + 1]->setText(found.mechanisms[k].text);
        Option1[k + 1]->setVisible(true);
        List1.push_back(found.mechanisms[k].id);
    }
    // A series lacking boxes or slats cannot be stored, so the storing commands switch off.
    itemError_ = found.boxes.empty() || found.slats.empty();
    // Runs while Combo2_Click holds LoadingItems, so the box and slat handlers return early. The
    // group is reloaded once afterwards.
    Combo3->setCurrentIndex(0);
    Combo4->setCurrentIndex(0);
    updateCommands();
}

void Form6::ReloadColourGroup() {
    // The same index never triggers the discard question in Option2_Click.
    Option2_Click(CurrentColourGroup);
}

void Form6::Combo1_Click() {
    if (!mayDiscardPaste()) {
        const QSignalBlocker blocker(Combo1);
        // Goes back to the company whose table is shown, under a blocker so the handler does not
        // run again.
        Combo1->setCurrentIndex(shownCompanyIndex_);
        return;
    }
    // Given up once for the whole cascade, so that its series, box and group
    // do not ask again.
    unsavedPaste_ = false;
    // The series' reload and the choice of group 0 may read one table twice;
    // what they could not read is told once, as at the window's load.
    const bool tellsAtTheEnd = !loading_;
    // If loading_ was already true, this run belongs to the window's load and leaves its notices
    // for OpenRollerPriceList.
    loading_ = true;
    // Mechanism buttons from an earlier series are hidden. LoadRollItems shows those of the new
    // one.
    for (size_t k = 1; k < Option1.size(); ++k)
        Option1[k]->setVisible(false);
    LoadRollSeries();
    // Captions for the new company's groups come first, then group 0 is chosen. unsavedPaste_ is
    // false by now, so no question is asked.
    List4_Click();
    Option2_Click(0);
    if (tellsAtTheEnd) {
        loading_ = false;
        ShowLoadNotices();
    }
}

void Form6::Combo2_Click() {
    if (!mayDiscardPaste()) {
        const QSignalBlocker blocker(Combo2);
        Combo2->setCurrentIndex(shownSeriesIndex_);
        return;
    }
    unsavedPaste_ = false;
    // LoadRollItems changes the box and slat indexes. This flag keeps their handlers from reading
    // a group before both lists are filled.
    LoadingItems = true;
    LoadRollItems();
    LoadingItems = false;
    ReloadColourGroup();
}

void Form6::Combo3_Click() {
    // Ignored while their lists are being filled.
    if (LoadingItems)
        return;
    if (!mayDiscardPaste()) {
        const QSignalBlocker blocker(Combo3);
        Combo3->setCurrentIndex(shownBoxIndex_);
        return;
    }
    ReloadColourGroup();
}

void Form6::Combo4_Click() {
    if (LoadingItems)
        return;
    if (!mayDiscardPaste()) {
        const QSignalBlocker blocker(Combo4);
        Combo4->setCurrentIndex(shownSlatIndex_);
        return;
    }
    ReloadColourGroup();
}

void Form6::List4_Click() {
    // QList::value gives an empty list for an index outside List4, such as -1 for no company. A
    // caption with an invalid colour keeps the button's earlier colour.
    const auto captions = ColourGroupNames(List4.value(Combo1->currentIndex()));
    for (size_t g = 0; g < Option2.size(); ++g) {
        Option2[g]->setText(captions[g].caption);
        if (captions[g].colour.isValid())
            setTextColour(Option2[g], captions[g].colour);
    }
}

void Form6::Option2_Click(int index) {
    // Indexes outside the ten buttons are ignored.
    if (index < 0 || index >= static_cast<int>(Option2.size()))
        return;
    // Only a move to another group asks about a paste. A reload of the same group does not.
    if (index != CurrentColourGroup && !mayDiscardPaste()) {
        // Puts the check mark back on the group still shown.
        Option2[CurrentColourGroup]->setChecked(true);
        return;
    }
    CurrentColourGroup = index;
    Option2[index]->setChecked(true);
    ExtraPrice stored;
    QString unread;
    // With no usable box or slat, nothing is read and a default ExtraPrice is shown.
    if (!itemError_) {
        auto read = GetExtraPrice(App().MainConnection, RollerType, selectedData(Combo3),
                                  selectedData(Combo4), index, ExtraPriceKind::RollerShutter);
        if (!read)
            unread = read.errorMessage();
        else
            stored = *read;
    }
    // Showing the stored table also ends any paste and records the combo indexes for later
    // reverts.
    const bool readWhole = showStoredTable(stored.text);
    RollRateBoxes shown{QString::number(stored.discount), QString::number(stored.profit)};
    if (!itemError_ && unread.isEmpty()) {
        const RollKey combination = key();
        // The boxes show rates built from the stored discount and profit and from what this window
        // wrote for the combination and group.
        auto rates =
            ShownRollRates(App().MainConnection, combination, {stored.discount, stored.profit},
                           ratesWritten_.fromGroup(combination, index));
        if (!rates)
            unread = rates.errorMessage();
        else
            shown = *rates;
    }
    // What the grid shows of a group that could not be read is no one's:
    // nothing is stored from it until the group is read again. Its rate
    // boxes stay empty, since a 0 there would be a rate no one stored.
    groupUnread_ = !unread.isEmpty();
    if (groupUnread_)
        shown = RollRateBoxes{};
    Text1[0]->setText(shown.discount);
    Text1[1]->setText(shown.profit);
    // Records the boxes as shown, so storeTable can tell whether the user edited them.
    noteRatesShown();
    updateCommands();
    // Told over the group's own rates, never over those of the group before.
    if (groupUnread_)
        warn(unread);
    else if (!readWhole)
        tellTableNotReadWhole();
}

void Form6::noteRatesShown() {
    for (size_t i = 0; i < Text1.size(); ++i)
        shownRates_[i] = groupUnread_ ? std::nullopt : std::optional<QString>(Text1[i]->text());
}

bool Form6::rateUntouched(size_t box) const {
    // BoxLeftAsShown compares the current text with the recorded baseline.
    return BoxLeftAsShown(Text1[box]->text(), shownRates_[box]);
}

// Returns whether the text filled the grid completely. The caller warns when it did not.
bool Form6::showStoredTable(const QString& text) {
    const PriceTableFill fill = FillGridFromString(text);
    ShowTableInGrid(*MSFlexGrid2, fill.table);
    unsavedPaste_ = false;
    shownCompanyIndex_ = Combo1->currentIndex();
    shownSeriesIndex_ = Combo2->currentIndex();
    shownBoxIndex_ = Combo3->currentIndex();
    shownSlatIndex_ = Combo4->currentIndex();
    return fill.complete;
}

void Form6::tellTableNotReadWhole() {
    warn(Translate(QStringLiteral("DenDiavastikePlirosTimokatalogos")));
}

bool Form6::mayDiscardPaste() {
    if (!unsavedPaste_)
        return true;
    MessageRequest question;
    question.text = Translate(QStringLiteral("AporripsiEpikolisis"));
    question.title = Translate(QStringLiteral("Prosoxi"));
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNo;
    // No is the default, so the paste is kept unless the user agrees to lose it.
    question.defaultButton = MessageAnswer::No;
    return ShowMessage(this, question) == MessageAnswer::Yes;
}

// ----------------------------------------------------------- automatic table

void Form6::Command3_Click() {
    const PriceTable table = TableFromGrid(*MSFlexGrid2);
    // The boxes are filled from the grid only when it has a heading row and column plus at least
    // two rows and two columns of prices. Otherwise they keep their earlier values.
    if (table.size() > 2 && table.front().size() > 2) {
        const std::array<QString, 8> inputs = AutomaticInputsFromTable(table);
        for (size_t i = 0; i < inputs.size(); ++i)
            Text5[i]->setText(inputs[i]);
    }
    // The panel lies over the window's top left corner, outside its layout.
    Frame4->adjustSize();
    // The panel is not in a layout, so it is moved, raised and sized by hand.
    Frame4->move(0, 0);
    Frame4->raise();
    Frame4->setVisible(true);
    Text5[0]->setFocus();
}

void Form6::Command8_Click() {
    std::array<QString, 8> boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = Text5[i]->text();
    auto input = ReadAutomaticTableInput(boxes, Text6->text(), Combo6->currentData().toInt(),
                                         Combo5->currentIndex());
    if (!input) {
        warn(input.errorMessage());
        return;
    }
    // The step and snapped limits are recorded before generation, even if generation then fails.
    AutoStep = input->step;
    AutoLimits = SnappedLimits(*input);
    auto table = GenerateAutomaticTable(*input);
    if (!table) {
        warn(table.errorMessage());
        return;
    }
    auto text = PriceGridString(*table);
    if (!text) {
        warn(text.errorMessage());
        return;
    }
    // The table is stored before the grid changes, so a refused store leaves the grid and any
    // paste as they were.
    if (!storeTable(*text))
        return;
    ShowTableInGrid(*MSFlexGrid2, *table);
    // The generated table is now stored, so there is no paste left to lose.
    unsavedPaste_ = false;
    Frame4->setVisible(false);
}

void Form6::Command9_Click() {
    Frame4->setVisible(false);
}

void Form6::Text5_GotFocus(int index) {
    // Selects from the start up to nine characters, so typing replaces the figure.
    Text5[static_cast<size_t>(index)]->setSelection(0, 9);
}

void Form6::Text5_KeyDown(int index, int keyCode) {
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
        return;
    // Enter moves focus to the next box, wrapping from box 7 to box 0.
    Text5[static_cast<size_t>((index + 1) % 8)]->setFocus();
}

bool Form6::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 8; ++i) {
        if (watched != Text5[static_cast<size_t>(i)])
            continue;
        if (event->type() == QEvent::FocusIn) {
            Text5_GotFocus(i);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Text5_KeyDown(i, key);
                // Enter is consumed so the box does nothing else with it. Other events pass on.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------------ commands

bool Form6::storeTable(const std::optional<QString>& priceText) {
    // The unread-group refusal comes first, so a group that could not be read is never stored
    // over.
    if (groupUnread_) {
        warn(Translate(QStringLiteral("DenApothikeftikeTimokatalogos")));
        return false;
    }
    if (ReadOnly() || itemError_) {
        warn(Translate(QStringLiteral("ApothikefsteProtaKataskevi")));
        return false;
    }
    const RollKey combination = key();
    // Each rate travels with whether it was left as shown and with the last rate this window wrote
    // for the combination.
    const RollRateBoxes rates{Text1[0]->text(), Text1[1]->text(), rateUntouched(0),
                              rateUntouched(1), ratesWritten_.last(combination)};
    const auto saved =
        SaveRollPrices(App().MainConnection, combination, priceText, CurrentColourGroup, rates);
    if (!saved) {
        warn(Translate(QStringLiteral("DenApothikeftikeTimokatalogos")) + QStringLiteral("\n") +
             saved.errorMessage());
        return false;
    }
    // Written rates are remembered per combination and group. Option2_Click passes them back into
    // ShownRollRates.
    if (saved->discount)
        ratesWritten_.note(combination, CurrentColourGroup, 0, *saved->discount);
    if (saved->profit)
        ratesWritten_.note(combination, CurrentColourGroup, 1, *saved->profit);
    // After a save, the boxes as they stand become the new baseline.
    noteRatesShown();
    return true;
}

void Form6::Command1_Click() {
    // The grid shows prices rounded for reading; a table is never stored
    // back from it. A paste is stored as pasted; any other table stays as
    // stored, and the save writes the group's rates.
    const std::optional<QString> table =
        unsavedPaste_ ? std::optional<QString>(pastedText_) : std::nullopt;
    // The paste stays pending after a failed store, so it can be stored again or refused on
    // leaving.
    if (storeTable(table))
        unsavedPaste_ = false;
}

void Form6::Command6_Click() {
    // Copies the grid as shown, with its rounded values.
    CopyGridToClipboard(TableFromGrid(*MSFlexGrid2));
}

void Form6::Command4_Click() {
    const RollKey combination = key();
    // For construction 12, the title reads "12 : " followed by the box and slat texts, separated
    // by " / ".
    const QString title = QStringLiteral("%1 : %2 / %3")
                              .arg(combination.constructionId)
                              .arg(Combo3->currentText(), Combo4->currentText());
    // The grid's shown table is exported under a name built from the combination, with the
    // construction's picture.
    ExportPriceListToExcel(this, TableFromGrid(*MSFlexGrid2), RollWorkbookName(combination), title,
                           QString(),
                           ConstructionPicturePath(App().DataPath, combination.constructionId));
}

void Form6::Command7_Click() {
    // Pasted centimetre headings are converted before rounding and checking.
    auto pasted = PasteTableFromClipboard(this, Combo5->currentIndex(), &ConvertCentimetreHeadings);
    if (!pasted)
        return;
    // The grid shows the rounded table, while pastedText_ keeps the text that Command1 will store.
    ShowTableInGrid(*MSFlexGrid2, pasted->Shown);
    pastedText_ = pasted->PriceGridText;
    unsavedPaste_ = true;
}

void Form6::ReturnB_Click() {
    close();
}

void Form6::closeEvent(QCloseEvent* event) {
    // Refusing to drop an unsaved paste cancels the close.
    if (!mayDiscardPaste()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

Form6* OpenRollerPriceList(QWidget* designer, std::optional<int> constructionId) {
    auto* priceList = new Form6(constructionId);
    QWidget* frame = HoldInSubWindow(priceList, designer);
    // The designer stays switched off while this window is open.
    SwitchOffWhileOpen(designer, priceList);
    frame->move(0, 0);
    KeepInsideMdiArea(frame);
    frame->show();
    priceList->show();
    // The constructor collected its warnings, so they are shown only now that the window is
    // visible.
    priceList->ShowLoadNotices();
    return priceList;
}

#pragma once
// The price list of one construction (every category but roller shutters):
// its white and coloured main tables on the first tab, a rule per supplier
// company and series with the series' own colour-group tables on the second,
// and the combined-price switch with its added value on the third; for
// insect screens also a discount and a profit.
//
// A designer opens it on the construction it holds (OpenPriceList), never on
// whatever the catalogue has selected meanwhile, and is switched off until it
// closes. A construction that has no stored row yet opens read-only. Opened
// from the special designer only the first tab is usable and the series
// rules are never written, since that designer keeps other prices in their
// column.
//
// The window keeps the tables as stored texts (BasicPriceString, ...) beside
// their grids; the rules live in price_grid_text.h, series_rules.h,
// automatic_price_table.h, extra_price_tables.h and price_list_row.h. Save
// checks every box first and writes nothing when one is wrong.

#include "pricelists/price_list_suppliers.h"
#include "pricelists/price_table.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class CatalogueMailbox;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class XPButton;

struct PriceListOpening {
    std::optional<int> constructionId; // nullopt: not stored yet
    QString categoryCode;
    bool fromSpecialDesigner = false;
};

class Form5 : public QWidget {
    Q_OBJECT
public:
    Form5(CatalogueMailbox& mailbox, const PriceListOpening& opening, QWidget* parent = nullptr);
    ~Form5() override;

    // Tabs, main grids, combined price list.
    void Check1_Click();
    void Image1_DblClick();
    void Option2_Click(int index);
    void Command12_Click(); // save
    void Command7_Click();  // return

    // Companies, series, rules, colour groups.
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void List1_Click();
    void Option1_Click(int index);
    void Option4_Click(int index);

    // The automatic table and delete.
    void Command3_Click();
    void Command8_Click();
    void Command9_Click();
    void Command5_Click();
    void Text5_GotFocus(int index);
    void Text5_KeyDown(int index, int keyCode);

    // Change of every price, copy, paste and export: slots for the table
    // commands, which work on GridOnView().
    void Command1_Click(int index);
    void Command10_Click();
    void Command11_Click();
    void Command4_Click();

    // The grid of the table on view: the white or coloured main grid on the
    // first tab, the colour-group grid on the series tab while the series has
    // a price list of its own; nullptr where no table is on view (the
    // combined tab, a series priced as an increase), and the commands that
    // act on a table are then switched off.
    FlexGrid* GridOnView() const;
    bool ReadOnly() const { return PriceConstructionId == 0; }

    // Tells, over the window now shown, what its load could not read or
    // store; until then they wait, so that they never stand over the
    // designer before the list they speak of has opened.
    void ShowLoadNotices();

    // What the window holds, under the names the stored layouts use.
    QString SupplierTable;
    QString BasicPriceString;
    QString BasicColouredPriceString;
    QString SeriesRules;
    int PriceConstructionId = 0;
    int CurrentColourGroup = 0;
    std::array<float, 8> AutoLimits{};
    int AutoStep = 100;
    // The colour groups of each company of Combo1 and the surcharge of each
    // series of Combo2, at the same index.
    QStringList List1;
    QList<double> List2;

    QTabWidget* SSTab1 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    FlexGrid* MSFlexGrid3 = nullptr;
    FlexGrid* MSFlexGrid2 = nullptr;
    std::array<QRadioButton*, 2> Option2{};
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLineEdit* Text7 = nullptr;
    QGroupBox* Frame8 = nullptr;
    std::array<QLineEdit*, 2> Text9{};
    QLabel* Label2 = nullptr;
    // Stands outside the tabs, so that it can show the combined tab that the
    // insect screens' price list hides.
    QLabel* Image1 = nullptr;
    // Says, while prices changed by "%" or "+" are on view, that a save
    // keeps the stored prices.
    QLabel* UnstoredChangeLabel = nullptr;

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QGroupBox* Frame6 = nullptr;
    // Groups 0..9 and the hidden eleventh, which no group ever is.
    std::array<QRadioButton*, 11> Option4{};

    QGroupBox* Frame4 = nullptr;
    std::array<QLineEdit*, 8> Text5{};
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    QLineEdit* Text6 = nullptr;
    std::array<QPushButton*, 2> Command1{};
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;

    XPButton* Command3 = nullptr;
    XPButton* Command5 = nullptr;
    XPButton* Command4 = nullptr;
    XPButton* Command10 = nullptr;
    XPButton* Command11 = nullptr;
    XPButton* Command12 = nullptr;
    XPButton* Command7 = nullptr;

Q_SIGNALS:
    // After the row was stored: the designer shows the stored figures again.
    void PriceListSaved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildMainTab();
    QWidget* buildSeriesTab();
    QWidget* buildCombinedTab();
    void buildGenerator();
    void Form_Load();
    void LoadPriceList();
    void LoadPriceListCompanies();
    void LoadPriceListSeries();
    void LoadSeriesRule();
    void showStoredRule(int company, int series);
    // Writes the rule on show into SeriesRules; false (after telling the
    // user) when a box is refused.
    bool StoreSeriesRule();
    // Writes the rule on show into SeriesRules when the user changed it since
    // it was shown; a rule left alone keeps its record to the character,
    // even where the controls cannot show it (a base series the supplier no
    // longer lists, a field that is no number). False when refused.
    bool keepEditedRule();
    // Keeps the rule on show before list moves to another choice; false when
    // it was refused and list went back to the choice on show.
    bool keepShownRule(QComboBox* list, int& shownIndex);
    bool showsRule() const;
    int selectedCompany() const;
    int selectedSeries() const;
    void showTable(FlexGrid* grid, const QString& text);
    // Shows a table the window holds as its stored text (or has just
    // stored), so that the grid no longer shows changed prices.
    void showHeldTable(FlexGrid* grid, const PriceTable& table);
    // Switches the table commands and the note on changed prices by the
    // table on view.
    void updateTableCommands();
    void showConstructionPicture();
    // Generates the table of the boxes into the table on view; false when
    // refused or not stored.
    bool computeTable();
    void warn(const QString& text);

    CatalogueMailbox& mailbox_;
    PriceListOpening opening_;
    bool loading_ = false;
    QStringList loadNotices_;
    // The company and series whose rule the boxes show, and the list
    // positions to go back to when that rule cannot be kept.
    std::optional<std::pair<int, int>> shownRule_;
    int shownCompanyIndex_ = -1;
    int shownSeriesIndex_ = -1;
    // What the rule's controls held when its rule came on show: a rule whose
    // controls hold it again, however they were edited in between, is one
    // the user did not change.
    struct RuleControls {
        int mode = -1; // -1: neither option chosen
        QString percentage;
        QString amount;
        int baseIndex = -1;
        friend bool operator==(const RuleControls&, const RuleControls&) = default;
    };
    RuleControls ruleControls() const;
    void noteRuleShown();
    bool ruleChangedSinceShown() const;
    RuleControls shownRuleControls_;
    // Grids that show prices changed by "%" or "+" rather than their stored
    // table.
    QSet<const FlexGrid*> changedGrids_;
    // The texts the stored added value, discount and profit are shown as.
    struct ShownFigures {
        std::optional<QString> addedValue;
        std::optional<QString> discount;
        std::optional<QString> profit;
    };
    ShownFigures shownFigures_;
};

// Opens the price list of a designer's construction in the main window's
// work area (or on its own when the designer has none), switches the
// designer off while it lives, and shows the stored accounting figures in
// the designer's boxes after every save.
Form5* OpenPriceList(QWidget* designer, CatalogueMailbox& mailbox, const PriceListOpening& opening,
                     const std::array<QLineEdit*, 3>& accountingFigures);

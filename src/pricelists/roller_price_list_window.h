#pragma once
// The price list of a roller shutter: for the roller-shutter construction a
// designer holds, one price table per box, slat and colour group, with the
// group's discount and profit. The supplier company and its series only
// narrow the choice of boxes and slats (roller_selection.h); the tables are
// stored by roller_prices.h and read through the extra price tables.
//
// The window works on the construction its opener hands it; one not stored
// yet opens read-only. While the box or slat list holds the "***ERROR***"
// entry (the company has none in that series) nothing can be generated,
// exported, pasted or saved. A pasted table is shown, not stored, until
// save; choosing another company, series, box, slat or group, or closing,
// first asks before it is lost.

#include "pricelists/roller_prices.h"
#include "pricelists/roller_selection.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class XPButton;
struct RollKey;

class Form6 : public QWidget {
    Q_OBJECT
public:
    // constructionId: the roller-shutter construction; nullopt when it is not
    // stored yet.
    explicit Form6(std::optional<int> constructionId, QWidget* parent = nullptr);
    ~Form6() override;

    // The cascade of lists.
    void LoadRollCompanies();
    void LoadRollSeries();
    void LoadRollItems();
    void ReloadColourGroup();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void List4_Click();
    void Option2_Click(int index);

    // The automatic table.
    void Command3_Click();
    void Command8_Click();
    void Command9_Click();
    void Text5_GotFocus(int index);
    void Text5_KeyDown(int index, int keyCode);

    // Save, copy, export, paste, return.
    void Command1_Click();
    void Command6_Click();
    void Command4_Click();
    void Command7_Click();
    void ReturnB_Click();

    bool ReadOnly() const { return !constructionId_; }
    // Tells, over the window now shown, what its load could not read; until
    // then they wait, so that they never stand over the designer before the
    // list they speak of has opened.
    void ShowLoadNotices();
    // A box or slat list holds the error entry: the table commands are off.
    bool ShowsItemError() const { return itemError_; }

    bool LoadingItems = false;
    int RollerType = 0;
    int CurrentColourGroup = 0;
    std::array<float, 8> AutoLimits{};
    int AutoStep = 100;
    // The colour-group names of each company of Combo1, at the same index.
    QStringList List4;
    // The mechanism IDs: 0 (none), then one per mechanism option shown.
    std::vector<int> List1;

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    std::array<QRadioButton*, 16> Option1{};
    std::array<QRadioButton*, 10> Option2{};
    std::array<QLineEdit*, 2> Text1{};
    QTabWidget* SSTab1 = nullptr;
    FlexGrid* MSFlexGrid2 = nullptr;

    QGroupBox* Frame4 = nullptr;
    std::array<QLineEdit*, 8> Text5{};
    QLineEdit* Text6 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    XPButton* Command8 = nullptr;
    XPButton* Command9 = nullptr;

    XPButton* Command1 = nullptr;
    XPButton* Command3 = nullptr;
    XPButton* Command4 = nullptr;
    XPButton* Command6 = nullptr;
    XPButton* Command7 = nullptr;
    XPButton* ReturnB = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    int selectedData(const QComboBox* list) const;
    RollKey key() const;
    // Shows a stored table; false when it could not be read whole, which the
    // caller tells once what belongs with the table is on show too.
    [[nodiscard]] bool showStoredTable(const QString& text);
    void tellTableNotReadWhole();
    // Stores the table on view with the group's rates (without a text, the
    // rates alone); false (after telling the user) when refused.
    bool storeTable(const std::optional<QString>& priceText);
    // Asks before an unsaved paste is replaced; true when it may go.
    bool mayDiscardPaste();
    void updateCommands();
    void warn(const QString& text);

    std::optional<int> constructionId_;
    bool loading_ = false;
    QStringList loadNotices_;
    bool itemError_ = false;
    // The group on view could not be read.
    bool groupUnread_ = false;
    bool unsavedPaste_ = false;
    QString pastedText_;
    // The company, series, box and slat whose table is on view, to return to
    // when the user keeps an unsaved paste.
    int shownCompanyIndex_ = -1;
    int shownSeriesIndex_ = -1;
    int shownBoxIndex_ = -1;
    int shownSlatIndex_ = -1;
    // What the rate boxes were given when the group on view came on show: a
    // box that holds it again was left alone, and leaves its stored rates as
    // the save allows. None while the group on view could not be read.
    std::array<std::optional<QString>, 2> shownRates_;
    RollRatesWritten ratesWritten_;
    bool rateUntouched(size_t box) const;
    void noteRatesShown();
};

// Opens the roller-shutter price list of a designer's construction in the
// main window's work area, with the designer switched off while it lives.
Form6* OpenRollerPriceList(QWidget* designer, std::optional<int> constructionId);

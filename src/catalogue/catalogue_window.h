#pragma once
// The catalogue is the hub of the program: it shows the constructions of one
// category as picture cells and publishes the current category and the
// selected construction in its mailbox, which the other windows read. A
// window that changed Kufomata sets KeepSelectionFlag (1 after adding a
// construction, 0 otherwise) and then calls ReloadCatalogueTrigger(1); the
// reload runs inside that call. While a window opened from the catalogue is
// open, the catalogue is switched off (SwitchOffWhileOpen) and switched on
// again when the last window holding it off goes; while it is off, its
// commands open nothing, so only one designer is ever open.

#include "shell/catalogue_mailbox.h"

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class CatalogueCellDelegate;

// Where a designer opens, in twips: its size, and either centred in the main
// window at the given top or at the top-left corner.
struct DesignerPlacement {
    int width = 0;
    int height = 0;
    int top = 0;
    bool centred = false;
};
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class XPButton;

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);
    ~Form3() override;

    // The mailbox.
    // The current category: "0".."20", or "51".."64".
    QString CategoryCode;
    // The ID of the selected construction; empty while no construction of the
    // shown category is selected.
    std::optional<int> SelectedConstructionId;
    // The caption of the chosen category button, as shown.
    QString CategoryCaption;
    // 1: the next reload keeps the first cell selected; 0: it returns to the
    // cell position selected before.
    int KeepSelectionFlag = 0;
    // The same as KeepSelectionFlag; no window sets it.
    int Check3 = 0;
    // Setting it to 1 reloads the catalogue at once; it is back at 0, with
    // both flags, when the call returns.
    void ReloadCatalogueTrigger(int value);

    // The category shown: 0..20 after a standard button, 51..64 after a
    // special one.
    int CurrentCategory = 0;
    int StandardHighlightIndex = 0;

    // Controls, by their design names. Option1 is indexed by category; the
    // indexes 11, 18 and 19 have no button.
    QFrame* Frame1 = nullptr;
    std::array<QPushButton*, 21> Option1{};
    QButtonGroup* Option1Group = nullptr;
    QFrame* Frame5 = nullptr;
    // Option2(0) returns to the standard categories; 1..15 belong to the
    // special categories' bar, where a category shows its icon above its
    // name.
    std::array<QAbstractButton*, 16> Option2{};
    // The editor of the special categories' names and icons: Image1(k) the
    // icon, Text1(k) the name of category 50 + k; Text1(0) is the "OK" box.
    QFrame* Frame6 = nullptr;
    std::array<QPushButton*, 15> Image1{};
    std::array<QLineEdit*, 15> Text1{};
    // The icon of each special category as the editor holds it.
    std::array<int, 15> Label4{};
    // The icon picker.
    QFrame* FrRm1 = nullptr;
    std::array<QPushButton*, 60> Im1{};
    int IconEditIndex = 0;
    int SpecialHighlightIndex = 0;
    QTableWidget* MSFlexGrid1 = nullptr;
    // The companies panel: List3 lists the switchable companies (item data
    // the company ID) and selects those switched on for the category group;
    // Label3 ("X") hides the panel.
    QFrame* Frame4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* List3 = nullptr;
    QFrame* Frame2 = nullptr;
    XPButton* Command1 = nullptr;
    XPButton* Command2 = nullptr;
    XPButton* Command3 = nullptr;
    XPButton* Command4 = nullptr;
    XPButton* Command5 = nullptr;
    XPButton* Command6 = nullptr;
    XPButton* Command7 = nullptr;
    XPButton* Command8 = nullptr;

    void Form_Load();
    void Form_Resize();
    // Fills the grid with the constructions of a category and publishes the
    // first cell.
    void LoadCatalogue(int category);
    void Option1_Click(int index);
    void Option2_Click(int index);
    // The special categories: their names and icons, the editor and picker.
    void LoadSpecialCategories();
    void Text1_Click(int index);
    void Image1_Click(int index);
    void Im1_Click(int index);
    void Image2_Click();
    void FrRm1_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_DblClick();
    void Check1_Click();

    // The companies panel.
    void LoadCompanyList();
    void LoadCompanySwitches(int group);
    void SaveCompanySwitches();
    void List3_MouseUp();
    void Label3_Click();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();

    // Opens the designer of the current category (the special one for 51 and
    // above) in mode 1 (new) or 2 (the selected construction) and returns it;
    // opens nothing, and returns null, while the catalogue is switched off.
    QWidget* OpenDesigner(int mode, const DesignerPlacement& place);

    // What the opened windows see of the catalogue.
    CatalogueMailbox& Mailbox();

    // The picture a cell shows (read from disk when not yet shown).
    QPixmap CellPicture(int row, int column) const;
    // How many picture files the grid has read since the last load.
    int PicturesRead() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildCategoryBar();
    void buildSpecialBar();
    void buildSpecialCategoryButtons();
    void chooseSpecialCategory(int k);
    void showSpecialCategories(const struct SpecialCategories& categories);
    void buildGrid();
    void buildCommandBar();
    void buildCompaniesPanel();
    QString categoryButtonCaption() const;
    void selectCell(int row, int column);
    bool selectConstruction(int id);

    // Loads the designer of the current category, places it, shows it and
    // puts it into mode 1 (new) or 2 (open the selected construction).
    void OpenDesigner(int mode);

    CatalogueCellDelegate* cells_ = nullptr;
    std::unique_ptr<CatalogueMailbox> mailbox_;
    int reloadTrigger_ = 0;
    bool loading_ = false;
    // The switches List3 showed when last loaded or stored, as stored text.
    QString shownSwitches_;
};

// The catalogue of the running program; null before the main window made it.
Form3* CatalogueWindow();

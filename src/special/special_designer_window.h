#pragma once
// The special designer (categories 51 to 64): the construction drawing with
// its canvas editor, and the pages of the cutting list, accessories and
// hardware declaration of a special construction.
//
// The catalogue creates one for every opening and selects its mode
// (Option1_Click) after showing it; it is destroyed when it closes. The
// canvas is driven by a CanvasEditor, which keeps the drawing and its two
// lists; the window only forwards events and draws what the editor answers.
// What the special designer shows alike the standard one (the shared columns
// of a row, the canvas parts, the companies and their series grid) comes
// from the same code: designer_shared_view.h, designer_canvas_previews.h,
// series_figures_panel.h.

#include "designer/canvas_editor.h"
#include "designer/designer_shared_view.h"
#include "drawing/image_canvas.h"
#include "special/accessory_grids.h"
#include "special/cutting_list.h"
#include "special/hardware_list.h"
#include "special/other_prices.h"
#include "special/special_construction_row.h"
#include "special/special_designer_picture.h"
#include "special/special_designer_variants.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class CanvasWidget;
class CatalogueMailbox;
class QCheckBox;
class QComboBox;
class QFrame;
class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QValidator;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QValidator;
class FlexGrid;
class QTableWidget;
class PreviewCell;
class PreviewLine;
class SeriesFiguresPanel;

class Form8 : public QWidget {
    Q_OBJECT
public:
    explicit Form8(CatalogueMailbox& mailbox, QWidget* parent = nullptr);
    ~Form8() override;

    // The hidden mode options: 1 a new construction in the catalogue's
    // category, 2 the construction selected in the catalogue.
    enum class DesignerMode { Execute = 0, New = 1, Open = 2 };
    std::optional<DesignerMode> Option1;
    void Option1_Click(int index);

    // The construction that open mode works on, taken from the catalogue
    // once, when the mode was chosen.
    std::optional<int> OpenedConstructionId;
    // The opened row's first figure as stored, which its clone keeps whole.
    std::optional<double> OpenedFirstFigure;

    // Set by the clone button while it saves a copy; the mode handler then
    // leaves the window as it is.
    bool CloneFlag = false;
    int CurrentProfileRow = 0;
    quint8 Option3Choice = 0;
    QString SupplierTable;
    // The in-memory profit, labour-hours and spare matrices.
    std::array<QString, 3> Label5;

    // The drawing and its lists (List1, List2), the pointer's grid point and
    // cell (Label2, Label3), and the previews (PreLine, PreDomi).
    CanvasEditor Editor{CanvasEditorKind::Special};

    // Canvas handlers; positions in twips inside Picture1.
    void Picture1_MouseMove(double x, double y);
    void Picture1_MouseDown(double x, double y);
    void Picture1_Click();
    void Picture2_Click();
    void Form_MouseMove();

    void Command1_Click();          // redraw from List2
    void Command2_Click(int index); // 0 zoom in, 1 zoom out
    void Command4_Click(int index); // tools: pick, vertical bar, horizontal bar
    void Command5_Click();          // clear the drawing
    void Command6_Click();          // undo the last bar
    void Command7_Click();          // sample at 1400 x 2100 mm
    void Command8_Click(int index); // palette: cell types 0..15
    void Command9_Click();          // flip the opening directions
    void Command12_Click();         // price list
    void Command10_Click();         // save
    void Command18_Click();         // clone: save a copy as a new construction
    void Combo7_Click();            // company chosen: its series grid

    // Tabs and variants.
    void SSTab1_Click();
    void Text10_LostFocus(int index);
    void ShowVariantColumns();
    void Image5_Click(int index); // 1 ticks every available variant box, 0 clears them

    // The picture: drawing or own picture, and the position choice.
    void Option2_Click(int index);
    void Option4_Click(int index);
    void Option3_Click(int index);
    void Command13_Click(); // choose the own picture's file
    void Command22_Click(); // paste the own picture

    // Accessories, hardware declaration and other prices: the window's side
    // of accessory_grids.h, hardware_list.h and other_prices.h.
    void Combo11_Click(int index);     // collapse or open row index + 1
    void MSFlexGrid4_Click(int index); // open txEdi2 on the clicked cell
    void txEdi2_Change();
    void txEdi2_KeyPress(int keyAscii);
    void Combo12_Click();            // the supplier's items of the kind in List5
    void Command19_Click();          // declare the item chosen in List5
    void Command20_Click(int index); // rewrite the selected record's properties
    void Command21_Click();          // delete the selected record
    void Image8_Click(int index);    // 0 expands every kind node, 1 collapses
    void Image9_Click();             // delete every record
    void Check3_Click(int index);
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void RebuildHardwareTree();
    void ExpandHardwareKind(int kind);
    // The stored texts of these pages, and their reading.
    QString AccessoryGridsToString() const;
    QString AccessoryListToString() const;
    QString ExtrasString() const; // the free texts, the accessory block, the records
    void StringToAccessories(const QString& extras);
    QString OtherPricesToString() const;
    void StringToOtherPrices(const QString& stored);

    // Controls, by their design names.
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* Text1 = nullptr; // description
    QLineEdit* Text2 = nullptr; // code
    QLineEdit* Text3 = nullptr; // first extra-language description
    QLineEdit* Text4 = nullptr; // second extra-language description
    std::array<QLabel*, 2> Label8{};
    std::array<QLineEdit*, 4> Text5{}; // size limits
    std::array<QLineEdit*, 3> Text9{}; // accounting figures
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QComboBox* Combo7 = nullptr; // supplier company
    // The series grid and its editors; Combo8, MSFlexGrid5 and Text8 are
    // the panel's.
    SeriesFiguresPanel* Figures = nullptr;
    QComboBox* Combo8 = nullptr;
    QTableWidget* MSFlexGrid5 = nullptr;
    std::array<QLineEdit*, 2> Text8{};
    QPushButton* Command12 = nullptr;
    QPushButton* Command10 = nullptr; // save
    QPushButton* Command18 = nullptr; // clone

    std::array<QFrame*, 2> Frame6{}; // drawing panel, own-picture panel
    CanvasWidget* Picture1 = nullptr;
    PreviewLine* PreLine = nullptr;
    PreviewCell* PreDomi = nullptr;
    CanvasWidget* Picture2 = nullptr; // the sample
    QFrame* Shape1 = nullptr;         // red while the bar under the pointer exists
    QFrame* Frame3 = nullptr;         // picture of a picture-only construction
    QLabel* Image2 = nullptr;
    std::array<QPushButton*, 3> Command4{};
    std::array<QPushButton*, 16> Command8{};
    QPushButton* Command1 = nullptr;
    std::array<QPushButton*, 2> Command2{};
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command9 = nullptr;

    // Cutting list and its row editor.
    FlexGrid* MSFlexGrid2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    std::array<QComboBox*, 2> Combo9{};
    std::array<QLineEdit*, VariantCount> Text10{}; // variant names
    std::array<QCheckBox*, VariantCount> Check1{};
    // The floating cell editors of the cutting list and of the accessory
    // grids; a tab switch hides them.
    QLineEdit* txEdit = nullptr;
    QLineEdit* txEdi2 = nullptr;

    // Drawing or own picture: Option2 beside the panels, Option4 on the
    // picture tab; they mirror each other.
    std::array<QRadioButton*, 2> Option2{};
    std::array<QRadioButton*, 2> Option4{};
    std::array<QRadioButton*, 5> Option3{}; // centre, up, left, down, right
    QLabel* Label9 = nullptr;               // the own picture's path, "-" without one
    CanvasWidget* Picture5 = nullptr;       // the own picture, fitted
    QLabel* Image4 = nullptr;               // thumbnail of the chosen source
    QPushButton* Command13 = nullptr;
    QPushButton* Command22 = nullptr;
    // The drawing as the save renders it.
    ImageCanvas Picture3;
    // A pasted picture, whole, until the construction is saved; a chosen
    // file replaces it.
    std::optional<QImage> PastedPicture;

    // The cutting list's rows, shown one per data row of MSFlexGrid2, its row
    // editor and its in-cell editor txEdit (special_designer_cutting_list.cpp).
    QList<ProfileRow> CuttingList;
    bool ReplaceProfileRow = false;
    QString CellTextBeforeEdit;
    // The last data row of the grid; 0 for an empty list.
    int LastProfileRow() const;
    QString ProfilesToString() const;
    void StringToProfiles(const QString& text);
    void LoadProfileSeries();
    void LoadSeriesProfiles();
    void Combo1_Click();
    void Command14_Click(); // add (or, from Command16, replace) a row
    void Command15_Click(); // delete the selected row
    void Command16_Click(); // replace the selected row
    void Command17_Click(); // empty the list
    void MSFlexGrid2_Click(int row, int column);
    void txEdit_Change();
    void txEdit_KeyPress(int keyAscii);
    QComboBox* Combo1 = nullptr;  // series of the company, item data its number
    QComboBox* Combo10 = nullptr; // profiles of the series, item data the ID
    QListWidget* List3 = nullptr;
    QLineEdit* Text11 = nullptr; // adjustment
    QCheckBox* Check2 = nullptr;
    QPushButton* Command14 = nullptr;
    QPushButton* Command15 = nullptr;
    QPushButton* Command16 = nullptr;
    QPushButton* Command17 = nullptr;
    std::array<QPushButton*, 2> Image5{};

    // Accessories and hardware declaration.
    std::array<FlexGrid*, 2> MSFlexGrid4{};
    std::array<QComboBox*, 4> Combo11{};
    QComboBox* Combo12 = nullptr; // hardware category, item data the kind code
    QComboBox* Combo13 = nullptr;
    std::array<QComboBox*, 4> Combo14{};
    std::array<QGroupBox*, 3> Frame9{};
    std::array<QCheckBox*, 3> Check3{};
    std::array<QLineEdit*, VariantCount> Text14{}; // hardware pieces per variant
    FlexGrid* MSFlexGrid3 = nullptr;
    // The accessory grid that txEdi2 edits.
    int AccessoryGridIndex = 0;
    // The declared records, in stored order, and the selected one.
    HardwareList List4;
    QListWidget* List5 = nullptr; // the supplier's items of the chosen kind
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Label11 = nullptr;   // the key of the clicked node
    QLineEdit* Text13 = nullptr; // quantity
    QPushButton* Command19 = nullptr;
    std::array<QPushButton*, 2> Command20{};
    QPushButton* Command21 = nullptr;
    std::array<QPushButton*, 2> Image8{};
    QPushButton* Image9 = nullptr;
    std::array<QLineEdit*, OtherPriceCount> Text12{};
    // Only the labels that the window's handlers address are made.
    std::array<QLabel*, 52> Label7{};

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void SetupDesigner();
    void LoadConstruction();
    void showSpecialColumns(const SpecialConstructionContent& content, int id);
    void showHeadCompany(const ProfileList& profiles, const QString& stored);
    void showStoredOwnPicture(const QString& storedPath, int id);
    // Shows the picture of a file, read from readFrom, and takes path as the
    // own picture's path; an error, with nothing changed, when it cannot be
    // read.
    Status showOwnPictureFile(const QString& path, const QString& readFrom);
    // A warning, held while the load fills the window and told once it is
    // filled (the same warning once).
    void tell(const QString& text);
    SpecialDesignerInput specialInput();
    OwnPictureSave ownPictureSave() const;
    // The construction's bitmap a save writes: the drawing, or the own
    // picture the box shows; nullopt where the stored bitmap stays.
    std::optional<QImage> constructionBitmap(bool adding);
    SharedConstructionBoxes sharedBoxes() const;
    void buildControls();
    void buildDrawingPage(QWidget* page);
    void buildCuttingListPage(QWidget* page);
    void buildHardwarePage(QWidget* page);
    void buildHardwareDeclaration(QWidget* page, QGridLayout* grid);
    AccessoryGrids accessoryGrids() const;
    void placeAccessoryEditor(FlexGrid* grid);
    void buildPicturePage(QWidget* page);
    void buildOwnPicturePanel(QFrame* panel);
    void showOwnPicture(const QImage& picture, PictureSource source);
    void showThumbnail();
    void drawCanvas(CanvasRedraw redraw);
    void showPreviews();
    void resizeCanvas(long widthTwips);
    void buildCuttingListEditor(QWidget* page, QBoxLayout* column, QBoxLayout* editor);
    void keepHeadCompanies();
    Result<ProfileRow> profileRowFromEditor() const;
    void loadRowIntoEditor(int gridRow);
    void showProfileRow(int gridRow);
    void setProfileCell(int gridRow, int column, const QString& text);
    void selectProfileRow(int gridRow);
    void hideCellEditor();
    // The background of each variant's cutting-list cells: white where the
    // variant is named, the button face where it is not.
    std::array<QColor, VariantCount> variantCellColours() const;
    // The shades the cutting list's first shadedRows_ rows already show, so
    // that a refresh recolours only new rows and variants whose name
    // changed; whatever removes rows keeps shadedRows_ within the grid.
    std::array<QColor, VariantCount> shadedColours_{};
    int shadedRows_ = 0;

    CatalogueMailbox& mailbox_;
    // The warnings of a load in progress.
    std::optional<QStringList> loadNotices_;
    // The two characters of a stored cutting list's company that the company
    // list does not offer: its entry in Combo7 stands for them, and a save
    // writes them back while that entry is chosen.
    std::optional<QString> keptHeadCompany_;
    // What Picture5 holds: nothing, a picture chosen or pasted here, or the
    // construction's stored bitmap in place of an own picture that could not
    // be shown (which a save of the same row leaves as it is).
    enum class OwnPictureShown { Nothing, Chosen, StoredBitmap };
    OwnPictureShown ownPictureShown_ = OwnPictureShown::Nothing;
    QLabel* accountingLabel_ = nullptr;
    // The cell txEdit writes into: the one it was opened on.
    std::optional<std::pair<int, int>> editedCell_;
    const QValidator* adjustmentCellFilter_ = nullptr;
};

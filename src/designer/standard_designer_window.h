#pragma once
// The standard designer: a construction of the categories 0 to 20 drawn on
// the canvas, with its texts, size limits and the profit and labour figures
// of every supplier series. The catalogue creates one at each opening, then
// selects its mode: Option1_Click(1) for a new construction in the current
// category, Option1_Click(2) for the construction selected at that moment.
// The window keeps that ID for its whole life. Saving writes the row, then
// its picture, makes the catalogue reload and closes the window.
//
// The rules live elsewhere: the canvas editor (canvas_editor.h), the stored
// row (standard_designer_storage.h, construction_row.h), the matrices
// (series_matrix.h), the companies and their series grid
// (series_figures_panel.h) and what both designers show of a row
// (designer_shared_view.h).

#include "designer/canvas_editor.h"
#include "designer/designer_shared_view.h"
#include "drawing/image_canvas.h"
#include "stored_construction/standard_designer_storage.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class CatalogueMailbox;
class CanvasWidget;
class PreviewCell;
class PreviewLine;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class SeriesFiguresPanel;
class XPButton;

class Form1 : public QWidget {
    Q_OBJECT
public:
    enum class DesignerMode { None = 0, New = 1, Open = 2 };

    explicit Form1(CatalogueMailbox& mailbox, QWidget* parent = nullptr);
    ~Form1() override;

    // The mode buttons: 1 new construction, 2 the selected construction.
    void Option1_Click(int index);

    // Canvas commands and tools.
    void Command1_Click();
    void Command4_Click(int index);
    void Command5_Click();
    void Command6_Click();
    void Command8_Click(int index);
    void Command9_Click();
    void Picture1_MouseMove(double x, double y);
    void Picture1_MouseDown(double x, double y);
    void Picture1_Click();

    // Save, close, price list.
    void Command10_Click();
    void Command3_Click();
    void Command12_Click();

    // The company list rebuilds the series grid for the chosen company.
    void Combo7_Click();

    DesignerMode Option1 = DesignerMode::None;
    std::optional<int> OpenedConstructionId;
    QString SupplierTable;

    CanvasEditor Editor{CanvasEditorKind::Standard};
    // The editor's lists and pointer captions under their design names.
    QStringList& List1;
    QStringList& List2;
    GridPoint& Label2;
    std::optional<PickedCell>& Label3;

    CanvasWidget* Picture1 = nullptr;
    PreviewLine* PreLine = nullptr;
    PreviewCell* PreDomi = nullptr;
    ImageCanvas Picture3;
    std::array<QPushButton*, 3> Command4{};
    std::array<QPushButton*, 16> Command8{};
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command9 = nullptr;
    QFrame* Frame3 = nullptr;
    QLabel* Image2 = nullptr;

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    std::array<QLineEdit*, 4> Text5{};
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    std::array<QLineEdit*, 3> Text9{};
    std::array<QLabel*, 2> Label8{};
    QLabel* Label9 = nullptr;
    // The profit and labour-hours matrices; the third is never stored.
    std::array<QString, 3> Label5;

    QComboBox* Combo7 = nullptr;
    // The series grid and its editors; Combo8, MSFlexGrid5 and Text8 are
    // the panel's.
    SeriesFiguresPanel* Figures = nullptr;
    QComboBox* Combo8 = nullptr;
    QTableWidget* MSFlexGrid5 = nullptr;
    std::array<QLineEdit*, 2> Text8{};

    XPButton* Command10 = nullptr;
    XPButton* Command3 = nullptr;
    XPButton* Command12 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Form_Load();
    void createControls();
    void LoadConstruction();
    SharedConstructionBoxes sharedBoxes() const;
    void redraw(CanvasRedraw what);
    void showPreviews();
    void markTool(int index);
    // What the save stores, as the boxes and the canvas hold it.
    StandardDesignerInput currentInput() const;

    CatalogueMailbox& mailbox_;
    bool firstFigureEdited_ = false;
};

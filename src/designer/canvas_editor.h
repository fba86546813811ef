#pragma once
// The canvas editor of both designer windows, without widgets.
//
// A designer window owns one CanvasEditor and forwards its canvas events to
// it: pointer moves and presses in twips, clicks, the tool, palette and
// command buttons. The editor keeps the construction model and the two lists
// that the construction row stores (List2: the bars then "******"; List1: one
// cell entry per cell) in step, and answers each event with what the window
// must redraw. The previews (PreLine, PreDomi) are plain geometry that the
// window draws over the canvas after every event.
//
// The standard and the special designer run the same editor; the special one
// also shows the pointer position (Label1) and a duplicate indicator (Shape1)
// and can zoom its canvas.

#include "designer/canvas_layout.h"
#include "designer/cell_rebuild.h"
#include "drawing/construction_model.h"

#include <QColor>
#include <QStringList>
#include <optional>

enum class CanvasEditorKind { Standard, Special };

enum class CanvasToolKind : quint8 { Pick = 0, VerticalBar = 1, HorizontalBar = 2 };

// What the window draws after an event, on the editor's Model.
enum class CanvasRedraw {
    None,
    Frame,        // DrawFrame only: frame, glass and bars
    FrameAndCells // DrawFrame, then DrawConstruction
};

// The bar a press would add, in canvas twips.
struct BarPreview {
    bool Visible = false;
    long X1 = 0;
    long Y1 = 0;
    long X2 = 0;
    long Y2 = 0;
    QColor Colour = QColor(192, 192, 255);
};

// The cell a click would type, in canvas twips.
struct CellHighlight {
    bool Visible = false;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// The square under the pointer and the number of the cell covering it.
struct PickedCell {
    int Column = 0;
    int Row = 0;
    int CellNumber = 0;

    friend bool operator==(const PickedCell&, const PickedCell&) = default;
};

struct CanvasResize {
    long SizeChange = 0; // twips added to the canvas's width and height
    CanvasRedraw Redraw = CanvasRedraw::None;
};

class CanvasEditor {
public:
    static constexpr long ZoomStep = 500;
    static constexpr long SmallestZoomedCanvas = 1500;
    static inline const QColor DuplicateColour = QColor(255, 0, 0);
    static inline const QColor NewBarColour = QColor(192, 192, 255);

    explicit CanvasEditor(CanvasEditorKind kind) : Kind(kind) {}

    const CanvasEditorKind Kind;

    ConstructionModel Model;
    quint8 LineCount = 0;
    CellNumberMap CellMap;
    QStringList List1; // one cell entry per cell, in CellTable order
    QStringList List2; // one bar entry per bar, then "******"
    CanvasToolKind CanvasTool = CanvasToolKind::Pick;
    quint8 CurrentCellType = 0;
    long CanvasWidth = 0;
    GridPoint Label2;                 // the pointer's grid point
    std::optional<PickedCell> Label3; // in pick mode, the cell under the pointer
    BarPreview PreLine;
    CellHighlight PreDomi;
    // Special designer only: the pointer position as shown, and whether the
    // bar under the pointer is already stored (the indicator turns red).
    QString Label1;
    bool Shape1Red = false;

    // The window's load: an empty drawing of one cell, in a canvas of the
    // given width. The cells are built before the first drawing.
    CanvasRedraw Start(long canvasWidth);

    // A stored drawing: the bar entries up to their "******" and the cell
    // entries. The cells are rebuilt from the bars, then the stored entries
    // give the cells their types; direction flags are left as they are.
    // List1 is made from the resulting cells: one entry per cell.
    CanvasRedraw LoadDrawing(const QStringList& barEntries, const QStringList& cellEntries);

    // Tool buttons: 0 pick, 1 vertical bar, 2 horizontal bar.
    void ChooseTool(int index);
    // Palette buttons: the cell type that picked cells receive; back to pick.
    void ChoosePaletteType(int index);

    // Pointer over the canvas, twips.
    void PointerMoved(double x, double y);
    // Adds the bar at the pressed position in a bar tool.
    CanvasRedraw PointerPressed(double x, double y);
    // Gives the cell under the pointer the current cell type in pick mode.
    CanvasRedraw Clicked();
    // The pointer left the canvas for the window's background.
    void HidePreviews();

    CanvasRedraw RedrawFromList2();
    CanvasRedraw Clear();
    CanvasRedraw UndoLastBar();
    CanvasRedraw InvertDirections();

    // Special designer: 0 grows the canvas by one step, 1 shrinks it.
    CanvasResize Zoom(int index);
    // Special designer: the drawing at the sample size of 1400 x 2100 mm.
    ConstructionModel SampleConstruction() const;

    // The searches and the duplicate test at the pointer's grid point.
    int NearestLineAbove(int x) const;
    int NearestLineBelow(int x) const;
    int NearestLineLeft(int y) const;
    int NearestLineRight(int y) const;
    bool LineExists(const Bar& bar);
    void BuildCells();

private:
    std::optional<Bar> candidateBar() const;
    void showBarPreview(const EditorLayout& layout);
    void showCellHighlight(const EditorLayout& layout, double x, double y);
    CanvasRedraw redrawForTool() const;
};

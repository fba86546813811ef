#include "designer/canvas_editor.h"

#include "shell/number_text.h"
#include "stored_construction/cell_entry.h"
#include "stored_construction/drawing_string.h"

#include <algorithm>

namespace {
QString typeDigits(int type) {
    return QStringLiteral("%1").arg(type, 2, 10, QLatin1Char('0'));
}
} // namespace

CanvasRedraw CanvasEditor::Start(long canvasWidth) {
    Model.ConstructionWidth = 0;
    Model.ConstructionHeight = 0;
    CurrentCellType = 0;
    LineCount = 0;
    List2 = QStringList{LineEndMarker};
    CellMap.clear();
    CanvasWidth = canvasWidth;
    RedrawFromList2();
    BuildCells();
    return redrawForTool();
}

CanvasRedraw CanvasEditor::LoadDrawing(const QStringList& barEntries,
                                       const QStringList& cellEntries) {
    List2.clear();
    for (const QString& entry : barEntries) {
        List2.append(entry);
        if (entry == LineEndMarker)
            break;
    }
    // A stored bar part without its end marker ends with the text.
    if (List2.isEmpty() || List2.last() != LineEndMarker)
        List2.append(LineEndMarker);
    RedrawFromList2();
    BuildCells();
    // The stored entries only give the rebuilt cells their types; the cell
    // list is made again from the cells, so that it always names every cell
    // (a row whose cell part is short or damaged still gets one entry per
    // cell, and picking and saving act on the cells that are drawn).
    List1 = ApplyStoredCells(Model, cellEntries);
    return CanvasRedraw::FrameAndCells;
}

void CanvasEditor::ChooseTool(int index) {
    if (index < 0 || index > 2)
        return;
    if (Kind == CanvasEditorKind::Special)
        Shape1Red = false;
    CanvasTool = static_cast<CanvasToolKind>(index);
    if (CanvasTool == CanvasToolKind::Pick)
        PreLine.Visible = false;
    else
        PreDomi.Visible = false;
}

void CanvasEditor::ChoosePaletteType(int index) {
    if (index < 0 || index > 15)
        return;
    ChooseTool(0);
    CurrentCellType = static_cast<quint8>(index);
}

void CanvasEditor::PointerMoved(double x, double y) {
    if (Kind == CanvasEditorKind::Special)
        Label1 =
            FormatPattern(x, QStringLiteral("0")) + u'-' + FormatPattern(y, QStringLiteral("0"));
    const EditorLayout layout(CanvasWidth);
    if (!layout.usable())
        return;
    Label2 = layout.GridPointAt(x, y);
    if (CanvasTool == CanvasToolKind::Pick)
        showCellHighlight(layout, x, y);
    else
        showBarPreview(layout);
}

std::optional<Bar> CanvasEditor::candidateBar() const {
    if (CanvasTool == CanvasToolKind::VerticalBar) {
        const int x = Label2.x;
        if (x == 0 || x == GridLines)
            return std::nullopt;
        return Bar{x, NearestLineAbove(x), x, NearestLineBelow(x), true};
    }
    const int y = Label2.y;
    if (y == 0 || y == GridLines)
        return std::nullopt;
    return Bar{NearestLineLeft(y), y, NearestLineRight(y), y, false};
}

void CanvasEditor::showBarPreview(const EditorLayout& layout) {
    const auto bar = candidateBar();
    if (!bar) {
        PreLine.Visible = false;
        return;
    }
    PreLine.Visible = true;
    PreLine.Colour = LineExists(*bar) ? DuplicateColour : NewBarColour;
    PreLine.X1 = layout.GridPosition(bar->x1);
    PreLine.Y1 = layout.GridPosition(bar->y1);
    PreLine.X2 = layout.GridPosition(bar->x2);
    PreLine.Y2 = layout.GridPosition(bar->y2);
}

void CanvasEditor::showCellHighlight(const EditorLayout& layout, double x, double y) {
    const auto square = layout.SquareAt(x, y);
    if (!square) {
        Label3.reset();
        PreDomi.Visible = false;
        return;
    }
    const quint8 n = CellMap.at(square->row, square->column);
    Label3 = PickedCell{square->column, square->row, n};

    // Before the cells are built, or with a loaded cell list that is shorter
    // than the rebuilt cells, there is no cell entry to outline.
    const auto entry = n >= 1 && n <= List1.size() ? ParseCellEntry(List1.at(n - 1)) : std::nullopt;
    if (!entry) {
        PreDomi.Visible = false;
        return;
    }
    int top = square->row;
    while (top > 1 && CellMap.at(top - 1, square->column) == n)
        --top;
    int left = square->column;
    while (left > 1 && CellMap.at(square->row, left - 1) == n)
        --left;
    PreDomi.Visible = true;
    PreDomi.Left = layout.SquareEdge(left);
    PreDomi.Top = layout.SquareEdge(top);
    PreDomi.Width = layout.Unit * entry->ColumnSpan;
    PreDomi.Height = layout.Unit * entry->RowSpan;
}

CanvasRedraw CanvasEditor::PointerPressed(double x, double y) {
    // The press is mapped itself: a press without a move before it (or after
    // a move elsewhere) acts where it happens.
    PointerMoved(x, y);
    if (CanvasTool == CanvasToolKind::Pick)
        return CanvasRedraw::None;
    const auto bar = candidateBar();
    if (!bar || LineExists(*bar))
        return CanvasRedraw::None;
    // The table has room for 62 bars and the end marker; a further bar is
    // refused like a duplicate.
    if (LineCount >= LineSlots - 1)
        return CanvasRedraw::None;
    const QString entry = FormatLineEntry(*bar);
    Model.LineTable[LineCount] = entry;
    List2.last() = entry;
    ++LineCount;
    Model.LineTable[LineCount] = LineEndMarker;
    List2.append(LineEndMarker);
    BuildCells();
    return CanvasRedraw::Frame;
}

CanvasRedraw CanvasEditor::Clicked() {
    if (CanvasTool != CanvasToolKind::Pick || !Label3)
        return CanvasRedraw::None;
    const int n = Label3->CellNumber;
    if (n < 1 || n > Model.CellCount || n > List1.size())
        return CanvasRedraw::None;
    List1[n - 1] = typeDigits(CurrentCellType) + List1.at(n - 1).mid(2);
    Model.CellTable[static_cast<size_t>(n - 1)].CellType = CurrentCellType;
    return CanvasRedraw::FrameAndCells;
}

void CanvasEditor::HidePreviews() {
    PreLine.Visible = false;
    PreDomi.Visible = false;
}

CanvasRedraw CanvasEditor::redrawForTool() const {
    return CanvasTool == CanvasToolKind::Pick ? CanvasRedraw::FrameAndCells : CanvasRedraw::Frame;
}

CanvasRedraw CanvasEditor::RedrawFromList2() {
    for (qsizetype i = 0; i < List2.size(); ++i) {
        // A stored drawing of more bars than the table holds keeps the rest
        // in List2 only.
        if (i < LineSlots)
            Model.LineTable[static_cast<size_t>(i)] = List2.at(i);
        if (List2.at(i) == LineEndMarker) {
            LineCount = static_cast<quint8>(std::min<qsizetype>(i, 255));
            break;
        }
    }
    return redrawForTool();
}

CanvasRedraw CanvasEditor::Clear() {
    for (CellRecord& record : Model.CellTable)
        record.DirectionFlag = 0;
    List2 = QStringList{LineEndMarker};
    List1.clear();
    LineCount = 0;
    CellMap.clear();
    Model.CellCount = 1;
    Model.CellTable[0].CellType = 0;
    RedrawFromList2();
    BuildCells();
    return CanvasRedraw::FrameAndCells;
}

CanvasRedraw CanvasEditor::UndoLastBar() {
    if (List2.size() <= 1 || CanvasTool == CanvasToolKind::Pick)
        return CanvasRedraw::None;
    List2[List2.size() - 2] = LineEndMarker;
    List2.removeLast();
    const CanvasRedraw redraw = RedrawFromList2();
    BuildCells();
    return redraw;
}

CanvasRedraw CanvasEditor::InvertDirections() {
    const qsizetype cells = std::min<qsizetype>(List1.size(), CellSlots);
    for (qsizetype i = 0; i < cells; ++i) {
        CellRecord& record = Model.CellTable[static_cast<size_t>(i)];
        if (record.CellType > 1)
            record.DirectionFlag = static_cast<qint16>(~record.DirectionFlag);
    }
    return CanvasRedraw::FrameAndCells;
}

CanvasResize CanvasEditor::Zoom(int index) {
    if (Kind != CanvasEditorKind::Special || (index != 0 && index != 1))
        return {};
    long width = CanvasWidth + (index == 0 ? ZoomStep : -ZoomStep);
    // Below this the grid squares get too small to hit; a canvas that is
    // already smaller is left as it is.
    if (index == 1)
        width = std::max(width, std::min(CanvasWidth, SmallestZoomedCanvas));
    const long change = width - CanvasWidth;
    CanvasWidth = width;
    return {change, RedrawFromList2()};
}

ConstructionModel CanvasEditor::SampleConstruction() const {
    ConstructionModel sample = Model;
    sample.ConstructionWidth = 1400;
    sample.ConstructionHeight = 2100;
    return sample;
}

int CanvasEditor::NearestLineAbove(int x) const {
    return ::NearestLineAbove(Model, x, Label2);
}

int CanvasEditor::NearestLineBelow(int x) const {
    return ::NearestLineBelow(Model, x, Label2);
}

int CanvasEditor::NearestLineLeft(int y) const {
    return ::NearestLineLeft(Model, y, Label2);
}

int CanvasEditor::NearestLineRight(int y) const {
    return ::NearestLineRight(Model, y, Label2);
}

bool CanvasEditor::LineExists(const Bar& bar) {
    const bool exists = ::LineExists(Model, bar);
    if (Kind == CanvasEditorKind::Special)
        Shape1Red = exists;
    return exists;
}

void CanvasEditor::BuildCells() {
    ::BuildCells(Model, CellMap, List1);
}

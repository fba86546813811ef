/*
 * Turns each drawing call into one CanvasCall appended to the log, painting nothing; the width and
 * style in force are read at the moment of the call, so later changes leave logged entries alone.
 */
#include "drawing/recording_canvas.h"

void RecordingCanvas::record(CanvasCallKind kind, double x1, double y1, double x2, double y2,
                             RgbColour colour, QSize pictureSize) {
    calls_.push_back({kind, x1, y1, x2, y2, colour, DrawWidth(), DrawStyle(), pictureSize});
}

void RecordingCanvas::Cls() {
    record(CanvasCallKind::Clear, 0, 0, 0, 0, BackColour());
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2, RgbColour colour) {
    record(CanvasCallKind::Line, x1, y1, x2, y2, colour);
}

void RecordingCanvas::Box(double x1, double y1, double x2, double y2, RgbColour colour) {
    record(CanvasCallKind::Box, x1, y1, x2, y2, colour);
}

void RecordingCanvas::FilledBox(double x1, double y1, double x2, double y2, RgbColour colour) {
    record(CanvasCallKind::FilledBox, x1, y1, x2, y2, colour);
}

void RecordingCanvas::PaintPicture(const QImage& picture, double left, double top, double width,
                                   double height) {
    // Only the picture's size is logged, not its pixels; left, top, width and height fill x1, y1,
    // x2, y2 in that order.
    record(CanvasCallKind::Picture, left, top, width, height, RgbColour{}, picture.size());
}

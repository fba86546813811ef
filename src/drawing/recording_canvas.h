#pragma once
// A canvas that draws nothing and logs every primitive with the line width
// and style in force when it was drawn, so that tests can check a drawing
// number by number.

#include "drawing/canvas.h"

#include <QSize>
#include <vector>

enum class CanvasCallKind { Clear, Line, Box, FilledBox, Picture };

struct CanvasCall {
    CanvasCallKind kind = CanvasCallKind::Line;
    // Line and boxes: the two points as given. Picture: left, top, width,
    // height. Clear: unused.
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    RgbColour colour; // Clear: the background colour; Picture: unused
    int width = 1;
    int style = SolidLine;
    QSize pictureSize; // Picture only
};

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(double widthTwips) : width_(widthTwips) {}

    double Width() const override { return width_; }
    void Cls() override;
    void Line(double x1, double y1, double x2, double y2, RgbColour colour) override;
    void Box(double x1, double y1, double x2, double y2, RgbColour colour) override;
    void FilledBox(double x1, double y1, double x2, double y2, RgbColour colour) override;
    void PaintPicture(const QImage& picture, double left, double top, double width,
                      double height) override;

    const std::vector<CanvasCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    void record(CanvasCallKind kind, double x1, double y1, double x2, double y2, RgbColour colour,
                QSize pictureSize = {});

    double width_;
    std::vector<CanvasCall> calls_;
};

#pragma once
// The canvas of every picture box: a persistent image in pixels, drawn in
// twips at 15 twips per pixel. Antialiasing stays off so that a saved bitmap
// holds exactly the colours of the drawing.

#include "drawing/canvas.h"
#include "shell/result.h"

#include <QImage>
#include <QSize>
#include <memory>

class QPainter;

class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(QSize pixels = QSize(1, 1));
    ~ImageCanvas() override;
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    double Width() const override;
    void Cls() override;
    void Line(double x1, double y1, double x2, double y2, RgbColour colour) override;
    void Box(double x1, double y1, double x2, double y2, RgbColour colour) override;
    void FilledBox(double x1, double y1, double x2, double y2, RgbColour colour) override;
    void PaintPicture(const QImage& picture, double left, double top, double width,
                      double height) override;

    // A new size keeps what is drawn in the part both sizes share and shows
    // the background elsewhere.
    void Resize(QSize pixels);
    QSize PixelSize() const { return image_.size(); }

    // The picture as drawn so far.
    const QImage& Image() const;

    // Writes the picture as a bitmap file, whole or not at all.
    Status SaveBitmap(const QString& path) const;

private:
    QPainter& painter();
    void endPainting() const;
    QPen currentPen(RgbColour colour) const;

    QImage image_;
    // Kept open between primitives (opening one per primitive costs more than
    // the primitive); closed before anyone else sees the image.
    mutable std::unique_ptr<QPainter> painter_;
};

// Writes a picture as a bitmap file, whole or not at all.
Status SaveBitmapFile(const QImage& picture, const QString& path);

// The pixel of a twip coordinate, halves to the even pixel.
int PixelCoordinate(double twips);

/*
 * Checks that ImageCanvas turns twip coordinates into pixels of its QImage at 15 twips a pixel
 * (400 pixels make 6000 twips) and draws frames, glass, lines, boxes and pictures where the
 * drawing code asks. Most tests draw through DrawFrame and DrawConstruction or through the canvas
 * calls themselves, then read single pixels back from Image(); one saves the canvas as a bitmap
 * and reads it back. The last test drives CanvasWidget with synthetic mouse events, checks the
 * twip positions its signals report, and checks that resizing keeps what was drawn.
 */
#include "drawing/canvas_widget.h"
#include "drawing/construction_drawing.h"
#include "drawing/drawing_layout.h"
#include "drawing/image_canvas.h"
#include "drawing_test_support.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Lets the tests name places in the drawing's own twips, converting each coordinate with
// PixelCoordinate before reading the image.
QColor pixelAt(const ImageCanvas& pic, double xTwips, double yTwips) {
    return pic.Image().pixelColor(PixelCoordinate(xTwips), PixelCoordinate(yTwips));
}

QColor qColour(RgbColour c) {
    return c.toQColor();
}

} // namespace

TEST(ImageCanvas, DrawingShowsGlassFrameAndBackgroundWhereTheyBelong) {
    ImageCanvas pic(QSize(400, 400));
    const DrawingSettings s = DistinctSettings();
    ConstructionModel m = ModelWithBars({"40-48k"});
    m.CellTable[0] = Cell(1, 1, 1, 4, 8);
    m.CellTable[1] = Cell(0, 1, 5, 4, 8);
    m.CellCount = 2;
    DrawFrame(pic, m, s);
    DrawConstruction(pic, m, s, PanelSource());
    const DrawingLayout l = ComputeDrawingLayout(pic.Width(), m);
    // 400 pixels at 15 twips a pixel; the twip positions below rest on this scale, e.g. x 4500 is
    // pixel 300.
    EXPECT_EQ(pic.Width(), 6000);
    // Centre of the fixed pane on the right, centre of the sash's glass on the left.
    EXPECT_EQ(pixelAt(pic, 4500, 3000), qColour(s.DrawingColours[GlassColour]));
    EXPECT_EQ(pixelAt(pic, 1700, 3000), qColour(s.DrawingColours[GlassColour]));
    // The sash profile, the frame band and the margin.
    EXPECT_EQ(pixelAt(pic, 1700, l.Margin + l.FrameWidth + 150),
              qColour(s.DrawingColours[LeafFillColour]));
    // Halfway across the left frame band, at mid-height.
    EXPECT_EQ(pixelAt(pic, l.Margin + l.FrameWidth / 2, 3000),
              qColour(s.DrawingColours[FrameFillColour]));
    // 60 twips is pixel 4, inside the margin, which must stay white; so must the strip just below
    // AreaBottom.
    EXPECT_EQ(pixelAt(pic, 60, 60), QColor(Qt::white));
    EXPECT_EQ(pixelAt(pic, 3000, l.AreaBottom + 100), QColor(Qt::white));
}

TEST(ImageCanvas, ColoursKeepRedInTheirRedChannel) {
    ImageCanvas pic(QSize(10, 10));
    // 150 twips make 10 pixels, so the box covers pixel (5,5); red 255 with blue 10 shows at once
    // if red and blue were exchanged.
    pic.FilledBox(0, 0, 150, 150, RgbColour{255, 0, 10});
    EXPECT_EQ(pic.Image().pixelColor(5, 5), QColor(255, 0, 10));
}

TEST(ImageCanvas, DashedOneAndWidePixelLines) {
    ImageCanvas pic(QSize(100, 20));
    pic.SetDrawStyle(DashLine);
    // y 75 twips is pixel row 5; x runs to 1485 twips, pixel 99, so counting columns 0 to 98
    // covers the whole line.
    pic.Line(0, 75, 1485, 75, RgbColour{0, 0, 0});
    int dark = 0, light = 0;
    for (int x = 0; x < 99; ++x)
        (pic.Image().pixelColor(x, 5) == QColor(Qt::black) ? dark : light)++;
    // Both counts must be large: all dark would be a solid line, all light no line at all.
    EXPECT_GT(dark, 50);
    EXPECT_GT(light, 10);
    // The row above stays white, so the pen is one pixel thick.
    EXPECT_EQ(pic.Image().pixelColor(50, 4), QColor(Qt::white));

    // Above one pixel the style is drawn solid.
    pic.Cls();
    // The new line at 150 twips lies on pixel row 10; with width 3, rows 9 and 10 must be black at
    // every column from 2 to 96, which any dash gap would break.
    pic.SetDrawWidth(3);
    pic.Line(0, 150, 1485, 150, RgbColour{0, 0, 0});
    for (int x = 2; x < 97; ++x) {
        ASSERT_EQ(pic.Image().pixelColor(x, 10), QColor(Qt::black)) << x;
        ASSERT_EQ(pic.Image().pixelColor(x, 9), QColor(Qt::black)) << x;
    }
}

TEST(ImageCanvas, BoxesDrawTheSamePixelsWhateverTheCornerOrder) {
    const RgbColour colour{10, 20, 30};
    // The reference corners, top left then bottom right: pixels (10,20) to (80,60).
    const std::array<double, 4> ordered{150, 300, 1200, 900};
    for (bool filled : {true, false}) {
        ImageCanvas reference(QSize(100, 80));
        // A pointer to the Canvas member lets one loop check both the filled and the outlined box.
        const auto draw = filled ? &Canvas::FilledBox : &Canvas::Box;
        (reference.*draw)(ordered[0], ordered[1], ordered[2], ordered[3], colour);
        // The three other orders: both corners swapped, and each axis swapped alone.
        for (auto [x1, y1, x2, y2] :
             {std::array{1200.0, 900.0, 150.0, 300.0}, std::array{1200.0, 300.0, 150.0, 900.0},
              std::array{150.0, 900.0, 1200.0, 300.0}}) {
            ImageCanvas pic(QSize(100, 80));
            (pic.*draw)(x1, y1, x2, y2, colour);
            // Whole images are compared, so a one-pixel shift of any edge fails.
            EXPECT_EQ(pic.Image(), reference.Image()) << filled << " " << x1 << "," << y1;
        }
    }
}

TEST(ImageCanvas, NarrowSashStillShowsItsGlass) {
    // On the catalogue's picture a sash one grid square wide has its glass
    // corners reversed; the glass must still be there.
    ImageCanvas pic(QSize(153, 153));
    const DrawingSettings s = DistinctSettings();
    ConstructionModel m = ModelWithBars({"30-38k", "40-48k"});
    m.CellTable[0] = Cell(1, 1, 4, 1, 8);
    m.CellCount = 1;
    DrawFrame(pic, m, s);
    // Records the calls DrawConstruction makes instead of drawing them, to get the glass
    // rectangle's coordinates.
    RecordingCanvas record(pic.Width());
    DrawConstruction(record, m, s, PanelSource());
    // The seventh recorded call is taken as the glass fill; the assertions check its colour and
    // that its first x lies right of its second.
    const CanvasCall& glass = record.calls()[6];
    ASSERT_EQ(glass.colour, s.DrawingColours[GlassColour]);
    ASSERT_GT(glass.x1, glass.x2);
    // Drawn on the image canvas, the same model must still colour the midpoint between those
    // reversed corners with glass.
    DrawConstruction(pic, m, s, PanelSource());
    EXPECT_EQ(pixelAt(pic, (glass.x1 + glass.x2) / 2, 1000),
              qColour(s.DrawingColours[GlassColour]));
}

TEST(ImageCanvas, NegativeWidthMirrorsThePicture) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::blue);
    ImageCanvas pic(QSize(60, 10));
    pic.PaintPicture(picture, 0, 0, 300, 150);    // pixels 0..19
    // A negative width draws leftwards from x and flips the picture: 750 twips is pixel 50, so the
    // copy fills pixels 30 to 49, blue first and red last.
    pic.PaintPicture(picture, 750, 0, -300, 150); // pixels 30..49, reaching left
    const QImage& image = pic.Image();
    EXPECT_EQ(image.pixelColor(2, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(17, 5), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(32, 5), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(47, 5), QColor(Qt::red));
    // Pixel 25 lies in the gap between the two copies, and pixel 52 lies right of the mirrored
    // one.
    EXPECT_EQ(image.pixelColor(25, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(52, 5), QColor(Qt::white));
}

TEST(ImageCanvas, SavedBitmapReadsBackAsDrawn) {
    QTemporaryDir dir;
    ImageCanvas pic(QSize(153, 153));
    const DrawingSettings s = DistinctSettings();
    ConstructionModel m = ModelWithCells({Cell(9, 1, 1, 8, 8)});
    DrawFrame(pic, m, s);
    DrawConstruction(pic, m, s, QString());
    const QString path = dir.filePath(QStringLiteral("000123.BMP"));
    // The file read back must equal the canvas image once both are in RGB32.
    ASSERT_TRUE(pic.SaveBitmap(path).ok());
    const QImage saved(path);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), pic.Image());
    // Saving into a folder that does not exist must report failure.
    EXPECT_FALSE(pic.SaveBitmap(dir.filePath(QStringLiteral("missing/x.bmp"))).ok());
}

TEST(CanvasWidget, ShowsItsCanvasAndReportsTheMouseInTwips) {
    CanvasWidget widget;
    widget.resize(200, 100);
    // 200 pixels at 15 twips a pixel: the canvas takes the widget's size.
    EXPECT_EQ(widget.Canvas().Width(), 3000);
    std::vector<std::array<double, 3>> down, moved; // button or buttons, x, y
    int clicks = 0;
    QObject::connect(&widget, &CanvasWidget::MouseDown,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) {
                         down.push_back({double(b), x, y});
                     });
    QObject::connect(&widget, &CanvasWidget::MouseMove,
                     [&](Qt::MouseButtons b, Qt::KeyboardModifiers, double x, double y) {
                         moved.push_back({double(b.toInt()), x, y});
                     });
    QObject::connect(&widget, &CanvasWidget::Click, [&] { ++clicks; });
    // Pixel (10,20) must come back as twips (150,300); the shift modifier is sent, but only the
    // button and the position are compared.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&widget, &press);
    // During a move the event's own button is NoButton; the held buttons, here the left one, are
    // what MouseMove must report.
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 20), QPointF(12, 20), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(12, 20), QPointF(12, 20),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // A press followed by a release counts as one click.
    QCoreApplication::sendEvent(&widget, &release);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0], (std::array<double, 3>{double(Qt::LeftButton), 150, 300}));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], (std::array<double, 3>{double(Qt::LeftButton), 180, 300}));
    EXPECT_EQ(clicks, 1);

    // Fills pixels 0 to 19 blue, then grows the widget: the drawing must survive the resize, and
    // the new area must be white.
    widget.Canvas().FilledBox(0, 0, 300, 300, RgbColour{0, 0, 255});
    widget.resize(300, 150);
    EXPECT_EQ(widget.Canvas().Image().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(widget.Canvas().Image().pixelColor(250, 120), QColor(Qt::white));
}

/*
 * Checks the free painting functions behind the button face, pixel by pixel: GradientRowColours
 * gives one colour per row, PaintButtonFace draws a ButtonFaceState onto a QImage with fixed
 * system colours and a ButtonLayout, and ButtonShapeRegion gives the outline used as the button's
 * shape. Each test paints a state into a 100 x 30 image through Paint and compares single pixels
 * with border, band, disabled and gradient colours computed the same way. Style 0 is covered
 * raised, hovered, focused, pressed, custom-coloured and disabled; style 1 covers the classic
 * bevel.
 */
#include "controls/xp_button_face.h"

#include <gtest/gtest.h>

namespace {
// Fixed system colours, so that every probe is an exact value.
const SystemColours System{};
constexpr int Width = 100;
constexpr int Height = 30;

// Each call paints onto a fresh surface, first filled with qRgb(1, 2, 3), and with a new
// ButtonLayout, so nothing carries over from one paint to the next.
QImage Paint(const ButtonFaceState& button, bool hover = false, bool pressed = false) {
    QImage surface(Width, Height, QImage::Format_RGB32);
    surface.fill(qRgb(1, 2, 3));
    ButtonLayout layout;
    PaintButtonFace(surface, button, hover, pressed, System, layout);
    return surface;
}

// OR-ing in the alpha byte makes every read opaque, so it compares equal with qRgb values and with
// the colour constants.
QRgb Pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

// An 8 x 8 red picture whose pixel (1, 1), its key colour, is green, as is
// the pixel (2, 2).
QImage KeyedPicture() {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    picture.setPixel(1, 1, qRgb(0, 255, 0));
    picture.setPixel(2, 2, qRgb(0, 255, 0));
    return picture;
}

// With the picture behind an empty caption, a 100 x 30 face puts the
// picture's top-left corner at (46, 10): centred, one pixel above the middle.
constexpr int PictureX = 46;
constexpr int PictureY = 10;
} // namespace

TEST(XPButtonFace, GradientStepsFromStartToEndAndOneStepPast) {
    const std::vector<QRgb> plain = GradientRowColours(qRgb(9, 9, 9), qRgb(9, 9, 9), 30);
    // Equal start and end colours over a height of 30 give 31 entries, all the same colour: the
    // list has one line more than the height.
    EXPECT_EQ(plain, std::vector<QRgb>(31, qRgb(9, 9, 9)));

    const std::vector<QRgb> down = GradientRowColours(qRgb(100, 100, 100), qRgb(0, 50, 100), 10);
    ASSERT_EQ(down.size(), 11u);
    EXPECT_EQ(down[0], qRgb(90, 95, 100)) << "the first line already carries one step";
    EXPECT_EQ(down[9], qRgb(0, 50, 100));
    EXPECT_EQ(down[10], qRgb(0, 50, 100)) << "a negative component keeps the line above";

    const std::vector<QRgb> up = GradientRowColours(qRgb(0, 0, 0), qRgb(255, 255, 255), 10);
    EXPECT_EQ(up[10], qRgb(255, 255, 255)) << "a component above 255 counts as 255";

    EXPECT_EQ(GradientRowColours(qRgb(0, 0, 0), qRgb(255, 255, 255), 1).size(), 2u)
        << "a button one pixel high draws two lines";
}

TEST(XPButtonFace, RoundedFaceShowsGradientInsideTheBorder) {
    const QImage face = Paint(ButtonFaceState{});
    const std::vector<QRgb> rows =
        GradientRowColours(System.ButtonHighlight, System.ButtonFace, Height);
    // The border runs along column 0 and column Width - 2 and along rows 0 and Height - 2; the
    // last column and the last row lie beyond it.
    EXPECT_EQ(Pixel(face, 0, 15), BorderColour);
    EXPECT_EQ(Pixel(face, Width - 2, 15), BorderColour);
    EXPECT_EQ(Pixel(face, 50, 0), BorderColour);
    EXPECT_EQ(Pixel(face, 50, Height - 2), BorderColour);
    EXPECT_EQ(Pixel(face, 1, 0), rows[0]) << "the corner is cut";
    EXPECT_EQ(Pixel(face, 50, 1), rows[1]);
    EXPECT_EQ(Pixel(face, 50, Height - 3), rows[Height - 3]);
    EXPECT_EQ(Pixel(face, Width - 1, 15), rows[15]) << "outside the border, off the shape";
}

TEST(XPButtonFace, FocusAndHoverBandsTintTheFaceInsideTheBorder) {
    const std::vector<QRgb> rows =
        GradientRowColours(System.ButtonHighlight, System.ButtonFace, Height);
    ButtonFaceState focused;
    focused.HasFocus = true;
    const QImage focus = Paint(focused);
    EXPECT_EQ(Pixel(focus, 0, 15), BorderColour);
    // The focus band covers the two columns just inside the border, x 1 and 2 on the left and
    // Width - 3 on the right, each pixel the gradient colour AND-ed with FocusFrameColour; x 3 is
    // untouched.
    EXPECT_EQ(Pixel(focus, 1, 15), rows[15] & FocusFrameColour);
    EXPECT_EQ(Pixel(focus, 2, 15), rows[15] & FocusFrameColour);
    EXPECT_EQ(Pixel(focus, 3, 15), rows[15]);
    EXPECT_EQ(Pixel(focus, Width - 3, 15), rows[15] & FocusFrameColour);

    const QImage hover = Paint(focused, /*hover=*/true);
    EXPECT_EQ(Pixel(hover, 0, 15), BorderColour & HoverFrameColour)
        << "the hover frame replaces the focus frame and tints the border too";
    EXPECT_EQ(Pixel(hover, 1, 15), rows[15] & HoverFrameColour);

    ButtonFaceState noCue = focused;
    noCue.ShowFocusRect = false;
    // With ShowFocusRect off, a focused face shows no band at all.
    EXPECT_EQ(Pixel(Paint(noCue), 1, 15), rows[15]);
}

TEST(XPButtonFace, PressedFaceShadesFromShadowAndShiftsThePicture) {
    ButtonFaceState button;
    button.Picture = KeyedPicture();
    button.PictureAlignment = 4;
    const QImage raised = Paint(button);
    const QImage pressed = Paint(button, false, /*pressed=*/true);
    const std::vector<QRgb> rows =
        GradientRowColours(System.ButtonShadow, System.ButtonFace, Height);
    EXPECT_EQ(Pixel(pressed, 20, 5), rows[5]);
    EXPECT_EQ(Pixel(raised, PictureX, PictureY), qRgb(255, 0, 0));
    // Pressed, the picture moves one pixel right and down: (PictureX, PictureY) shows the pressed
    // gradient, and the picture's red corner turns up at (PictureX + 1, PictureY + 1).
    EXPECT_EQ(Pixel(pressed, PictureX, PictureY), rows[PictureY]);
    EXPECT_EQ(Pixel(pressed, PictureX + 1, PictureY + 1), qRgb(255, 0, 0));
}

TEST(XPButtonFace, CustomSchemesShadeTheirOwnColours) {
    ButtonFaceState button;
    button.ColorScheme = 1;
    // Scheme 1 shades from ColorBegin to ColorEnd; both are given with OleRgb and compared with
    // the qRgb of the same components.
    button.ColorBegin = OleRgb(255, 0, 0);
    button.ColorEnd = OleRgb(0, 0, 254);
    const std::vector<QRgb> rows = GradientRowColours(qRgb(255, 0, 0), qRgb(0, 0, 254), Height);
    EXPECT_EQ(Pixel(Paint(button), 50, 5), rows[5]);
    // Worked: half of the end colour (0, 0, 254) is (0, 0, 127), which starts the pressed
    // gradient.
    const std::vector<QRgb> pressedRows =
        GradientRowColours(qRgb(0, 0, 127), qRgb(0, 0, 254), Height);
    EXPECT_EQ(Pixel(Paint(button, false, true), 50, 5), pressedRows[5])
        << "pressed starts from half the end colour";

    button.Enabled = false;
    EXPECT_EQ(Pixel(Paint(button), 50, 5), qRgb(121, 121, 242)) << "the light of the end colour";

    ButtonFaceState reset;
    reset.ColorScheme = -1;
    // Half of the button face (236, 233, 216), the half of 233 rounded to even.
    const QRgb halfFace = qRgb(118, 116, 108);
    EXPECT_EQ(Pixel(Paint(reset, false, true), 50, 5),
              GradientRowColours(halfFace, System.ButtonFace, Height)[5])
        << "scheme -1 presses by the custom rule";
}

TEST(XPButtonFace, DisabledFaceIsFlatWithGreyPictureAndGreyBorder) {
    ButtonFaceState button;
    button.Enabled = false;
    button.Picture = KeyedPicture();
    button.PictureAlignment = 4;
    const QImage face = Paint(button);
    // (20, 15) lies clear of the picture, so it shows the flat disabled colour rather than a
    // gradient line.
    EXPECT_EQ(Pixel(face, 20, 15), DisabledBackColour);
    EXPECT_EQ(Pixel(face, 0, 15), DisabledBorderColour);
    EXPECT_EQ(Pixel(face, 50, 0), DisabledBorderColour);
    // The picture's red corner at (PictureX, PictureY) turns grey, (85, 85, 85).
    EXPECT_EQ(Pixel(face, PictureX, PictureY), qRgb(85, 85, 85));
    EXPECT_EQ(Pixel(face, PictureX + 2, PictureY + 2), DisabledBackColour)
        << "the key colour lets the face show through";
}

TEST(XPButtonFace, HoverEffectGreysThePictureUntilHoveredOrPressed) {
    ButtonFaceState button;
    button.HoverEffect = true;
    button.Picture = KeyedPicture();
    button.PictureAlignment = 4;
    // With HoverEffect set, an idle face shows the picture grey, hover shows it in colour, and
    // pressed shows it in colour and shifted by one pixel.
    EXPECT_EQ(Pixel(Paint(button), PictureX, PictureY), qRgb(85, 85, 85));
    EXPECT_EQ(Pixel(Paint(button, true), PictureX, PictureY), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(Paint(button, false, true), PictureX + 1, PictureY + 1), qRgb(255, 0, 0));
}

TEST(XPButtonFace, ClassicBevelRaisedPressedAndFocused) {
    ButtonFaceState button;
    button.Style = 1;
    const QImage raised = Paint(button);
    // Raised: the left edge is ButtonHighlight outside Light3D, the right edge DarkShadow3D
    // outside ButtonShadow, the bottom row DarkShadow3D, and the inside plain ButtonFace.
    EXPECT_EQ(Pixel(raised, 0, 15), System.ButtonHighlight);
    EXPECT_EQ(Pixel(raised, 1, 15), System.Light3D);
    EXPECT_EQ(Pixel(raised, Width - 1, 15), System.DarkShadow3D);
    EXPECT_EQ(Pixel(raised, Width - 2, 15), System.ButtonShadow);
    EXPECT_EQ(Pixel(raised, 50, Height - 1), System.DarkShadow3D);
    EXPECT_EQ(Pixel(raised, 50, 15), System.ButtonFace);

    const QImage pressed = Paint(button, false, true);
    // Pressed: both outer edges are ButtonShadow, and the column inside the left edge is plain
    // face.
    EXPECT_EQ(Pixel(pressed, 0, 15), System.ButtonShadow);
    EXPECT_EQ(Pixel(pressed, 1, 15), System.ButtonFace);
    EXPECT_EQ(Pixel(pressed, Width - 1, 15), System.ButtonShadow);

    button.HasFocus = true;
    const QImage focused = Paint(button);
    // Focused: a black frame takes the outermost pixels and pushes the highlight in to x 1.
    EXPECT_EQ(Pixel(focused, 0, 15), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(focused, 1, 15), System.ButtonHighlight);
    EXPECT_EQ(Pixel(focused, Width - 1, 15), qRgb(0, 0, 0));
    // Along row 4 the outline alternates: (4, 4) carries the face colour with its RGB bits
    // inverted, (5, 4) the face colour itself.
    EXPECT_EQ(Pixel(focused, 4, 4), System.ButtonFace ^ 0x00FFFFFFu) << "dotted focus outline";
    EXPECT_EQ(Pixel(focused, 5, 4), System.ButtonFace);
}

TEST(XPButtonFace, DisabledClassicFaceEmbossesTheCaption) {
    ButtonFaceState button;
    button.Style = 1;
    button.Enabled = false;
    button.Caption = QStringLiteral("MMMM");
    const QImage face = Paint(button);
    int highlight = 0;
    int shadow = 0;
    // Scans only the inside, two pixels clear of every edge, so any highlight or shadow pixel
    // found comes from the caption and not from the bevel.
    for (int y = 2; y < Height - 2; ++y) {
        for (int x = 2; x < Width - 2; ++x) {
            highlight += Pixel(face, x, y) == System.ButtonHighlight;
            shadow += Pixel(face, x, y) == System.ButtonShadow;
        }
    }
    EXPECT_GT(highlight, 0);
    EXPECT_GT(shadow, 0);
}

TEST(XPButtonFace, OnePixelHighButtonPaintsWithoutABorder) {
    QImage surface(Width, 1, QImage::Format_RGB32);
    ButtonLayout layout;
    PaintButtonFace(surface, ButtonFaceState{}, false, false, System, layout);
    EXPECT_EQ(Pixel(surface, 0, 0),
              GradientRowColours(System.ButtonHighlight, System.ButtonFace, 1)[0]);
}

TEST(XPButtonFace, ShapeIsTheRoundedBoxOfTheBorder) {
    const QRegion shape = ButtonShapeRegion(QSize(Width, Height));
    struct Probe {
        int x, y;
        bool inside;
    };
    // The right column and the bottom row are outside; the top-left corner cuts x 0 and 1 on row 0
    // and x 0 on row 1, and the bottom-right corner cuts row Height - 2 from x Width - 3.
    const Probe probes[] = {
        {0, 15, true},
        {Width - 2, 15, true},
        {Width - 1, 15, false},
        {50, Height - 2, true},
        {50, Height - 1, false},
        {0, 0, false},
        {1, 0, false},
        {2, 0, true},
        {0, 1, false},
        {1, 1, true},
        {0, 2, true},
        {Width - 3, Height - 3, true},
        {Width - 4, Height - 2, true},
        {Width - 3, Height - 2, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(shape.contains(QPoint(p.x, p.y)), p.inside) << p.x << "," << p.y;
}

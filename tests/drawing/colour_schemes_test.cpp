// The colours dialog's widget-free parts: schemes, box readings, palettes,
// the sample construction and the store of the settings.

#include "drawing/colour_schemes.h"
#include "shell/app_state.h"
#include "shell/parameters.h"

#include "support/temp_data_folder.h"

#include <gtest/gtest.h>

// The table checks one or two items of the reset scheme and of each scheme 0 to 7, not whole
// schemes. ColourScheme accepts exactly the indices 0 to 7, since -1 and 8 give an empty result,
// so .value() is only called for those.
TEST(ColourSchemes, ResetAndTheEightSchemesGiveTheirColours) {
    struct Case {
        int scheme; // -1: "Reset color"
        int item;
        RgbColour colour;
    };
    const Case cases[] = {
        {-1, 0, {0, 0, 0}},     {-1, 4, {100, 200, 100}}, {-1, 5, {100, 100, 200}},
        {-1, 6, {250, 250, 5}}, {0, 4, {255, 255, 255}},  {1, 6, {220, 220, 220}},
        {2, 4, {0, 50, 250}},   {3, 5, {200, 50, 200}},   {4, 3, {0, 0, 0}},
        {4, 6, {0, 250, 150}},  {5, 3, {89, 89, 89}},     {5, 5, {130, 200, 255}},
        {6, 4, {47, 180, 114}}, {6, 2, {0, 0, 0}},        {7, 6, {190, 241, 255}},
        {7, 3, {89, 89, 89}},
    };
    for (const Case& c : cases) {
        const auto colours = c.scheme < 0 ? ResetColourScheme() : ColourScheme(c.scheme).value();
        EXPECT_EQ(colours[size_t(c.item)], c.colour) << c.scheme << "/" << c.item;
    }
    EXPECT_FALSE(ColourScheme(-1));
    EXPECT_FALSE(ColourScheme(8));
}

TEST(ColourBoxReadings, EveryTextGivesANumberAndNoneFails) {
    const struct {
        const char* text;
        quint8 copied; // from a current component of 7
        int width;     // kept within 1..9
        int style;     // kept within 0..4
    } cases[] = {
        {"", 0, 1, 0},
        {"0", 0, 1, 0},
        {"255", 255, 9, 4},
        {"256", 7, 9, 4},
        {"300", 7, 9, 4},
        {"12ab", 12, 1, 0},
        {"abc", 0, 1, 0},
        {"5", 5, 5, 4},
        {" 3", 0, 3, 3},
        {"-2", 0, 1, 0},
        {"99999999999999999999", 7, 9, 4},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // CopiedComponent takes leading digits, so "12ab" gives 12. A leading space or sign gives
        // 0, as with " 3" and "-2". A number above 255 keeps the current 7, even one too long for
        // a 64-bit integer.
        EXPECT_EQ(CopiedComponent(text, 7), c.copied) << c.text;
        // ClampedBoxValue reads the whole text. It accepts " 3" but treats "12ab", "abc", "" and
        // "-2" as the low bound. Any number over the range, huge or not, gives the high bound, so
        // "256" gives 9 and 4.
        EXPECT_EQ(ClampedBoxValue(text, 1, 9), c.width) << c.text;
        EXPECT_EQ(ClampedBoxValue(text, 0, 4), c.style) << c.text;
    }
}

// The wheel is 137 pixels square, so (68,68) is its exact centre. The rim sample at x 135 lies 67
// pixels east of it, one pixel inside the last column. There, green plus blue under 20 allows for
// the saturation being a little short of full.
TEST(ColourPalettes, TheSwatchesAndTheWheelHaveTheirSizesAndColours) {
    const QImage swatches = SwatchPalette();
    EXPECT_EQ(swatches.size(), QSize(191, 83));
    EXPECT_EQ(swatches.pixelColor(2, 2), QColor(255, 255, 255));
    EXPECT_EQ(swatches.pixelColor(188, 2), QColor(0, 0, 0));
    EXPECT_EQ(swatches.pixelColor(2, 40), QColor(255, 0, 0)); // the pure hues' row

    const QImage wheel = ColourWheelPalette();
    EXPECT_EQ(wheel.size(), QSize(137, 137));
    EXPECT_EQ(wheel.pixelColor(68, 68), QColor(255, 255, 255));
    // Near the rim, east: red, almost fully saturated.
    const QColor rim = wheel.pixelColor(135, 68);
    EXPECT_EQ(rim.red(), 255);
    EXPECT_LT(rim.green() + rim.blue(), 20);
}

// The sample rewrites the cell count, both cells and the first two line slots, but keeps cell 1's
// DirectionFlag of -1 and the width of 1400. The "******" written to slot 1 ends the line table,
// so the old "40-48k" in slot 2 falls past its end.
TEST(ColourSampleConstruction, TheSampleKeepsTheDirectionFlagsAndTheSize) {
    ConstructionModel model;
    model.CellTable[1].DirectionFlag = -1;
    model.ConstructionWidth = 1400;
    model.LineTable[2] = QStringLiteral("40-48k");
    SetSampleConstruction(model);
    EXPECT_EQ(model.CellCount, 2);
    EXPECT_EQ(model.CellTable[0], (CellRecord{0, 0, 1, 1, 8, 2}));
    EXPECT_EQ(model.CellTable[1], (CellRecord{5, -1, 3, 1, 8, 6}));
    EXPECT_EQ(model.LineTable[0], QStringLiteral("02-82o"));
    EXPECT_EQ(model.LineTable[1], QStringLiteral("******"));
    EXPECT_EQ(model.ConstructionWidth, 1400);
}

// Colours are stored as three zero-padded three-digit components, so {89,89,89} becomes
// "089089089". Item k goes to text row k+1 and line setting k to integer row k+1. So
// FrameLineColour lands in row 1, scheme 5's item 3 in row 4 and the width 9 in integer row 4.
TEST(ColourStore, TheSettingsAreStoredByteExactAndReadBack) {
    TempDataFolder data;
    const Database& parameters = data.app().ParameterConnection;
    DrawingSettings settings;
    settings.DrawingColours = ColourScheme(5).value();
    settings.DrawingColours[FrameLineColour] = {255, 255, 255};
    settings.LineSettings = {2, 3, 4, 9, 4};
    ASSERT_TRUE(StoreDrawingSettings(parameters, settings));
    EXPECT_EQ(GetParameter(parameters, 1, Text20Parameter).toString(), QStringLiteral("255255255"));
    EXPECT_EQ(GetParameter(parameters, 4, Text20Parameter).toString(), QStringLiteral("089089089"));
    EXPECT_EQ(GetParameter(parameters, 5, Text20Parameter).toString(), QStringLiteral("050080255"));
    EXPECT_EQ(GetParameter(parameters, 4, IntegerParameter).toInt(), 9);
    const DrawingSettings read = ReadDrawingSettings(parameters);
    EXPECT_EQ(read.DrawingColours, settings.DrawingColours);
    EXPECT_EQ(read.LineSettings, settings.LineSettings);
}

// Without text row 7 the store fails with an error naming the table. The settings would have put 5
// in integer row 1 and scheme 0's white in text row 5. Both rows still hold their defaults, so
// neither table was partly written.
TEST(ColourStore, AMissingParameterRowFailsTheStoreAndWritesNothing) {
    TempDataFolder data;
    const Database& parameters = data.app().ParameterConnection;
    ASSERT_TRUE(parameters.execute(QStringLiteral("delete from pm_keimeno20 where ID=7")));
    DrawingSettings settings;
    settings.LineSettings = {5, 5, 5, 5, 3};
    settings.DrawingColours = ColourScheme(0).value();
    const Status stored = StoreDrawingSettings(parameters, settings);
    ASSERT_FALSE(stored);
    EXPECT_TRUE(stored.errorMessage().contains(QStringLiteral("pm_keimeno20")));
    EXPECT_EQ(GetParameter(parameters, 1, IntegerParameter).toInt(), 1);
    EXPECT_EQ(GetParameter(parameters, 5, Text20Parameter).toString(), QStringLiteral("100200100"));
}

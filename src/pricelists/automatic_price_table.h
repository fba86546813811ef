#pragma once
// A price table generated from eight figures: the smallest and largest width
// and height (snapped to the step) and the prices at the four corners. Every
// price is interpolated bilinearly in millimetres, raised by a whole
// percentage and shown with 0, 1 or 2 decimals. Fed with zeros it is the
// 2 x 2 table of zeros that deleting a table leaves.
//
// The arithmetic is single precision, as the stored tables were always
// computed, so that a generated table matches the ones already in use.

#include "pricelists/price_grid_text.h"
#include "shell/result.h"

#include <QString>
#include <array>

// Tables larger than this are refused rather than built: nobody prices a
// construction in more steps, and a mistyped limit must not exhaust memory.
inline constexpr int LargestAutomaticTable = 600;

// Characters of the widest figure and percentage the generator's boxes are
// made for.
inline constexpr int AutomaticFigureLength = 12;
inline constexpr int AutomaticPercentLength = 6;

struct AutomaticTableInput {
    // Smallest width, largest width, smallest height, largest height (mm),
    // then the prices at (smallest width, smallest height), (largest width,
    // smallest height), (smallest width, largest height), (largest width,
    // largest height).
    std::array<float, 8> figures{};
    int step = 100;   // mm, 50 or 100
    int decimals = 0; // 0, 1 or 2
    int percent = 0;
};

// Reads the eight boxes and the percentage box (a whole number, halves to the
// even one); refuses a box without a number, a negative figure, and limits
// whose largest value is below the smallest after snapping.
Result<AutomaticTableInput> ReadAutomaticTableInput(const std::array<QString, 8>& boxes,
                                                    const QString& percentBox, int step,
                                                    int decimals);

// The four limits snapped to the step (halves to the even multiple), the
// four prices as given.
std::array<float, 8> SnappedLimits(const AutomaticTableInput& input);

// The price at a width and height (mm) from snapped limits: 0 when a limit is
// 0 or a largest limit is not above its smallest.
float InterpolatePrice(const std::array<float, 8>& limits, int percent, int width, int height);

// The table as a grid shows it: widths in row 0, heights in column 0, prices
// with the decimals asked for, the corner empty. Refused when it would have
// more than LargestAutomaticTable rows or columns.
Result<PriceTable> GenerateAutomaticTable(const AutomaticTableInput& input);

// The eight boxes as a table on view sets them: its first and last width and
// height and its four corner prices; eight zeros for a table of fewer than 3
// rows or columns.
std::array<QString, 8> AutomaticInputsFromTable(const PriceTable& table);

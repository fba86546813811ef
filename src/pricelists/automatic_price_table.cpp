/*
 * Turns the generator's eight boxes into a checked AutomaticTableInput and snaps its limits to the
 * step. It then builds a grid whose header figures step from the smallest to the largest snapped
 * limit, with every cell interpolated from the four corner prices. Reading and generating check
 * the same snapped limits. AutomaticInputsFromTable reads a grid back into boxes in Figure order.
 */
#include "pricelists/automatic_price_table.h"

#include "pricelists/price_clipboard.h"
#include "shell/number_text.h"
#include "shell/translation.h"

#include <algorithm>
#include <cmath>

namespace {
enum Figure {
    MinWidth,
    MaxWidth,
    MinHeight,
    MaxHeight,
    PriceLowLeft,
    PriceLowRight,
    PriceHighLeft,
    PriceHighRight
};

// Whole steps between two limits, rounded half to even: 200 to 500 at step 100 gives 3.
int stepsBetween(float low, float high, int step) {
    return static_cast<int>(RoundHalfEven((double(high) - double(low)) / step));
}
} // namespace

Result<AutomaticTableInput> ReadAutomaticTableInput(const std::array<QString, 8>& boxes,
                                                    const QString& percentBox, int step,
                                                    int decimals) {
    AutomaticTableInput input;
    // Any step but 50 becomes 100, and decimals are clamped to 0..2, so the later code sees no
    // other values.
    input.step = step == 50 ? 50 : 100;
    input.decimals = std::clamp(decimals, 0, 2);
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Limits and prices have no sign.
        const auto value = ParseUnsignedDecimal(boxes[i]);
        // A magnitude above 1e9 is refused with the same message as a box holding no number.
        if (!value || std::fabs(*value) > 1e9)
            return Error{
                Translate(QStringLiteral("DenEinaiArithmos")).arg(QuotedCellText(boxes[i]))};
        input.figures[i] = static_cast<float>(*value);
    }
    if (!percentBox.trimmed().isEmpty()) {
        const auto percent = ParseDecimal(percentBox);
        if (!percent || std::fabs(*percent) > 1e6)
            return Error{
                Translate(QStringLiteral("DenEinaiArithmos")).arg(QuotedCellText(percentBox))};
        input.percent = static_cast<int>(RoundHalfEven(*percent));
    }
    // Order is checked after snapping; at step 100, smallest 140 and largest 120 both become 100
    // and pass, while smallest 260 and largest 240 become 300 and 200 and are refused.
    const std::array<float, 8> limits = SnappedLimits(input);
    if (limits[MaxWidth] < limits[MinWidth] || limits[MaxHeight] < limits[MinHeight])
        return Error{Translate(QStringLiteral("AntestrammenaOria"))};
    return input;
}

std::array<float, 8> SnappedLimits(const AutomaticTableInput& input) {
    std::array<float, 8> limits = input.figures;
    // Only the four limits are snapped: at step 100, 150 and 250 both give 200, since 1.5 and 2.5
    // round to the even 2.
    for (int i = MinWidth; i <= MaxHeight; ++i)
        limits[size_t(i)] =
            float(input.step) * float(RoundHalfEven(double(limits[size_t(i)]) / input.step));
    return limits;
}

float InterpolatePrice(const std::array<float, 8>& limits, int percent, int width, int height) {
    const float p1 = limits[PriceLowLeft];
    const float p2 = limits[PriceLowRight];
    const float p3 = limits[PriceHighLeft];
    const float p4 = limits[PriceHighRight];
    if (limits[MinWidth] == 0 || limits[MaxWidth] == 0 || limits[MinHeight] == 0 ||
        limits[MaxHeight] == 0)
        return 0;
    if (limits[MaxWidth] <= limits[MinWidth] || limits[MaxHeight] <= limits[MinHeight])
        return 0;
    const float w = limits[MaxWidth] - limits[MinWidth];
    const float h = limits[MaxHeight] - limits[MinHeight];
    // Offsets from the smallest limits are truncated toward zero to whole millimetres.
    const auto i = static_cast<float>(static_cast<int>(float(width) - limits[MinWidth]));
    const auto j = static_cast<float>(static_cast<int>(float(height) - limits[MinHeight]));
    // Limits 100..300 both ways with prices 10, 30, 20, 60 give a 0.1, b 0.05, e 0.2 and d 0.0005,
    // so at (200, 200) the price is 15 + 100 × 0.15 = 30.
    const float a = (p2 - p1) / w;
    const float b = (p3 - p1) / h;
    const float e = (p4 - p3) / w;
    const float d = (e - a) / h;
    const float base = p1 + j * b;
    const float price = base + i * (a + j * d);
    // The percentage scales the price: 30 raised by 10 gives 33.
    return price + price * float(percent) / 100.0f;
}

Result<PriceTable> GenerateAutomaticTable(const AutomaticTableInput& input) {
    const std::array<float, 8> limits = SnappedLimits(input);
    // The step count, plus one for the two ends, plus one for the header: 100..300 at step 100
    // gives 4 columns.
    const int cols = stepsBetween(limits[MinWidth], limits[MaxWidth], input.step) + 2;
    const int rows = stepsBetween(limits[MinHeight], limits[MaxHeight], input.step) + 2;
    // Fewer than 2 happens only when the largest snapped limit lies at least a step below the
    // smallest.
    if (cols < 2 || rows < 2)
        return Error{Translate(QStringLiteral("AntestrammenaOria"))};
    if (cols > LargestAutomaticTable || rows > LargestAutomaticTable)
        return Error{Translate(QStringLiteral("PolyMegalosPinakas")).arg(LargestAutomaticTable)};
    const int minWidth = static_cast<int>(limits[MinWidth]);
    const int minHeight = static_cast<int>(limits[MinHeight]);
    PriceTable table;
    table.reserve(rows);
    QStringList& widths = table.emplace_back();
    widths.append(QString());
    for (int c = 1; c < cols; ++c)
        widths.append(QString::number(minWidth + (c - 1) * input.step));
    const QString& pattern = DecimalsPattern(input.decimals);
    const QString& whole = DecimalsPattern(0);
    for (int r = 1; r < rows; ++r) {
        const int height = minHeight + (r - 1) * input.step;
        QStringList& row = table.emplace_back();
        row.reserve(cols);
        row.append(QString::number(height));
        for (int c = 1; c < cols; ++c) {
            const int width = minWidth + (c - 1) * input.step;
            const float price = InterpolatePrice(limits, input.percent, width, height);
            // A price the table stores whole is shown whole, so that what is
            // shown is what is stored.
            row.append(FormatSinglePattern(
                price, double(price) >= SmallestWholeStoredPrice ? whole : pattern));
        }
    }
    return table;
}

// Widths come from the header row and heights from column 0 of row 1 and the last row. Prices come
// from cells 1 and lastCol of those rows; value() yields an empty text where a price row is
// shorter than the header.
std::array<QString, 8> AutomaticInputsFromTable(const PriceTable& table) {
    std::array<QString, 8> boxes;
    if (table.size() < 3 || table[0].size() < 3) {
        boxes.fill(QStringLiteral("0"));
        return boxes;
    }
    const QStringList& first = table[0];
    const QStringList& second = table[1];
    const QStringList& last = table.back();
    const qsizetype lastCol = first.size() - 1;
    boxes = {first[1],  first[lastCol],        second[0], last[0],
             second[1], second.value(lastCol), last[1],   last.value(lastCol)};
    return boxes;
}

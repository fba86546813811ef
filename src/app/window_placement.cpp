/*
 * Reads a window placement from fixed-width text: four number fields of five characters at offsets
 * 0, 5, 10 and 15, then one state digit at offset 20. A field that does not read as a number stays
 * empty, and the text "*error*" gives a placement with every field empty.
 */
#include "app/window_placement.h"

#include "shell/vb_text.h"

namespace {
constexpr int FieldWidth = 5;

std::optional<int> wholeNumberField(const QString& value, int index) {
    // Field index 2, for example, is characters 10 to 14; a field cut short by a short value, or
    // one that is not a whole number, fails toInt and gives no value.
    const QString field = VbTrim(value.mid(index * FieldWidth, FieldWidth));
    bool ok = false;
    const int number = field.toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}
} // namespace

WindowPlacement ParseWindowPlacement(const QString& value) {
    WindowPlacement placement;
    if (value == QStringLiteral("*error*"))
        return placement;
    placement.left = wholeNumberField(value, 0);
    placement.top = wholeNumberField(value, 1);
    placement.width = wholeNumberField(value, 2);
    placement.height = wholeNumberField(value, 3);
    if (value.size() > 4 * FieldWidth) {
        const QChar digit = value.at(4 * FieldWidth);
        // Only the digits 0, 1 and 2 are taken as a state; any other character leaves the state
        // empty.
        if (digit >= u'0' && digit <= u'2')
            placement.state = static_cast<PlacementState>(digit.unicode() - u'0');
    }
    return placement;
}

#pragma once
// Whether the user changed a figure box of a price list. A box shows its
// stored figure as a text that may hold fewer digits than the figure; saving
// such a box back would cut the digits it does not show. So a box counts as
// changed only when its text differs from the text it was given when the
// figure came on show: typing away and back again changes nothing.

#include <QString>
#include <optional>

// shown: the text the box was given when its stored figure came on show;
// nullopt where it showed none.
inline bool BoxLeftAsShown(const QString& box, const std::optional<QString>& shown) {
    return shown && box == *shown;
}

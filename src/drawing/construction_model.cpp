/*
 * Converts between bar entries of the line table and Bar values, and finds where the table ends.
 * Parsing needs exactly six characters, a hyphen at index 2, four grid digits 0-8 and 'k' or 'o'.
 * Formatting writes that layout back, so "02-82o" gives x1 0, y1 2, x2 8, y2 2 and returns to the
 * same text.
 */
#include "drawing/construction_model.h"

namespace {
int gridDigit(QChar c) {
    if (c < u'0' || c > u'8')
        return -1;
    return c.unicode() - u'0';
}
} // namespace

std::optional<Bar> ParseLineEntry(const QString& entry) {
    if (entry.size() != 6 || entry.at(2) != u'-')
        return std::nullopt;
    Bar bar;
    bar.x1 = gridDigit(entry.at(0));
    bar.y1 = gridDigit(entry.at(1));
    bar.x2 = gridDigit(entry.at(3));
    bar.y2 = gridDigit(entry.at(4));
    if (bar.x1 < 0 || bar.y1 < 0 || bar.x2 < 0 || bar.y2 < 0)
        return std::nullopt;
    const QChar kind = entry.at(5);
    if (kind == u'k')
        bar.vertical = true;
    else if (kind == u'o')
        bar.vertical = false;
    else
        return std::nullopt;
    return bar;
}

QString FormatLineEntry(const Bar& bar) {
    return QStringLiteral("%1%2-%3%4%5")
        .arg(bar.x1)
        .arg(bar.y1)
        .arg(bar.x2)
        .arg(bar.y2)
        .arg(QChar(bar.vertical ? u'k' : u'o'));
}

// A fresh model holds the marker in slot 0, so this gives 0.
int LineTableLength(const ConstructionModel& model) {
    for (int i = 0; i < LineSlots; ++i) {
        if (model.LineTable[static_cast<size_t>(i)] == LineEndMarker)
            return i;
    }
    return LineSlots;
}

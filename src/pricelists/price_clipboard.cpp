/*
 * Moves price tables between the grid and spreadsheet clipboard text. A copy flattens the table to
 * TAB-ended cells and LF-ended rows. A paste goes through ReadPastedTable, which cuts the text
 * into lines and cell views, reads each cell with ReadPastedNumber and settles ambiguous cells
 * only after every other cell has shown the paste's decimal mark. The resulting PastedPrices keeps
 * the source text and each row's span in it, so UnstorablePastedPrice can quote a cell as typed.
 * PastedPriceGridString expects a table that check has passed, while PastedDisplayTable formats
 * the same values for showing.
 */
#include "pricelists/price_clipboard.h"

#include "shell/number_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringView>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

// The final length is counted first, one TAB per cell and one line feed per row, so the text is
// built in one allocation: a 2 x 3 table of 4-character cells needs 2 x (3 x 5 + 1) = 32 units.
QString PriceTableClipboardText(const PriceTable& table) {
    qsizetype size = 0;
    for (const QStringList& row : table) {
        for (const QString& cell : row)
            size += cell.size() + 1;
        ++size;
    }
    QString text;
    text.reserve(size);
    for (const QStringList& row : table) {
        for (const QString& cell : row) {
            text += cell;
            text += u'\t';
        }
        text += u'\n';
    }
    return text;
}

void CopyGridToClipboard(const PriceTable& table) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(PriceTableClipboardText(table));
}

namespace {

// Only ASCII digits count, so digits of other scripts make a cell Unreadable.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Digits in groups of three after a first group of one to three.
bool IsGroupedWhole(QStringView whole, QChar mark) {
    // group counts the digits since the last mark, and first stays true until a mark is met.
    // "1,234,567" passes with groups of 1, 3 and a final 3. "12,34" fails on its two-digit last
    // group, and ",123" fails on an empty first group.
    qsizetype group = 0;
    bool first = true;
    for (const QChar c : whole) {
        if (c == mark) {
            if (group == 0 || group > 3 || (!first && group != 3))
                return false;
            first = false;
            group = 0;
        } else {
            ++group;
        }
    }
    return first || group == 3;
}

// Ten zeros are written for an empty cell and for the corner in the stored grid text.
const QString EmptyStoredCell = QStringLiteral("0000000000");

// The grouping reading of a cell with one mark before three digits.
QChar OtherMark(QStringView cell) {
    // Used for headings only: the mark the cell does not contain is offered as the decimal one, so
    // the single mark in "1.000" or "1,000" groups and gives 1000.
    return cell.contains(u',') ? QChar(u'.') : QChar(u',');
}

} // namespace

// A row outside Lines, a negative column, or a column past the line's last TAB gives an empty
// view. So does any column of a blank row, since its span is (0, 0). The column is found by
// skipping col TABs from the line's start.
QStringView PastedPrices::pastedText(int row, int col) const {
    if (row < 0 || size_t(row) >= Lines.size() || col < 0)
        return {};
    QStringView line = QStringView(Source).mid(Lines[size_t(row)].first, Lines[size_t(row)].second);
    for (int c = 0; c < col; ++c) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0)
            return {};
        line = line.mid(tab + 1);
    }
    const qsizetype tab = line.indexOf(u'\t');
    return tab < 0 ? line : line.left(tab);
}

QString QuotedCellText(QStringView text) {
    const QStringView t = text.trimmed();
    QString quoted;
    // With more units than kept, the "…" is appended after the loop.
    qsizetype kept = std::min<qsizetype>(t.size(), QuotedCellLength);
    // A cut never halves a character written as two units.
    if (kept < t.size() && t[kept - 1].isHighSurrogate() && t[kept].isLowSurrogate())
        --kept;
    for (qsizetype i = 0; i < kept; ++i) {
        const QChar c = t[i];
        // A surrogate without its partner is quoted like a control character. The check looks at
        // the full text, so a pair is judged by both halves even at the cut.
        const bool lone =
            (c.isHighSurrogate() && (i + 1 >= t.size() || !t[i + 1].isLowSurrogate())) ||
            (c.isLowSurrogate() && (i == 0 || !t[i - 1].isHighSurrogate()));
        if (c.category() == QChar::Other_Control || lone) {
            const ushort code = c.unicode();
            quoted += code < 0x100 ? QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'))
                                   : QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    if (t.size() > kept)
        quoted += u'…';
    return quoted;
}

PastedNumber ReadPastedNumber(QStringView text, QChar decimalMark) {
    QStringView t = text.trimmed();
    if (t.isEmpty())
        return {PastedNumberKind::Empty, 0, QChar()};
    // A leading minus is removed so the rest reads as a plain number. A negative result is
    // reported with its value rather than refused here.
    bool negative = false;
    if (t.front() == u'-') {
        negative = true;
        t = t.mid(1);
    }
    qsizetype digits = 0, commas = 0, dots = 0, lastComma = -1, lastDot = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (IsDigit(c)) {
            ++digits;
        } else if (c == u',') {
            ++commas;
            lastComma = i;
        } else if (c == u'.') {
            ++dots;
            lastDot = i;
        } else {
            // Any other character refuses the cell, including a space inside, an exponent letter,
            // a plus or a second minus.
            return {PastedNumberKind::Unreadable, 0, QChar()};
        }
    }
    if (digits == 0)
        return {PastedNumberKind::Unreadable, 0, QChar()};

    QChar groupMark;
    qsizetype decimalAt = -1;
    // With both marks, the last one is the decimal. In "1.234,56" the comma is last, so "."
    // groups, there must be exactly one comma, and "1234.56" is converted.
    if (commas > 0 && dots > 0) {
        const bool commaLast = lastComma > lastDot;
        groupMark = commaLast ? u'.' : u',';
        if ((commaLast ? commas : dots) != 1)
            return {PastedNumberKind::Unreadable, 0, QChar()};
        decimalAt = commaLast ? lastComma : lastDot;
    } else if (commas + dots > 1) {
        groupMark = commas > 0 ? u',' : u'.';
    } else if (commas + dots == 1) {
        decimalAt = commas > 0 ? lastComma : lastDot;
        const QChar mark = t[decimalAt];
        const QStringView whole = t.left(decimalAt);
        const QStringView fraction = t.mid(decimalAt + 1);
        // "1.250" is 1250 with a grouping mark or 1.25 with a decimal one.
        if (fraction.size() == 3 && !whole.isEmpty() && whole.size() <= 3 &&
            whole.front() != u'0') {
            if (negative)
                return {PastedNumberKind::Negative, 0, QChar()};
            if (decimalMark.isNull())
                return {PastedNumberKind::Ambiguous, 0, QChar()};
            // When the given decimal mark differs from the cell's mark, that mark groups: "1.250"
            // with "," given becomes 1250 and shows ",".
            if (decimalMark != mark) {
                groupMark = mark;
                decimalAt = -1;
            }
        }
    }
    // What this cell shows of the paste's marks: its decimal separator, or
    // the other mark when it groups with one.
    const QChar shownDecimal = decimalAt >= 0       ? t[decimalAt]
                               : groupMark.isNull() ? QChar()
                               : groupMark == u','  ? QChar(u'.')
                                                    : QChar(u',');

    const QStringView whole = decimalAt < 0 ? t : t.left(decimalAt);
    const QStringView fraction = decimalAt < 0 ? QStringView() : t.mid(decimalAt + 1);
    if (!groupMark.isNull() && (whole.isEmpty() || !IsGroupedWhole(whole, groupMark)))
        return {PastedNumberKind::Unreadable, 0, QChar()};
    for (const QChar c : fraction)
        if (!IsDigit(c))
            return {PastedNumberKind::Unreadable, 0, QChar()};

    // Only digits and one "." reach the conversion: a "0" for a missing whole
    // part, the digits, the point and the decimals. Any cell is read whole;
    // a price's few digits stay on the stack.
    const qsizetype needed =
        std::max<qsizetype>(whole.size(), 1) + (fraction.isEmpty() ? 0 : fraction.size() + 1);
    // needed counts the whole part with its grouping marks, so it never falls short of what is
    // written: "1.234,56" needs 5 + 3 = 8 chars and writes 7. Cells longer than 64 use the heap
    // string instead.
    char local[64];
    std::string longer;
    char* plain = local;
    if (needed > qsizetype(sizeof local)) {
        longer.resize(size_t(needed));
        plain = longer.data();
    }
    qsizetype length = 0;
    for (const QChar c : whole)
        if (c != groupMark)
            plain[length++] = char(c.unicode());
    if (length == 0)
        plain[length++] = '0';
    if (!fraction.isEmpty()) {
        plain[length++] = '.';
        for (const QChar c : fraction)
            plain[length++] = char(c.unicode());
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain, plain + length, value);
    // from_chars also fails on a value beyond the range of double. The whole buffer must be
    // consumed, and an infinite result is refused.
    if (error != std::errc() || end != plain + length || !std::isfinite(value))
        return {PastedNumberKind::Unreadable, 0, QChar()};
    // Only a value above zero is made negative, so "-0" or "-0,00" reads as the Number 0.
    if (negative && value > 0)
        return {PastedNumberKind::Negative, -value, shownDecimal};
    return {PastedNumberKind::Number, value, shownDecimal};
}

std::variant<PastedPrices, PasteProblem> ReadPastedTable(const QString& text) {
    const QStringView all(text);
    // At most MaxPastedRows lines of at most MaxPastedCols cells are ever
    // kept: a text that would need more is refused where that shows.
    std::vector<std::vector<QStringView>> lines;
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    qsizetype widest = 0;
    // Blank lines count as rows only once a line with cells follows them:
    // blank lines after the table are the end of the copy.
    qsizetype blankLines = 0;
    std::optional<PasteProblem> refused;
    // endLine drops one trailing TAB first, so "a\tb\t" is two cells. A line of spaces without a
    // TAB is blank and waits in blankLines.
    const auto endLine = [&](QStringView line) {
        if (line.endsWith(u'\t'))
            line.chop(1);
        if (line.trimmed().isEmpty() && !line.contains(u'\t')) {
            ++blankLines;
            return;
        }
        // The pending blank lines count too, because they are about to become rows: with 600 rows
        // already kept, the next line with cells is refused as TooManyRows.
        if (qsizetype(lines.size()) + blankLines >= MaxPastedRows) {
            refused = PasteProblem{PasteProblem::Kind::TooManyRows, MaxPastedRows, 0, {}};
            return;
        }
        for (; blankLines > 0; --blankLines) {
            lines.push_back({QStringView()});
            spans.emplace_back(0, 0);
        }
        std::vector<QStringView> cells;
        qsizetype from = 0;
        for (;;) {
            // A line may hold MaxPastedCols cells. Reaching that count with another TAB still to
            // follow refuses it, giving the row index the line would have had.
            if (qsizetype(cells.size()) == MaxPastedCols) {
                refused = PasteProblem{
                    PasteProblem::Kind::TooManyCols, int(lines.size()), MaxPastedCols, {}};
                return;
            }
            const qsizetype tab = line.indexOf(u'\t', from);
            cells.push_back(line.mid(from, tab < 0 ? line.size() - from : tab - from));
            if (tab < 0)
                break;
            from = tab + 1;
        }
        widest = std::max<qsizetype>(widest, cells.size());
        lines.push_back(std::move(cells));
        // The span is taken after the trailing TAB was chopped, as the view's offset into the
        // whole text.
        spans.emplace_back(line.data() - all.data(), line.size());
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size() && !refused; ++i) {
        const QChar c = all[i];
        if (c != u'\r' && c != u'\n')
            continue;
        endLine(all.mid(start, i - start));
        // CR LF counts as one line end, and a lone CR or LF ends a line too.
        if (c == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A last line without a line end still counts. Blank lines left pending at the end never
    // become rows.
    if (!refused && start < all.size())
        endLine(all.mid(start));
    if (refused)
        return *refused;
    // A table needs a heading row, a heading column and a price: fewer than two rows, or no line
    // with two cells, is TooSmall.
    if (lines.size() < 2 || widest < 2)
        return PasteProblem{PasteProblem::Kind::TooSmall, 0, 0, {}};

    PastedPrices prices;
    prices.Rows = int(lines.size());
    prices.Cols = int(widest);
    // Cells start without a value, so the ends of short lines, blank rows and the corner stay
    // empty.
    prices.Cells.resize(size_t(prices.Rows) * size_t(prices.Cols));
    prices.Source = text;
    prices.Lines = std::move(spans);
    // The decimal mark the cells show; null while none does, and a space
    // once two cells disagree.
    QChar pasteDecimal;
    // Ambiguous cells wait here until every other cell has been read and has shown its decimal
    // mark.
    std::vector<std::pair<int, int>> ambiguous;
    const auto problemAt = [&lines](PasteProblem::Kind kind, int r, int c) {
        return PasteProblem{kind, r, c, QuotedCellText(lines[size_t(r)][size_t(c)])};
    };
    for (int r = 0; r < prices.Rows; ++r) {
        const std::vector<QStringView>& cells = lines[r];
        for (int c = 0; c < int(cells.size()); ++c) {
            // The corner is emptied whatever it holds: spreadsheets often
            // label it.
            if (r == 0 && c == 0)
                continue;
            PastedNumber number = ReadPastedNumber(cells[c]);
            // A width or height is whole millimetres: "1.000" is a thousand,
            // and tells how the paste writes its decimals.
            if (number.kind == PastedNumberKind::Ambiguous && (r == 0 || c == 0))
                number = ReadPastedNumber(cells[c], OtherMark(cells[c]));
            switch (number.kind) {
            case PastedNumberKind::Empty:
                break;
            case PastedNumberKind::Negative:
                return problemAt(PasteProblem::Kind::Negative, r, c);
            case PastedNumberKind::Unreadable:
                return problemAt(PasteProblem::Kind::Unreadable, r, c);
            case PastedNumberKind::Ambiguous:
                ambiguous.emplace_back(r, c);
                break;
            case PastedNumberKind::Number:
                // Rounds, even to whole, beyond the ten digits of a cell.
                if (number.value >= double(LargestStoredPrice) + 0.5)
                    return problemAt(PasteProblem::Kind::TooLarge, r, c);
                prices.Cells[size_t(r) * prices.Cols + c] = number.value;
                // A cell showing no mark leaves pasteDecimal as it is. A second, different mark
                // turns it into a space, and it stays a space.
                if (!number.decimalMark.isNull() && pasteDecimal != number.decimalMark)
                    pasteDecimal = pasteDecimal.isNull() ? number.decimalMark : QChar(u' ');
                break;
            }
        }
    }
    // A deferred cell is at most six digits whichever way it reads, so it needs no size check.
    // Read with the paste's own mark, "1.250" becomes 1250 where "," is the decimal and 1.25 where
    // "." is.
    for (const auto& [r, c] : ambiguous) {
        if (pasteDecimal.isNull())
            return problemAt(PasteProblem::Kind::Ambiguous, r, c);
        if (pasteDecimal == u' ')
            return problemAt(PasteProblem::Kind::MarksDisagree, r, c);
        const PastedNumber number = ReadPastedNumber(lines[size_t(r)][size_t(c)], pasteDecimal);
        prices.Cells[size_t(r) * prices.Cols + c] = number.value;
    }
    return prices;
}

std::optional<PasteProblem> UnstorablePastedPrice(const PastedPrices& prices) {
    for (int r = 0; r < prices.Rows; ++r) {
        for (int c = 0; c < prices.Cols; ++c) {
            const std::optional<double>& value = prices.at(r, c);
            // Empty cells and the corner are skipped, so only a filled cell that
            // FitsStoredPriceCell rejects stops the scan.
            if (!value || (r == 0 && c == 0) || FitsStoredPriceCell(*value))
                continue;
            // A value that fits once rounded to whole, but not with its decimals, is WholeOnly.
            const bool fitsWhole = RoundHalfAwayFromZero(*value, 0) <= double(LargestStoredPrice);
            // The reading refused a heading too large as pasted: here it grew
            // by being made millimetres.
            const bool madeMillimetres = prices.HeadingsFromCentimetres && (r == 0 || c == 0);
            return PasteProblem{fitsWhole         ? PasteProblem::Kind::WholeOnly
                                : madeMillimetres ? PasteProblem::Kind::TooLargeInMillimetres
                                                  : PasteProblem::Kind::TooLarge,
                                r, c, QuotedCellText(prices.pastedText(r, c))};
        }
    }
    return std::nullopt;
}

PriceTable PastedDisplayTable(const PastedPrices& prices, int decimals) {
    // Headings use the whole pattern "0", and a missing heading shows as 0. Prices use the
    // decimals pattern, except from 1e7 on, where the whole pattern is used.
    const QString& pattern = DecimalsPattern(decimals);
    const QString whole = QStringLiteral("0");
    const QString zero = FormatPattern(0, pattern);
    PriceTable table;
    table.reserve(prices.Rows);
    for (int r = 0; r < prices.Rows; ++r) {
        QStringList row;
        row.reserve(prices.Cols);
        for (int c = 0; c < prices.Cols; ++c) {
            const std::optional<double>& value = prices.at(r, c);
            if (r == 0 && c == 0)
                row.append(QString());
            else if (r == 0 || c == 0)
                row.append(FormatPattern(value.value_or(0), whole));
            else if (!value)
                row.append(zero);
            else
                row.append(FormatPattern(*value, *value >= 1e7 ? whole : pattern));
        }
        table.append(std::move(row));
    }
    return table;
}

QString PastedPriceGridString(const PastedPrices& prices) {
    QString text;
    // Room is reserved for ten characters per cell, the length of EmptyStoredCell, plus one "^"
    // per row.
    text.reserve(qsizetype(prices.Rows) * (qsizetype(prices.Cols) * 10 + 1));
    for (int r = 0; r < prices.Rows; ++r) {
        for (int c = 0; c < prices.Cols; ++c) {
            const std::optional<double>& value = prices.at(r, c);
            std::optional<QString> cell;
            if (value && !(r == 0 && c == 0))
                cell = StoredPriceCell(*value);
            text += cell ? *cell : EmptyStoredCell;
        }
        text += u'^';
    }
    return text;
}

/*
 * Reads a spreadsheet file back by extracting its XML parts with the unzip tool. The styles and
 * shared strings are read first, then the first worksheet's cells, each given its value and the
 * look of its style. Finally the workbook's sheet name is read. Only a file whose first worksheet
 * could be extracted is marked ok.
 */
#include "xlsx_reader.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <vector>

namespace {

// A cell style flattened from the font, fill, border and number format its indexes point to.
struct Style {
    QString numberFormat;
    bool bold = false;
    double fontSize = 11;
    QString fill;
    bool bordered = false;
};

// Only formats 1 and 2 are known; every other built-in id, General included, gives an empty
// format.
QString BuiltInFormat(int id) {
    switch (id) {
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("0.00");
    default:
        return QString();
    }
}

// Fonts, fills and borders are kept in file order, so an index from an xf is a position in these
// lists. section records the list being read, so xf entries under cellStyleXfs are skipped.
std::vector<Style> ReadStyles(const QByteArray& xml) {
    QHash<int, QString> formats;
    struct Font {
        bool bold = false;
        double size = 11;
    };
    std::vector<Font> fonts;
    std::vector<QString> fills;
    std::vector<bool> borders;
    std::vector<Style> styles;
    QXmlStreamReader reader(xml);
    QString section;
    // Counts the thin sides of the current border; the border is pushed on its end tag, bordered
    // only at four. With thin left, right and top but no bottom, the count is 3 and the border is
    // not bordered.
    int thinSides = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        if (reader.isEndElement() && name == u"border")
            borders.push_back(thinSides == 4);
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (name == u"fonts" || name == u"fills" || name == u"borders" || name == u"cellXfs" ||
            name == u"cellStyleXfs")
            section = name.toString();
        else if (name == u"numFmt")
            formats.insert(a.value(QLatin1StringView("numFmtId")).toInt(),
                           a.value(QLatin1StringView("formatCode")).toString());
        else if (name == u"font" && section == u"fonts")
            fonts.push_back({});
        else if (name == u"b" && section == u"fonts")
            fonts.back().bold = true;
        else if (name == u"sz" && section == u"fonts")
            fonts.back().size = a.value(QLatin1StringView("val")).toDouble();
        else if (name == u"fill")
            fills.push_back(QString());
        else if (name == u"fgColor" && section == u"fills")
            fills.back() = a.value(QLatin1StringView("rgb")).toString();
        else if (name == u"border")
            thinSides = 0;
        else if ((name == u"left" || name == u"right" || name == u"top" || name == u"bottom") &&
                 a.value(QLatin1StringView("style")) == u"thin")
            ++thinSides;
        else if (name == u"xf" && section == u"cellXfs") {
            // A numFmt declared in the file wins over a built-in one: id 2 with no numFmt gives
            // "0.00", while id 164 with none gives an empty format.
            const int format = a.value(QLatin1StringView("numFmtId")).toInt();
            const size_t font = a.value(QLatin1StringView("fontId")).toUInt();
            const size_t fill = a.value(QLatin1StringView("fillId")).toUInt();
            const size_t border = a.value(QLatin1StringView("borderId")).toUInt();
            Style style;
            style.numberFormat = formats.contains(format) ? formats[format] : BuiltInFormat(format);
            // An index past its list leaves the default of not bold, size 11, no fill and no
            // border.
            if (font < fonts.size()) {
                style.bold = fonts[font].bold;
                style.fontSize = fonts[font].size;
            }
            style.fill = fill < fills.size() ? fills[fill] : QString();
            style.bordered = border < borders.size() && borders[border];
            styles.push_back(style);
        }
    }
    return styles;
}

// Each si starts an entry and every t inside it is appended, so rich text in several runs reads as
// one string. Positions match the indexes that cells of type s hold.
QStringList ReadSharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si")
            strings.append(QString());
        else if (reader.isStartElement() && reader.name() == u"t")
            strings.back() += reader.readElementText();
    }
    return strings;
}

} // namespace

XlsxReader::XlsxReader(const QString& path) : path_(path) {
    // Without a sheet part, ok_ stays false and no cell is stored.
    const QByteArray sheet = part(QStringLiteral("xl/worksheets/sheet1.xml"));
    if (sheet.isEmpty())
        return;
    const std::vector<Style> styles = ReadStyles(part(QStringLiteral("xl/styles.xml")));
    const QStringList strings = ReadSharedStrings(part(QStringLiteral("xl/sharedStrings.xml")));

    QXmlStreamReader reader(sheet);
    XlsxCell* current = nullptr;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == u"c") {
            // Cells are keyed by their reference, such as "B3"; a cell without a t attribute is
            // numeric.
            current = &cells_[a.value(QLatin1StringView("r")).toString()];
            current->present = true;
            current->type = a.hasAttribute(QLatin1StringView("t"))
                                ? a.value(QLatin1StringView("t")).toString()
                                : QStringLiteral("n");
            // A missing s reads as 0 and takes the first style.
            const size_t s = a.value(QLatin1StringView("s")).toUInt();
            if (s < styles.size()) {
                current->numberFormat = styles[s].numberFormat;
                current->bold = styles[s].bold;
                current->fontSize = styles[s].fontSize;
                current->fill = styles[s].fill;
                current->bordered = styles[s].bordered;
            }
        } else if (reader.name() == u"v" && current) {
            const QString v = reader.readElementText();
            current->value = current->type == u"s" ? strings.value(v.toInt()) : v;
        }
    }
    // Each sheet element overwrites the name, so the last sheet listed is kept.
    QXmlStreamReader book(part(QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd())
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == u"sheet")
            sheetName_ = book.attributes().value(QLatin1StringView("name")).toString();
    ok_ = true;
}

// unzip -p writes the member to its output; a nonzero exit, as for a missing member or file, gives
// empty bytes.
QByteArray XlsxReader::part(const QString& name) const {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path_, name});
    unzip.waitForFinished();
    return unzip.exitCode() == 0 ? unzip.readAllStandardOutput() : QByteArray();
}

// unzip -Z1 lists the member names one per line.
QStringList XlsxReader::parts() const {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path_});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

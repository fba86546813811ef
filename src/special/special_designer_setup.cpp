/*
 * Builds the fixed content the special designer is filled from. This covers the hardware
 * categories with their kind codes, and the widths and headings of the cutting list, the hardware
 * summary and the accessory grids. It also builds the entries of the cutting-list row editor's
 * lists. Each column set is padded to the count its grid is built with.
 */
#include "special/special_designer_setup.h"

#include "shell/translation.h"
#include "special/special_designer_variants.h"

namespace {
// One twip wide, so a column of this width is effectively out of sight.
constexpr int HiddenWidth = 1;
} // namespace

// Built once on the first call and then shared. The entries are not in code order, so a category's
// place in the list is not its code.
const std::array<HardwareKind, HardwareKindCount>& HardwareKinds() {
    // Kind codes 9, 14, 16, 17, 19 and 20 have no category of their own.
    static const std::array<HardwareKind, HardwareKindCount> kinds = {{
        {"Lastixa profil", 0},
        {"Lastixa yalosis", 1},
        {"Tapes Mpini", 3},
        {"Tapes Nerostalakti", 4},
        {"Tapes Katokasi", 5},
        {"Takakia yalosis", 8},
        {"Syndeseis pixakia", 11},
        {"Syndeseis kasas-katokasi", 7},
        {"Vourtsakia Steganosis", 6},
        {"Gonies Syndesis profil", 12},
        {"Profil epikalypsis", 21},
        {"Profil thermodiakopis", 10},
        {"Enisxyseis PVC", 2},
        {"Bides oplismou", 13},
        {"Syndeseis taf", 15},
        {"Diafora ylika", 18},
    }};
    return kinds;
}

QList<GridColumn> CuttingListColumns() {
    QList<GridColumn> columns;
    columns.append({HiddenWidth, QString()});
    columns.append({3000, Translate(QStringLiteral("Profil"))});
    columns.append({HiddenWidth, QString()});
    columns.append({750, Translate(QStringLiteral("Gonies"))});
    columns.append({1300, Translate(QStringLiteral("Ypologismos"))});
    // The pieces heading is the translation's first three characters followed by a dot.
    const QString pieces = Translate(QStringLiteral("Temaxia")).left(3) + u'.';
    for (int v = 0; v < VariantCount; ++v) {
        columns.append({600, QStringLiteral("+/-")});
        columns.append({400, pieces});
    }
    // Five leading columns plus two per variant make 23; seven hidden ones bring the total to
    // CuttingListColumnCount.
    while (columns.size() < CuttingListColumnCount)
        columns.append({HiddenWidth, QString()});
    return columns;
}

QList<GridColumn> HardwareSummaryColumns() {
    QList<GridColumn> columns;
    columns.append({HiddenWidth, QString()});
    columns.append({5050, Translate(QStringLiteral("Eidos"))});
    // Columns 2 to 4 are hidden, so variant v's heading falls at column 5 + 2v. That is the same
    // index as its cutting-list pair.
    for (int c = 2; c <= 4; ++c)
        columns.append({HiddenWidth, QString()});
    // The variant headings follow the variant names.
    for (int v = 0; v < VariantCount; ++v) {
        columns.append({SummaryVariantColumnTwips, QString()});
        columns.append({HiddenWidth, QString()});
    }
    while (columns.size() < CuttingListColumnCount)
        columns.append({HiddenWidth, QString()});
    return columns;
}

QList<GridColumn> AccessoryGridColumns() {
    QList<GridColumn> columns{{500, QStringLiteral("N")}, {800, QStringLiteral("/")}};
    // Columns 2 to 10 are headed C1 to C9, one per variant, so the total is
    // AccessoryGridColumnCount.
    for (int c = 2; c < AccessoryGridColumnCount; ++c)
        columns.append({1000, QStringLiteral("C%1").arg(c - 1)});
    return columns;
}

QStringList DivideOrMultiplyEntries() {
    return {QStringLiteral("  / "), QStringLiteral("  X ")};
}

QStringList DivisorEntries() {
    QStringList entries;
    for (int n = 1; n <= 9; ++n)
        entries.append(u' ' + QString::number(n));
    return entries;
}

QStringList LengthSourceEntries() {
    return {Translate(QStringLiteral("Platos")), Translate(QStringLiteral("Ypsos"))};
}

QStringList MinusOrPlusEntries() {
    return {QStringLiteral("  - "), QStringLiteral("  + ")};
}

QStringList AngleEntries() {
    return {QStringLiteral("45"), QStringLiteral("90"), QStringLiteral("135")};
}

// When from is greater than to, the list is empty.
QStringList NumberEntries(int from, int to) {
    QStringList entries;
    for (int n = from; n <= to; ++n)
        entries.append(QString::number(n));
    return entries;
}

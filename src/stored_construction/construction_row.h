#pragma once
// The stored construction: everything that reads and writes a construction's
// row of Kufomata and its pictures, with no window in it. The designers edit
// what is kept here, the price lists and the special designer read and write
// their columns through it, and the catalogue finds its pictures with it; so
// it stands below all of them and includes none.
//
// One construction of the catalogue is one row of Kufomata. This is the part
// of the row that the standard designer reads and writes, column by column as
// stored; the packed columns are made and read by drawing_string.h,
// series_matrix.h and construction_row_fields.h.

#include "shell/database.h"
#include "shell/result.h"

#include <QString>
#include <optional>

// The most characters a box of an accounting figure (NumGen1..3) takes, in
// the designers and the price list alike.
inline constexpr int AccountingFigureWidth = 20;

struct ConstructionRow {
    int Katigoria = 0;
    QString Perigrafi;
    QString Kodekf;
    QString NumTxt1;
    QString NumTxt2;
    // The first accounting figure. Another window (the price list) may store
    // it while the designer is open, so a save writes it only when it is set:
    // the designer sets it only when the user changed it.
    std::optional<double> NumGen1;
    // Read only: no designer writes them.
    double NumGen2 = 0;
    double NumGen3 = 0;
    QString MinMaxKuf; // SizeLimits
    QString fores;     // OpeningFlags
    QString Korbel;    // DrawingString
    QString NewKerdos; // profit SeriesMatrix
    QString Ergatora;  // labour-hours SeriesMatrix
    QString Prosteta;  // ExtrasString head
    // The special designer's other prices, followed by the price list's own
    // records. Read when the column holds a value; written only when set,
    // since only the special designer writes it.
    std::optional<QString> AlloiTimos;

    friend bool operator==(const ConstructionRow&, const ConstructionRow&) = default;
};

// The row of a construction; null texts read as empty texts and null figures
// as 0 (NumGen1 is always set). An error when no row has that ID.
Result<ConstructionRow> LoadConstructionRow(const Database& db, int id);
// The same, telling a missing row (nullopt) from a read that failed (an
// error: the database busy or damaged).
Result<std::optional<ConstructionRow>> FindConstructionRow(const Database& db, int id);

// Adds the row in one transaction; returns its new ID. The columns this row
// does not hold keep their defaults.
Result<int> InsertConstructionRow(const Database& db, const ConstructionRow& row);

// The same two writes inside a transaction the caller holds.
Result<int> InsertConstructionRowInTransaction(const Database& db, const ConstructionRow& row);
Status UpdateConstructionRowInTransaction(const Database& db, int id, const ConstructionRow& row);

// Rewrites the row of that ID in one transaction; NumGen2, NumGen3 and every
// other column are left as they are. A row that no longer exists is an error:
// it is never added again.
Status UpdateConstructionRow(const Database& db, int id, const ConstructionRow& row);

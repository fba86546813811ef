#pragma once
// The cutting list of a special construction, without the widgets.
//
// The window keeps the list as a plain QList<ProfileRow>, one entry per data
// row of its grid, and shows it cell by cell: column 0 the ProfileKey, 1 the
// profile, 2 the LengthCode, 3 the angles, 4 the formula, then the
// adjustment and pieces pair of each of the nine variants. Every edit (the
// row editor, the in-cell editor) changes the model first and the grid
// shows the result, so packing never reads a widget.
//
// Stored, the list is the ProfileListString: a 200-character head (nine
// variant names, the company, a marker) and one 250-character ProfileRow per
// row. No record ever shifts: every text is cut to its field when written,
// and every number is bounded before it reaches a pattern. Reading accepts
// what older rows hold: a partial last record is read from the characters it
// has, and a value without the marker that looks like an old labour-hours
// matrix reads as an empty list.

#include "shell/result.h"
#include "special/special_designer_variants.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <array>
#include <optional>

// Field widths of a stored row; the grid shows what is stored.
inline constexpr int ProfileKeyWidth = 9;
inline constexpr int ProfileTextWidth = 50;
inline constexpr int LengthCodeWidth = 24;
inline constexpr int LengthCodeFieldWidth = 30;
inline constexpr int AnglesTextWidth = 10;
inline constexpr int FormulaTextWidth = 20;
inline constexpr int AdjustmentTextWidth = 8;
inline constexpr int PiecesTextWidth = 2;
inline constexpr int ProfileRowWidth = 250;

// Largest values the fixed patterns hold.
inline constexpr int MaxKeyedProfileId = 999999;
inline constexpr int MaxKeyedSeries = 40;
inline constexpr double MaxAdjustment = 9999.9;
inline constexpr double MaxAngle = 999.9;
inline constexpr int MaxVariantPieces = 99;

// ----------------------------------------------------------------- ProfileKey
// "000123-02": the profile ID in six digits, "-", the series in two.
struct ProfileKey {
    int profileId = 0;
    int series = 0;

    friend bool operator==(const ProfileKey&, const ProfileKey&) = default;
};

// Refuses an ID outside 1..999999 or a series outside 1..40, which would
// give a key of another length.
Result<QString> FormatProfileKey(const ProfileKey& key);
// Positions 1-6 and 8-9 of a key of nine or more characters; nullopt when
// they hold no numbers.
std::optional<ProfileKey> ParseProfileKey(const QString& key);

// ----------------------------------------------------------------- LengthCode
// The row editor's settings, kept inside the row (24 characters).
struct LengthCode {
    int lengthSource = 0; // 0 width, 1 height
    int operation = 0;    // 0 divide, 1 multiply
    int factorIndex = 0;  // 0..8 for 1..9
    int sign = 0;         // 0 minus, 1 plus
    double adjustment = 0;
    int piecesIndex = 0; // 0..8 for 1..9 pieces
    double firstAngle = 0;
    double secondAngle = 0;
    int option = 0;                // 0..4, the position option
    bool profileAccessory = false; // "Exartimata profil"

    friend bool operator==(const LengthCode&, const LengthCode&) = default;
};

// Numbers are written as their magnitudes ("0012,5", "045,0"); refused when
// a value or an index does not fit its place.
Result<QString> FormatLengthCode(const LengthCode& code);
// The first 24 characters of a stored code (a loaded one carries six "0"
// behind); nullopt when a place holds no number or an index outside its list.
std::optional<LengthCode> ParseLengthCode(const QString& stored);

// --------------------------------------------------------- Variant cell texts
// The adjustment of a variant as the row editor writes it: "0" for zero,
// otherwise the sign and the magnitude with one decimal ("+12,5", "-3,0").
QString VariantAdjustmentText(int sign, double adjustment);
// What the in-cell editor writes for the text typed: an adjustment in the
// row editor's style, pieces as a whole number; "0" for a text that is no
// number or does not fit.
QString AdjustmentCellText(const QString& typed);
QString PiecesCellText(const QString& typed);

// ----------------------------------------------------------------- ProfileRow
struct VariantCells {
    QString adjustment; // column 5 + 2v
    QString pieces;     // column 6 + 2v

    friend bool operator==(const VariantCells&, const VariantCells&) = default;
};

struct ProfileRow {
    QString key;        // column 0
    QString profile;    // column 1
    QString lengthCode; // column 2: 24 characters, 30 once stored and read
    QString angles;     // column 3
    QString formula;    // column 4
    std::array<VariantCells, VariantCount> variants;

    friend bool operator==(const ProfileRow&, const ProfileRow&) = default;
};

inline constexpr int FirstVariantColumn = 5;
inline constexpr int LastProfileColumn = FirstVariantColumn + 2 * VariantCount - 1; // 22

// The text of grid column 0..22 of a row; empty for any other column.
QString ProfileRowCell(const ProfileRow& row, int column);
// Sets grid column 0..22; other columns are not part of a row.
void SetProfileRowCell(ProfileRow& row, int column, const QString& text);

// 250 characters, each field cut to its width and padded ("@", the length
// code with "0").
QString FormatProfileRow(const ProfileRow& row);
// A 250-character record, the "@" padding removed; the length code as stored.
ProfileRow ReadProfileRow(QStringView record);

// --------------------------------------------------------- ProfileListString
inline constexpr int ProfileListHeadWidth = 200;
inline const QString ProfileListMarker = QStringLiteral("---/////<<<<<>>>>>");
inline const QString DefaultVariantName = QStringLiteral("Basic");
inline constexpr int MaxHeadCompany = 99;

using VariantNames = std::array<QString, VariantCount>;

// The rows packed one after another; empty for an empty list.
QString ProfilesToString(const QList<ProfileRow>& rows);

// 200 characters: the names cut to 20 and padded (an empty first name is
// written as "Basic"), the company in two digits ("00" for none or one the
// two digits cannot hold), the marker.
QString FormatProfileListHead(const VariantNames& names, int company);

struct ProfileList {
    VariantNames variantNames;
    std::optional<int> company; // nullopt where the head holds no number
    QList<ProfileRow> rows;
};

// An old labour-hours value (without the marker, shorter than 99 characters
// or beginning with "000"): the default names and no rows.
bool IsOldProfileListFormat(const QString& stored);
// The head and the 250-character records after it. The body's length over
// 250, rounded half to even, is the number of rows: a partial last record
// fills its cells from the characters that exist (the missing ones give empty
// cells).
ProfileList ReadProfileList(const QString& stored);

// --------------------------------------------------- SeriesRecord, SeriesFlags
inline constexpr int SeriesRecordWidth = 65;

// A company's series column brought to its full 65 characters: a value
// shorter than 60 characters is a name alone and gets the flag ("0" when
// empty), the name padded (and cut) to 29 and the zero tail.
QString NormaliseSeriesRecord(const QVariant& value);
// The series name of a column as the cutting list lists it; a name of one
// character or none means no such series.
QString ProfileSeriesName(const QVariant& value);

// Whether a profile's Seires flags put it in series 1..40; flags shorter than
// 20 characters put it in none.
bool InSeries(const QVariant& seriesFlags, int series);

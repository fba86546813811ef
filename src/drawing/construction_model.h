#pragma once
// A construction is a frame divided by bars on an 8 x 8 grid into cells.
// The model is a value: each window that draws owns one and hands it to the
// drawing routines, so two open windows never draw each other's construction.

#include <QString>
#include <array>
#include <optional>

inline constexpr int LineSlots = 63;
inline constexpr int CellSlots = 65;
inline constexpr int GridLines = 8; // grid lines are numbered 0..8
inline const QString LineEndMarker = QStringLiteral("******");

// One cell of the construction: its leaf or opening type and where it lies.
struct CellRecord {
    quint8 CellType = 0;
    qint16 DirectionFlag = 0; // 0 normal, -1 mirrored
    quint8 Row = 0;           // 1-based: top grid line + 1
    quint8 Column = 0;        // 1-based: left grid line + 1
    quint8 ColumnSpan = 0;
    quint8 RowSpan = 0;

    friend bool operator==(const CellRecord&, const CellRecord&) = default;
};

struct ConstructionModel {
    ConstructionModel() { LineTable[0] = LineEndMarker; }

    // Six-character bar entries such as "02-82o", ended by "******".
    std::array<QString, LineSlots> LineTable;
    std::array<CellRecord, CellSlots> CellTable{};
    quint8 CellCount = 0;
    // Millimetres; when either is 0 or less the drawing area is square.
    qint16 ConstructionWidth = 0;
    qint16 ConstructionHeight = 0;
};

// A bar as read from a LineEntry: start and end grid points (0..8), start not
// after end, and whether it is vertical ("k") or horizontal ("o").
struct Bar {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool vertical = false;

    friend bool operator==(const Bar&, const Bar&) = default;
};

// The bar of a well-formed entry; nullopt for the end marker or anything
// malformed (a digit outside 0-8, a missing hyphen, an unknown kind letter).
std::optional<Bar> ParseLineEntry(const QString& entry);

// The six-character entry of a bar.
QString FormatLineEntry(const Bar& bar);

// How many slots are read before the end marker (63 when there is none).
int LineTableLength(const ConstructionModel& model);

#pragma once
// One profit percentage and/or one figure of labour hours for every standard
// construction at once. The promise: the update is all or nothing. The
// figures are checked before anything is written; the rows change in one
// transaction, so a failure on any row leaves every row as it was. Special constructions (category
// 50 and above) are never touched: their NewKerdos and Ergatora hold a picture path and a cutting
// list.

#include "shell/result.h"

#include <QString>
#include <functional>
#include <optional>

class Database;

// What the settings window asks for: each figure as typed, and whether it is
// to be applied.
struct GlobalUpdateInput {
    bool applyProfit = false;
    QString profitText;
    bool applyHours = false;
    QString hoursText;
};

// The matrices to write; an empty optional leaves that column alone.
struct GlobalUpdateMatrices {
    std::optional<QString> profit; // NewKerdos
    std::optional<QString> hours;  // Ergatora
};

enum class RefusedFigure { Profit, Hours };

// The matrices of the applied columns, or the first figure refused: one that
// is empty, not a number or outside 0-999.99, which a six-character entry
// cannot hold. The profit is a whole percentage (halves to the even
// neighbour); the hours keep two decimals.
struct GlobalUpdateCheck {
    std::optional<RefusedFigure> refused;
    // The profit refused is in range as typed (999.6), but not once made a
    // whole percentage: it is the rounded one that does not fit.
    std::optional<int> roundedProfit;
    GlobalUpdateMatrices matrices;
};
GlobalUpdateCheck CheckGlobalUpdate(const GlobalUpdateInput& input);

// A series matrix in which every one of its 4,000 entries is the given entry.
QString UniformSeriesMatrix(const QString& entry);

// Told, between the rows being written, how many are written so far, so that
// a window can show how far the update is.
using GlobalUpdateProgress = std::function<void(int written)>;

// Writes the matrices into every standard construction of the main database;
// returns how many rows changed.
Result<int> ApplyGlobalUpdate(const Database& main, const GlobalUpdateMatrices& matrices,
                              const GlobalUpdateProgress& progress = {});

// How many constructions the update reaches.
Result<int> CountStandardConstructions(const Database& main);

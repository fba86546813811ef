#pragma once
// What the standard designer stores and reads back, without its widgets: the
// window hands over the texts of its boxes and its drawing, and gets back the
// row to write, or the texts to show for a stored row.
//
// A save is all or nothing: the row is written in one transaction, and the
// picture named by the row's ID is written inside it, before the commit; a
// save that does not commit leaves the former picture in place.

#include "drawing/construction_model.h"
#include "drawing/image_canvas.h"
#include "shell/database.h"
#include "shell/result.h"
#include "stored_construction/construction_row.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/designer_captions.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <variant>

// The boxes of the description, code and the two language texts hold what a
// text column of the workshop's files held at most.
inline constexpr int StandardDesignerTextLimit = 255;
inline constexpr int PictureCanvasTwips = 2295;

// What the window holds when it saves.
struct StandardDesignerInput {
    QString categoryCode;
    QString description; // Text1
    QString code;        // Text2
    QString extraText1;  // Text3
    QString extraText2;  // Text4
    // Text9(0), only when the user changed it in this window.
    std::optional<QString> firstFigure;
    // A figure the new row takes whole from the row it copies, when the user
    // left Text9(0) alone: the box shows fewer digits than the column holds.
    std::optional<double> copiedFirstFigure;
    std::array<QString, 4> sizeLimits; // Text5(0..3)
    // A stored size-limit group without a number whose box the user left
    // alone: written back as it was, in place of the box.
    UnreadSizeLimits keptSizeLimits{};
    QString profitMatrix;     // Label5(0)
    QString labourMatrix;     // Label5(1)
    QString freeText1;        // Text6
    QString freeText2;        // Text7
    bool pictureOnly = false; // Frame3 shown
    QStringList barList;      // List2
    QStringList cellList;     // List1
    ConstructionModel model;  // for the direction flags
};

// A description needs two characters besides blanks before it is stored.
bool DescriptionCanBeSaved(const QString& description);

// The row of the window's content; refuses a size limit that is not a whole
// number from 0 to 9999 (an empty box is 0).
Result<ConstructionRow> MakeStandardConstructionRow(const StandardDesignerInput& input);

enum class SaveFailureKind { Database, RowGone };
struct SaveFailure {
    SaveFailureKind kind = SaveFailureKind::Database;
    QString message;
};

// Adds the row (no opened ID) or rewrites the opened one, with its picture
// (when given) written into the data folder under the row's ID; returns the
// ID the row has after the commit. A row deleted meanwhile is reported,
// never added again.
std::variant<int, SaveFailure> StoreStandardConstruction(
    const Database& db, std::optional<int> openedId, const ConstructionRow& row,
    const std::optional<QImage>& picture = std::nullopt, const QString& dataPath = QString());

// "<dataPath>/Vantrakuf/000042.BMP" for ID 42.
QString ConstructionPicturePath(const QString& dataPath, int id);
// The picture file of a construction as it exists, whatever the case of its
// name; empty when there is none.
QString ExistingConstructionPicture(const QString& dataPath, int id);

// What a designer shows of a stored row.
struct StandardDesignerContent {
    QString caption;
    QString description;
    QString code;
    QString extraText1;
    QString extraText2;
    std::array<QString, 3> figures; // Text9(0..2)
    // Text5(0..3); nullopt for a stored piece that holds no number, whose box
    // is left as it was.
    std::array<std::optional<QString>, 4> sizeLimits;
    // The stored characters of those pieces, kept for a save.
    UnreadSizeLimits unreadSizeLimits{};
    QString profitMatrix;
    QString labourMatrix;
    QString freeText1;
    QString freeText2;
    QString openingFlags; // fores, trimmed
    QString drawing;      // Korbel, trimmed
};

// The columns both designers read alike: texts, size limits, accounting
// figures, caption, opening flags, the head of the extras text and the
// drawing. The matrices are left empty: a special row holds other data in
// their columns.
StandardDesignerContent ReadSharedConstruction(const ConstructionRow& row, int id);
// The shared columns and the two matrices of a standard row, a short matrix
// replaced by the default.
StandardDesignerContent ReadStandardConstruction(const ConstructionRow& row, int id);

#pragma once
// The row of a special construction. Its shared columns (texts, size
// limits, accounting figure, opening flags, drawing, the free texts at the
// head of the extras) are read and made by the code the standard designer
// uses; four columns hold the special designer's own texts: NewKerdos the
// own picture's path ("-" for a drawn construction), Ergatora the cutting
// list, Prosteta the accessories and hardware behind the free texts, and
// AlloiTimos the 18 other prices, behind which the price list keeps its
// series rules.
//
// A save is all or nothing: the row is written in one transaction (in open
// mode exactly one row must change, and the price list's records behind
// the other prices are read and kept inside that same transaction). The
// pictures the save writes, the own picture that lives in a file of ours
// and the construction's bitmap, are written once the ID is known and
// before the commit; a save that does not commit puts the files back as
// they were (picture_writes.h). An own picture is written under a name no
// file has yet, so that a row never names a file that holds a picture it
// did not commit, and a file another row names is never written over.

#include "special/other_prices.h"
#include "stored_construction/construction_row.h"
#include "stored_construction/standard_designer_storage.h"

#include <QImage>
#include <QString>
#include <optional>
#include <variant>

inline const QString DrawnPicturePath = QStringLiteral("-");

// A stored picture path names an own picture when it is longer than this.
inline constexpr int ShortestOwnPicturePath = 3;

// Where a pasted own picture is first written: "<dataPath>/Vantrakuf/own_000042.bmp".
QString PastedPictureFilePath(const QString& dataPath, int id);
// The first of own_000042.bmp, own_000042_1.bmp, own_000042_2.bmp, ... in
// the picture folder that no file has yet, whatever the case of its name;
// nullopt when there is none.
std::optional<QString> FreshOwnPictureFilePath(const QString& dataPath, int id);
// The ID in the name of such a file, whatever folder the path names it in;
// nullopt for any other path.
std::optional<int> PastedPictureId(const QString& path);

// The other prices of a stored value, only where they are prices: the
// value's characters 109-110 are "~~" or all 18 groups are digits. A value
// holding the price list's records alone shows nothing.
std::optional<OtherPriceBoxes> StoredOtherPriceBoxes(const QString& stored);

// The column a designer save writes in open mode: its 110 characters, then
// what the price list keeps behind them in the stored value (everything
// after character 110 when characters 109-110 are "~~", else every "^...~"
// record of the value).
QString KeepPriceListRecords(const QString& designerPrices, const QString& stored);

// What the window shows of a special row, besides the shared content.
struct SpecialConstructionContent {
    StandardDesignerContent shared;
    QString profileList; // Ergatora, trimmed
    QString extras;      // Prosteta, trimmed
    QString otherPrices; // AlloiTimos, trimmed (empty when absent)
    // The own picture's stored path; empty for a drawn construction.
    QString picturePath;
};
SpecialConstructionContent ReadSpecialConstruction(const ConstructionRow& row, int id);

// What the window holds when it saves, besides the shared input.
struct SpecialDesignerInput {
    StandardDesignerInput shared;
    // The own picture's path, or "-" for a drawn construction; set by the
    // store for a picture it writes.
    QString picturePath;
    QString profileList; // Ergatora
    QString extras;      // Prosteta: free texts, accessories, hardware
    QString otherPrices; // the 110 characters of AlloiTimos
};
Result<ConstructionRow> MakeSpecialConstructionRow(const SpecialDesignerInput& input);

// The own picture a save may have to write into a file of its own.
struct OwnPictureSave {
    // A pasted picture, whole: always written, named by the row's ID.
    std::optional<QImage> pasted;
    // The save is a clone's first: a path naming another construction's
    // own file in the picture folder (the clone's original) gets a copy of
    // that file named by the clone's ID, when the file can be read.
    bool clone = false;
};

struct StoredSpecialConstruction {
    int id = 0;
    QString picturePath; // as stored in NewKerdos
    // A clone whose original's own file could not be read: the clone names
    // that same file.
    bool sharesUnreadPicture = false;
};

// Adds the row (no opened ID, also for a clone: the other prices alone) or
// rewrites the opened one, keeping the price list's records. A pasted
// picture, or at a clone's first save the picture of its original's own
// file, is written into a fresh file named by the row's ID, whose path the
// row stores; the construction's bitmap (when given) is written under the
// row's ID. A failed write stores nothing.
std::variant<StoredSpecialConstruction, SaveFailure>
StoreSpecialConstruction(const Database& db, std::optional<int> openedId, ConstructionRow row,
                         const OwnPictureSave& own, const QString& dataPath,
                         const std::optional<QImage>& bitmap = std::nullopt);

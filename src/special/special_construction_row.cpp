/*
 * Reads a special construction's row into the window's content, makes a row from the window's
 * input, and stores it in one transaction together with the own picture and the bitmap. The
 * other-prices column is shared with the price list, so the helpers here tell the designer's 110
 * characters apart from the price list's records and keep those records on save. Own pictures live
 * in the picture folder under names built from the row's ID.
 */
#include "special/special_construction_row.h"

#include "drawing/picture_file.h"
#include "shell/data_folder.h"
#include "shell/vb_text.h"
#include "special/special_designer_picture.h"
#include "stored_construction/picture_folder.h"
#include "stored_construction/picture_writes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QLatin1String PricesEnd("~~");
constexpr int PricesPartWidth = OtherPriceCount * OtherPriceWidth; // 108

// A value without the "~~" marker still shows prices when its first 108 characters are all digits;
// a shorter value never does.
bool allGroupsAreDigits(const QString& stored) {
    if (stored.size() < PricesPartWidth)
        return false;
    for (int i = 0; i < PricesPartWidth; ++i)
        if (!stored[i].isDigit())
            return false;
    return true;
}
} // namespace

namespace {
QString ownPictureName(int id, int generation) {
    // ID 42 gives own_000042.bmp, and generation 3 gives own_000042_3.bmp.
    QString name = QStringLiteral("own_%1").arg(id, 6, 10, QChar(u'0'));
    if (generation > 0)
        name += QStringLiteral("_%1").arg(generation);
    return name + QStringLiteral(".bmp");
}
} // namespace

QString PastedPictureFilePath(const QString& dataPath, int id) {
    return QDir(dataPath).filePath(PictureFolder + u'/' + ownPictureName(id, 0));
}

std::optional<QString> FreshOwnPictureFilePath(const QString& dataPath, int id) {
    const QString folder = QDir(dataPath).filePath(PictureFolder);
    // Each new picture of a row takes the next name; a row is pasted into a
    // few times in its life, not thousands.
    constexpr int Generations = 10000;
    for (int generation = 0; generation < Generations; ++generation) {
        const QString name = ownPictureName(id, generation);
        // The check ignores case, so an existing OWN_000042.BMP also takes generation 0; after
        // 10000 taken names the caller gets nullopt.
        if (FindFileIgnoringCase(folder, name).isEmpty())
            return QDir(folder).filePath(name);
    }
    return std::nullopt;
}

std::optional<int> PastedPictureId(const QString& path) {
    static const QRegularExpression name(
        QStringLiteral("(?:^|[/\\\\])own_(\\d{6})(?:_\\d+)?\\.bmp$"),
        QRegularExpression::CaseInsensitiveOption);
    // The path is trimmed first; the name must follow the start or a slash or backslash, so
    // "xown_000042.bmp" does not match, while "C:\pics\own_000042_7.bmp" gives 42.
    const QRegularExpressionMatch match = name.match(VbTrim(path));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

std::optional<OtherPriceBoxes> StoredOtherPriceBoxes(const QString& stored) {
    if (stored.mid(PricesPartWidth, 2) != PricesEnd && !allGroupsAreDigits(stored))
        return std::nullopt;
    return StringToOtherPrices(stored);
}

QString KeepPriceListRecords(const QString& designerPrices, const QString& stored) {
    // With the marker, everything after the 110 stored characters belongs to the price list; the
    // stored prices in front are replaced by the new ones.
    if (stored.mid(PricesPartWidth, 2) == PricesEnd)
        return designerPrices + stored.mid(OtherPricesWidth);
    // Without the marker, only "^...~" runs with no "^" or "~" inside are kept, in the order
    // found; everything else in the old value is dropped.
    static const QRegularExpression record(QStringLiteral("\\^[^\\^~]*~"));
    QString kept = designerPrices;
    for (const QRegularExpressionMatch& m : record.globalMatch(stored))
        kept += m.captured();
    return kept;
}

namespace {
// The file a stored path names when that file stands in the data folder's
// picture folder (a relative path is taken inside the data folder); empty
// for a path anywhere else, which the user chose and which stays theirs.
QString fileInPictureFolder(const QString& stored, const QString& dataPath) {
    QString path = VbTrim(stored);
    path.replace(u'\\', u'/');
    // A drive-letter path such as "D:/pics/a.bmp" counts as outside the picture folder, since the
    // data folder is not put in front of it.
    if (path.isEmpty() || (path.size() >= 2 && path.at(1) == u':'))
        return {};
    const QFileInfo file(QDir::cleanPath(QDir(dataPath).filePath(path)));
    const QString folder = QDir::cleanPath(QDir(dataPath).filePath(PictureFolder));
    const QString named = file.absolutePath();
    // The folders are compared as written, then by canonical path; the canonical match counts only
    // when the picture folder exists, because a missing folder has an empty canonical path.
    const bool inFolder = named == folder || (QFileInfo(named).canonicalFilePath() ==
                                                  QFileInfo(folder).canonicalFilePath() &&
                                              !QFileInfo(folder).canonicalFilePath().isEmpty());
    if (!inFolder)
        return {};
    const QString found = FindFileIgnoringCase(folder, file.fileName());
    return found.isEmpty() ? file.absoluteFilePath() : found;
}

struct OwnPictureToWrite {
    std::optional<QImage> picture;
    bool sharesUnreadPicture = false;
};

// The picture a save writes into a file of the row's own: the pasted one,
// or at a clone's first save the picture of the other construction's own
// file that the clone names, read whole. A picture that cannot be read is
// never replaced by what the box shows: the clone then names that file.
OwnPictureToWrite ownPictureToWrite(const QString& path, int id, const OwnPictureSave& own,
                                    const QString& dataPath) {
    if (own.pasted)
        return {own.pasted, false};
    if (!own.clone)
        return {};
    const std::optional<int> named = PastedPictureId(path);
    // A path that already carries this row's own ID needs no copy: the row keeps its file.
    if (!named || *named == id)
        return {};
    const QString file = fileInPictureFolder(path, dataPath);
    if (file.isEmpty())
        return {};
    if (auto read = ReadPictureFile(file))
        return {*read, false};
    // The clone's path then still names the original's file, which the caller learns through
    // sharesUnreadPicture.
    return {std::nullopt, true};
}
} // namespace

SpecialConstructionContent ReadSpecialConstruction(const ConstructionRow& row, int id) {
    SpecialConstructionContent content;
    content.shared = ReadSharedConstruction(row, id);
    content.profileList = VbTrim(row.Ergatora);
    content.extras = VbTrim(row.Prosteta);
    content.otherPrices = VbTrim(row.AlloiTimos.value_or(QString()));
    const QString path = VbTrim(row.NewKerdos);
    // A path shorter than ShortestOwnPicturePath, such as the drawn "-", leaves picturePath empty.
    if (path.size() >= ShortestOwnPicturePath)
        content.picturePath = path;
    return content;
}

Result<ConstructionRow> MakeSpecialConstructionRow(const SpecialDesignerInput& input) {
    StandardDesignerInput shared = input.shared;
    shared.profitMatrix = VbTrim(input.picturePath);
    shared.labourMatrix = input.profileList;
    auto row = MakeStandardConstructionRow(shared);
    if (!row)
        return row;
    row->Prosteta = input.extras;
    row->AlloiTimos = input.otherPrices;
    return row;
}

std::variant<StoredSpecialConstruction, SaveFailure>
StoreSpecialConstruction(const Database& db, std::optional<int> openedId, ConstructionRow row,
                         const OwnPictureSave& own, const QString& dataPath,
                         const std::optional<QImage>& bitmap) {
    const auto failed = [](const Error& error) {
        return SaveFailure{SaveFailureKind::Database, error.message};
    };
    auto transaction = Transaction::begin(db);
    if (!transaction)
        return failed(transaction.error());
    int id = 0;
    if (openedId) {
        id = *openedId;
        auto stored =
            db.selectFirst(QStringLiteral("SELECT AlloiTimos FROM Kufomata WHERE ID=?"), {id});
        if (!stored)
            return failed(stored.error());
        if (!stored->has_value())
            return SaveFailure{SaveFailureKind::RowGone,
                               QStringLiteral("construction %1 no longer exists").arg(id)};
        // A NULL stored value counts as empty, which keeps no records and writes only the
        // designer's 110 characters.
        const QVariant& old = (**stored)[0];
        row.AlloiTimos = KeepPriceListRecords(row.AlloiTimos.value_or(QString()),
                                              old.isNull() ? QString() : old.toString());
    } else {
        // A new row is inserted before any picture is written, because both file names need its
        // ID.
        auto added = InsertConstructionRowInTransaction(db, row);
        if (!added)
            return failed(added.error());
        id = *added;
    }
    const OwnPictureToWrite ownPicture = ownPictureToWrite(row.NewKerdos, id, own, dataPath);
    PictureWrites pictures;
    if (ownPicture.picture) {
        const std::optional<QString> fresh = FreshOwnPictureFilePath(dataPath, id);
        if (!fresh)
            return failed(
                Error{QStringLiteral("no free name for the picture of construction %1").arg(id)});
        if (Status written = pictures.write(*ownPicture.picture, *fresh); !written)
            return failed(written.error());
        // The row now names the fresh file; the file it named before is not touched here.
        row.NewKerdos = *fresh;
    }
    if (openedId) {
        if (auto changed = UpdateConstructionRowInTransaction(db, id, row); !changed)
            return failed(changed.error());
    } else if (ownPicture.picture) {
        auto named = db.execute(QStringLiteral("UPDATE Kufomata SET NewKerdos=? WHERE ID=?"),
                                {row.NewKerdos, id});
        if (!named)
            return failed(named.error());
    }
    const QString bitmapPath = ConstructionPicturePath(dataPath, id);
    if (bitmap) {
        if (Status written = pictures.write(*bitmap, bitmapPath); !written)
            return failed(written.error());
    }
    // Each return before this point leaves the transaction and the staged picture writes
    // uncommitted.
    if (Status committed = pictures.commit(*transaction); !committed)
        return failed(committed.error());
    // This runs only after a successful commit, so a failed save notes no bitmap.
    if (bitmap)
        NotePictureWritten(bitmapPath);
    return StoredSpecialConstruction{id, row.NewKerdos, ownPicture.sharesUnreadPicture};
}

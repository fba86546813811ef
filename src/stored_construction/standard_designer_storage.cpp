/*
 * Turns the designer's box texts into a row, stores it with its picture in one transaction, and
 * turns a stored row back into texts. MakeStandardConstructionRow checks the size limits before it
 * fills any column. StoreStandardConstruction inserts or updates the row, writes the picture
 * through PictureWrites, commits through it and tells the picture folder index only after the
 * commit. ReadStandardConstruction adds the two matrices to what ReadSharedConstruction reads.
 */
#include "stored_construction/standard_designer_storage.h"

#include "shell/data_folder.h"
#include "shell/vb_text.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/drawing_string.h"
#include "stored_construction/picture_folder.h"
#include "stored_construction/picture_writes.h"
#include "stored_construction/series_matrix.h"

#include <QDir>

bool DescriptionCanBeSaved(const QString& description) {
    return VbTrim(description).size() >= 2;
}

Result<ConstructionRow> MakeStandardConstructionRow(const StandardDesignerInput& input) {
    SizeLimits limits{};
    for (size_t i = 0; i < limits.size(); ++i) {
        // A kept piece is not parsed; its slot stays 0 here and is overwritten after formatting.
        if (input.keptSizeLimits[i])
            continue;
        const auto limit = SizeLimitFromBox(input.sizeLimits[i]);
        if (!limit)
            return Error{
                QStringLiteral("the size limit \"%1\" is not a whole number from 0 to 9999")
                    .arg(input.sizeLimits[i])};
        limits[i] = *limit;
    }
    auto sizeLimits = FormatSizeLimits(limits);
    if (!sizeLimits)
        return sizeLimits.error();
    for (size_t i = 0; i < limits.size(); ++i) {
        const std::optional<QString>& kept = input.keptSizeLimits[i];
        // Each piece takes four characters, so kept piece 1 replaces characters 4 to 7; a kept
        // piece of any other length leaves the formatted 0 in place.
        if (kept && kept->size() == 4)
            sizeLimits->replace(static_cast<qsizetype>(4 * i), 4, *kept);
    }

    ConstructionRow row;
    // A category code that is not a number gives 0.
    row.Katigoria = static_cast<qint16>(VbTrim(input.categoryCode).toInt());
    row.Perigrafi = VbTrim(input.description);
    row.Kodekf = VbTrim(input.code);
    row.NumTxt1 = VbTrim(input.extraText1);
    row.NumTxt2 = VbTrim(input.extraText2);
    // A changed box wins over the copied figure; with neither, NumGen1 stays as a fresh row holds
    // it.
    if (input.firstFigure)
        row.NumGen1 = AccountingFigureFromBox(*input.firstFigure);
    else if (input.copiedFirstFigure)
        row.NumGen1 = input.copiedFirstFigure;
    row.MinMaxKuf = *sizeLimits;
    row.NewKerdos = input.profitMatrix;
    row.Ergatora = input.labourMatrix;
    row.Prosteta = FormatExtrasHead(input.freeText1, input.freeText2);
    if (input.pictureOnly) {
        row.Korbel = PictureOnlyDrawing;
        row.fores = PictureOnlyOpeningFlags();
    } else {
        row.Korbel = FormatDrawingString(input.barList, input.cellList);
        ConstructionModel flags = input.model;
        // Capped at CellSlots before it is narrowed to eight bits.
        flags.CellCount =
            static_cast<quint8>(std::min<qsizetype>(input.cellList.size(), CellSlots));
        row.fores = FormatOpeningFlags(flags);
    }
    return row;
}

std::variant<int, SaveFailure> StoreStandardConstruction(const Database& db,
                                                         std::optional<int> openedId,
                                                         const ConstructionRow& row,
                                                         const std::optional<QImage>& picture,
                                                         const QString& dataPath) {
    const auto failed = [](const QString& message) {
        return SaveFailure{SaveFailureKind::Database, message};
    };
    auto transaction = Transaction::begin(db);
    if (!transaction)
        return failed(transaction.errorMessage());
    int id = 0;
    if (!openedId) {
        auto added = InsertConstructionRowInTransaction(db, row);
        if (!added)
            return failed(added.errorMessage());
        id = *added;
    } else {
        id = *openedId;
        // On a failed update, a lookup tells a deleted row from any other failure; if the lookup
        // itself fails, the failure is reported as a database error.
        if (auto changed = UpdateConstructionRowInTransaction(db, id, row); !changed) {
            auto still = db.selectFirst(QStringLiteral("select ID from Kufomata where ID=?"), {id});
            const bool gone = still && !still->has_value();
            return SaveFailure{gone ? SaveFailureKind::RowGone : SaveFailureKind::Database,
                               changed.errorMessage()};
        }
    }
    // Declared after the row write, so that any return below undoes the picture when its
    // destructor runs.
    PictureWrites pictures;
    // For an insert, this is the new ID the database just gave.
    const QString picturePath = ConstructionPicturePath(dataPath, id);
    if (picture) {
        if (Status written = pictures.write(*picture, picturePath); !written)
            return failed(written.errorMessage());
    }
    // Committed through PictureWrites even without a picture, so a failed commit also restores any
    // written file.
    if (Status committed = pictures.commit(*transaction); !committed)
        return failed(committed.errorMessage());
    // Only after the commit, so the index never learns of a file that was undone.
    if (picture)
        NotePictureWritten(picturePath);
    return id;
}

namespace {
QString pictureName(int id) {
    // The ID is padded with zeros to six digits: 42 gives "000042.BMP"; a longer ID keeps all its
    // digits.
    return QStringLiteral("%1.BMP").arg(id, 6, 10, QLatin1Char('0'));
}
} // namespace

QString ConstructionPicturePath(const QString& dataPath, int id) {
    return QDir(dataPath).filePath(PictureFolder + u'/' + pictureName(id));
}

QString ExistingConstructionPicture(const QString& dataPath, int id) {
    return FindFileIgnoringCase(QDir(dataPath).filePath(PictureFolder), pictureName(id));
}

StandardDesignerContent ReadSharedConstruction(const ConstructionRow& row, int id) {
    StandardDesignerContent content;
    content.description = VbTrim(row.Perigrafi);
    content.code = VbTrim(row.Kodekf);
    content.extraText1 = VbTrim(row.NumTxt1);
    content.extraText2 = VbTrim(row.NumTxt2);
    content.caption = OpenedConstructionCaption(id, content.description);
    const SizeLimitPieces limits = ReadSizeLimitPieces(row.MinMaxKuf);
    for (size_t i = 0; i < limits.size(); ++i) {
        // A piece with no number leaves its box nullopt.
        if (limits[i])
            content.sizeLimits[i] = QString::number(*limits[i]);
    }
    content.unreadSizeLimits = ReadUnreadSizeLimits(row.MinMaxKuf);
    // A missing first figure is shown as 0.
    content.figures = {AccountingFigureText(row.NumGen1.value_or(0)),
                       AccountingFigureText(row.NumGen2), AccountingFigureText(row.NumGen3)};
    const ExtrasHead head = ParseExtrasHead(row.Prosteta);
    content.freeText1 = head.first;
    content.freeText2 = head.second;
    content.openingFlags = VbTrim(row.fores);
    content.drawing = VbTrim(row.Korbel);
    return content;
}

StandardDesignerContent ReadStandardConstruction(const ConstructionRow& row, int id) {
    StandardDesignerContent content = ReadSharedConstruction(row, id);
    // The trimmed text is what is measured against the whole matrix length.
    content.profitMatrix = SeriesMatrixFromStored(VbTrim(row.NewKerdos));
    content.labourMatrix = SeriesMatrixFromStored(VbTrim(row.Ergatora));
    return content;
}

#include "special/special_construction_row.h"

#include "shell/data_folder.h"
#include "shell/vb_text.h"
#include "special/special_designer_picture.h"

#include <QDir>
#include <QRegularExpression>

namespace {
const QLatin1String PricesEnd("~~");
constexpr int PricesPartWidth = OtherPriceCount * OtherPriceWidth; // 108

bool allGroupsAreDigits(const QString& stored) {
    if (stored.size() < PricesPartWidth)
        return false;
    for (int i = 0; i < PricesPartWidth; ++i)
        if (!stored[i].isDigit())
            return false;
    return true;
}
} // namespace

QString PastedPictureFilePath(const QString& dataPath, int id) {
    return QDir(dataPath).filePath(PictureFolder +
                                   QStringLiteral("/own_%1.bmp").arg(id, 6, 10, QChar(u'0')));
}

std::optional<int> PastedPictureId(const QString& path) {
    static const QRegularExpression name(QStringLiteral("(?:^|[/\\\\])own_(\\d{6})\\.bmp$"),
                                         QRegularExpression::CaseInsensitiveOption);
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
    if (stored.mid(PricesPartWidth, 2) == PricesEnd)
        return designerPrices + stored.mid(OtherPricesWidth);
    static const QRegularExpression record(QStringLiteral("\\^[^\\^~]*~"));
    QString kept = designerPrices;
    for (const QRegularExpressionMatch& m : record.globalMatch(stored))
        kept += m.captured();
    return kept;
}

namespace {
// The picture a save writes into the row's own file: the pasted one, or for
// a row that names another construction's file, that file's picture (or,
// when it cannot be read, what the box shows).
std::optional<QImage> ownPictureToWrite(const QString& path, int id, const OwnPictureSave& own,
                                        const QString& dataPath) {
    if (own.pasted)
        return own.pasted;
    const std::optional<int> named = PastedPictureId(path);
    if (!named || *named == id)
        return std::nullopt;
    const QString source = ResolveOwnPicturePath(path, dataPath);
    if (!source.isEmpty()) {
        if (auto read = ReadOwnPicture(source))
            return *read;
    }
    return own.shown;
}
} // namespace

SpecialConstructionContent ReadSpecialConstruction(const ConstructionRow& row, int id) {
    SpecialConstructionContent content;
    content.shared = ReadSharedConstruction(row, id);
    content.profileList = VbTrim(row.Ergatora);
    content.extras = VbTrim(row.Prosteta);
    content.otherPrices = VbTrim(row.AlloiTimos.value_or(QString()));
    const QString path = VbTrim(row.NewKerdos);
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
                         const OwnPictureSave& own, const QString& dataPath) {
    const auto failed = [](const Error& error) {
        return SaveFailure{SaveFailureKind::Database, error.message};
    };
    auto transaction = Transaction::begin(db);
    if (!transaction)
        return failed(transaction.error());
    int id = 0;
    std::optional<QImage> picture;
    if (openedId) {
        id = *openedId;
        auto stored =
            db.selectFirst(QStringLiteral("SELECT AlloiTimos FROM Kufomata WHERE ID=?"), {id});
        if (!stored)
            return failed(stored.error());
        if (!stored->has_value())
            return SaveFailure{SaveFailureKind::RowGone,
                               QStringLiteral("construction %1 no longer exists").arg(id)};
        const QVariant& old = (**stored)[0];
        row.AlloiTimos = KeepPriceListRecords(row.AlloiTimos.value_or(QString()),
                                              old.isNull() ? QString() : old.toString());
        picture = ownPictureToWrite(row.NewKerdos, id, own, dataPath);
        if (picture)
            row.NewKerdos = PastedPictureFilePath(dataPath, id);
        if (auto changed = UpdateConstructionRowInTransaction(db, id, row); !changed)
            return failed(changed.error());
    } else {
        auto added = InsertConstructionRowInTransaction(db, row);
        if (!added)
            return failed(added.error());
        id = *added;
        picture = ownPictureToWrite(row.NewKerdos, id, own, dataPath);
        if (picture) {
            row.NewKerdos = PastedPictureFilePath(dataPath, id);
            auto named = db.execute(QStringLiteral("UPDATE Kufomata SET NewKerdos=? WHERE ID=?"),
                                    {row.NewKerdos, id});
            if (!named)
                return failed(named.error());
        }
    }
    if (picture) {
        if (auto written = SaveOwnPicture(*picture, row.NewKerdos); !written)
            return failed(written.error());
    }
    if (auto committed = transaction->commit(); !committed)
        return failed(committed.error());
    return StoredSpecialConstruction{id, row.NewKerdos};
}

#include "drawing/panel_pictures.h"

#include "drawing/picture_file.h"
#include "shell/data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

struct CachedPicture {
    QDateTime modified;
    qint64 size = -1;
    QImage picture;
};

// Keyed by the file's full path (or the resource path). The program has one
// thread; the cache holds at most a few entries, one per file ever drawn.
QHash<QString, CachedPicture>& cache() {
    static QHash<QString, CachedPicture> pictures;
    return pictures;
}

QImage cachedRead(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    auto& pictures = cache();
    const auto found = pictures.constFind(path);
    if (found != pictures.constEnd() && found->modified == info.lastModified() &&
        found->size == info.size())
        return found->picture;
    // A texture cut short is none: half of it would be drawn into every door
    // and saved with each construction's picture.
    QImage picture = ReadPictureFile(path).value_or(QImage());
    if (!picture.isNull() && picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    // A file that does not decode is remembered too, so that it is not read
    // again at every door until it changes.
    pictures.insert(path, {info.lastModified(), info.size(), picture});
    return picture;
}

} // namespace

QString PanelFileForCellType(int cellType) {
    switch (cellType) {
    case 8:
    case 9:
        return EntranceDoorPanel;
    case 10:
    case 11:
        return KitchenDoorPanel;
    default:
        return QString();
    }
}

QImage LoadPanelPicture(const QString& dataPath, const QString& fileName) {
    if (!dataPath.isEmpty()) {
        const QString path = FindFileIgnoringCase(QDir(dataPath).filePath(PanelFolder), fileName);
        if (!path.isEmpty()) {
            QImage picture = cachedRead(path);
            if (!picture.isNull())
                return picture;
        }
    }
    return cachedRead(QStringLiteral(":/panel/") + fileName);
}

PanelSource DataFolderPanels(const QString& dataPath) {
    return [dataPath](const QString& fileName) { return LoadPanelPicture(dataPath, fileName); };
}

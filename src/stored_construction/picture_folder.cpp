#include "stored_construction/picture_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <map>
#include <memory>

PictureFolderIndex::PictureFolderIndex(const QString& folder) : folder_(folder) {
    // Unsorted: the index needs no order, and sorting thousands of names is
    // most of the cost of a listing.
    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        add(it.fileName());
    }
}

void PictureFolderIndex::add(const QString& fileName) {
    exact_.insert(fileName);
    // Of several names that differ only in case, the first listed serves.
    const QString key = fileName.toLower();
    if (!folded_.contains(key))
        folded_.insert(key, fileName);
}

QString PictureFolderIndex::find(const QString& fileName) const {
    if (exact_.contains(fileName))
        return folder_ + u'/' + fileName;
    const auto folded = folded_.constFind(fileName.toLower());
    return folded == folded_.constEnd() ? QString() : folder_ + u'/' + *folded;
}

QString PictureFolderIndex::pictureOrNoPicture(const QString& fileName) const {
    const QString picture = find(fileName);
    return picture.isEmpty() ? find(QStringLiteral("nopic.bmp")) : picture;
}

namespace {
struct KeptIndex {
    std::unique_ptr<PictureFolderIndex> index;
    QDateTime listedAt; // the folder's modification time when listed
};

std::map<QString, KeptIndex>& keptIndexes() {
    static std::map<QString, KeptIndex> kept;
    return kept;
}

QDateTime modified(const QString& folder) {
    return QFileInfo(folder).lastModified();
}
} // namespace

const PictureFolderIndex& KeptPictureFolderIndex(const QString& folder) {
    KeptIndex& kept = keptIndexes()[QDir::cleanPath(folder)];
    const QDateTime now = modified(folder);
    if (!kept.index || !now.isValid() || now != kept.listedAt) {
        kept.index = std::make_unique<PictureFolderIndex>(folder);
        kept.listedAt = now;
    }
    return *kept.index;
}

void NotePictureWritten(const QString& path) {
    const QFileInfo file(path);
    auto kept = keptIndexes().find(QDir::cleanPath(file.path()));
    if (kept == keptIndexes().end() || !kept->second.index)
        return;
    kept->second.index->add(file.fileName());
    // The write changed the folder's time; the index already knows why.
    kept->second.listedAt = modified(file.path());
}

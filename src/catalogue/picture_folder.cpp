/*
 * Lists the folder once, hidden files included, into a set of exact names and a map from
 * lower-case name to name on disk. find answers from these alone, trying the exact match first.
 */
#include "catalogue/picture_folder.h"

#include <QDir>

PictureFolderIndex::PictureFolderIndex(const QString& folder) : folder_(folder) {
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    exact_.reserve(names.size());
    folded_.reserve(names.size());
    for (const QString& name : names) {
        exact_.insert(name);
        // Of several names that differ only in case, the first listed serves.
        const QString key = name.toLower();
        if (!folded_.contains(key))
            folded_.insert(key, name);
    }
}

QString PictureFolderIndex::find(const QString& fileName) const {
    if (exact_.contains(fileName))
        return folder_ + u'/' + fileName;
    const auto folded = folded_.constFind(fileName.toLower());
    // A request for "A.BMP", for example, finds "a.bmp" on disk and returns the folder, "/" and
    // "a.bmp".
    return folded == folded_.constEnd() ? QString() : folder_ + u'/' + *folded;
}

QString PictureFolderIndex::pictureOrNoPicture(const QString& fileName) const {
    const QString picture = find(fileName);
    return picture.isEmpty() ? find(QStringLiteral("nopic.bmp")) : picture;
}

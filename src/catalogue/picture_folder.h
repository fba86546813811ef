#pragma once
// The construction pictures folder is listed once per catalogue load, so that
// finding a picture, exactly or ignoring case, costs no disk access per cell.

#include <QHash>
#include <QSet>
#include <QString>

class PictureFolderIndex {
public:
    explicit PictureFolderIndex(const QString& folder);

    // The path of a file of the folder by its name, first exactly, then
    // ignoring case; empty when there is none.
    QString find(const QString& fileName) const;
    // The picture's path, or that of "nopic.bmp" when the picture is missing
    // (empty when that is missing too).
    QString pictureOrNoPicture(const QString& fileName) const;

private:
    QString folder_;
    QSet<QString> exact_;
    QHash<QString, QString> folded_; // lower-case name -> name on disk
};

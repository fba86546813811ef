#pragma once
// The construction pictures folder is listed once and the list kept: a shop
// holds thousands of pictures, and listing them costs more than the rest of
// a catalogue load. The kept list is brought up to date when the program
// writes a picture, and listed again whenever the folder changed otherwise
// (another workstation, a file copied in by hand), which its modification
// time tells.

#include <QDateTime>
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
    // Adds a file the program has just written.
    void add(const QString& fileName);

private:
    QString folder_;
    QSet<QString> exact_;
    QHash<QString, QString> folded_; // lower-case name -> name on disk
};

// The kept index of a pictures folder, listed again only when the folder
// changed since.
const PictureFolderIndex& KeptPictureFolderIndex(const QString& folder);

// Tells the kept index of the picture's folder that the program wrote it.
void NotePictureWritten(const QString& path);

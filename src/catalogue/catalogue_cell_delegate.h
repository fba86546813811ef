#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <functional>

class QFontMetrics;

// Paints a catalogue cell: the construction's picture centred above its
// caption, the caption along the bottom edge inside the cell. Pictures are
// read when a cell is first painted, so a category of thousands opens at once
// and only what is shown (or scrolled into view) is read from disk.
class CatalogueCellDelegate : public QStyledItemDelegate {
public:
    static constexpr int IdRole = Qt::UserRole;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The picture file of a construction, by its ID; set by the window at
    // each load.
    std::function<QString(int id)> resolvePicture;
    // The picture file of a construction, found on first use.
    QString picturePath(int id) const;

    // The picture of a file, read on first use; null when it cannot be read.
    QPixmap picture(const QString& path) const;
    // Forgets every picture found and read, so the next paint finds and reads
    // the files again.
    void clearPictures();
    // Forgets one picture, so that a rewritten file is read again.
    void forgetPicture(const QString& path);
    // How many picture files were read since the last clear.
    int picturesRead() const { return reads_; }

private:
    // The picture made small enough for the room above the caption.
    QPixmap fitted(const QString& path, const QSize& room) const;

    mutable QHash<int, QString> paths_;
    mutable QHash<QString, QPixmap> pictures_;
    mutable QHash<QString, QPixmap> fitted_;
    mutable int reads_ = 0;
};

// The caption as a cell of the given width shows it: the "[00012] " number
// always whole, the description cut at its end with an ellipsis where it
// does not fit.
QString ShownCatalogueCaption(const QString& caption, const QFontMetrics& metrics, int width);

// Where a picture of that size stands in a cell: centred in the room above a
// caption band of the given height, scaled down (keeping its shape) where it
// does not fit.
QRect CataloguePictureRect(const QRect& cell, const QSize& picture, int captionHeight);

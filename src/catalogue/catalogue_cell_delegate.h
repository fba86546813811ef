#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

// Paints a catalogue cell: the construction's picture centred, its caption
// centred along the bottom edge. Pictures are read when a cell is first
// painted, so a category of thousands opens at once and only what is shown
// (or scrolled into view) is read from disk.
class CatalogueCellDelegate : public QStyledItemDelegate {
public:
    static constexpr int IdRole = Qt::UserRole;
    static constexpr int PictureRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The picture of a file, read on first use; null when it cannot be read.
    QPixmap picture(const QString& path) const;
    // Forgets every picture read, so the next paint reads the files again.
    void clearPictures();
    // How many picture files were read since the last clear.
    int picturesRead() const { return reads_; }

private:
    mutable QHash<QString, QPixmap> pictures_;
    mutable int reads_ = 0;
};

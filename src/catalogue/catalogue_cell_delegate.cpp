/*
 * Paints catalogue cells and caches what painting needs: picture paths by construction ID, pixmaps
 * by path, and one scaled copy per path. paint goes through picturePath, then picture, then
 * fitted, filling the mutable caches as it goes. clearPictures empties all three caches and the
 * read count. forgetPicture drops only one path's pixmap and scaled copy.
 */
#include "catalogue/catalogue_cell_delegate.h"

#include "drawing/picture_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>

namespace {
// Room between the caption and the cell's edges.
constexpr int CaptionMargin = 2;
} // namespace

// A caption that fits is returned unchanged. Otherwise, for "[00012] Door", close is 6 and
// "[00012] " (close + 2 characters) is kept whole, and the rest is elided into what is left of the
// width. That remainder is clamped at zero, so the number is not cut even when it alone is wider
// than the cell.
QString ShownCatalogueCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(caption) <= width)
        return caption;
    // The "] " is searched for only when the caption starts with '['. Any other caption is elided
    // as a whole.
    const qsizetype close = caption.startsWith(u'[') ? caption.indexOf(QStringLiteral("] ")) : -1;
    if (close < 0)
        return metrics.elidedText(caption, Qt::ElideRight, width);
    const QString number = caption.left(close + 2);
    const int left = width - metrics.horizontalAdvance(number);
    return number + metrics.elidedText(caption.mid(close + 2), Qt::ElideRight, std::max(0, left));
}

// The room is the cell minus the caption band at its bottom. A picture is only ever scaled down,
// never up. For example, 200x100 in a 100x80 room becomes 100x50, centred in the room. expandedTo
// keeps the target at least 1x1 when the caption band takes the whole cell.
QRect CataloguePictureRect(const QRect& cell, const QSize& picture, int captionHeight) {
    const QRect room = cell.adjusted(0, 0, 0, -captionHeight);
    QSize size = picture;
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room.size().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    QRect place(QPoint(0, 0), size);
    place.moveCenter(room.center());
    return place;
}

// The clip keeps the caption and the selection frame inside the cell. save/restore returns the
// pen, brush and clip to the caller. An empty caption makes captionHeight zero, so the picture may
// use the whole cell.
void CatalogueCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, option.palette.base());
    const QString caption = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics = painter->fontMetrics();
    const int captionHeight = caption.isEmpty() ? 0 : metrics.height() + CaptionMargin;
    const QVariant id = index.data(IdRole);
    const QString path = id.isValid() ? picturePath(id.toInt()) : QString();
    if (!path.isEmpty()) {
        const QPixmap whole = picture(path);
        if (!whole.isNull()) {
            const QRect place = CataloguePictureRect(
                option.rect, whole.deviceIndependentSize().toSize(), captionHeight);
            painter->drawPixmap(place.topLeft(), fitted(path, place.size()));
        }
    }
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (!caption.isEmpty()) {
        const QRect textArea =
            option.rect.adjusted(CaptionMargin, 0, -CaptionMargin, -CaptionMargin);
        const QString shown = ShownCatalogueCaption(caption, metrics, textArea.width());
        // The highlight covers only the space the elided text takes, not the whole caption band.
        const QRect used =
            painter->boundingRect(textArea, Qt::AlignHCenter | Qt::AlignBottom, shown);
        if (selected)
            painter->fillRect(used, option.palette.highlight());
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textArea, Qt::AlignHCenter | Qt::AlignBottom, shown);
    }
    if (selected) {
        QPen mark(option.palette.color(QPalette::Highlight), 3);
        mark.setJoinStyle(Qt::MiterJoin);
        painter->setPen(mark);
        painter->setBrush(Qt::NoBrush);
        // The inset keeps the 3-pixel frame inside the clip rectangle.
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

// An empty result is cached too, including when resolvePicture is unset. That ID is therefore not
// asked for again until clearPictures.
QString CatalogueCellDelegate::picturePath(int id) const {
    auto known = paths_.constFind(id);
    if (known != paths_.constEnd())
        return *known;
    const QString path = resolvePicture ? resolvePicture(id) : QString();
    paths_.insert(id, path);
    return path;
}

// Two caches are consulted in turn. First the delegate's own hash by path, then the
// application-wide QPixmapCache, keyed by path, file size and modification time, so a file changed
// on disk gets a new key. reads_ counts every miss of the delegate's hash, even when QPixmapCache
// supplies the pixmap. A null pixmap is kept in pictures_, so an unreadable file is not tried
// again until it is forgotten.
QPixmap CatalogueCellDelegate::picture(const QString& path) const {
    auto known = pictures_.constFind(path);
    if (known != pictures_.constEnd())
        return *known;
    ++reads_;
    // Kept across the catalogue's loads for as long as the file stays as it
    // was read: switching back to a category then decodes nothing again.
    const QFileInfo file(path);
    const QString key = QStringLiteral("%1|%2|%3")
                            .arg(path, QString::number(file.size()),
                                 QString::number(file.lastModified().toMSecsSinceEpoch()));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(ReadPictureFile(path).value_or(QImage()));
        if (!pixmap.isNull())
            QPixmapCache::insert(key, pixmap);
    }
    pictures_.insert(path, pixmap);
    return pixmap;
}

// A picture already the room's size is returned as it is. Otherwise one scaled copy per path is
// kept and replaced whenever the room size changes.
QPixmap CatalogueCellDelegate::fitted(const QString& path, const QSize& room) const {
    const QPixmap whole = picture(path);
    if (whole.deviceIndependentSize().toSize() == room)
        return whole;
    auto known = fitted_.constFind(path);
    if (known != fitted_.constEnd() && known->size() == room)
        return *known;
    const QPixmap scaled = whole.scaled(room, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted_.insert(path, scaled);
    return scaled;
}

// QPixmapCache is left alone, so an unchanged file comes back after a reload without being decoded
// again.
void CatalogueCellDelegate::clearPictures() {
    paths_.clear();
    pictures_.clear();
    fitted_.clear();
    reads_ = 0;
}

// The path cached for the ID stays. The QPixmapCache entry also stays, but a rewritten file gets a
// new key when its size or modification time differs.
void CatalogueCellDelegate::forgetPicture(const QString& path) {
    pictures_.remove(path);
    fitted_.remove(path);
}

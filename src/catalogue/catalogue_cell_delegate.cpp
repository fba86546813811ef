#include "catalogue/catalogue_cell_delegate.h"

#include <QPainter>

void CatalogueCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, option.palette.base());
    const QString path = index.data(PictureRole).toString();
    if (!path.isEmpty()) {
        const QPixmap pixmap = picture(path);
        if (!pixmap.isNull()) {
            QRect place(QPoint(0, 0), pixmap.deviceIndependentSize().toSize());
            place.moveCenter(option.rect.center());
            painter->drawPixmap(place.topLeft(), pixmap);
        }
    }
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QString caption = index.data(Qt::DisplayRole).toString();
    if (!caption.isEmpty()) {
        const QRect textArea = option.rect.adjusted(2, 0, -2, -2);
        const QRect used =
            painter->boundingRect(textArea, Qt::AlignHCenter | Qt::AlignBottom, caption);
        if (selected)
            painter->fillRect(used, option.palette.highlight());
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textArea, Qt::AlignHCenter | Qt::AlignBottom, caption);
    }
    if (selected) {
        QPen mark(option.palette.color(QPalette::Highlight), 3);
        mark.setJoinStyle(Qt::MiterJoin);
        painter->setPen(mark);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

QPixmap CatalogueCellDelegate::picture(const QString& path) const {
    auto known = pictures_.constFind(path);
    if (known != pictures_.constEnd())
        return *known;
    ++reads_;
    QPixmap pixmap;
    if (!pixmap.load(path))
        pixmap = QPixmap();
    pictures_.insert(path, pixmap);
    return pixmap;
}

void CatalogueCellDelegate::clearPictures() {
    pictures_.clear();
    reads_ = 0;
}

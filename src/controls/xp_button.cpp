#include "controls/xp_button.h"

#include <QMouseEvent>
#include <QPainter>

XPButton::XPButton(QWidget* parent) : QWidget(parent) {}

void XPButton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void XPButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void XPButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

void XPButton::mouseReleaseEvent(QMouseEvent* event) {
    if (isEnabled() && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

#pragma once
// Synthetic input, delivered to a widget as the window system would.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at,
                      Qt::MouseButton button = Qt::NoButton) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void MouseMove(QWidget* widget, QPoint at) {
    SendMouse(widget, QEvent::MouseMove, at);
}

// A left click where the pointer already is.
inline void MouseClick(QWidget* widget, QPoint at) {
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

inline void KeyClick(QWidget* widget, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

inline void KeyClicks(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        KeyClick(widget,
                 c.unicode() >= u'a' && c.unicode() <= u'z' ? Qt::Key_A + (c.unicode() - u'a')
                                                            : c.unicode(),
                 QString(c));
}

// The pointer brought to the middle of the widget, and a left click there.
inline void MoveAndClick(QWidget* widget) {
    const QPoint middle = widget->rect().center();
    MouseMove(widget, middle);
    MouseClick(widget, middle);
}

// What the event loop does once the input is over: posted events handled
// and the windows a close let go deleted, a few rounds, since a deletion
// posts events of its own.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

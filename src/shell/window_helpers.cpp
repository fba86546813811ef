#include "shell/window_helpers.h"

#include "shell/number_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

int CenterOffset(int outerSize, int innerSize) {
    const long long difference = RoundHalfEven(double(outerSize) - double(innerSize));
    return static_cast<qint16>(difference / 2);
}

void CenterForm(QWidget* outer, QWidget* inner) {
    if (!outer || !inner)
        return;
    QWidget* frame = inner->parentWidget() && inner->parentWidget()->inherits("QMdiSubWindow")
                         ? inner->parentWidget()
                         : inner;
    const QSize outerSize = outer->frameGeometry().size();
    const QSize innerSize = frame->frameGeometry().size();
    frame->move(CenterOffset(outerSize.width(), innerSize.width()),
                CenterOffset(outerSize.height(), innerSize.height()));
}

void Pause(double seconds) {
    QElapsedTimer clock;
    clock.start();
    const qint64 wait = static_cast<qint64>(seconds * 1000.0);
    while (clock.elapsed() < wait)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

namespace {
QMdiSubWindow* subWindowHolding(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    }
    return nullptr;
}

// How many opened windows hold a window switched off. A window can be held by
// more than one: the catalogue by a designer and by the price list opened
// over that designer.
class SwitchOffHolds final : public QObject {
public:
    explicit SwitchOffHolds(QWidget* held) : QObject(held) {}
    int count = 0;
};

SwitchOffHolds* holdsOf(const QWidget* widget) {
    for (QObject* child : widget->children())
        if (auto* holds = dynamic_cast<SwitchOffHolds*>(child))
            return holds;
    return nullptr;
}

void hold(QWidget* held) {
    SwitchOffHolds* holds = holdsOf(held);
    if (!holds)
        holds = new SwitchOffHolds(held);
    ++holds->count;
    held->setEnabled(false);
    // Its frame too: a click on a frame that is still on would bring the
    // held window in front of the window the user has to finish first.
    if (QMdiSubWindow* frame = subWindowHolding(held))
        frame->setEnabled(false);
}

// The held window comes back on only when the last window holding it lets
// go. Its frame then comes to the front: the area would otherwise hand the
// focus to whichever frame it finds first, often one still switched off.
void letGo(QWidget* held) {
    SwitchOffHolds* holds = held ? holdsOf(held) : nullptr;
    if (!holds || --holds->count > 0)
        return;
    held->setEnabled(true);
    QMdiSubWindow* frame = subWindowHolding(held);
    if (!frame)
        return;
    frame->setEnabled(true);
    // Once the closing frame has gone, which may be later in this round of
    // events.
    QTimer::singleShot(0, frame, [frame] {
        if (frame->mdiArea() && frame->isVisible())
            frame->mdiArea()->setActiveSubWindow(frame);
    });
}

// What one opened window holds switched off; lets go when that window is
// destroyed. Only its destruction says it has gone for good: a window whose
// close the user refused may still be hidden, for instance inside a
// minimized subwindow, and still needs what it holds switched off.
class OpenerSwitch final : public QObject {
public:
    OpenerSwitch(std::vector<QPointer<QWidget>> held, QWidget* opened)
        : QObject(opened), held_(std::move(held)) {
        for (const QPointer<QWidget>& widget : held_)
            hold(widget);
    }
    // The direct opener is let go last, so that its frame is the one that
    // comes to the front.
    ~OpenerSwitch() override {
        for (auto it = held_.rbegin(); it != held_.rend(); ++it)
            letGo(*it);
    }

    const std::vector<QPointer<QWidget>>& held() const { return held_; }

private:
    std::vector<QPointer<QWidget>> held_;
};
} // namespace

namespace {
class EditorKeys final : public QObject {
public:
    EditorKeys(QWidget* editor, std::function<void(int)> keyPress)
        : QObject(editor), keyPress_(std::move(keyPress)) {
        editor->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            keyPress_(27);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            keyPress_(13);
            return true;
        }
        return false;
    }

private:
    std::function<void(int)> keyPress_;
};
} // namespace

void ForwardEditorKeys(QWidget* editor, std::function<void(int keyAscii)> keyPress) {
    if (editor)
        new EditorKeys(editor, std::move(keyPress));
}

void SwitchOffWhileOpen(QWidget* opener, QWidget* opened) {
    if (!opener || !opened)
        return;
    // Gone for good means destroyed, so a closed window is deleted.
    opened->setAttribute(Qt::WA_DeleteOnClose);
    // A window opened over another holds off whatever that one holds off,
    // so that closing the one underneath first switches nothing on early.
    std::vector<QPointer<QWidget>> held{opener};
    for (QObject* child : opener->children())
        if (auto* openerSwitch = dynamic_cast<OpenerSwitch*>(child))
            for (const QPointer<QWidget>& widget : openerSwitch->held())
                if (widget && std::find(held.begin(), held.end(), widget) == held.end())
                    held.push_back(widget);
    new OpenerSwitch(std::move(held), opened);
}

bool IsSwitchedOff(const QWidget* window) {
    const SwitchOffHolds* holds = window ? holdsOf(window) : nullptr;
    return holds && holds->count > 0;
}

namespace {
QMdiArea* mdiAreaHolding(QWidget* widget) {
    QMdiSubWindow* sub = subWindowHolding(widget);
    return sub ? sub->mdiArea() : nullptr;
}
} // namespace

QWidget* HoldInSubWindow(QWidget* window, QWidget* opener) {
    QMdiArea* area = mdiAreaHolding(opener);
    if (!window || !area)
        return window;
    // The subwindow closes once the window it holds has been destroyed,
    // whichever way it went; a window whose close was refused keeps its
    // subwindow, even while that is minimized and the window in it hidden.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* holder = area->addSubWindow(window);
    holder->setAttribute(Qt::WA_DeleteOnClose);
    // Queued, so that a subwindow destroying its own window is not closed
    // again from inside its destructor.
    QObject::connect(window, &QObject::destroyed, holder, &QWidget::close, Qt::QueuedConnection);
    return holder;
}

QRect FitInside(const QRect& wanted, const QSize& area, const QSize& minimum) {
    const QSize size(std::max(std::min(wanted.width(), area.width()), minimum.width()),
                     std::max(std::min(wanted.height(), area.height()), minimum.height()));
    const int left = std::max(0, std::min(wanted.x(), area.width() - size.width()));
    const int top = std::max(0, std::min(wanted.y(), area.height() - size.height()));
    return QRect(QPoint(left, top), size);
}

void FitFigureBox(QLineEdit* box, int characters) {
    const QFontMetricsF metrics(box->font());
    qreal widest = 0;
    for (const QChar c : QStringLiteral("0123456789-,."))
        widest = std::max(widest, metrics.horizontalAdvance(c));
    // A line edit keeps two pixels clear on either side of its text and
    // scrolls the text once the cursor's pixel no longer fits beside it.
    constexpr int lineMargin = 2;
    constexpr int cursor = 1;
    const QMargins margins = box->textMargins();
    const int text = int(std::ceil(widest * characters)) + cursor + 2 * lineMargin +
                     margins.left() + margins.right();
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QSize outside = box->style()->sizeFromContents(
        QStyle::CT_LineEdit, &frame, QSize(text, box->sizeHint().height()), box);
    box->setMinimumWidth(outside.width());
    // A longer figure would scroll its first digits out of sight, and a
    // figure is read from its first digit.
    box->setMaxLength(characters);
}

void KeepInsideMdiArea(QWidget* frame) {
    auto* sub = qobject_cast<QMdiSubWindow*>(frame);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized())
        return;
    frame->setGeometry(
        FitInside(frame->geometry(), area->viewport()->size(), frame->minimumSizeHint()));
}

QString GetRegValue(QSettings& settings, const QString& valueName) {
    if (settings.status() != QSettings::NoError || !QFileInfo::exists(settings.fileName()))
        return QStringLiteral("*error*");
    const QVariant value = settings.value(valueName);
    return value.isValid() ? value.toString() : QString();
}

QString GetRegValue(const QString& valueName) {
    QSettings settings(QStringLiteral("Dorv0k"), QStringLiteral("pelates"));
    return GetRegValue(settings, valueName);
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

/*
 * Gives the designers' line edits a range filter and a tooltip, and shows a note under a box
 * whenever its validator rejects a key or a paste. Each box keeps its state in dynamic properties:
 * its note label, its reused whole-number validator and a flag that says its refusal handler is
 * connected. SetWholeNumberRange and SetPaddedTextField set the filter and the tooltip, then call
 * TellRefusals. Its handler calls showRefusal, which has noteOf make the note on the first
 * refusal. ShownRefusalNote reads the same property back.
 */
#include "designer/whole_number_box.h"

#include "designer/designer_text_filters.h"
#include "shell/translation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {
// The note hides this many milliseconds after the latest refusal, because each new refusal
// restarts the single-shot timer.
constexpr int NoteMilliseconds = 4000;
// Property names under which a box keeps its note, its validator and its connected flag.
const char* const NoteProperty = "refusalNote";
const char* const FilterProperty = "wholeNumberFilter";
const char* const TellsProperty = "tellsRefusals";

// Laid over the window under the box, so that no layout moves when it shows.
QLabel* noteOf(QLineEdit* box) {
    // A box that already has a note gets the same label back, so all its refusals share one label
    // and one timer.
    auto* note = box->property(NoteProperty).value<QLabel*>();
    if (note)
        return note;
    note = new QLabel(box->window());
    note->setObjectName(QStringLiteral("RefusalNote"));
    note->setAutoFillBackground(true);
    note->setBackgroundRole(QPalette::ToolTipBase);
    note->setForegroundRole(QPalette::ToolTipText);
    note->setFrameShape(QFrame::Box);
    note->setMargin(2);
    note->hide();
    auto* timer = new QTimer(note);
    timer->setSingleShot(true);
    timer->setInterval(NoteMilliseconds);
    QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
    // The note is the box's: it goes where the box goes.
    QObject::connect(box, &QObject::destroyed, note, &QObject::deleteLater);
    // Leaving the box or pressing Enter hides the note before its timer runs out.
    QObject::connect(box, &QLineEdit::editingFinished, note, &QWidget::hide);
    // Stored so that later refusals and ShownRefusalNote find this label.
    box->setProperty(NoteProperty, QVariant::fromValue(note));
    return note;
}

void showRefusal(QLineEdit* box) {
    QLabel* note = noteOf(box);
    QWidget* window = note->parentWidget();
    // The note repeats the box's tooltip, so whatever set the tooltip decides the message.
    note->setText(box->toolTip());
    note->adjustSize();
    QPoint at = box->mapTo(window, QPoint(0, box->height()));
    // Kept inside the window, where a box near its edge would push it out.
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - note->width())));
    // A note that would overrun the window's bottom goes above the box instead, its top kept at 0
    // or more. For example, with window height 300, a box at y 270 and height 20, and a note 24
    // high, below is 290, and 290 + 24 > 300, so the note goes to 270 - 24 = 246.
    if (at.y() + note->height() > window->height())
        at.setY(std::max(0, box->mapTo(window, QPoint(0, 0)).y() - note->height()));
    note->move(at);
    note->raise();
    note->show();
    note->findChild<QTimer*>()->start();
}
} // namespace

// Fills the translated text's two placeholders with the bounds as decimal numbers.
QString WholeNumberRangeText(int lowest, int highest) {
    return Translate(QStringLiteral("Akeraios arithmos apo eos"))
        .arg(QString::number(lowest), QString::number(highest));
}

QString OneDecimalRangeText(const QString& lowest, const QString& highest) {
    return Translate(QStringLiteral("Arithmos me ena dekadiko apo eos")).arg(lowest, highest);
}

void SetWholeNumberRange(QLineEdit* box, int lowest, int highest) {
    box->setToolTip(WholeNumberRangeText(lowest, highest));
    // The dynamic_cast makes a property that holds some other object count as no validator, so a
    // new one is made, owned by the box.
    auto* filter =
        dynamic_cast<WholeNumberValidator*>(box->property(FilterProperty).value<QObject*>());
    if (filter) {
        filter->setRange(lowest, highest);
    } else {
        filter = new WholeNumberValidator(lowest, highest, box);
        box->setProperty(FilterProperty, QVariant::fromValue<QObject*>(filter));
    }
    // Set even when the validator is reused, so it replaces any validator the box was given in
    // between.
    box->setValidator(filter);
    TellRefusals(box);
}

void SetPaddedTextField(QLineEdit* box, int width) {
    box->setMaxLength(width);
    box->setValidator(new PaddedTextValidator(box));
    box->setToolTip(
        Translate(QStringLiteral("Keimeno eos xoris papaki")).arg(QString::number(width)));
    TellRefusals(box);
}

void TellRefusals(QLineEdit* box) {
    // The flag connects the handler once per box, so a refusal shows the note once however often
    // this is called.
    if (box->property(TellsProperty).toBool())
        return;
    box->setProperty(TellsProperty, true);
    // The guard skips the note if the box has already gone when the signal arrives.
    QObject::connect(box, &QLineEdit::inputRejected, box, [guarded = QPointer<QLineEdit>(box)] {
        if (guarded)
            showRefusal(guarded);
    });
}

const QWidget* ShownRefusalNote(const QLineEdit* box) {
    const auto* note = box->property(NoteProperty).value<QLabel*>();
    // nullptr both when no note was ever made and when the note is hidden.
    return note && note->isVisible() ? note : nullptr;
}

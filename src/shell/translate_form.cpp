/*
 * Translates a window's captions in place. Each descendant widget's caption property is found, and
 * a caption marked with "~" is replaced by the Translate lookup of the rest, together with its
 * tooltip. The window title follows the same rule.
 */
#include "shell/translate_form.h"

#include "shell/translation.h"
#include "shell/vb_text.h"

#include <QWidget>

namespace {
// The property that holds a control's caption: buttons and labels have
// "text", frames "title", the gradient button "Caption".
const char* captionProperty(const QObject* control) {
    // "Caption" is checked first, so a widget that has it as well as "text" uses "Caption".
    for (const char* name : {"Caption", "text", "title"}) {
        if (control->metaObject()->indexOfProperty(name) >= 0)
            return name;
    }
    return nullptr;
}

void translateControl(QWidget* control) {
    const char* property = captionProperty(control);
    if (!property)
        return;
    const QString caption = VbTrim(control->property(property).toString());
    // The caption is trimmed before the test, so " ~Key" counts as marked, while a lone "~" or an
    // unmarked caption is left as it is.
    if (caption.size() <= 1 || !caption.startsWith(u'~'))
        return;
    control->setProperty(property, VbTrim(Translate(caption.mid(1))));
    const QString tip = VbTrim(control->toolTip());
    // The tooltip is looked up whole, with no "~" removed, and only for controls whose caption was
    // marked.
    if (!tip.isEmpty())
        control->setToolTip(VbTrim(Translate(tip)));
}
} // namespace

void TranslateForm(QWidget* window) {
    if (!window)
        return;
    for (QWidget* control : window->findChildren<QWidget*>())
        translateControl(control);
    const QString title = window->windowTitle();
    if (title.startsWith(u'~')) {
        const QString key = title.mid(1);
        // A title holding only "~" and spaces becomes empty instead of being looked up.
        window->setWindowTitle(VbTrim(key).isEmpty() ? QString() : Translate(key));
    }
}

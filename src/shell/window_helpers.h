#pragma once
// Helpers that place, centre and switch windows.

#include "shell/twips.h"

#include <QString>
#include <functional>

class QWidget;
class QSettings;

// The offset that centres a window of innerSize inside one of outerSize: the
// difference halved, the remainder dropped toward zero (negative when the
// inner window is the larger).
int CenterOffset(int outerSize, int innerSize);

// Moves inner to the centre of outer, in inner's own container.
void CenterForm(QWidget* outer, QWidget* inner);

// Waits the given seconds while the interface keeps handling events.
void Pause(double seconds);

// Switches the opener off while the opened window lives; it is switched on
// again however the opened window goes: a button, its close box, or its
// destruction.
void SwitchOffWhileOpen(QWidget* opener, QWidget* opened);

// Hands Escape and Enter typed into an in-place editor to keyPress as their
// character codes (27, 13) instead of to the editor; other keys type as usual.
void ForwardEditorKeys(QWidget* editor, std::function<void(int keyAscii)> keyPress);

// The value "valueName" of the program's settings as text; "*error*" when the
// settings cannot be read at all, empty when the value is not there.
QString GetRegValue(const QString& valueName);
QString GetRegValue(QSettings& settings, const QString& valueName);

// The hourglass for the lifetime of the object.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

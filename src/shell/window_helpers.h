#pragma once
// Helpers that place, centre and switch windows.

#include "shell/twips.h"

#include <QRect>
#include <QString>
#include <functional>

class QLineEdit;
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

// Switches the opener off while the opened window lives, together with
// whatever the opener itself holds switched off. A window switched off by
// several opened windows comes back on only when the last of them has gone,
// however each goes: a button, its close box, or its destruction. The
// opened window is deleted when it closes, and only its destruction lets
// go: a window whose close was refused holds on, shown or minimized.
void SwitchOffWhileOpen(QWidget* opener, QWidget* opened);

// Whether a window opened over this one still holds it switched off.
bool IsSwitchedOff(const QWidget* window);

// Hands Escape and Enter typed into an in-place editor to keyPress as their
// character codes (27, 13) instead of to the editor; other keys type as usual.
void ForwardEditorKeys(QWidget* editor, std::function<void(int keyAscii)> keyPress);

// Puts a window of ours into the main window: into the MDI area that holds
// the opener, as a subwindow with a close box, or on its own when the opener
// stands outside one. Returns the frame to size and place (the subwindow, or
// the window itself). The window is deleted when it closes; however it goes
// (its own buttons, the subwindow's close box, its destruction), the
// subwindow that holds it closes and goes with it, so no empty frame stays
// behind, and a window whose close was refused keeps it. Every window opened
// into the main window goes through here.
QWidget* HoldInSubWindow(QWidget* window, QWidget* opener);

// The geometry a window asks for, kept inside an area: no larger than the
// area (though never below the window's minimum) and moved in from the right
// and bottom edges, never past the left and top ones.
QRect FitInside(const QRect& wanted, const QSize& area, const QSize& minimum);

// Makes a figure box wide enough to show a figure of that many characters
// whole, with the cursor beside it: each character counted at the widest
// digit, sign or separator of the box's font, so that the box fits its
// figure whatever the font, and a layout never squeezes it below that. The
// box takes no more characters than that: every figure box of the price
// lists is sized and limited here alone, so what it takes it shows whole.
// Whatever the box is given from stored data must fit those characters,
// since a longer text would be cut.
void FitFigureBox(QLineEdit* box, int characters);

// Keeps a frame inside the visible part of the MDI area that holds it; a
// frame outside an MDI area is left as it is.
void KeepInsideMdiArea(QWidget* frame);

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

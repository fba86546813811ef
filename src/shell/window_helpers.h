#pragma once
// Window sizes in the design are twips; the screen shows them at a fixed 15
// twips per pixel.

#include <QString>

class QWidget;
class QSettings;

inline constexpr int TwipsPerPixel = 15;
inline int TwipsToPixels(int twips) {
    return twips / TwipsPerPixel;
}
inline int PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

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

#pragma once
// The owner-drawn gradient push and check button of the program's windows.
//
// The button keeps its face in an image of its own size and repaints that
// image on every change of state (focus, press, hover, a property); the
// widget's paint only copies it out. The face itself is drawn by the
// window-free routines of xp_button_face.h. Properties persist through a
// name-to-value map, read back through the setters in a fixed order, so that
// the order in which one property resets another stays part of the contract.
// Windows use the Click signal only; the other signals are the control's
// event list for whoever needs it.

#include "controls/click_sound_player.h"
#include "controls/xp_button_face.h"

#include <QImage>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>
#include <memory>

class XPButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(bool CheckboxBehaviour READ CheckboxBehaviour WRITE setCheckboxBehaviour)
    Q_PROPERTY(bool HoverEffect READ HoverEffect WRITE setHoverEffect)
    Q_PROPERTY(bool ShowFocusRect READ ShowFocusRect WRITE setShowFocusRect)
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(int ColorScheme READ ColorScheme WRITE setColorScheme)
    Q_PROPERTY(uint ColorBegin READ ColorBegin WRITE setColorBegin)
    Q_PROPERTY(uint ColorEnd READ ColorEnd WRITE setColorEnd)
    Q_PROPERTY(QString SoundFile READ SoundFile WRITE setSoundFile)
    Q_PROPERTY(int SoundOnClick READ SoundOnClick WRITE setSoundOnClick)
    Q_PROPERTY(int PictureAlignment READ PictureAlignment WRITE setPictureAlignment)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
public:
    // What the window holding a button lends it as defaults: its font and
    // the button's own name.
    struct Ambient {
        QFont Font;
        QString DisplayName;
    };

    explicit XPButton(QWidget* parent = nullptr);

    QString Caption() const { return face_.Caption; }
    void setCaption(const QString& caption);
    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    // Only a check button holds a value; on a push button setting it does
    // nothing at all.
    bool Value() const { return face_.Value; }
    void setValue(bool value);
    bool CheckboxBehaviour() const { return face_.CheckboxBehaviour; }
    void setCheckboxBehaviour(bool on);
    bool HoverEffect() const { return face_.HoverEffect; }
    void setHoverEffect(bool on);
    bool ShowFocusRect() const { return face_.ShowFocusRect; }
    void setShowFocusRect(bool on);
    // 0 the rounded gradient look, 1 the classic bevel.
    int Style() const { return face_.Style; }
    void setStyle(int style);
    // 0 system colours; any other value paints with ColorBegin and ColorEnd,
    // and -1 first resets both to the system colours.
    int ColorScheme() const { return face_.ColorScheme; }
    void setColorScheme(int scheme);
    OleColour ColorBegin() const { return face_.ColorBegin; }
    void setColorBegin(OleColour colour);
    OleColour ColorEnd() const { return face_.ColorEnd; }
    void setColorEnd(OleColour colour);
    QString SoundFile() const { return soundFile_; }
    void setSoundFile(const QString& path);
    // 0 silent, 1 the built-in click, 2 the file SoundFile.
    int SoundOnClick() const { return soundOnClick_; }
    void setSoundOnClick(int sound);
    // 0 picture left of the caption, 1 right, 2 above, 3 below, 4 behind.
    int PictureAlignment() const { return face_.PictureAlignment; }
    void setPictureAlignment(int alignment);
    OleColour ForeColor() const { return face_.ForeColor; }
    void setForeColor(OleColour colour);
    // The button's own Enabled, the one stored. The face shows the button
    // switched off while it or a window holding it is off. QWidget tells a
    // button nothing when its own setting changes while its window is off.
    void setEnabled(bool enabled);
    void setDisabled(bool disabled) { setEnabled(!disabled); }

    // The stored entries, written without those equal to their defaults.
    void WriteProperties(QVariantMap& bag, const Ambient& ambient) const;
    // Reads every entry with its default and assigns it through its setter.
    void ReadProperties(const QVariantMap& bag, const Ambient& ambient);
    // The defaults a button takes from the window holding it.
    Ambient AmbientProperties() const;

    void setSoundPlayer(std::shared_ptr<ClickSoundPlayer> player);

    // The face as last painted.
    const QImage& Face() const { return surface_; }

Q_SIGNALS:
    void Click();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt;
    // X and Y in twips.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseEnter();
    void MouseExit();
    // KeyCode is the Qt key.
    void KeyDown(int KeyCode, int Shift);
    void KeyUp(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    // A property changed; name is the property's own name.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintButton(bool hover, bool pressed);
    void UserControl_Resize();
    void ApplyRoundRegion();
    bool IsMouseOver() const { return pointerOver_; }
    bool pointerOverAt(QPointF position) const;
    void PlayClickSound();
    void notify(const char* name);
    void followEnabled();

    ButtonFaceState face_;
    ButtonLayout layout_;
    QPixmap picture_;
    QImage surface_;
    QString soundFile_;
    int soundOnClick_ = 0;
    bool HoverArmed = false;
    bool MouseEntered = false;
    bool pointerOver_ = false;
    // The Enabled property: the button's own setting, whatever its window.
    bool ownEnabled_ = true;
    std::shared_ptr<ClickSoundPlayer> soundPlayer_;
};

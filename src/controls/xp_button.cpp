/*
 * Draws and drives the gradient button. Every setter writes face_, then either repaints the image
 * surface_ through PaintButton or, for properties that touch shape or layout, goes through
 * UserControl_Resize, which resets the mask first; most setters then signal PropertyChanged with
 * the property's name. Mouse and key handlers work out the hover and pressed states passed to
 * PaintButton and report events in twips. A left release over the button, or a space release,
 * toggles a check button's Value, plays the click sound and emits Click. paintEvent only copies
 * surface_. Properties round-trip through a QVariantMap that omits defaults.
 */
#include "controls/xp_button.h"

#include "shell/twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Pixel positions are multiplied by this to report twips; were it 15, a click at x 10 would report
// 150.
constexpr float TwipsPerPixelF = float(TwipsPerPixel);

int ShiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

// Left 1, right 2, middle 4: Qt's own bits for those three.
int ButtonBits(Qt::MouseButtons buttons) {
    // Other buttons, such as back and forward, are masked out and report 0.
    return int(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}
} // namespace

XPButton::XPButton(QWidget* parent) : QWidget(parent) {
    face_.Font = font();
    // WA_ForceDisabled marks only this widget's own setEnabled(false); isEnabled() is also false
    // while an ancestor is disabled, and the face follows that.
    ownEnabled_ = !testAttribute(Qt::WA_ForceDisabled);
    face_.Enabled = isEnabled();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    UserControl_Resize();
}

void XPButton::notify(const char* name) {
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
}

void XPButton::setCaption(const QString& caption) {
    face_.Caption = caption;
    // The caption keeps the current hover and press look, where most setters repaint the plain
    // face.
    PaintButton(IsMouseOver(), face_.MouseIsDown);
    notify("Caption");
}

void XPButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // The face painter takes an image; the pixmap is kept for Picture() and for storing.
    face_.Picture = picture.toImage();
    UserControl_Resize();
    notify("Picture");
}

void XPButton::setValue(bool value) {
    // On a push button nothing is stored, repainted or signalled.
    if (!face_.CheckboxBehaviour)
        return;
    face_.Value = value;
    notify("Value");
    PaintButton(false, value);
}

void XPButton::setCheckboxBehaviour(bool on) {
    face_.CheckboxBehaviour = on;
    // A push button holds no value, so a check state left behind would show
    // as a pressed face nobody can release.
    if (!on && face_.Value) {
        face_.Value = false;
        notify("Value");
        PaintButton(false, false);
    }
    notify("CheckboxBehaviour");
}

void XPButton::setHoverEffect(bool on) {
    face_.HoverEffect = on;
    PaintButton(false, false);
    notify("HoverEffect");
}

void XPButton::setShowFocusRect(bool on) {
    face_.ShowFocusRect = on;
    PaintButton(false, false);
    notify("ShowFocusRect");
}

void XPButton::setStyle(int style) {
    face_.Style = style;
    UserControl_Resize();
    notify("Style");
}

void XPButton::setColorScheme(int scheme) {
    face_.ColorScheme = scheme;
    // The colours go through their setters, so ColorBegin and ColorEnd are signalled before
    // ColorScheme.
    if (scheme == -1) {
        setColorBegin(OleColours::ButtonHighlight);
        setColorEnd(OleColours::ButtonFace);
    }
    PaintButton(false, false);
    notify("ColorScheme");
}

void XPButton::setColorBegin(OleColour colour) {
    face_.ColorBegin = colour;
    // Only scheme 1 repaints here; under any other scheme the new colour appears with the next
    // repaint.
    if (face_.ColorScheme == 1)
        PaintButton(false, false);
    notify("ColorBegin");
}

void XPButton::setColorEnd(OleColour colour) {
    face_.ColorEnd = colour;
    if (face_.ColorScheme == 1)
        PaintButton(false, false);
    notify("ColorEnd");
}

void XPButton::setSoundFile(const QString& path) {
    soundFile_ = path;
    notify("SoundFile");
}

void XPButton::setSoundOnClick(int sound) {
    soundOnClick_ = sound;
    notify("SoundOnClick");
}

void XPButton::setPictureAlignment(int alignment) {
    face_.PictureAlignment = alignment;
    notify("PictureAlignment");
    PaintButton(false, false);
}

void XPButton::setForeColor(OleColour colour) {
    face_.ForeColor = colour;
    UserControl_Resize();
    notify("ForeColor");
}

void XPButton::setEnabled(bool enabled) {
    // While the window is off, QWidget may send no EnabledChange for the button's own setting, so
    // the direct call catches it.
    QWidget::setEnabled(enabled);
    followEnabled();
}

// The property is the button's own setting; the face shows whether the
// button takes input, so a window switched off while another is open shows
// its buttons switched off too.
void XPButton::followEnabled() {
    const bool own = !testAttribute(Qt::WA_ForceDisabled);
    // Enabled is signalled only when the own setting changes, and the face repainted only when the
    // effective state does.
    if (own != ownEnabled_) {
        ownEnabled_ = own;
        notify("Enabled");
    }
    if (isEnabled() != face_.Enabled) {
        face_.Enabled = isEnabled();
        PaintButton(false, false);
    }
}

void XPButton::setSoundPlayer(std::shared_ptr<ClickSoundPlayer> player) {
    soundPlayer_ = std::move(player);
}

XPButton::Ambient XPButton::AmbientProperties() const {
    const QWidget* holder = parentWidget();
    return {holder ? holder->font() : QApplication::font(), objectName()};
}

void XPButton::WriteProperties(QVariantMap& bag, const Ambient& ambient) const {
    auto write = [&bag](const char* name, const QVariant& value, const QVariant& byDefault) {
        if (value != byDefault)
            bag.insert(QString::fromLatin1(name), value);
    };
    write("Style", face_.Style, 0);
    // The own setting is stored, so a button that is off only because its window is off is stored
    // as enabled.
    write("Enabled", ownEnabled_, true);
    if (!picture_.isNull())
        bag.insert(QStringLiteral("Picture"), picture_);
    // A caption equal to the button's name is not stored and reads back as that name.
    write("Caption", face_.Caption, ambient.DisplayName);
    write("Font", font(), ambient.Font);
    write("ForeColor", face_.ForeColor, OleColours::ButtonText);
    write("PictureAlignment", face_.PictureAlignment, 0);
    write("SoundOnClick", soundOnClick_, 0);
    write("SoundFile", soundFile_, QString());
    write("ColorScheme", face_.ColorScheme, 0);
    write("ColorBegin", face_.ColorBegin, OleColours::ButtonHighlight);
    write("ColorEnd", face_.ColorEnd, OleColours::ButtonFace);
    write("ShowFocusRect", face_.ShowFocusRect, true);
    write("HoverEffect", face_.HoverEffect, false);
    write("CheckboxBehaviour", face_.CheckboxBehaviour, false);
    write("Value", face_.Value, false);
}

void XPButton::ReadProperties(const QVariantMap& bag, const Ambient& ambient) {
    // Absent entries read as their defaults and still go through the setters, so an empty map
    // resets every property.
    auto read = [&bag](const char* name, const QVariant& byDefault) {
        return bag.value(QString::fromLatin1(name), byDefault);
    };
    // The order matters: CheckboxBehaviour comes before Value, so a stored
    // Value survives only on a check button, and ColorScheme before the two
    // colours, so that a scheme of -1 does not wipe the stored colours.
    setStyle(read("Style", 0).toInt());
    setEnabled(read("Enabled", true).toBool());
    setPicture(read("Picture", QPixmap()).value<QPixmap>());
    setCaption(read("Caption", ambient.DisplayName).toString());
    setFont(read("Font", ambient.Font).value<QFont>());
    setForeColor(read("ForeColor", OleColours::ButtonText).toUInt());
    setPictureAlignment(read("PictureAlignment", 0).toInt());
    setSoundOnClick(read("SoundOnClick", 0).toInt());
    setSoundFile(read("SoundFile", QString()).toString());
    setColorScheme(read("ColorScheme", 0).toInt());
    setColorBegin(read("ColorBegin", OleColours::ButtonHighlight).toUInt());
    setColorEnd(read("ColorEnd", OleColours::ButtonFace).toUInt());
    setShowFocusRect(read("ShowFocusRect", true).toBool());
    setHoverEffect(read("HoverEffect", false).toBool());
    setCheckboxBehaviour(read("CheckboxBehaviour", false).toBool());
    setValue(read("Value", false).toBool());
}

void XPButton::PaintButton(bool hover, bool pressed) {
    // The image is reallocated only when the size changes; an empty widget gives a null image and
    // no painting.
    if (surface_.size() != size())
        surface_ = QImage(size(), QImage::Format_RGB32);
    if (surface_.isNull())
        return;
    PaintButtonFace(surface_, face_, hover, pressed, SystemColours::FromPalette(palette()),
                    layout_);
    update();
}

void XPButton::UserControl_Resize() {
    // Style 0 clips the widget to the rounded shape; other styles show the full rectangle.
    if (face_.Style == 0)
        ApplyRoundRegion();
    else
        clearMask();
    PaintButton(false, false);
}

void XPButton::ApplyRoundRegion() {
    setMask(ButtonShapeRegion(size()));
}

bool XPButton::pointerOverAt(QPointF position) const {
    const QPoint point = position.toPoint();
    if (!rect().contains(point))
        return false;
    // Another window over the button counts as the pointer being away; no
    // window at all there means the button is not on a screen, and the
    // position alone decides.
    const QWidget* under = QApplication::widgetAt(mapToGlobal(point));
    return under == this || under == nullptr;
}

void XPButton::PlayClickSound() {
    if (soundOnClick_ != 1 && soundOnClick_ != 2)
        return;
    if (!soundPlayer_)
        soundPlayer_ = MakeClickSoundPlayer();
    if (soundOnClick_ == 1)
        soundPlayer_->PlayBuiltIn();
    else
        soundPlayer_->PlayFile(soundFile_);
}

void XPButton::paintEvent(QPaintEvent*) {
    // Switched off through QWidget while its window was off, the button got
    // no notice; whatever repaints it catches up.
    followEnabled();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void XPButton::resizeEvent(QResizeEvent*) {
    UserControl_Resize();
}

void XPButton::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
        followEnabled();
        break;
    case QEvent::FontChange:
        face_.Font = font();
        UserControl_Resize();
        notify("Font");
        break;
    case QEvent::PaletteChange:
        PaintButton(false, false);
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void XPButton::focusInEvent(QFocusEvent* event) {
    face_.HasFocus = true;
    // A check button shows its value, a push button whether the mouse is still down.
    PaintButton(IsMouseOver(), face_.CheckboxBehaviour ? face_.Value : face_.MouseIsDown);
    QWidget::focusInEvent(event);
}

void XPButton::focusOutEvent(QFocusEvent* event) {
    face_.HasFocus = false;
    PaintButton(IsMouseOver(), face_.CheckboxBehaviour ? face_.Value : face_.MouseIsDown);
    QWidget::focusOutEvent(event);
}

void XPButton::keyPressEvent(QKeyEvent* event) {
    // Without the focus flag the key is ignored and passes to the parent widget.
    if (!face_.HasFocus) {
        event->ignore();
        return;
    }
    const int key = event->key();
    Q_EMIT KeyDown(key, ShiftState(event->modifiers()));
    // KeyPress carries the first UTF-16 unit of the typed text; keys with no text, such as arrows,
    // send none.
    if (!event->text().isEmpty())
        Q_EMIT KeyPress(event->text().at(0).unicode());
    switch (key) {
    // Space only shows the press; the toggle, sound and Click come on release.
    case Qt::Key_Space:
        PaintButton(false, true);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        break;
    default:
        // Other keys are ignored, so Qt passes them on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

void XPButton::keyReleaseEvent(QKeyEvent* event) {
    // Holding a key down repeats its press, not its release.
    if (event->isAutoRepeat() || !face_.HasFocus) {
        event->ignore();
        return;
    }
    Q_EMIT KeyUp(event->key(), ShiftState(event->modifiers()));
    if (event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    event->accept();
    // setValue toggles a check button and does nothing on a push button, which the next line
    // paints released.
    setValue(!face_.Value);
    PaintButton(IsMouseOver(), face_.CheckboxBehaviour ? face_.Value : false);
    PlayClickSound();
    Q_EMIT Click();
}

void XPButton::mousePressEvent(QMouseEvent* event) {
    pointerOver_ = pointerOverAt(event->position());
    const int button = ButtonBits(event->button());
    Q_EMIT MouseDown(button, ShiftState(event->modifiers()),
                     float(event->position().x()) * TwipsPerPixelF,
                     float(event->position().y()) * TwipsPerPixelF);
    // A press names a single button, so this holds for the left button (1) and for masked-out
    // buttons (0); right and middle only signal.
    if (button < 2) {
        PaintButton(false, true);
        face_.MouseIsDown = true;
    }
}

void XPButton::mouseMoveEvent(QMouseEvent* event) {
    pointerOver_ = pointerOverAt(event->position());
    // MouseEnter comes with the first move over the button, not on entry.
    if (!MouseEntered) {
        MouseEntered = true;
        Q_EMIT MouseEnter();
    }
    const int buttons = ButtonBits(event->buttons());
    Q_EMIT MouseMove(buttons, ShiftState(event->modifiers()),
                     float(event->position().x()) * TwipsPerPixelF,
                     float(event->position().y()) * TwipsPerPixelF);
    // While right or middle is held, even together with left, the face stays as it is.
    if (buttons >= 2)
        return;
    if (!IsMouseOver()) {
        PaintButton(false, face_.Value);
    } else if (buttons == 0) {
        // HoverArmed makes the hover paint once per stay rather than on every move.
        if (!HoverArmed) {
            HoverArmed = true;
            // A checked check button shows its pressed state, not the hover.
            PaintButton(!(face_.CheckboxBehaviour && face_.Value), face_.Value);
        }
    } else {
        // Dragging with the left button over the face shows it pressed and disarms hover, so the
        // next plain move paints hover again.
        PaintButton(false, true);
        HoverArmed = false;
    }
}

void XPButton::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button completes a click; MouseUp is never sent for the others.
    if (event->button() != Qt::LeftButton)
        return;
    face_.MouseIsDown = false;
    pointerOver_ = pointerOverAt(event->position());
    // Released away from the button there is no MouseUp, sound or Click.
    if (!IsMouseOver()) {
        PaintButton(false, face_.Value);
        return;
    }
    // A checked check button unchecks and shows hover; an unchecked one checks, and setValue
    // paints it pressed.
    if (face_.CheckboxBehaviour && face_.Value) {
        setValue(false);
        PaintButton(true, false);
    } else if (face_.CheckboxBehaviour) {
        setValue(true);
    } else {
        PaintButton(true, false);
    }
    Q_EMIT MouseUp(1, ShiftState(event->modifiers()), float(event->position().x()) * TwipsPerPixelF,
                   float(event->position().y()) * TwipsPerPixelF);
    PlayClickSound();
    Q_EMIT Click();
}

void XPButton::enterEvent(QEnterEvent* event) {
    pointerOver_ = pointerOverAt(event->position());
    QWidget::enterEvent(event);
}

void XPButton::leaveEvent(QEvent* event) {
    pointerOver_ = false;
    // The hover look lasts only while the pointer is over the button.
    if (HoverArmed || MouseEntered)
        PaintButton(false, face_.Value);
    HoverArmed = false;
    // MouseExit pairs with a MouseEnter already sent, so a pointer that entered and left without
    // moving reports neither.
    if (MouseEntered) {
        MouseEntered = false;
        Q_EMIT MouseExit();
    }
    QWidget::leaveEvent(event);
}

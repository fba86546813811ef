/*
 * Builds and runs the drawing-colours window: nine item frames on the left and top right, an RGB
 * picker with two palette pictures, a preview canvas and the bottom buttons. Selecting an item
 * loads its colour into the three picker boxes. Any change to a box, a bar or a palette pixel goes
 * through the picker components to the combined sample, the Tip caption and the selected item's
 * sample line. The 500 ms timer copies the box values into the selected colour of App().Drawing
 * and redraws the preview. Line widths and the direction style go into the settings as soon as
 * their boxes change.
 */
#include "drawing/colours_dialog.h"

#include "controls/xp_button.h"
#include "drawing/canvas_widget.h"
#include "drawing/colour_schemes.h"
#include "drawing/colours_dialog_parts.h"
#include "drawing/construction_drawing.h"
#include "shell/app_state.h"
#include "shell/message_box.h"

#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {
const QString Caption = QStringLiteral("Ρύθμιση χρωμάτων σχεδίου κατασκευής");
// Indexed like Sel_Col_Frame: entries 0 to 6 name the seven colours, 7 the special options and 8
// the scheme buttons.
const std::array<QString, 9> ItemCaptions = {QStringLiteral("Γραμμή κάσας"),
                                             QStringLiteral("Γραμμή φύλλου"),
                                             QStringLiteral("Γραμμή πηχάκι"),
                                             QStringLiteral("Γραμμή φοράς"),
                                             QStringLiteral("Κάσα"),
                                             QStringLiteral("Φύλλο"),
                                             QStringLiteral("Τζάμι"),
                                             QStringLiteral("Ειδικές επιλογές"),
                                             QStringLiteral("Προεπιλεγμένες τιμές")};
const std::array<QString, 3> ComponentNames = {QStringLiteral("Red"), QStringLiteral("Green"),
                                               QStringLiteral("Blue")};
// The items that can be selected: the seven colours.
constexpr int SelectableItems = 7;
// The timer's period in milliseconds, so a picker change reaches the settings and the preview by
// the next tick.
constexpr int TimerInterval = 500;

QScrollBar* verticalBar(QWidget* parent, int value) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setRange(0, 255);
    // The top end is 255: the up arrow raises the number.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(false);
    bar->setValue(value);
    return bar;
}

// The initial text fires no handler, because every textChanged connection is made after the box is
// created.
QLineEdit* numberBox(QWidget* parent, const QString& text, QRect geometry) {
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(geometry);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The keyboard reached a box because the user moved it there. When the
// window is activated again the keyboard returns to the box it left, which
// must not take the colour item from the one the user chose in the list.
bool movedByUser(const QFocusEvent& event) {
    switch (event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

// Selected captions are bold red and the others plain blue; Sel_Col_Frame_Click repaints all nine,
// so only one stands out.
void markCaption(QLabel* caption, bool selected) {
    QFont font = caption->font();
    font.setBold(selected);
    caption->setFont(font);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, selected ? QColor(255, 0, 0) : QColor(0, 0, 255));
    caption->setPalette(palette);
}
} // namespace

// All widgets exist before the timer starts and before Form_Load. Loading the selected colour and
// the stored line settings into them waits for the first show.
Form2::Form2(QWidget* parent) : QWidget(parent) {
    setWindowTitle(Caption);
    resize(760, 466);
    buildItems();
    buildPicker();
    buildPreviewAndButtons();
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerInterval);
    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
    Timer1->start();
    Form_Load();
}

// The child widgets and the timer have this window as parent, so Qt deletes them with it.
Form2::~Form2() = default;

// Item k sits at y = 8 + 50k, so item 6 is at 308 and the special options at 358; the scheme frame
// goes to the top right. Only items 0 to 6 get the pointing cursor and the event filter that lets
// a press select them.
void Form2::buildItems() {
    for (int k = 0; k < 9; ++k) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        Sel_Col_Frame[size_t(k)] = frame;
        auto* caption = new QLabel(ItemCaptions[size_t(k)], frame);
        caption->setGeometry(8, 2, 200, 16);
        markCaption(caption, k == 0);
        Sel_Col_Caption[size_t(k)] = caption;
        if (k < 7) {
            frame->setGeometry(8, 8 + k * 50, 260, 46);
            frame->setCursor(Qt::PointingHandCursor);
            frame->installEventFilter(this);
            caption->installEventFilter(this);
        } else if (k == 7) {
            frame->setGeometry(8, 358, 260, 46);
        } else {
            frame->setGeometry(516, 8, 236, 84);
        }
        if (k < 8) {
            // Items 4 to 6 get an 18-pixel bar for a fill colour, and items 0 to 3 a line that
            // follows its width. Item 7's line takes colour 6 through std::min and stays hidden.
            auto* line = new SampleLine(k >= 4 ? 18 : 0, frame);
            line->setGeometry(8, 20, 120, 22);
            line->setColour(App().Drawing.DrawingColours[size_t(std::min(k, 6))]);
            line->setVisible(k < 7);
            Line3[size_t(k)] = line;
        }
    }
    // Items 0 to 3 are the lines. Each gets a width box and bar starting at 1, which Form_Activate
    // replaces with the stored widths.
    for (int i = 0; i < 4; ++i) {
        QFrame* frame = Sel_Col_Frame[size_t(i)];
        Text1[size_t(i)] = numberBox(frame, QStringLiteral("1"), QRect(140, 20, 30, 22));
        VScroll1[size_t(i)] = verticalBar(frame, 1);
        VScroll1[size_t(i)]->setGeometry(172, 18, 16, 26);
        VScroll1[size_t(i)]->setFocusPolicy(Qt::StrongFocus);
        // A user's focus on either one selects the line's colour, and non-digit keys are dropped,
        // both in eventFilter.
        Text1[size_t(i)]->installEventFilter(this);
        VScroll1[size_t(i)]->installEventFilter(this);
        connect(Text1[size_t(i)], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        connect(VScroll1[size_t(i)], &QScrollBar::valueChanged, this,
                [this, i] { VScroll1_Change(i); });
    }
    // The direction line, item 3, has a second pair for its pattern style 0 to 4, to the right of
    // the width pair.
    Text2 = numberBox(Sel_Col_Frame[3], QStringLiteral("0"), QRect(200, 20, 30, 22));
    VScroll2 = verticalBar(Sel_Col_Frame[3], 0);
    VScroll2->setGeometry(232, 18, 16, 26);
    Text2->installEventFilter(this);
    connect(Text2, &QLineEdit::textChanged, this, &Form2::Text2_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &Form2::VScroll2_Change);

    // Items 4 to 7 get a box and bar each; the fourth sits further right in the special-options
    // frame, past its buttons. Each bar starts two pixels after QRect::right(), the box's last
    // pixel column: 140 + 30 - 1 + 2 = 171.
    for (int i = 0; i < 4; ++i) {
        QFrame* frame = Sel_Col_Frame[size_t(4 + i)];
        const QRect box = i < 3 ? QRect(140, 20, 30, 22) : QRect(212, 20, 24, 22);
        Text3[size_t(i)] = numberBox(frame, QStringLiteral("1"), box);
        VScroll3[size_t(i)] = verticalBar(frame, 1);
        VScroll3[size_t(i)]->setGeometry(box.right() + 2, 18, 16, 26);
        connect(Text3[size_t(i)], &QLineEdit::textChanged, this, [this, i] { Text3_Change(i); });
    }

    QFrame* special = Sel_Col_Frame[7];
    PalmetButton1 = new QPushButton(QStringLiteral("Test GIF pic"), special);
    PalmetButton1->setGeometry(6, 20, 66, 22);
    PalmetButton2 = new QPushButton(QStringLiteral("Reset color"), special);
    PalmetButton2->setGeometry(74, 20, 66, 22);
    PalmetButton3 = new QPushButton(QStringLiteral("Test GIF pic"), special);
    PalmetButton3->setGeometry(142, 20, 66, 22);
    // Three captions share the row left of the style box: a smaller type and
    // no side padding keep each one whole.
    for (QPushButton* button : {PalmetButton1, PalmetButton2, PalmetButton3}) {
        QFont small = button->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        button->setFont(small);
        button->setStyleSheet(QStringLiteral("padding: 0px;"));
    }
    // Reset color replaces all seven colours; the third button rebuilds the preview's
    // construction.
    connect(PalmetButton2, &QPushButton::clicked, this, &Form2::PalmetButton2_Click);
    connect(PalmetButton3, &QPushButton::clicked, this, &Form2::PalmetButton3_Click);

    QFrame* schemes = Sel_Col_Frame[8];
    // The dereference holds because ColourScheme answers every index below ColourSchemeCount.
    for (int i = 0; i < ColourSchemeCount; ++i) {
        auto* button = new XPButton(schemes);
        button->setCaption(QString::number(i + 1));
        // Two rows of four, 56 pixels across and 30 down: button 5 goes to x = 8 + 56 = 64, y = 20
        // + 30 = 50, with caption 6.
        button->setGeometry(8 + (i % 4) * 56, 20 + (i / 4) * 30, 52, 28);
        // Each button shows its scheme's frame and glass.
        const DrawingColourSet colours = *ColourScheme(i);
        button->setColorBegin(colours[FrameFillColour].value());
        button->setColorEnd(colours[GlassColour].value());
        button->setColorScheme(1);
        // Button i applies the same scheme i its colours were taken from.
        connect(button, &XPButton::Click, this, [this, i] { PalmetButton4_Click(i); });
        PalmetButton4[size_t(i)] = button;
    }
}

// Three picker columns 60 pixels apart (red at 286, green at 346, blue at 406), each with a bar, a
// box starting at 255 and a sample of that component alone. Below them come the combined sample
// with its value caption and, in a frame, the two palette pictures.
void Form2::buildPicker() {
    QScrollBar** bars[] = {&Adjust_R, &Adjust_G, &Adjust_B};
    QLineEdit** boxes[] = {&R_Value, &G_Value, &B_Value};
    ColourBox** samples[] = {&R_In_Colour, &G_In_Colour, &B_In_Colour};
    const QString letters[] = {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
    const QString boxTips[] = {QStringLiteral("Κόκκινο"), QStringLiteral("Πράσσινο"),
                               QStringLiteral("Μπλε")};
    const QString sampleTips[] = {QStringLiteral("Sample Red"), QStringLiteral("Sample Green"),
                                  QStringLiteral("Sample Blue")};
    for (int c = 0; c < 3; ++c) {
        const int left = 286 + c * 60;
        Label1[size_t(c)] = new QLabel(letters[c], this);
        Label1[size_t(c)]->setGeometry(left, 8, 40, 16);
        Label1[size_t(c)]->setAlignment(Qt::AlignCenter);
        *bars[c] = verticalBar(this, 0);
        (*bars[c])->setGeometry(left + 11, 26, 18, 130);
        *boxes[c] = numberBox(this, QStringLiteral("255"), QRect(left, 160, 40, 22));
        (*boxes[c])->setToolTip(boxTips[c]);
        (*boxes[c])->installEventFilter(this);
        *samples[c] = new ColourBox(this);
        (*samples[c])->setGeometry(left, 186, 40, 20);
        (*samples[c])->setToolTip(sampleTips[c]);
        // Bars and boxes feed each other. A bar change writes its number into the box, and a box
        // change moves the bar, so one edit can run both handlers.
        connect(*bars[c], &QScrollBar::valueChanged, this, [this, c] { componentScrolled(c); });
        connect(*boxes[c], &QLineEdit::textChanged, this, [this, c] { componentTyped(c); });
    }
    Show_Selected = new ColourBox(this);
    Show_Selected->setGeometry(286, 214, 100, 40);
    Show_Selected->setToolTip(QStringLiteral("Sample Colour"));
    // setTipCaption compares against this text, so an unchanged value does not repaint the sample
    // line again.
    Tip = new QLabel(QStringLiteral("000"), this);
    Tip->setGeometry(396, 226, 110, 16);

    Palette_Frame = new QFrame(this);
    Palette_Frame->setFrameShape(QFrame::StyledPanel);
    Palette_Frame->setGeometry(276, 262, 476, 160);
    const QImage pictures[] = {SwatchPalette(), ColourWheelPalette()};
    const QPoint places[] = {QPoint(8, 38), QPoint(220, 12)};
    for (int i = 0; i < 2; ++i) {
        // A PaletteBox is exactly as large as its picture, so the positions its signals carry are
        // pixel coordinates in that picture.
        auto* palette = new PaletteBox(pictures[i], Palette_Frame);
        palette->move(places[i]);
        // The picture's index travels with the signal, so one pair of handlers serves both
        // palettes.
        connect(palette, &PaletteBox::MouseDown, this,
                [this, i](Qt::MouseButtons buttons, QPoint at) {
                    Col_Palette_MouseDown(i, buttons, at);
                });
        connect(palette, &PaletteBox::MouseMove, this,
                [this, i](Qt::MouseButtons buttons, QPoint at) {
                    Col_Palette_MouseMove(i, buttons, at);
                });
        Col_Palette[size_t(i)] = palette;
    }
}

// The &OK button only redraws the preview. Command1 stores the settings and Cancel discards them.
void Form2::buildPreviewAndButtons() {
    Picture1 = new CanvasWidget(this);
    Picture1->setGeometry(554, 96, 160, 160);

    OK = new QPushButton(QStringLiteral("&OK"), this);
    OK->setGeometry(276, 432, 70, 26);
    Apply = new QPushButton(QStringLiteral("&Apply"), this);
    Apply->setGeometry(352, 432, 70, 26);
    Apply->setToolTip(QStringLiteral("Apply New Colour"));
    Simplified_UI = new QPushButton(QStringLiteral("<"), this);
    Simplified_UI->setGeometry(428, 432, 26, 26);
    Simplified_UI->setToolTip(QStringLiteral("Click to Simplify Interface"));
    Command1 = new QPushButton(QStringLiteral("ΟΚ"), this);
    Command1->setGeometry(600, 432, 70, 26);
    Cancel = new QPushButton(QStringLiteral("Άκυρο"), this);
    Cancel->setGeometry(680, 432, 72, 26);
    connect(OK, &QPushButton::clicked, this, &Form2::OK_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Cancel, &QPushButton::clicked, this, &Form2::Cancel_Click);
}

// Only the preview's construction is set up here; colours and widths are loaded on first show.
void Form2::Form_Load() {
    SelectingItem = true;
    SetSampleConstruction();
    SelectingItem = false;
}

void Form2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A message box closing activates the window again; what follows belongs
    // to the opening only, or it would reset the item being edited.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

// Runs once. Loading item 0 also moves the bars and samples through their handlers. The stored
// widths and style then go into boxes and bars, whose handlers write them back to the settings and
// the sample lines.
void Form2::Form_Activate() {
    R_In_Colour->setColour({PickerRed, 0, 0});
    G_In_Colour->setColour({0, PickerGreen, 0});
    B_In_Colour->setColour({0, 0, PickerBlue});
    SelectedItem = 0;
    SetSampleConstruction();
    // The picker starts from the frame line's own colour, as a click on the
    // item would load it, so the first tick copies nothing new into it.
    Sel_Col_Frame_Click(0);
    DrawingSettings& drawing = App().Drawing;
    for (int i = 0; i < 4; ++i) {
        // Box first, then bar. The box handler clamps to 1 to 9 and moves the bar, and the bar's
        // handler sets the sample line's width.
        Text1[size_t(i)]->setText(QString::number(drawing.LineSettings[size_t(i)]));
        VScroll1[size_t(i)]->setValue(drawing.LineSettings[size_t(i)]);
    }
    Text2->setText(QString::number(drawing.LineSettings[DirectionLineStyle]));
    VScroll2->setValue(drawing.LineSettings[DirectionLineStyle]);
    // Draws the preview now instead of waiting up to half a second for the first tick.
    OK_Click();
}

// The leading :: reaches the free function, which this member's name would otherwise hide.
void Form2::SetSampleConstruction() {
    ::SetSampleConstruction(Sample);
}

// All three components are stored before any bar moves. Each bar's handler rebuilds the picked
// colour from all three, so every step already shows the new colour, not a mix of new and old.
void Form2::Convert_To_RGB(quint32 colour) {
    const RgbColour parts = RgbColour::fromValue(colour);
    PickerRed = parts.red;
    PickerGreen = parts.green;
    PickerBlue = parts.blue;
    Adjust_R->setValue(PickerRed);
    Adjust_G->setValue(PickerGreen);
    Adjust_B->setValue(PickerBlue);
    R_In_Colour->setColour({PickerRed, 0, 0});
    G_In_Colour->setColour({0, PickerGreen, 0});
    B_In_Colour->setColour({0, 0, PickerBlue});
    R_Value->setText(QString::number(PickerRed));
    G_Value->setText(QString::number(PickerGreen));
    B_Value->setText(QString::number(PickerBlue));
}

// Takes a value with red in the low byte through the combined sample, the bars, component samples
// and boxes, and the caption. It always returns 0.
int Form2::Set_Picker_Colour(quint32 colour) {
    Show_Selected->setColour(RgbColour::fromValue(colour));
    Convert_To_RGB(colour);
    PickedColour = colour;
    setTipCaption(ColourValueText(colour));
    return 0;
}

// Packs the components with RgbColour::value and takes the Set_Picker_Colour path.
int Form2::Set_Picker_RGB(quint8 red, quint8 green, quint8 blue) {
    return Set_Picker_Colour(RgbColour{red, green, blue}.value());
}

// Indices outside 0 to 6, the special options and the schemes, are ignored. The boxes fill one
// component at a time, so the picker passes through mixes of old and new components. SelectingItem
// keeps Tip_Change from painting those mixes on the sample line, and the next tick copies the
// boxes back into the same colour unchanged.
void Form2::Sel_Col_Frame_Click(int index) {
    if (index < 0 || index >= SelectableItems)
        return;
    SelectingItem = true;
    for (int k = 0; k < 9; ++k)
        markCaption(Sel_Col_Caption[size_t(k)], k == index);
    SelectedItem = static_cast<quint8>(index);
    const RgbColour colour = App().Drawing.DrawingColours[size_t(index)];
    R_Value->setText(QString::number(colour.red));
    G_Value->setText(QString::number(colour.green));
    B_Value->setText(QString::number(colour.blue));
    SelectingItem = false;
}

// Red 255, green 128, blue 0 gives 0x0080FF, since red is in the low byte.
void Form2::showPickedColour() {
    PickedColour = RgbColour{PickerRed, PickerGreen, PickerBlue}.value();
    Show_Selected->setColour(RgbColour::fromValue(PickedColour));
    setTipCaption(ColourValueText(PickedColour));
}

// The bar's value becomes the component, the box shows it as a plain number, and that component's
// sample shows it alone; the conditional chooses which member of pure receives it.
void Form2::componentScrolled(int component) {
    QScrollBar* bars[] = {Adjust_R, Adjust_G, Adjust_B};
    QLineEdit* boxes[] = {R_Value, G_Value, B_Value};
    quint8* picker[] = {&PickerRed, &PickerGreen, &PickerBlue};
    *picker[component] = static_cast<quint8>(bars[component]->value());
    showPickedColour();
    boxes[component]->setText(QString::number(*picker[component]));
    ColourBox* samples[] = {R_In_Colour, G_In_Colour, B_In_Colour};
    RgbColour pure;
    (component == 0 ? pure.red : component == 1 ? pure.green : pure.blue) = *picker[component];
    samples[component]->setColour(pure);
}

// Only leading digits count: "12ab" reads as 12, and empty or signed text as 0. If the bar moves,
// its handler rewrites the box as the plain number.
void Form2::componentTyped(int component) {
    QScrollBar* bars[] = {Adjust_R, Adjust_G, Adjust_B};
    QLineEdit* boxes[] = {R_Value, G_Value, B_Value};
    quint8* picker[] = {&PickerRed, &PickerGreen, &PickerBlue};
    QLineEdit* box = boxes[component];
    const int value = LeadingNumber(box->text());
    if (value <= 255) {
        *picker[component] = static_cast<quint8>(value);
        bars[component]->setValue(value);
        showPickedColour();
        return;
    }
    // Over 255, for example "300", a message names the component. The box keeps its first two
    // characters, "30", which come back here and are accepted.
    MessageRequest refusal;
    refusal.text = QStringLiteral("Invalid value. Range must be within (0-255).");
    refusal.title = QStringLiteral("Can't Set ") + ComponentNames[size_t(component)];
    ShowMessage(this, refusal);
    box->setText(box->text().left(2));
    box->setCursorPosition(static_cast<int>(box->text().size()));
}

// One entry point per bar and per box, each forwarding its component index.
void Form2::Adjust_R_Change() {
    componentScrolled(0);
}
void Form2::Adjust_G_Change() {
    componentScrolled(1);
}
void Form2::Adjust_B_Change() {
    componentScrolled(2);
}
void Form2::R_Value_Change() {
    componentTyped(0);
}
void Form2::G_Value_Change() {
    componentTyped(1);
}
void Form2::B_Value_Change() {
    componentTyped(2);
}

// A drag can leave the picture while the button is still held, so points outside it are ignored.
// The pixel then becomes the picked colour by the same steps as Set_Picker_Colour.
void Form2::pickFromPalette(int index, QPoint at) {
    const QImage& picture = Col_Palette[size_t(index)]->picture();
    if (!picture.rect().contains(at))
        return;
    const QColor pixel = picture.pixelColor(at);
    const quint32 colour =
        RgbColour{quint8(pixel.red()), quint8(pixel.green()), quint8(pixel.blue())}.value();
    Show_Selected->setColour(RgbColour::fromValue(colour));
    Convert_To_RGB(colour);
    PickedColour = colour;
    setTipCaption(ColourValueText(colour));
}

// The whole set of held buttons is compared, so only the left button on its own picks.
void Form2::Col_Palette_MouseDown(int index, Qt::MouseButtons buttons, QPoint at) {
    if (buttons == Qt::LeftButton)
        pickFromPalette(index, at);
}

// Dragging with the left button keeps picking the pixel under the pointer.
void Form2::Col_Palette_MouseMove(int index, Qt::MouseButtons buttons, QPoint at) {
    if (buttons == Qt::LeftButton)
        pickFromPalette(index, at);
}

void Form2::setTipCaption(const QString& caption) {
    if (Tip->text() == caption)
        return;
    Tip->setText(caption);
    Tip_Change();
}

// Paints the selected item's sample line with the caption's value, read back as a decimal number.
// The settings themselves change only at the next tick.
void Form2::Tip_Change() {
    if (SelectingItem)
        return;
    Line3[SelectedItem]->setColour(RgbColour::fromValue(Tip->text().toUInt()));
}

// Box "12" gives 12 and an empty box 0; a value over 255 leaves the component as it was. The
// redraw then shows the copy in the preview.
void Form2::Timer1_Timer() {
    RgbColour& colour = App().Drawing.DrawingColours[SelectedItem];
    colour.red = CopiedComponent(R_Value->text(), colour.red);
    colour.green = CopiedComponent(G_Value->text(), colour.green);
    colour.blue = CopiedComponent(B_Value->text(), colour.blue);
    OK_Click();
}

// Replaces all seven colours and their sample lines; the hidden Line3[7] is left alone. Selecting
// item 0 afterwards loads its new colour into the boxes, so the next tick does not write the old
// picker values over the scheme colour.
void Form2::applyColours(const std::array<RgbColour, 7>& colours) {
    App().Drawing.DrawingColours = colours;
    for (size_t k = 0; k < colours.size(); ++k)
        Line3[k]->setColour(colours[k]);
    Sel_Col_Frame_Click(0);
}

void Form2::PalmetButton2_Click() {
    applyColours(ResetColourScheme());
}

// Out-of-range indices give nullopt and change nothing.
void Form2::PalmetButton4_Click(int index) {
    if (const auto colours = ColourScheme(index))
        applyColours(*colours);
}

// The canvas shows the rebuilt construction at the next tick.
void Form2::PalmetButton3_Click() {
    SetSampleConstruction();
}

// An emptied box gets "0", which comes back here and is clamped to 1. Otherwise "15" becomes 9 and
// pasted "x" becomes 1; the result is written back, moved to the bar and stored as the line's
// width.
void Form2::Text1_Change(int index) {
    QLineEdit* box = Text1[size_t(index)];
    if (box->text().trimmed().isEmpty()) {
        box->setText(QStringLiteral("0"));
        return;
    }
    const int width = ClampedBoxValue(box->text(), 1, 9);
    box->setText(QString::number(width));
    VScroll1[size_t(index)]->setValue(width);
    App().Drawing.LineSettings[size_t(index)] = static_cast<quint8>(width);
}

// The bar spans 0 to 255, so moving it to 10 writes 9 to the box, whose handler sets the bar back
// to 9. The width reaches the settings only through the box handler.
void Form2::VScroll1_Change(int index) {
    const int width = std::clamp(VScroll1[size_t(index)]->value(), 1, 9);
    Text1[size_t(index)]->setText(QString::number(width));
    Line3[size_t(index)]->setBorderWidth(width);
}

// Style 0 to 4 is stored and shown as border style 1 to 5 on the direction line's sample: style 2
// becomes 3, which draws dotted.
void Form2::Text2_Change() {
    if (Text2->text().trimmed().isEmpty()) {
        Text2->setText(QStringLiteral("0"));
        return;
    }
    const int style = ClampedBoxValue(Text2->text(), 0, 4);
    Text2->setText(QString::number(style));
    VScroll2->setValue(style);
    App().Drawing.LineSettings[DirectionLineStyle] = static_cast<quint8>(style);
    Line3[DirectionLineColour]->setBorderStyle(style + 1);
}

// Clamps and writes the box, whose handler stores the style.
void Form2::VScroll2_Change() {
    const int style = std::clamp(VScroll2->value(), 0, 4);
    Text2->setText(QString::number(style));
    Line3[DirectionLineColour]->setBorderStyle(style + 1);
}

// The same empty-box and 1 to 9 rule as the width boxes, moving its own bar.
void Form2::Text3_Change(int index) {
    QLineEdit* box = Text3[size_t(index)];
    if (box->text().trimmed().isEmpty()) {
        box->setText(QStringLiteral("0"));
        return;
    }
    const int value = ClampedBoxValue(box->text(), 1, 9);
    box->setText(QString::number(value));
    VScroll3[size_t(index)]->setValue(value);
}

// Paints the frame and then Sample's construction with the in-memory settings and data path. Runs
// on each tick, from Form_Activate and from &OK.
void Form2::OK_Click() {
    DrawFrame(Picture1->Canvas(), Sample, App().Drawing);
    DrawConstruction(Picture1->Canvas(), Sample, App().Drawing, App().DataPath);
    Picture1->Refresh();
}

void Form2::Command1_Click() {
    // What the picker shows reaches its colour even within half a second of
    // the last change.
    Timer1_Timer();
    // On failure, a critical message shows the store's error and the window stays open with the
    // edits still in memory.
    const Status stored = StoreDrawingSettings(App().ParameterConnection, App().Drawing);
    if (!stored) {
        MessageRequest failure;
        failure.text = stored.errorMessage();
        failure.title = Caption;
        failure.icon = MessageIcon::Critical;
        ShowMessage(this, failure);
        return;
    }
    close();
}

// Reading the stored settings back drops every edit made while open, including widths the boxes
// already wrote.
void Form2::Cancel_Click() {
    App().Drawing = ReadDrawingSettings(App().ParameterConnection);
    close();
}

// A press on a colour frame or on its caption selects that item.
bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < SelectableItems; ++k) {
            if (watched == Sel_Col_Frame[size_t(k)] || watched == Sel_Col_Caption[size_t(k)])
                Sel_Col_Frame_Click(k);
        }
    } else if (event->type() == QEvent::FocusIn && movedByUser(*static_cast<QFocusEvent*>(event))) {
        // Working on a line's width selects that line's colour.
        for (int i = 0; i < 4; ++i) {
            if (watched == Text1[size_t(i)] || watched == VScroll1[size_t(i)])
                Sel_Col_Frame_Click(i);
        }
    } else if (event->type() == QEvent::KeyPress) {
        // The number boxes take digits and backspace; other keys that would
        // type something are dropped.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys with empty or unprintable text, such as arrows or Enter, pass; only printable
        // non-digits are dropped. Text pasted with the mouse never comes through here, which is
        // why the box readers accept any text.
        const QString text = key->text();
        if (key->key() != Qt::Key_Backspace && !text.isEmpty() && text.at(0).isPrint() &&
            (text.at(0) < u'0' || text.at(0) > u'9'))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

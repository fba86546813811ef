#pragma once
// The drawing-colours dialog. It edits the process-wide drawing settings in
// memory while it is open, so every drawing follows at once; "ΟΚ" stores
// them, "Άκυρο" reads the stored ones back, and the close box keeps the
// edits in memory without storing them. The colour picker's value is copied
// into the selected colour by a 500 ms timer, which also redraws the preview.
// The window's texts are its own and are not translated.

#include "drawing/construction_model.h"
#include "drawing/drawing_settings.h"

#include <QWidget>
#include <array>

class CanvasWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class SampleLine;
class ColourBox;
class PaletteBox;
class XPButton;

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    // The picker.
    quint8 PickerRed = 0;
    quint8 PickerGreen = 0;
    quint8 PickerBlue = 0;
    // Red in the low byte.
    quint32 PickedColour = 0;
    quint8 SelectedItem = 0;
    bool SelectingItem = false;
    // The preview's construction.
    ConstructionModel Sample;

    // Items 0 to 8: the seven colours, the special options, the schemes.
    std::array<QFrame*, 9> Sel_Col_Frame{};
    // The captions of the items; the selected one is bold and red.
    std::array<QLabel*, 9> Sel_Col_Caption{};
    std::array<SampleLine*, 8> Line3{};
    std::array<QLineEdit*, 4> Text1{};
    std::array<QScrollBar*, 4> VScroll1{};
    QLineEdit* Text2 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    std::array<QLineEdit*, 4> Text3{};
    std::array<QScrollBar*, 4> VScroll3{};
    QScrollBar* Adjust_R = nullptr;
    QScrollBar* Adjust_G = nullptr;
    QScrollBar* Adjust_B = nullptr;
    QLineEdit* R_Value = nullptr;
    QLineEdit* G_Value = nullptr;
    QLineEdit* B_Value = nullptr;
    std::array<QLabel*, 3> Label1{};
    ColourBox* R_In_Colour = nullptr;
    ColourBox* G_In_Colour = nullptr;
    ColourBox* B_In_Colour = nullptr;
    ColourBox* Show_Selected = nullptr;
    QLabel* Tip = nullptr;
    QFrame* Palette_Frame = nullptr;
    std::array<PaletteBox*, 2> Col_Palette{};
    QTimer* Timer1 = nullptr;
    CanvasWidget* Picture1 = nullptr;
    QPushButton* PalmetButton1 = nullptr;
    QPushButton* PalmetButton2 = nullptr;
    QPushButton* PalmetButton3 = nullptr;
    std::array<XPButton*, 8> PalmetButton4{};
    QPushButton* OK = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Apply = nullptr;
    QPushButton* Simplified_UI = nullptr;

    void Form_Load();
    void Form_Activate();
    void SetSampleConstruction();

    void Convert_To_RGB(quint32 colour);
    int Set_Picker_Colour(quint32 colour);
    int Set_Picker_RGB(quint8 red, quint8 green, quint8 blue);

    void Sel_Col_Frame_Click(int index);
    void Adjust_R_Change();
    void Adjust_G_Change();
    void Adjust_B_Change();
    void R_Value_Change();
    void G_Value_Change();
    void B_Value_Change();
    void Col_Palette_MouseDown(int index, Qt::MouseButtons buttons, QPoint at);
    void Col_Palette_MouseMove(int index, Qt::MouseButtons buttons, QPoint at);
    void Tip_Change();
    void Timer1_Timer();

    void PalmetButton2_Click();
    void PalmetButton3_Click();
    void PalmetButton4_Click(int index);
    void Text1_Change(int index);
    void VScroll1_Change(int index);
    void Text2_Change();
    void VScroll2_Change();
    void Text3_Change(int index);
    void OK_Click();
    void Command1_Click();
    void Cancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildItems();
    void buildPicker();
    void buildPreviewAndButtons();
    // One of the three picker boxes changed: component 0 red, 1 green, 2 blue.
    void componentTyped(int component);
    void componentScrolled(int component);
    void pickFromPalette(int index, QPoint at);
    void showPickedColour();
    void setTipCaption(const QString& caption);
    void applyColours(const std::array<RgbColour, 7>& colours);

    bool activated_ = false;
};

#pragma once
// The settings window: one profit percentage and/or one figure of labour
// hours for every standard construction. It asks, checks, and hands the
// update to global_update.h; the catalogue stays switched off while it is
// open.

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class XPButton;

class Form7 : public QWidget {
    Q_OBJECT
public:
    explicit Form7(QWidget* parent = nullptr);

    // Text1(0) the profit, Text1(1) the labour hours; Check1 apply them.
    std::array<QLineEdit*, 2> Text1{};
    std::array<QCheckBox*, 2> Check1{};
    std::array<QLabel*, 2> Label1{};
    XPButton* Command1 = nullptr;
    XPButton* Command8 = nullptr;
    // How far the update is.
    QProgressBar* Progress = nullptr;

    void Form_Load();
    void Command1_Click();
    void Command8_Click();
};

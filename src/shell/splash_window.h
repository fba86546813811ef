#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QTimer;

// The start-up window: shown for a moment as a splash once the databases are
// open, then it hands over to the main window.
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);

    // Sets the title labels for the interface language.
    void Form_Load(int languageIndex);
    void Timer1_Timer();

    std::array<QLabel*, 5> Label1{};
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QTimer* Timer1 = nullptr;

Q_SIGNALS:
    // Raised by the timer's tick, after the splash has gone.
    void finished();
};

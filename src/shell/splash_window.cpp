/*
 * Builds the splash window, with every size given in design twips and converted to pixels. It is a
 * fixed-size frameless box with a light background, a picture at its top left, a title drawn twice
 * with a grey copy behind it as a shadow, and a version label. Form_Load switches the title to
 * Greek for language 1 and starts the single-shot timer. After 1.5 seconds Timer1_Timer hides the
 * window and emits finished.
 */
#include "shell/splash_window.h"

#include "shell/window_helpers.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

Form4::Form4(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    // 7200 and 4200 twips at 15 twips per pixel give 480 by 280 pixels.
    setFixedSize(TwipsToPixels(7200), TwipsToPixels(4200));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(235, 240, 248));
    setPalette(p);

    Image1 = new QLabel(this);
    Image2 = new QLabel(this);
    Image3 = new QLabel(this);
    Image2->move(0, 0);
    Image2->setPixmap(QPixmap(QStringLiteral(":/pictures/splash.png")));
    Image2->adjustSize();

    QFont title = font();
    title.setPointSize(20);
    title.setBold(true);
    // Only slots 2 to 4 are filled; slots 0 and 1 stay null.
    for (int i = 2; i <= 4; ++i)
        Label1[static_cast<size_t>(i)] = new QLabel(this);
    // The shadow is drawn first so the title lies above it.
    Label1[3]->setFont(title);
    Label1[3]->setStyleSheet(QStringLiteral("color: #8090a0"));
    // The shadow sits 30 twips (2 pixels) right and down of the title set below.
    Label1[3]->setGeometry(TwipsToPixels(630), TwipsToPixels(2730), TwipsToPixels(6400),
                           TwipsToPixels(600));
    Label1[2]->setFont(title);
    Label1[2]->setStyleSheet(QStringLiteral("color: #103060"));
    Label1[2]->setGeometry(TwipsToPixels(600), TwipsToPixels(2700), TwipsToPixels(6400),
                           TwipsToPixels(600));
    Label1[4]->setText(QStringLiteral("ver. 2.24"));
    Label1[4]->setGeometry(TwipsToPixels(600), TwipsToPixels(3450), TwipsToPixels(3000),
                           TwipsToPixels(400));
    for (int i = 2; i <= 3; ++i)
        Label1[static_cast<size_t>(i)]->setText(QStringLiteral("Windows management"));
    // Label 3 was created after label 2 and so would lie above it; raising label 2 puts the dark
    // title back on top of its shadow.
    Label1[2]->raise();

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1500);
    connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
}

void Form4::Form_Load(int languageIndex) {
    if (languageIndex == 1) {
        Label1[2]->setText(QStringLiteral("Διαχείριση κατασκευών"));
        Label1[3]->setText(QStringLiteral("Διαχείριση κατασκευών"));
    }
    Timer1->start();
}

void Form4::Timer1_Timer() {
    Timer1->stop();
    hide();
    Q_EMIT finished();
}

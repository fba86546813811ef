/*
 * Checks the splash form for languages 1 and 2: loading it fills both title labels with that
 * language's title, sets the version label, starts a 1500 ms timer and loads a picture. One tick
 * must then emit finished exactly once and stop the timer.
 */
#include "shell/splash_window.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

TEST(SplashWindow, TitleFollowsTheLanguageAndTheTimerHandsOverOnce) {
    for (const auto& [language, title] : {std::pair{1, QStringLiteral("Διαχείριση κατασκευών")},
                                          std::pair{2, QStringLiteral("Windows management")}}) {
        Form4 splash;
        splash.Form_Load(language);
        EXPECT_EQ(splash.Label1[2]->text(), title);
        EXPECT_EQ(splash.Label1[3]->text(), title);
        EXPECT_EQ(splash.Label1[4]->text(), QStringLiteral("ver. 2.24"));
        EXPECT_EQ(splash.Timer1->interval(), 1500);
        EXPECT_TRUE(splash.Timer1->isActive());
        EXPECT_FALSE(splash.Image2->pixmap().isNull());

        int handedOver = 0;
        QObject::connect(&splash, &Form4::finished, [&] { ++handedOver; });
        splash.Timer1_Timer();
        EXPECT_EQ(handedOver, 1);
        EXPECT_FALSE(splash.Timer1->isActive());
    }
}

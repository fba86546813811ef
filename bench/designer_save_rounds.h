#pragma once
// A save benchmark's rounds, alike for both designers: open the stored
// construction, change its code so that every round writes something new,
// and time the save with the catalogue reload that follows.

#include "shell/catalogue_mailbox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>

template <class Designer>
void TimeDesignerSaves(benchmark::State& state, CatalogueMailbox& mailbox) {
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* designer = new Designer(mailbox);
        designer->show();
        designer->Option1_Click(2);
        designer->Text2->setText(QStringLiteral("code %1").arg(++round));
        state.ResumeTiming();

        designer->Command10_Click();

        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

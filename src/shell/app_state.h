#pragma once
// What the whole program shares: its folders, the three database
// connections, the interface language and the live drawing settings. One
// instance is created at start-up; tests create their own over a temporary
// data folder and install it for the duration of a test.

#include "drawing/drawing_settings.h"
#include "shell/database.h"

#include <QHash>
#include <QString>
#include <array>
#include <memory>

struct AppState {
    QString AppPath;
    QString RootPath;
    QString DataPath;

    Database ParameterConnection; // techres.mdb: parameters and interface texts
    Database MainConnection;      // vantra.mdb: constructions and extra prices
    Database SupplierConnection;  // stuff.mdb: companies, series, profiles, hardware

    quint8 LanguageIndex = 1; // 1 = Greek
    qint16 FontCharset = 0;   // read, but Qt text is Unicode: it changes nothing
    std::array<QString, 12> LanguageNames;
    quint8 ExtraLanguage1 = 0;
    quint8 ExtraLanguage2 = 0;
    bool PriceListFromForm8 = false;

    DrawingSettings Drawing;

    // Translations read so far in the current language; the table is
    // read-only while the program runs and the language is fixed at start-up.
    QHash<QString, QString> TranslationCache;

    void CloseConnections();
};

// The process-wide state. It exists from start-up; tests install their own.
AppState& App();
bool HasApp();
// Installs a state and returns the one it replaces.
std::unique_ptr<AppState> InstallApp(std::unique_ptr<AppState> state);

// The twelve language names, by LanguageIndex.
std::array<QString, 12> DefaultLanguageNames();

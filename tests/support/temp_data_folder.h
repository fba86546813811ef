#pragma once
// A temporary program folder "<tmp>/bin" with its data folder "<tmp>/dataloc"
// made by the first start, and a program state opened over it and installed
// for the life of the fixture.

#include "shell/app_state.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// Tests use a short password of their own; the program's default is only read
// from its settings.
inline const QString TestPassword = QStringLiteral("test-key");

class TempDataFolder {
public:
    // Prepares the data folder; with open, also starts the program state on it.
    explicit TempDataFolder(bool open = true);
    ~TempDataFolder();

    QString root() const { return dir_.path(); }
    QString appPath() const { return dir_.path() + QStringLiteral("/bin"); }
    QString dataPath() const { return dir_.path() + QStringLiteral("/dataloc"); }
    AppState& app() { return *installed_; }

private:
    QTemporaryDir dir_;
    AppState* installed_ = nullptr;
    std::unique_ptr<AppState> previous_;
};

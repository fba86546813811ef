#include "bench_data_folder.h"

#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/startup.h"

#include <QDir>
#include <cstdlib>

BenchDataFolder::BenchDataFolder() {
    QDir().mkpath(appPath());
    if (!PrepareDataFolder(dataPath(), password()))
        std::abort();
    InstallApp(std::make_unique<AppState>());
    if (!StartApplication(App(), appPath(), password()))
        std::abort();
}

BenchDataFolder::~BenchDataFolder() {
    App().CloseConnections();
}

/*
 * Takes the single-instance lock, starts the application state and its database, and shows any
 * startup messages. It then shows the splash window, which makes the main window when it finishes.
 * Connections close after the event loop ends.
 */
#include "app/main_window.h"
#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/message_box.h"
#include "shell/single_instance.h"
#include "shell/splash_window.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Dorv0k"));
    QApplication::setApplicationName(QStringLiteral("pelates"));

    // A second instance leaves silently.
    const auto instanceLock = AcquireSingleInstance(DefaultInstanceLockPath());
    if (!instanceLock)
        return 0;

    InstallApp(std::make_unique<AppState>());
    auto started =
        StartApplication(App(), QCoreApplication::applicationDirPath(), DatabasePassword());
    // A startup that stopped shows its message with no parent window and exits with code 1; the
    // three warnings below only inform, and the run goes on.
    if (const auto stopped = StartStopMessage(started)) {
        ShowMessage(nullptr, *stopped);
        return 1;
    }
    if (started->networkWarning)
        ShowMessage(nullptr, *started->networkWarning);
    if (const auto readOnly = ReadOnlyWarning(*started))
        ShowMessage(nullptr, *readOnly);
    if (started->exportFolderWarning)
        ShowMessage(nullptr, *started->exportFolderWarning);

    Form4 splash;
    MDIForm1* mainWindow = nullptr;
    // The main window is made only when the splash finishes; WA_DeleteOnClose frees it when it is
    // closed, so nothing else deletes it.
    QObject::connect(&splash, &Form4::finished, [&mainWindow] {
        mainWindow = new MDIForm1;
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        mainWindow->show();
    });
    splash.show();
    splash.Form_Load(App().LanguageIndex);
    const int code = QApplication::exec();
    App().CloseConnections();
    return code;
}

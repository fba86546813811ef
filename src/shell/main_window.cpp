/*
 * Builds the main frame around an MDI area with a status message; destroying it closes the
 * application's connections when an application state exists.
 */
#include "shell/main_window.h"

#include "shell/app_state.h"

#include <QMdiArea>
#include <QStatusBar>

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Nalvern"));
    MdiArea = new QMdiArea(this);
    setCentralWidget(MdiArea);
    StatusBar1 = statusBar();
    StatusBar1->showMessage(QStringLiteral("Σχέδια κατασκευών"));
}

MDIForm1::~MDIForm1() {
    if (HasApp())
        App().CloseConnections();
}

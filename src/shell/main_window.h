#pragma once

#include <QMainWindow>

class QMdiArea;
class QStatusBar;

// The main window: a multiple-document frame whose first child is the
// catalogue.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    QMdiArea* mdiArea() const { return MdiArea; }

    QMdiArea* MdiArea = nullptr;
    QStatusBar* StatusBar1 = nullptr;
};

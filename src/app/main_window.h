#pragma once
// The top of the program: the main window that holds the catalogue and, from
// it, every other room. It is the only place above the rooms; shell/ below
// them knows nothing of it, so the ground every room stands on includes
// nothing from the rooms.

#include <QMainWindow>
#include <array>

class Form3;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QStatusBar;

// The main window: a multiple-document frame whose first child is the
// catalogue, kept 300 twips narrower and 1000 twips lower than the frame.
// It never becomes smaller than 15255 x 11460 twips, restores its placement
// from the read-only setting "startform", and closes the three database
// connections when it goes. It closes only once every window in it has
// agreed to close.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    QMdiArea* mdiArea() const { return MdiArea; }

    void MDIForm_Load();
    // Applies the setting "startform".
    void RestoreWindowPlacement();
    // Applies a placement value in the layout of "startform".
    void RestoreWindowPlacement(const QString& value);
    void MDIForm_Resize();
    void Command2_Click(int index);
    void MDIForm_Terminate();

    QMdiArea* MdiArea = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusBar1Panel1 = nullptr;
    // The start panel: two rows of picture buttons above the catalogue.
    QWidget* Picture1 = nullptr;
    std::array<QPushButton*, 6> Command2{};
    std::array<QPushButton*, 6> Command1{};
    Form3* Catalogue = nullptr;
    QMdiSubWindow* CatalogueFrame = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#include "app/main_window.h"

#include "app/window_placement.h"
#include "catalogue/catalogue_window.h"
#include "shell/app_state.h"
#include "shell/window_helpers.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
constexpr int StartButtonSize = 855; // twips
}

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Nalvern: Διαχείριση κατασκευών"));
    setMinimumSize(TwipsToPixels(MainWindowMinWidth), TwipsToPixels(MainWindowMinHeight));
    resize(minimumSize());

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The start panel lays its two groups of buttons side by side in one
    // strip, so that the catalogue below it keeps its command bar in view.
    Picture1 = new QWidget(client);
    auto* strip = new QHBoxLayout(Picture1);
    strip->setContentsMargins(2, 2, 2, 2);
    strip->setSpacing(0);
    const int buttonSize = TwipsToPixels(StartButtonSize);
    for (auto* buttons : {&Command2, &Command1}) {
        const int first = buttons == &Command2 ? 0 : 6;
        for (int i = 0; i < 6; ++i) {
            auto* button = new QPushButton(Picture1);
            button->setFixedSize(buttonSize, buttonSize);
            button->setIcon(QIcon(QStringLiteral(":/icons/start_%1.png").arg(first + i)));
            button->setIconSize(QSize(32, 32));
            (*buttons)[static_cast<size_t>(i)] = button;
            strip->addWidget(button);
        }
        strip->addSpacing(buttonSize / 4);
    }
    strip->addStretch(1);
    for (int i = 0; i < 6; ++i)
        connect(Command2[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command2_Click(i); });
    column->addWidget(Picture1);

    MdiArea = new QMdiArea(client);
    // Windows are kept inside the area; a window moved past its edge by the
    // user is still reached by scrolling.
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area changes size with the main window and when the start panel
    // goes; the catalogue follows it either way.
    MdiArea->viewport()->installEventFilter(this);
    column->addWidget(MdiArea, 1);
    setCentralWidget(client);

    StatusBar1 = statusBar();
    StatusBar1->setSizeGripEnabled(true);
    StatusBar1Panel1 = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusBar1Panel1, 1);

    MDIForm_Load();
}

MDIForm1::~MDIForm1() {
    // Windows still open switch the catalogue on as they go, after the start
    // panel has gone.
    if (Catalogue)
        Catalogue->removeEventFilter(this);
    MDIForm_Terminate();
}

void MDIForm1::MDIForm_Load() {
    StatusBar1Panel1->setText(QStringLiteral("Σχέδια κατασκευών"));
    RestoreWindowPlacement();
    Catalogue = new Form3;
    // The catalogue lives as long as the program: it has no close box.
    CatalogueFrame =
        MdiArea->addSubWindow(Catalogue, Qt::SubWindow | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    CatalogueFrame->resize(size());
    CatalogueFrame->show();
    // The start panel opens designers through the catalogue: it is switched
    // off and on with it.
    Catalogue->installEventFilter(this);
    MDIForm_Resize();
}

void MDIForm1::RestoreWindowPlacement() {
    RestoreWindowPlacement(GetRegValue(QStringLiteral("startform")));
}

void MDIForm1::RestoreWindowPlacement(const QString& value) {
    const WindowPlacement placement = ParseWindowPlacement(value);
    move(placement.left ? TwipsToPixels(*placement.left) : x(),
         placement.top ? TwipsToPixels(*placement.top) : y());
    if (placement.width)
        resize(TwipsToPixels(*placement.width), height());
    if (placement.height)
        resize(width(), TwipsToPixels(*placement.height));
    if (placement.state) {
        switch (*placement.state) {
        case PlacementState::Normal:
            setWindowState(Qt::WindowNoState);
            break;
        case PlacementState::Minimised:
            setWindowState(Qt::WindowMinimized);
            break;
        case PlacementState::Maximised:
            setWindowState(Qt::WindowMaximized);
            break;
        }
    }
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // The windows in it are closed first, each before the one it was opened
    // over, so that one holding work not yet saved asks as its own close box
    // would; a refusal keeps the program open with every window as it was.
    // A question may run events meanwhile, so a frame is looked at only while
    // it is still there.
    QList<QPointer<QMdiSubWindow>> frames;
    for (QMdiSubWindow* frame : MdiArea->subWindowList(QMdiArea::CreationOrder))
        frames.prepend(frame);
    for (const QPointer<QMdiSubWindow>& frame : frames) {
        if (frame && frame != CatalogueFrame && !frame->close()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    if (MdiArea && watched == MdiArea->viewport() && event->type() == QEvent::Resize)
        MDIForm_Resize();
    if (Catalogue && watched == Catalogue && event->type() == QEvent::EnabledChange)
        Picture1->setEnabled(Catalogue->isEnabled());
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::MDIForm_Resize() {
    // A maximised catalogue follows the frame by itself; a minimised one
    // stays an icon.
    if (!CatalogueFrame || CatalogueFrame->isMaximized() || CatalogueFrame->isMinimized())
        return;
    CatalogueFrame->move(0, 0);
    if (isMinimized())
        return;
    // The minimum size itself is held by the window system through
    // setMinimumSize; the catalogue follows the frame, within the area the
    // start panel and the status bar leave it.
    const int width = PixelsToTwips(this->width());
    const int height = PixelsToTwips(this->height());
    CatalogueFrame->resize(TwipsToPixels(width - CatalogueWidthInset),
                           TwipsToPixels(height - CatalogueHeightInset));
    KeepInsideMdiArea(CatalogueFrame);
}

// Each start-panel button opens a new construction in the catalogue's
// category: the standard designer in every standard category, the special
// designer in a special one (a standard row would be stored in the columns
// that hold the special designer's texts).
void MDIForm1::Command2_Click(int) {
    if (!Catalogue || IsSwitchedOff(Catalogue))
        return;
    Picture1->hide();
    // The designer is placed in the room the panel leaves.
    centralWidget()->layout()->activate();
    DesignerPlacement place;
    place.width = 15000;
    place.height = 11000;
    place.top = 100;
    place.centred = true;
    Catalogue->OpenDesigner(1, place);
}

void MDIForm1::MDIForm_Terminate() {
    if (!HasApp())
        return;
    AppState& app = App();
    app.MainConnection.close();
    app.ParameterConnection.close();
    app.SupplierConnection.close();
}

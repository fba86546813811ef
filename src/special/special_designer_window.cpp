/*
 * Builds and drives the special designer window, which has three tabs. The drawing page holds text
 * boxes, a company list and either the drawing canvas or the own-picture panel. The picture page
 * holds the source and position choices with a thumbnail, and the construction page stacks the
 * cutting list above the hardware. The constructor calls buildControls and then Form_Load, which
 * translates the window, fills the fixed lists through SetupDesigner, starts the editor and loads
 * the companies. Option1_Click either prepares a new row or loads the selected one through
 * LoadConstruction. Variant names set widths, shading and captions through ShowVariantColumns, and
 * the two source radio pairs mirror each other.
 */
#include "special/special_designer_window.h"

#include "controls/flex_grid.h"
#include "designer/designer_canvas_previews.h"
#include "designer/designer_text_filters.h"
#include "designer/series_figures_panel.h"
#include "designer/whole_number_box.h"
#include "drawing/canvas_widget.h"
#include "drawing/construction_drawing.h"
#include "drawing/picture_file.h"
#include "pricelists/price_list_window.h"
#include "shell/app_state.h"
#include "shell/catalogue_mailbox.h"
#include "shell/data_folder.h"
#include "shell/file_dialogs.h"
#include "shell/message_box.h"
#include "shell/translate_form.h"
#include "shell/translation.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"
#include "special/special_designer_setup.h"
#include "stored_construction/construction_row.h"
#include "stored_construction/designer_captions.h"
#include "stored_construction/designer_companies.h"
#include "stored_construction/series_matrix.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <span>

namespace {
// The drawing canvas's width when the window is built; Label9 is fixed to the same width.
constexpr long CanvasTwipsAtLoad = 6000;
// The side of the sample canvas Picture2 that Command7 draws into.
constexpr long SampleTwips = 3000;

// A control caption is "~" followed by the key; for example, "Sosimo" gives "~Sosimo".
QString caption(const char* key) {
    return QStringLiteral("~") + QString::fromLatin1(key);
}

// Row 0 is the single fixed row and holds the headings that layOutColumns writes.
FlexGrid* makeGrid(QWidget* parent, int rows, int columns) {
    auto* grid = new FlexGrid(rows, columns, parent);
    grid->setFixedRows(1);
    return grid;
}

// Sets the column count from the list, then each column's width and its row-0 heading.
void layOutColumns(FlexGrid* grid, const QList<GridColumn>& columns) {
    grid->setCols(static_cast<int>(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        grid->setColWidth(c, columns[c].widthTwips);
        grid->setTextMatrix(0, c, columns[c].heading);
    }
}

// The own picture's path, shown whole when it fits and otherwise by its
// start and its file name, which tell the user where it is and what it is;
// the tooltip holds it whole.
class PathLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's own painting. The text takes the palette's foreground colour and is elided
    // in the middle to the contents width.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = contentsRect();
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
    // Answers the tooltip request with the full text() itself, so no setToolTip call has to be
    // kept in step with the path. Returning true stops the default tooltip handling.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
            return true;
        }
        return QLabel::event(event);
    }
};

// The designed widths assume the original's narrow font: a column is made at
// least as wide as the widest text it shows, since a cut "+9999,0" or a cut
// variant name reads as something else.
int twipsToShow(const QWidget* grid, const QString& text, int designedTwips) {
    // Text 60 pixels wide asks for 70 pixels in twips. The designed width still wins whenever it
    // is larger.
    constexpr int cellMarginPixels = 10;
    return std::max(designedTwips,
                    PixelsToTwips(grid->fontMetrics().horizontalAdvance(text) + cellMarginPixels));
}

// The widest texts of a cutting-list variant pair: the adjustment, the pieces.
const QString WidestAdjustment = QStringLiteral("+9999,0");
const QString WidestPieces = QStringLiteral("99");

// Signals are blocked, so clearing and refilling never runs the list's change handlers. The
// selection defaults to index 0.
void fillList(QComboBox* list, const QStringList& entries, int selected = 0) {
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(selected);
}

} // namespace

Form8::Form8(CatalogueMailbox& mailbox, QWidget* parent) : QWidget(parent), mailbox_(mailbox) {
    // With this attribute, close() also deletes the window, which Command10_Click and
    // LoadConstruction rely on when they finish.
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    resize(TwipsToPixels(15000), TwipsToPixels(10500));
    // Form_Load fills controls that buildControls creates, so the order of these two calls
    // matters.
    buildControls();
    Form_Load();
}

Form8::~Form8() = default;

void Form8::buildControls() {
    auto* outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    // Stays hidden until Form_Load has filled it, then is shown on tab 0.
    SSTab1->setVisible(false);
    outer->addWidget(SSTab1);
    for (int tab = 0; tab < 3; ++tab) {
        auto* page = new QWidget;
        page->setMouseTracking(true);
        SSTab1->addTab(page, QString());
    }
    buildDrawingPage(SSTab1->widget(0));
    buildPicturePage(SSTab1->widget(1));
    // The construction tab holds the cutting list above the accessories and
    // the hardware; together they are taller than a small screen.
    auto* construction = new QVBoxLayout(SSTab1->widget(2));
    construction->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(SSTab1->widget(2));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    construction->addWidget(scroll);
    auto* pages = new QWidget;
    auto* stacked = new QVBoxLayout(pages);
    auto* cuttingList = new QWidget(pages);
    auto* hardware = new QWidget(pages);
    cuttingList->setMinimumHeight(TwipsToPixels(5250));
    stacked->addWidget(cuttingList);
    // A strut rather than a fixed minimum: the hardware page then grows with
    // what its own layout needs, and never falls below its designed height.
    auto* hardwareRow = new QHBoxLayout;
    hardwareRow->addStrut(TwipsToPixels(7500));
    hardwareRow->addWidget(hardware);
    stacked->addLayout(hardwareRow);
    scroll->setWidget(pages);
    buildCuttingListPage(cuttingList);
    // Frame9 exists only once buildHardwarePage has run, so the size-policy change below must come
    // after it.
    buildHardwarePage(hardware);
    // The property frame of a declared item appears only on a click: its
    // room is kept, so that its rows are not squeezed together when it does.
    QSizePolicy keepRoom = Frame9[0]->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    Frame9[0]->setSizePolicy(keepRoom);
    // Switching tabs hides the floating row editors through SSTab1_Click.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
}

void Form8::buildDrawingPage(QWidget* page) {
    auto* row = new QHBoxLayout(page);

    auto* texts = new QGridLayout;
    row->addLayout(texts, 1);
    int line = 0;
    // The box is bound by reference, so the member pointer passed in is set. Each call adds one
    // label-and-box row and moves down a line.
    const auto addText = [&](QWidget* label, QLineEdit*& box) {
        box = new QLineEdit(page);
        texts->addWidget(label, line, 0);
        texts->addWidget(box, line, 1);
        ++line;
    };
    addText(new QLabel(caption("Perigrafi"), page), Text1);
    addText(new QLabel(caption("Kodikos"), page), Text2);
    Label8[0] = new QLabel(page);
    addText(Label8[0], Text3);
    Label8[1] = new QLabel(page);
    addText(Label8[1], Text4);
    // The accounting figures, then the size limits: width and height, the
    // minimum above the maximum.
    const auto addBoxes = [&](QWidget* label, std::span<QLineEdit*> boxes) {
        // Each box in the span is created in place through the reference, which fills the member
        // array, and all of them share one row beside the label.
        auto* side = new QHBoxLayout;
        for (QLineEdit*& box : boxes) {
            box = new QLineEdit(page);
            side->addWidget(box);
        }
        texts->addWidget(label, line, 0);
        texts->addLayout(side, line++, 1);
    };
    accountingLabel_ = new QLabel(page);
    addBoxes(accountingLabel_, Text9);
    auto* limitHeadings = new QHBoxLayout;
    limitHeadings->addWidget(new QLabel(caption("Platos"), page));
    limitHeadings->addWidget(new QLabel(caption("Ypsos"), page));
    texts->addLayout(limitHeadings, line++, 1);
    // The first two Text5 boxes form the minimum row and the last two the maximum row, in the
    // width-then-height order of the headings above.
    addBoxes(new QLabel(caption("Elaxisto"), page), std::span(Text5).first(2));
    addBoxes(new QLabel(caption("Megisto"), page), std::span(Text5).last(2));
    Text6 = new QLineEdit(page);
    Text7 = new QLineEdit(page);
    texts->addWidget(Text6, line++, 0, 1, 2);
    texts->addWidget(Text7, line++, 0, 1, 2);
    // Installed only after every shared box exists, since sharedBoxes hands out all eight.
    InstallSharedFilters(sharedBoxes());
    Combo7 = new QComboBox(page);
    texts->addWidget(new QLabel(caption("Etairia"), page), line, 0);
    texts->addWidget(Combo7, line++, 1);
    connect(Combo7, &QComboBox::currentIndexChanged, this, &Form8::Combo7_Click);
    // The panel is built on Combo7, Label5 and SupplierTable; its list, grid and editors are then
    // also used as this window's members.
    Figures = new SeriesFiguresPanel(page, Combo7, Label5, SupplierTable);
    Combo8 = Figures->Combo8;
    MSFlexGrid5 = Figures->MSFlexGrid5;
    Text8 = Figures->Text8;
    // The special designer keeps no figures per series (its matrix columns
    // hold the picture path and the cutting list), so the series grid and
    // its editors are never shown; the company list drives the profile
    // series and hardware items instead.
    MSFlexGrid5->setVisible(false);
    for (QLineEdit* editor : Text8)
        editor->setVisible(false);
    auto* commands = new QHBoxLayout;
    Command12 = new QPushButton(caption("Timokatalogoi"), page);
    Command10 = new QPushButton(caption("Sosimo"), page);
    commands->addWidget(Command10);
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    Command18 = new QPushButton(QStringLiteral("Clone"), page);
    // Shown only when a construction is opened (Option1_Click with index 2), since a clone copies
    // a saved row.
    Command18->setVisible(false);
    connect(Command18, &QPushButton::clicked, this, [this] { Command18_Click(); });
    commands->addWidget(Command12);
    commands->addWidget(Command18);
    commands->addStretch();
    texts->addLayout(commands, line++, 0, 1, 2);
    Picture2 = new CanvasWidget(page);
    Picture2->setFixedSize(TwipsToPixels(SampleTwips), TwipsToPixels(SampleTwips));
    // The sample canvas appears through Command7 and hides again when clicked (Picture2_Click).
    Picture2->setVisible(false);
    texts->addWidget(Picture2, line++, 0, 1, 2, Qt::AlignLeft);
    connect(Picture2, &CanvasWidget::Click, this, [this] { Picture2_Click(); });
    // The row after the last control absorbs any extra height, so the rows above keep their size.
    texts->setRowStretch(line, 1);
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });

    // The drawing panel and, in its place, the construction's own picture.
    Frame6[0] = new QFrame(page);
    Frame6[0]->setMouseTracking(true);
    Frame6[1] = new QFrame(page);
    // The own-picture panel starts hidden; Option2_Click swaps it with the drawing panel.
    Frame6[1]->setVisible(false);
    auto* panels = new QVBoxLayout;
    auto* source = new QHBoxLayout;
    const char* sourceKeys[] = {"Korbel", "Arxeio"};
    auto* sourceGroup = new QButtonGroup(page);
    for (int i = 0; i < 2; ++i) {
        Option2[i] = new QRadioButton(caption(sourceKeys[i]), page);
        sourceGroup->addButton(Option2[i], i);
        source->addWidget(Option2[i]);
    }
    source->addStretch();
    Option2[0]->setChecked(true);
    // idToggled fires for the button going off as well as the one going on; acting only on "on"
    // runs Option2_Click once per change.
    connect(sourceGroup, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            Option2_Click(i);
    });
    panels->addLayout(source);
    // The two panels share one place, as wide as the wider of them whichever
    // is shown, so that the text boxes beside them keep their width.
    auto* place = new QGridLayout;
    for (QFrame* frame : Frame6) {
        QSizePolicy policy = frame->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        frame->setSizePolicy(policy);
        // Both frames sit in the same grid cell and keep their room when hidden, so the cell stays
        // as wide as the wider frame.
        place->addWidget(frame, 0, 0);
    }
    panels->addLayout(place, 1);
    row->addLayout(panels);
    buildOwnPicturePanel(Frame6[1]);
    auto* panel = new QGridLayout(Frame6[0]);

    auto* tools = new QHBoxLayout;
    const char* toolKeys[] = {"Epilogi", "Katakoryfo", "Orizontio"};
    for (int i = 0; i < 3; ++i) {
        Command4[i] = new QPushButton(caption(toolKeys[i]), Frame6[0]);
        tools->addWidget(Command4[i]);
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    }
    Shape1 = new QFrame(Frame6[0]);
    Shape1->setFixedSize(12, 12);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    tools->addWidget(Shape1);
    tools->addStretch();
    panel->addLayout(tools, 0, 0, 1, 2);

    // A zoomed canvas may outgrow its panel.
    auto* canvasArea = new QScrollArea(Frame6[0]);
    canvasArea->setFrameShape(QFrame::NoFrame);
    Picture1 = new CanvasWidget;
    PreLine = new PreviewLine(Picture1);
    PreDomi = new PreviewCell(Picture1);
    canvasArea->setWidget(Picture1);
    panel->addWidget(canvasArea, 1, 0);
    panel->setColumnStretch(0, 1);
    panel->setRowStretch(1, 1);
    // Gives Picture1 its starting square size and tells the editor the width it really has.
    resizeCanvas(CanvasTwipsAtLoad);
    ConnectCanvasHandlers(Picture1, this);

    auto* paletteBox = new QWidget(Frame6[0]);
    auto* palette = new QGridLayout(paletteBox);
    for (int i = 0; i < 16; ++i) {
        Command8[i] = new QPushButton(paletteBox);
        Command8[i]->setIcon(CellTypeIcon(i, PaletteIconPixels));
        Command8[i]->setIconSize(QSize(PaletteIconPixels / 2, PaletteIconPixels / 2));
        // The 16 palette buttons are laid out in 8 rows of 2; for example, button 5 goes to row 2,
        // column 1.
        palette->addWidget(Command8[i], i / 2, i % 2);
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    }
    panel->addWidget(paletteBox, 1, 1, Qt::AlignTop);
    // A picture-only construction shows its picture over the palette.
    const int pictureSide = TwipsToPixels(PictureCanvasTwips);
    // The picture-only frame sits inside the palette box at its top-left corner and is as large as
    // the picture canvas.
    const PictureOnlyView pictureOnly =
        MakePictureOnlyFrame(paletteBox, QRect(0, 0, pictureSide, pictureSide));
    Frame3 = pictureOnly.frame;
    Image2 = pictureOnly.image;

    auto* edits = new QHBoxLayout;
    Command6 = new QPushButton(caption("Anairesi"), Frame6[0]);
    Command5 = new QPushButton(caption("Katharismos"), Frame6[0]);
    Command9 = new QPushButton(caption("Antistrofi"), Frame6[0]);
    Command1 = new QPushButton(caption("Anasxediasi"), Frame6[0]);
    Command2[0] = new QPushButton(QStringLiteral("+"), Frame6[0]);
    Command2[1] = new QPushButton(QStringLiteral("-"), Frame6[0]);
    Command7 = new QPushButton(caption("Deigma"), Frame6[0]);
    for (QPushButton* button :
         {Command6, Command5, Command9, Command1, Command2[0], Command2[1], Command7})
        edits->addWidget(button);
    edits->addStretch();
    panel->addLayout(edits, 2, 0, 1, 2);
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { Command2_Click(1); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

void Form8::buildOwnPicturePanel(QFrame* panel) {
    auto* layout = new QGridLayout(panel);
    Picture5 = new CanvasWidget(panel);
    const int side = TwipsToPixels(OwnPictureBoxTwips);
    // A fixed square, so PaintOwnPicture can use the widget's width as the side of the box.
    Picture5->setFixedSize(side, side);
    layout->addWidget(Picture5, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    Command13 = new QPushButton(caption("Anazitisi"), panel);
    // The paste button's caption is the same in every language.
    Command22 = new QPushButton(QStringLiteral("Clipboard"), panel);
    layout->addWidget(Command13, 1, 0);
    layout->addWidget(Command22, 1, 1);
    // Starts with the no-picture caption until a path is chosen, loaded or saved.
    Label9 = new PathLabel(QString(NoOwnPictureCaption), panel);
    // A fixed-pitch font, so the middle-elided path lines up evenly.
    Label9->setFont(QFont(QStringLiteral("Courier New")));
    // As wide as the drawing it stands for, whatever the path: a long path
    // must not widen the tab.
    Label9->setFixedWidth(TwipsToPixels(CanvasTwipsAtLoad));
    layout->addWidget(Label9, 2, 0, 1, 3);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);
    connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
    connect(Command22, &QPushButton::clicked, this, [this] { Command22_Click(); });
}

void Form8::buildPicturePage(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* sourceBox = new QGroupBox(page);
    auto* source = new QVBoxLayout(sourceBox);
    auto* sourceGroup = new QButtonGroup(page);
    const char* sourceKeys[] = {"Korbel", "Arxeio"};
    for (int i = 0; i < 2; ++i) {
        Option4[i] = new QRadioButton(caption(sourceKeys[i]), sourceBox);
        sourceGroup->addButton(Option4[i], i);
        source->addWidget(Option4[i]);
    }
    Option4[0]->setChecked(true);
    // The same on-only pattern as Option2; Option4_Click then mirrors the choice onto Option2.
    connect(sourceGroup, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            Option4_Click(i);
    });
    layout->addWidget(sourceBox, 0, 0);

    // The position choice: a cross of five captionless buttons.
    auto* positionBox = new QGroupBox(caption("Thesi"), page);
    auto* cross = new QGridLayout(positionBox);
    auto* positionGroup = new QButtonGroup(page);
    // Index 0 is the centre, 1 the top, 2 the left, 3 the bottom and 4 the right. The pairs are
    // column then row, so addWidget swaps them.
    const QPoint places[] = {{1, 1}, {1, 0}, {0, 1}, {1, 2}, {2, 1}}; // column, row
    for (int i = 0; i < 5; ++i) {
        Option3[i] = new QRadioButton(positionBox);
        positionGroup->addButton(Option3[i], i);
        cross->addWidget(Option3[i], places[i].y(), places[i].x());
    }
    Option3[0]->setChecked(true);
    // idClicked fires on every click, even on the button already chosen, and Option3_Click only
    // stores the index.
    connect(positionGroup, &QButtonGroup::idClicked, this, [this](int i) { Option3_Click(i); });
    layout->addWidget(positionBox, 1, 0);

    Image4 = new QLabel(page);
    const int side = TwipsToPixels(PictureCanvasTwips);
    Image4->setFixedSize(side, side);
    Image4->setFrameShape(QFrame::Box);
    layout->addWidget(Image4, 0, 1, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);
}

void Form8::buildCuttingListPage(QWidget* page) {
    auto* column = new QVBoxLayout(page);

    auto* variants = new QGridLayout;
    variants->addWidget(new QLabel(caption("Parallages"), page), 0, 0);
    for (int v = 0; v < VariantCount; ++v) {
        Text10[v] = new QLineEdit(page);
        // The stored head pads the names with "@"; a typed one would be read
        // back as padding and lost.
        SetPaddedTextField(Text10[v], VariantNameWidth);
        // The window filters the box's focus loss (eventFilter) to redraw the variant columns.
        Text10[v]->installEventFilter(this);
        Check1[v] = new QCheckBox(page);
        variants->addWidget(Text10[v], 0, v + 1);
        variants->addWidget(Check1[v], 1, v + 1);
    }
    // The first variant starts named, and so shown and editable.
    Text10[0]->setText(QStringLiteral("Basic"));
    column->addLayout(variants);

    auto* editor = new QHBoxLayout;
    Combo4 = new QComboBox(page);
    Combo2 = new QComboBox(page);
    Combo3 = new QComboBox(page);
    Combo5 = new QComboBox(page);
    Combo6 = new QComboBox(page);
    Combo9[0] = new QComboBox(page);
    Combo9[1] = new QComboBox(page);
    for (QComboBox* list : {Combo4, Combo2, Combo3, Combo5, Combo6, Combo9[0], Combo9[1]})
        editor->addWidget(list);
    editor->addStretch();
    column->addLayout(editor);

    // Starts with only its heading row; SetupDesigner lays out its columns.
    MSFlexGrid2 = makeGrid(page, 1, CuttingListColumnCount);
    column->addWidget(MSFlexGrid2, 1);
    buildCuttingListEditor(page, column, editor);
}

void Form8::Form_Load() {
    // The window is translated before SetupDesigner, so that later changes, such as cutting a
    // heading to three letters, act on the translated text.
    TranslateForm(this);
    SetCanvasButtonToolTips(Command4, Command8, Command6, Command9);
    SetupDesigner();

    Editor.Model = ConstructionModel{};
    // The editor starts from an empty model and the canvas width in twips that resizeCanvas left,
    // and its first redraw is painted at once.
    drawCanvas(Editor.Start(PixelsToTwips(Picture1->width())));
    SupplierTable = SupplierTableForCategory(mailbox_.CategoryCode());
    Figures->LoadDesignerCompanies();
    keepHeadCompanies();

    Picture5->Canvas().Cls();
    // Option2[0] is still checked here, so the thumbnail shows the empty drawing.
    showThumbnail();

    SSTab1->setCurrentIndex(0);
    SSTab1->setVisible(true);
}

void Form8::SetupDesigner() {
    CurrentProfileRow = 0;
    CloneFlag = false;
    Option3Choice = 0;

    // The tab captions are not control captions, so the window's translation
    // does not reach them.
    SSTab1->setTabText(0, Translate(QStringLiteral("Sxedio")));
    SSTab1->setTabText(1, Translate(QStringLiteral("Eikona")));
    SSTab1->setTabText(2, Translate(QStringLiteral("Kataskevi")));
    // The pieces heading has room for three letters.
    Label7[38]->setText(Label7[38]->text().left(3));

    ShowExtraLanguageLabels(Label8);
    accountingLabel_->setText(AccountingLabel(App().LanguageIndex));

    fillList(Combo2, DivideOrMultiplyEntries());
    fillList(Combo3, DivisorEntries());
    fillList(Combo4, LengthSourceEntries());
    fillList(Combo5, MinusOrPlusEntries());
    fillList(Combo6, DivisorEntries());
    fillList(Combo9[0], AngleEntries());
    fillList(Combo9[1], AngleEntries());

    layOutColumns(MSFlexGrid2, CuttingListColumns());
    // Each column is sized for the longer of its widest figure and its heading, counted in
    // characters. For variant 0, column 5 compares "+9999,0" with "+/-" and uses "+9999,0"; column
    // 6 compares "99" with the pieces heading.
    for (int v = 0; v < VariantCount; ++v) {
        for (int c : {CuttingListVariantColumn(v), CuttingListVariantColumn(v) + 1}) {
            const QString widest =
                c == CuttingListVariantColumn(v) ? WidestAdjustment : WidestPieces;
            const QString heading = MSFlexGrid2->TextMatrix(0, c);
            MSFlexGrid2->setColWidth(
                c, twipsToShow(MSFlexGrid2, widest.size() > heading.size() ? widest : heading,
                               MSFlexGrid2->ColWidth(c)));
        }
    }
    MSFlexGrid2->setRows(1);
    layOutColumns(MSFlexGrid3, HardwareSummaryColumns());
    MSFlexGrid3->setRows(1);

    for (int k = 0; k < 4; ++k)
        fillList(Combo11[k], NumberEntries(0, 9), k == 0 ? 1 : 0);
    // Rows of a switch at 0 start collapsed.
    for (int k = 0; k < 4; ++k)
        Combo11_Click(k);

    for (FlexGrid* accessories : MSFlexGrid4) {
        accessories->setCurrentCell(0, 0);
        layOutColumns(accessories, AccessoryGridColumns());
        // Rows 1 to 4 are numbered; the "/" column starts at 1 and every variant column at 0.
        for (int r = 1; r < AccessoryGridRowCount; ++r) {
            accessories->setTextMatrix(r, 0, QString::number(r));
            accessories->setTextMatrix(r, 1, QStringLiteral("1"));
            for (int c = 2; c < AccessoryGridColumnCount; ++c)
                accessories->setTextMatrix(r, c, QStringLiteral("0"));
        }
    }

    // Offers 0 to 99 with 1 selected.
    fillList(Combo13, NumberEntries(0, 99), 1);
    fillList(Combo14[1], NumberEntries(1, 9));
    fillList(Combo14[3], NumberEntries(1, 9));
    fillList(Combo14[0], {QStringLiteral("/"), QStringLiteral("X")});
    fillList(Combo14[2], {QStringLiteral("/"), QStringLiteral("X")});

    {
        const QSignalBlocker blocker(Combo12);
        Combo12->clear();
        for (const HardwareKind& kind : HardwareKinds())
            Combo12->addItem(Translate(QString::fromLatin1(kind.key)), kind.code);
        Combo12->setCurrentIndex(-1);
    }
}

void Form8::Option1_Click(int index) {
    if (index < 0 || index > 2)
        return;
    // Index 0, 1 or 2 becomes the mode directly; anything else is ignored above.
    Option1 = static_cast<DesignerMode>(index);
    // The clone keeps every value of the window for the copy it saves.
    if (CloneFlag)
        return;
    if (index == 1) {
        PrepareNewConstruction(this, Command12, sharedBoxes(), Editor, Label5,
                               mailbox_.CategoryCaption());
        // The first company is selected with signals blocked, and Combo7_Click is then called
        // directly. This makes the handler run even when index 0 was already current, which
        // currentIndexChanged would not report.
        if (Combo7->count() > 0) {
            {
                const QSignalBlocker blocker(Combo7);
                Combo7->setCurrentIndex(0);
            }
            Combo7_Click();
        }
        Command5_Click();
        ShowVariantColumns();
        Command4[0]->setFocus();
        Text1->setFocus();
    } else if (index == 2) {
        // The id of the row selected in the catalogue; LoadConstruction reads it.
        OpenedConstructionId = mailbox_.SelectedConstructionId();
        // Whole before the load tells what it could not read.
        Command18->setVisible(true);
        LoadConstruction();
    }
}

void Form8::LoadConstruction() {
    // Held for the whole load and released on every return.
    const WaitCursor hourglass;
    Text6->clear();
    Text7->clear();
    // Every series matrix held in Label5 is converted in place before the row is read.
    for (QString& matrix : Label5)
        matrix = SeriesMatrixFromStored(matrix);

    const std::optional<ConstructionRow> row =
        OpenedConstructionId ? ReadOpenedConstruction(this, *OpenedConstructionId, mailbox_)
                             : std::nullopt;
    if (!row) {
        // Nothing of another construction may stay on show as this one, and
        // the window never saves over a row it could not read.
        setWindowTitle(UnreadConstructionCaption());
        ShowVariantColumns();
        Image5_Click(1);
        close();
        return;
    }
    const int id = *OpenedConstructionId;
    // Kept so that a clone's save (specialInput) can copy the original's first figure.
    OpenedFirstFigure = row->NumGen1;
    showSpecialColumns(ReadSpecialConstruction(*row, id), id);
}

SharedConstructionBoxes Form8::sharedBoxes() const {
    // The shared boxes in the order the shared construction code expects them.
    return {Text1, Text2, Text3, Text4, Text5, Text9, Text6, Text7};
}

void Form8::Combo7_Click() {
    LoadProfileSeries();
    // The hardware items on offer are the new company's.
    {
        const QSignalBlocker blocker(Combo12);
        // Index 0 is set without a signal, then Combo12_Click is called directly, so the hardware
        // list refreshes even when index 0 was already current.
        Combo12->setCurrentIndex(0);
    }
    Combo12_Click();
}

// ------------------------------------------------------- tabs and variants

void Form8::SSTab1_Click() {
    // Either floating editor may not exist yet, hence the null check.
    for (QLineEdit* editor : {txEdit, txEdi2})
        if (editor)
            editor->hide();
}

void Form8::Text10_LostFocus(int index) {
    if (index < 0 || index >= VariantCount)
        return;
    ShowVariantColumns();
    // After the columns are redrawn, every enabled variant box is checked.
    Image5_Click(1);
}

bool Form8::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (int v = 0; v < VariantCount; ++v)
            if (watched == Text10[v])
                Text10_LostFocus(v);
    }
    // The focus-out event is still passed on, so the line edit handles its own focus loss as
    // usual.
    return QWidget::eventFilter(watched, event);
}

std::array<QColor, VariantCount> Form8::variantCellColours() const {
    std::array<QColor, VariantCount> colours;
    for (int v = 0; v < VariantCount; ++v)
        colours[v] = ViewOfVariant(v, Text10[v]->text()).named ? QColor(255, 255, 255)
                                                               : palette().color(QPalette::Button);
    return colours;
}

void Form8::ShowVariantColumns() {
    std::array<QString, VariantCount> names;
    for (int v = 0; v < VariantCount; ++v)
        names[v] = Text10[v]->text();
    const auto views = ViewOfVariants(names);
    const QColor white(255, 255, 255);
    const QColor buttonFace = palette().color(QPalette::Button);
    const std::array<QColor, VariantCount> shades = variantCellColours();

    // Recolouring cell by cell would repaint the cutting list each time; the
    // current cell stays where the user left it.
    MSFlexGrid2->setUpdatesEnabled(false);
    for (int v = 0; v < VariantCount; ++v) {
        const VariantView& view = views[v];
        const int c = CuttingListVariantColumn(v);
        // The summary heading for variant v uses the same column index as its cutting-list pair, 5
        // + 2v.
        MSFlexGrid3->setTextMatrix(0, c, view.name);
        MSFlexGrid3->setColWidth(c, twipsToShow(MSFlexGrid3, view.name, SummaryVariantColumnTwips));
        Check1[v]->setText(view.name);
        Check1[v]->setEnabled(view.named);
        Label7[26 + v]->setText(view.name);
        Label7[43 + v]->setText(view.shortName);
        for (FlexGrid* accessories : MSFlexGrid4) {
            const int column = AccessoryVariantColumn(v);
            // A named variant's column is at least NamedAccessoryColumnTwips, or as wide as its
            // short name; an unnamed one is one twip wide and effectively hidden. Only a named
            // column's heading is rewritten.
            accessories->setColWidth(column, view.named ? twipsToShow(accessories, view.shortName,
                                                                      NamedAccessoryColumnTwips)
                                                        : UnnamedColumnTwips);
            if (view.named)
                accessories->setTextMatrix(0, column, view.shortName);
        }
        QPalette boxPalette = Text14[v]->palette();
        boxPalette.setColor(QPalette::Base, view.named ? white : buttonFace);
        Text14[v]->setPalette(boxPalette);
        const QColor& colour = shades[v];
        // The heading row goes back to its shading whenever rows are added,
        // so it is recoloured every time; data rows only where they are new
        // or their variant's name changed.
        MSFlexGrid2->setCellBackColor(0, c, colour);
        MSFlexGrid2->setCellBackColor(0, c + 1, colour);
        // Only new rows are painted when the colour is unchanged. For example, with 10 rows shaded
        // and 12 now, rows 10 and 11 are painted; if the colour changed, painting starts at row 1.
        // The clamp keeps a shrunken grid from starting past its end.
        const int from =
            colour == shadedColours_[v] ? std::clamp(shadedRows_, 1, MSFlexGrid2->Rows()) : 1;
        for (int r = from; r < MSFlexGrid2->Rows(); ++r) {
            MSFlexGrid2->setCellBackColor(r, c, colour);
            MSFlexGrid2->setCellBackColor(r, c + 1, colour);
        }
        shadedColours_[v] = colour;
    }
    // Remembers how many rows now carry their variant's shading, for the next call.
    shadedRows_ = MSFlexGrid2->Rows();
    MSFlexGrid2->setUpdatesEnabled(true);
}

void Form8::Image5_Click(int index) {
    for (QCheckBox* box : Check1)
        if (box->isEnabled())
            box->setChecked(index == 1);
}

// ----------------------------------------------------------------- picture

void Form8::Option2_Click(int index) {
    // Index 0 shows the drawing panel and any other index shows the own picture. The guard below
    // stops the mirroring loop: Option4_Click finds Option2 already checked and stops there.
    const bool own = index != 0;
    Frame6[1]->setVisible(own);
    Frame6[0]->setVisible(!own);
    showThumbnail();
    const int mirror = own ? 1 : 0;
    if (!Option4[mirror]->isChecked())
        Option4[mirror]->setChecked(true);
}

void Form8::Option4_Click(int index) {
    // Mirrors the picture page's choice onto the drawing page, which then swaps the panels.
    const int mirror = index != 0 ? 1 : 0;
    if (!Option2[mirror]->isChecked())
        Option2[mirror]->setChecked(true);
}

void Form8::Option3_Click(int index) {
    // Out-of-range indexes leave the stored position unchanged.
    if (index >= 0 && index < static_cast<int>(Option3.size()))
        Option3Choice = static_cast<quint8>(index);
}

void Form8::showThumbnail() {
    QImage picture;
    // With the own picture chosen, the thumbnail copies Picture5. Otherwise the construction is
    // redrawn into Picture3 at the picture canvas size.
    if (Option2[1]->isChecked()) {
        picture = Picture5->Canvas().Image();
    } else {
        Picture3.Resize(
            QSize(TwipsToPixels(PictureCanvasTwips), TwipsToPixels(PictureCanvasTwips)));
        DrawFrame(Picture3, Editor.Model, App().Drawing);
        DrawConstruction(Picture3, Editor.Model, App().Drawing, App().DataPath);
        picture = Picture3.Image();
    }
    // Scaled to fit Image4 with its proportions kept.
    Image4->setPixmap(QPixmap::fromImage(picture).scaled(Image4->size(), Qt::KeepAspectRatio));
}

void Form8::showOwnPicture(const QImage& picture, PictureSource source) {
    // Picture5 is square, so its width serves as the side of the box.
    const QImage box = PaintOwnPicture(picture, source, Picture5->width());
    ImageCanvas& canvas = Picture5->Canvas();
    canvas.Cls();
    canvas.PaintPicture(box, 0, 0, PixelsToTwips(box.width()), PixelsToTwips(box.height()));
    // Marks the box as holding a chosen picture; constructionBitmap then hands it to the save.
    ownPictureShown_ = OwnPictureShown::Chosen;
    Picture5->Refresh();
    showThumbnail();
}

Status Form8::showOwnPictureFile(const QString& path, const QString& readFrom) {
    // The file is read from readFrom, while Label9 shows path, so a resolved location never
    // replaces the stored path.
    Result<QImage> picture = ReadPictureFile(readFrom);
    // On a failed read, nothing on the window changes and the error is returned.
    if (!picture)
        return picture.error();
    Label9->setText(path);
    // A file picture replaces any pasted one, so a save uses the path.
    PastedPicture.reset();
    showOwnPicture(*picture, PictureSource::File);
    return {};
}

void Form8::Command13_Click() {
    const QString before = Label9->text();
    const bool handedOver = before.startsWith(HandedOverMark);
    QString path;
    QString readFrom;
    // A handed-over path drops its "^". It is read from its resolved location, or as written if it
    // cannot be resolved, without opening the file dialog.
    if (handedOver) {
        path = before.mid(1);
        const QString found = ResolveOwnPicturePath(path, App().DataPath);
        readFrom = found.isEmpty() ? path : found;
    } else {
        OpenFileRequest request;
        request.title = QStringLiteral("Search picture");
        request.folder = QDir(App().DataPath).filePath(PictureFolder);
        request.filter = QStringLiteral("Picture File (jpg, bmp) (*.jpg *.bmp)");
        const std::optional<QString> chosen = ChooseOpenFile(this, request);
        // A cancelled dialog or a blank choice leaves everything as it was.
        if (!chosen || VbTrim(*chosen).isEmpty())
            return;
        path = VbTrim(*chosen);
        readFrom = path;
    }
    if (const Status shown = showOwnPictureFile(path, readFrom); !shown) {
        // A path whose picture is not shown must not be stored; a handed-over
        // one stays a plain path, never a "^" that a save would store.
        Label9->setText(handedOver ? path : before);
        tell(Translate(QStringLiteral("Adynati anagnosi eikonas")) + u'\n' + shown.errorMessage());
    }
}

void Form8::Command22_Click() {
    // The box is cleared and marked empty before the clipboard is read, so an empty clipboard
    // leaves a blank box, and constructionBitmap then returns nothing for it.
    Picture5->Canvas().Cls();
    ownPictureShown_ = OwnPictureShown::Nothing;
    const QImage pasted = QGuiApplication::clipboard()->image();
    if (pasted.isNull()) {
        PastedPicture.reset();
        Picture5->Refresh();
        showThumbnail();
        return;
    }
    // Kept so the save can write the pasted bitmap; a later file choice or a save resets it.
    PastedPicture = pasted;
    showOwnPicture(pasted, PictureSource::Clipboard);
}

void Form8::Picture1_MouseMove(double x, double y) {
    // The editor tracks the pointer in canvas coordinates; the previews follow it.
    Editor.PointerMoved(x, y);
    showPreviews();
}

void Form8::Picture1_MouseDown(double x, double y) {
    drawCanvas(Editor.PointerPressed(x, y));
    showPreviews();
}

void Form8::Picture1_Click() {
    drawCanvas(Editor.Clicked());
}

void Form8::Picture2_Click() {
    Picture2->setVisible(false);
}

void Form8::Form_MouseMove() {
    // A move over the window outside the canvas hides the editor's previews.
    Editor.HidePreviews();
    showPreviews();
}

void Form8::mouseMoveEvent(QMouseEvent* event) {
    // Only arrives without a pressed button because the constructor turns mouse tracking on.
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void Form8::Command1_Click() {
    drawCanvas(Editor.RedrawFromList2());
}

void Form8::Command2_Click(int index) {
    // Index 0 zooms with "+" and index 1 with "-". The canvas is resized only when the zoom
    // changed its size, and it is redrawn either way.
    const CanvasResize resize = Editor.Zoom(index);
    if (resize.SizeChange != 0)
        resizeCanvas(Editor.CanvasWidth);
    drawCanvas(resize.Redraw);
}

void Form8::Command4_Click(int index) {
    if (index < 0 || index > 2)
        return;
    Editor.ChooseTool(index);
    MarkChosenButton(Command4, index);
    SetToolPointer(Picture1, Editor.CanvasTool);
    showPreviews();
}

void Form8::Command5_Click() {
    drawCanvas(Editor.Clear());
}

void Form8::Command6_Click() {
    drawCanvas(Editor.UndoLastBar());
}

void Form8::Command7_Click() {
    Picture2->setVisible(true);
    const ConstructionModel sample = Editor.SampleConstruction();
    DrawFrame(Picture2->Canvas(), sample, App().Drawing);
    DrawConstruction(Picture2->Canvas(), sample, App().Drawing, App().DataPath);
    Picture2->Refresh();
}

void Form8::Command8_Click(int index) {
    if (index < 0 || index > 15)
        return;
    // Choosing a cell type first switches to tool 0, then marks the button and sets the editor's
    // palette type.
    Command4_Click(0);
    MarkChosenButton(Command8, index);
    Editor.ChoosePaletteType(index);
}

void Form8::Command9_Click() {
    drawCanvas(Editor.InvertDirections());
}

void Form8::Command12_Click() {
    // The price list reads this to know which designer to switch on again.
    App().PriceListFromForm8 = true;
    PriceListOpening opening;
    // The construction's id is passed only for an opened row; a new one has no stored row yet.
    if (Option1 == DesignerMode::Open)
        opening.constructionId = OpenedConstructionId;
    opening.categoryCode = mailbox_.CategoryCode();
    opening.fromSpecialDesigner = true;
    // Text9 is handed over so that the price list can set the accounting figures.
    OpenPriceList(this, mailbox_, opening, Text9);
}

void Form8::drawCanvas(CanvasRedraw redraw) {
    RedrawCanvas(Picture1, Editor.Model, redraw);
}

void Form8::showPreviews() {
    QPalette palette = Shape1->palette();
    // Shape1 turns red or white as the editor's Shape1Red flag says.
    palette.setColor(QPalette::Window,
                     Editor.Shape1Red ? QColor(255, 0, 0) : QColor(255, 255, 255));
    Shape1->setPalette(palette);
    ShowCanvasPreviews(PreLine, PreDomi, Editor);
}

void Form8::resizeCanvas(long widthTwips) {
    const int pixels = TwipsToPixels(static_cast<int>(widthTwips));
    // The canvas is square: its height follows the width.
    Picture1->setFixedSize(pixels, pixels);
    // The canvas is a whole number of pixels; the editor maps the pointer on
    // the width it really has.
    Editor.CanvasWidth = PixelsToTwips(pixels);
}

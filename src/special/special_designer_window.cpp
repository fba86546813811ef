#include "special/special_designer_window.h"

#include "controls/flex_grid.h"
#include "designer/construction_row.h"
#include "designer/designer_canvas_previews.h"
#include "designer/designer_captions.h"
#include "designer/designer_companies.h"
#include "designer/series_figures_panel.h"
#include "designer/series_matrix.h"
#include "drawing/canvas_widget.h"
#include "drawing/construction_drawing.h"
#include "pricelists/price_list_window.h"
#include "shell/app_state.h"
#include "shell/catalogue_mailbox.h"
#include "shell/message_box.h"
#include "shell/translate_form.h"
#include "shell/translation.h"
#include "shell/window_helpers.h"
#include "special/special_designer_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <span>

namespace {
constexpr long CanvasTwipsAtLoad = 6000;
constexpr long SampleTwips = 3000;

QString caption(const char* key) {
    return QStringLiteral("~") + QString::fromLatin1(key);
}

FlexGrid* makeGrid(QWidget* parent, int rows, int columns) {
    auto* grid = new FlexGrid(rows, columns, parent);
    grid->setFixedRows(1);
    return grid;
}

void layOutColumns(FlexGrid* grid, const QList<GridColumn>& columns) {
    grid->setCols(static_cast<int>(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        grid->setColWidth(c, columns[c].widthTwips);
        grid->setTextMatrix(0, c, columns[c].heading);
    }
}

void fillList(QComboBox* list, const QStringList& entries, int selected = 0) {
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(selected);
}

} // namespace

Form8::Form8(CatalogueMailbox& mailbox, QWidget* parent) : QWidget(parent), mailbox_(mailbox) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    resize(TwipsToPixels(15000), TwipsToPixels(10500));
    buildControls();
    Form_Load();
}

Form8::~Form8() = default;

void Form8::buildControls() {
    auto* outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setVisible(false);
    outer->addWidget(SSTab1);
    for (int tab = 0; tab < 3; ++tab) {
        auto* page = new QWidget;
        page->setMouseTracking(true);
        SSTab1->addTab(page, QString());
    }
    buildDrawingPage(SSTab1->widget(0));
    buildHardwarePage(SSTab1->widget(1));
    buildCuttingListPage(SSTab1->widget(2));
}

void Form8::buildDrawingPage(QWidget* page) {
    auto* row = new QHBoxLayout(page);

    auto* texts = new QGridLayout;
    row->addLayout(texts, 1);
    int line = 0;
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
    addBoxes(new QLabel(caption("Elaxisto"), page), std::span(Text5).first(2));
    addBoxes(new QLabel(caption("Megisto"), page), std::span(Text5).last(2));
    Text6 = new QLineEdit(page);
    Text7 = new QLineEdit(page);
    texts->addWidget(Text6, line++, 0, 1, 2);
    texts->addWidget(Text7, line++, 0, 1, 2);
    InstallSharedFilters(sharedBoxes());
    Combo7 = new QComboBox(page);
    texts->addWidget(new QLabel(caption("Etairia"), page), line, 0);
    texts->addWidget(Combo7, line++, 1);
    connect(Combo7, &QComboBox::currentIndexChanged, this, &Form8::Combo7_Click);
    Figures = new SeriesFiguresPanel(page, Combo7, Label5, SupplierTable);
    Combo8 = Figures->Combo8;
    MSFlexGrid5 = Figures->MSFlexGrid5;
    Text8 = Figures->Text8;
    texts->addWidget(MSFlexGrid5, line++, 0, 1, 2);
    auto* commands = new QHBoxLayout;
    Command12 = new QPushButton(caption("Timokatalogoi"), page);
    Command18 = new QPushButton(QStringLiteral("Clone"), page);
    Command18->setVisible(false);
    commands->addWidget(Command12);
    commands->addWidget(Command18);
    commands->addStretch();
    texts->addLayout(commands, line++, 0, 1, 2);
    Picture2 = new CanvasWidget(page);
    Picture2->setFixedSize(TwipsToPixels(SampleTwips), TwipsToPixels(SampleTwips));
    Picture2->setVisible(false);
    texts->addWidget(Picture2, line++, 0, 1, 2, Qt::AlignLeft);
    connect(Picture2, &CanvasWidget::Click, this, [this] { Picture2_Click(); });
    texts->setRowStretch(line, 1);
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });

    // The drawing panel and, in its place, the construction's own picture.
    Frame6[0] = new QFrame(page);
    Frame6[0]->setMouseTracking(true);
    Frame6[1] = new QFrame(page);
    Frame6[1]->setVisible(false);
    row->addWidget(Frame6[0]);
    row->addWidget(Frame6[1]);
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
    resizeCanvas(CanvasTwipsAtLoad);
    ConnectCanvasHandlers(Picture1, this);

    auto* paletteBox = new QWidget(Frame6[0]);
    auto* palette = new QGridLayout(paletteBox);
    for (int i = 0; i < 16; ++i) {
        Command8[i] = new QPushButton(paletteBox);
        Command8[i]->setIcon(CellTypeIcon(i, PaletteIconPixels));
        Command8[i]->setIconSize(QSize(PaletteIconPixels / 2, PaletteIconPixels / 2));
        palette->addWidget(Command8[i], i / 2, i % 2);
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    }
    panel->addWidget(paletteBox, 1, 1, Qt::AlignTop);
    // A picture-only construction shows its picture over the palette.
    const int pictureSide = TwipsToPixels(PictureCanvasTwips);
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

void Form8::buildCuttingListPage(QWidget* page) {
    auto* column = new QVBoxLayout(page);

    auto* variants = new QGridLayout;
    for (int v = 0; v < 9; ++v) {
        Text10[v] = new QLineEdit(page);
        Check1[v] = new QCheckBox(page);
        variants->addWidget(Text10[v], 0, v);
        variants->addWidget(Check1[v], 1, v);
    }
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

    MSFlexGrid2 = makeGrid(page, 1, CuttingListColumnCount);
    column->addWidget(MSFlexGrid2, 1);
}

void Form8::buildHardwarePage(QWidget* page) {
    auto* grid = new QGridLayout(page);

    auto* accessories = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        MSFlexGrid4[k] = makeGrid(page, AccessoryGridRowCount, AccessoryGridColumnCount);
        accessories->addWidget(MSFlexGrid4[k]);
    }
    grid->addLayout(accessories, 0, 0, 1, 2);
    auto* accessoryLists = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        Combo11[k] = new QComboBox(page);
        accessoryLists->addWidget(Combo11[k]);
    }
    accessoryLists->addStretch();
    grid->addLayout(accessoryLists, 1, 0, 1, 2);

    // Frame9(2) chooses the hardware; Frame9(0) holds the properties of the
    // declared item; Frame9(1) covers the size options of a per-unit item.
    Frame9[2] = new QGroupBox(page);
    auto* chooser = new QVBoxLayout(Frame9[2]);
    Combo12 = new QComboBox(Frame9[2]);
    Combo13 = new QComboBox(Frame9[2]);
    chooser->addWidget(Combo12);
    chooser->addWidget(Combo13);
    chooser->addStretch();
    grid->addWidget(Frame9[2], 2, 0);

    Frame9[0] = new QGroupBox(caption("Idiotites"), page);
    Frame9[0]->setVisible(false);
    auto* properties = new QGridLayout(Frame9[0]);
    const char* checkKeys[] = {"Ana", "Platos", "Ypsos"};
    for (int i = 0; i < 3; ++i)
        Check3[i] = new QCheckBox(caption(checkKeys[i]), Frame9[0]);
    for (int i = 0; i < 4; ++i)
        Combo14[i] = new QComboBox(Frame9[0]);
    properties->addWidget(Check3[0], 0, 0);
    properties->addWidget(Check3[1], 1, 0);
    properties->addWidget(Combo14[0], 1, 1);
    properties->addWidget(Combo14[1], 1, 2);
    properties->addWidget(Check3[2], 2, 0);
    properties->addWidget(Combo14[2], 2, 1);
    properties->addWidget(Combo14[3], 2, 2);
    Label7[38] = new QLabel(caption("Temaxia"), Frame9[0]);
    properties->addWidget(Label7[38], 3, 0);
    Frame9[1] = new QGroupBox(Frame9[0]);
    Frame9[1]->setVisible(false);
    grid->addWidget(Frame9[0], 2, 1);

    MSFlexGrid3 = makeGrid(page, 1, CuttingListColumnCount);
    grid->addWidget(MSFlexGrid3, 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
}

void Form8::Form_Load() {
    TranslateForm(this);
    SetCanvasButtonToolTips(Command4, Command8, Command6, Command9);
    SetupDesigner();

    Editor.Model = ConstructionModel{};
    drawCanvas(Editor.Start(PixelsToTwips(Picture1->width())));
    Figures->LayOut();
    SupplierTable = SupplierTableForCategory(mailbox_.CategoryCode());
    Figures->LoadDesignerCompanies();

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
    MSFlexGrid2->setRows(1);
    layOutColumns(MSFlexGrid3, HardwareSummaryColumns());
    MSFlexGrid3->setRows(1);

    for (int k = 0; k < 4; ++k)
        fillList(Combo11[k], NumberEntries(0, 9), k == 0 ? 1 : 0);

    for (FlexGrid* accessories : MSFlexGrid4) {
        accessories->setCurrentCell(0, 0);
        layOutColumns(accessories, AccessoryGridColumns());
        for (int r = 1; r < AccessoryGridRowCount; ++r) {
            accessories->setTextMatrix(r, 0, QString::number(r));
            accessories->setTextMatrix(r, 1, QStringLiteral("1"));
            for (int c = 2; c < AccessoryGridColumnCount; ++c)
                accessories->setTextMatrix(r, c, QStringLiteral("0"));
        }
    }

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
    Option1 = static_cast<DesignerMode>(index);
    // The clone keeps every value of the window for the copy it saves.
    if (CloneFlag)
        return;
    if (index == 1) {
        PrepareNewConstruction(this, Command12, sharedBoxes(), Editor, Label5,
                               mailbox_.CategoryCaption());
        if (Combo7->count() > 0) {
            {
                const QSignalBlocker blocker(Combo7);
                Combo7->setCurrentIndex(0);
            }
            Combo7_Click();
        }
        Command5_Click();
        Command4[0]->setFocus();
        Text1->setFocus();
    } else if (index == 2) {
        OpenedConstructionId = mailbox_.SelectedConstructionId();
        LoadConstruction();
        Command18->setVisible(true);
    }
}

void Form8::LoadConstruction() {
    const WaitCursor hourglass;
    Text6->clear();
    Text7->clear();
    for (QString& matrix : Label5)
        matrix = SeriesMatrixFromStored(matrix);

    Result<ConstructionRow> row =
        OpenedConstructionId ? LoadConstructionRow(App().MainConnection, *OpenedConstructionId)
                             : Result<ConstructionRow>(Error{QString()});
    if (!row) {
        // Nothing of another construction may stay on show as this one.
        setWindowTitle(UnreadConstructionCaption());
        if (!row.errorMessage().isEmpty()) {
            MessageRequest request;
            request.text = Translate(QStringLiteral("Adynati anagnosi kataskevis")) + u'\n' +
                           row.errorMessage();
            request.title = Translate(QStringLiteral("Prosoxi"));
            request.icon = MessageIcon::Exclamation;
            ShowMessage(this, request);
        }
        return;
    }
    const int id = *OpenedConstructionId;
    drawCanvas(ShowSharedConstruction(this, sharedBoxes(), {Frame3, Image2, Command8[0]}, Editor,
                                      ReadSharedConstruction(*row, id), id,
                                      mailbox_.CategoryCode()));
}

SharedConstructionBoxes Form8::sharedBoxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text9, Text6, Text7};
}

void Form8::Combo7_Click() {
    Figures->ShowCompanySeries();
}

void Form8::Picture1_MouseMove(double x, double y) {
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
    Editor.HidePreviews();
    showPreviews();
}

void Form8::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void Form8::Command1_Click() {
    drawCanvas(Editor.RedrawFromList2());
}

void Form8::Command2_Click(int index) {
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
    if (Option1 == DesignerMode::Open)
        opening.constructionId = OpenedConstructionId;
    opening.categoryCode = mailbox_.CategoryCode();
    opening.fromSpecialDesigner = true;
    OpenPriceList(this, mailbox_, opening, Text9);
}

void Form8::drawCanvas(CanvasRedraw redraw) {
    RedrawCanvas(Picture1, Editor.Model, redraw);
}

void Form8::showPreviews() {
    QPalette palette = Shape1->palette();
    palette.setColor(QPalette::Window,
                     Editor.Shape1Red ? QColor(255, 0, 0) : QColor(255, 255, 255));
    Shape1->setPalette(palette);
    ShowCanvasPreviews(PreLine, PreDomi, Editor);
}

void Form8::resizeCanvas(long widthTwips) {
    const int pixels = TwipsToPixels(static_cast<int>(widthTwips));
    Picture1->setFixedSize(pixels, pixels);
    // The canvas is a whole number of pixels; the editor maps the pointer on
    // the width it really has.
    Editor.CanvasWidth = PixelsToTwips(pixels);
}

/*
 * The standard designer window, Form1. It builds its controls at fixed places given in twips;
 * Form_Load then translates them, starts the canvas editor and fills the company list.
 * Option1_Click either prepares a new construction or reads the opened row through the shared
 * helpers, then selects the first company so that the series grid fills. Canvas buttons and mouse
 * handlers forward to Editor and redraw Picture1 from what it returns. Command10_Click gathers
 * every box into a StandardDesignerInput, builds the stored row, renders the picture unless the
 * construction is picture-only, stores both and closes.
 */
#include "designer/standard_designer_window.h"

#include "controls/xp_button.h"
#include "designer/designer_canvas_previews.h"
#include "designer/series_figures_panel.h"
#include "drawing/canvas_widget.h"
#include "drawing/construction_drawing.h"
#include "pricelists/price_list_window.h"
#include "pricelists/roller_price_list_window.h"
#include "shell/app_state.h"
#include "shell/catalogue_mailbox.h"
#include "shell/message_box.h"
#include "shell/translate_form.h"
#include "shell/translation.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"
#include "stored_construction/construction_row.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/designer_captions.h"
#include "stored_construction/designer_companies.h"
#include "stored_construction/series_matrix.h"
#include "stored_construction/standard_designer_storage.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
// The side of the square canvas in twips; Editor.Start also receives it as the drawing size.
constexpr int CanvasTwips = 6600;
constexpr int ButtonTwips = 480;
constexpr int BoxHeightTwips = 315;

// Converts a rectangle given in twips to pixels, the corner and the size each on its own.
QRect twipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

QLabel* label(QWidget* parent, const QString& caption, const QRect& where) {
    auto* l = new QLabel(caption, parent);
    l->setGeometry(where);
    return l;
}

QLineEdit* box(QWidget* parent, const QRect& where, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setGeometry(where);
    e->setMaxLength(maxLength);
    return e;
}
} // namespace

Form1::Form1(CatalogueMailbox& mailbox, QWidget* parent)
    : QWidget(parent), List1(Editor.List1), List2(Editor.List2), Label2(Editor.Label2),
      Label3(Editor.Label3),
      Picture3(QSize(TwipsToPixels(PictureCanvasTwips), TwipsToPixels(PictureCanvasTwips))),
      mailbox_(mailbox) {
    // Every close() frees the window: after a save, after Cancel, and after a failed read in
    // LoadConstruction.
    setAttribute(Qt::WA_DeleteOnClose);
    // Tracking lets mouseMoveEvent run without a pressed button, so moving over the window itself
    // hides the canvas previews.
    setMouseTracking(true);
    // The controls must exist before Form_Load translates them and fills Combo7.
    createControls();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::createControls() {
    // The controls stand where the design put them; the catalogue may give
    // the window more room, never less.
    setMinimumSize(TwipsToPixels(14400), TwipsToPixels(9600));
    resize(minimumSize());

    Picture1 = new CanvasWidget(this);
    Picture1->setGeometry(twipsRect(120, 120, CanvasTwips, CanvasTwips));
    // The previews are children of Picture1, so they draw over the canvas.
    PreLine = new PreviewLine(Picture1);
    PreDomi = new PreviewCell(Picture1);
    ConnectCanvasHandlers(Picture1, this);

    const std::array<QString, 3> toolGlyphs = {QStringLiteral("+"), QStringLiteral("|"),
                                               QStringLiteral("—")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(toolGlyphs[static_cast<size_t>(i)], this);
        // The tool buttons stack at 540-twip steps, a 480 button and a 60 gap, so i = 2 sits at
        // top 1200.
        button->setGeometry(twipsRect(6840, 120 + i * 540, ButtonTwips, ButtonTwips));
        connect(button, &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
        Command4[static_cast<size_t>(i)] = button;
    }
    // A caption would not fit the square button: a sign and its translated tip.
    Command5 = new QPushButton(QStringLiteral("✕"), this);
    Command5->setToolTip(Translate(QStringLiteral("Katharismos")));
    Command5->setGeometry(twipsRect(6840, 1860, ButtonTwips, ButtonTwips));
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    Command6 = new QPushButton(QStringLiteral("↶"), this);
    Command6->setGeometry(twipsRect(6840, 2400, ButtonTwips, ButtonTwips));
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    Command9 = new QPushButton(QStringLiteral("⇄"), this);
    Command9->setGeometry(twipsRect(6840, 2940, ButtonTwips, ButtonTwips));
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);

    // Sixteen palette buttons in two columns of eight: k = 5 is column 1, row 2, so left 7980 and
    // top 1200.
    for (int k = 0; k < 16; ++k) {
        auto* button = new QPushButton(this);
        button->setGeometry(
            twipsRect(7440 + (k % 2) * 540, 120 + (k / 2) * 540, ButtonTwips, ButtonTwips));
        button->setIcon(CellTypeIcon(k));
        button->setIconSize(button->size() - QSize(6, 6));
        connect(button, &QPushButton::clicked, this, [this, k] { Command8_Click(k); });
        Command8[static_cast<size_t>(k)] = button;
    }
    SetCanvasButtonToolTips(Command4, Command8, Command6, Command9);
    MarkChosenButton(Command8, -1);
    // The picture-only frame covers the palette's area, starting at its first button (7440, 120).
    const PictureOnlyView pictureOnly =
        MakePictureOnlyFrame(this, twipsRect(7440, 120, 1020, 4260));
    Frame3 = pictureOnly.frame;
    Image2 = pictureOnly.image;

    constexpr int labelLeft = 8700;
    constexpr int boxLeft = 10200;
    label(this, QStringLiteral("~Perigrafi"), twipsRect(labelLeft, 120, 1440, BoxHeightTwips));
    Text1 = box(this, twipsRect(boxLeft, 120, 4000, BoxHeightTwips), StandardDesignerTextLimit);
    label(this, QStringLiteral("~Kodikos"), twipsRect(labelLeft, 540, 1440, BoxHeightTwips));
    Text2 = box(this, twipsRect(boxLeft, 540, 2000, BoxHeightTwips), StandardDesignerTextLimit);
    Label8[0] = label(this, QStringLiteral("L1"), twipsRect(labelLeft, 960, 1440, BoxHeightTwips));
    Text3 = box(this, twipsRect(boxLeft, 960, 4000, BoxHeightTwips), StandardDesignerTextLimit);
    Label8[1] = label(this, QStringLiteral("L2"), twipsRect(labelLeft, 1380, 1440, BoxHeightTwips));
    Text4 = box(this, twipsRect(boxLeft, 1380, 4000, BoxHeightTwips), StandardDesignerTextLimit);
    Label9 =
        label(this, QStringLiteral("Λογιστήριο"), twipsRect(labelLeft, 1800, 1440, BoxHeightTwips));
    for (int i = 0; i < 3; ++i) {
        // Three accounting figures, 1350 twips apart, each at most 20 characters.
        Text9[static_cast<size_t>(i)] =
            box(this, twipsRect(boxLeft + i * 1350, 1800, 1200, BoxHeightTwips), 20);
    }
    // Only a user edit sets this flag; setText during a load does not raise textEdited.
    // currentInput passes the first figure only when the flag is set.
    connect(Text9[0], &QLineEdit::textEdited, this, [this] { firstFigureEdited_ = true; });

    label(this, QStringLiteral("~Platos"), twipsRect(boxLeft, 2280, 1300, BoxHeightTwips));
    label(this, QStringLiteral("~Ypsos"), twipsRect(boxLeft + 1400, 2280, 1300, BoxHeightTwips));
    label(this, QStringLiteral("~Elaxisto"), twipsRect(labelLeft, 2640, 1440, BoxHeightTwips));
    label(this, QStringLiteral("~Megisto"), twipsRect(labelLeft, 3060, 1440, BoxHeightTwips));
    for (int i = 0; i < 4; ++i) {
        // Size limits form a 2 by 2 block: i = 0 and 1 on the row at 2640, i = 2 and 3 at 3060,
        // with columns at boxLeft and boxLeft + 1400. Each takes 4 characters.
        Text5[static_cast<size_t>(i)] =
            box(this,
                twipsRect(boxLeft + (i % 2) * 1400, 2640 + (i / 2) * 420, 1200, BoxHeightTwips), 4);
    }
    Text6 = box(this, twipsRect(labelLeft, 3540, 5500, BoxHeightTwips), ExtrasTextWidth);
    Text7 = box(this, twipsRect(labelLeft, 3960, 5500, BoxHeightTwips), ExtrasTextWidth);
    // Filters go in only after every shared box exists, since the struct reaches all of them.
    InstallSharedFilters(sharedBoxes());

    label(this, QStringLiteral("~Etairia"), twipsRect(120, 6900, 1300, BoxHeightTwips));
    Combo7 = new QComboBox(this);
    Combo7->setGeometry(twipsRect(1500, 6870, 4000, 360));
    connect(Combo7, &QComboBox::currentIndexChanged, this, &Form1::Combo7_Click);
    // The panel holds Label5 and SupplierTable by reference; SupplierTable is still empty here and
    // is set in Form_Load.
    Figures = new SeriesFiguresPanel(this, Combo7, Label5, SupplierTable);
    // The window keeps its own pointers to the panel's widgets.
    Combo8 = Figures->Combo8;
    MSFlexGrid5 = Figures->MSFlexGrid5;
    MSFlexGrid5->setGeometry(twipsRect(120, 7320, 6900, 2160));
    Text8 = Figures->Text8;

    Command10 = new XPButton(this);
    Command10->setCaption(QStringLiteral("~Sosimo"));
    Command10->setGeometry(twipsRect(8700, 8700, 1500, ButtonTwips));
    connect(Command10, &XPButton::Click, this, &Form1::Command10_Click);
    Command3 = new XPButton(this);
    Command3->setCaption(QStringLiteral("~Akyro"));
    Command3->setGeometry(twipsRect(10400, 8700, 1500, ButtonTwips));
    connect(Command3, &XPButton::Click, this, &Form1::Command3_Click);
    Command12 = new XPButton(this);
    Command12->setCaption(QStringLiteral("~Timokatalogoi"));
    Command12->setGeometry(twipsRect(12100, 8700, 1900, ButtonTwips));
    connect(Command12, &XPButton::Click, this, &Form1::Command12_Click);
}

void Form1::Form_Load() {
    TranslateForm(this);
    Label9->setText(AccountingLabel(App().LanguageIndex));
    ShowExtraLanguageLabels(Label8);

    // Tool 0 is marked before the editor starts, and Start's redraw request goes through redraw so
    // that the previews follow.
    markTool(0);
    redraw(Editor.Start(CanvasTwips));

    Figures->LayOut();
    // Set before LoadDesignerCompanies, which reads it through the panel's reference.
    SupplierTable = SupplierTableForCategory(mailbox_.CategoryCode());
    Figures->LoadDesignerCompanies();
}

void Form1::Option1_Click(int index) {
    // Index 1 starts a new construction and 2 opens the catalogue's selection; any other index
    // returns before a company is selected.
    if (index == 1) {
        Option1 = DesignerMode::New;
        OpenedConstructionId.reset();
        PrepareNewConstruction(this, Command12, sharedBoxes(), Editor, Label5,
                               mailbox_.CategoryCaption());
        // As PrepareNewConstruction's contract requires, the drawing is cleared after it and
        // before the company is picked.
        Command5_Click();
        Text1->setFocus();
    } else if (index == 2) {
        Option1 = DesignerMode::Open;
        OpenedConstructionId = mailbox_.SelectedConstructionId();
        LoadConstruction();
    } else {
        return;
    }
    // Index 0 is set under a blocker and Combo7_Click called directly, so the grid refills even
    // when 0 was already current and no signal would fire.
    if (Combo7->count() > 0) {
        {
            const QSignalBlocker blocker(Combo7);
            Combo7->setCurrentIndex(0);
        }
        Combo7_Click();
    }
}

void Form1::LoadConstruction() {
    Text6->clear();
    Text7->clear();
    // Without an opened ID, the read runs with 0.
    const int id = OpenedConstructionId.value_or(0);
    const auto row = ReadOpenedConstruction(this, id, mailbox_);
    // On a failed read, the caption marks the row unread, the matrices go back to their defaults
    // and the window closes.
    if (!row) {
        setWindowTitle(UnreadConstructionCaption());
        Label5[0] = DefaultSeriesMatrix();
        Label5[1] = DefaultSeriesMatrix();
        Label5[2] = DefaultSeriesMatrix();
        close();
        return;
    }
    const StandardDesignerContent content = ReadStandardConstruction(*row, id);
    // This is reset after each read, so only edits made afterwards count.
    firstFigureEdited_ = false;
    Label5[0] = content.profitMatrix;
    Label5[1] = content.labourMatrix;
    // Label5[2] is not taken from the row; it always starts at the default.
    Label5[2] = DefaultSeriesMatrix();
    // The view of Frame3, Image2 and Command8[0] lets ShowSharedConstruction lay a picture-only
    // construction's image over the palette.
    redraw(ShowSharedConstruction(this, sharedBoxes(), {Frame3, Image2, Command8[0]}, Editor,
                                  content, id, mailbox_.CategoryCode()));
}

SharedConstructionBoxes Form1::sharedBoxes() const {
    // The order follows SharedConstructionBoxes' fields: Text6 and Text7 come after the figures.
    return {Text1, Text2, Text3, Text4, Text5, Text9, Text6, Text7};
}

// ------------------------------------------------------------------ canvas

void Form1::redraw(CanvasRedraw what) {
    // The previews are redrawn only when RedrawCanvas returns true.
    if (RedrawCanvas(Picture1, Editor.Model, what))
        showPreviews();
}

void Form1::showPreviews() {
    ShowCanvasPreviews(PreLine, PreDomi, Editor);
}

void Form1::markTool(int index) {
    MarkChosenButton(Command4, index);
    SetToolPointer(Picture1, static_cast<CanvasToolKind>(index));
}

void Form1::Command1_Click() {
    redraw(Editor.RedrawFromList2());
}

void Form1::Command4_Click(int index) {
    Editor.ChooseTool(index);
    // Choosing a tool may leave the editor on another one, so the mark follows Editor.CanvasTool
    // rather than index.
    markTool(static_cast<int>(Editor.CanvasTool));
    showPreviews();
}

void Form1::Command5_Click() {
    redraw(Editor.Clear());
}

void Form1::Command6_Click() {
    redraw(Editor.UndoLastBar());
}

void Form1::Command8_Click(int index) {
    Editor.ChoosePaletteType(index);
    // A palette choice can change the canvas tool, so the tool buttons are remarked from
    // Editor.CanvasTool.
    markTool(static_cast<int>(Editor.CanvasTool));
    MarkChosenButton(Command8, index);
    showPreviews();
}

void Form1::Command9_Click() {
    redraw(Editor.InvertDirections());
}

void Form1::Picture1_MouseMove(double x, double y) {
    Editor.PointerMoved(x, y);
    showPreviews();
}

void Form1::Picture1_MouseDown(double x, double y) {
    redraw(Editor.PointerPressed(x, y));
}

void Form1::Picture1_Click() {
    redraw(Editor.Clicked());
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    // The pointer is off the canvas, so the previews are hidden.
    Editor.HidePreviews();
    showPreviews();
    QWidget::mouseMoveEvent(event);
}

// ------------------------------------------------------------ save, close

StandardDesignerInput Form1::currentInput() const {
    StandardDesignerInput input;
    input.categoryCode = mailbox_.CategoryCode();
    input.description = Text1->text();
    input.code = Text2->text();
    input.extraText1 = Text3->text();
    input.extraText2 = Text4->text();
    // Without a user edit, firstFigure stays unset.
    if (firstFigureEdited_)
        input.firstFigure = Text9[0]->text();
    for (size_t i = 0; i < Text5.size(); ++i)
        input.sizeLimits[i] = Text5[i]->text();
    // Size-limit groups the load kept and the user left untouched go along with the typed limits.
    input.keptSizeLimits = KeptSizeLimits(sharedBoxes());
    input.profitMatrix = Label5[0];
    input.labourMatrix = Label5[1];
    input.freeText1 = Text6->text();
    input.freeText2 = Text7->text();
    // Picture-only follows whether Frame3 shows, which ShowSharedConstruction set on load.
    input.pictureOnly = !Frame3->isHidden();
    input.barList = List2;
    input.cellList = List1;
    input.model = Editor.Model;
    return input;
}

void Form1::Command10_Click() {
    if (!DescriptionCanBeSaved(Text1->text()))
        return;
    // With no mode chosen, there is neither a new nor an opened construction to store.
    if (Option1 == DesignerMode::None)
        return;
    // The wait cursor sits in an optional so that notSaved can drop it before a message box
    // appears.
    std::optional<WaitCursor> wait;
    wait.emplace();

    const StandardDesignerInput input = currentInput();

    const auto notSaved = [this, &wait](const QString& key, const QString& detail) {
        wait.reset();
        ShowMessage(this, {detail.isEmpty() ? Translate(key) : Translate(key) + u'\n' + detail,
                           Translate(QStringLiteral("Prosoxi")), MessageIcon::Exclamation,
                           MessageButtons::Ok, std::nullopt});
    };

    auto row = MakeStandardConstructionRow(input);
    if (!row) {
        notSaved(QStringLiteral("DenApothikeftikeKataskevi"), row.errorMessage());
        return;
    }
    const bool adding = Option1 == DesignerMode::New;
    // Open mode without an ID means the construction was let go, and it is told as deleted, with
    // no detail.
    if (!adding && !OpenedConstructionId) {
        notSaved(QStringLiteral("KataskeviDiagrafike"), QString());
        return;
    }
    // A picture-only construction keeps its picture file as it is.
    std::optional<QImage> picture;
    // DrawFrame and then DrawConstruction render into Picture3; the image is taken only after
    // both.
    if (!input.pictureOnly) {
        DrawFrame(Picture3, Editor.Model, App().Drawing);
        DrawConstruction(Picture3, Editor.Model, App().Drawing, App().DataPath);
        picture = Picture3.Image();
    }
    // A nullopt ID inserts a new row; otherwise the opened ID is updated. The result holds either
    // a SaveFailure or the stored ID.
    const auto stored = StoreStandardConstruction(App().MainConnection,
                                                  adding ? std::nullopt : OpenedConstructionId,
                                                  *row, picture, App().DataPath);
    if (const auto* failure = std::get_if<SaveFailure>(&stored)) {
        const SaveFailureNotice notice = NoticeOfFailedSave(*failure, mailbox_);
        notSaved(notice.key, notice.detail);
        return;
    }
    const int id = std::get<int>(stored);
    // After a successful add, the window counts as having the stored ID open.
    Option1 = DesignerMode::Open;
    OpenedConstructionId = id;
    // The flag is 1 after an add and 0 after an update, then the catalogue is triggered to reload
    // before the window closes.
    mailbox_.setKeepSelectionFlag(adding ? 1 : 0);
    mailbox_.setReloadCatalogueTrigger();
    wait.reset();
    close();
}

void Form1::Command3_Click() {
    close();
}

void Form1::Command12_Click() {
    App().PriceListFromForm8 = false;
    PriceListOpening opening;
    // Only an opened construction passes its ID; a new one has none yet.
    if (Option1 == DesignerMode::Open)
        opening.constructionId = OpenedConstructionId;
    // Roller shutters have a price list of their own.
    if (mailbox_.CategoryCode().trimmed() == QStringLiteral("12")) {
        // The code is compared after trimming, so a padded "12" still matches.
        OpenRollerPriceList(this, opening.constructionId);
        return;
    }
    opening.categoryCode = mailbox_.CategoryCode();
    // The accounting boxes Text9 go to the price list along with the opening.
    OpenPriceList(this, mailbox_, opening, Text9);
}

// ------------------------------------------------------------- companies

void Form1::Combo7_Click() {
    // Every company change, by the user or by Option1_Click, rebuilds the series grid.
    Figures->ShowCompanySeries();
}

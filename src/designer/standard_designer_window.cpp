#include "designer/standard_designer_window.h"

#include "controls/xp_button.h"
#include "designer/construction_row.h"
#include "designer/construction_row_fields.h"
#include "designer/designer_canvas_previews.h"
#include "designer/designer_companies.h"
#include "designer/designer_text_filters.h"
#include "designer/drawing_string.h"
#include "designer/series_matrix.h"
#include "designer/standard_designer_storage.h"
#include "drawing/canvas_widget.h"
#include "drawing/construction_drawing.h"
#include "shell/app_state.h"
#include "shell/catalogue_mailbox.h"
#include "shell/list_helpers.h"
#include "shell/message_box.h"
#include "shell/translate_form.h"
#include "shell/translation.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace {
constexpr int CanvasTwips = 6600;
constexpr int ButtonTwips = 480;
constexpr int BoxHeightTwips = 315;
const QString NoSeriesPlaceholder = QStringLiteral("***ERROR***");
const QColor ChosenButton(255, 255, 0);
const QColor OtherButton(255, 255, 255);

QRect twipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

const std::array<QString, 16> CellTypeNames = {
    QStringLiteral("Σταθερό"),
    QStringLiteral("Σταθερό με φύλλο βιδωτό"),
    QStringLiteral("Μονόφυλλο  απλό ανοιγόμενο"),
    QStringLiteral("Μονόφυλλο ανοιγόμενο με ανάκλιση"),
    QStringLiteral("Δίφυλλο  απλό ανοιγόμενο"),
    QStringLiteral("Δίφυλλο ανοιγόμενο με ανάκλιση"),
    QStringLiteral("Φεγγίτης απλός"),
    QStringLiteral("Φεγγίτης ανάποδος"),
    QStringLiteral("Κύρια είσοδος"),
    QStringLiteral("Κύρια είσοδος δίφυλλη"),
    QStringLiteral("Κουζινόπορτα"),
    QStringLiteral("Κουζινόπορτα δίφυλλη"),
    QStringLiteral("Συρόμενο ανακλινόμενο μονόφυλλο"),
    QStringLiteral("Συρόμενο ανακλινόμενο δίφυλλο"),
    QStringLiteral("Περιστρεφόμενο"),
    QStringLiteral("Φεγγίτης με κορδόνι"),
};

void paintButton(QPushButton* button, const QColor& colour) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

// A palette button shows its cell type drawn as a one-cell construction.
QIcon cellTypeIcon(int type) {
    ConstructionModel model;
    model.CellCount = 1;
    model.CellTable[0] = CellRecord{static_cast<quint8>(type), 0, 1, 1, 8, 8};
    ImageCanvas canvas(QSize(TwipsToPixels(ButtonTwips) - 4, TwipsToPixels(ButtonTwips) - 4));
    DrawFrame(canvas, model, App().Drawing);
    DrawConstruction(canvas, model, App().Drawing, App().DataPath);
    return QIcon(QPixmap::fromImage(canvas.Image()));
}

QString languageLabel(quint8 language, const QString& fallback) {
    if (language == 0 || language >= App().LanguageNames.size())
        return fallback;
    return App().LanguageNames[language];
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
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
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
    PreLine = new PreviewLine(Picture1);
    PreDomi = new PreviewCell(Picture1);
    connect(Picture1, &CanvasWidget::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
                Picture1_MouseMove(x, y);
            });
    connect(Picture1, &CanvasWidget::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
                Picture1_MouseDown(x, y);
            });
    connect(Picture1, &CanvasWidget::Click, this, &Form1::Picture1_Click);

    const std::array<QString, 3> toolTips = {QStringLiteral("Επιλογή δομικού"),
                                             QStringLiteral("Κάθετη κολώνα"),
                                             QStringLiteral("Οριζόντια κολώνα")};
    const std::array<QString, 3> toolGlyphs = {QStringLiteral("+"), QStringLiteral("|"),
                                               QStringLiteral("—")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(toolGlyphs[static_cast<size_t>(i)], this);
        button->setGeometry(twipsRect(6840, 120 + i * 540, ButtonTwips, ButtonTwips));
        button->setToolTip(toolTips[static_cast<size_t>(i)]);
        connect(button, &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
        Command4[static_cast<size_t>(i)] = button;
    }
    Command5 = new QPushButton(QStringLiteral("~Diagrafi"), this);
    Command5->setGeometry(twipsRect(6840, 1860, ButtonTwips, ButtonTwips));
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    Command6 = new QPushButton(QStringLiteral("↶"), this);
    Command6->setGeometry(twipsRect(6840, 2400, ButtonTwips, ButtonTwips));
    Command6->setToolTip(QStringLiteral("Αναίρεση κολώνας"));
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    Command9 = new QPushButton(QStringLiteral("⇄"), this);
    Command9->setGeometry(twipsRect(6840, 2940, ButtonTwips, ButtonTwips));
    Command9->setToolTip(QStringLiteral("Αλλαγή φοράς"));
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);

    for (int k = 0; k < 16; ++k) {
        auto* button = new QPushButton(this);
        button->setGeometry(
            twipsRect(7440 + (k % 2) * 540, 120 + (k / 2) * 540, ButtonTwips, ButtonTwips));
        button->setToolTip(CellTypeNames[static_cast<size_t>(k)]);
        button->setIcon(cellTypeIcon(k));
        button->setIconSize(button->size() - QSize(6, 6));
        paintButton(button, OtherButton);
        connect(button, &QPushButton::clicked, this, [this, k] { Command8_Click(k); });
        Command8[static_cast<size_t>(k)] = button;
    }
    Frame3 = new QFrame(this);
    Frame3->setGeometry(twipsRect(7440, 120, 1020, 4260));
    Frame3->setAutoFillBackground(true);
    Image2 = new QLabel(Frame3);
    Image2->setGeometry(Frame3->rect());
    Image2->setScaledContents(true);
    Frame3->hide();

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
        Text9[static_cast<size_t>(i)] =
            box(this, twipsRect(boxLeft + i * 1350, 1800, 1200, BoxHeightTwips), 20);
    }
    connect(Text9[0], &QLineEdit::textEdited, this, [this] { firstFigureEdited_ = true; });

    label(this, QStringLiteral("~Platos"), twipsRect(boxLeft, 2280, 1300, BoxHeightTwips));
    label(this, QStringLiteral("~Ypsos"), twipsRect(boxLeft + 1400, 2280, 1300, BoxHeightTwips));
    label(this, QStringLiteral("~Elaxisto"), twipsRect(labelLeft, 2640, 1440, BoxHeightTwips));
    label(this, QStringLiteral("~Megisto"), twipsRect(labelLeft, 3060, 1440, BoxHeightTwips));
    for (int i = 0; i < 4; ++i) {
        QLineEdit* limit =
            box(this,
                twipsRect(boxLeft + (i % 2) * 1400, 2640 + (i / 2) * 420, 1200, BoxHeightTwips), 4);
        limit->setValidator(new SizeLimitValidator(limit));
        Text5[static_cast<size_t>(i)] = limit;
    }
    Text6 = box(this, twipsRect(labelLeft, 3540, 5500, BoxHeightTwips), ExtrasTextWidth);
    Text7 = box(this, twipsRect(labelLeft, 3960, 5500, BoxHeightTwips), ExtrasTextWidth);
    for (QLineEdit* padded : {Text6, Text7})
        padded->setValidator(new PaddedTextValidator(padded));

    label(this, QStringLiteral("~Etairia"), twipsRect(120, 6900, 1300, BoxHeightTwips));
    Combo7 = new QComboBox(this);
    Combo7->setGeometry(twipsRect(1500, 6870, 4000, 360));
    connect(Combo7, &QComboBox::currentIndexChanged, this, &Form1::Combo7_Click);
    Combo8 = new QComboBox(this);
    Combo8->hide();

    MSFlexGrid5 = new QTableWidget(this);
    MSFlexGrid5->setGeometry(twipsRect(120, 7320, 6900, 2160));
    MSFlexGrid5->setColumnCount(3);
    MSFlexGrid5->verticalHeader()->hide();
    MSFlexGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid5->setSelectionMode(QAbstractItemView::NoSelection);
    connect(MSFlexGrid5, &QTableWidget::cellClicked, this, [this](int row, int column) {
        clickedColumn_ = column;
        MSFlexGrid5->setCurrentCell(row, column);
        MSFlexGrid5_Click();
    });
    connect(MSFlexGrid5->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &Form1::MSFlexGrid5_Scroll);
    for (int k = 0; k < 2; ++k) {
        auto* editor = new QLineEdit(QStringLiteral("0"), MSFlexGrid5->viewport());
        editor->setValidator(new SeriesFigureValidator(editor));
        editor->installEventFilter(this);
        editor->hide();
        connect(editor, &QLineEdit::textChanged, this, [this, k] { Text8_Change(k); });
        Text8[static_cast<size_t>(k)] = editor;
    }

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
    if (App().LanguageIndex != 1)
        Label9->setText(QStringLiteral("Acount"));
    if (App().ExtraLanguage1 == 0) {
        Label8[0]->setText(QStringLiteral("L1"));
        Label8[1]->setText(QStringLiteral("L2"));
    } else {
        Label8[0]->setText(languageLabel(App().ExtraLanguage1, QStringLiteral("L1")));
        Label8[1]->setText(languageLabel(App().ExtraLanguage2, QStringLiteral("L2")));
    }
    QPalette white = Frame3->palette();
    white.setColor(QPalette::Window, Qt::white);
    Frame3->setPalette(white);

    markTool(0);
    redraw(Editor.Start(CanvasTwips));

    MSFlexGrid5->setHorizontalHeaderLabels({Translate(QStringLiteral("Seires")),
                                            Translate(QStringLiteral("Kerdos")),
                                            Translate(QStringLiteral("Ergatoores"))});
    const std::array<int, 3> widths = {4000, 1200, 1200};
    for (int c = 0; c < 3; ++c)
        MSFlexGrid5->setColumnWidth(c, TwipsToPixels(widths[static_cast<size_t>(c)]));

    SupplierTable = SupplierTableForCategory(mailbox_.CategoryCode());
    LoadDesignerCompanies();
}

void Form1::Option1_Click(int index) {
    if (index == 1) {
        Option1 = DesignerMode::New;
        OpenedConstructionId.reset();
        Label5[0] = DefaultSeriesMatrix();
        Label5[1] = DefaultSeriesMatrix();
        Command12->hide();
        setWindowTitle(NewConstructionCaption(mailbox_.CategoryCaption()));
        Text1->clear();
        Text6->clear();
        Text7->clear();
        for (CellRecord& cell : Editor.Model.CellTable)
            cell.DirectionFlag = 0;
        Command5_Click();
        Text1->setFocus();
    } else if (index == 2) {
        Option1 = DesignerMode::Open;
        OpenedConstructionId = mailbox_.SelectedConstructionId();
        LoadConstruction();
    } else {
        return;
    }
    if (Combo7->count() > 0) {
        {
            const QSignalBlocker blocker(Combo7);
            Combo7->setCurrentIndex(0);
        }
        Combo7_Click();
    }
}

void Form1::LoadConstruction() {
    WaitCursor wait;
    Text6->clear();
    Text7->clear();
    const int id = OpenedConstructionId.value_or(0);
    auto row = LoadConstructionRow(App().MainConnection, id);
    if (!row) {
        setWindowTitle(QStringLiteral("Μεταβολή κατασκευής: [] "));
        Label5[0] = DefaultSeriesMatrix();
        Label5[1] = DefaultSeriesMatrix();
        Label5[2] = DefaultSeriesMatrix();
        return;
    }
    const StandardDesignerContent content = ReadStandardConstruction(*row, id);
    Text1->setText(content.description);
    Text2->setText(content.code);
    for (size_t i = 0; i < Text5.size(); ++i)
        Text5[i]->setText(content.sizeLimits[i]);
    Text3->setText(content.extraText1);
    Text4->setText(content.extraText2);
    for (size_t i = 0; i < Text9.size(); ++i)
        Text9[i]->setText(content.figures[i]);
    firstFigureEdited_ = false;
    setWindowTitle(content.caption);
    ApplyOpeningFlags(Editor.Model, content.openingFlags);
    Label5[0] = content.profitMatrix;
    Label5[1] = content.labourMatrix;
    Label5[2] = DefaultSeriesMatrix();
    Text6->setText(content.freeText1);
    Text7->setText(content.freeText2);

    const StoredDrawing drawing =
        ReadDrawingString(content.drawing, VbTrim(mailbox_.CategoryCode()).toInt());
    if (drawing.kind == StoredDrawingKind::Drawn) {
        redraw(Editor.LoadDrawing(drawing.barList, drawing.cellEntries));
    } else if (drawing.kind == StoredDrawingKind::PictureOnly) {
        const QString picture = ExistingConstructionPicture(App().DataPath, id);
        Image2->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
        Frame3->move(Command8[0]->pos());
        Frame3->show();
        Frame3->raise();
    }
}

// ------------------------------------------------------------------ canvas

void Form1::redraw(CanvasRedraw what) {
    if (what == CanvasRedraw::None)
        return;
    ImageCanvas& canvas = Picture1->Canvas();
    DrawFrame(canvas, Editor.Model, App().Drawing);
    if (what == CanvasRedraw::FrameAndCells)
        DrawConstruction(canvas, Editor.Model, App().Drawing, App().DataPath);
    Picture1->Refresh();
    showPreviews();
}

void Form1::showPreviews() {
    PreLine->Show(Editor.PreLine);
    PreDomi->Show(Editor.PreDomi);
}

void Form1::markTool(int index) {
    for (size_t i = 0; i < Command4.size(); ++i)
        paintButton(Command4[i], static_cast<int>(i) == index ? ChosenButton : OtherButton);
    switch (index) {
    case 1:
        Picture1->setCursor(Qt::SplitHCursor);
        break;
    case 2:
        Picture1->setCursor(Qt::SplitVCursor);
        break;
    default:
        Picture1->unsetCursor();
        break;
    }
}

void Form1::Command1_Click() {
    redraw(Editor.RedrawFromList2());
}

void Form1::Command4_Click(int index) {
    Editor.ChooseTool(index);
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
    markTool(static_cast<int>(Editor.CanvasTool));
    for (size_t k = 0; k < Command8.size(); ++k)
        paintButton(Command8[k], static_cast<int>(k) == index ? ChosenButton : OtherButton);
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
    if (firstFigureEdited_)
        input.firstFigure = Text9[0]->text();
    for (size_t i = 0; i < Text5.size(); ++i)
        input.sizeLimits[i] = Text5[i]->text();
    input.profitMatrix = Label5[0];
    input.labourMatrix = Label5[1];
    input.freeText1 = Text6->text();
    input.freeText2 = Text7->text();
    input.pictureOnly = !Frame3->isHidden();
    input.barList = List2;
    input.cellList = List1;
    input.model = Editor.Model;
    return input;
}

void Form1::Command10_Click() {
    if (!DescriptionCanBeSaved(Text1->text()))
        return;
    if (Option1 == DesignerMode::None)
        return;
    std::optional<WaitCursor> wait;
    wait.emplace();

    const StandardDesignerInput input = currentInput();

    const auto notSaved = [this, &wait](const QString& key, const QString& detail) {
        wait.reset();
        ShowMessage(this, {Translate(key) + QStringLiteral("\n") + detail,
                           Translate(QStringLiteral("Prosoxi")), MessageIcon::Exclamation,
                           MessageButtons::Ok, std::nullopt});
    };

    auto row = MakeStandardConstructionRow(input);
    if (!row) {
        notSaved(QStringLiteral("DenApothikeftikeKataskevi"), row.errorMessage());
        return;
    }
    const bool adding = Option1 == DesignerMode::New;
    if (!adding && !OpenedConstructionId) {
        notSaved(QStringLiteral("KataskeviDiagrafike"), QString());
        return;
    }
    const auto stored = StoreStandardConstruction(
        App().MainConnection, adding ? std::nullopt : OpenedConstructionId, *row);
    if (const auto* failure = std::get_if<SaveFailure>(&stored)) {
        notSaved(failure->kind == SaveFailureKind::RowGone
                     ? QStringLiteral("KataskeviDiagrafike")
                     : QStringLiteral("DenApothikeftikeKataskevi"),
                 failure->message);
        return;
    }
    const int id = std::get<int>(stored);
    // From here the row is committed: a later save must rewrite it, never
    // add it a second time.
    Option1 = DesignerMode::Open;
    OpenedConstructionId = id;

    Status picture;
    if (!input.pictureOnly) {
        DrawFrame(Picture3, Editor.Model, App().Drawing);
        DrawConstruction(Picture3, Editor.Model, App().Drawing, App().DataPath);
        picture = Picture3.SaveBitmap(ConstructionPicturePath(App().DataPath, id));
    }
    mailbox_.setKeepSelectionFlag(adding ? 1 : 0);
    mailbox_.setReloadCatalogueTrigger();
    if (!picture) {
        notSaved(QStringLiteral("DenGraftikeEikona"), picture.errorMessage());
        return;
    }
    wait.reset();
    close();
}

void Form1::Command3_Click() {
    close();
}

void Form1::Command12_Click() {
    App().PriceListFromForm8 = false;
}

// ------------------------------------------------- companies and the grid

void Form1::LoadDesignerCompanies() {
    const QSignalBlocker blocker(Combo7);
    Combo7->clear();
    auto companies = ::LoadDesignerCompanies(App().SupplierConnection, SupplierTable);
    if (!companies)
        return;
    for (const DesignerCompany& company : *companies)
        Combo7->addItem(company.name, company.id);
    Combo7->setCurrentIndex(-1);
}

void Form1::LoadDesignerSeries() {
    {
        const QSignalBlocker blocker(Combo8);
        Combo8->clear();
        const int company = ItemDataAsId(Combo7->currentData());
        auto series = ::LoadDesignerSeries(App().SupplierConnection, SupplierTable, company);
        if (series) {
            for (const DesignerSeries& s : *series)
                Combo8->addItem(s.name, s.number);
        }
        if (Combo8->count() == 0)
            Combo8->addItem(NoSeriesPlaceholder);
        Combo8->setCurrentIndex(0);
    }
    Combo8_Click();
}

void Form1::Combo7_Click() {
    MSFlexGrid5->hide();
    LoadDesignerSeries();
    if (Combo8->currentText().startsWith(QStringLiteral("***"))) {
        MSFlexGrid5->setRowCount(0);
        return;
    }
    const int count = Combo8->count();
    MSFlexGrid5->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            if (!MSFlexGrid5->item(i, c))
                MSFlexGrid5->setItem(i, c, new QTableWidgetItem);
        }
        {
            const QSignalBlocker blocker(Combo8);
            Combo8->setCurrentIndex(i);
        }
        Combo8_Click();
        MSFlexGrid5->item(i, 0)->setText(Combo8->currentText());
        MSFlexGrid5->item(i, 1)->setText(Text8[0]->text());
        MSFlexGrid5->item(i, 2)->setText(Text8[1]->text());
    }
    for (int i = 0; i < count; ++i)
        MSFlexGrid5->setRowHeight(i, TwipsToPixels(BoxHeightTwips));
    MSFlexGrid5->show();
}

void Form1::Combo8_Click() {
    const QVariant series = Combo8->currentData();
    if (!series.isValid())
        return;
    const int company = ItemDataAsId(Combo7->currentData());
    const bool inMatrix = SeriesMatrixOffset(company, series.toInt()).has_value();
    for (size_t k = 0; k < Text8.size(); ++k) {
        // A company or series beyond the matrix has no figures to edit.
        Text8[k]->setReadOnly(!inMatrix);
        const auto figure = ReadSeriesEntry(Label5[k], company, series.toInt());
        Text8[k]->setText(ShortestNumberText(figure ? *figure : 0));
    }
}

void Form1::Text8_Change(int index) {
    const size_t k = static_cast<size_t>(index);
    const QVariant series = Combo8->currentData();
    if (series.isValid()) {
        const int company = ItemDataAsId(Combo7->currentData());
        // Refused when the company or series has no place in the matrix, or
        // the figure does not fit its entry; the editor refuses the latter.
        (void)WriteSeriesEntry(Label5[k], company, series.toInt(),
                               SeriesFigureFromText(Text8[k]->text()));
    }
    const int row = Combo8->currentIndex();
    if (row >= 0 && row < MSFlexGrid5->rowCount()) {
        if (QTableWidgetItem* cell = MSFlexGrid5->item(row, index + 1))
            cell->setText(Text8[k]->text());
    }
}

void Form1::MSFlexGrid5_Click() {
    const int row = MSFlexGrid5->currentRow();
    if (row < 0 || row >= Combo8->count() || !MSFlexGrid5->item(row, 1))
        return;
    {
        const QSignalBlocker blocker(Combo8);
        Combo8->setCurrentIndex(row);
    }
    Combo8_Click();
    MSFlexGrid5->setCurrentCell(row, 1);
    const QRect cell = MSFlexGrid5->visualItemRect(MSFlexGrid5->item(row, 1));
    Text8[0]->setGeometry(cell);
    Text8[1]->setGeometry(cell.left() + cell.width(), cell.top(), cell.width(), cell.height());
    Text8[0]->setText(MSFlexGrid5->item(row, 1)->text());
    Text8[1]->setText(MSFlexGrid5->item(row, 2)->text());
    Text8[0]->show();
    Text8[1]->show();
    const int focused = std::clamp(clickedColumn_ - 1, 0, 1);
    Text8[static_cast<size_t>(focused)]->setFocus();
    Text8_GotFocus(focused);
}

void Form1::MSFlexGrid5_Scroll() {
    Text8[0]->hide();
    Text8[1]->hide();
}

void Form1::Text8_GotFocus(int index) {
    Text8[static_cast<size_t>(index)]->setSelection(0, 9);
}

void Form1::Text8_KeyPress(int index, int keyAscii) {
    if (keyAscii == 27) {
        MSFlexGrid5_Scroll();
    } else if (keyAscii == 13) {
        const int row = MSFlexGrid5->currentRow();
        if (row < MSFlexGrid5->rowCount() - 1) {
            clickedColumn_ = index + 1;
            MSFlexGrid5->setCurrentCell(row + 1, index + 1);
            MSFlexGrid5_Click();
        }
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    for (size_t k = 0; k < Text8.size(); ++k) {
        if (watched != Text8[k])
            continue;
        if (event->type() == QEvent::FocusIn) {
            Text8_GotFocus(static_cast<int>(k));
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                Text8_KeyPress(static_cast<int>(k), 27);
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Text8_KeyPress(static_cast<int>(k), 13);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

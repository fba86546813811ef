// The catalogue's special categories: the bar of the fourteen categories,
// the editor of their names and icons, and the icon picker.

#include "catalogue/catalogue_categories.h"
#include "catalogue/catalogue_look.h"
#include "catalogue/catalogue_window.h"
#include "catalogue/company_switches.h"
#include "catalogue/special_categories.h"
#include "controls/xp_button.h"
#include "designer/whole_number_box.h"
#include "shell/app_state.h"
#include "shell/message_box.h"
#include "shell/translation.h"
#include "shell/twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <functional>

namespace {
using namespace catalogue_look;
constexpr int ColumnPitch = 1800;
constexpr int RowPitch = 840;
constexpr int ButtonWidth = CategoryButtonWidth;
constexpr int ButtonHeight = CategoryButtonHeight;
constexpr int EditorRowPitch = 900;
constexpr int IconPixels = 32;
// Pixels of a button's width its caption leaves to the frame.
constexpr int CaptionMargin = 8;
// Points, or pixels for a font sized in pixels.
constexpr double SmallestCaptionSize = 6;

QIcon specialIcon(int code) {
    return QIcon(QStringLiteral(":/icons/special/special_%1.png").arg(code, 2, 10, QChar(u'0')));
}

// Category k's place on the bar: seven columns of two. Place 15, the
// options, stands in the column of the return button, above it.
QPoint barPlace(int k) {
    if (k > SpecialCategoryCount)
        return {Margin + CategoryColumnLefts.back(), Margin};
    return {Margin + ((k - 1) / 2) * ColumnPitch, Margin + ((k - 1) % 2) * RowPitch};
}

// Runs a click handler for a press on a widget that has no click of its
// own (the "OK" box, the picker's background).
class PressWatcher : public QObject {
public:
    PressWatcher(QObject* parent, std::function<void()> onPress)
        : QObject(parent), onPress_(std::move(onPress)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            onPress_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onPress_;
};

// A name of fifteen wide letters is wider than its button at the window's
// font; its caption then takes a smaller one, so that the name shows whole.
void fitCaption(QAbstractButton* button) {
    QFont font = button->parentWidget()->font();
    const int room = button->width() - CaptionMargin;
    const bool inPoints = font.pointSizeF() > 0;
    auto size = [&] { return inPoints ? font.pointSizeF() : double(font.pixelSize()); };
    while (size() > SmallestCaptionSize &&
           QFontMetrics(font).horizontalAdvance(button->text()) > room) {
        if (inPoints)
            font.setPointSizeF(size() - 0.5);
        else
            font.setPixelSize(font.pixelSize() - 1);
    }
    button->setFont(font);
}
} // namespace

void Form3::buildSpecialCategoryButtons() {
    for (int k = 1; k <= SpecialCategoryCount; ++k) {
        auto* button = new QToolButton(Frame5);
        const QPoint at = barPlace(k);
        button->setGeometry(twips(at.x(), at.y(), ButtonWidth, ButtonHeight));
        // The name gets the whole width of the button.
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(IconPixels, IconPixels));
        paintBack(button, ButtonWhite);
        Option2[k] = button;
        connect(button, &QPushButton::clicked, this, [this, k] { Option2_Click(k); });
    }
    auto* options = new QPushButton(QStringLiteral("~Epiloges"), Frame5);
    const QPoint place = barPlace(15);
    options->setGeometry(twips(place.x(), Margin, ButtonWidth, ButtonHeight));
    paintBack(options, ButtonWhite);
    Option2[15] = options;
    connect(options, &QPushButton::clicked, this, [this] { Option2_Click(15); });

    // The editor lies over the bar: under each category's place its icon
    // and its name.
    Frame6 = new QFrame(Frame5);
    Frame6->setAutoFillBackground(true);
    paintBack(Frame6, SpecialBarBack);
    Frame6->setGeometry(0, 0, Frame5->width(), Frame5->height());
    for (int k = 0; k <= SpecialCategoryCount; ++k) {
        const QPoint at = barPlace(k == 0 ? 15 : k);
        const int top = k == 0 ? Margin + RowPitch : at.y();
        Text1[k] = new QLineEdit(Frame6);
        Text1[k]->setGeometry(
            twips(at.x(), top + (k == 0 ? 0 : EditorRowPitch / 2), ButtonWidth - 600, 360));
        if (k == 0) {
            Text1[0]->setText(QStringLiteral("OK"));
            Text1[0]->setReadOnly(true);
            Text1[0]->installEventFilter(new PressWatcher(this, [this] { Text1_Click(0); }));
            continue;
        }
        // The pad character of the stored names cannot be typed.
        SetPaddedTextField(Text1[k], SpecialCategoryNameWidth);
        Image1[k] = new QPushButton(Frame6);
        Image1[k]->setGeometry(twips(at.x() + ButtonWidth - 540, top, 480, 480));
        Image1[k]->setIconSize(QSize(IconPixels - 8, IconPixels - 8));
        Image1[k]->setFlat(true);
        connect(Image1[k], &QPushButton::clicked, this, [this, k] { Image1_Click(k); });
    }
    Frame6->hide();
}

void Form3::LoadSpecialCategories() {
    // The picker covers the catalogue grid.
    if (!FrRm1) {
        FrRm1 = new QFrame(this);
        FrRm1->setFrameShape(QFrame::Box);
        FrRm1->setAutoFillBackground(true);
        auto* grid = new QGridLayout(FrRm1);
        grid->addWidget(new QLabel(QStringLiteral("Icons"), FrRm1), 0, 0, 1, 12);
        for (int n = 0; n < SpecialCategoryIconCount; ++n) {
            Im1[n] = new QPushButton(FrRm1);
            Im1[n]->setIcon(specialIcon(n));
            Im1[n]->setIconSize(QSize(IconPixels, IconPixels));
            Im1[n]->setFlat(true);
            grid->addWidget(Im1[n], 1 + n / 12, n % 12);
            connect(Im1[n], &QPushButton::clicked, this, [this, n] { Im1_Click(n); });
        }
        FrRm1->installEventFilter(new PressWatcher(this, [this] { FrRm1_Click(); }));
        FrRm1->hide();
    }
    FrRm1->move(MSFlexGrid1->pos());
    FrRm1->adjustSize();
    SpecialHighlightIndex = 0;
    paintBack(Frame5, SpecialBarBack);

    const LoadedSpecialCategories loaded = LoadSpecialCategoryParameters(App().ParameterConnection);
    showSpecialCategories(loaded.categories);
    if (!loaded.warning.isEmpty()) {
        MessageRequest request;
        request.text =
            Translate(QStringLiteral("Den apothikeftike rythmisi")) + u'\n' + loaded.warning;
        request.title = Translate(QStringLiteral("Prosoxi"));
        request.icon = MessageIcon::Exclamation;
        ShowMessage(this, request);
    }
}

void Form3::showSpecialCategories(const SpecialCategories& categories) {
    for (int k = 1; k <= SpecialCategoryCount; ++k) {
        const QString& name = categories.names[k - 1];
        Text1[k]->setText(name);
        Option2[k]->setText(name);
        fitCaption(Option2[k]);
        Label4[k] = categories.icons[k - 1];
        Option2[k]->setIcon(specialIcon(Label4[k]));
        Image1[k]->setIcon(specialIcon(Label4[k]));
    }
}

void Form3::chooseSpecialCategory(int k) {
    CurrentCategory = SpecialCategoryBase + k;
    CategoryCode = QString::number(CurrentCategory);
    CategoryCaption = Option2[k]->text();
    LoadCatalogue(CurrentCategory);
    paintBack(Option2[SpecialHighlightIndex], ButtonWhite);
    paintBack(Option2[k], ButtonHighlight);
    SpecialHighlightIndex = k;
    LoadCompanySwitches(CompanySwitchGroup(CurrentCategory));
    // The last standard category does not decide for these.
    Command1->setEnabled(true);
    Command3->setEnabled(true);
    MSFlexGrid1->setFocus();
}

void Form3::Text1_Click(int index) {
    if (index == 0)
        Image2_Click();
}

void Form3::Image1_Click(int index) {
    if (index < 1 || index > SpecialCategoryCount)
        return;
    IconEditIndex = index;
    FrRm1->show();
    FrRm1->raise();
}

void Form3::Im1_Click(int index) {
    if (index < 0 || index >= SpecialCategoryIconCount || IconEditIndex < 1)
        return;
    Image1[IconEditIndex]->setIcon(specialIcon(index));
    Label4[IconEditIndex] = index;
    FrRm1_Click();
}

void Form3::FrRm1_Click() {
    FrRm1->hide();
}

void Form3::Image2_Click() {
    FrRm1_Click();
    Frame6->hide();
    std::array<QString, SpecialCategoryCount> names;
    std::array<int, SpecialCategoryCount> icons{};
    for (int k = 1; k <= SpecialCategoryCount; ++k) {
        names[k - 1] = Text1[k]->text();
        icons[k - 1] = Label4[k];
    }
    const Result<SpecialCategories> stored =
        StoreSpecialCategoryParameters(App().ParameterConnection, names, icons);
    if (!stored) {
        MessageRequest request;
        request.text =
            Translate(QStringLiteral("Den apothikeftike rythmisi")) + u'\n' + stored.errorMessage();
        request.title = Translate(QStringLiteral("Prosoxi"));
        request.icon = MessageIcon::Exclamation;
        ShowMessage(this, request);
        return;
    }
    showSpecialCategories(*stored);
    Option2_Click(1);
}

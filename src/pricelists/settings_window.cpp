/*
 * Builds the settings window's controls in twips. When OK is pressed, it turns the two boxes into
 * a GlobalUpdateInput, lets CheckGlobalUpdate judge it, asks for confirmation of each figure to be
 * applied, and runs ApplyGlobalUpdate on the main connection while a progress bar advances. The
 * update runs on the calling thread, so the callback repaints the window by hand. Success closes
 * the window; a refusal or a failure leaves it open with a warning.
 */
#include "pricelists/settings_window.h"

#include "controls/xp_button.h"
#include "pricelists/global_update.h"
#include "shell/app_state.h"
#include "shell/message_box.h"
#include "shell/translate_form.h"
#include "shell/translation.h"
#include "shell/window_helpers.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace {
// Each of the four values is converted on its own, so the right edge is the converted left plus
// the converted width.
QRect twips(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

// A figure of "000.00" has six characters; a longer one could not be stored.
constexpr int FigureLength = 6;

// How often, in milliseconds, the whole window is drawn again during the
// update; the progress bar draws itself at every step.
constexpr qint64 RepaintInterval = 200;

// No is the default button, and only an explicit Yes returns true.
bool confirm(QWidget* parent, const QString& question) {
    MessageRequest request;
    request.text = question;
    request.title = Translate(QStringLiteral("Prosoxi"));
    request.icon = MessageIcon::Exclamation;
    request.buttons = MessageButtons::YesNo;
    request.defaultButton = MessageAnswer::No;
    return ShowMessage(parent, request) == MessageAnswer::Yes;
}

} // namespace

Form7::Form7(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("~Epiloges"));
    resize(TwipsToPixels(4680), TwipsToPixels(2640));
    const std::array<QString, 2> captions = {QStringLiteral("~Kerdos"),
                                             QStringLiteral("~Ergatoores")};
    for (size_t i = 0; i < 2; ++i) {
        const int top = 240 + static_cast<int>(i) * 480;
        Check1[i] = new QCheckBox(this);
        Check1[i]->setGeometry(twips(240, top, 300, 360));
        Label1[i] = new QLabel(captions[i], this);
        Label1[i]->setGeometry(twips(600, top, 2400, 360));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setGeometry(twips(3120, top, 1320, 360));
        Text1[i]->setMaxLength(FigureLength);
        Text1[i]->setAlignment(Qt::AlignRight);
    }
    Progress = new QProgressBar(this);
    Progress->setGeometry(twips(240, 1260, 4200, 240));
    Progress->setTextVisible(false);
    // The bar stays hidden until an update starts, and it is hidden again if the update fails.
    Progress->hide();

    Command1 = new XPButton(this);
    Command1->setCaption(QStringLiteral("OK"));
    Command1->setGeometry(twips(1200, 1680, 1500, 600));
    Command8 = new XPButton(this);
    Command8->setCaption(QStringLiteral("~Akyro"));
    Command8->setGeometry(twips(2940, 1680, 1500, 600));
    connect(Command1, &XPButton::Click, this, &Form7::Command1_Click);
    connect(Command8, &XPButton::Click, this, &Form7::Command8_Click);
    // This call comes only after every control and caption exists.
    Form_Load();
}

void Form7::Form_Load() {
    TranslateForm(this);
}

void Form7::Command1_Click() {
    GlobalUpdateInput input;
    input.applyProfit = Check1[0]->isChecked();
    input.profitText = Text1[0]->text();
    input.applyHours = Check1[1]->isChecked();
    input.hoursText = Text1[1]->text();
    // With neither box ticked, OK does nothing and the window stays open.
    if (!input.applyProfit && !input.applyHours)
        return;
    const GlobalUpdateCheck check = CheckGlobalUpdate(input);
    if (check.refused) {
        // The box of the refused figure gets the focus with its text selected. A profit refused
        // only because it was rounded shows both the typed and the rounded figure.
        const bool profit = *check.refused == RefusedFigure::Profit;
        ShowWarning(this, check.roundedProfit
                              ? Translate(QStringLiteral("Pososto kerdous stroggylemeno"))
                                    .arg(input.profitText.trimmed())
                                    .arg(*check.roundedProfit)
                              : Translate(profit ? QStringLiteral("Lathos pososto kerdous")
                                                 : QStringLiteral("Lathos ergatoores")));
        QLineEdit* box = Text1[profit ? 0 : 1];
        box->setFocus();
        box->selectAll();
        return;
    }

    // Each applied figure is confirmed separately, and No to either one cancels before anything is
    // written.
    if (input.applyProfit &&
        !confirm(this, QStringLiteral("Το νέο ποσοστό κέρδους θα εφαρμοστεί σε όλες τις "
                                      "κατασκευές. Συνέχεια;")))
        return;
    if (input.applyHours &&
        !confirm(this, QStringLiteral("Οι νέες εργατοώρες θα εφαρμοστούν σε όλες τις "
                                      "κατασκευές. Συνέχεια;")))
        return;

    // This starts as a success value, so only ApplyGlobalUpdate's result decides the outcome.
    Result<int> updated = 0;
    {
        // The wait cursor belongs to this scope, so it ends before any warning is shown.
        WaitCursor hourglass;
        const Database& main = App().MainConnection;
        const Result<int> count = CountStandardConstructions(main);
        // A failed count or a count of zero still gives the range 0..1, because a 0..0 range would
        // turn the bar into a busy indicator.
        Progress->setRange(0, count ? std::max(1, *count) : 1);
        Progress->setValue(0);
        Progress->show();
        // The update holds the thread: the place of the question's box is
        // drawn again now, and the window while the rows are written.
        window()->repaint();
        QElapsedTimer sinceRepaint;
        sinceRepaint.start();
        updated = ApplyGlobalUpdate(main, check.matrices, [this, &sinceRepaint](int written) {
            Progress->setValue(written);
            // Example: with a step every 50 ms, the whole window is repainted about every fourth
            // step, while the bar moves at every step.
            if (sinceRepaint.elapsed() >= RepaintInterval) {
                window()->repaint();
                sinceRepaint.restart();
            }
        });
        Progress->setValue(Progress->maximum());
    }
    if (!updated) {
        Progress->hide();
        ShowWarning(this, Translate(QStringLiteral("Apotyxia enimerosis")) + QStringLiteral("\n") +
                              updated.errorMessage());
        return;
    }
    // Success closes the window through the same path as Cancel.
    Command8_Click();
}

void Form7::Command8_Click() {
    close();
}

// The catalogue's command bar: new, open, delete and end.

#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_window.h"
#include "designer/standard_designer_window.h"
#include "drawing/colours_dialog.h"
#include "pricelists/settings_window.h"
#include "shell/app_state.h"
#include "shell/message_box.h"
#include "shell/translation.h"
#include "shell/window_helpers.h"
#include "special/special_designer_window.h"

#include <QTableWidget>

namespace {
class Form3Mailbox final : public CatalogueMailbox {
public:
    explicit Form3Mailbox(Form3& catalogue) : catalogue_(catalogue) {}
    QString CategoryCode() const override { return catalogue_.CategoryCode; }
    QString CategoryCaption() const override { return catalogue_.CategoryCaption; }
    std::optional<int> SelectedConstructionId() const override {
        return catalogue_.SelectedConstructionId;
    }
    void setKeepSelectionFlag(int flag) override { catalogue_.KeepSelectionFlag = flag; }
    void setReloadCatalogueTrigger() override { catalogue_.ReloadCatalogueTrigger(1); }
    QWidget* catalogueWindow() override { return &catalogue_; }

private:
    Form3& catalogue_;
};
} // namespace

CatalogueMailbox& Form3::Mailbox() {
    if (!mailbox_)
        mailbox_ = std::make_unique<Form3Mailbox>(*this);
    return *mailbox_;
}

void Form3::Command1_Click() {
    OpenDesigner(1);
}

void Form3::Command2_Click() {
    if (!SelectedConstructionId)
        return;
    OpenDesigner(2);
}

void Form3::Command3_Click() {
    if (!SelectedConstructionId || IsSwitchedOff(this))
        return;
    MessageRequest question;
    question.text = Translate(QStringLiteral("Diagrafi"));
    question.title = Translate(QStringLiteral("Epivevaiosi"));
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNo;
    if (ShowMessage(this, question) != MessageAnswer::Yes)
        return;
    Status deleted;
    {
        WaitCursor hourglass;
        deleted = DeleteConstruction(App().MainConnection, *SelectedConstructionId);
    }
    if (!deleted) {
        MessageRequest failure;
        failure.text = deleted.errorMessage();
        failure.title = Translate(QStringLiteral("Prosoxi"));
        failure.icon = MessageIcon::Critical;
        ShowMessage(this, failure);
        return;
    }
    ReloadCatalogueTrigger(1);
}

void Form3::Command8_Click() {
    // Closing the main window ends the program and closes the connections.
    window()->close();
}

namespace {
constexpr int DesignerWidth = 14940;
constexpr int DesignerHeight = 10455;
constexpr int DesignerTop = 300;
// Below this many grid columns the main window is too narrow to centre a
// designer in it.
constexpr int ColumnsToCentre = 7;

// Puts a window opened from the catalogue into the main window and switches
// the catalogue off while it lives; returns the frame to size and place.
QWidget* openFromCatalogue(Form3& catalogue, QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* frame = HoldInSubWindow(window, &catalogue);
    SwitchOffWhileOpen(&catalogue, window);
    return frame;
}

// Centred in the main window at the given top when the grid is wide enough,
// at the top-left corner otherwise.
void placeCentredOrAtCorner(Form3& catalogue, QWidget* window, QWidget* frame, bool centred,
                            int top) {
    if (centred) {
        CenterForm(catalogue.window(), window);
        frame->move(frame->x(), TwipsToPixels(top));
    } else {
        frame->move(0, 0);
    }
}

void showOpened(QWidget* window, QWidget* frame) {
    KeepInsideMdiArea(frame);
    frame->show();
    window->show();
}

template <class Designer> Designer* showDesigner(Form3& catalogue, const DesignerPlacement& place) {
    auto* designer = new Designer(catalogue.Mailbox());
    QWidget* frame = openFromCatalogue(catalogue, designer);
    frame->resize(TwipsToPixels(place.width), TwipsToPixels(place.height));
    placeCentredOrAtCorner(catalogue, designer, frame, place.centred, place.top);
    showOpened(designer, frame);
    return designer;
}
} // namespace

void Form3::OpenDesigner(int mode) {
    DesignerPlacement place;
    place.width = DesignerWidth;
    place.height = DesignerHeight;
    place.top = DesignerTop;
    place.centred = MSFlexGrid1->columnCount() >= ColumnsToCentre;
    OpenDesigner(mode, place);
}

QWidget* Form3::OpenDesigner(int mode, const DesignerPlacement& place) {
    // One designer at a time: a second one could open the construction the
    // first holds, and the later save would overwrite the earlier edits.
    if (IsSwitchedOff(this))
        return nullptr;
    if (CurrentCategory >= 50) {
        Form8* designer = showDesigner<Form8>(*this, place);
        designer->Option1_Click(mode);
        return designer;
    }
    Form1* designer = showDesigner<Form1>(*this, place);
    designer->Option1_Click(mode);
    return designer;
}

namespace {
constexpr int SettingsLeft = 5010;
constexpr int SettingsTop = 5550;
constexpr int SettingsWidth = 4800;
constexpr int SettingsHeight = 3300;
} // namespace

void Form3::Command5_Click() {
    if (IsSwitchedOff(this))
        return;
    auto* settings = new Form7;
    QWidget* frame = openFromCatalogue(*this, settings);
    frame->resize(TwipsToPixels(SettingsWidth), TwipsToPixels(SettingsHeight));
    frame->move(TwipsToPixels(SettingsLeft), TwipsToPixels(SettingsTop));
    showOpened(settings, frame);
}

namespace {
// The colours dialog's outer size, in twips.
constexpr int ColoursWidth = 11550;
constexpr int ColoursHeight = 7500;
} // namespace

void Form3::Command6_Click() {
    if (IsSwitchedOff(this))
        return;
    auto* colours = new Form2;
    QWidget* frame = openFromCatalogue(*this, colours);
    frame->resize(TwipsToPixels(ColoursWidth), TwipsToPixels(ColoursHeight));
    placeCentredOrAtCorner(*this, colours, frame, MSFlexGrid1->columnCount() >= ColumnsToCentre,
                           DesignerTop);
    showOpened(colours, frame);
}

// The special designer's row: what the load puts on the window, in the order
// the nested list handlers expect, and the save and the clone.

#include "special/special_designer_window.h"

#include "designer/designer_captions.h"
#include "drawing/canvas_widget.h"
#include "drawing/construction_drawing.h"
#include "shell/app_state.h"
#include "shell/catalogue_mailbox.h"
#include "shell/list_helpers.h"
#include "shell/message_box.h"
#include "shell/translation.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"
#include "special/cutting_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
void warn(QWidget* window, const QString& text) {
    MessageRequest request;
    request.text = text;
    request.title = Translate(QStringLiteral("Prosoxi"));
    request.icon = MessageIcon::Exclamation;
    ShowMessage(window, request);
}
} // namespace

void Form8::showSpecialColumns(const SpecialConstructionContent& content, int id) {
    const CanvasRedraw redraw =
        ShowSharedConstruction(this, sharedBoxes(), {Frame3, Image2, Command8[0]}, Editor,
                               content.shared, id, mailbox_.CategoryCode());

    // The cutting list first: the company's handler picks its series by the
    // list's first profile.
    const ProfileList profiles = ReadProfileList(content.profileList);
    for (int v = 0; v < VariantCount; ++v)
        Text10[v]->setText(profiles.variantNames[static_cast<size_t>(v)]);
    StringToProfiles(content.profileList);
    SelectListByData(Combo7, profiles.company.value_or(0));

    StringToAccessories(content.extras);
    StringToOtherPrices(content.otherPrices);
    showStoredOwnPicture(content.picturePath, id);

    drawCanvas(redraw);
    ShowVariantColumns();
    Image5_Click(1);
}

void Form8::showStoredOwnPicture(const QString& storedPath, int id) {
    PastedPicture.reset();
    if (storedPath.isEmpty())
        return;
    Option2[1]->setChecked(true);
    Label9->setText(storedPath);
    const QString found = ResolveOwnPicturePath(storedPath, App().DataPath);
    if (!found.isEmpty()) {
        Label9->setText(HandedOverMark + found);
        Command13_Click();
        return;
    }
    // The own picture stays chosen with its path, so that a save keeps the
    // reference; the construction's last bitmap shows in its place.
    const QImage bitmap(ExistingConstructionPicture(App().DataPath, id));
    if (!bitmap.isNull())
        showOwnPicture(bitmap, PictureSource::File);
    warn(this, Translate(QStringLiteral("Den vrethike i eikona")) + u'\n' + storedPath);
}

SpecialDesignerInput Form8::specialInput() {
    SpecialDesignerInput input;
    StandardDesignerInput& shared = input.shared;
    shared.categoryCode = mailbox_.CategoryCode();
    shared.description = Text1->text();
    shared.code = Text2->text();
    shared.extraText1 = Text3->text();
    shared.extraText2 = Text4->text();
    // The price list may store the first figure while the designer is open;
    // only a figure the user typed here overwrites it.
    if (Text9[0]->isModified())
        shared.firstFigure = Text9[0]->text();
    for (size_t i = 0; i < Text5.size(); ++i)
        shared.sizeLimits[i] = Text5[i]->text();
    shared.freeText1 = Text6->text();
    shared.freeText2 = Text7->text();
    shared.pictureOnly = !Frame3->isHidden();
    shared.barList = Editor.List2;
    shared.cellList = Editor.List1;
    shared.model = Editor.Model;

    if (Option2[0]->isChecked()) {
        Label9->setText(DrawnPicturePath);
        input.picturePath = DrawnPicturePath;
    } else if (PastedPicture) {
        input.pastedPicture = true;
    } else {
        input.picturePath = VbTrim(Label9->text());
    }

    if (VbTrim(Text10[0]->text()).isEmpty())
        Text10[0]->setText(DefaultVariantName);
    VariantNames names;
    for (int v = 0; v < VariantCount; ++v)
        names[static_cast<size_t>(v)] = Text10[v]->text();
    const int company = Combo7->currentIndex() < 0 ? 0 : ItemDataAsId(Combo7->currentData());
    if (company < 1 || company > MaxHeadCompany)
        warn(this, Translate(QStringLiteral("Xoris etaireia")));
    input.profileList = FormatProfileListHead(names, company) + ProfilesToString();
    input.extras = ExtrasString();
    input.otherPrices = OtherPricesToString();
    return input;
}

void Form8::Command10_Click() {
    if (Option2[1]->isChecked() && VbTrim(Label9->text()).size() < ShortestOwnPicturePath &&
        !PastedPicture) {
        MessageRequest request;
        request.text = QStringLiteral("No image file!");
        request.title = QStringLiteral("Error");
        request.icon = MessageIcon::Critical;
        ShowMessage(this, request);
        return;
    }
    if (!DescriptionCanBeSaved(Text1->text()))
        return;
    if (!Option1 || *Option1 == DesignerMode::Execute)
        return;
    std::optional<WaitCursor> wait;
    wait.emplace();
    const auto notSaved = [this, &wait](const QString& key, const QString& detail) {
        wait.reset();
        warn(this, Translate(key) + u'\n' + detail);
    };

    const SpecialDesignerInput input = specialInput();
    auto row = MakeSpecialConstructionRow(input);
    if (!row) {
        notSaved(QStringLiteral("DenApothikeftikeKataskevi"), row.errorMessage());
        return;
    }
    const bool adding = *Option1 == DesignerMode::New;
    if (!adding && !OpenedConstructionId) {
        notSaved(QStringLiteral("KataskeviDiagrafike"), QString());
        return;
    }
    const auto stored =
        StoreSpecialConstruction(App().MainConnection, adding ? std::nullopt : OpenedConstructionId,
                                 *row, input.pastedPicture, App().DataPath);
    if (const auto* failure = std::get_if<SaveFailure>(&stored)) {
        notSaved(failure->kind == SaveFailureKind::RowGone
                     ? QStringLiteral("KataskeviDiagrafike")
                     : QStringLiteral("DenApothikeftikeKataskevi"),
                 failure->message);
        return;
    }
    const StoredSpecialConstruction saved = std::get<StoredSpecialConstruction>(stored);
    // From here the row is committed: a later save rewrites it.
    Option1 = DesignerMode::Open;
    OpenedConstructionId = saved.id;
    CloneFlag = false;
    Label9->setText(saved.picturePath);

    Status picture;
    if (input.pastedPicture && PastedPicture) {
        picture = SaveOwnPicture(*PastedPicture, saved.picturePath);
        PastedPicture.reset();
    }
    if (picture && !input.shared.pictureOnly) {
        if (Option2[1]->isChecked()) {
            picture = WriteConstructionPicture(Picture5->Canvas(), App().DataPath, saved.id);
        } else {
            DrawFrame(Picture3, Editor.Model, App().Drawing);
            DrawConstruction(Picture3, Editor.Model, App().Drawing, App().DataPath);
            picture = WriteConstructionPicture(Picture3, App().DataPath, saved.id);
        }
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

void Form8::Command18_Click() {
    MessageRequest question;
    question.text = QStringLiteral("are you sure?");
    question.title = QStringLiteral("Clone item");
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNo;
    question.defaultButton = MessageAnswer::No;
    if (ShowMessage(this, question) != MessageAnswer::Yes)
        return;
    CloneFlag = true;
    Option1_Click(1);
    Command10_Click();
}

// The special designer's row: what the load puts on the window, in the order
// the nested list handlers expect, and the save and the clone.

#include "special/special_designer_window.h"

#include "drawing/canvas_widget.h"
#include "drawing/construction_drawing.h"
#include "drawing/picture_file.h"
#include "shell/app_state.h"
#include "shell/catalogue_mailbox.h"
#include "shell/list_helpers.h"
#include "shell/message_box.h"
#include "shell/translation.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"
#include "special/cutting_list.h"
#include "stored_construction/designer_captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The company's two characters in the head of a cutting list.
constexpr int HeadCompanyStart = VariantCount * VariantNameWidth;
constexpr int HeadCompanyWidth = 2;
// Marks the company entry that stands for a stored company the list does
// not offer.
constexpr int KeptCompanyRole = Qt::UserRole + 1;
} // namespace

void Form8::tell(const QString& text) {
    // The supplier is read again as the load selects the construction's
    // company and series; what it could not read is told once.
    if (loadNotices_) {
        if (!loadNotices_->contains(text))
            loadNotices_->append(text);
    } else {
        ShowWarning(this, text);
    }
}

void Form8::showSpecialColumns(const SpecialConstructionContent& content, int id) {
    loadNotices_.emplace();
    const CanvasRedraw redraw =
        ShowSharedConstruction(this, sharedBoxes(), {Frame3, Image2, Command8[0]}, Editor,
                               content.shared, id, mailbox_.CategoryCode());

    // The cutting list first: the company's handler picks its series by the
    // list's first profile.
    const ProfileList profiles = ReadProfileList(content.profileList);
    for (int v = 0; v < VariantCount; ++v)
        Text10[v]->setText(profiles.variantNames[static_cast<size_t>(v)]);
    StringToProfiles(content.profileList);
    showHeadCompany(profiles, content.profileList);

    StringToAccessories(content.extras);
    StringToOtherPrices(content.otherPrices);
    showStoredOwnPicture(content.picturePath, id);

    drawCanvas(redraw);
    ShowVariantColumns();
    Image5_Click(1);

    // Told once the window shows the whole construction, in one message.
    const QStringList notices = *loadNotices_;
    loadNotices_.reset();
    if (!notices.isEmpty())
        ShowWarning(this, notices.join(QStringLiteral("\n\n")));
}

void Form8::showHeadCompany(const ProfileList& profiles, const QString& stored) {
    keptHeadCompany_.reset();
    // A damaged text may end after the company's first digit: what is kept
    // still fills its two places, or every field after it would shift.
    const QString kept =
        stored.mid(HeadCompanyStart, HeadCompanyWidth).rightJustified(HeadCompanyWidth, u'0');
    const bool listed = profiles.company && Combo7->findData(*profiles.company) >= 0;
    if (listed || !profiles.company || IsOldProfileListFormat(stored)) {
        SelectListByData(Combo7, profiles.company.value_or(0));
        return;
    }
    // Every profile key of the list still belongs to that company, and the
    // list may be locked: the company is kept and shown as it is stored.
    keptHeadCompany_ = kept;
    Combo7->addItem(kept + QStringLiteral(" - ") +
                        Translate(QStringLiteral("Mi diathesimi etaireia")),
                    *profiles.company);
    const int entry = Combo7->count() - 1;
    Combo7->setItemData(entry, true, KeptCompanyRole);
    Combo7->setCurrentIndex(entry);
    tell(Translate(QStringLiteral("Etaireia kataskevis mi diathesimi")).arg(kept));
}

void Form8::showStoredOwnPicture(const QString& storedPath, int id) {
    PastedPicture.reset();
    if (storedPath.isEmpty())
        return;
    Option2[1]->setChecked(true);
    Label9->setText(storedPath);
    const QString found = ResolveOwnPicturePath(storedPath, App().DataPath);
    const bool missing = found.isEmpty();
    QString detail = storedPath;
    if (!missing) {
        const Status shown = showOwnPictureFile(storedPath, found);
        if (shown)
            return;
        detail = shown.errorMessage();
    }
    // The own picture stays chosen with its path, so that a save keeps the
    // reference; the construction's last bitmap shows in its place, and a
    // save of this row leaves it as it is.
    // Read as whole as an own picture: half a bitmap would be shown, and
    // handed to a clone, as if it were the last saved picture.
    const QString bitmapPath = ExistingConstructionPicture(App().DataPath, id);
    const QImage bitmap =
        bitmapPath.isEmpty() ? QImage() : ReadPictureFile(bitmapPath).value_or(QImage());
    if (!bitmap.isNull()) {
        showOwnPicture(bitmap, PictureSource::File);
        ownPictureShown_ = OwnPictureShown::StoredBitmap;
    }
    // Only a bitmap on show is said to be shown.
    static const QString keys[2][2] = {
        {QStringLiteral("Den diavastike i eikona xoris apothikevmeni"),
         QStringLiteral("Den diavastike i eikona")},
        {QStringLiteral("Den vrethike i eikona xoris apothikevmeni"),
         QStringLiteral("Den vrethike i eikona")}};
    tell(Translate(keys[missing ? 1 : 0][bitmap.isNull() ? 0 : 1]) + u'\n' + detail);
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
    // only a figure the user typed here overwrites it. A new row holds what
    // the box shows, a clone its original's figure.
    if (Text9[0]->isModified())
        shared.firstFigure = Text9[0]->text();
    else if (Option1 == DesignerMode::New && CloneFlag && OpenedFirstFigure)
        shared.copiedFirstFigure = OpenedFirstFigure;
    else if (Option1 == DesignerMode::New)
        shared.firstFigure = Text9[0]->text();
    for (size_t i = 0; i < Text5.size(); ++i)
        shared.sizeLimits[i] = Text5[i]->text();
    shared.keptSizeLimits = KeptSizeLimits(sharedBoxes());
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
        input.picturePath.clear();
    } else {
        input.picturePath = VbTrim(Label9->text());
    }

    if (VbTrim(Text10[0]->text()).isEmpty())
        Text10[0]->setText(DefaultVariantName);
    VariantNames names;
    for (int v = 0; v < VariantCount; ++v)
        names[static_cast<size_t>(v)] = Text10[v]->text();
    const int company = Combo7->currentIndex() < 0 ? 0 : ItemDataAsId(Combo7->currentData());
    const bool keptCompany = keptHeadCompany_ && Combo7->currentData(KeptCompanyRole).toBool();
    if (!keptCompany && (company < 1 || company > MaxHeadCompany))
        ShowWarning(this, Translate(QStringLiteral("Xoris etaireia")));
    QString head = FormatProfileListHead(names, company);
    if (keptCompany)
        head.replace(HeadCompanyStart, HeadCompanyWidth, *keptHeadCompany_);
    input.profileList = head + ProfilesToString();
    input.extras = ExtrasString();
    input.otherPrices = OtherPricesToString();
    return input;
}

OwnPictureSave Form8::ownPictureSave() const {
    OwnPictureSave own;
    if (!Option2[1]->isChecked())
        return own;
    own.pasted = PastedPicture;
    own.clone = CloneFlag;
    return own;
}

std::optional<QImage> Form8::constructionBitmap(bool adding) {
    if (!Frame3->isHidden())
        return std::nullopt;
    if (Option2[1]->isChecked()) {
        // A blank box never replaces a bitmap, nor is the stored bitmap
        // shown in place of a lost picture written over itself.
        const bool shown = ownPictureShown_ == OwnPictureShown::Chosen ||
                           (ownPictureShown_ == OwnPictureShown::StoredBitmap && adding);
        if (!shown)
            return std::nullopt;
        return Picture5->Canvas().Image();
    }
    DrawFrame(Picture3, Editor.Model, App().Drawing);
    DrawConstruction(Picture3, Editor.Model, App().Drawing, App().DataPath);
    return Picture3.Image();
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
        ShowWarning(this, detail.isEmpty() ? Translate(key) : Translate(key) + u'\n' + detail);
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
    const auto stored = StoreSpecialConstruction(
        App().MainConnection, adding ? std::nullopt : OpenedConstructionId, *row, ownPictureSave(),
        App().DataPath, constructionBitmap(adding));
    if (const auto* failure = std::get_if<SaveFailure>(&stored)) {
        const SaveFailureNotice notice = NoticeOfFailedSave(*failure, mailbox_);
        notSaved(notice.key, notice.detail);
        return;
    }
    const StoredSpecialConstruction saved = std::get<StoredSpecialConstruction>(stored);
    // From here the row is committed: a later save rewrites it.
    Option1 = DesignerMode::Open;
    OpenedConstructionId = saved.id;
    CloneFlag = false;
    Label9->setText(saved.picturePath);
    // Its file is written: a later paste replaces it.
    PastedPicture.reset();
    mailbox_.setKeepSelectionFlag(adding ? 1 : 0);
    mailbox_.setReloadCatalogueTrigger();
    wait.reset();
    if (saved.sharesUnreadPicture && ownPictureShown_ == OwnPictureShown::Nothing) {
        // The copy has no picture of its own to show: the user must know
        // that the two constructions now name one file.
        ShowWarning(this, Translate(QStringLiteral("Klonos koino arxeio eikonas")) + u'\n' +
                              saved.picturePath);
    }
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

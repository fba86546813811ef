/*
 * Window logic that both designer windows share around a construction row. It covers the box
 * filters, a white frame for constructions stored as a picture only, resetting for a new
 * construction, filling the boxes and the canvas editor from a loaded row, the wording of a failed
 * save, and reading a row with retry. The unread text of a size limit rides on a dynamic property
 * of its box. ShowSharedConstruction sets the property and clears the modified flag, and
 * KeptSizeLimits returns the text only while the box stays unmodified, so a save can keep stored
 * groups the user never touched.
 */
#include "designer/designer_shared_view.h"

#include "designer/designer_text_filters.h"
#include "designer/whole_number_box.h"
#include "drawing/picture_file.h"
#include "shell/app_state.h"
#include "shell/catalogue_mailbox.h"
#include "shell/message_box.h"
#include "shell/translation.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/designer_captions.h"
#include "stored_construction/drawing_string.h"
#include "stored_construction/series_matrix.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The name of the dynamic Qt property that holds a size-limit group which could not be read.
const char* const UnreadSizeLimitProperty = "unreadSizeLimit";

// A construction deleted meanwhile must not stay on show, nor selected, in
// the catalogue.
void letGoOfGoneConstruction(CatalogueMailbox& mailbox) {
    mailbox.setKeepSelectionFlag(0);
    mailbox.setReloadCatalogueTrigger();
}
} // namespace

void InstallSharedFilters(const SharedConstructionBoxes& boxes) {
    for (QLineEdit* limit : boxes.sizeLimits) {
        // Four characters, one four-digit group.
        limit->setMaxLength(4);
        limit->setValidator(new SizeLimitValidator(limit));
        // "1,5" typed into a limit would otherwise read as 15 without a word.
        limit->setToolTip(WholeNumberRangeText(0, SizeLimitMaximum));
        TellRefusals(limit);
    }
    for (QLineEdit* padded : {boxes.freeText1, boxes.freeText2})
        SetPaddedTextField(padded, ExtrasTextWidth);
    for (QLineEdit* text : {boxes.description, boxes.code, boxes.extraText1, boxes.extraText2})
        text->setMaxLength(StandardDesignerTextLimit);
    for (QLineEdit* figure : boxes.figures) {
        // Figure boxes are limited to AccountingFigureWidth and checked by their validator while
        // the user types.
        figure->setMaxLength(AccountingFigureWidth);
        figure->setValidator(new AccountingFigureValidator(figure));
    }
}

PictureOnlyView MakePictureOnlyFrame(QWidget* parent, const QRect& where) {
    PictureOnlyView view;
    view.frame = new QFrame(parent);
    view.frame->setGeometry(where);
    QPalette white = view.frame->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    view.frame->setPalette(white);
    // The autofilled white background hides the canvas beneath the frame.
    view.frame->setAutoFillBackground(true);
    view.image = new QLabel(view.frame);
    // Scaled contents, together with a zero-margin layout, stretch the picture over the whole
    // frame.
    view.image->setScaledContents(true);
    auto* fill = new QVBoxLayout(view.frame);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(view.image);
    // The frame stays hidden until ShowSharedConstruction meets a picture-only drawing.
    view.frame->hide();
    return view;
}

void PrepareNewConstruction(QWidget* window, QWidget* priceListButton,
                            const SharedConstructionBoxes& boxes, CanvasEditor& editor,
                            std::array<QString, 3>& matrices, const QString& categoryCaption) {
    // Only the first two matrices get the default; the third is left as it stands.
    matrices[0] = DefaultSeriesMatrix();
    matrices[1] = DefaultSeriesMatrix();
    priceListButton->hide();
    window->setWindowTitle(NewConstructionCaption(categoryCaption));
    boxes.description->clear();
    boxes.freeText1->clear();
    boxes.freeText2->clear();
    // BuildCells leaves direction flags on their record numbers, so without this reset they would
    // carry over from the construction shown before.
    for (CellRecord& cell : editor.Model.CellTable)
        cell.DirectionFlag = 0;
}

CanvasRedraw ShowSharedConstruction(QWidget* window, const SharedConstructionBoxes& boxes,
                                    const PictureOnlyView& picture, CanvasEditor& editor,
                                    const StandardDesignerContent& content, int id,
                                    const QString& categoryCode) {
    // A long text shows its start, as the user reads it.
    const auto show = [](QLineEdit* box, const QString& text) {
        box->setText(text);
        box->setCursorPosition(0);
    };
    show(boxes.description, content.description);
    show(boxes.code, content.code);
    for (size_t i = 0; i < boxes.sizeLimits.size(); ++i) {
        QLineEdit* box = boxes.sizeLimits[i];
        if (content.sizeLimits[i])
            show(box, *content.sizeLimits[i]);
        // A group the box cannot show stays the box's to keep until the user
        // types into it.
        box->setModified(false);
        // An invalid QVariant marks a box that has nothing unread, and KeptSizeLimits then skips
        // that box.
        box->setProperty(UnreadSizeLimitProperty, content.unreadSizeLimits[i]
                                                      ? QVariant(*content.unreadSizeLimits[i])
                                                      : QVariant());
    }
    show(boxes.extraText1, content.extraText1);
    show(boxes.extraText2, content.extraText2);
    for (size_t i = 0; i < boxes.figures.size(); ++i)
        show(boxes.figures[i], content.figures[i]);
    window->setWindowTitle(content.caption);
    // The flags are applied before LoadDrawing. The rebuild keeps DirectionFlag on each record
    // number, so the flags reach the rebuilt cells.
    ApplyOpeningFlags(editor.Model, content.openingFlags);
    show(boxes.freeText1, content.freeText1);
    show(boxes.freeText2, content.freeText2);

    // The trimmed category code is read with QString::toInt, which gives 0 for text that is not a
    // number.
    const StoredDrawing drawing = ReadDrawingString(content.drawing, VbTrim(categoryCode).toInt());
    // A drawn construction returns the editor's redraw. A picture-only one shows its picture and
    // returns None, and any other kind also returns None.
    if (drawing.kind == StoredDrawingKind::Drawn)
        return editor.LoadDrawing(drawing.barList, drawing.cellEntries);
    if (drawing.kind == StoredDrawingKind::PictureOnly) {
        const QString file = ExistingConstructionPicture(App().DataPath, id);
        picture.image->setPixmap(
            file.isEmpty() ? QPixmap()
                           : QPixmap::fromImage(ReadPictureFile(file).value_or(QImage())));
        // The frame is placed at the palette's position and raised above the other widgets.
        picture.frame->move(picture.palette->pos());
        picture.frame->show();
        picture.frame->raise();
    }
    return CanvasRedraw::None;
}

UnreadSizeLimits KeptSizeLimits(const SharedConstructionBoxes& boxes) {
    UnreadSizeLimits kept{};
    for (size_t i = 0; i < boxes.sizeLimits.size(); ++i) {
        const QLineEdit* box = boxes.sizeLimits[i];
        const QVariant unread = box->property(UnreadSizeLimitProperty);
        // The stored text is kept only while the property is set and the user has not edited the
        // box.
        if (unread.isValid() && !box->isModified())
            kept[i] = unread.toString();
    }
    return kept;
}

SaveFailureNotice NoticeOfFailedSave(const SaveFailure& failure, CatalogueMailbox& mailbox) {
    // Any failure other than RowGone returns the first key with its message. RowGone lets go of
    // the catalogue selection and returns the second key without text.
    if (failure.kind != SaveFailureKind::RowGone)
        return {QStringLiteral("DenApothikeftikeKataskevi"), failure.message};
    letGoOfGoneConstruction(mailbox);
    return {QStringLiteral("KataskeviDiagrafike"), QString()};
}

std::optional<ConstructionRow> ReadOpenedConstruction(QWidget* window, int id,
                                                      CatalogueMailbox& mailbox) {
    // The loop ends on a row found, a row gone or any answer other than Retry.
    for (;;) {
        auto found = [id] {
            // The WaitCursor lives only inside the lambda, so the hourglass shows during the
            // lookup and is gone before any message box appears.
            const WaitCursor hourglass;
            return FindConstructionRow(App().MainConnection, id);
        }();
        MessageRequest request;
        request.title = Translate(QStringLiteral("Prosoxi"));
        request.icon = MessageIcon::Exclamation;
        // A lookup that succeeds and holds a row returns that row.
        if (found && found->has_value())
            return std::move(**found);
        // A lookup that succeeds but holds no row means the construction was deleted.
        if (found) {
            // Deleted meanwhile: reading again cannot help.
            request.text = Translate(QStringLiteral("KataskeviDenYparxei"));
            ShowMessage(window, request);
            letGoOfGoneConstruction(mailbox);
            return std::nullopt;
        }
        // A lookup failure shows its error message, and Retry runs the lookup again.
        request.text =
            Translate(QStringLiteral("Adynati anagnosi kataskevis")) + u'\n' + found.errorMessage();
        request.buttons = MessageButtons::RetryCancel;
        if (ShowMessage(window, request) != MessageAnswer::Retry)
            return std::nullopt;
    }
}

void ShowExtraLanguageLabels(const std::array<QLabel*, 2>& labels) {
    // Both label texts come from the application's language names and its two extra languages.
    const auto [first, second] =
        ExtraLanguageLabels(App().LanguageNames, App().ExtraLanguage1, App().ExtraLanguage2);
    labels[0]->setText(first);
    labels[1]->setText(second);
}

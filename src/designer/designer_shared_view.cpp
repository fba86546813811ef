#include "designer/designer_shared_view.h"

#include "designer/construction_row_fields.h"
#include "designer/designer_captions.h"
#include "designer/designer_text_filters.h"
#include "designer/drawing_string.h"
#include "designer/series_matrix.h"
#include "shell/app_state.h"
#include "shell/vb_text.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

void InstallSharedFilters(const SharedConstructionBoxes& boxes) {
    for (QLineEdit* limit : boxes.sizeLimits) {
        limit->setMaxLength(4);
        limit->setValidator(new SizeLimitValidator(limit));
    }
    for (QLineEdit* padded : {boxes.freeText1, boxes.freeText2}) {
        padded->setMaxLength(ExtrasTextWidth);
        padded->setValidator(new PaddedTextValidator(padded));
    }
}

PictureOnlyView MakePictureOnlyFrame(QWidget* parent, const QRect& where) {
    PictureOnlyView view;
    view.frame = new QFrame(parent);
    view.frame->setGeometry(where);
    QPalette white = view.frame->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    view.frame->setPalette(white);
    view.frame->setAutoFillBackground(true);
    view.image = new QLabel(view.frame);
    view.image->setScaledContents(true);
    auto* fill = new QVBoxLayout(view.frame);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(view.image);
    view.frame->hide();
    return view;
}

void PrepareNewConstruction(QWidget* window, QWidget* priceListButton,
                            const SharedConstructionBoxes& boxes, CanvasEditor& editor,
                            std::array<QString, 3>& matrices, const QString& categoryCaption) {
    matrices[0] = DefaultSeriesMatrix();
    matrices[1] = DefaultSeriesMatrix();
    priceListButton->hide();
    window->setWindowTitle(NewConstructionCaption(categoryCaption));
    boxes.description->clear();
    boxes.freeText1->clear();
    boxes.freeText2->clear();
    for (CellRecord& cell : editor.Model.CellTable)
        cell.DirectionFlag = 0;
}

CanvasRedraw ShowSharedConstruction(QWidget* window, const SharedConstructionBoxes& boxes,
                                    const PictureOnlyView& picture, CanvasEditor& editor,
                                    const StandardDesignerContent& content, int id,
                                    const QString& categoryCode) {
    boxes.description->setText(content.description);
    boxes.code->setText(content.code);
    for (size_t i = 0; i < boxes.sizeLimits.size(); ++i)
        boxes.sizeLimits[i]->setText(content.sizeLimits[i]);
    boxes.extraText1->setText(content.extraText1);
    boxes.extraText2->setText(content.extraText2);
    for (size_t i = 0; i < boxes.figures.size(); ++i)
        boxes.figures[i]->setText(content.figures[i]);
    window->setWindowTitle(content.caption);
    ApplyOpeningFlags(editor.Model, content.openingFlags);
    boxes.freeText1->setText(content.freeText1);
    boxes.freeText2->setText(content.freeText2);

    const StoredDrawing drawing = ReadDrawingString(content.drawing, VbTrim(categoryCode).toInt());
    if (drawing.kind == StoredDrawingKind::Drawn)
        return editor.LoadDrawing(drawing.barList, drawing.cellEntries);
    if (drawing.kind == StoredDrawingKind::PictureOnly) {
        const QString file = ExistingConstructionPicture(App().DataPath, id);
        picture.image->setPixmap(file.isEmpty() ? QPixmap() : QPixmap(file));
        picture.frame->move(picture.palette->pos());
        picture.frame->show();
        picture.frame->raise();
    }
    return CanvasRedraw::None;
}

void ShowExtraLanguageLabels(const std::array<QLabel*, 2>& labels) {
    const auto [first, second] =
        ExtraLanguageLabels(App().LanguageNames, App().ExtraLanguage1, App().ExtraLanguage2);
    labels[0]->setText(first);
    labels[1]->setText(second);
}

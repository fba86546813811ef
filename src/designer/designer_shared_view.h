#pragma once
// The boxes and frames both designer windows show from the shared columns of
// a construction row, filled by one piece of code so that the two windows
// read a row alike: the texts, size limits, accounting figures, caption,
// opening flags, the head of the extras text, and the drawing or, for a
// construction shown by its picture, the picture over the palette.

#include "designer/canvas_editor.h"
#include "stored_construction/standard_designer_storage.h"

#include <QString>
#include <array>
#include <optional>

class CatalogueMailbox;
class QFrame;
class QLabel;
class QLineEdit;
class QRect;
class QWidget;

struct SharedConstructionBoxes {
    QLineEdit* description = nullptr;       // Text1
    QLineEdit* code = nullptr;              // Text2
    QLineEdit* extraText1 = nullptr;        // Text3
    QLineEdit* extraText2 = nullptr;        // Text4
    std::array<QLineEdit*, 4> sizeLimits{}; // Text5(0..3)
    std::array<QLineEdit*, 3> figures{};    // Text9(0..2)
    QLineEdit* freeText1 = nullptr;         // Text6
    QLineEdit* freeText2 = nullptr;         // Text7
};

// The key filters of the boxes: four digits at most in a size limit, no pad
// character in a free text, nor more than its stored width, no more than a
// text column holds in the description, code and language texts, and only
// a number in an accounting figure.
void InstallSharedFilters(const SharedConstructionBoxes& boxes);

// The picture of a construction shown by its picture alone: frame lies over
// the palette, at the place of its first button, holding image.
struct PictureOnlyView {
    QFrame* frame = nullptr;    // Frame3
    QLabel* image = nullptr;    // Image2
    QWidget* palette = nullptr; // Command8(0)
};

// The white frame of a construction shown by its picture, hidden at first,
// at where in parent; its picture label fills it. The palette is the
// window's to give.
PictureOnlyView MakePictureOnlyFrame(QWidget* parent, const QRect& where);

// What both designers do first for a new construction, before they pick a
// company and clear the drawing: the default matrices (profit and labour),
// no price-list button, the category in the caption, an empty description
// and empty free texts, and no mirrored opening in the cell table.
void PrepareNewConstruction(QWidget* window, QWidget* priceListButton,
                            const SharedConstructionBoxes& boxes, CanvasEditor& editor,
                            std::array<QString, 3>& matrices, const QString& categoryCaption);

// Puts the shared content of a read row on the window: the boxes, the window
// caption, the opening flags into the editor's model, and the drawing into
// the editor or the picture over the palette. Returns what the canvas must
// redraw.
CanvasRedraw ShowSharedConstruction(QWidget* window, const SharedConstructionBoxes& boxes,
                                    const PictureOnlyView& picture, CanvasEditor& editor,
                                    const StandardDesignerContent& content, int id,
                                    const QString& categoryCode);

// The stored size-limit groups without a number that the load left in
// their boxes' keeping and the user has not touched since.
UnreadSizeLimits KeptSizeLimits(const SharedConstructionBoxes& boxes);

// What a designer tells of a save that failed: the message key and its
// detail. A construction deleted meanwhile needs no detail, and the
// catalogue is told to let it go.
struct SaveFailureNotice {
    QString key;
    QString detail;
};
SaveFailureNotice NoticeOfFailedSave(const SaveFailure& failure, CatalogueMailbox& mailbox);

// Reads the row a designer opened. A failed read (the database busy because
// another workstation holds it, the row gone) is told to the user, who may
// read it again; nullopt once the user gives up. The window must then close:
// a window that shows nothing of the row must never save over it. A row
// deleted meanwhile also makes the catalogue reload, so that its cell is
// gone when the catalogue comes back.
std::optional<ConstructionRow> ReadOpenedConstruction(QWidget* window, int id,
                                                      CatalogueMailbox& mailbox);

// The two extra-language labels by the process-wide language settings.
void ShowExtraLanguageLabels(const std::array<QLabel*, 2>& labels);

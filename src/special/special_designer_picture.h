#pragma once
// The own picture of a special construction: a file or a pasted bitmap shown
// instead of the drawing, fitted into its box keeping its proportions and
// placed at the top-left corner. A file picture's computed side is rounded
// to whole twips; a pasted one keeps the single-precision quotient, as the
// box was always painted from it.

#include "shell/result.h"

#include <QImage>
#include <QString>

// The box of the own picture, 150 x 150 pixels.
inline constexpr int OwnPictureBoxTwips = 2250;
// The caption of Label9 without an own picture.
inline constexpr char16_t NoOwnPictureCaption = u'-';
// A path handed over by the loader starts with this; it is taken without
// asking the user.
inline constexpr char16_t HandedOverMark = u'^';

enum class PictureSource { File, Clipboard };

struct PictureFit {
    double width = 0;
    double height = 0;

    friend bool operator==(const PictureFit&, const PictureFit&) = default;
};

// The size at which a picture of width x height is painted into a box of
// boxWidth x boxHeight (all in the same unit): a wide or square picture
// takes the box's width, a tall one its height. A picture without size
// paints nothing (0 x 0).
PictureFit FitPicture(double width, double height, double boxWidth, double boxHeight,
                      PictureSource source);

// The picture file a stored own-picture path names: the path itself when it
// exists, a relative path taken inside dataPath (never the program's working
// folder); otherwise, as for a path written on another system (a drive
// letter and "\" separators), its file name under dataPath's "Vantrakuf".
// Empty when none exists.
QString ResolveOwnPicturePath(const QString& stored, const QString& dataPath);

// The box's content for a picture: white, with the picture painted fitted at
// the top-left corner. Box size in pixels; fit in twips.
QImage PaintOwnPicture(const QImage& picture, PictureSource source, int boxPixels);

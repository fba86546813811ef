/*
 * Fits a construction's own picture into its square box and finds the file that a stored path
 * names. FitPicture sizes the picture in twips. ResolveOwnPicturePath looks for the file in the
 * data folder. PaintOwnPicture uses FitPicture to draw the picture on a white box measured in
 * pixels.
 */
#include "special/special_designer_picture.h"

#include "shell/data_folder.h"
#include "shell/number_text.h"
#include "shell/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

PictureFit FitPicture(double width, double height, double boxWidth, double boxHeight,
                      PictureSource source) {
    if (width <= 0 || height <= 0)
        return {};
    // A file picture's side is rounded half-to-even to whole twips; a pasted one is kept as a
    // float quotient. For example, 4 x 2250 / 7 = 1285.71 gives 1286 or about 1285.714.
    const auto side = [source](double product, double divisor) {
        if (source == PictureSource::File)
            return static_cast<double>(RoundHalfEven(product / divisor));
        return static_cast<double>(static_cast<float>(product / divisor));
    };
    // A 300 x 150 picture in a 2250 box becomes 2250 x 1125; a 100 x 200 one becomes 1125 x 2250.
    if (height <= width)
        return {boxWidth, side(height * boxWidth, width)};
    return {side(width * boxHeight, height), boxHeight};
}

namespace {
// A path such as C:\pics\door.bmp names a file of a Windows system, wherever
// it is read.
bool hasDriveLetter(const QString& path) {
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter();
}
} // namespace

QString ResolveOwnPicturePath(const QString& stored, const QString& dataPath) {
    if (stored.isEmpty())
        return {};
    QString path = stored;
    path.replace(u'\\', u'/');
    const bool absolute = QDir::isAbsolutePath(path) || hasDriveLetter(path);
    if (absolute) {
        // The stored text itself is tested here, not its slash-converted copy.
        if (QFileInfo(stored).isFile())
            return stored;
    } else {
        const QString inData = QDir::cleanPath(QDir(dataPath).filePath(path));
        if (QFileInfo(inData).isFile())
            return inData;
    }
    // Takes the segment after the last slash, so "C:\pics\door.bmp" gives "door.bmp"; a path
    // ending in a separator gives none and finds nothing.
    const QString name = path.section(u'/', -1);
    if (name.isEmpty())
        return {};
    return FindFileIgnoringCase(QDir(dataPath).filePath(PictureFolder), name);
}

QImage PaintOwnPicture(const QImage& picture, PictureSource source, int boxPixels) {
    QImage box(boxPixels, boxPixels, QImage::Format_RGB32);
    box.fill(Qt::white);
    const double boxTwips = PixelsToTwips(boxPixels);
    const PictureFit fit = FitPicture(PixelsToTwips(picture.width()),
                                      PixelsToTwips(picture.height()), boxTwips, boxTwips, source);
    if (fit.width <= 0 || fit.height <= 0)
        return box;
    QPainter painter(&box);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Converts twips back to pixels and draws from the top-left corner with smooth scaling.
    painter.drawImage(QRectF(0, 0, fit.width / TwipsPerPixel, fit.height / TwipsPerPixel), picture);
    return box;
}

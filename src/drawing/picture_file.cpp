#include "drawing/picture_file.h"

#include "drawing/whole_picture_data.h"
#include "shell/translation.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <array>

namespace {

struct PictureKind {
    std::optional<PictureDataState> (*state)(const QByteArray&);
    // The decoder's name, or nothing when the walk is told by the data.
    const char* format;
};

// The kinds the program reads, each with the decoder its walk follows. A
// decoder of any other kind that happens to be installed is never asked: no
// walk knows where its pictures end.
constexpr std::array<PictureKind, 8> ReadKinds = {{
    {BmpDataState, "bmp"},
    {JpegDataState, "jpeg"},
    {GifDataState, "gif"},
    {PngDataState, "png"},
    {IconDataState, "ico"},
    {NetpbmDataState, nullptr},
    // A pixmap may begin with what the bitmap's walk would take for its own.
    {XpmDataState, "xpm"},
    {XbmDataState, "xbm"},
}};

// The portable maps name their decoder by their second character.
QByteArray netpbmFormat(const QByteArray& data) {
    switch (data.at(1)) {
    case '1':
    case '4':
        return "pbm";
    case '2':
    case '5':
        return "pgm";
    default:
        return "ppm";
    }
}

} // namespace

Result<QByteArray> WholePictureFormat(const QByteArray& data) {
    for (const PictureKind& kind : ReadKinds) {
        const std::optional<PictureDataState> state = kind.state(data);
        if (!state)
            continue;
        switch (*state) {
        case PictureDataState::Whole:
            return kind.format ? QByteArray(kind.format) : netpbmFormat(data);
        case PictureDataState::CutShort:
            return Error{TranslateMessage(QStringLiteral("Eikona kommeni"))};
        case PictureDataState::Damaged:
            return Error{TranslateMessage(QStringLiteral("Eikona xalasmeni"))};
        }
    }
    return Error{TranslateMessage(QStringLiteral("Eikona agnostou eidous"))};
}

Result<QImage> ReadPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{path + u'\n' + file.errorString()};
    QByteArray data = file.readAll();
    file.close();
    const Result<QByteArray> format = WholePictureFormat(data);
    if (!format)
        return Error{path + u'\n' + format.errorMessage()};
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, *format);
    // Only the decoder whose walk the data passed reads it.
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull())
        return Error{path + u'\n' + reader.errorString()};
    return picture;
}

#include "stored_construction/picture_file.h"

#include "shell/translation.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

quint32 byteAt(const QByteArray& data, qsizetype at) {
    return static_cast<quint8>(data.at(at));
}

quint32 littleEndian16(const QByteArray& data, qsizetype at) {
    return byteAt(data, at) | byteAt(data, at + 1) << 8;
}

quint32 littleEndian32(const QByteArray& data, qsizetype at) {
    return littleEndian16(data, at) | littleEndian16(data, at + 2) << 16;
}

// BMP: a 14-byte file header ("BM", size, reserved, offset of the pixels),
// then the picture's header, which begins with its own size.
constexpr qsizetype BmpFileHeader = 14;
constexpr quint32 BmpCoreHeader = 12;
constexpr quint32 BmpInfoHeader = 40;
constexpr quint32 BmpUncompressed = 0;
constexpr quint32 BmpBitFields = 3;

// The bytes a BMP needs for its every row; nullopt when its header does not
// say for certain.
std::optional<qint64> bmpBytesNeeded(const QByteArray& data) {
    if (data.size() < BmpFileHeader + 4 || !data.startsWith("BM"))
        return std::nullopt;
    const qint64 pixelOffset = littleEndian32(data, 10);
    const quint32 headerSize = littleEndian32(data, BmpFileHeader);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bits = 0;
    quint32 compression = BmpUncompressed;
    if (headerSize == BmpCoreHeader && data.size() >= BmpFileHeader + BmpCoreHeader) {
        width = littleEndian16(data, 18);
        height = littleEndian16(data, 20);
        bits = littleEndian16(data, 24);
    } else if (headerSize >= BmpInfoHeader && data.size() >= BmpFileHeader + BmpInfoHeader) {
        width = static_cast<qint32>(littleEndian32(data, 18));
        // Negative for a picture stored top row first.
        height = std::abs(static_cast<qint64>(static_cast<qint32>(littleEndian32(data, 22))));
        bits = littleEndian16(data, 28);
        compression = littleEndian32(data, 30);
    } else {
        return std::nullopt;
    }
    if (compression != BmpUncompressed && compression != BmpBitFields)
        return std::nullopt;
    switch (bits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // A smaller offset than the headers is not where the pixels start: they
    // stand after the headers at the least.
    const qint64 start = std::max<qint64>(pixelOffset, BmpFileHeader + headerSize);
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    if (height > (std::numeric_limits<qint64>::max() - start) / rowBytes)
        return std::numeric_limits<qint64>::max();
    return start + rowBytes * height;
}

// JPEG markers: 0xFF (any number of them), then the marker's code.
constexpr quint32 JpegMark = 0xFF;
constexpr quint32 StartOfImage = 0xD8;
constexpr quint32 EndOfImage = 0xD9;
constexpr quint32 StartOfScan = 0xDA;
constexpr quint32 FirstRestart = 0xD0;
constexpr quint32 LastRestart = 0xD7;
constexpr quint32 Temporary = 0x01;

bool markerStandsAlone(quint32 code) {
    return code == StartOfImage || code == Temporary ||
           (code >= FirstRestart && code <= LastRestart);
}

// Where the coded data of a scan that begins at `at` ends: at the 0xFF of the
// next marker; nullopt when the data ends first. Inside the coded data 0xFF
// 0x00 is a data byte, and the restart markers belong to the scan.
std::optional<qsizetype> scanEnd(const QByteArray& data, qsizetype at) {
    while (at < data.size()) {
        if (byteAt(data, at) != JpegMark) {
            ++at;
            continue;
        }
        if (at + 1 >= data.size())
            return std::nullopt;
        const quint32 next = byteAt(data, at + 1);
        if (next == 0x00 || (next >= FirstRestart && next <= LastRestart))
            at += 2;
        else if (next == JpegMark)
            ++at;
        else
            return at;
    }
    return std::nullopt;
}

// Whether a JPEG's data reaches its end-of-image marker.
bool jpegReachesItsEnd(const QByteArray& data) {
    qsizetype at = 2; // behind the start of image
    for (;;) {
        // Bytes between segments are skipped as the decoder skips them.
        while (at < data.size() && byteAt(data, at) != JpegMark)
            ++at;
        while (at < data.size() && byteAt(data, at) == JpegMark)
            ++at;
        if (at >= data.size())
            return false;
        const quint32 code = byteAt(data, at++);
        if (code == EndOfImage)
            return true;
        if (markerStandsAlone(code))
            continue;
        if (at + 2 > data.size())
            return false;
        const quint32 length = byteAt(data, at) << 8 | byteAt(data, at + 1);
        // A length that cannot be is the decoder's to judge.
        if (length < 2)
            return true;
        at += length;
        if (at > data.size())
            return false;
        if (code == StartOfScan) {
            const std::optional<qsizetype> end = scanEnd(data, at);
            if (!end)
                return false;
            at = *end;
        }
    }
}

bool isJpeg(const QByteArray& data) {
    return data.size() >= 2 && byteAt(data, 0) == JpegMark && byteAt(data, 1) == StartOfImage;
}

// GIF: a 6-byte signature and a 7-byte screen descriptor, its colour table,
// then blocks up to the trailer: extensions and pictures, each ending in a
// run of sized sub-blocks closed by an empty one.
constexpr qsizetype GifScreenDescriptorEnd = 13;
constexpr quint32 GifExtension = 0x21;
constexpr quint32 GifPicture = 0x2C;
constexpr quint32 GifTrailer = 0x3B;
constexpr qsizetype GifPictureDescriptor = 9;
constexpr quint32 GifColourTableFlag = 0x80;

bool isGif(const QByteArray& data) {
    return data.startsWith("GIF87a") || data.startsWith("GIF89a");
}

qsizetype gifColourTableBytes(quint32 packed) {
    return (packed & GifColourTableFlag) ? qsizetype(3) << ((packed & 0x07) + 1) : 0;
}

// Where a run of sub-blocks that begins at `at` ends; nullopt when the data
// ends first.
std::optional<qsizetype> gifSubBlocksEnd(const QByteArray& data, qsizetype at) {
    while (at < data.size()) {
        const quint32 size = byteAt(data, at++);
        if (size == 0)
            return at;
        at += size;
    }
    return std::nullopt;
}

// Whether a GIF's data reaches its trailer.
bool gifReachesItsEnd(const QByteArray& data) {
    if (data.size() < GifScreenDescriptorEnd)
        return false;
    qsizetype at = GifScreenDescriptorEnd + gifColourTableBytes(byteAt(data, 10));
    while (at < data.size()) {
        const quint32 block = byteAt(data, at++);
        if (block == GifTrailer)
            return true;
        if (block == GifExtension) {
            ++at; // its label
        } else if (block == GifPicture) {
            if (at + GifPictureDescriptor > data.size())
                return false;
            at += GifPictureDescriptor + gifColourTableBytes(byteAt(data, at + 8));
            ++at; // the size of its first code
        } else {
            // A block that cannot be is the decoder's to judge.
            return true;
        }
        const std::optional<qsizetype> end = gifSubBlocksEnd(data, at);
        if (!end)
            return false;
        at = *end;
    }
    return false;
}

} // namespace

Status CheckWholePictureData(const QByteArray& data) {
    bool whole = true;
    if (const std::optional<qint64> needed = bmpBytesNeeded(data))
        whole = data.size() >= *needed;
    else if (isJpeg(data))
        whole = jpegReachesItsEnd(data);
    else if (isGif(data))
        whole = gifReachesItsEnd(data);
    if (!whole)
        return Error{TranslateMessage(QStringLiteral("Eikona kommeni"))};
    return {};
}

Result<QImage> ReadPictureFile(const QString& path) {
    // The file's name and first bytes choose the decoder, as for any picture
    // read from a path.
    QImageReader named(path);
    const QByteArray format = named.format();
    if (format.isEmpty())
        return Error{path + u'\n' + named.errorString()};
    // Decoded from the very bytes that are checked: a file still being
    // copied cannot pass the check with bytes the decoder never saw.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{path + u'\n' + file.errorString()};
    QByteArray data = file.readAll();
    file.close();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QImage picture = reader.read();
    if (picture.isNull())
        return Error{path + u'\n' + reader.errorString()};
    if (const Status whole = CheckWholePictureData(data); !whole)
        return Error{path + u'\n' + whole.errorMessage()};
    return picture;
}

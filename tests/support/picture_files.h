#pragma once
// Pictures on disk as a test makes and compares them: a plain image of one
// colour, one whose every pixel differs from its neighbours (so that its
// compressed file is long and a part of it still decodes), a picture's file
// bytes, a bitmap coded in run lengths as paint programs write one, and a
// file's bytes to check that a save left it as it was.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QString>
#include <QtEndian>

inline QImage FilledImage(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Empty when the file cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QImage PatternedImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13 + x) % 256, (x * y) % 256));
    return image;
}

// The file a picture is saved as, in a format such as "BMP" or "JPG".
inline QByteArray PictureBytes(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The first part of a file, from its half on, that its decoder alone still
// reads as a picture: what an interrupted copy can leave. Empty when there is
// none.
inline QByteArray DecodableHalf(const QByteArray& bytes, const char* format) {
    for (qsizetype length = bytes.size() / 2; length < bytes.size(); ++length) {
        if (!QImage::fromData(bytes.left(length), format).isNull())
            return bytes.left(length);
    }
    return {};
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A picture of up to 16 colours with runs and stretches of single pixels, so
// that its run-length bitmap holds both kinds of code.
inline QImage RunsAndSinglesImage(QSize size) {
    QImage image(size, QImage::Format_Indexed8);
    image.setColorCount(16);
    for (int i = 0; i < 16; ++i)
        image.setColor(i, qRgb(i * 16, 255 - i * 16, (i * 97) % 256));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x < size.width() / 2 ? (y / 3) % 16 : (x * 5 + y) % 16);
    return image;
}

// A bitmap file of a paletted picture in run lengths of 8 bits a pixel (or
// 4): runs as a count and a value, stretches of three or more single pixels
// as they stand, padded to two bytes, each row ended but the last, whose end
// is the end of the picture. Some writers also code each row's padding, as a
// last run to the padded end of the row.
inline QByteArray RunLengthBmpBytes(const QImage& indexed, bool fourBits,
                                    bool codePadding = false) {
    const auto add32 = [](QByteArray& bytes, quint32 value) {
        char le[4];
        qToLittleEndian(value, le);
        bytes.append(le, 4);
    };
    const auto add16 = [](QByteArray& bytes, quint16 value) {
        char le[2];
        qToLittleEndian(value, le);
        bytes.append(le, 2);
    };
    const int width = indexed.width();
    const auto value = [&](int pixel) {
        return static_cast<char>(fourBits ? (pixel << 4 | pixel) : pixel);
    };
    QByteArray codes;
    for (int y = indexed.height() - 1; y >= 0; --y) {
        const uchar* row = indexed.constScanLine(y);
        int x = 0;
        const auto runAt = [&](int at) {
            int run = 1;
            while (at + run < width && run < 255 && row[at + run] == row[at])
                ++run;
            return run;
        };
        while (x < width) {
            if (runAt(x) >= 3) {
                const int run = runAt(x);
                codes += static_cast<char>(run);
                codes += value(row[x]);
                x += run;
                continue;
            }
            int singles = 0;
            while (x + singles < width && singles < 255 && runAt(x + singles) < 3)
                ++singles;
            if (singles < 3) {
                for (int i = 0; i < singles; ++i) {
                    codes += '\x01';
                    codes += value(row[x + i]);
                }
            } else {
                codes += '\0';
                codes += static_cast<char>(singles);
                QByteArray stretch;
                for (int i = 0; i < singles; ++i) {
                    if (!fourBits)
                        stretch += static_cast<char>(row[x + i]);
                    else if (i % 2 == 0)
                        stretch += static_cast<char>(row[x + i] << 4);
                    else
                        stretch[stretch.size() - 1] =
                            static_cast<char>(stretch.back() | row[x + i]);
                }
                if (stretch.size() % 2)
                    stretch += '\0';
                codes += stretch;
            }
            x += singles;
        }
        const int paddedWidth = fourBits ? (width * 4 + 31) / 32 * 8 : (width + 3) / 4 * 4;
        if (codePadding && paddedWidth > width) {
            codes += static_cast<char>(paddedWidth - width);
            codes += '\0';
        }
        codes += y > 0 ? QByteArray("\0\0", 2) : QByteArray("\0\1", 2);
    }
    const int colours = indexed.colorCount();
    const quint32 offset = 14 + 40 + 4 * colours;
    QByteArray bmp("BM");
    add32(bmp, offset + codes.size());
    add32(bmp, 0);
    add32(bmp, offset);
    add32(bmp, 40);
    add32(bmp, static_cast<quint32>(width));
    add32(bmp, static_cast<quint32>(indexed.height()));
    add16(bmp, 1);
    add16(bmp, fourBits ? 4 : 8);
    add32(bmp, fourBits ? 2 : 1);
    add32(bmp, codes.size());
    add32(bmp, 2835);
    add32(bmp, 2835);
    add32(bmp, colours);
    add32(bmp, 0);
    for (int i = 0; i < colours; ++i) {
        const QRgb colour = indexed.color(i);
        bmp += static_cast<char>(qBlue(colour));
        bmp += static_cast<char>(qGreen(colour));
        bmp += static_cast<char>(qRed(colour));
        bmp += '\0';
    }
    return bmp + codes;
}

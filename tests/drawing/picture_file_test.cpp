#include "drawing/picture_file.h"
#include "picture_files.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

QByteArray littleEndian32(qint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((static_cast<quint32>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

// The same BMP stored top row first: its height negative.
QByteArray topRowFirst(QByteArray bmp) {
    const qint32 height = qFromLittleEndian<qint32>(bmp.constData() + 22);
    bmp.replace(22, 4, littleEndian32(-height));
    return bmp;
}

// A JPEG whose header carries a whole small JPEG of its own, as a camera's
// thumbnail, end marker and all.
QByteArray withThumbnail(const QByteArray& jpeg) {
    const QByteArray thumbnail = PictureBytes(PatternedImage({16, 12}), "JPG");
    const QByteArray body = QByteArray("Exif\0\0", 6) + thumbnail;
    QByteArray segment("\xFF\xE1");
    segment += static_cast<char>(((body.size() + 2) >> 8) & 0xFF);
    segment += static_cast<char>((body.size() + 2) & 0xFF);
    return jpeg.left(2) + segment + body + jpeg.mid(2);
}

// A GIF of four colours as a small program writes one: a clear code before
// every second pixel keeps every code three bits wide.
QByteArray GifBytes(QSize size) {
    QByteArray gif("GIF89a");
    const auto add16 = [&gif](int value) {
        gif += static_cast<char>(value & 0xFF);
        gif += static_cast<char>((value >> 8) & 0xFF);
    };
    add16(size.width());
    add16(size.height());
    gif += '\x81'; // a colour table of four
    gif += QByteArray(2, '\0');
    gif += QByteArray("\0\0\0\xFF\0\0\0\xFF\0\0\0\xFF", 12);
    gif += '\x2C';
    add16(0);
    add16(0);
    add16(size.width());
    add16(size.height());
    gif += '\0';
    gif += '\x02'; // the first codes' size: four colours
    constexpr int Clear = 4;
    constexpr int End = 5;
    QByteArray codes;
    quint32 bits = 0;
    int held = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << held;
        for (held += 3; held >= 8; held -= 8, bits >>= 8)
            codes += static_cast<char>(bits & 0xFF);
    };
    const int pixels = size.width() * size.height();
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            put(Clear);
        put((i / 7 + i % size.width()) % 4);
    }
    put(End);
    if (held > 0)
        codes += static_cast<char>(bits & 0xFF);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += static_cast<char>(block.size());
        gif += block;
    }
    gif += '\0';
    gif += '\x3B';
    return gif;
}

qsizetype bmpPixelOffset(const QByteArray& bmp) {
    return qFromLittleEndian<quint32>(bmp.constData() + 10);
}

// A bitmap made by hand: a header of `headerSize` bytes, bit fields' masks
// after a short header when `masks` holds them, a colour table and rows.
QByteArray handBmp(quint32 headerSize, qint32 width, qint32 height, quint16 bits,
                   quint32 compression, const QByteArray& masks, const QByteArray& colours,
                   const QByteArray& rows) {
    QByteArray header = littleEndian32(static_cast<qint32>(headerSize)) + littleEndian32(width) +
                        littleEndian32(height) + QByteArray("\x01\x00", 2);
    header += static_cast<char>(bits & 0xFF);
    header += static_cast<char>(bits >> 8);
    header += littleEndian32(static_cast<qint32>(compression)) + littleEndian32(rows.size()) +
              littleEndian32(2835) + littleEndian32(2835) + littleEndian32(0) + littleEndian32(0);
    header += QByteArray(static_cast<qsizetype>(headerSize) - header.size(), '\0');
    if (headerSize >= 108)
        header.replace(40, masks.size(), masks);
    const QByteArray before = header + (headerSize >= 108 ? QByteArray() : masks) + colours;
    const qint32 offset = 14 + static_cast<qint32>(before.size());
    return "BM" + littleEndian32(offset + static_cast<qint32>(rows.size())) + littleEndian32(0) +
           littleEndian32(offset) + before + rows;
}

// A picture of 16-bit bit fields, five, six and five bits of red, green and
// blue, 7 pixels wide: every row padded by two bytes.
QByteArray bitFieldBmp(quint32 headerSize) {
    const QByteArray masks = littleEndian32(0xF800) + littleEndian32(0x07E0) +
                             littleEndian32(0x001F) + littleEndian32(0);
    QByteArray rows;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            const int pixel = (x * 9 + y * 2000) & 0xFFFF;
            rows += static_cast<char>(pixel & 0xFF);
            rows += static_cast<char>(pixel >> 8);
        }
        rows += QByteArray(2, '\0');
    }
    return handBmp(headerSize, 7, 5, 16, 3, headerSize >= 108 ? masks : masks.left(12),
                   QByteArray(), rows);
}

// A bitmap of 3 x 2 pixels of 8 bits a pixel coded in run lengths, with
// the colours of a grey scale.
QByteArray runLengthRows(const QByteArray& codes) {
    QByteArray colours;
    for (int i = 0; i < 8; ++i)
        colours += littleEndian32(i * 0x202020);
    QByteArray bmp = handBmp(40, 3, 2, 8, 1, QByteArray(), colours, codes);
    return bmp.replace(46, 4, littleEndian32(8));
}

// The same bitmap with the offset of its pixels pointing back to `offset`.
QByteArray withPixelOffset(QByteArray bmp, qint32 offset) {
    return bmp.replace(10, 4, littleEndian32(offset));
}

// A PNG with a text chunk after its picture data that claims far more bytes
// than the file holds, as a damaged file can.
QByteArray withClaimingTextChunk(const QByteArray& png) {
    const QByteArray end = png.right(12);
    QByteArray chunk("\x62\x5A\x00\x00tEXtComment", 15);
    chunk += QByteArray(160, 'x');
    return png.chopped(12) + chunk + end;
}

// A PNG whose header claims a picture far larger than its data can hold.
QByteArray withClaimedSize(QByteArray png, quint32 width, quint32 height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}

// A JPEG whose frame header claims a picture far larger than its scans code.
QByteArray withClaimedJpegSize(QByteArray jpeg, int width, int height) {
    qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        frame = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// A JPEG with a segment whose length is shorter than the length itself.
QByteArray withBogusSegmentLength(const QByteArray& jpeg, char length) {
    return jpeg.left(2) + QByteArray("\xFF\xE1\x00", 3) + length + jpeg.mid(2);
}

// A one-picture icon file holding `picture` (a headless bitmap or a PNG).
QByteArray iconFile(const QByteArray& picture, quint16 kind, int width, int height) {
    QByteArray icon("\0\0", 2);
    icon += static_cast<char>(kind);
    icon += QByteArray("\0\1\0", 3);
    icon += static_cast<char>(width & 0xFF);
    icon += static_cast<char>(height & 0xFF);
    icon += QByteArray("\0\0\1\0\x20\0", 6);
    icon += littleEndian32(static_cast<qint32>(picture.size())) + littleEndian32(22);
    return icon + picture;
}

// An icon of a paletted bitmap as icon editors write one: a header whose
// height counts the colour rows and the mask's, the colours, the rows and an
// opaque one-bit mask.
QByteArray palettedIcon(int bits, int width, int height) {
    const int colours = 1 << bits;
    QByteArray bitmap = littleEndian32(40) + littleEndian32(width) + littleEndian32(2 * height) +
                        QByteArray("\x01\x00", 2);
    bitmap += static_cast<char>(bits);
    bitmap += QByteArray(3 + 4 * 6, '\0');
    for (int i = 0; i < colours; ++i)
        bitmap += littleEndian32(qRgb(i * 255 / colours, 255 - i * 255 / colours, i * 37 % 256));
    const int rowBytes = (width * bits + 31) / 32 * 4;
    for (int y = 0; y < height; ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const int value = (x + 3 * y) % colours;
            const int bit = x * bits;
            row[bit / 8] = static_cast<char>(row[bit / 8] | value << (8 - bits - bit % 8));
        }
        bitmap += row;
    }
    bitmap += QByteArray((width + 31) / 32 * 4 * height, '\0');
    return iconFile(bitmap, 1, width, height);
}

struct PictureCase {
    std::string name;
    QByteArray data;
    const char* format;
};

// Every kind the program reads, as its writers write it.
std::vector<PictureCase> everyKindAsWritten() {
    const QImage runs = RunsAndSinglesImage({37, 12});
    const QByteArray png = PictureBytes(PatternedImage({21, 13}), "PNG");
    const QByteArray qtIcon = PictureBytes(PatternedImage({21, 13}), "ICO");
    QByteArray cursor = qtIcon;
    cursor[2] = '\x02';
    return {
        {"bmp", PictureBytes(PatternedImage({13, 9}), "BMP"), "bmp"},
        {"top row first bmp", topRowFirst(PictureBytes(PatternedImage({13, 9}), "BMP")), "bmp"},
        {"paletted bmp",
         PictureBytes(PatternedImage({13, 9}).convertToFormat(QImage::Format_Indexed8), "BMP"),
         "bmp"},
        {"one-bit bmp",
         PictureBytes(PatternedImage({13, 9}).convertToFormat(QImage::Format_Mono), "BMP"), "bmp"},
        {"bit-field bmp", bitFieldBmp(40), "bmp"},
        {"bit-field bmp of a fifth-version header", bitFieldBmp(124), "bmp"},
        {"run-length bmp of 8 bits", RunLengthBmpBytes(runs, false), "bmp"},
        {"run-length bmp of 4 bits", RunLengthBmpBytes(runs, true), "bmp"},
        {"run-length bmp coding its rows' padding", RunLengthBmpBytes(runs, false, true), "bmp"},
        {"jpeg", PictureBytes(PatternedImage({41, 23}), "JPG"), "jpeg"},
        {"progressive jpeg", PictureBytes(PatternedImage({41, 23}), "JPG", true), "jpeg"},
        {"jpeg with a thumbnail", withThumbnail(PictureBytes(PatternedImage({41, 23}), "JPG")),
         "jpeg"},
        {"gif", GifBytes({21, 13}), "gif"},
        {"png", png, "png"},
        {"icon", qtIcon, "ico"},
        {"cursor", cursor, "ico"},
        {"icon holding a png", iconFile(png, 1, 21, 13), "ico"},
        {"one-bit icon", palettedIcon(1, 21, 13), "ico"},
        {"four-bit icon", palettedIcon(4, 21, 13), "ico"},
        {"eight-bit icon", palettedIcon(8, 21, 13), "ico"},
    };
}

// The whole file is read with its every pixel, and every part of it that
// loses picture data is refused before a decoder sees it.
TEST(WholePictureData, AWholeFileIsReadAndEveryPrefixOfItIsRefused) {
    const QImage runs = RunsAndSinglesImage({37, 12});
    const std::vector<PictureCase> cases = everyKindAsWritten();
    for (const PictureCase& c : cases) {
        const Result<QByteArray> format = WholePictureFormat(c.data);
        ASSERT_TRUE(format.ok()) << c.name << ": " << format.errorMessage().toStdString();
        EXPECT_EQ(*format, QByteArray(c.format)) << c.name;
        const QImage decoded = QImage::fromData(c.data, c.format);
        EXPECT_FALSE(decoded.isNull()) << c.name;
        for (qsizetype length = 0; length < c.data.size(); ++length) {
            if (WholePictureFormat(c.data.left(length)).ok()) {
                ADD_FAILURE() << c.name << " read from its first " << length << " of "
                              << c.data.size() << " bytes";
                break;
            }
        }
    }
    // The run-length walk follows the codes the decoder follows.
    for (const bool fourBits : {false, true}) {
        const QImage decoded = QImage::fromData(RunLengthBmpBytes(runs, fourBits), "bmp");
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
                  runs.convertToFormat(QImage::Format_RGB32))
            << fourBits;
    }
}

// Files damaged at random, a few bytes changed and perhaps cut: whatever the
// walks let through, the decoder reads from the data alone. It reads the same
// picture whatever follows the data, and the same picture twice.
TEST(WholePictureData, WhatTheWalksLetThroughTheDecoderReadsFromTheDataAlone) {
    QRandomGenerator random(20261213);
    for (const PictureCase& c : everyKindAsWritten()) {
        int letThrough = 0;
        for (int round = 0; round < 1500; ++round) {
            QByteArray damaged = c.data;
            const int changes = 1 + int(random.bounded(3));
            for (int i = 0; i < changes; ++i)
                damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
            if (random.bounded(3) == 0)
                damaged.truncate(random.bounded(int(damaged.size())));
            const Result<QByteArray> format = WholePictureFormat(damaged);
            if (!format)
                continue;
            ++letThrough;
            // Compared as drawn: a colour index beyond its table is black.
            const auto decoded = [&](const QByteArray& bytes) {
                return QImage::fromData(bytes, format->constData())
                    .convertToFormat(QImage::Format_ARGB32);
            };
            const QImage read = decoded(damaged);
            const QImage followedByZeros = decoded(damaged + QByteArray(4096, '\0'));
            const QImage followedByOnes = decoded(damaged + QByteArray(4096, '\xFF'));
            const QImage again = decoded(damaged);
            // A decoder may refuse the data with more after it, never read
            // another picture from it. The JPEG decoder reads a scan whose
            // codes were damaged ahead into whatever bytes follow its end, as
            // its fastest path does, so a JPEG is only read twice.
            const auto same = [&](const QImage& other) {
                return QByteArray(c.format) == "jpeg" || other.isNull() || other == read;
            };
            if (!same(followedByZeros) || !same(followedByOnes) || again != read) {
                ADD_FAILURE() << c.name << " damaged in round " << round
                              << " reads beyond its data";
                break;
            }
        }
        EXPECT_GT(letThrough, 0) << c.name;
    }
}

struct DataCase {
    std::string name;
    QByteArray data;
    bool whole;
};

TEST(WholePictureData, OnlyDataThatReachesTheEndOfItsPictureIsWhole) {
    // An odd width: every row of a 24-bit picture carries padding.
    const QByteArray bmp = PictureBytes(PatternedImage({61, 40}), "BMP");
    const QByteArray paletted =
        PictureBytes(PatternedImage({61, 40}).convertToFormat(QImage::Format_Indexed8), "BMP");
    const QByteArray mono =
        PictureBytes(PatternedImage({61, 40}).convertToFormat(QImage::Format_Mono), "BMP");
    const QByteArray jpeg = PictureBytes(PatternedImage({301, 200}), "JPG");
    const QByteArray progressive = PictureBytes(PatternedImage({301, 200}), "JPG", true);
    const QByteArray thumbnailed = withThumbnail(jpeg);
    const QByteArray png = PictureBytes(PatternedImage({61, 40}), "PNG");
    const QByteArray gif = GifBytes({61, 40});
    const QByteArray runLength = RunLengthBmpBytes(RunsAndSinglesImage({150, 150}), false);
    const QByteArray bitFields = bitFieldBmp(40);
    ASSERT_EQ(QImage::fromData(gif).size(), QSize(61, 40));
    ASSERT_FALSE(bmp.isEmpty() || paletted.isEmpty() || mono.isEmpty() || jpeg.isEmpty() ||
                 progressive.isEmpty() || png.isEmpty());
    ASSERT_EQ(bmp.size() - bmpPixelOffset(bmp), 40 * 184); // 61 * 3 bytes padded to 184
    ASSERT_EQ(bmpPixelOffset(paletted), 14 + 40 + 256 * 4);
    // What the walks are for: the decoder alone reads these as pictures.
    const QByteArray runLengthCut = DecodableHalf(runLength, "bmp");
    ASSERT_FALSE(runLengthCut.isEmpty());
    ASSERT_FALSE(QImage::fromData(withPixelOffset(paletted, 20).chopped(64), "bmp").isNull());

    // A header the decoder reads as the oldest kind, or with a size, depth or
    // coding no picture has: 29 bytes of it would decode as 255 x 1.
    QByteArray unknownHeader("BM\x1D\0\0\0\0\0\0\0\x1A\0\0\0\x10\0\0\0\xFF\0\x01\0\x01\0\x18\0",
                             26);
    unknownHeader += "abc";
    const auto header = [&](int at, qint32 value) {
        QByteArray damaged = bmp;
        return damaged.replace(at, 4, littleEndian32(value));
    };
    const auto depth = [&](char bits) {
        QByteArray damaged = bmp;
        damaged[28] = bits;
        return damaged;
    };

    const std::vector<DataCase> cases = {
        {"bmp", bmp, true},
        {"bmp with bytes after its rows", bmp + "tail", true},
        {"bmp without its last row's padding", bmp.chopped(1), false},
        {"bmp cut to half", bmp.left(bmp.size() / 2), false},
        {"bmp cut after its headers", bmp.left(bmpPixelOffset(bmp)), false},
        {"top row first bmp", topRowFirst(bmp), true},
        {"top row first bmp cut to half", topRowFirst(bmp).left(bmp.size() / 2), false},
        {"paletted bmp", paletted, true},
        {"paletted bmp cut by one row", paletted.chopped(64), false},
        {"one-bit bmp", mono, true},
        {"one-bit bmp cut by one byte", mono.chopped(1), false},
        // The decoder takes the pixels from behind the colour table, or the
        // masks, when the offset points back into them.
        {"paletted bmp whose offset points into its header", withPixelOffset(paletted, 20), true},
        {"the same cut by one row", withPixelOffset(paletted, 20).chopped(64), false},
        {"paletted bmp whose offset points into its colours cut by one row",
         withPixelOffset(paletted, 600).chopped(64), false},
        {"bit-field bmp whose offset points into its masks", withPixelOffset(bitFields, 58), true},
        {"the same cut by one row", withPixelOffset(bitFields, 58).chopped(16), false},
        {"run-length bmp", runLength, true},
        // Rows of three pixels, their padding coded too, as common writers do.
        {"run-length bmp whose runs reach the padded end of their rows",
         runLengthRows(QByteArray("\x04\x05\0\0\x02\x06\x02\x07\0\0\0\x01", 12)), true},
        {"run-length bmp whose run passes the padded end of its row",
         runLengthRows(QByteArray("\x05\x05\0\0\x04\x06\0\0\0\x01", 10)), false},
        {"run-length bmp whose values as they stand pass the end of their row",
         runLengthRows(QByteArray("\0\x04\x01\x02\x03\x04\0\0\x04\x06\0\x01", 12)), false},
        {"run-length bmp whose row ends before its last pixel",
         runLengthRows(QByteArray("\x02\x05\0\0\x04\x06\0\x01", 8)), false},
        {"run-length bmp that ends before its last row",
         runLengthRows(QByteArray("\x04\x05\0\x01", 4)), false},
        {"run-length bmp that moves over pixels",
         runLengthRows(QByteArray("\0\x02\x01\x00\x02\x05\0\0\x04\x06\0\x01", 12)), false},
        {"run-length bmp with bytes after its end", runLength + "tail", true},
        {"run-length bmp cut to half", runLength.left(runLength.size() / 2), false},
        {"run-length bmp cut where its decoder reads on", runLengthCut, false},
        {"run-length bmp without its end of picture", runLength.chopped(2), false},
        {"bmp of a header size the decoder reads as another", unknownHeader, false},
        {"bmp of width 0", header(18, 0), false},
        {"bmp of a negative width", header(18, -61), false},
        {"bmp of height 0", header(22, 0), false},
        {"bmp of 2 bits a pixel", depth(2), false},
        {"bmp of an unknown coding", header(30, 5), false},
        {"bmp of a run-length coding at 24 bits", header(30, 1), false},
        {"jpeg", jpeg, true},
        {"jpeg with bytes after its end", jpeg + QByteArray("\xFF\xD8 saved twice", 14), true},
        {"jpeg without the last byte of its end", jpeg.chopped(1), false},
        {"jpeg without its end", jpeg.chopped(2), false},
        {"jpeg cut to half", jpeg.left(jpeg.size() / 2), false},
        {"progressive jpeg", progressive, true},
        {"progressive jpeg cut to half", progressive.left(progressive.size() / 2), false},
        {"jpeg with a thumbnail", thumbnailed, true},
        // The thumbnail's end marker is no end of the picture.
        {"jpeg with a thumbnail cut to half", thumbnailed.left(thumbnailed.size() / 2), false},
        // The decoder only warns of such a length and reads on.
        {"jpeg with a segment length of 0 cut to half",
         withBogusSegmentLength(jpeg, '\0').left(jpeg.size() / 2), false},
        {"jpeg with a segment length of 1 cut to half",
         withBogusSegmentLength(jpeg, '\1').left(jpeg.size() / 2), false},
        // Its decoder would take the memory of the whole claim, then fill it
        // grey past the little its scans code.
        {"jpeg whose header claims far more than its scans code",
         withClaimedJpegSize(jpeg, 8000, 6000), false},
        {"progressive jpeg whose header claims far more than its scans code",
         withClaimedJpegSize(progressive, 8000, 6000), false},
        {"gif", gif, true},
        {"gif with bytes after its end", gif + "tail", true},
        {"gif without its trailer", gif.chopped(1), false},
        {"gif cut to half", gif.left(gif.size() / 2), false},
        {"gif cut inside its screen descriptor", gif.left(10), false},
        {"gif with an extension after its picture", gif.chopped(1) + QByteArray("!\xF9\0;", 4),
         true},
        {"gif with a block no gif has", gif.chopped(1) + "\x42\x3B", false},
        {"png", png, true},
        {"png with bytes after its end", png + "tail", true},
        {"png without its end chunk", png.chopped(12), false},
        {"png cut to half", png.left(png.size() / 2), false},
        {"png whose text chunk claims more than the file holds", withClaimingTextChunk(png), false},
        {"png whose header claims far more than its data holds", withClaimedSize(png, 60000, 60000),
         false},
        {"no picture", QByteArray("not a picture"), false},
        {"nothing", QByteArray(), false},
    };
    for (const DataCase& c : cases) {
        const Result<QByteArray> format = WholePictureFormat(c.data);
        EXPECT_EQ(format.ok(), c.whole) << c.name;
    }
    ASSERT_EQ(withClaimingTextChunk(png).size() - png.size(), 175);
}

// A refusal says why: a file cut short, a damaged one, or one of a kind the
// program does not read.
TEST(WholePictureData, ARefusalSaysWhyTheFileIsNotRead) {
    const QByteArray bmp = PictureBytes(PatternedImage({61, 40}), "BMP");
    QByteArray damaged = bmp;
    damaged[28] = '\x02';
    EXPECT_EQ(WholePictureFormat(bmp.chopped(1)).errorMessage(),
              QStringLiteral("The file ends before its picture does."));
    EXPECT_EQ(WholePictureFormat(damaged).errorMessage(),
              QStringLiteral("The file is damaged: its picture cannot be read whole."));
    EXPECT_TRUE(
        WholePictureFormat("II*\0 a tiff")
            .errorMessage()
            .startsWith(QStringLiteral("The file is not a picture of a kind the program reads")));
}

// Every picture file is read whole as it always was; one cut short, even
// where its decoder would show the part it holds, is refused naming the file.
TEST(WholePictureData, AnOwnPictureFileCutShortIsRefusedAndAWholeOneReadAsBefore) {
    QTemporaryDir folder;
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"odd.bmp", PictureBytes(PatternedImage({61, 40}), "BMP")},
        {"door.jpg", PictureBytes(PatternedImage({301, 200}), "JPG")},
        {"porch.jpeg", PictureBytes(PatternedImage({301, 200}), "JPG", true)},
        // Its name says JPEG; its bytes are a BMP.
        {"gate.jpg", PictureBytes(PatternedImage({61, 40}), "BMP")},
        {"fence.png", PictureBytes(PatternedImage({61, 40}), "PNG")},
        {"arbour.gif", GifBytes({61, 40})},
        {"pergola.bmp", RunLengthBmpBytes(RunsAndSinglesImage({150, 150}), false)},
        {"trellis.bmp", RunLengthBmpBytes(RunsAndSinglesImage({151, 99}), true)},
        {"handle.ico", PictureBytes(PatternedImage({61, 40}), "ICO")},
        {"hinge.ppm", PictureBytes(PatternedImage({61, 40}), "PPM")},
        {"hinge.pgm", PictureBytes(PatternedImage({61, 40}), "PGM")},
        {"hinge.pbm", PictureBytes(PatternedImage({61, 40}), "PBM")},
        {"latch.xpm", PictureBytes(PatternedImage({61, 40}), "XPM")},
        {"bolt.xbm", PictureBytes(PatternedImage({61, 40}), "XBM")},
    };
    for (const auto& f : files) {
        const QString whole = folder.filePath(QString::fromLatin1(f.name));
        ASSERT_TRUE(WriteFileBytes(whole, f.bytes)) << f.name;
        const Result<QImage> read = ReadPictureFile(whole);
        ASSERT_TRUE(read.ok()) << f.name << ": " << read.errorMessage().toStdString();
        EXPECT_EQ(*read, QImage(whole)) << f.name;

        const QString cut = folder.filePath(QStringLiteral("cut_") + QString::fromLatin1(f.name));
        ASSERT_TRUE(WriteFileBytes(cut, f.bytes.left(f.bytes.size() / 2))) << f.name;
        const Result<QImage> refused = ReadPictureFile(cut);
        ASSERT_FALSE(refused.ok()) << f.name;
        EXPECT_TRUE(refused.errorMessage().startsWith(cut + u'\n')) << f.name;
    }
}

} // namespace

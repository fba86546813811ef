/*
 * Tests CheckWholePictureData, which judges from the bytes alone whether a BMP, JPEG or GIF
 * reaches the end of its picture. It also tests ReadPictureFile, which reads a file as QImage does
 * but refuses one cut short with an error that begins with the file's path. Pictures come from
 * PictureBytes of a PatternedImage. Helpers here flip a BMP to top-row-first, plant a complete
 * JPEG thumbnail in a JPEG header and write a small four-colour GIF by hand. PNG data and plain
 * text pass the check.
 */
#include "picture_files.h"
#include "special/special_designer_picture.h"
#include "stored_construction/picture_file.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes the lowest byte first, as BMP header fields are stored; it is used here for the negated
// height.
QByteArray littleEndian32(qint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((static_cast<quint32>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

// The same BMP stored top row first: its height negative.
QByteArray topRowFirst(QByteArray bmp) {
    // Offset 22 is the height field of the BMP info header (14-byte file header, then size and
    // width). A negative height means rows run top to bottom, and the pixel data keeps its length.
    const qint32 height = qFromLittleEndian<qint32>(bmp.constData() + 22);
    bmp.replace(22, 4, littleEndian32(-height));
    return bmp;
}

// A JPEG whose header carries a whole small JPEG of its own, as a camera's
// thumbnail, end marker and all.
QByteArray withThumbnail(const QByteArray& jpeg) {
    // The thumbnail is a full JPEG with its own start and end markers, and "Exif\0\0" heads the
    // APP1 body that carries it.
    const QByteArray thumbnail = PictureBytes(PatternedImage({16, 12}), "JPG");
    const QByteArray body = QByteArray("Exif\0\0", 6) + thumbnail;
    QByteArray segment("\xFF\xE1");
    // The APP1 length is big-endian and counts its own two bytes, hence body.size() + 2.
    segment += static_cast<char>(((body.size() + 2) >> 8) & 0xFF);
    segment += static_cast<char>((body.size() + 2) & 0xFF);
    // The segment goes right after the two-byte start-of-image marker, so the thumbnail's end
    // marker lies inside the picture's headers.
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
    // 0x81 sets the global colour table flag with size field 1, giving 2^(1+1) = 4 entries of
    // three bytes. Those are the 12 bytes written after the background index and aspect bytes.
    gif += '\x81'; // a colour table of four
    gif += QByteArray(2, '\0');
    gif += QByteArray("\0\0\0\xFF\0\0\0\xFF\0\0\0\xFF", 12);
    // 0x2C opens the image descriptor: position 0,0, the full size, and a zero flag byte for no
    // local colour table.
    gif += '\x2C';
    add16(0);
    add16(0);
    add16(size.width());
    add16(size.height());
    gif += '\0';
    gif += '\x02'; // the first codes' size: four colours
    // With a minimum code size of 2, codes 0..3 are colours, 4 clears and 5 ends the data, and
    // codes start three bits wide.
    constexpr int Clear = 4;
    constexpr int End = 5;
    QByteArray codes;
    quint32 bits = 0;
    int held = 0;
    // Each code is placed above the bits already held, least significant first as GIF LZW packing
    // requires, and whole bytes are flushed, so at most seven bits stay held.
    const auto put = [&](int code) {
        bits |= quint32(code) << held;
        for (held += 3; held >= 8; held -= 8, bits >>= 8)
            codes += static_cast<char>(bits & 0xFF);
    };
    const int pixels = size.width() * size.height();
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            put(Clear);
        // The colour index mixes i/7 with the column so neighbouring pixels differ; for width 61,
        // pixel 8 gets (1 + 8) % 4 = 1.
        put((i / 7 + i % size.width()) % 4);
    }
    put(End);
    // Leftover bits go out in a last byte padded with zeros.
    if (held > 0)
        codes += static_cast<char>(bits & 0xFF);
    // Codes go into sub-blocks of at most 255 bytes, each preceded by its length; a zero block and
    // the 0x3B trailer follow.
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
    // Bytes 10..13 of the BMP file header give where the pixel rows begin.
    return qFromLittleEndian<quint32>(bmp.constData() + 10);
}

// One check: the name labels failures, and whole is the expected ok() of CheckWholePictureData.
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
    ASSERT_EQ(QImage::fromData(gif).size(), QSize(61, 40));
    ASSERT_FALSE(bmp.isEmpty() || paletted.isEmpty() || mono.isEmpty() || jpeg.isEmpty() ||
                 progressive.isEmpty() || png.isEmpty());
    // 61 pixels of 3 bytes make 183, padded to the 4-byte multiple 184, and 40 rows give 7360
    // bytes after the pixel offset. So losing even the last padding byte counts as cut.
    ASSERT_EQ(bmp.size() - bmpPixelOffset(bmp), 40 * 184); // 61 * 3 bytes padded to 184

    // Paletted rows are 61 bytes padded to 64, so chopping 64 removes one row. One-bit rows are 61
    // bits, or 8 bytes, so chopping one byte cuts into the last row. A JPEG needs its two-byte end
    // marker, and anything after it, even a second start marker, is allowed. A GIF needs its
    // trailer.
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
        {"gif", gif, true},
        {"gif with bytes after its end", gif + "tail", true},
        {"gif without its trailer", gif.chopped(1), false},
        {"gif cut to half", gif.left(gif.size() / 2), false},
        {"gif cut inside its screen descriptor", gif.left(10), false},
        // Its decoder refuses what is missing.
        {"png cut to half", png.left(png.size() / 2), true},
        {"no picture", QByteArray("not a picture"), true},
    };
    // Only ok() is compared, not the message.
    for (const DataCase& c : cases) {
        const Status whole = CheckWholePictureData(c.data);
        EXPECT_EQ(whole.ok(), c.whole) << c.name;
    }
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
    };
    // Each file is written whole and cut to half. The whole file must read equal to QImage(path).
    // The cut file must fail with its path and a newline at the start of the message, including
    // the PNG that CheckWholePictureData lets through.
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

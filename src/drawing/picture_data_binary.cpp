#include "drawing/whole_picture_data.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <limits>

namespace {

using State = PictureDataState;

quint32 byteAt(const QByteArray& data, qint64 at) {
    return static_cast<quint8>(data.at(at));
}

quint32 littleEndian16(const QByteArray& data, qint64 at) {
    return byteAt(data, at) | byteAt(data, at + 1) << 8;
}

quint32 littleEndian32(const QByteArray& data, qint64 at) {
    return littleEndian16(data, at) | littleEndian16(data, at + 2) << 16;
}

quint32 bigEndian32(const QByteArray& data, qint64 at) {
    return byteAt(data, at) << 24 | byteAt(data, at + 1) << 16 | byteAt(data, at + 2) << 8 |
           byteAt(data, at + 3);
}

// Whether `count` rows of `rowBytes` fit in the data from `start`; counted
// without overflow, whatever a damaged header claims.
bool rowsFit(const QByteArray& data, qint64 start, qint64 rowBytes, qint64 count) {
    const qint64 left = data.size() - start;
    return left >= 0 && (rowBytes == 0 || count <= left / rowBytes);
}

// ---------------------------------------------------------------- bitmaps

// A bitmap file: a 14-byte file header ("BM", size, reserved, offset of the
// pixels), then the picture's header, which begins with its own size. Only
// the header sizes the decoder reads as what they are: it reads any other as
// the oldest kind, so that a few damaged bytes would pass for a picture.
constexpr qint64 BmpFileHeader = 14;
constexpr quint32 BmpCoreHeader = 12;
constexpr quint32 BmpInfoHeader = 40;
constexpr quint32 BmpOs2Header = 64;
constexpr quint32 BmpV4Header = 108;
constexpr quint32 BmpV5Header = 124;
constexpr quint32 BmpUncompressed = 0;
constexpr quint32 BmpRunLength8 = 1;
constexpr quint32 BmpRunLength4 = 2;
constexpr quint32 BmpBitFields = 3;
constexpr qint64 BmpMasks = 12;
constexpr qint64 MostColours = 256;

bool knownBmpHeaderSize(quint32 size) {
    return size == BmpCoreHeader || size == BmpInfoHeader || size == BmpOs2Header ||
           size == BmpV4Header || size == BmpV5Header;
}

// The bit depths with the compressions the decoder reads them with.
bool knownBmpCoding(quint32 bits, quint32 compression) {
    switch (compression) {
    case BmpUncompressed:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BmpRunLength8:
        return bits == 8;
    case BmpRunLength4:
        return bits == 4;
    case BmpBitFields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// Run lengths, walked as the decoder reads them from `at`: pairs of a count
// and a value, or an escape (0 then 0 for the end of a row, 1 for the end of
// the picture, 2 and two bytes for a move, or a count of values as they
// stand, padded to two bytes). The decoder leaves a pixel that no code
// writes as whatever its memory held, so codes that end a row or the picture
// early, or move over pixels, are damage. Common writers code a row's padding
// too, so a run may reach the padded end of its row; one past it, or values
// as they stand past the row's last pixel, the decoder would cut to size and
// then read on from elsewhere.
State runLengthState(const QByteArray& data, qint64 at, qint64 width, qint64 height,
                     bool fourBits) {
    const qint64 paddedWidth = fourBits ? (width * 4 + 31) / 32 * 8 : (width + 3) / 4 * 4;
    const qint64 size = data.size();
    qint64 x = 0;
    qint64 y = 0;
    while (y < height) {
        if (at + 2 > size)
            return State::CutShort;
        const qint64 count = byteAt(data, at);
        const quint32 code = byteAt(data, at + 1);
        at += 2;
        if (count > 0) {
            if (x + count > paddedWidth)
                return State::Damaged;
            x += count;
            continue;
        }
        switch (code) {
        case 0:
            if (x < width)
                return State::Damaged;
            x = 0;
            ++y;
            break;
        case 1:
            return x >= width && y == height - 1 ? State::Whole : State::Damaged;
        case 2:
            if (at + 2 > size)
                return State::CutShort;
            if (byteAt(data, at) != 0 || byteAt(data, at + 1) != 0)
                return State::Damaged;
            at += 2;
            break;
        default: {
            if (x + code > width)
                return State::Damaged;
            const qint64 bytes = fourBits ? (code + 1) / 2 : code;
            at += bytes + bytes % 2;
            if (at > size)
                return State::CutShort;
            x += code;
        }
        }
    }
    return State::Whole;
}

// What the decoder reads of a bitmap whose picture header begins at
// `header`: `fileOffset` is where the file header says the pixels start,
// negative for a bitmap without a file header (an icon's).
State bitmapState(const QByteArray& data, qint64 header, qint64 pixelOffset) {
    if (header + 4 > data.size())
        return State::CutShort;
    const quint32 headerSize = littleEndian32(data, header);
    if (!knownBmpHeaderSize(headerSize))
        return State::Damaged;
    if (header + headerSize > data.size())
        return State::CutShort;
    qint64 width = 0;
    qint64 height = 0;
    quint32 planes = 0;
    quint32 bits = 0;
    quint32 compression = BmpUncompressed;
    qint64 coloursUsed = 0;
    if (headerSize == BmpCoreHeader) {
        width = static_cast<qint16>(littleEndian16(data, header + 4));
        height = static_cast<qint16>(littleEndian16(data, header + 6));
        planes = littleEndian16(data, header + 8);
        bits = littleEndian16(data, header + 10);
    } else {
        width = static_cast<qint32>(littleEndian32(data, header + 4));
        height = static_cast<qint32>(littleEndian32(data, header + 8));
        planes = littleEndian16(data, header + 12);
        bits = littleEndian16(data, header + 14);
        compression = littleEndian32(data, header + 16);
        coloursUsed = littleEndian32(data, header + 32);
    }
    if (planes != 1 || !knownBmpCoding(bits, compression) || width <= 0 || height == 0)
        return State::Damaged;
    // Negative for a picture stored top row first.
    height = std::abs(height);

    // The masks of a bit-field picture follow a short header; the colour
    // table follows both. The pixels start after them, whatever the offset
    // says, since the decoder takes them from there when the offset points
    // back into what it has read.
    qint64 start = header + headerSize;
    if (headerSize < BmpV4Header && compression == BmpBitFields)
        start += BmpMasks;
    if (bits <= 8) {
        const qint64 colours = coloursUsed ? coloursUsed : qint64(1) << bits;
        if (colours > MostColours)
            return State::Damaged;
        start += colours * (headerSize == BmpCoreHeader ? 3 : 4);
    }
    // The decoder also gives up on a file that ends with its colour table.
    if (start >= data.size())
        return State::CutShort;
    start = std::max(start, pixelOffset);

    if (compression == BmpRunLength8 || compression == BmpRunLength4)
        return runLengthState(data, start, width, height, compression == BmpRunLength4);
    // Rows are padded to four bytes.
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return rowsFit(data, start, rowBytes, height) ? State::Whole : State::CutShort;
}

// ---------------------------------------------------------------- icons

// An icon or cursor file: a 6-byte directory head (0, its kind, the count)
// and 16 bytes per picture. The decoder shows the first picture, a PNG or a
// bitmap without its file header whose colour rows are followed by a
// one-bit mask of the same size.
constexpr qint64 IconDirectory = 6;
constexpr qint64 IconEntry = 16;
constexpr quint32 IconKind = 1;
constexpr quint32 CursorKind = 2;
constexpr qint64 IconBitmapHeader = 40;

const QByteArray& pngSignature() {
    static const QByteArray signature("\x89PNG\r\n\x1A\n", 8);
    return signature;
}

// ---------------------------------------------------------------- JPEG

// Markers: 0xFF (any number of them), then the marker's code.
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

// The frames coded with Huffman codes: baseline, extended and progressive.
bool isHuffmanFrame(quint32 code) {
    return code == 0xC0 || code == 0xC1 || code == 0xC2;
}

// The fewest bits the scans of a Huffman-coded frame can hold, from its
// header between `at` and `end`: every 8 x 8 block of a component takes at
// least one bit, its first code. The decoder takes the memory of the whole
// picture the header claims before it reads a scan, and fills what the scans
// do not reach with grey, so a header that claims more than the file could
// code is damage, told before the decoder is let in. 0 when the header
// leaves its height to later (the decoder then reads the height after the
// first scan).
qint64 leastHuffmanCodedBits(const QByteArray& data, qint64 at, qint64 end) {
    if (at + 6 > end)
        return 0;
    const qint64 height = byteAt(data, at + 1) << 8 | byteAt(data, at + 2);
    const qint64 width = byteAt(data, at + 3) << 8 | byteAt(data, at + 4);
    const qint64 components = byteAt(data, at + 5);
    if (at + 6 + 3 * components > end)
        return 0;
    qint64 widest = 1;
    qint64 tallest = 1;
    for (qint64 i = 0; i < components; ++i) {
        const quint32 sampling = byteAt(data, at + 6 + 3 * i + 1);
        widest = std::max<qint64>(widest, sampling >> 4);
        tallest = std::max<qint64>(tallest, sampling & 0x0F);
    }
    qint64 blocks = 0;
    for (qint64 i = 0; i < components; ++i) {
        const quint32 sampling = byteAt(data, at + 6 + 3 * i + 1);
        const qint64 across = (width * (sampling >> 4) + widest - 1) / widest;
        const qint64 down = (height * (sampling & 0x0F) + tallest - 1) / tallest;
        blocks = std::max(blocks, ((across + 7) / 8) * ((down + 7) / 8));
    }
    return blocks;
}

// Where the coded data of a scan that begins at `at` ends: at the 0xFF of the
// next marker; nothing when the data ends first. Inside the coded data 0xFF
// 0x00 is a data byte, and the restart markers belong to the scan.
std::optional<qint64> scanEnd(const QByteArray& data, qint64 at) {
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

// ---------------------------------------------------------------- GIF

// A 6-byte signature and a 7-byte screen descriptor, its colour table, then
// blocks up to the trailer: extensions and pictures, each ending in a run of
// sized sub-blocks closed by an empty one.
constexpr qint64 GifScreenDescriptorEnd = 13;
constexpr quint32 GifExtension = 0x21;
constexpr quint32 GifPicture = 0x2C;
constexpr quint32 GifTrailer = 0x3B;
constexpr qint64 GifPictureDescriptor = 9;
constexpr quint32 GifColourTableFlag = 0x80;

qint64 gifColourTableBytes(quint32 packed) {
    return (packed & GifColourTableFlag) ? qint64(3) << ((packed & 0x07) + 1) : 0;
}

// Where a run of sub-blocks that begins at `at` ends; nothing when the data
// ends first.
std::optional<qint64> gifSubBlocksEnd(const QByteArray& data, qint64 at) {
    while (at < data.size()) {
        const quint32 size = byteAt(data, at++);
        if (size == 0)
            return at;
        at += size;
    }
    return std::nullopt;
}

constexpr int GifLongestCode = 12;
constexpr int GifLargestCodeSize = 8;

// Whether the coded data of a picture, in whole sub-blocks from `at`, codes
// at least `pixels` pixels. The decoder leaves the pixels its codes do not
// reach as they were, so a picture whose codes stop short is damaged though
// its blocks are whole. Only the lengths of the strings the codes stand for
// are kept, never the pixels.
bool gifCodesCover(const QByteArray& data, qint64 at, qint64 pixels) {
    const int firstCodeSize = int(byteAt(data, at++));
    if (firstCodeSize < 1 || firstCodeSize > GifLargestCodeSize)
        return false;
    const int clear = 1 << firstCodeSize;
    const int end = clear + 1;
    std::array<quint16, 1 << GifLongestCode> length{};
    int codeSize = firstCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    quint32 bits = 0;
    int held = 0;
    qint64 coded = 0;
    for (quint32 block = byteAt(data, at++); block != 0; block = byteAt(data, at++)) {
        for (const qint64 blockEnd = at + block; at < blockEnd; ++at) {
            bits |= byteAt(data, at) << held;
            held += 8;
            while (held >= codeSize) {
                const int code = int(bits & ((1u << codeSize) - 1));
                bits >>= codeSize;
                held -= codeSize;
                if (code == clear) {
                    codeSize = firstCodeSize + 1;
                    next = clear + 2;
                    previous = -1;
                    continue;
                }
                if (code == end)
                    return coded >= pixels;
                const auto lengthOf = [&](int c) { return c < clear ? 1 : int(length[c]); };
                int stringLength = 0;
                if (previous < 0) {
                    if (code >= clear)
                        return false;
                    stringLength = 1;
                } else if (code < next) {
                    stringLength = lengthOf(code);
                } else if (code == next) {
                    stringLength = lengthOf(previous) + 1;
                } else {
                    return false;
                }
                if (previous >= 0 && next < int(length.size())) {
                    length[next] = quint16(lengthOf(previous) + 1);
                    ++next;
                    if (next == 1 << codeSize && codeSize < GifLongestCode)
                        ++codeSize;
                }
                coded += stringLength;
                previous = code;
                if (coded >= pixels)
                    return true;
            }
        }
    }
    return coded >= pixels;
}

// ---------------------------------------------------------------- PNG

// The signature, then chunks to the end chunk: each a 4-byte length, a
// 4-byte type, the data and a 4-byte check sum. The header chunk comes first.
constexpr qint64 PngChunkFrame = 12;
constexpr quint32 PngLongestChunk = 0x7FFFFFFF;
constexpr qint64 PngHeaderLength = 13;
// Deflate writes at most 1032 bytes for each byte it keeps, so picture data
// that would grow more than that is not the picture its header promises.
constexpr qint64 DeflateLargestGrowth = 1032;

bool isChunkType(const QByteArray& data, qint64 at) {
    for (qint64 i = at; i < at + 4; ++i) {
        const char c = data.at(i);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// The bits a pixel takes for a colour type, nothing for a combination that
// does not exist.
std::optional<qint64> pngPixelBits(quint32 colourType, quint32 depth) {
    const auto depthIn = [depth](std::initializer_list<quint32> depths) {
        return std::find(depths.begin(), depths.end(), depth) != depths.end();
    };
    switch (colourType) {
    case 0: // grey
        return depthIn({1, 2, 4, 8, 16}) ? std::optional<qint64>(depth) : std::nullopt;
    case 3: // palette
        return depthIn({1, 2, 4, 8}) ? std::optional<qint64>(depth) : std::nullopt;
    case 2: // red, green, blue
        return depthIn({8, 16}) ? std::optional<qint64>(3 * depth) : std::nullopt;
    case 4: // grey and alpha
        return depthIn({8, 16}) ? std::optional<qint64>(2 * depth) : std::nullopt;
    case 6: // red, green, blue and alpha
        return depthIn({8, 16}) ? std::optional<qint64>(4 * depth) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<PictureDataState> BmpDataState(const QByteArray& data) {
    if (!data.startsWith("BM"))
        return std::nullopt;
    if (data.size() < BmpFileHeader)
        return State::CutShort;
    return bitmapState(data, BmpFileHeader, littleEndian32(data, 10));
}

std::optional<PictureDataState> IconDataState(const QByteArray& data) {
    if (data.size() < IconDirectory + IconEntry)
        return std::nullopt;
    const quint32 kind = littleEndian16(data, 2);
    const qint64 entry = IconDirectory;
    const quint32 planes = littleEndian16(data, entry + 4);
    const quint32 entryBits = littleEndian16(data, entry + 6);
    const qint64 bytes = littleEndian32(data, entry + 8);
    // The decoder's own test of an icon, which has no signature.
    if (littleEndian16(data, 0) != 0 || (kind != IconKind && kind != CursorKind) ||
        byteAt(data, entry + 3) != 0 || (kind == IconKind && (planes > 1 || entryBits > 32)) ||
        bytes < IconBitmapHeader)
        return std::nullopt;
    if (littleEndian16(data, 4) == 0)
        return State::Damaged;
    const qint64 offset = littleEndian32(data, entry + 12);
    if (offset + bytes > data.size())
        return State::CutShort;
    const QByteArray picture = data.mid(offset, bytes);
    if (picture.startsWith(pngSignature()))
        return PngDataState(picture);

    // The decoder reads the first 40 bytes of the bitmap's header whatever
    // size it gives, takes the width and height from the directory unless
    // they are 0 there (256 and more), and the depth from the header unless
    // it is 0 there.
    const qint64 headerWidth = static_cast<qint32>(littleEndian32(picture, 4));
    const qint64 headerHeight = static_cast<qint32>(littleEndian32(picture, 8));
    const quint32 headerBits = littleEndian16(picture, 14);
    const qint64 width = byteAt(data, entry) ? byteAt(data, entry) : headerWidth;
    const qint64 height = byteAt(data, entry + 1) ? byteAt(data, entry + 1) : headerHeight / 2;
    const quint32 bits = headerBits ? headerBits : entryBits;
    if (width <= 0 || height <= 0)
        return State::Damaged;
    qint64 colourRowBytes = 0;
    qint64 colours = 0;
    const qint64 coloursUsed = littleEndian32(picture, 32);
    switch (bits) {
    case 1:
    case 4:
    case 8:
        colours = coloursUsed ? coloursUsed : qint64(1) << bits;
        if (colours > MostColours)
            return State::Damaged;
        // One-bit rows are read as wide as the decoder's own picture keeps
        // them: packed when it has two colours, a byte a pixel otherwise.
        if (bits == 1)
            colourRowBytes = colours == 2 ? (width + 31) / 32 * 4 : (width + 3) / 4 * 4;
        else
            colourRowBytes = bits == 4 ? (width + 7) / 8 * 4 : (width + 3) / 4 * 4;
        break;
    case 24:
    case 32:
        colourRowBytes = (width * bits + 31) / 32 * 4;
        break;
    default:
        // The decoder refuses 16 bits and leaves any other depth unread.
        return State::Damaged;
    }
    const qint64 maskRowBytes = (width + 31) / 32 * 4;
    const qint64 rowsStart = IconBitmapHeader + colours * 4;
    if (!rowsFit(picture, rowsStart, colourRowBytes + maskRowBytes, height))
        return State::CutShort;
    return State::Whole;
}

std::optional<PictureDataState> JpegDataState(const QByteArray& data) {
    if (data.size() < 2 || byteAt(data, 0) != JpegMark || byteAt(data, 1) != StartOfImage)
        return std::nullopt;
    qint64 at = 2;
    qint64 leastCodedBits = 0;
    qint64 codedBytes = 0;
    for (;;) {
        // Bytes between segments are skipped as the decoder skips them.
        while (at < data.size() && byteAt(data, at) != JpegMark)
            ++at;
        while (at < data.size() && byteAt(data, at) == JpegMark)
            ++at;
        if (at >= data.size())
            return State::CutShort;
        const quint32 code = byteAt(data, at++);
        if (code == EndOfImage)
            return codedBytes * 8 < leastCodedBits ? State::Damaged : State::Whole;
        if (markerStandsAlone(code))
            continue;
        if (at + 2 > data.size())
            return State::CutShort;
        const qint64 length = byteAt(data, at) << 8 | byteAt(data, at + 1);
        // A length shorter than itself: the decoder only warns and reads on
        // from a place no walk can follow.
        if (length < 2)
            return State::Damaged;
        const qint64 segment = at + 2;
        at += length;
        if (at > data.size())
            return State::CutShort;
        if (isHuffmanFrame(code))
            leastCodedBits = std::max(leastCodedBits, leastHuffmanCodedBits(data, segment, at));
        if (code == StartOfScan) {
            const std::optional<qint64> end = scanEnd(data, at);
            if (!end)
                return State::CutShort;
            codedBytes += *end - at;
            at = *end;
        }
    }
}

std::optional<PictureDataState> GifDataState(const QByteArray& data) {
    if (!data.startsWith("GIF87a") && !data.startsWith("GIF89a"))
        return std::nullopt;
    if (data.size() < GifScreenDescriptorEnd)
        return State::CutShort;
    qint64 at = GifScreenDescriptorEnd + gifColourTableBytes(byteAt(data, 10));
    bool pictureSeen = false;
    while (at < data.size()) {
        const quint32 block = byteAt(data, at++);
        if (block == GifTrailer)
            return State::Whole;
        if (block == GifExtension) {
            ++at; // its label
        } else if (block == GifPicture) {
            if (at + GifPictureDescriptor > data.size())
                return State::CutShort;
            const qint64 pixels =
                qint64(littleEndian16(data, at + 4)) * littleEndian16(data, at + 6);
            at += GifPictureDescriptor + gifColourTableBytes(byteAt(data, at + 8));
            const std::optional<qint64> end = gifSubBlocksEnd(data, at + 1);
            if (!end)
                return State::CutShort;
            // The picture shown is the first; the others only have to be whole.
            if (!pictureSeen && !gifCodesCover(data, at, pixels))
                return State::Damaged;
            pictureSeen = true;
            at = *end;
            continue;
        } else {
            return State::Damaged;
        }
        const std::optional<qint64> end = gifSubBlocksEnd(data, at);
        if (!end)
            return State::CutShort;
        at = *end;
    }
    return State::CutShort;
}

std::optional<PictureDataState> PngDataState(const QByteArray& data) {
    const QByteArray& signature = pngSignature();
    if (!data.startsWith(signature))
        return std::nullopt;
    qint64 at = signature.size();
    qint64 rawBytes = 0;
    qint64 pictureDataBytes = 0;
    bool headerRead = false;
    for (;;) {
        if (at + PngChunkFrame > data.size())
            return State::CutShort;
        const quint32 length = bigEndian32(data, at);
        if (length > PngLongestChunk || !isChunkType(data, at + 4))
            return State::Damaged;
        const QByteArray type = data.mid(at + 4, 4);
        const qint64 chunkData = at + 8;
        at = chunkData + length + 4;
        // A length that runs past the end is not read into memory first.
        if (at > data.size())
            return State::CutShort;
        if (!headerRead) {
            if (type != "IHDR" || length != PngHeaderLength)
                return State::Damaged;
            const qint64 width = bigEndian32(data, chunkData);
            const qint64 height = bigEndian32(data, chunkData + 4);
            const std::optional<qint64> pixelBits =
                pngPixelBits(byteAt(data, chunkData + 9), byteAt(data, chunkData + 8));
            if (width == 0 || height == 0 || width > PngLongestChunk || height > PngLongestChunk ||
                !pixelBits || byteAt(data, chunkData + 12) > 1)
                return State::Damaged;
            // Without the byte that starts each row, and for interlaced
            // pictures too, the least they decompress to.
            const qint64 rowBytes = (width * *pixelBits + 7) / 8;
            rawBytes = rowBytes > std::numeric_limits<qint64>::max() / height
                           ? std::numeric_limits<qint64>::max()
                           : rowBytes * height;
            headerRead = true;
        } else if (type == "IDAT") {
            pictureDataBytes += length;
        } else if (type == "IEND") {
            if (pictureDataBytes == 0 || rawBytes / DeflateLargestGrowth > pictureDataBytes)
                return State::Damaged;
            return State::Whole;
        }
    }
}

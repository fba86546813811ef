#include "stored_construction/whole_picture_data.h"

#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <string_view>

// The portable maps are read as their decoder reads them, byte for byte:
// where it reads a number, the walk reads the same bytes in the same way.
// Where the decoder would read a value otherwise than the file means it (a
// sample over the largest value, a PBM bit written as a number), the walk
// calls the file damaged rather than let the decoder guess.

namespace {

using State = PictureDataState;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Numbers are kept no larger than this while their digits are read: it is over
// every limit a header or a sample is held to, and a run of digits however long
// cannot overflow it.
constexpr qint64 NumberCeiling = qint64(1) << 40;

void addDigit(qint64& value, char digit) {
    value = std::min(value * 10 + (digit - '0'), NumberCeiling);
}

// Each of these decoders allocates the picture before reading it, and refuses
// a side longer than this.
constexpr qint64 LongestSide = 32767;

bool sideFits(qint64 side) {
    return side >= 1 && side <= LongestSide;
}

// ---------------------------------------------------------------------------
// Portable maps: "P", the kind's digit and a blank, then width, height and
// (but for the bitmaps) the largest sample value, as text. The raw kinds'
// samples follow the byte that ends the last of these; the text kinds' samples
// are numbers like the header's.

constexpr qint64 LargestMaxval = 65535;
// Above this the raw kinds store each sample in two bytes, high byte first.
constexpr qint64 LargestByteSample = 255;

struct NetpbmNumber {
    // CutShort or Damaged when no number could be read.
    std::optional<State> failure;
    qint64 value = 0;
    int digits = 0;
};

qsizetype pastLineEnd(const QByteArray& data, qsizetype at) {
    const qsizetype lineEnd = data.indexOf('\n', at);
    return lineEnd < 0 ? data.size() : lineEnd + 1;
}

// One number as the decoder reads it: blanks and '#' comments before it are
// skipped, and the byte that ends it is taken with it (a '#' takes the rest
// of its line). A number that runs into the end of the data may have lost
// digits: "25" is what is left of "255" cut short.
NetpbmNumber nextNetpbmNumber(const QByteArray& data, qsizetype& at) {
    NetpbmNumber number;
    while (at < data.size()) {
        const char c = data.at(at++);
        if (isDigit(c)) {
            addDigit(number.value, c);
            ++number.digits;
            continue;
        }
        if (number.digits > 0) {
            if (c == '#')
                at = pastLineEnd(data, at);
            return number;
        }
        if (c == '#')
            at = pastLineEnd(data, at);
        else if (!isBlank(c))
            return {State::Damaged};
    }
    return {State::CutShort};
}

// The raw kinds' samples, read in whole rows.
State netpbmRawSamplesState(const QByteArray& data, qsizetype at, char kind, qint64 width,
                            qint64 height, qint64 maxval) {
    const bool bitmap = kind == '4';
    const qint64 channels = kind == '6' ? 3 : 1;
    const qint64 sampleBytes = maxval > LargestByteSample ? 2 : 1;
    const qint64 rowBytes = bitmap ? (width + 7) / 8 : width * channels * sampleBytes;
    const qint64 end = at + rowBytes * height;
    if (data.size() < end)
        return State::CutShort;
    // A sample over the largest value is scaled past the top of a byte and
    // wraps round into another shade.
    if (bitmap || maxval == LargestByteSample || maxval == LargestMaxval)
        return State::Whole;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    for (qint64 i = at; i < end; i += sampleBytes) {
        const qint64 sample = sampleBytes == 2 ? bytes[i] << 8 | bytes[i + 1] : bytes[i];
        if (sample > maxval)
            return State::Damaged;
    }
    return State::Whole;
}

// The text kinds' samples, number by number. A bitmap's pixel is one digit,
// 0 or 1: the decoder reads "10" as one number and keeps its lowest bit,
// where the file means two pixels.
State netpbmTextSamplesState(const QByteArray& data, qsizetype at, char kind, qint64 width,
                             qint64 height, qint64 maxval) {
    const bool bitmap = kind == '1';
    const qint64 samples = width * height * (kind == '3' ? 3 : 1);
    for (qint64 i = 0; i < samples; ++i) {
        const NetpbmNumber sample = nextNetpbmNumber(data, at);
        if (sample.failure)
            return *sample.failure;
        if (sample.value > maxval || (bitmap && sample.digits > 1))
            return State::Damaged;
    }
    return State::Whole;
}

} // namespace

std::optional<PictureDataState> NetpbmDataState(const QByteArray& data) {
    if (data.size() < 2 || data.at(0) != 'P' || data.at(1) < '1' || data.at(1) > '6')
        return std::nullopt;
    if (data.size() < 3)
        return State::CutShort;
    if (!isBlank(data.at(2)))
        return State::Damaged;
    const char kind = data.at(1);
    const bool hasMaxval = kind != '1' && kind != '4';
    qsizetype at = 3;
    const NetpbmNumber width = nextNetpbmNumber(data, at);
    if (width.failure)
        return width.failure;
    const NetpbmNumber height = nextNetpbmNumber(data, at);
    if (height.failure)
        return height.failure;
    NetpbmNumber maxval;
    maxval.value = 1;
    if (hasMaxval) {
        maxval = nextNetpbmNumber(data, at);
        if (maxval.failure)
            return maxval.failure;
    }
    if (!sideFits(width.value) || !sideFits(height.value) || maxval.value < 1 ||
        maxval.value > LargestMaxval)
        return State::Damaged;
    if (kind >= '4')
        return netpbmRawSamplesState(data, at, kind, width.value, height.value, maxval.value);
    return netpbmTextSamplesState(data, at, kind, width.value, height.value, maxval.value);
}

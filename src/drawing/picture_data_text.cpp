#include "drawing/whole_picture_data.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The portable maps, X bitmaps and X pixmaps are read as their decoders read
// them, byte for byte: where one of them reads a number, a hex pair or a
// quoted string, the walk reads the same bytes in the same way. Where the
// decoder would read a value otherwise than the file means it (a sample over
// the largest value, a PBM bit written as a number, a colour it does not
// know), the walk calls the file damaged rather than let the decoder guess.

namespace {

using State = PictureDataState;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isLetterOrDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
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

// ---------------------------------------------------------------------------
// X bitmaps: "#define <name>_width <n>" and "#define <name>_height <n>" on
// two lines of their own, then the rows' bytes written as "0x" and two hex
// digits, eight pixels a byte. The decoder reads the file in pieces of a line
// at most 299 bytes long, and a "0x" counts only with its two digits and one
// byte more in the same piece; a file that ends before its last row leaves
// the rows it lacks white, and the decoder calls that a success.

// The decoder's line buffer holds 300 bytes, one of them for the closing zero.
constexpr qsizetype XbmPiece = 299;
// The lines before the width's must all be shorter than a whole piece, and
// together shorter than this.
constexpr qsizetype XbmHeaderReach = 4096;
// The bytes from a "0x" on that its piece must hold for it to count.
constexpr qsizetype XbmHexReach = 4;

struct Piece {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype size() const { return end - begin; }
};

// Where `c` first stands in [begin, end); `end` when it does not. The search
// stops at `end`, so that a file without line ends is still read in one pass.
qsizetype findWithin(const QByteArray& data, char c, qsizetype begin, qsizetype end) {
    return std::find(data.constData() + begin, data.constData() + end, c) - data.constData();
}

// The next piece as the decoder reads it, from `at`; nullopt at the end of the
// data.
std::optional<Piece> nextXbmPiece(const QByteArray& data, qsizetype& at) {
    if (at >= data.size())
        return std::nullopt;
    const qsizetype reach = std::min(data.size(), at + XbmPiece);
    const qsizetype lineEnd = findWithin(data, '\n', at, reach);
    const Piece piece{at, lineEnd < reach ? lineEnd + 1 : reach};
    at = piece.end;
    return piece;
}

bool holdsZeroByte(const QByteArray& data, const Piece& piece) {
    return findWithin(data, '\0', piece.begin, piece.end) < piece.end;
}

bool endsItsLine(const QByteArray& data, const Piece& piece) {
    return data.at(piece.end - 1) == '\n';
}

bool isXbmNameCharacter(char c) {
    return isLetterOrDigit(c) || c == '_' || c == '.';
}

constexpr std::string_view XbmDefine = "#define";

bool startsWithDefine(const QByteArray& data, const Piece& piece) {
    return piece.size() >= qsizetype(XbmDefine.size()) &&
           std::string_view(data.constData() + piece.begin, XbmDefine.size()) == XbmDefine;
}

// The number a "#define <name> <n>" piece gives: the decoder drops the piece's
// last byte (its line end), skips the word, the name and the blanks around
// it, and reads the rest as a whole number, blanks about it allowed; 0 for
// anything else.
qint64 xbmDefinedNumber(const QByteArray& data, const Piece& piece) {
    qsizetype at = piece.begin + qsizetype(XbmDefine.size());
    const auto skipWhile = [&](auto test) {
        while (at < piece.end && data.at(at) != '\0' && test(data.at(at)))
            ++at;
    };
    const auto isSpaceOrTab = [](char c) { return c == ' ' || c == '\t'; };
    skipWhile(isSpaceOrTab);
    skipWhile(isXbmNameCharacter);
    skipWhile(isSpaceOrTab);
    qsizetype end = piece.end - 1;
    while (at < end && isBlank(data.at(at)))
        ++at;
    while (end > at && isBlank(data.at(end - 1)))
        --end;
    if (at < end && data.at(at) == '-')
        return 0;
    if (at < end && data.at(at) == '+')
        ++at;
    if (at >= end)
        return 0;
    qint64 value = 0;
    for (; at < end; ++at) {
        if (!isDigit(data.at(at)))
            return 0;
        addDigit(value, data.at(at));
    }
    return value;
}

// Where the next "0x" in a piece stands from `from` on; -1 when there is
// none.
qsizetype nextHexMark(const QByteArray& data, const Piece& piece, qsizetype from) {
    for (qsizetype at = from; at + 1 < piece.end; ++at)
        if (data.at(at) == '0' && data.at(at + 1) == 'x')
            return at;
    return -1;
}

// A piece that ends inside a line where a "0x" begins or is still being
// written: the decoder passes over it, and every byte after it lands a pixel
// early.
bool splitsAHexByte(const QByteArray& data, const Piece& piece, qsizetype mark) {
    if (piece.end >= data.size() || endsItsLine(data, piece))
        return false;
    if (mark >= 0)
        return true;
    return data.at(piece.end - 1) == '0' && data.at(piece.end) == 'x';
}

// The decoder's next piece of the rows, and where its first "0x" stands.
// The decoder looks for a "0x" no further than a zero byte.
std::optional<State> readRowsPiece(const QByteArray& data, qsizetype& at, Piece& piece,
                                   qsizetype& mark) {
    const std::optional<Piece> next = nextXbmPiece(data, at);
    if (!next)
        return State::CutShort;
    if (holdsZeroByte(data, *next))
        return State::Damaged;
    piece = *next;
    mark = nextHexMark(data, piece, piece.begin);
    return std::nullopt;
}

// The rows from `at` on, `bytesNeeded` hex bytes in all.
State xbmRowsState(const QByteArray& data, qsizetype at, qint64 bytesNeeded) {
    Piece piece;
    qsizetype mark = -1;
    // The rows begin on the first line with a "0x" in it.
    while (mark < 0)
        if (const std::optional<State> failure = readRowsPiece(data, at, piece, mark))
            return *failure;
    for (qint64 bytesRead = 0; bytesRead < bytesNeeded;) {
        if (mark >= 0 && piece.end - mark >= XbmHexReach) {
            if (!isHexDigit(data.at(mark + 2)) || !isHexDigit(data.at(mark + 3)))
                return State::Damaged;
            // A third digit ("0x1234", as older bitmaps hold sixteen pixels
            // a number) is not read at all; a number that ends the data may
            // have lost its digits after the second.
            const qsizetype after = mark + XbmHexReach;
            if (after >= data.size())
                return State::CutShort;
            if (isXbmNameCharacter(data.at(after)))
                return State::Damaged;
            ++bytesRead;
            mark = nextHexMark(data, piece, mark + 2);
            continue;
        }
        if (splitsAHexByte(data, piece, mark))
            return State::Damaged;
        if (const std::optional<State> failure = readRowsPiece(data, at, piece, mark))
            return *failure;
    }
    return State::Whole;
}

// ---------------------------------------------------------------------------
// X pixmaps: "/* XPM */", then C strings. The first holds width, height,
// number of colours and characters per pixel; one string per colour gives its
// characters and its colour; one string per row of pixels follows. The
// decoder reads nothing but what stands between one double quote and the
// next, wherever the quotes are.

constexpr qint64 MostXpmColours = qint64(64) * 64 * 64 * 64;
constexpr qint64 MostCharactersPerPixel = 15;

struct XpmString {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The next quoted string from `at`; nullopt when the data ends first.
std::optional<XpmString> nextXpmString(const QByteArray& data, qsizetype& at) {
    const qsizetype open = data.indexOf('"', at);
    if (open < 0)
        return std::nullopt;
    const qsizetype close = data.indexOf('"', open + 1);
    if (close < 0)
        return std::nullopt;
    at = close + 1;
    return XpmString{open + 1, close};
}

// The header's four numbers as the decoder scans them: each after blanks, a
// sign allowed; nullopt when one is missing.
std::optional<std::array<qint64, 4>> xpmHeaderNumbers(std::string_view text) {
    std::array<qint64, 4> numbers{};
    size_t at = 0;
    for (qint64& number : numbers) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            negative = text[at++] == '-';
        if (at >= text.size() || !isDigit(text[at]))
            return std::nullopt;
        for (; at < text.size() && isDigit(text[at]); ++at)
            addDigit(number, text[at]);
        if (negative)
            number = -number;
    }
    return numbers;
}

// The colour names the decoder knows, as it compares them: lower case, the
// words run together. The names in the second list come in four shades more,
// "<name>1" to "<name>4"; grey runs in steps from "gray0" to "gray100".
constexpr std::string_view XpmColourNames =
    "aliceblue antiquewhite aquamarine azure beige bisque black blanchedalmond blue blueviolet "
    "brown burlywood cadetblue chartreuse chocolate coral cornflowerblue cornsilk cyan "
    "darkblue darkcyan darkgoldenrod darkgray darkgreen darkgrey darkkhaki darkmagenta "
    "darkolivegreen darkorange darkorchid darkred darksalmon darkseagreen darkslateblue "
    "darkslategray darkslategrey darkturquoise darkviolet deeppink deepskyblue dimgray dimgrey "
    "dodgerblue firebrick floralwhite forestgreen gainsboro ghostwhite gold goldenrod gray "
    "green greenyellow grey honeydew hotpink indianred ivory khaki lavender lavenderblush "
    "lawngreen lemonchiffon lightblue lightcoral lightcyan lightgoldenrod lightgoldenrodyellow "
    "lightgray lightgreen lightgrey lightpink lightsalmon lightseagreen lightskyblue "
    "lightslateblue lightslategray lightslategrey lightsteelblue lightyellow limegreen linen "
    "magenta maroon mediumaquamarine mediumblue mediumorchid mediumpurple mediumseagreen "
    "mediumslateblue mediumspringgreen mediumturquoise mediumvioletred midnightblue mintcream "
    "mistyrose moccasin navajowhite navy navyblue oldlace olivedrab orange orangered orchid "
    "palegoldenrod palegreen paleturquoise palevioletred papayawhip peachpuff peru pink plum "
    "powderblue purple red rosybrown royalblue saddlebrown salmon sandybrown seagreen seashell "
    "sienna skyblue slateblue slategray slategrey snow springgreen steelblue tan thistle "
    "tomato turquoise violet violetred wheat white whitesmoke yellow yellowgreen";

constexpr std::string_view XpmShadedColourNames =
    "antiquewhite aquamarine azure bisque blue brown burlywood cadetblue chartreuse chocolate "
    "coral cornsilk cyan darkgoldenrod darkolivegreen darkorange darkorchid darkseagreen "
    "darkslategray deeppink deepskyblue dodgerblue firebrick gold goldenrod green honeydew "
    "hotpink indianred ivory khaki lavenderblush lemonchiffon lightblue lightcyan "
    "lightgoldenrod lightpink lightsalmon lightskyblue lightsteelblue lightyellow magenta "
    "maroon mediumorchid mediumpurple mistyrose navajowhite olivedrab orange orangered orchid "
    "palegreen paleturquoise palevioletred peachpuff pink plum purple red rosybrown royalblue "
    "salmon seagreen seashell sienna skyblue slateblue slategray snow springgreen steelblue "
    "tan thistle tomato turquoise violetred wheat yellow";

std::unordered_set<std::string_view> wordsOf(std::string_view text) {
    std::unordered_set<std::string_view> words;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        words.insert(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

constexpr qint64 LightestGreyStep = 100;

bool isGreyStep(std::string_view name) {
    if (!name.starts_with("gray") && !name.starts_with("grey"))
        return false;
    const std::string_view step = name.substr(4);
    if (step.empty() || step.size() > 3 || (step.size() > 1 && step.front() == '0') ||
        !std::all_of(step.begin(), step.end(), isDigit))
        return false;
    qint64 value = 0;
    for (const char digit : step)
        addDigit(value, digit);
    return value <= LightestGreyStep;
}

bool isKnownColourName(std::string_view name) {
    static const std::unordered_set<std::string_view> names = wordsOf(XpmColourNames);
    static const std::unordered_set<std::string_view> shaded = wordsOf(XpmShadedColourNames);
    if (names.contains(name) || isGreyStep(name))
        return true;
    const bool endsInShade = name.size() > 1 && name.back() >= '1' && name.back() <= '4';
    return endsInShade && shaded.contains(name.substr(0, name.size() - 1));
}

// "#" and one to four hex digits a channel; a fourth channel (alpha, as
// some programs write it) is dropped by the decoder.
bool isReadableHexColour(std::string_view colour) {
    const std::string_view digits = colour.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return false;
    switch (digits.size()) {
    case 3:
    case 4:
    case 6:
    case 8:
    case 9:
    case 12:
    case 16:
        return true;
    default:
        return false;
    }
}

char toLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isColourKey(std::string_view word) {
    return word == "c" || word == "g" || word == "g4" || word == "m" || word == "s";
}

// The colour a colour string gives, as the decoder picks it: the words after
// the first "c" key (or "g", "g4", "m", in that order of choice) up to the
// next key, run together; empty when there is none.
std::string xpmColourValue(std::string_view keysAndColours) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : keysAndColours) {
        if (isBlank(c)) {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word += toLowerAscii(c);
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    for (const std::string_view key : {"c", "g", "g4", "m"}) {
        const auto found = std::find(words.begin(), words.end(), key);
        if (found == words.end())
            continue;
        std::string colour;
        for (auto next = found + 1; next != words.end() && !isColourKey(*next); ++next)
            colour += *next;
        return colour;
    }
    return {};
}

bool isReadableColour(std::string_view colour) {
    if (colour.empty())
        return false;
    if (colour == "none")
        return true;
    if (colour.front() == '#')
        return isReadableHexColour(colour);
    return isKnownColourName(colour);
}

// The decoder files a pixel's characters under a number made of their last
// four bytes; a byte over 127 is counted with its sign on one side and
// without it on the other, and a zero byte ends the characters early.
bool isPlainCode(std::string_view code) {
    return std::all_of(code.begin(), code.end(),
                       [](char c) { return uchar(c) >= 1 && uchar(c) <= 127; });
}

quint32 xpmCodeKey(std::string_view code) {
    quint32 key = 0;
    for (const char c : code)
        key = key << 8 | quint32(uchar(c));
    return key;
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

std::optional<PictureDataState> XbmDataState(const QByteArray& data) {
    qsizetype at = 0;
    qsizetype headerBytes = 0;
    // The width's line is the first that begins with '#'; a line too long on
    // the way there is taken for no C text at all.
    std::optional<Piece> widthLine;
    while (!widthLine) {
        const std::optional<Piece> piece = nextXbmPiece(data, at);
        if (!piece || piece->size() >= XbmPiece)
            return std::nullopt;
        headerBytes += piece->size();
        if (headerBytes >= XbmHeaderReach)
            return std::nullopt;
        if (data.at(piece->begin) == '#')
            widthLine = piece;
    }
    if (!startsWithDefine(data, *widthLine))
        return std::nullopt;
    if (!endsItsLine(data, *widthLine))
        return State::CutShort;
    const std::optional<Piece> heightLine = nextXbmPiece(data, at);
    if (!heightLine || (heightLine->end == data.size() && !endsItsLine(data, *heightLine)))
        return State::CutShort;
    if (!startsWithDefine(data, *heightLine))
        return State::Damaged;
    const qint64 width = xbmDefinedNumber(data, *widthLine);
    const qint64 height = xbmDefinedNumber(data, *heightLine);
    if (!sideFits(width) || !sideFits(height))
        return State::Damaged;
    return xbmRowsState(data, at, (width + 7) / 8 * height);
}

std::optional<PictureDataState> XpmDataState(const QByteArray& data) {
    if (!data.startsWith("/* XPM"))
        return std::nullopt;
    const auto text = [&data](const XpmString& string) {
        return std::string_view(data.constData() + string.begin, string.end - string.begin);
    };
    qsizetype at = 0;
    const std::optional<XpmString> header = nextXpmString(data, at);
    if (!header)
        return State::CutShort;
    const std::optional<std::array<qint64, 4>> numbers = xpmHeaderNumbers(text(*header));
    if (!numbers)
        return State::Damaged;
    const auto [width, height, colours, charactersPerPixel] = *numbers;
    if (!sideFits(width) || !sideFits(height) || colours < 1 || colours > MostXpmColours ||
        charactersPerPixel < 1 || charactersPerPixel > MostCharactersPerPixel)
        return State::Damaged;

    // Each colour's characters under the decoder's key for them; two
    // different characters under one key would be read as one colour.
    std::unordered_map<quint32, std::string_view> codes;
    for (qint64 i = 0; i < colours; ++i) {
        const std::optional<XpmString> colour = nextXpmString(data, at);
        if (!colour)
            return State::CutShort;
        const std::string_view colourEntry = text(*colour);
        if (qint64(colourEntry.size()) < charactersPerPixel)
            return State::Damaged;
        const std::string_view code = colourEntry.substr(0, charactersPerPixel);
        if (!isPlainCode(code) ||
            !isReadableColour(xpmColourValue(colourEntry.substr(charactersPerPixel))))
            return State::Damaged;
        const auto [entry, added] = codes.emplace(xpmCodeKey(code), code);
        if (!added && entry->second != code)
            return State::Damaged;
    }
    const qint64 rowCharacters = width * charactersPerPixel;
    for (qint64 y = 0; y < height; ++y) {
        const std::optional<XpmString> row = nextXpmString(data, at);
        if (!row)
            return State::CutShort;
        const std::string_view pixels = text(*row);
        // The decoder fills a short row out with the first colour, or with
        // whatever lies past the string's end.
        if (qint64(pixels.size()) < rowCharacters)
            return State::Damaged;
        for (qint64 x = 0; x < rowCharacters; x += charactersPerPixel) {
            const std::string_view code = pixels.substr(x, charactersPerPixel);
            const auto entry = codes.find(xpmCodeKey(code));
            if (!isPlainCode(code) || entry == codes.end() || entry->second != code)
                return State::Damaged;
        }
    }
    return State::Whole;
}

/*
 * Tests the three text-picture walks, NetpbmDataState, XbmDataState and XpmDataState, which read
 * raw bytes and give no state when the bytes are not their kind, or else Whole, CutShort or
 * Damaged. Each walk is held against Qt's decoder through QImage::fromData: any file called Whole
 * must decode, no prefix that drops picture data may be Whole, and bytes called Whole must decode
 * the same whatever follows them. A table of faulty headers and values fixes the state for each
 * fault. Further tests show decoder behaviours the walks must foresee: a cut bitmap read as a
 * success, hex split across 299-byte pieces, and unknown colour names read as black.
 */
#include "picture_files.h"
#include "drawing/whole_picture_data.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using State = PictureDataState;
using Walk = std::optional<PictureDataState> (*)(const QByteArray&);

// Pairs a walk with the format name the decoder is given for the same bytes; the three Netpbm
// kinds share one walk and differ only in that name.
struct Kind {
    Walk walk;
    const char* format;
};

const Kind PortableBitmap{NetpbmDataState, "PBM"};
const Kind PortableGreymap{NetpbmDataState, "PGM"};
const Kind PortablePixmap{NetpbmDataState, "PPM"};
const Kind XBitmap{XbmDataState, "XBM"};
const Kind XPixmap{XpmDataState, "XPM"};

// Each distinct walk once, so a file can be offered to every walk but its own.
const Walk TextWalks[] = {NetpbmDataState, XbmDataState, XpmDataState};

QImage Decoded(const QByteArray& bytes, const char* format) {
    return QImage::fromData(bytes, format);
}

// Samples of two bytes each, high byte first.
QByteArray WideSamples(std::initializer_list<int> samples) {
    QByteArray bytes;
    for (const int sample : samples) {
        // The high byte first: 1000 gives 0x03, then 0xE8.
        bytes += static_cast<char>(sample >> 8);
        bytes += static_cast<char>(sample & 0xFF);
    }
    return bytes;
}

// An X bitmap whose rows stand on one line longer than the decoder's 299-byte
// pieces; `indent` blanks lead the line.
QByteArray XbmOnOneLongLine(int indent) {
    // 99 bytes give a width of 792 pixels on a single row; at six characters each ("0xHH, ") the
    // list runs to 594 characters, past one 299-byte piece.
    constexpr int Bytes = 99;
    QByteArray xbm = "#define long_width " + QByteArray::number(Bytes * 8) +
                     "\n#define long_height 1\nstatic char long_bits[] = {\n" +
                     QByteArray(indent, ' ');
    for (int i = 0; i < Bytes; ++i)
        xbm += "0x" + QByteArray::number(i * 37 % 256, 16).rightJustified(2, '0') + ", ";
    return xbm + "};\n";
}

// Three pixels of red and a second colour.
QByteArray TwoColourXpm(const QByteArray& secondColour, const QByteArray& row) {
    // The header says 3 by 1 pixels, 2 colours and 1 character a pixel; the caller's colour line
    // and row complete the picture.
    return "/* XPM */\nstatic char *x[] = {\n\"3 1 2 1\",\n\". c red\",\n\"" + secondColour +
           "\",\n\"" + row + "\"};\n";
}

QByteArray OneColourXpm(const QByteArray& colour) {
    // Two pixels of the one named colour, so pixel (0,0) shows what the decoder made of the name.
    return "/* XPM */\nstatic char *dot[] = {\n\"2 1 1 1\",\n\". c " + colour + "\",\n\"..\"};\n";
}

// A picture file as a program writes it, and the bytes at its end that its
// picture can do without. The byte that ends its last number is not one of
// them: without it, that number may have lost digits.
struct WholeFile {
    std::string name;
    Kind kind;
    QByteArray bytes;
    QByteArray tail;
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const WholeFile& file, std::ostream* out) {
    *out << file.name;
}

std::vector<WholeFile> WholeFiles() {
    const QImage patterned = PatternedImage({21, 9});
    // The tails show which byte ends the last value. In the wide-sample pixmap the carriage return
    // ends 1000, so only the newline is spare. In XPM the closing quote of the last row is kept.
    // In the raw kinds every byte is sample data, so the tail is empty.
    return {
        {"QtRawPixmap", PortablePixmap, PictureBytes(patterned, "PPM"), ""},
        {"QtRawGreymap", PortableGreymap, PictureBytes(patterned, "PGM"), ""},
        {"QtRawBitmap", PortableBitmap, PictureBytes(patterned, "PBM"), ""},
        {"TextBitmapWithAComment", PortableBitmap,
         "P1\n# a sash's outline\n5 3\n1 1 1 1 1\n1 0 0 0 1\n1 1 1 1 1\n", ""},
        {"TextGreymapWithComments", PortableGreymap,
         "P2 # grey\n4 2 # size\n15\n0 5 # first row\n10 15\n15,10,5,0\n", ""},
        {"TextPixmap", PortablePixmap, "P3\n2 2\n255\n255 0 0  0 255 0\n0 0 255  255 255 255\n",
         ""},
        {"TextPixmapOfWideSamples", PortablePixmap, "P3\n2 1\n1000\n1000 0 500 0 250 1000\r\n",
         "\n"},
        {"RawPixmapWithAComment", PortablePixmap,
         QByteArray("P6\n# made by hand\n2 1\n255\n") + QByteArray("\x10\x20\x30\xF0\xE0\xD0", 6),
         ""},
        {"RawGreymapOfSixteenBits", PortableGreymap,
         "P5 3 2 65535\n" + WideSamples({0, 1, 256, 32768, 65534, 65535}), ""},
        {"RawPixmapOfSixteenBits", PortablePixmap,
         "P6 2 1 65535\n" + WideSamples({65535, 0, 4660, 0, 65535, 43981}), ""},
        {"RawGreymapUnderAThousand", PortableGreymap,
         "P5 2 2 1000\n" + WideSamples({0, 999, 1000, 500}), ""},
        {"RawGreymapOfSixteenShades", PortableGreymap,
         QByteArray("P5 2 2 15\n") + QByteArray("\x00\x0F\x07\x0E", 4), ""},
        {"QtBitmap", XBitmap, PictureBytes(patterned, "XBM"), "};\n"},
        {"BitmapWithCommentsAndCarriageReturns", XBitmap,
         "/* a handle */\r\n#define handle_width 12\r\n#define handle_height 3\r\n"
         "static unsigned char handle_bits[] = {\r\n   0xff, 0x0F, 0x01, 0x08,\r\n"
         "   0xFf, 0x0f};\r\n",
         ";\r\n"},
        {"BitmapOnALineLongerThanTheDecodersPieces", XBitmap, XbmOnOneLongLine(1), " };\n"},
        {"QtPixmapOfOneCharacterAPixel", XPixmap, PictureBytes(PatternedImage({9, 5}), "XPM"),
         "};\n"},
        {"QtPixmapOfTwoCharactersAPixel", XPixmap, PictureBytes(PatternedImage({12, 8}), "XPM"),
         "};\n"},
        {"PixmapOfNamedColours", XPixmap,
         "/* XPM */\nstatic const char * sash[] = {\n/* width height colours characters */\n"
         "\"4 3 3 1 0 0\",\n\"  c None s background\",\n\"x c Light Goldenrod Yellow\",\n"
         "\"o m black c gray50\",\n\"xxox\",\n\" oo \",\n\"xxxx\"};\n",
         "};\n"},
        {"PixmapOfLongHexColours", XPixmap,
         "/* XPM */\nstatic char *glass[] = {\n\"3 1 3 2\",\n\"aa c #1a2b3c4d\",\n"
         "\"bb c #FFFF00000000\",\n\"cc c #f0a\",\n\"aabbcc\"\n};\n",
         "\n};\n"},
    };
}

class WholeTextPicture : public testing::TestWithParam<WholeFile> {};

TEST_P(WholeTextPicture, IsWholeAndNoPrefixThatLosesPictureDataIs) {
    const WholeFile& file = GetParam();
    // The cut-off point below only means something if the tail really is the file's end.
    ASSERT_TRUE(file.bytes.endsWith(file.tail));
    EXPECT_EQ(file.kind.walk(file.bytes), State::Whole);
    const QImage picture = Decoded(file.bytes, file.kind.format);
    ASSERT_FALSE(picture.isNull());
    // Bytes before this point carry picture data; e.g. a file whose tail is three bytes long has
    // its picture end three bytes before the file does.
    const qsizetype pictureEnd = file.bytes.size() - file.tail.size();
    // Tries every prefix from empty to one byte short; the full file is checked above.
    for (qsizetype length = 0; length < file.bytes.size(); ++length) {
        const QByteArray prefix = file.bytes.left(length);
        const std::optional<State> state = file.kind.walk(prefix);
        if (length < pictureEnd) {
            // A prefix missing picture data may be CutShort, Damaged or of no kind at all, but
            // never Whole.
            EXPECT_NE(state, State::Whole) << "first " << length << " bytes";
        } else {
            EXPECT_EQ(state, State::Whole) << "first " << length << " bytes";
        }
        // A Whole prefix drops only tail bytes, so it must decode to the very same image.
        if (state == State::Whole) {
            EXPECT_EQ(Decoded(prefix, file.kind.format), picture) << "first " << length << " bytes";
        }
    }
}

TEST_P(WholeTextPicture, IsNoOtherKindOfFile) {
    const WholeFile& file = GetParam();
    for (const Walk walk : TextWalks) {
        // Skips the file's own walk; since the Netpbm kinds share theirs, they are not tried
        // against each other.
        if (walk != file.kind.walk) {
            EXPECT_EQ(walk(file.bytes), std::nullopt);
        }
    }
}

// Bytes changed at random must never be called whole when the decoder would
// read past them: what it makes of the data must not depend on what follows.
TEST_P(WholeTextPicture, ChangedBytesCalledWholeDecodeTheSameWhateverFollows) {
    const WholeFile& file = GetParam();
    // A fixed seed changes the same bytes on every run, so any failure repeats.
    std::mt19937 random(20240607);
    // Bytes that mean something in these files, to change their structure
    // more often than any byte at all would.
    const QByteArray telling = "0123456789abcdefx #\n\",{}-+P\x00\xFF";
    int wholeChanges = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray changed = file.bytes;
        // Each round changes one to three bytes: half the time to a byte from telling, otherwise
        // to any byte at all.
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < changes; ++i) {
            const qsizetype at = static_cast<qsizetype>(random() % changed.size());
            changed[at] = random() % 2 ? telling.at(random() % telling.size())
                                       : static_cast<char>(random() % 256);
        }
        // Only changes the walk still calls Whole are checked here; the walk may refuse the others
        // freely.
        if (file.kind.walk(changed) != State::Whole)
            continue;
        ++wholeChanges;
        const QImage decoded = Decoded(changed, file.kind.format);
        EXPECT_FALSE(decoded.isNull()) << changed.toStdString();
        // Appending 4096 zero bytes, then 4096 0xFF bytes, must not change the decode; if it did,
        // the decoder read past the end the walk settled on.
        EXPECT_EQ(Decoded(changed + QByteArray(4096, '\x00'), file.kind.format), decoded)
            << changed.toStdString();
        EXPECT_EQ(Decoded(changed + QByteArray(4096, '\xFF'), file.kind.format), decoded)
            << changed.toStdString();
    }
    // At least one round must be Whole, so the checks above ran at least once for this file.
    EXPECT_GT(wholeChanges, 0);
}

INSTANTIATE_TEST_SUITE_P(TextPictureData, WholeTextPicture, testing::ValuesIn(WholeFiles()),
                         [](const testing::TestParamInfo<WholeFile>& info) {
                             // Test names come from the case names, which use only the characters
                             // gtest allows in them.
                             return info.param.name;
                         });

// One hand-made fault: what is wrong, the walk to try, and the state it must give.
struct FaultyFile {
    const char* fault;
    Walk walk;
    QByteArray bytes;
    State expected;
};

TEST(TextPictureData, AHeaderOrAValueTheDecoderWouldMisreadOrThatRunsOutIsNotWhole) {
    // Three raw bytes: one pixel of a P6 pixmap, or three pixels of a P5 greymap.
    const QByteArray row = QByteArray("\x01\x02\x03", 3);
    const QByteArray xbmHead = "#define x_width 8\n#define x_height 2\nstatic char x_bits[] = {\n";
    const QByteArray xpmHead = "/* XPM */\nstatic char *x[] = {\n";
    // Damaged means a value the decoder would refuse or misread whatever followed. CutShort means
    // a sound header whose data runs out, such as a 32767 by 32767 picture given a few bytes, or a
    // last number that may still have digits to come.
    const FaultyFile files[] = {
        {"no width", NetpbmDataState, "P6 0 1 255\n" + row, State::Damaged},
        {"no height", NetpbmDataState, "P6 1 0 255\n" + row, State::Damaged},
        {"a negative width", NetpbmDataState, "P5 -3 1 255\n" + row, State::Damaged},
        {"a width over the decoder's limit", NetpbmDataState, "P6 60000 60000 255\n" + row,
         State::Damaged},
        {"a width that overflows", NetpbmDataState, "P5 4294967299 1 255\n" + row, State::Damaged},
        {"a huge picture in a few bytes", NetpbmDataState, "P6 32767 32767 255\n" + row,
         State::CutShort},
        {"a huge text picture in a few bytes", NetpbmDataState, "P3 32767 32767 255\n1 2 3\n",
         State::CutShort},
        {"a largest value of 0", NetpbmDataState, "P5 3 1 0\n" + row, State::Damaged},
        {"a largest value over sixteen bits", NetpbmDataState, "P5 3 1 65536\n" + row + row,
         State::Damaged},
        {"a sample over the largest value", NetpbmDataState,
         "P5 2 2 100\n" + QByteArray("\x01\x64\x65\x00", 4), State::Damaged},
        {"a wide sample over the largest value", NetpbmDataState,
         "P5 2 1 1000\n" + WideSamples({1000, 1001}), State::Damaged},
        {"a text sample over the largest value", NetpbmDataState, "P2 2 1 100\n50 101\n",
         State::Damaged},
        {"a text sample over a byte", NetpbmDataState, "P3 1 1 255\n300 0 0\n", State::Damaged},
        {"a text sample that overflows", NetpbmDataState, "P2 2 1 255\n99999999999999999999 0\n",
         State::Damaged},
        {"bitmap pixels without blanks, read as one number", NetpbmDataState, "P1\n4 2\n10100101\n",
         State::Damaged},
        {"a bitmap pixel of 2", NetpbmDataState, "P1 2 1\n0 2\n", State::Damaged},
        {"a bitmap pixel of two digits", NetpbmDataState, "P1 2 1\n01 1\n", State::Damaged},
        {"a word among the samples", NetpbmDataState, "P2 3 1 255\n1 x 2 3\n", State::Damaged},
        {"no blank after the kind", NetpbmDataState, "P2#c\n1 1 255\n1\n", State::Damaged},
        {"a last sample that runs into the end", NetpbmDataState, "P2 2 1 255\n10 25",
         State::CutShort},
        {"a header without its samples", NetpbmDataState, "P6 2 1 255", State::CutShort},
        {"a kind alone", NetpbmDataState, "P6", State::CutShort},

        {"no width", XbmDataState, "#define x_width 0\n#define x_height 2\n{ 0x01, 0x80 };\n",
         State::Damaged},
        {"a negative width", XbmDataState,
         "#define x_width -8\n#define x_height 2\n{ 0x01, 0x80 };\n", State::Damaged},
        {"a height over the decoder's limit", XbmDataState,
         "#define x_width 8\n#define x_height 40000\n{ 0x01, 0x80 };\n", State::Damaged},
        {"a comment after the width, read as 0", XbmDataState,
         "#define x_width 8 /* w */\n#define x_height 2\n{ 0x01, 0x80 };\n", State::Damaged},
        {"a huge picture in a few bytes", XbmDataState,
         "#define x_width 32767\n#define x_height 32767\nstatic char x_bits[] = {\n 0x00, ",
         State::CutShort},
        {"sixteen pixels a number", XbmDataState, xbmHead + " 0x0180, 0x0180 };\n", State::Damaged},
        {"a byte that is not hex", XbmDataState, xbmHead + " 0x01, 0xZ0 };\n", State::Damaged},
        {"a byte whose hex the decoder's pieces split", XbmDataState, XbmOnOneLongLine(2),
         State::Damaged},
        {"a last byte that runs into the end", XbmDataState, xbmHead + " 0x01, 0x80",
         State::CutShort},
        {"a header without its rows", XbmDataState, xbmHead, State::CutShort},
        {"a width line without its height", XbmDataState, "#define x_width 8", State::CutShort},
        {"a width that does not begin its line, so that the rows stand for the height",
         XbmDataState, " #define x_width 8\n#define x_height 1\n{ 0x01 };\n", State::Damaged},

        {"no width", XpmDataState, xpmHead + "\"0 1 1 1\",\n\". c red\",\n\"\"};\n",
         State::Damaged},
        {"too many characters a pixel", XpmDataState,
         xpmHead + "\"1 1 1 16\",\n\"abcdefghijklmnop c red\",\n\"abcdefghijklmnop\"};\n",
         State::Damaged},
        {"no colours", XpmDataState, xpmHead + "\"1 1 0 1\",\n\".\"};\n", State::Damaged},
        {"too many colours", XpmDataState, xpmHead + "\"1 1 16777217 1\",\n\". c red\"};\n",
         State::Damaged},
        {"a header of three numbers", XpmDataState, xpmHead + "\"1 1 1\",\n\". c red\"};\n",
         State::Damaged},
        {"a huge picture in a few bytes", XpmDataState,
         xpmHead + "\"32767 32767 1 1\",\n\". c red\",\n\"....", State::CutShort},
        {"a row shorter than the width", XpmDataState,
         xpmHead + "\"3 2 2 1\",\n\". c red\",\n\"a c blue\",\n\".a.\",\n\"a.\"};\n",
         State::Damaged},
        {"a row short of a whole pixel", XpmDataState,
         xpmHead + "\"2 1 2 2\",\n\".. c red\",\n\"aa c blue\",\n\"..a\"};\n", State::Damaged},
        {"a pixel of no colour", XpmDataState, TwoColourXpm("a c blue", ".b."), State::Damaged},
        {"a colour the decoder does not know", XpmDataState, TwoColourXpm("a c debianred", ".a."),
         State::Damaged},
        {"a hex colour of five digits", XpmDataState, TwoColourXpm("a c #12345", ".a."),
         State::Damaged},
        {"a hex colour that is not hex", XpmDataState, TwoColourXpm("a c #12345g", ".a."),
         State::Damaged},
        {"a colour without its key", XpmDataState, TwoColourXpm("a x blue", ".a."), State::Damaged},
        {"a key without its colour", XpmDataState, TwoColourXpm("a c", ".a."), State::Damaged},
        {"characters the decoder files under one key", XpmDataState,
         xpmHead + "\"2 1 2 5\",\n\"abcde c red\",\n\"zbcde c blue\",\n\"abcdeabcde\"};\n",
         State::Damaged},
        {"a character past ASCII", XpmDataState, TwoColourXpm("\xE9 c blue", ".\xE9."),
         State::Damaged},
        {"a row cut inside its string", XpmDataState,
         xpmHead + "\"3 1 2 1\",\n\". c red\",\n\"a c blue\",\n\".a", State::CutShort},
        {"a header without its colours", XpmDataState, xpmHead + "\"3 1 2 1\",\n", State::CutShort},
    };
    // A mismatch is reported by the fault's description.
    for (const FaultyFile& file : files)
        EXPECT_EQ(file.walk(file.bytes), file.expected) << file.fault;
}

TEST(TextPictureData, BytesOfNoSuchFileAreNoneOfTheTextKinds) {
    const QImage picture = PatternedImage({6, 4});
    // Bytes no walk may claim: empty, a lone or unknown Netpbm kind, a lower-case kind, a cut XPM
    // marker, plain text, a first line that is no XBM define, a define that comes only after 299
    // slashes, and three binary picture kinds.
    const QByteArray notText[] = {
        "",
        "P",
        "P7 1 1 255\n\x01",
        "p6 1 1 255\n\x01\x02\x03",
        "/* XP",
        "hello, world\n",
        "#include <x.h>\n#define x_width 8\n#define x_height 1\n{ 0x01 };\n",
        QByteArray(299, '/') + "\n#define x_width 8\n#define x_height 1\n{ 0x01 };\n",
        PictureBytes(picture, "PNG"),
        PictureBytes(picture, "BMP"),
        PictureBytes(picture, "JPG"),
    };
    // Every walk must give no state at all for each of these, not CutShort or Damaged.
    for (const QByteArray& bytes : notText)
        for (const Walk walk : TextWalks)
            EXPECT_EQ(walk(bytes), std::nullopt) << bytes.left(40).toStdString();
}

// The decoder reads an X bitmap cut short as far as it goes, leaves the rows
// it lacks white and calls that a success.
TEST(TextPictureData, AnXBitmapCutShortIsCutShortThoughTheDecoderReadsIt) {
    const QByteArray whole = PictureBytes(PatternedImage({21, 9}), "XBM");
    // Cut just after the first "0x" past the middle plus one hex digit, so the last byte lacks a
    // digit.
    const QByteArray cut = whole.left(whole.indexOf("0x", whole.size() / 2) + 3);
    // The decoder still returns an image, one that differs from the whole file's, so only the walk
    // can tell that the file is cut.
    ASSERT_FALSE(Decoded(cut, "XBM").isNull());
    EXPECT_NE(Decoded(cut, "XBM"), Decoded(whole, "XBM"));
    EXPECT_EQ(XbmDataState(cut), State::CutShort);
}

TEST(TextPictureData, AByteTheDecodersPiecesSplitIsReadOtherwiseThanWritten) {
    // Shifting the line by one blank moves the hex values against the decoder's pieces; the
    // differing decodes show a split byte is misread, which is why the walk calls the indent of 2
    // Damaged.
    EXPECT_NE(Decoded(XbmOnOneLongLine(2), "XBM"), Decoded(XbmOnOneLongLine(1), "XBM"));
}

// Every colour name the system's colour list holds: an X pixmap of it is
// whole exactly when the decoder knows the name, that is when it reads a
// colour other than the black it falls back to.
TEST(TextPictureData, AColourNameIsReadableExactlyWhenTheDecoderKnowsIt) {
    // The system's X colour list; the test is skipped where there is none.
    QFile list("/usr/share/X11/rgb.txt");
    if (!list.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no colour list on this system";
    // Extra names close to the list's forms that it may not hold, such as gray101 and grey050,
    // plus a lone # and an unknown word.
    std::vector<QByteArray> names = {"gray101", "grey050", "blue5",   "navyblue1",
                                     "nosuch",  "#",       "nonered", "rebeccapurple"};
    while (!list.atEnd()) {
        const QByteArray line = list.readLine().simplified();
        const QList<QByteArray> words = line.split(' ');
        // Skips comment lines, which begin with '!', and lines too short to hold three numbers and
        // a name.
        if (line.startsWith('!') || words.size() < 4)
            continue;
        // The name is everything from its first word on, so a name of several words, such as Light
        // Goldenrod Yellow, stays whole.
        names.push_back(line.mid(line.indexOf(words.at(3))));
    }
    // Over 600 names shows the list was read, not only the eight names added above.
    ASSERT_GT(names.size(), 600u);
    for (const QByteArray& name : names) {
        const QByteArray xpm = OneColourXpm(name);
        const QImage decoded = Decoded(xpm, "XPM");
        // The decoder returns an image even for a name it does not know, so decoding alone cannot
        // say whether the name is known.
        ASSERT_FALSE(decoded.isNull()) << name.toStdString();
        const QByteArray joined = name.toLower().replace(" ", "");
        // Black means unknown, except for names that are black: e.g. Gray 0 lowers and joins to
        // gray0, so it counts as known.
        const bool known = qRgb(0, 0, 0) != decoded.pixel(0, 0) || joined == "black" ||
                           joined == "gray0" || joined == "grey0";
        // The walk must call the file Whole exactly for names the decoder knows, and Damaged for
        // all the others.
        EXPECT_EQ(XpmDataState(xpm), known ? State::Whole : State::Damaged) << name.toStdString();
    }
}

} // namespace

#pragma once
// Whether a picture file's bytes hold their whole picture, asked before any
// decoder sees them. The decoders read a file that an interrupted copy cut
// short, or whose header promises more than its bytes hold, as far as its
// bytes go and call that a success: the part that is missing comes out black,
// grey or as whatever memory held. Some first take as much memory as a
// damaged header asks for. So each kind of file the program reads is walked
// here as its decoder reads it, with no more memory than the bytes
// themselves, and only a walk that reaches the end of the picture lets the
// decoder in.
//
// Each walk answers nothing when the bytes are not of its kind, so that the
// kinds can be asked in turn; bytes after the end of the picture are no
// concern of any of them.

#include <QByteArray>
#include <optional>

enum class PictureDataState {
    Whole,
    // The data ends before its picture does.
    CutShort,
    // A header or a structure the decoder would read past, or read otherwise
    // than it says.
    Damaged,
};

// Windows bitmaps: uncompressed, bit fields and run lengths.
std::optional<PictureDataState> BmpDataState(const QByteArray& data);
// Icons and cursors, each picture a headless bitmap or a PNG.
std::optional<PictureDataState> IconDataState(const QByteArray& data);
std::optional<PictureDataState> JpegDataState(const QByteArray& data);
std::optional<PictureDataState> GifDataState(const QByteArray& data);
std::optional<PictureDataState> PngDataState(const QByteArray& data);
// The text and raw portable maps (P1 to P6).
std::optional<PictureDataState> NetpbmDataState(const QByteArray& data);
// X bitmaps and X pixmaps, C source text.
std::optional<PictureDataState> XbmDataState(const QByteArray& data);
std::optional<PictureDataState> XpmDataState(const QByteArray& data);

#pragma once
// Whether a picture file holds its whole picture. The decoders read a BMP, a
// JPEG or a GIF that an interrupted copy cut short as far as its bytes go
// and call that a success: the rows that are missing come out black or grey,
// or hold what the buffer held before. So the bytes themselves are asked
// whether they reach the end of their picture: a BMP must hold every row its
// header promises (rows padded to four bytes, as the decoder reads them), a
// JPEG must reach its end-of-image marker, walked segment by segment and
// through the coded data of every scan, so that a thumbnail's marker inside a
// header segment does not count, and a GIF must reach its trailer, walked
// block by block; bytes after the end are no concern.
//
// Only what the bytes tell for certain refuses a file. A compressed BMP
// (run lengths), a header of a kind not known here and every other format
// are left to their decoders, which refuse a PNG cut short outright.

#include "shell/result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// An error when the data ends before its picture does.
Status CheckWholePictureData(const QByteArray& data);

// A picture file read whole: the construction pictures, the own pictures of
// the special constructions, whatever shows or copies one. An error naming
// the file when it is missing, is no picture or ends before its picture does.
Result<QImage> ReadPictureFile(const QString& path);

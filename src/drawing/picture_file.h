#pragma once
// The one reader of a picture file: the construction pictures, the own
// pictures of the special constructions, whatever shows or copies one. The
// file's bytes are read once and walked before any decoder sees them (see
// whole_picture_data.h); the decoder then reads those same bytes, so a file
// still being copied cannot pass the walk with bytes the decoder never saw.

#include "shell/result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The name of the decoder that reads the data, when the data is a whole
// picture of a kind the program reads; otherwise the reason it is not, in
// the interface language.
Result<QByteArray> WholePictureFormat(const QByteArray& data);

// An error naming the file when it is missing, is no picture of a kind the
// program reads, is damaged or ends before its picture does.
Result<QImage> ReadPictureFile(const QString& path);

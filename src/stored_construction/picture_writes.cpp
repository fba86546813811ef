/*
 * Keeps each file's former bytes before the bitmap writer overwrites it, and puts them back,
 * newest first, unless commit saw the transaction commit. The former content is read only for an
 * existing regular file, so a file that cannot be read stops the write before anything on disk
 * changes.
 */
#include "stored_construction/picture_writes.h"

#include "drawing/image_canvas.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

PictureWrites::~PictureWrites() {
    if (!committed_)
        undo();
}

Status PictureWrites::write(const QImage& picture, const QString& path) {
    Former former{path, std::nullopt};
    if (QFileInfo(path).isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Error{path + u'\n' + file.errorString()};
        former.bytes = file.readAll();
    }
    if (Status written = SaveBitmapFile(picture, path); !written)
        return written;
    // Recorded only after the bitmap was written, so undo touches only paths this object changed.
    written_.push_back(std::move(former));
    return {};
}

Status PictureWrites::commit(Transaction& transaction) {
    Status committed = transaction.commit();
    if (committed)
        committed_ = true;
    else
        undo();
    return committed;
}

void PictureWrites::undo() {
    // Last written first, so that a file written twice ends as it began.
    for (auto former = written_.rbegin(); former != written_.rend(); ++former) {
        if (former->bytes) {
            // QSaveFile replaces the file only on its commit, so a restore that fails part-way
            // leaves the written picture.
            QSaveFile file(former->path);
            if (file.open(QIODevice::WriteOnly) &&
                file.write(*former->bytes) == former->bytes->size())
                (void)file.commit();
        } else {
            QFile::remove(former->path);
        }
    }
    written_.clear();
}

/*
 * Writes picture files so that they roll back with a database transaction. write records each
 * file's former bytes, or that it did not exist, and then replaces the file whole. commit keeps
 * the files only if the transaction commits. undo runs on a failed commit, or from the destructor
 * when commit never succeeded, and restores every written file.
 */
#include "designer/picture_writes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

namespace {
Status saveWhole(const QString& path, const std::function<bool(QIODevice&)>& fill) {
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed fill
    // leaves the old file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !fill(file)) {
        file.cancelWriting();
        return Error{path + u'\n' + file.errorString()};
    }
    if (!file.commit())
        return Error{path + u'\n' + file.errorString()};
    return {};
}
} // namespace

PictureWrites::~PictureWrites() {
    if (!committed_)
        undo();
}

Status PictureWrites::write(const QImage& picture, const QString& path) {
    Former former{path, std::nullopt};
    // A file that cannot be read is not overwritten, since its former bytes could not be restored.
    if (QFileInfo(path).isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Error{path + u'\n' + file.errorString()};
        former.bytes = file.readAll();
    }
    if (Status written =
            saveWhole(path, [&picture](QIODevice& file) { return picture.save(&file, "BMP"); });
        !written)
        return written;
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
            const QByteArray& bytes = *former->bytes;
            (void)saveWhole(former->path, [&bytes](QIODevice& file) {
                return file.write(bytes) == bytes.size();
            });
        } else {
            // The file did not exist before the write, so undoing the write removes it.
            QFile::remove(former->path);
        }
    }
    written_.clear();
}

#pragma once
// The picture files a save writes while its transaction is open, so that a
// row and the files it names change together. Each file's former content is
// kept until the save commits; a save that does not commit (a failed write,
// a failed commit, an early return) puts every file back as it was and
// removes the ones that did not exist before. A process killed between a
// write and the commit can still leave a new file beside the unchanged row,
// which is why an own picture is always written under a name that no file
// has yet: no row names it.

#include "shell/database.h"
#include "shell/result.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

class PictureWrites {
public:
    PictureWrites() = default;
    PictureWrites(const PictureWrites&) = delete;
    PictureWrites& operator=(const PictureWrites&) = delete;
    // Undoes every write unless the save committed.
    ~PictureWrites();

    // Writes the picture as a bitmap, whole or not at all, keeping what the
    // file held before.
    Status write(const QImage& picture, const QString& path);
    // Commits the transaction; the written files stay only when it
    // committed.
    Status commit(Transaction& transaction);

private:
    void undo();
    struct Former {
        QString path;
        std::optional<QByteArray> bytes; // nullopt: there was no such file
    };
    std::vector<Former> written_;
    bool committed_ = false;
};

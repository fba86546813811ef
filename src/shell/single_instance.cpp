/*
 * Keeps a second copy from running with a lock file, taken without waiting. The file sits in the
 * runtime folder, or in the temp folder when the system reports no runtime folder.
 */
#include "shell/single_instance.h"

#include <QDir>
#include <QStandardPaths>

std::unique_ptr<QLockFile> AcquireSingleInstance(const QString& lockPath) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    // A timeout of 0 returns at once when another process already holds the lock.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

QString DefaultInstanceLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("nalvern.lock"));
}

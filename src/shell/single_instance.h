#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// The lock that keeps a second copy of the program from running; nullptr when
// another copy already holds it.
std::unique_ptr<QLockFile> AcquireSingleInstance(const QString& lockPath);

// Where the program keeps its instance lock.
QString DefaultInstanceLockPath();

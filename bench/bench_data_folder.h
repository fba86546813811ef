#pragma once
// A temporary program folder whose data folder the first start made, with a
// program state started on it and installed for the benchmark's life.

#include <QString>
#include <QTemporaryDir>

class BenchDataFolder {
public:
    BenchDataFolder();
    ~BenchDataFolder();
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    QString appPath() const { return root_.filePath(QStringLiteral("bin")); }
    QString dataPath() const { return root_.filePath(QStringLiteral("dataloc")); }
    static QString password() { return QStringLiteral("bench-key"); }

private:
    QTemporaryDir root_;
};

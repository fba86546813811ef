#pragma once
// A temporary program folder whose data folder the first start made, with a
// program state started on it and installed for the benchmark's life, and
// the constructions of a shop as a workshop has it.

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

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

// How many constructions a shop keeps in one category.
struct ShopCategory {
    int category = 0;
    int count = 0;
};

// Adds the constructions of a shop to the installed program state, with IDs
// after those of the first start's examples: each with its stored texts at full size (description,
// code, the two 24,000-character matrices, a drawing, the extras text and two price tables of about
// 10 KB) and a picture file of its own in the picture folder.
void FillShop(const BenchDataFolder& folder, const std::vector<ShopCategory>& categories);

// What a benchmark keeps between its runs (windows, data folders) must go
// while the application still lives, and its temporary folders with it:
// main calls EndBenchmarks once every benchmark ran.
void AtBenchmarksEnd(std::function<void()> ending);
void EndBenchmarks();

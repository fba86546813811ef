// A picture file read whole, against the decoder alone reading the same file,
// in one run so that the ratio holds on any machine: the small case is a
// pasted picture kept as own_NNNNNN.bmp at the size of the designer's box,
// the large one a photograph from the user's own folder, 4000 x 3000 as a
// camera takes it. Each iteration times both, interleaved; the counters give
// each one's milliseconds and ours over the floor's.
//
// Then what a damaged file costs before it is refused: a 214-byte PNG whose
// text chunk claims 1.65 GB. The decoder alone would take that much memory
// and more than a second; the counters give our milliseconds and how far the
// process's peak memory rose (run this one alone to read the latter).

#include "drawing/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Shapes over noise, so that the JPEG is as large as a photograph's.
QImage Photograph(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] =
                qRgb(int(random.bounded(256)), (x * 255) / size.width(), (y * 255) / size.height());
    }
    QPainter painter(&image);
    painter.setBrush(Qt::darkCyan);
    painter.drawEllipse(QRect(QPoint(0, 0), size / 2));
    return image;
}

void BM_ReadPictureFileAgainstFloor(benchmark::State& state) {
    const bool large = state.range(0) != 0;
    QTemporaryDir folder;
    const QString path =
        folder.filePath(large ? QStringLiteral("porch.jpg") : QStringLiteral("own_000042.bmp"));
    const QImage picture = Photograph(large ? QSize(4000, 3000) : QSize(150, 150));
    if (!picture.save(path, large ? "JPG" : "BMP", large ? 90 : -1)) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    Clock::duration ours{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Result<QImage> read = ReadPictureFile(path);
        const auto between = Clock::now();
        const QImage decoded(path);
        const auto end = Clock::now();
        ours += between - start;
        floor += end - between;
        state.SetIterationTime(std::chrono::duration<double>(between - start).count());
        if (!read || read->size() != decoded.size()) {
            state.SkipWithError("the picture was not read whole");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = Milliseconds(ours) / n;
    state.counters["floor_ms"] = Milliseconds(floor) / n;
    state.counters["time_ratio"] = double(ours.count()) / double(floor.count());
}
BENCHMARK(BM_ReadPictureFileAgainstFloor)
    ->ArgName("large")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The process's peak memory so far, in megabytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A whole PNG of a few pixels, with a text chunk after its picture data that
// claims 1.65 GB and holds a comment.
QByteArray DamagedPng() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    QByteArray chunk("\x62\x5A\x00\x00tEXtComment", 15);
    const QByteArray end = png.right(12);
    png.chop(12);
    png += chunk;
    png += QByteArray(214 - png.size() - end.size(), 'x');
    return png + end;
}

void BM_ReadPictureFileRefusesADamagedPng(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("own_000043.bmp"));
    const QByteArray damaged = DamagedPng();
    QFile file(path);
    if (damaged.size() != 214 || !file.open(QIODevice::WriteOnly) ||
        file.write(damaged) != damaged.size()) {
        state.SkipWithError("the damaged picture could not be written");
        return;
    }
    file.close();
    const double peakBefore = PeakMegabytes();
    Clock::duration ours{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const Result<QImage> read = ReadPictureFile(path);
        const auto end = Clock::now();
        ours += end - start;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (read) {
            state.SkipWithError("the damaged picture was read");
            return;
        }
    }
    state.counters["ours_ms"] = Milliseconds(ours) / double(state.iterations());
    state.counters["peak_growth_mb"] = PeakMegabytes() - peakBefore;
}
BENCHMARK(BM_ReadPictureFileRefusesADamagedPng)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

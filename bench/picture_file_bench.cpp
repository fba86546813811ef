// A picture file read whole, against the decoder alone reading the same file,
// in one run so that the ratio holds on any machine: the small case is a
// pasted picture kept as own_NNNNNN.bmp at the size of the designer's box,
// the large one a photograph from the user's own folder, 4000 x 3000 as a
// camera takes it. Each iteration times both, interleaved; the counters give
// each one's milliseconds and ours over the floor's.

#include "stored_construction/picture_file.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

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

} // namespace

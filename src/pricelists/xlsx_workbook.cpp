#include "pricelists/xlsx_workbook.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QTemporaryFile>
#include <cmath>
#include <filesystem>
#include <xlsxwriter.h>

namespace {

// A new sheet's columns are 64 pixels wide and its rows 20 pixels high, at
// 96 pixels to the inch.
constexpr double PixelsPerPoint = 96.0 / 72.0;
constexpr double ColumnPixels = 64;
constexpr double RowPixels = 20;
// The picture is painted finer than the sheet shows it, so that it stays
// sharp when the sheet is zoomed.
constexpr double PaintedPixelsPerPoint = 4;

Status Failed(const QString& what, lxw_error error) {
    return Error{what + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(error))};
}

class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    lxw_format* get(ExportCellStyle style, const QString& numberFormat) {
        if (style == ExportCellStyle::Plain)
            return nullptr;
        const QString key = QString::number(int(style)) + u'|' + numberFormat;
        if (lxw_format* known = cache_.value(key))
            return known;
        lxw_format* format = workbook_add_format(workbook_);
        switch (style) {
        case ExportCellStyle::Title:
            format_set_bold(format);
            format_set_font_size(format, 12);
            break;
        case ExportCellStyle::Heading:
            format_set_bold(format);
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, ExportHeadingGrey);
            format_set_border(format, LXW_BORDER_THIN);
            break;
        case ExportCellStyle::Price:
            format_set_border(format, LXW_BORDER_THIN);
            break;
        case ExportCellStyle::Plain:
            break;
        }
        if (!numberFormat.isEmpty())
            format_set_num_format(format, numberFormat.toUtf8().constData());
        cache_.insert(key, format);
        return format;
    }

private:
    lxw_workbook* workbook_;
    QHash<QString, lxw_format*> cache_;
};

Status WriteCells(lxw_worksheet* sheet, Formats& formats, const PriceExportPlan& plan) {
    QByteArray utf8;
    for (const ExportCell& cell : plan.Cells) {
        const lxw_row_t row = lxw_row_t(cell.Row);
        const lxw_col_t col = lxw_col_t(cell.Col);
        lxw_error error = LXW_NO_ERROR;
        if (cell.Number) {
            error = worksheet_write_number(sheet, row, col, *cell.Number,
                                           formats.get(cell.Style, cell.NumberFormat));
        } else if (!cell.Text.isEmpty()) {
            utf8 = cell.Text.toUtf8();
            error = worksheet_write_string(sheet, row, col, utf8.constData(),
                                           formats.get(cell.Style, QString()));
        } else if (lxw_format* format = formats.get(cell.Style, QString())) {
            error = worksheet_write_blank(sheet, row, col, format);
        }
        if (error != LXW_NO_ERROR)
            return Failed(QStringLiteral("cell %1,%2").arg(cell.Row).arg(cell.Col), error);
    }
    return {};
}

// The picture's PNG bytes and where they go; none when there is nothing to
// show.
Status InsertPicture(lxw_worksheet* sheet, const ExportPicture& picture, QByteArray& png) {
    QPointF origin;
    QImage image = FramedPicture(picture, PaintedPixelsPerPoint, &origin);
    if (image.isNull())
        return {};
    // 96 dots per inch, so that the sheet shows it at the scale given below.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return Error{QStringLiteral("picture")};

    const double x = origin.x() * PixelsPerPoint;
    const double y = origin.y() * PixelsPerPoint;
    const auto col = lxw_col_t(std::floor(x / ColumnPixels));
    const auto row = lxw_row_t(std::floor(y / RowPixels));
    lxw_image_options options{};
    options.x_offset = int32_t(std::lround(x - col * ColumnPixels));
    options.y_offset = int32_t(std::lround(y - row * RowPixels));
    options.x_scale = options.y_scale = PixelsPerPoint / PaintedPixelsPerPoint;
    // Stays with its cells and keeps its size, as a placed picture does.
    options.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
    char description[] = "";
    options.description = description;
    const lxw_error error = worksheet_insert_image_buffer_opt(
        sheet, row, col, reinterpret_cast<const unsigned char*>(png.constData()),
        size_t(png.size()), &options);
    if (error != LXW_NO_ERROR)
        return Failed(QStringLiteral("picture"), error);
    return {};
}

} // namespace

QImage FramedPicture(const ExportPicture& picture, double pixelsPerPoint, QPointF* origin) {
    QImage source;
    if (!picture.Path.isEmpty())
        source.load(picture.Path);
    if (source.isNull() && !picture.Framed)
        return {};
    QRectF area = picture.PictureRect;
    if (picture.Framed)
        area = area.united(picture.FrameRect);
    if (origin)
        *origin = area.topLeft();

    const auto toPixels = [&](const QRectF& points) {
        return QRectF((points.left() - area.left()) * pixelsPerPoint,
                      (points.top() - area.top()) * pixelsPerPoint, points.width() * pixelsPerPoint,
                      points.height() * pixelsPerPoint);
    };
    QImage image(int(std::ceil(area.width() * pixelsPerPoint)),
                 int(std::ceil(area.height() * pixelsPerPoint)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (picture.Framed) {
        const double line = pixelsPerPoint; // one point
        const QRectF frame =
            toPixels(picture.FrameRect).adjusted(line / 2, line / 2, -line / 2, -line / 2);
        painter.setPen(QPen(Qt::black, line));
        painter.setBrush(Qt::white);
        painter.drawRect(frame);
    }
    if (!source.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(toPixels(picture.PictureRect), source);
    }
    painter.end();
    return image;
}

Status WritePriceWorkbook(const PriceExportPlan& plan, const QString& path) {
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return Error{QStringLiteral("cannot create folder %1").arg(target.absolutePath())};

    // The temporary file is made by this process in the target folder, so the
    // rename below replaces the target in one step.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return Error{QStringLiteral("cannot write in %1").arg(target.absolutePath())};
    // A workbook is for others to read too, unlike a temporary file.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());

    lxw_workbook* workbook = workbook_new(temporaryName.constData());
    if (!workbook)
        return Error{QStringLiteral("cannot start the workbook")};
    const QByteArray sheetName = plan.SheetName.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.constData());
    if (!sheet)
        sheet = workbook_add_worksheet(workbook, nullptr);

    Formats formats(workbook);
    QByteArray png; // must live until the workbook is closed
    Status written = sheet ? WriteCells(sheet, formats, plan) : Error{QStringLiteral("sheet")};
    if (written && plan.Picture)
        written = InsertPicture(sheet, *plan.Picture, png);
    if (written)
        worksheet_set_selection(sheet, lxw_row_t(plan.FirstRow), lxw_col_t(plan.FirstCol),
                                lxw_row_t(plan.FirstRow), lxw_col_t(plan.FirstCol));
    // Closing also frees the workbook, so it runs whatever happened above.
    const lxw_error closed = workbook_close(workbook);
    if (!written)
        return written;
    if (closed != LXW_NO_ERROR)
        return Failed(QStringLiteral("workbook"), closed);

    std::error_code error;
    std::filesystem::rename(std::filesystem::path(temporaryName.constData()),
                            std::filesystem::path(QFile::encodeName(path).constData()), error);
    if (error)
        return Error{QStringLiteral("cannot rename to %1").arg(path)};
    return {};
}

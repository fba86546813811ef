#include "pricelists/xlsx_workbook.h"

#include "drawing/picture_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <map>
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

// One format per style and number format, made when first used: the
// workbook numbers its formats in that order.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    // decimals < 0: no number format.
    lxw_format* get(ExportCellStyle style, int decimals) {
        if (style == ExportCellStyle::Plain)
            return nullptr;
        lxw_format** slot = nullptr;
        if (decimals < KnownDecimals)
            slot = &known_[size_t(style)][size_t(decimals + 1)];
        else
            slot = &rare_[{int(style), decimals}];
        if (!*slot)
            *slot = make(style, decimals);
        return *slot;
    }

private:
    static constexpr int KnownDecimals = 15;

    lxw_format* make(ExportCellStyle style, int decimals) {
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
        if (decimals >= 0)
            format_set_num_format(format, DecimalsFormat(decimals).toUtf8().constData());
        return format;
    }

    lxw_workbook* workbook_;
    std::array<std::array<lxw_format*, KnownDecimals + 1>, 4> known_{};
    std::map<std::pair<int, int>, lxw_format*> rare_;
};

lxw_error WriteText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QString& text,
                    lxw_format* format, QByteArray& utf8) {
    utf8 = text.toUtf8();
    return worksheet_write_string(sheet, row, col, utf8.constData(), format);
}

// Cells go to the workbook as they are read from the table: a shown number
// as that number with the decimals it was shown with, anything else as its
// text, an empty cell as a blank that keeps its border.
Status WriteCells(lxw_worksheet* sheet, Formats& formats, const PriceExportPlan& plan) {
    QByteArray utf8;
    const auto failed = [](int row, int col, lxw_error error) {
        return Failed(QStringLiteral("cell %1,%2").arg(row).arg(col), error);
    };
    if (!plan.TitleLine1.isEmpty()) {
        if (lxw_error e = WriteText(sheet, 0, 1, plan.TitleLine1,
                                    formats.get(ExportCellStyle::Title, -1), utf8))
            return failed(0, 1, e);
    }
    if (!plan.TitleLine2.isEmpty()) {
        if (lxw_error e = WriteText(sheet, 1, 1, plan.TitleLine2,
                                    formats.get(ExportCellStyle::Plain, -1), utf8))
            return failed(1, 1, e);
    }

    int widest = 0;
    for (const QStringList& row : plan.Table)
        widest = std::max(widest, int(row.size()));
    for (int r = 0; r < plan.Table.size(); ++r) {
        const QStringList& cells = plan.Table[r];
        const auto sheetRow = lxw_row_t(plan.FirstRow + r);
        for (int c = 0; c < widest; ++c) {
            const auto sheetCol = lxw_col_t(plan.FirstCol + c);
            const ExportCellStyle style =
                r == 0 || c == 0 ? ExportCellStyle::Heading : ExportCellStyle::Price;
            const bool corner = r == 0 && c == 0;
            const QString* text = c < cells.size() && !corner ? &cells[c] : nullptr;
            lxw_error error = LXW_NO_ERROR;
            if (text && !text->isEmpty()) {
                if (const std::optional<ShownNumber> number = ReadShownNumber(*text))
                    error = worksheet_write_number(sheet, sheetRow, sheetCol, number->Value,
                                                   formats.get(style, number->Decimals));
                else
                    error =
                        WriteText(sheet, sheetRow, sheetCol, *text, formats.get(style, -1), utf8);
            } else {
                error = worksheet_write_blank(sheet, sheetRow, sheetCol, formats.get(style, -1));
            }
            if (error != LXW_NO_ERROR)
                return failed(int(sheetRow), int(sheetCol), error);
        }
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
        source = ReadPictureFile(picture.Path).value_or(QImage());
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

Status WriteWorkbookFile(const PriceExportPlan& plan, const QByteArray& fileName, bool* diskFull) {
    if (diskFull)
        *diskFull = false;
    lxw_workbook* workbook = workbook_new(fileName.constData());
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
    // The whole file is written here, so a full disk shows here: the
    // library stops at the first write that fails and leaves errno as that
    // write set it. Closing also frees the workbook, so it runs whatever
    // happened above.
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    const int closedErrno = errno;
    if (!written)
        return written;
    if (closed != LXW_NO_ERROR) {
        if (diskFull)
            *diskFull = closedErrno == ENOSPC || closedErrno == EDQUOT;
        return Failed(QStringLiteral("workbook"), closed);
    }
    return {};
}

Status WritePriceWorkbook(const PriceExportPlan& plan, const QString& path, bool* diskFull) {
    if (diskFull)
        *diskFull = false;
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return Error{QStringLiteral("cannot create folder %1").arg(target.absolutePath())};

    // The temporary file is made by this process in the target folder, so the
    // rename below replaces the target in one step.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!temporary.open()) {
        if (diskFull)
            *diskFull = errno == ENOSPC || errno == EDQUOT;
        return Error{QStringLiteral("cannot write in %1").arg(target.absolutePath())};
    }
    // A workbook is for others to read too, unlike a temporary file.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());
    if (Status written = WriteWorkbookFile(plan, temporaryName, diskFull); !written)
        return written;

    std::error_code error;
    std::filesystem::rename(std::filesystem::path(temporaryName.constData()),
                            std::filesystem::path(QFile::encodeName(path).constData()), error);
    if (error)
        return Error{QStringLiteral("cannot rename to %1").arg(path)};
    return {};
}

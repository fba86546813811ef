#pragma once
// Writes a planned price sheet as an .xlsx workbook.
//
// A workbook is written whole or not at all: it is made under a temporary
// name in the target folder (created when missing) and renamed over the
// target only when complete, so a failure leaves no file behind and keeps
// a workbook that was there before. The frame around the picture is painted
// into the picture itself, since the workbook writer cannot draw shapes.

#include "pricelists/price_export.h"
#include "shell/result.h"

#include <QImage>
#include <QString>

// diskFull, when given, tells whether a failed write ran out of room.
Status WritePriceWorkbook(const PriceExportPlan& plan, const QString& path,
                          bool* diskFull = nullptr);

// The workbook written straight into fileName, as WritePriceWorkbook writes
// its temporary file; for a test that aims it at a device.
Status WriteWorkbookFile(const PriceExportPlan& plan, const QByteArray& fileName,
                         bool* diskFull = nullptr);

// The picture as the sheet shows it, frame included, at pixelsPerPoint; a
// null image when there is neither a readable picture nor a frame. origin
// gets the top left corner of the image on the sheet, in points.
QImage FramedPicture(const ExportPicture& picture, double pixelsPerPoint, QPointF* origin);

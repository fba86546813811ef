#pragma once
// Door panel textures: "00000.bmp" for entrance doors, "00000h.bmp" for
// kitchen doors. The workshop may replace them in the data folder's "panel"
// folder; the copies built into the program stand in when that file is gone
// or cannot be read.

#include <QImage>
#include <QString>
#include <functional>

inline const QString EntranceDoorPanel = QStringLiteral("00000.bmp");
inline const QString KitchenDoorPanel = QStringLiteral("00000h.bmp");

// The panel file a cell type paints ("" for the types without a panel).
QString PanelFileForCellType(int cellType);

// A panel picture by file name; a null image when none can be had.
using PanelSource = std::function<QImage(const QString& fileName)>;

// The data folder's panel file (its name matched ignoring case), else the
// built-in one. Decoded pictures are kept while the file keeps its size and
// time, so drawing many doors decodes each file once.
QImage LoadPanelPicture(const QString& dataPath, const QString& fileName);

// A PanelSource over a data folder.
PanelSource DataFolderPanels(const QString& dataPath);

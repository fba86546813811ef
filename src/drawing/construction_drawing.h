#pragma once
// The two routines that draw a construction. Callers draw the frame and bars
// with DrawFrame first, then the cells with DrawConstruction on the same
// canvas; some editing steps redraw the frame alone. Both take their layout
// from the canvas's outer width (see drawing_layout.h) and read the model
// and the settings only.
//
// A drawing never fails half-way: a malformed bar entry or a cell of an
// unknown type is left out, and a door whose panel picture cannot be had is
// drawn without its panel.

#include "drawing/canvas.h"
#include "drawing/construction_model.h"
#include "drawing/drawing_settings.h"
#include "drawing/panel_pictures.h"

#include <QString>

// Clears the canvas and draws the frame, the glass of the opening, the
// frame's mitre lines and every bar up to the end marker. Outlines take the
// canvas's current line width and style.
void DrawFrame(Canvas& pic, const ConstructionModel& model, const DrawingSettings& settings);

// Draws every cell over the frame: its pane or leaves, door panels, opening
// marks and fittings. Panels are read from dataPath's "panel" folder.
void DrawConstruction(Canvas& pic, const ConstructionModel& model, const DrawingSettings& settings,
                      const QString& dataPath);
void DrawConstruction(Canvas& pic, const ConstructionModel& model, const DrawingSettings& settings,
                      const PanelSource& panels);

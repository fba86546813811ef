#pragma once

class QWidget;

// Translates a window once, when it loads: every control whose caption starts
// with "~" gets its translated caption and, when it has one, its translated
// tooltip; the window's own caption likewise.
void TranslateForm(QWidget* window);

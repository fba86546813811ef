#pragma once
// The main window's placement is kept read-only in the program's settings as
// "startform": left, top, width and height in twips, five characters each,
// then an optional window-state digit.

#include <QString>
#include <optional>

inline constexpr int MainWindowMinWidth = 15255;  // twips
inline constexpr int MainWindowMinHeight = 11460; // twips
// The catalogue child sits this much inside the main window's size.
inline constexpr int CatalogueWidthInset = 300;   // twips
inline constexpr int CatalogueHeightInset = 1000; // twips

enum class PlacementState { Normal = 0, Minimised = 1, Maximised = 2 };

// Each field is empty when the value does not hold a whole number there; such
// a field leaves its property as it was.
struct WindowPlacement {
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<PlacementState> state;
};

// Reads a "startform" value; "*error*" (no settings at all) or an empty value
// gives an empty placement.
WindowPlacement ParseWindowPlacement(const QString& value);

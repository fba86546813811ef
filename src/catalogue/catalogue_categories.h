#pragma once
// The standard categories: a button index is the category number stored in
// Kufomata.Katigoria. Button 6 is no category: it opens the special
// categories (51 to 64). There are no categories 11, 18 and 19; 5 and 20 have
// hidden buttons.

#include <QString>
#include <array>
#include <vector>

inline constexpr int HighestStandardCategory = 20;
inline constexpr int SpecialCategoriesButton = 6;
inline constexpr int FirstSpecialCategory = 51;
inline constexpr int SpecialCategoryBase = 50;

struct StandardCategoryButton {
    int index = 0;
    QString captionKey; // "~" key, translated with the window
    int row = 0;        // 0 or 1
    int column = 0;     // 0 to 7
    bool visible = true;
};

// The buttons in the order they are laid out.
const std::vector<StandardCategoryButton>& StandardCategoryButtons();

// Left edges of the button columns and tops of the two rows, in twips.
inline constexpr std::array<int, 8> CategoryColumnLefts{0,    1800, 3600,  5520,
                                                        7320, 9120, 11040, 12840};
inline constexpr std::array<int, 2> CategoryRowTops{0, 840};

// Whether a standard category may get new constructions and lose them from
// the catalogue; the others are maintained elsewhere.
bool NewAndDeleteAllowed(int category);

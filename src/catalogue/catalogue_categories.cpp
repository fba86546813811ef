/*
 * Holds the fixed table of standard category buttons and decides which categories the catalogue
 * may add constructions to or delete them from. The table is built on the first call and then
 * returned by reference on every later call.
 */
#include "catalogue/catalogue_categories.h"

#include "stored_construction/drawing_string.h"

const std::vector<StandardCategoryButton>& StandardCategoryButtons() {
    // Each row and column holds one entry, except row 1 column 7. That place holds the special
    // categories button and the buttons for 5 and 20, and only the first of these is visible. The
    // special button shares its caption key with category 10.
    static const std::vector<StandardCategoryButton> buttons{
        {0, QStringLiteral("~Monofylla"), 0, 0},
        {1, QStringLiteral("~Difylla"), 0, 1},
        {2, QStringLiteral("~Stathera"), 0, 2},
        {7, QStringLiteral("~Syromena"), 0, 3},
        {9, QStringLiteral("~Fysounes"), 0, 4},
        {10, QStringLiteral("~Eidika"), 0, 5},
        {15, QStringLiteral("~Paragona"), 0, 6},
        {16, QStringLiteral("~Trigona"), 0, 7},
        {3, QStringLiteral("~Kyries Eisodoi"), 1, 0},
        {8, QStringLiteral("~Peristrefomena"), 1, 1},
        {4, QStringLiteral("~Syromena VW"), 1, 2},
        {12, QStringLiteral("~Rola"), 1, 3},
        {13, QStringLiteral("~Patzoyria"), 1, 4},
        {14, QStringLiteral("~Kounoupieres"), 1, 5},
        {17, QStringLiteral("~Kyklika"), 1, 6},
        {SpecialCategoriesButton, QStringLiteral("~Eidika"), 1, 7},
        {5, QStringLiteral("~Eidikes 1"), 1, 7, false},
        {20, QStringLiteral("~Eidikes 1"), 1, 7, false},
    };
    return buttons;
}

bool NewAndDeleteAllowed(int category) {
    // These categories hold picture-only constructions, which the catalogue
    // neither creates nor deletes.
    return !CategoryShownByPicture(category);
}

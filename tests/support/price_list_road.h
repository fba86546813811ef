#pragma once
// Reaches the price list of a construction as a user does: the catalogue's
// category, a click and a double click on the construction's cell, then the
// standard designer's price-list button.

#include "app/main_window.h"
#include "catalogue/catalogue_window.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "pricelists/price_list_window.h"
#include "synthetic_input.h"

#include <QMdiArea>
#include <QTableWidget>

struct PriceListRoad {
    Form1* designer = nullptr;
    Form5* priceList = nullptr;
};

// The construction in the first cell of the category option; a member is
// null when that window did not open.
inline PriceListRoad OpenPriceListFromCatalogue(MDIForm1& window, int categoryOption) {
    Form3& catalogue = *window.Catalogue;
    catalogue.Option1_Click(categoryOption);
    catalogue.MSFlexGrid1->setCurrentCell(0, 0);
    catalogue.MSFlexGrid1_Click();
    catalogue.MSFlexGrid1_DblClick();
    PriceListRoad road;
    road.designer = window.MdiArea->findChild<Form1*>();
    if (!road.designer)
        return road;
    MouseClick(road.designer->Command12, road.designer->Command12->rect().center());
    road.priceList = window.MdiArea->findChild<Form5*>();
    return road;
}

#pragma once
// The catalogue reads one category of constructions at a time, in ascending
// ID, and shows each as a picture cell captioned with its ID and description.
// What it reads and how a cell is named lives here, apart from the window.

#include "shell/result.h"

#include <QString>
#include <optional>
#include <vector>

class Database;

struct CatalogueEntry {
    int id = 0;
    // Empty when the row has no Perigrafi value at all.
    std::optional<QString> description;
};

// The constructions of a category (Kufomata.Katigoria), ascending by ID.
Result<std::vector<CatalogueEntry>> LoadCatalogueEntries(const Database& db, int category);

// "[00012] description"; empty when the construction has no description.
QString CatalogueCellCaption(const CatalogueEntry& entry);

// The picture file name of a construction: six-digit ID and ".BMP", with the
// "SP" prefix in category 10.
QString CataloguePictureName(int id, int category);

// Deletes the row of a construction; its picture file stays. A row that is
// already gone is not an error.
Status DeleteConstruction(const Database& db, int id);

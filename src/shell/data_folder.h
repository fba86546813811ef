#pragma once
// The data folder holds the three databases (SQLCipher files that keep their
// historic .mdb names), the construction pictures, the door-panel textures
// and the spreadsheet exports. A first start creates all of it from the
// schema and seed data compiled into the program; later starts leave it as
// it is.

#include "shell/result.h"

#include <QString>
#include <QStringList>

inline const QString ParameterDatabaseFile = QStringLiteral("techres.mdb");
inline const QString MainDatabaseFile = QStringLiteral("vantra.mdb");
inline const QString SupplierDatabaseFile = QStringLiteral("stuff.mdb");
inline const QString PictureFolder = QStringLiteral("Vantrakuf");
inline const QString PanelFolder = QStringLiteral("panel");
inline const QString ExportFolder = QStringLiteral("NVExcel");

// The password of the three databases, from the program's settings; the
// default is the one the workshop's files have always had.
QString DatabasePassword();

// Creates the data folder on first start: when none of the three databases
// exists, all three are written under temporary names and renamed only once
// all three are complete; a start that finds the temporary files of an
// interrupted first start writes them again, or finishes the renaming.
// Missing folders and pictures are added without touching what is there
// (an export folder that cannot be made is no reason to stop: only the
// exports need it, and they say why they cannot be written). A
// folder that has some databases but lacks others (and no temporary files)
// is left alone: opening reports the missing file.
// A new main database holds an example construction, with its picture, in
// each category whose constructions the catalogue cannot create; a test or
// benchmark folder can go without them.
enum class FirstStartExamples { Add, Leave };
Status PrepareDataFolder(const QString& dataPath, const QString& password,
                         FirstStartExamples examples = FirstStartExamples::Add);

// True when something other than a folder holds the name of the export
// folder of dataPath: no workbook can be written until it is moved away.
// The folder serves the exports alone, so the program starts without it.
bool ExportFolderIsBlocked(const QString& dataPath);

// Creates one database from its schema and seed data, written whole under a
// temporary name and then renamed; for test fixtures.
Status CreateDatabase(const QString& path, const QString& fileName, const QString& password,
                      FirstStartExamples examples = FirstStartExamples::Add);

// The tables a database of the program holds, as its schema creates them.
QStringList RequiredTables(const QString& fileName);

// The glossa rows shipped with the program: key, Greek, English.
struct GlossaRow {
    QString key;
    QString greek;
    QString english;
};
QList<GlossaRow> ShippedGlossaRows();

// Finds a file in a folder, first by its exact name, then ignoring case.
QString FindFileIgnoringCase(const QString& folder, const QString& fileName);

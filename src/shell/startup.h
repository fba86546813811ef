#pragma once
// Start-up: the program's folders, the three connections, the drawing
// settings and the interface language, in the order the rest of the program
// relies on.

#include "shell/message_box.h"
#include "shell/result.h"

#include <QString>
#include <QStringList>
#include <optional>

struct AppState;

// AppPath up to (not including) its first path component named "bin" in any
// case; AppPath itself when it has none.
QString RootPathOf(const QString& appPath);

struct OpenReport {
    // Shown by the start-up window when the network copy was not found and
    // the local files were opened instead.
    std::optional<MessageRequest> networkWarning;
    // The databases that opened for reading only (a file or folder without
    // write permission).
    QStringList readOnlyFiles;
    // Shown at start when the export folder cannot take workbooks: the
    // program goes on, and only its exports are refused.
    std::optional<MessageRequest> exportFolderWarning;
};

// The message that tells the user at start which databases can only be read;
// none when all can be written.
std::optional<MessageRequest> ReadOnlyWarning(const OpenReport& report);

// The interface language of the language parameter: 1..11 as they are;
// 0, a missing value or anything past the known languages is Greek (1).
quint8 LanguageIndexFromParameter(int value);

// Derives AppPath, RootPath and DataPath from appPath and opens the three
// databases: techres.mdb locally, vantra.mdb and stuff.mdb locally or from
// the network folder of parameter 8 when network mode (parameter 3) is on.
// The interface language is read once techres.mdb is open, so that a
// message about the other two is in that language.
// A database that cannot be opened, or that lacks the program's tables, is
// an error naming the file.
Result<OpenReport> OpenDatabases(AppState& app, const QString& appPath, const QString& password);

void LoadLanguageNames(AppState& app);

// Everything Form4 does before its splash timer: folders, connections,
// drawing settings, language names, language index and font character set.
// Until the folder's own language is read, what it says is in the system's.
Result<OpenReport> StartApplication(AppState& app, const QString& appPath, const QString& password);

// The box a start that cannot go on shows before the program leaves: what
// stopped it, under a title in the language that told it. None for a start
// that went on.
std::optional<MessageRequest> StartStopMessage(const Result<OpenReport>& started);

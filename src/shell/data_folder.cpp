/*
 * Sets up the data folder. PrepareDataFolder treats a start as the first when no database exists
 * or a ".firststart" file is left over; createDatabases then writes each database through
 * writeDatabase under that suffix and renames them afterwards. Missing folders and shipped
 * pictures are added next. Schema scripts, glossa rows and pictures all come from Qt resources,
 * and every failure returns a Status with a translated message.
 */
#include "shell/data_folder.h"

#include "shell/database.h"
#include "shell/translation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

namespace {
// An unreadable resource yields an empty string, which writeDatabase treats as a missing schema.
QString readResource(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// An existing target counts as success and is never overwritten. QSaveFile puts the file in place
// only on commit, so a failed write leaves no partial target.
Status copyResourceIfMissing(const QString& resource, const QString& target) {
    if (QFileInfo::exists(target))
        return {};
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return Error{
            TranslateMessage(QStringLiteral("Leipei arxeio tou programmatos")).arg(resource)};
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(source.readAll()) < 0 || !out.commit())
        return Error{TranslateMessage(QStringLiteral("Den grafetai to arxeio"))
                         .arg(target, out.errorString())};
    return {};
}

// One prepared insert serves every row; reset clears the bindings, so each row binds all three
// values anew. A failed bind or step returns at once, and the caller's transaction rolls back the
// rows already inserted.
Status fillGlossa(const Database& db) {
    auto stmt = db.prepare(
        QStringLiteral("insert into glossa (greeklish, Greek, English) values (?, ?, ?)"));
    if (!stmt)
        return stmt.error();
    for (const GlossaRow& row : ShippedGlossaRows()) {
        (void)stmt->reset();
        if (auto b = stmt->bindAll({row.key, row.greek, row.english}); !b)
            return b;
        if (auto s = stmt->step(); !s)
            return s.error();
    }
    return {};
}
} // namespace

QString DatabasePassword() {
    QSettings settings(QStringLiteral("Dorv0k"), QStringLiteral("pelates"));
    return settings.value(QStringLiteral("DatabasePassword"), QStringLiteral("v4lto!315marketz"))
        .toString();
}

QList<GlossaRow> ShippedGlossaRows() {
    QList<GlossaRow> rows;
    // The files are collected and sorted first, so rows come in the same order on every run,
    // whatever order the iterator yields.
    QDirIterator it(QStringLiteral(":/glossa"), {QStringLiteral("*.tsv")}, QDir::Files);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    files.sort();
    for (const QString& file : files) {
        const QStringList lines = readResource(file).split(u'\n');
        for (QString line : lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t');
            // value() gives an empty string for a missing field, so a line with two fields gets an
            // empty English text; fields beyond the third are ignored.
            rows.push_back({fields.value(0), fields.value(1), fields.value(2)});
        }
    }
    return rows;
}

namespace {
// What an interrupted first start leaves behind: databases written whole
// under this suffix, renamed only once all three are complete.
const QString FirstStartSuffix = QStringLiteral(".firststart");

QString schemaScript(const QString& fileName) {
    return readResource(
        QStringLiteral(":/schema/%1.sql").arg(QFileInfo(fileName).completeBaseName()));
}

// Writes one database from its schema and seed data at path, replacing
// whatever file stood there.
Status writeDatabase(const QString& path, const QString& fileName, const QString& password,
                     FirstStartExamples examples) {
    const QString script = schemaScript(fileName);
    if (script.isEmpty())
        return Error{TranslateMessage(QStringLiteral("Xoris sxima vasis")).arg(fileName)};
    // Removing the file first makes create start on a new file instead of opening a leftover one
    // and running the schema over its tables.
    QFile::remove(path);
    auto db = Database::create(path, password);
    if (!db)
        return db.error();
    // Schema, examples and seed data run in one transaction; any early return leaves tx to roll
    // back, so nothing partial is committed.
    auto tx = Transaction::begin(*db);
    if (!tx)
        return tx.error();
    if (auto s = db->executeScript(script); !s)
        return s;
    if (fileName == MainDatabaseFile && examples == FirstStartExamples::Add) {
        if (auto s =
                db->executeScript(readResource(QStringLiteral(":/schema/vantra_examples.sql")));
            !s)
            return s;
    }
    // Only the parameter database gets the glossa rows and the system language index, which is
    // written into the pm_integer row with ID 11.
    if (fileName == ParameterDatabaseFile) {
        if (auto s = fillGlossa(*db); !s)
            return s;
        const int language = SystemLanguageIndex();
        if (auto r =
                db->execute(QStringLiteral("update pm_integer set Timi=? where ID=11"), {language});
            !r)
            return r.error();
    }
    return tx->commit();
}

// QFile::rename does not replace an existing file, so callers make sure the target is absent.
Status renameInto(const QString& from, const QString& to) {
    if (!QFile::rename(from, to))
        return Error{TranslateMessage(QStringLiteral("Den dimiourgeitai to arxeio"))
                         .arg(QDir::toNativeSeparators(to))};
    return {};
}

// The three databases of a first start. Each is written under a temporary
// name; only when all three are complete are they renamed, so that a start
// interrupted at any point leaves either temporary files (written again) or
// a rename half done (finished), never a folder that cannot start.
Status createDatabases(const QDir& dir, const QStringList& databases, const QString& password,
                       FirstStartExamples examples) {
    // A final file that is present means an earlier run wrote every temporary file and began
    // renaming, so nothing is written again. Example: techres.mdb was renamed while
    // vantra.mdb.firststart and stuff.mdb.firststart remain, so renaming is true and only those
    // two renames run.
    bool renaming = false;
    for (const QString& file : databases)
        renaming = renaming || QFileInfo::exists(dir.filePath(file));
    if (!renaming) {
        // Otherwise every temporary file is written from scratch; the first failure returns and
        // leaves temporary files for the next start to rewrite.
        for (const QString& file : databases) {
            if (auto s =
                    writeDatabase(dir.filePath(file + FirstStartSuffix), file, password, examples);
                !s)
                return s;
        }
    }
    for (const QString& file : databases) {
        const QString temporary = dir.filePath(file + FirstStartSuffix);
        if (!QFileInfo::exists(temporary))
            continue;
        // Where the final file already stands, it wins and the temporary copy is deleted.
        if (QFileInfo::exists(dir.filePath(file)))
            QFile::remove(temporary);
        else if (auto s = renameInto(temporary, dir.filePath(file)); !s)
            return s;
    }
    return {};
}

Status copyExamplePictures(const QString& pictures) {
    QDirIterator it(QStringLiteral(":/examples"), QDir::Files);
    while (it.hasNext()) {
        const QString resource = it.next();
        const QString name = QFileInfo(resource).fileName();
        if (!FindFileIgnoringCase(pictures, name).isEmpty())
            continue;
        if (auto s = copyResourceIfMissing(resource, pictures + u'/' + name); !s)
            return s;
    }
    return {};
}
} // namespace

// Takes the same steps as a first start, but for one database. On any failure the temporary file
// is removed, and the rename fails when path already exists.
Status CreateDatabase(const QString& path, const QString& fileName, const QString& password,
                      FirstStartExamples examples) {
    const QString temporary = path + FirstStartSuffix;
    if (auto s = writeDatabase(temporary, fileName, password, examples); !s) {
        QFile::remove(temporary);
        return s;
    }
    if (auto s = renameInto(temporary, path); !s) {
        QFile::remove(temporary);
        return s;
    }
    return {};
}

QStringList RequiredTables(const QString& fileName) {
    // The pattern captures the word after each CREATE TABLE, in any letter case; a missing schema
    // gives an empty list.
    static const QRegularExpression createTable(QStringLiteral("CREATE TABLE\\s+(\\w+)"),
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    auto found = createTable.globalMatch(schemaScript(fileName));
    while (found.hasNext())
        tables.append(found.next().captured(1));
    return tables;
}

Status PrepareDataFolder(const QString& dataPath, const QString& password,
                         FirstStartExamples examples) {
    QDir dir(dataPath);
    if (!dir.mkpath(QStringLiteral(".")))
        return Error{TranslateMessage(QStringLiteral("Den dimiourgeitai o fakelos dedomenon"))
                         .arg(dataPath)};
    const QStringList databases{ParameterDatabaseFile, MainDatabaseFile, SupplierDatabaseFile};
    bool anyDatabase = false;
    bool interrupted = false;
    for (const QString& file : databases) {
        anyDatabase = anyDatabase || QFileInfo::exists(dir.filePath(file));
        interrupted = interrupted || QFileInfo::exists(dir.filePath(file + FirstStartSuffix));
    }
    const bool firstStart = !anyDatabase || interrupted;
    if (firstStart) {
        if (auto s = createDatabases(dir, databases, password, examples); !s)
            return s;
    }
    for (const QString& folder : {PictureFolder, PanelFolder}) {
        if (!dir.mkpath(folder))
            return Error{TranslateMessage(QStringLiteral("Den dimiourgeitai o fakelos"))
                             .arg(dir.filePath(folder))};
    }
    (void)dir.mkpath(ExportFolder);
    const QString pictures = dir.filePath(PictureFolder);
    if (firstStart && examples == FirstStartExamples::Add) {
        // The example constructions of a new main database come with their
        // pictures; an older folder keeps its own pictures under those IDs.
        if (auto s = copyExamplePictures(pictures); !s)
            return s;
    }
    const QString panels = dir.filePath(PanelFolder);
    // Ignoring case keeps a picture stored as NOPIC.BMP from being copied again on a
    // case-sensitive file system.
    if (FindFileIgnoringCase(pictures, QStringLiteral("nopic.bmp")).isEmpty()) {
        if (auto s = copyResourceIfMissing(QStringLiteral(":/pictures/nopic.bmp"),
                                           pictures + QStringLiteral("/nopic.bmp"));
            !s)
            return s;
    }
    for (const QString& panel : {QStringLiteral("00000.bmp"), QStringLiteral("00000h.bmp")}) {
        if (FindFileIgnoringCase(panels, panel).isEmpty()) {
            if (auto s = copyResourceIfMissing(QStringLiteral(":/panel/") + panel,
                                               panels + u'/' + panel);
                !s)
                return s;
        }
    }
    return {};
}

bool ExportFolderIsBlocked(const QString& dataPath) {
    const QFileInfo folder(QDir(dataPath).filePath(ExportFolder));
    return folder.exists() && !folder.isDir();
}

QString FindFileIgnoringCase(const QString& folder, const QString& fileName) {
    const QString exact = QDir(folder).filePath(fileName);
    // The exact name is tried first to avoid listing the folder. Otherwise the first file whose
    // name matches, ignoring case, in iteration order, is returned; an empty string means no match
    // or no folder.
    if (QFileInfo(exact).isFile())
        return exact;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        const QString candidate = it.next();
        if (QFileInfo(candidate).fileName().compare(fileName, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return QString();
}

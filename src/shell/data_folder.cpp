#include "shell/data_folder.h"

#include "shell/database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>

namespace {
QString readResource(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

Status copyResourceIfMissing(const QString& resource, const QString& target) {
    if (QFileInfo::exists(target))
        return {};
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return Error{QStringLiteral("The program's own file %1 is missing.").arg(resource)};
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(source.readAll()) < 0 || !out.commit())
        return Error{QStringLiteral("Cannot write %1: %2").arg(target, out.errorString())};
    return {};
}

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
            rows.push_back({fields.value(0), fields.value(1), fields.value(2)});
        }
    }
    return rows;
}

Status CreateDatabase(const QString& path, const QString& fileName, const QString& password,
                      FirstStartExamples examples) {
    const QString script =
        readResource(QStringLiteral(":/schema/%1.sql").arg(QFileInfo(fileName).completeBaseName()));
    if (script.isEmpty())
        return Error{QStringLiteral("The program has no schema for %1.").arg(fileName)};
    const QString temporary = path + QStringLiteral(".new");
    QFile::remove(temporary);
    {
        auto db = Database::create(temporary, password);
        if (!db)
            return db.error();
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
        if (fileName == ParameterDatabaseFile) {
            if (auto s = fillGlossa(*db); !s)
                return s;
            // The interface starts in Greek on a Greek system, in English elsewhere.
            const int language = QLocale::system().language() == QLocale::Greek ? 1 : 2;
            if (auto r = db->execute(QStringLiteral("update pm_integer set Timi=? where ID=11"),
                                     {language});
                !r)
                return r.error();
        }
        if (auto s = tx->commit(); !s)
            return s;
    }
    if (!QFile::rename(temporary, path)) {
        QFile::remove(temporary);
        return Error{QStringLiteral("Cannot create %1.").arg(path)};
    }
    return {};
}

namespace {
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

Status PrepareDataFolder(const QString& dataPath, const QString& password,
                         FirstStartExamples examples) {
    QDir dir(dataPath);
    if (!dir.mkpath(QStringLiteral(".")))
        return Error{QStringLiteral("Cannot create the data folder %1.").arg(dataPath)};
    const QStringList databases{ParameterDatabaseFile, MainDatabaseFile, SupplierDatabaseFile};
    bool anyDatabase = false;
    for (const QString& file : databases)
        anyDatabase = anyDatabase || QFileInfo::exists(dir.filePath(file));
    if (!anyDatabase) {
        for (const QString& file : databases) {
            if (auto s = CreateDatabase(dir.filePath(file), file, password, examples); !s)
                return s;
        }
    }
    for (const QString& folder : {PictureFolder, PanelFolder, ExportFolder}) {
        if (!dir.mkpath(folder))
            return Error{QStringLiteral("Cannot create the folder %1.").arg(dir.filePath(folder))};
    }
    const QString pictures = dir.filePath(PictureFolder);
    if (!anyDatabase && examples == FirstStartExamples::Add) {
        // The example constructions of the new main database come with their
        // pictures; an older folder keeps its own pictures under those IDs.
        if (auto s = copyExamplePictures(pictures); !s)
            return s;
    }
    const QString panels = dir.filePath(PanelFolder);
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

QString FindFileIgnoringCase(const QString& folder, const QString& fileName) {
    const QString exact = QDir(folder).filePath(fileName);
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

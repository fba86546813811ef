#include "shell/startup.h"

#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/parameters.h"
#include "shell/translation.h"
#include "shell/vb_text.h"

#include <QDir>
#include <QFileInfo>

QString RootPathOf(const QString& appPath) {
    const QString path = QDir::fromNativeSeparators(appPath);
    const QStringList parts = path.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].compare(QStringLiteral("bin"), Qt::CaseInsensitive) == 0) {
            QString root = parts.mid(0, i).join(u'/');
            return root.isEmpty() && path.startsWith(u'/') ? QStringLiteral("/") : root;
        }
    }
    return path;
}

namespace {
// Opens one of the three databases and checks that it holds the program's
// tables: an empty or foreign file opens like any other and would fail only
// later, table by table. The file is named once in every message.
Result<Database> openNamed(const QString& path, const QString& password, OpenReport& report) {
    auto db = Database::open(path, password);
    if (!db)
        return db.error();
    auto tables = db->select(QStringLiteral("select name from sqlite_master where type='table'"));
    if (!tables)
        return tables.error();
    QStringList present;
    for (const Row& row : *tables)
        present.append(row[0].toString().toLower());
    QStringList missing;
    for (const QString& table : RequiredTables(QFileInfo(path).fileName().toLower()))
        if (!present.contains(table.toLower()))
            missing.append(table);
    if (!missing.isEmpty())
        return Error{TranslateMessage(QStringLiteral("Vasi xoris pinaka"))
                         .arg(QDir::toNativeSeparators(path), missing.join(QStringLiteral(", ")))};
    if (db->isReadOnly())
        report.readOnlyFiles.append(QDir::toNativeSeparators(path));
    return db;
}
} // namespace

std::optional<MessageRequest> ReadOnlyWarning(const OpenReport& report) {
    if (report.readOnlyFiles.isEmpty())
        return std::nullopt;
    MessageRequest warning;
    warning.icon = MessageIcon::Exclamation;
    warning.buttons = MessageButtons::Ok;
    warning.title = QStringLiteral("Nalvern");
    warning.text = TranslateMessage(QStringLiteral("Vaseis mono gia anagnosi")) +
                   QStringLiteral("\r\n") + report.readOnlyFiles.join(QStringLiteral("\r\n"));
    return warning;
}

quint8 LanguageIndexFromParameter(int value) {
    // 0 is the old way of saying Greek; anything past the language columns
    // would show every caption as its raw key.
    if (value < 1 || value >= static_cast<int>(AppState{}.LanguageNames.size()))
        return 1;
    return static_cast<quint8>(value);
}

Result<OpenReport> OpenDatabases(AppState& app, const QString& appPath, const QString& password) {
    OpenReport report;
    app.AppPath = QDir::fromNativeSeparators(appPath);
    app.RootPath = RootPathOf(app.AppPath);
    app.DataPath = QDir(app.RootPath).filePath(QStringLiteral("dataloc"));

    auto parameters = openNamed(app.DataPath + u'/' + ParameterDatabaseFile, password, report);
    if (!parameters)
        return parameters.error();
    app.ParameterConnection = std::move(*parameters);
    // Known before the other two databases open, so that what is told of
    // them (another workstation holding one) is said in that language.
    app.LanguageIndex = LanguageIndexFromParameter(
        GetParameter(app.ParameterConnection, 11, IntegerParameter).toInt());

    QString mainPath = app.DataPath + u'/' + MainDatabaseFile;
    QString networkFolder;
    if (IsTrue(GetParameter(app.ParameterConnection, 3, BooleanParameter)) == 1) {
        const QString networkPath =
            VbTrim(GetParameter(app.ParameterConnection, 8, Text250Parameter).toString());
        if (networkPath.size() > 9) {
            // The path was often typed on Windows: its "\" separate folders here too,
            // or a relative "." folder would stand in for the share.
            QString path = networkPath;
            path.replace(u'\\', u'/');
            networkFolder = QFileInfo(path).path();
            const QString candidate = networkFolder + u'/' + MainDatabaseFile;
            const QFileInfo found(candidate);
            if (found.isFile() &&
                found.fileName().endsWith(QStringLiteral("mdb"), Qt::CaseInsensitive)) {
                mainPath = candidate;
            } else {
                MessageRequest warning;
                warning.icon = MessageIcon::Critical;
                warning.buttons = MessageButtons::Ok;
                warning.title = QStringLiteral("Error");
                warning.text = QStringLiteral("No connection to network! (stuff) \r\n[ ") +
                               QDir::toNativeSeparators(candidate) +
                               QStringLiteral(" ]\r\n\r\nOpening from:\r\n[ ") +
                               QDir::toNativeSeparators(app.DataPath) + QStringLiteral(" ]");
                report.networkWarning = warning;
                networkFolder.clear();
            }
        }
    }

    auto main = openNamed(mainPath, password, report);
    if (!main)
        return main.error();
    app.MainConnection = std::move(*main);

    QString supplierPath = app.DataPath + u'/' + SupplierDatabaseFile;
    if (!networkFolder.isEmpty()) {
        supplierPath = networkFolder + u'/' + SupplierDatabaseFile;
        app.DataPath = networkFolder;
    }
    auto suppliers = openNamed(supplierPath, password, report);
    if (!suppliers)
        return suppliers.error();
    app.SupplierConnection = std::move(*suppliers);
    return report;
}

void LoadLanguageNames(AppState& app) {
    app.PriceListFromForm8 = false;
    app.LanguageNames = DefaultLanguageNames();
    app.ExtraLanguage1 =
        static_cast<quint8>(GetParameter(app.ParameterConnection, 19, IntegerParameter).toInt());
    app.ExtraLanguage2 =
        static_cast<quint8>(GetParameter(app.ParameterConnection, 20, IntegerParameter).toInt());
}

Result<OpenReport> StartApplication(AppState& app, const QString& appPath,
                                    const QString& password) {
    // Until the folder tells its own, what is said of it is said in the
    // language a new folder would start in: preparing the folder included.
    app.LanguageIndex = SystemLanguageIndex();
    const QString localData =
        QDir(RootPathOf(QDir::fromNativeSeparators(appPath))).filePath(QStringLiteral("dataloc"));
    if (auto s = PrepareDataFolder(localData, password); !s)
        return s.error();
    auto report = OpenDatabases(app, appPath, password);
    if (!report)
        return report;
    app.Drawing = LoadDrawingColours(
        [&app](int id, int kind) { return GetParameter(app.ParameterConnection, id, kind); });
    LoadLanguageNames(app);
    const int charset = GetParameter(app.ParameterConnection, 15, IntegerParameter).toInt();
    app.FontCharset = static_cast<qint16>(charset < 0 ? 0 : charset);
    app.TranslationCache.clear();
    // Exports go where the databases are, on the share in network mode.
    if (ExportFolderIsBlocked(app.DataPath)) {
        const auto text = [&app](const char* key) {
            return Translate(app.ParameterConnection, app.LanguageIndex, QString::fromUtf8(key));
        };
        MessageRequest warning;
        warning.icon = MessageIcon::Exclamation;
        warning.buttons = MessageButtons::Ok;
        warning.title = text("Prosoxi");
        warning.text = text("O fakelos ton vivlion einai arxeio") + u'\n' +
                       QDir::toNativeSeparators(QDir(app.DataPath).filePath(ExportFolder)) + u'\n' +
                       text("Kamia exagogi sto Excel mexri na metakinithei");
        report->exportFolderWarning = warning;
    }
    return report;
}

std::optional<MessageRequest> StartStopMessage(const Result<OpenReport>& started) {
    if (started)
        return std::nullopt;
    MessageRequest failure;
    failure.icon = MessageIcon::Critical;
    // Titled by the same lookup as the text it heads, so that both are in the
    // language that was known when the start stopped.
    failure.title = TranslateMessage(QStringLiteral("Sfalma"));
    failure.text = started.errorMessage();
    return failure;
}

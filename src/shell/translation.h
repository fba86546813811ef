#pragma once
// Interface texts are written once as keys, Greek phrases in Latin letters,
// and looked up at run time in table glossa in the column of the interface
// language.

#include <QString>

class Database;

// The text of key in the language; the key in upper case when glossa has no
// row for it, the key as written when the translation is blank.
QString Translate(const Database& db, int languageIndex, const QString& key);
// The same through the process-wide connection and language, remembering
// what was read.
QString Translate(const QString& key);
// The same for a message made below the windows, such as a storage error:
// it may be made before the program state exists (then in English, the
// program's language before any interface language is known) or while a
// lookup is under way (then the shipped text stands in).
QString TranslateMessage(const QString& key);

// The interface language of this system: Greek on a Greek system, English
// elsewhere. A new data folder starts in it, and the program speaks it until
// the folder's own language has been read.
quint8 SystemLanguageIndex();

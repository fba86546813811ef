#pragma once
// Lists that carry database rows keep the row's ID as each entry's item data
// (Qt::UserRole); selections are restored and captions looked up by it.

#include <QString>

class QComboBox;
class QListWidget;

// Selects the first entry whose item data is id; entry 0 when none is; an
// empty list is left alone. Selecting runs the list's change handlers, as a
// user's choice would.
void SelectListByData(QComboBox* list, int id);
void SelectListByData(QListWidget* list, int id);

// The text of the first entry whose item data is id; empty when none is.
QString GetListTextByData(const QComboBox* list, int id);
QString GetListTextByData(const QListWidget* list, int id);

// The item data of an entry as a 32-bit number (0 for anything else).
int ItemDataAsId(const QVariant& data);

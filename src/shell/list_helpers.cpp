/*
 * Finds list entries by the integer ID kept in their item data, for QComboBox (itemData) and
 * QListWidget (Qt::UserRole), with one linear search that reads each entry's data through a
 * lambda.
 */
#include "shell/list_helpers.h"

#include <QComboBox>
#include <QListWidget>

// Data that does not convert to int reads as 0, so id 0 also matches entries with empty or
// non-numeric data.
int ItemDataAsId(const QVariant& data) {
    bool ok = false;
    const int id = data.toInt(&ok);
    return ok ? id : 0;
}

namespace {
// Returns the first matching index, or -1; with duplicate IDs the earliest entry wins.
template <class Count, class Data> int findByData(Count count, Data dataAt, int id) {
    for (int i = 0; i < count; ++i) {
        if (ItemDataAsId(dataAt(i)) == id)
            return i;
    }
    return -1;
}
} // namespace

void SelectListByData(QComboBox* list, int id) {
    if (!list || list->count() == 0)
        return;
    const int index = findByData(
        list->count(), [&](int i) { return list->itemData(i); }, id);
    // With no match, -1 becomes 0 and the first entry is selected.
    list->setCurrentIndex(index < 0 ? 0 : index);
}

void SelectListByData(QListWidget* list, int id) {
    if (!list || list->count() == 0)
        return;
    const int index = findByData(
        list->count(), [&](int i) { return list->item(i)->data(Qt::UserRole); }, id);
    list->setCurrentRow(index < 0 ? 0 : index);
}

QString GetListTextByData(const QComboBox* list, int id) {
    if (!list)
        return QString();
    const int index = findByData(
        list->count(), [&](int i) { return list->itemData(i); }, id);
    return index < 0 ? QString() : list->itemText(index);
}

QString GetListTextByData(const QListWidget* list, int id) {
    if (!list)
        return QString();
    const int index = findByData(
        list->count(), [&](int i) { return list->item(i)->data(Qt::UserRole); }, id);
    return index < 0 ? QString() : list->item(index)->text();
}

/*
 * Exercises the list helpers on real Qt widgets, and GetRegValue on INI files in a temporary
 * folder. The list tests pin down lookup by item data: the first entry whose data matches wins, a
 * miss selects the first entry and gives an empty text, and an empty list keeps no selection. The
 * settings test tells a store file that does not exist apart from one that merely lacks the key.
 */
#include "shell/list_helpers.h"
#include "shell/window_helpers.h"

#include <QComboBox>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Two entries share data 20, so a lookup by 20 shows whether the first or the last match wins.
void fill(QComboBox& list) {
    list.addItem(QStringLiteral("first"), 10);
    list.addItem(QStringLiteral("second"), 20);
    list.addItem(QStringLiteral("third"), 20);
}
} // namespace

TEST(ListHelpers, SelectByDataFindsTheFirstMatchOrTheFirstEntry) {
    QComboBox list;
    fill(list);
    SelectListByData(&list, 20);
    EXPECT_EQ(list.currentIndex(), 1);
    // A miss falls back to index 0 rather than keeping the earlier selection at 1.
    SelectListByData(&list, 99);
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(GetListTextByData(&list, 20), QStringLiteral("second"));
    EXPECT_EQ(GetListTextByData(&list, 99), QString());

    QListWidget rows;
    for (int id : {3, 4}) {
        auto* item = new QListWidgetItem(QStringLiteral("row %1").arg(id), &rows);
        // The id is stored under Qt::UserRole, and the lookups below find rows 4 and 3 through it.
        item->setData(Qt::UserRole, id);
    }
    SelectListByData(&rows, 4);
    EXPECT_EQ(rows.currentRow(), 1);
    EXPECT_EQ(GetListTextByData(&rows, 3), QStringLiteral("row 3"));
}

TEST(ListHelpers, EmptyListsAreLeftAlone) {
    QComboBox list;
    SelectListByData(&list, 1);
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(GetListTextByData(&list, 1), QString());
    QListWidget rows;
    SelectListByData(&rows, 1);
    EXPECT_EQ(rows.currentRow(), -1);
    EXPECT_EQ(GetListTextByData(&rows, 1), QString());
}

TEST(SettingsHelpers, AMissingStoreIsAnErrorAndAMissingValueIsEmpty) {
    QTemporaryDir dir;
    {
        // none.ini is never created, and GetRegValue answers "*error*" for such a store instead of
        // an empty string.
        QSettings none(dir.filePath(QStringLiteral("none.ini")), QSettings::IniFormat);
        EXPECT_EQ(GetRegValue(none, QStringLiteral("startform")), QStringLiteral("*error*"));
    }
    const QString path = dir.filePath(QStringLiteral("pelates.ini"));
    {
        // The writer goes out of scope before the reader opens the same path, so the QSettings
        // destructor has already flushed the value to disk.
        QSettings writer(path, QSettings::IniFormat);
        writer.setValue(QStringLiteral("other"), QStringLiteral("x"));
    }
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(GetRegValue(settings, QStringLiteral("startform")), QString());
    EXPECT_EQ(GetRegValue(settings, QStringLiteral("other")), QStringLiteral("x"));
}

#pragma once
// Another workstation in the middle of a read of the main database of a data
// folder: this program may still begin writing, but its commit waits for the
// read to end and then fails as busy, until release.

#include "shell/database.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

class ReadingWorkstation {
public:
    explicit ReadingWorkstation(const QString& dataPath)
        : db_(Database::open(dataPath + QStringLiteral("/vantra.mdb"), TestPassword).value()) {
        EXPECT_TRUE(db_.execute(QStringLiteral("BEGIN")));
        EXPECT_TRUE(db_.selectFirst(QStringLiteral("SELECT COUNT(*) FROM Kufomata")));
    }
    ~ReadingWorkstation() { release(); }
    void release() { (void)db_.execute(QStringLiteral("ROLLBACK")); }

private:
    Database db_;
};

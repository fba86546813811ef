#pragma once
// Another workstation that holds the main database of a data folder while it
// writes: every read of this program waits for it and then reports the
// database busy, until release.

#include "shell/database.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

class OtherWorkstation {
public:
    explicit OtherWorkstation(const QString& dataPath)
        : db_(Database::open(dataPath + QStringLiteral("/vantra.mdb"), TestPassword).value()) {
        EXPECT_TRUE(db_.execute(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    void release() { (void)db_.execute(QStringLiteral("ROLLBACK")); }

private:
    Database db_;
};

#pragma once
// Another workstation on the main database of a data folder, in the middle
// of a transaction until release:
// - OtherWorkstation holds it while it writes: every read of this program
//   waits for it and then reports the database busy;
// - ReadingWorkstation is in the middle of a read: this program may still
//   begin writing, but its commit waits for the read to end and then fails
//   as busy.

#include "shell/database.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

class WorkstationInATransaction {
public:
    ~WorkstationInATransaction() { release(); }
    void release() { (void)db_.execute(QStringLiteral("ROLLBACK")); }

protected:
    WorkstationInATransaction(const QString& dataPath, const QString& begin)
        : db_(Database::open(dataPath + QStringLiteral("/vantra.mdb"), TestPassword).value()) {
        EXPECT_TRUE(db_.execute(begin));
    }
    Database db_;
};

class OtherWorkstation : public WorkstationInATransaction {
public:
    explicit OtherWorkstation(const QString& dataPath)
        : WorkstationInATransaction(dataPath, QStringLiteral("BEGIN EXCLUSIVE")) {}
};

class ReadingWorkstation : public WorkstationInATransaction {
public:
    explicit ReadingWorkstation(const QString& dataPath)
        : WorkstationInATransaction(dataPath, QStringLiteral("BEGIN")) {
        EXPECT_TRUE(db_.selectFirst(QStringLiteral("SELECT COUNT(*) FROM Kufomata")));
    }
};

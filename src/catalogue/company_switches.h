#pragma once
// Which supplier companies are switched on for a group of categories. The
// switches of a group are one 100-character text in KataskSeires (row ID =
// group + 1): character n is "1" when the company with ID n is on. A text
// shorter than 99 characters, or no row at all, means every company is on.
//
// A store keeps this promise: it changes only the characters of the companies
// it is given (IDs 1 to 100); every other company keeps the character it had,
// and a missing row is created, all in one transaction.

#include "shell/result.h"

#include <QString>
#include <vector>

class Database;

inline constexpr int CompanySwitchCount = 100;

// The group whose switches a category shows: the categories 0, 1, 2, 3, 5 and
// 6 share group 0; every other category is a group of its own.
int CompanySwitchGroup(int category);

// Whether the stored switches turn a company on. An ID outside 1 to 100 is
// never on.
bool CompanySwitchedOn(const QString& stored, int companyId);

struct CompanySwitch {
    int companyId = 0;
    bool on = false;
};

// The text to store: the stored switches (all on when short, otherwise read
// as 100 characters) with the given companies' characters set.
QString CompanySwitchesToStore(const QString& stored, const std::vector<CompanySwitch>& switches);

// A company the panel lists: enabled and named.
struct SwitchableCompany {
    int id = 0;
    QString name;
};

// The enabled profile-system companies with a name, by ID.
Result<std::vector<SwitchableCompany>> ReadSwitchableCompanies(const Database& suppliers);

// The stored switches of a group, trimmed; empty when the group has no row.
Result<QString> ReadCompanySwitches(const Database& suppliers, int group);

// Stores the given companies' switches into the group's row.
Status StoreCompanySwitches(const Database& suppliers, int group,
                            const std::vector<CompanySwitch>& switches);

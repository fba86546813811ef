/*
 * Turns a group's stored switch text into on/off answers and back, and reads and writes it in the
 * suppliers database. StoreCompanySwitches reads the group's row inside its transaction and merges
 * the given switches with CompanySwitchesToStore. It then updates the row or, when no row changed,
 * inserts it.
 */
#include "catalogue/company_switches.h"

#include "shell/database.h"
#include "shell/vb_text.h"

namespace {
// A stored text this short was never written by the panel.
constexpr int ShortestStoredSwitches = 99;

bool inRange(int companyId) {
    return companyId >= 1 && companyId <= CompanySwitchCount;
}
} // namespace

int CompanySwitchGroup(int category) {
    switch (category) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
        return 0;
    default:
        return category;
    }
}

bool CompanySwitchedOn(const QString& stored, int companyId) {
    if (!inRange(companyId))
        return false;
    if (stored.size() < ShortestStoredSwitches)
        return true;
    // A long text is read character by character; a 99-character text has no character for company
    // 100, which is therefore off.
    return companyId <= stored.size() && stored.at(companyId - 1) == u'1';
}

QString CompanySwitchesToStore(const QString& stored, const std::vector<CompanySwitch>& switches) {
    // The merge starts from the stored state: a short text becomes 100 "1"s, and a longer one is
    // cut or padded with "0" to 100, as CompanySwitchedOn reads it. A repeated company ID takes
    // its last switch.
    QString text = stored.size() < ShortestStoredSwitches
                       ? QString(CompanySwitchCount, u'1')
                       : stored.left(CompanySwitchCount).leftJustified(CompanySwitchCount, u'0');
    for (const CompanySwitch& s : switches) {
        if (inRange(s.companyId))
            text[s.companyId - 1] = s.on ? u'1' : u'0';
    }
    return text;
}

Result<std::vector<SwitchableCompany>> ReadSwitchableCompanies(const Database& suppliers) {
    auto rows = suppliers.select(
        QStringLiteral("select ID, Onoma from ETAIRIES_PROFIL where Enable<>0 order by ID"));
    if (!rows)
        return rows.error();
    std::vector<SwitchableCompany> companies;
    for (const Row& row : *rows) {
        // Companies whose trimmed name is empty are left out.
        const QString name = SafeTrim(row[1]);
        if (!name.isEmpty())
            companies.push_back({row[0].toInt(), name});
    }
    return companies;
}

Result<QString> ReadCompanySwitches(const Database& suppliers, int group) {
    auto row = suppliers.selectFirst(
        QStringLiteral("select OnOffEtairia from KataskSeires where ID=?"), {group + 1});
    if (!row)
        return row.error();
    // The outer result carries a query error and the inner optional a missing row, which is read
    // as empty text.
    return row->has_value() ? SafeTrim((**row)[0]) : QString();
}

Status StoreCompanySwitches(const Database& suppliers, int group,
                            const std::vector<CompanySwitch>& switches) {
    auto transaction = Transaction::begin(suppliers);
    if (!transaction)
        return transaction.error();
    auto stored = ReadCompanySwitches(suppliers, group);
    if (!stored)
        return stored.error();
    const QString text = CompanySwitchesToStore(*stored, switches);
    auto changed = suppliers.execute(
        QStringLiteral("update KataskSeires set OnOffEtairia=? where ID=?"), {text, group + 1});
    if (!changed)
        return changed.error();
    if (*changed == 0) {
        auto added = suppliers.execute(
            QStringLiteral("insert into KataskSeires (ID, OnOffEtairia) values (?, ?)"),
            {group + 1, text});
        if (!added)
            return added.error();
    }
    return transaction->commit();
}

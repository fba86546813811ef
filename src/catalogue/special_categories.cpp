/*
 * Converts the special categories' names and icons between arrays and the two stored parameter
 * texts: names as fixed-width fields, icons as two-digit codes. Loading falls back to default
 * names or default icons, each independently, when a text is too short. It writes those defaults
 * back and collects any write failure as a warning instead of failing. Storing normalises the
 * typed names and writes both texts in one transaction.
 */
#include "catalogue/special_categories.h"

#include "shell/database.h"
#include "shell/parameters.h"
#include "shell/translation.h"
#include "shell/vb_text.h"

namespace {
constexpr int ShortestNamesText = 99;
constexpr int ShortestIconsText = 19;
} // namespace

QString DefaultSpecialCategoryName(int k) {
    return (Translate(QStringLiteral("Eidika")) + u' ' + QString::number(k))
        .left(SpecialCategoryNameWidth);
}

// Removes "@", trims the name and cuts it to SpecialCategoryNameWidth. A result of one character
// or none, such as " A ", falls back to the default name for k.
QString StoredSpecialCategoryName(int k, const QString& typed) {
    QString name = typed;
    name.remove(u'@');
    name = VbTrim(VbTrim(name).left(SpecialCategoryNameWidth));
    return name.size() > 1 ? name : DefaultSpecialCategoryName(k);
}

// Each name fills exactly SpecialCategoryNameWidth characters, so zero-based name k starts at k ×
// width, the offset ParseSpecialCategoryNames reads from.
QString FormatSpecialCategoryNames(const std::array<QString, SpecialCategoryCount>& names) {
    QString text;
    for (const QString& name : names) {
        QString clean = name;
        clean.remove(u'@');
        text += PadRightAt(FitToWidth(VbTrim(clean), SpecialCategoryNameWidth),
                           SpecialCategoryNameWidth);
    }
    return text;
}

QString FormatSpecialCategoryIcons(const std::array<int, SpecialCategoryCount>& icons) {
    QString text;
    for (const int icon : icons) {
        // An icon outside 0 to SpecialCategoryIconCount - 1 is written as the default. Codes are
        // zero-padded, so 7 becomes "07".
        const int code =
            icon >= 0 && icon < SpecialCategoryIconCount ? icon : DefaultSpecialCategoryIcon;
        text += QStringLiteral("%1").arg(code, 2, 10, QChar(u'0'));
    }
    return text;
}

std::optional<std::array<QString, SpecialCategoryCount>>
ParseSpecialCategoryNames(const QString& stored) {
    const QString text = VbTrim(stored);
    // A trimmed text shorter than the threshold counts as never stored, and the loader substitutes
    // defaults.
    if (text.size() < ShortestNamesText)
        return std::nullopt;
    std::array<QString, SpecialCategoryCount> names;
    for (int k = 0; k < SpecialCategoryCount; ++k) {
        QString field = text.mid(k * SpecialCategoryNameWidth, SpecialCategoryNameWidth);
        names[k] = StripPad(field);
    }
    return names;
}

std::optional<std::array<int, SpecialCategoryCount>>
ParseSpecialCategoryIcons(const QString& stored) {
    const QString text = VbTrim(stored);
    if (text.size() < ShortestIconsText)
        return std::nullopt;
    std::array<int, SpecialCategoryCount> icons;
    for (int k = 0; k < SpecialCategoryCount; ++k) {
        const QString code = text.mid(2 * k, 2);
        bool number = false;
        // Anything but two digits, or a code at or above SpecialCategoryIconCount, becomes the
        // default icon: "03" gives 3, "7x" gives the default.
        const int icon =
            code.size() == 2 && code[0].isDigit() && code[1].isDigit() ? code.toInt(&number) : -1;
        icons[k] = number && icon < SpecialCategoryIconCount ? icon : DefaultSpecialCategoryIcon;
    }
    return icons;
}

LoadedSpecialCategories LoadSpecialCategoryParameters(const Database& db) {
    LoadedSpecialCategories loaded;
    QStringList unstored;
    const QString namesText =
        SafeTrim(GetParameter(db, SpecialCategoryNamesParam, Text250Parameter));
    if (auto names = ParseSpecialCategoryNames(namesText)) {
        loaded.categories.names = *names;
    } else {
        for (int k = 1; k <= SpecialCategoryCount; ++k)
            loaded.categories.names[k - 1] = DefaultSpecialCategoryName(k);
        const Status written = SetParameter(db, SpecialCategoryNamesParam, Text250Parameter,
                                            FormatSpecialCategoryNames(loaded.categories.names));
        // A failed write-back does not stop loading; its message joins the warning, which stays
        // empty when nothing failed.
        if (!written)
            unstored << written.errorMessage();
    }
    const QString iconsText =
        SafeTrim(GetParameter(db, SpecialCategoryIconsParam, Text250Parameter));
    if (auto icons = ParseSpecialCategoryIcons(iconsText)) {
        loaded.categories.icons = *icons;
    } else {
        loaded.categories.icons.fill(DefaultSpecialCategoryIcon);
        const Status written = SetParameter(db, SpecialCategoryIconsParam, Text250Parameter,
                                            FormatSpecialCategoryIcons(loaded.categories.icons));
        if (!written)
            unstored << written.errorMessage();
    }
    loaded.warning = unstored.join(u'\n');
    return loaded;
}

Result<SpecialCategories>
StoreSpecialCategoryParameters(const Database& db,
                               const std::array<QString, SpecialCategoryCount>& typedNames,
                               const std::array<int, SpecialCategoryCount>& icons) {
    SpecialCategories stored;
    for (int k = 1; k <= SpecialCategoryCount; ++k)
        stored.names[k - 1] = StoredSpecialCategoryName(k, typedNames[k - 1]);
    const QString iconsText = FormatSpecialCategoryIcons(icons);
    // The icons are read back from the text to be stored, so the returned icons are exactly what
    // that text holds, with out-of-range icons already replaced.
    stored.icons = *ParseSpecialCategoryIcons(iconsText);
    // Names and icons go together: a name must never be stored with an icon
    // the user did not give it.
    auto transaction = Transaction::begin(db);
    if (!transaction)
        return transaction.error();
    const Status names = SetParameter(db, SpecialCategoryNamesParam, Text250Parameter,
                                      FormatSpecialCategoryNames(stored.names));
    // A failed write returns before the commit, so neither text is committed.
    if (!names)
        return Error{names.errorMessage()};
    const Status written = SetParameter(db, SpecialCategoryIconsParam, Text250Parameter, iconsText);
    if (!written)
        return Error{written.errorMessage()};
    if (const Status committed = transaction->commit(); !committed)
        return Error{committed.errorMessage()};
    // Returns the normalised names and icons as stored, not as typed.
    return stored;
}

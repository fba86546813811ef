#pragma once
// A supplier's price table as a workshop keeps it: widths and heights from
// 500 mm in steps of 50, prices with cents that vary cell by cell; with
// large prices, every 97th product of row and column is above 99,999 (the
// grid shows those whole).

#include "pricelists/price_table.h"

enum class LargePrices { None, Some };

inline PriceTable SupplierPriceTable(int size, LargePrices large = LargePrices::None) {
    PriceTable table;
    for (int r = 0; r < size; ++r) {
        QStringList& row = table.emplace_back();
        for (int c = 0; c < size; ++c) {
            if (r == 0 && c == 0)
                row.append(QString());
            else if (r == 0 || c == 0)
                row.append(QString::number(500 + 50 * (r + c - 1)));
            else if (large == LargePrices::Some && (r * c) % 97 == 0)
                row.append(QStringLiteral("%1,%2").arg(100000 + r * c).arg((r + c) % 100));
            else
                row.append(QStringLiteral("%1,%2").arg(80 + r * 3 + c * 2).arg((r * 7 + c) % 100));
        }
    }
    return table;
}

#pragma once
// The price-table commands as a price-list window runs them: the questions
// asked, the refusals shown and what reaches the clipboard, the disk and the
// desktop. A window hands over the table on view and shows what comes back;
// both price-list windows run the same commands, so each is written once.

#include "pricelists/price_change.h"
#include "pricelists/price_clipboard.h"
#include "pricelists/price_table.h"

#include <QString>
#include <optional>

class QWidget;

struct PastedTable {
    PriceTable Shown;      // for the grid, with the chosen decimals
    QString PriceGridText; // the stored text of exactly what is shown
};

// What rounding a pasted table to the grid's decimals changes: how many
// values, and the first of them, read row by row.
struct PasteRounding {
    int changed = 0;
    // Of those, prices that more decimals than the chosen would keep;
    // headings are whole millimetres whatever the decimals.
    int keptByMoreDecimals = 0;
    double pasted = 0;
    double rounded = 0;
    bool heading = false;
    // Where the first of them stands in the pasted table.
    int Row = 0;
    int Col = 0;
    // The first price that more decimals would keep whole, else the first
    // they would keep more of: the value quoted beside the advice to choose
    // more decimals.
    double keptPasted = 0;
    double keptRounded = 0;
    int keptRow = 0;
    int keptCol = 0;
};

// Rounds every price to the chosen decimals and every heading to whole
// millimetres, as the grid shows them, so that the stored text holds what
// is shown, copied and exported.
PasteRounding RoundPastedPrices(PastedPrices& prices, int decimals);

// Reads the clipboard after the user agreed (No is the default). Nothing
// comes back for a short or empty clipboard, a No, or a table that cannot be
// stored at the chosen decimals, which is explained first. When the chosen
// decimals round pasted values, the user is told before anything changes,
// with the first such value quoted as pasted and where the decimals are
// chosen, and may refuse (No is the default); more decimals are advised
// where they would keep the values, quoting the first price they keep.
// A window with a rule of its own for what was pasted (the roller shutters'
// centimetres) applies it to the values before they are rounded, checked,
// shown or stored.
std::optional<PastedTable> PasteTableFromClipboard(QWidget* parent, int decimals,
                                                   void (*adjust)(PastedPrices&) = nullptr);

// The changed table, or nothing after the refusal was shown.
std::optional<PriceTable> ChangeTablePrices(QWidget* parent, const PriceTable& table,
                                            PriceChangeKind kind, const QString& value,
                                            int decimals);

// Copies the table to the clipboard, then writes it with its titles and
// picture as "<DataPath>/NVExcel/<fileName>.xlsx" and opens it with the
// desktop's program. An existing workbook is replaced only when the user
// agrees; a failed write shows "Error during record data!" (and says when
// the disk is full) and leaves what was there; a file in the export
// folder's place refuses the export with that reason. Where the workbook
// went, and that no program opened it, go to the main window's status line.
// True when the workbook was written.
bool ExportPriceListToExcel(QWidget* parent, const PriceTable& table, const QString& fileName,
                            const QString& titleLine1, const QString& titleLine2,
                            const QString& picturePath);

// The texts shown for a refused paste or change.
QString PasteProblemMessage(const PasteProblem& problem);
QString PriceChangeProblemMessage(const PriceChangeProblem& problem);

#pragma once
// The catalogue publishes the current category and the selected construction
// to the windows it opens, and reloads when one of them changed the
// catalogue. The designers and price lists see it only through this
// interface.

#include <QString>
#include <optional>

class QWidget;

class CatalogueMailbox {
public:
    virtual ~CatalogueMailbox() = default;

    // The current category number as text ("0".."20", "51".."64").
    virtual QString CategoryCode() const = 0;
    // The translated caption of the current category.
    virtual QString CategoryCaption() const = 0;
    // The ID of the selected construction; empty when no filled cell is selected.
    virtual std::optional<int> SelectedConstructionId() const = 0;
    // 1: the next reload selects the first cell (a construction was added);
    // 0: it selects the cell position selected before (one was changed).
    virtual void setKeepSelectionFlag(int flag) = 0;
    // Reloads the current category at once, by the rule of KeepSelectionFlag.
    virtual void setReloadCatalogueTrigger() = 0;
    // The catalogue window itself, which an opened window switches off.
    virtual QWidget* catalogueWindow() = 0;
};

#pragma once
// A catalogue stand-in for windows tested without the catalogue window.

#include "shell/catalogue_mailbox.h"

#include <QWidget>
#include <vector>

class FakeCatalogueMailbox final : public CatalogueMailbox {
public:
    QString CategoryCode() const override { return categoryCode; }
    QString CategoryCaption() const override { return categoryCaption; }
    std::optional<int> SelectedConstructionId() const override { return selectedId; }
    void setKeepSelectionFlag(int flag) override { keepSelectionFlag = flag; }
    void setReloadCatalogueTrigger() override { reloads.push_back(keepSelectionFlag); }
    QWidget* catalogueWindow() override { return &window; }

    QString categoryCode = QStringLiteral("0");
    QString categoryCaption = QStringLiteral("Category");
    std::optional<int> selectedId;
    int keepSelectionFlag = -1;
    // The flag in force at each reload, in order.
    std::vector<int> reloads;
    QWidget window;
};

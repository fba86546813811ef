#pragma once
// The main window over a temporary data folder, in one interface language,
// with its catalogue and the designer it holds at hand: the road a user
// takes to a construction, from a category button through its picture cell
// to "open".

#include "app/main_window.h"
#include "catalogue/catalogue_cell_delegate.h"
#include "catalogue/catalogue_window.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "shell/app_state.h"
#include "special/special_designer_window.h"

#include "fake_message_boxes.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

class DesignersInMainWindow : public ::testing::Test {
protected:
    explicit DesignersInMainWindow(quint8 language) : language_(language) {}

    void SetUp() override {
        data.app().LanguageIndex = language_;
        data.app().TranslationCache.clear();
        main = std::make_unique<MDIForm1>();
        main->show();
        Settle();
    }
    void TearDown() override {
        for (QWidget* open : {static_cast<QWidget*>(special()), static_cast<QWidget*>(standard())})
            if (open)
                open->close();
        Settle();
    }

    static void click(QWidget* button) {
        MoveAndClick(button);
        Settle();
    }

    Form3* catalogue() { return main->Catalogue; }
    Form8* special() { return main->MdiArea->findChild<Form8*>(); }
    Form1* standard() { return main->MdiArea->findChild<Form1*>(); }

    // Standard category 0..20, or special category k as 50 + k.
    void chooseCategory(int category) {
        if (category >= 50) {
            click(catalogue()->Option1[6]);
            click(catalogue()->Option2[static_cast<size_t>(category - 50)]);
        } else {
            click(catalogue()->Option1[static_cast<size_t>(category)]);
        }
    }

    // The category, then the construction's picture cell in it.
    void select(int id, int category) {
        chooseCategory(category);
        QTableWidget* grid = catalogue()->MSFlexGrid1;
        QTableWidgetItem* cell = nullptr;
        for (int r = 0; r < grid->rowCount() && !cell; ++r)
            for (int c = 0; c < grid->columnCount() && !cell; ++c)
                if (QTableWidgetItem* item = grid->item(r, c);
                    item && item->data(CatalogueCellDelegate::IdRole).toInt() == id)
                    cell = item;
        ASSERT_NE(cell, nullptr) << "construction " << id << " is not in the catalogue";
        grid->scrollToItem(cell);
        MouseClick(grid->viewport(), grid->visualItemRect(cell).center());
        ASSERT_EQ(catalogue()->SelectedConstructionId, id);
    }

    // The construction selected, then "open".
    void open(int id, int category) {
        select(id, category);
        if (::testing::Test::HasFatalFailure())
            return;
        click(catalogue()->Command2);
    }

    TempDataFolder data;
    FakeMessageBoxes boxes;
    std::unique_ptr<MDIForm1> main;

private:
    quint8 language_;
};

#pragma once
// A new special construction open in the special designer, on its
// construction tab (cutting list, accessories, hardware) and painted once, as
// a user reaches it, over a data folder of the benchmark's own.

#include "bench_data_folder.h"
#include "catalogue/catalogue_window.h"
#include "special/special_designer_window.h"

#include <QApplication>
#include <QTabWidget>
#include <memory>

class NewSpecialConstructionTab {
public:
    NewSpecialConstructionTab() : catalogue_(std::make_unique<Form3>()) {
        designer = new Form8(catalogue_->Mailbox());
        designer->show();
        designer->Option1_Click(1);
        designer->SSTab1->setCurrentIndex(2);
        QApplication::processEvents();
    }
    ~NewSpecialConstructionTab() { delete designer; }
    NewSpecialConstructionTab(const NewSpecialConstructionTab&) = delete;
    NewSpecialConstructionTab& operator=(const NewSpecialConstructionTab&) = delete;

    Form8* designer = nullptr;

private:
    BenchDataFolder folder_;
    std::unique_ptr<Form3> catalogue_;
};

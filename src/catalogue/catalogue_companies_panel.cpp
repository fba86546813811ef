// The catalogue's companies panel: which supplier companies are switched on
// for the group of the current category.

#include "catalogue/catalogue_window.h"
#include "catalogue/company_switches.h"
#include "shell/app_state.h"
#include "shell/message_box.h"
#include "shell/twips.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <functional>

namespace {
// Converts each of the four design sizes from twips to pixels separately.
QRect twips(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

// Runs a handler when an event of one type reaches a widget.
class EventWatcher : public QObject {
public:
    // The watcher is a child of the given parent and is deleted with it.
    EventWatcher(QObject* parent, QEvent::Type type, std::function<void(QEvent*)> handler)
        : QObject(parent), type_(type), handler_(std::move(handler)) {}

protected:
    // The handler runs before the watched object sees the event. The base filter returns false, so
    // the event is still delivered as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_)
            handler_(event);
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void(QEvent*)> handler_;
};

// Gives one entry per list row, in list order: the company ID kept in Qt::UserRole and whether the
// row is selected.
std::vector<CompanySwitch> listedSwitches(const QListWidget* list) {
    std::vector<CompanySwitch> switches;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* entry = list->item(i);
        switches.push_back({entry->data(Qt::UserRole).toInt(), entry->isSelected()});
    }
    return switches;
}

} // namespace

// The panel is built hidden and is shown by Command4. In multi-selection mode each click toggles
// one company. Label3 acts as its close box.
void Form3::buildCompaniesPanel() {
    Frame4 = new QFrame(this);
    Frame4->setGeometry(twips(5160, 2280, 5175, 5925));
    Frame4->setFrameShape(QFrame::Box);
    Frame4->setAutoFillBackground(true);
    Label2 = new QLabel(QStringLiteral("~Etairies"), Frame4);
    Label2->setGeometry(twips(120, 120, 4400, 300));
    Label3 = new QLabel(QStringLiteral("X"), Frame4);
    Label3->setGeometry(twips(4800, 60, 300, 300));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(
        new EventWatcher(Label3, QEvent::MouseButtonPress, [this](QEvent*) { Label3_Click(); }));
    List3 = new QListWidget(Frame4);
    List3->setGeometry(twips(120, 480, 4935, 5325));
    List3->setSelectionMode(QAbstractItemView::MultiSelection);
    // A list receives its mouse events through its viewport, so the release is watched there.
    List3->viewport()->installEventFilter(
        new EventWatcher(List3, QEvent::MouseButtonRelease, [this](QEvent*) { List3_MouseUp(); }));
    // A change made with the keys is stored as a click is.
    List3->installEventFilter(new EventWatcher(List3, QEvent::KeyRelease, [this](QEvent* event) {
        // By a key's release the list has already acted on its press. Auto-repeated releases are
        // skipped, so holding a key stores at most once.
        if (static_cast<QKeyEvent*>(event)->isAutoRepeat())
            return;
        // Stores only when the listed switches would store something other than shownSwitches_.
        // Moving the current row without toggling a company therefore writes nothing.
        if (CompanySwitchesToStore(shownSwitches_, listedSwitches(List3)) != shownSwitches_)
            SaveCompanySwitches();
    }));
    Frame4->hide();
}

// raise puts the panel above the sibling widgets it overlaps.
void Form3::Command4_Click() {
    Frame4->setVisible(!Frame4->isVisible());
    if (Frame4->isVisible())
        Frame4->raise();
}

void Form3::Label3_Click() {
    Frame4->hide();
}

// The signal blocker keeps the clear and the refill from emitting selection signals. On a read
// failure the list stays empty after the warning. The company ID goes into Qt::UserRole for
// listedSwitches and LoadCompanySwitches.
void Form3::LoadCompanyList() {
    const auto companies = ReadSwitchableCompanies(App().SupplierConnection);
    const QSignalBlocker block(List3);
    List3->clear();
    if (!companies) {
        ShowWarning(this, companies.errorMessage());
        return;
    }
    for (const SwitchableCompany& company : *companies) {
        auto* entry = new QListWidgetItem(company.name, List3);
        entry->setData(Qt::UserRole, company.id);
    }
}

// Does nothing until buildCompaniesPanel has made List3. On a read failure the previous group's
// selection and shownSwitches_ remain.
void Form3::LoadCompanySwitches(int group) {
    if (!List3)
        return;
    const auto stored = ReadCompanySwitches(App().SupplierConnection, group);
    if (!stored) {
        ShowWarning(this, stored.errorMessage());
        return;
    }
    const QSignalBlocker block(List3);
    for (int i = 0; i < List3->count(); ++i) {
        QListWidgetItem* entry = List3->item(i);
        entry->setSelected(CompanySwitchedOn(*stored, entry->data(Qt::UserRole).toInt()));
    }
    shownSwitches_ = CompanySwitchesToStore(*stored, listedSwitches(List3));
}

// The group comes from CurrentCategory at the moment of saving. On failure shownSwitches_ is left
// as it was, so a later key release still finds a difference and tries again.
void Form3::SaveCompanySwitches() {
    const int group = CompanySwitchGroup(CurrentCategory);
    const std::vector<CompanySwitch> switches = listedSwitches(List3);
    const Status stored = StoreCompanySwitches(App().SupplierConnection, group, switches);
    if (!stored) {
        ShowWarning(this, stored.errorMessage());
        return;
    }
    shownSwitches_ = CompanySwitchesToStore(shownSwitches_, switches);
}

// Unlike a key release, every mouse release on the list stores, even when nothing was toggled.
void Form3::List3_MouseUp() {
    SaveCompanySwitches();
}

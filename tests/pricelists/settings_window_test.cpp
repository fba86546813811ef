// The settings window as a user reaches it: from the catalogue's command bar,
// inside the main window, and closed by each of its ways.

#include "app/main_window.h"
#include "catalogue/catalogue_window.h"
#include "controls/xp_button.h"
#include "pricelists/settings_window.h"
#include "shell/app_state.h"
#include "shell/startup.h"
#include "shell/translation.h"
#include "shell/twips.h"
#include "stored_construction/series_matrix.h"

#include "support/fake_message_boxes.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Compared word for word with what the fake message boxes record, without passing through
// Translate.
const QString ProfitQuestion =
    QStringLiteral("Το νέο ποσοστό κέρδους θα εφαρμοστεί σε όλες τις κατασκευές. Συνέχεια;");
const QString HoursQuestion =
    QStringLiteral("Οι νέες εργατοώρες θα εφαρμοστούν σε όλες τις κατασκευές. Συνέχεια;");

// Deferred deletions are delivered first, so a closed window is gone before findChild looks; the
// second pass handles events the first one posted.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::processEvents();
}

// A synthetic press and release at the centre, so the button's own click handling runs.
void click(QWidget* button) {
    MouseClick(button, button->rect().center());
}

// Rows 1 and 2 (categories below 50) get the default series matrix in both columns and are the
// ones an update changes. Row 3 (category 52) holds other text that every test expects to stay
// untouched.
void insertConstructions(const Database& db) {
    const QString matrix = DefaultSeriesMatrix();
    for (const auto& [id, category] : {std::pair{1, 1}, {2, 4}, {3, 52}})
        ASSERT_TRUE(db.execute(QStringLiteral("insert into Kufomata (ID, Katigoria, NewKerdos, "
                                              "Ergatora) values (?, ?, ?, ?)"),
                               {id, category, category < 50 ? matrix : QStringLiteral("pic.bmp"),
                                category < 50 ? matrix : QStringLiteral("profiles")}));
}

QString column(const Database& db, const char* name, int id) {
    auto row = db.selectFirst(
        QStringLiteral("select %1 from Kufomata where ID=?").arg(QString::fromUtf8(name)), {id});
    return row && row->has_value() ? (**row)[0].toString() : QStringLiteral("<none>");
}

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        insertConstructions(data.app().MainConnection);
        window.show();
        // Lets the shown window handle its pending events before any click is aimed at a button's
        // centre.
        QApplication::processEvents();
    }
    // Opens the window with the catalogue's command.
    Form7* open() {
        click(window.Catalogue->Command5);
        // Null if the click opened nothing; callers assert against that.
        return window.MdiArea->findChild<Form7*>();
    }
    QMdiSubWindow* frameOf(Form7* settings) {
        // The MDI frame around the form; its position and close box belong to the frame.
        return qobject_cast<QMdiSubWindow*>(settings->parentWidget());
    }
    // The click toggles the check box, so calling this twice for one index unchecks it; the figure
    // arrives as key presses in the focused field.
    void fill(Form7* settings, int index, const QString& figure) {
        click(settings->Check1[static_cast<size_t>(index)]);
        settings->Text1[static_cast<size_t>(index)]->setFocus();
        KeyClicks(settings->Text1[static_cast<size_t>(index)], figure);
    }
    const Database& db() { return data.app().MainConnection; }

    // Declared before the window, so the data folder and fake boxes exist when it is built and,
    // since members are destroyed in reverse order, outlive it.
    TempDataFolder data;
    FakeMessageBoxes boxes;
    MDIForm1 window;
};
} // namespace

TEST_F(SettingsWindowTest, TheCatalogueOpensItInTheMainWindowSwitchedOffUntilItCloses) {
    Form3& catalogue = *window.Catalogue;
    const std::array<XPButton*, 3> catalogueButtons = {catalogue.Command2, catalogue.Command5,
                                                       catalogue.Command6};
    // Samples a pixel near the left edge at mid height with alpha forced opaque, so it compares
    // with DisabledBackColour whatever alpha the face image holds.
    auto faceCentre = [](const XPButton* button) {
        return button->Face().pixel(4, button->height() / 2) | 0xFF000000u;
    };
    std::vector<QImage> faces;
    for (const XPButton* button : catalogueButtons) {
        // Whole faces are kept so the test can check that they come back exactly once the window
        // closes.
        faces.push_back(button->Face());
        ASSERT_NE(faceCentre(button), DisabledBackColour);
    }
    Form7* settings = open();
    ASSERT_NE(settings, nullptr);
    QMdiSubWindow* frame = frameOf(settings);
    ASSERT_NE(frame, nullptr);
    // The frame is placed at a fixed spot given in twips.
    EXPECT_EQ(frame->pos(), QPoint(TwipsToPixels(5010), TwipsToPixels(5550)));
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(window.Catalogue->isEnabled());
    EXPECT_EQ(settings->windowTitle(), Translate(QStringLiteral("Epiloges")));
    EXPECT_EQ(settings->Command8->Caption(), Translate(QStringLiteral("Akyro")));
    EXPECT_TRUE(settings->Text1[0]->text().isEmpty());
    // The catalogue's buttons look switched off while it is.
    for (const XPButton* button : catalogueButtons)
        EXPECT_EQ(faceCentre(button), DisabledBackColour) << button->Caption().toStdString();

    // Closing by the button: the form is deleted later, so settle comes before looking for it.
    click(settings->Command8);
    settle();
    EXPECT_EQ(window.MdiArea->findChild<Form7*>(), nullptr);
    EXPECT_TRUE(window.Catalogue->isEnabled());
    for (size_t i = 0; i < catalogueButtons.size(); ++i)
        EXPECT_EQ(catalogueButtons[i]->Face(), faces[i]) << i;

    // Its close box switches the catalogue on again too.
    settings = open();
    ASSERT_NE(settings, nullptr);
    // This time the frame is closed rather than the form.
    frameOf(settings)->close();
    settle();
    EXPECT_EQ(window.MdiArea->findChild<Form7*>(), nullptr);
    EXPECT_TRUE(window.Catalogue->isEnabled());
}

TEST_F(SettingsWindowTest, AConfirmedProfitReachesEveryStandardConstructionAndClosesTheWindow) {
    const QString hoursBefore = column(db(), "Ergatora", 1);
    Form7* settings = open();
    ASSERT_NE(settings, nullptr);
    fill(settings, 0, QStringLiteral("12"));
    // One Yes is queued for the single question that a profit alone raises.
    boxes.answer(MessageAnswer::Yes);
    click(settings->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const MessageRequest& question = boxes.shown[0];
    EXPECT_EQ(question.text, ProfitQuestion);
    EXPECT_EQ(question.title, Translate(QStringLiteral("Prosoxi")));
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Exclamation);
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);

    // Each standard row's matrix becomes 4000 copies of the figure written in six characters, 12
    // giving 012,00.
    for (int id : {1, 2})
        EXPECT_EQ(column(db(), "NewKerdos", id), QStringLiteral("012,00").repeated(4000));
    // With only the profit checked, the hours column is left alone.
    EXPECT_EQ(column(db(), "Ergatora", 1), hoursBefore);
    EXPECT_EQ(column(db(), "NewKerdos", 3), QStringLiteral("pic.bmp"));
    EXPECT_EQ(column(db(), "Ergatora", 3), QStringLiteral("profiles"));
    // A successful update closes the window; settle lets the deletion happen.
    settle();
    EXPECT_EQ(window.MdiArea->findChild<Form7*>(), nullptr);
    EXPECT_TRUE(window.Catalogue->isEnabled());
}

TEST_F(SettingsWindowTest, BothFiguresAskTwiceAndNoToTheSecondWritesNothing) {
    const QString profitBefore = column(db(), "NewKerdos", 1);
    Form7* settings = open();
    ASSERT_NE(settings, nullptr);
    fill(settings, 0, QStringLiteral("12"));
    fill(settings, 1, QStringLiteral("2,5"));
    // Answers are used in order: Yes to the profit question, then No to the hours question.
    boxes.answer(MessageAnswer::Yes);
    boxes.answer(MessageAnswer::No);
    click(settings->Command1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, ProfitQuestion);
    EXPECT_EQ(boxes.shown[1].text, HoursQuestion);
    EXPECT_EQ(boxes.shown[1].defaultButton, MessageAnswer::No);
    // No to the second question writes neither figure, not even the profit that was confirmed.
    EXPECT_EQ(column(db(), "NewKerdos", 1), profitBefore);
    settle();
    // The window stays open with what was typed.
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->Text1[1]->text(), QStringLiteral("2,5"));
    EXPECT_FALSE(window.Catalogue->isEnabled());

    // Yes to both writes both.
    boxes.answer(MessageAnswer::Yes);
    boxes.answer(MessageAnswer::Yes);
    click(settings->Command1);
    EXPECT_EQ(column(db(), "NewKerdos", 2), QStringLiteral("012,00").repeated(4000));
    // 2,5 is written as 002,50.
    EXPECT_EQ(column(db(), "Ergatora", 2), QStringLiteral("002,50").repeated(4000));
}

TEST_F(SettingsWindowTest, ABadFigureIsRefusedBeforeAnyQuestionOrWrite) {
    Form7* settings = open();
    ASSERT_NE(settings, nullptr);
    fill(settings, 1, QStringLiteral("1000"));
    // Counting prepared statements shows that no query ran at all, not just that no row changed.
    const long long statements = db().statementsPrepared();
    click(settings->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, Translate(QStringLiteral("Lathos ergatoores")));
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(db().statementsPrepared(), statements);

    // A profit in range as typed that rounds beyond it says so.
    fill(settings, 0, QStringLiteral("999,6"));
    // 999,6 is accepted as typed but rounds to 1000, which lies outside the range, so the message
    // names both the typed figure and the rounded one.
    click(settings->Command1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, Translate(QStringLiteral("Pososto kerdous stroggylemeno"))
                                       .arg(QStringLiteral("999,6"))
                                       .arg(1000));
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("1000")));
    EXPECT_EQ(db().statementsPrepared(), statements);

    // Nothing checked: nothing happens at all.
    click(settings->Check1[0]);
    click(settings->Check1[1]);
    click(settings->Command1);
    // No new message: the count is still the two from before.
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(settings->isVisible());
}

TEST_F(SettingsWindowTest, AFailedUpdateSaysSoAndKeepsTheWindowOpen) {
    // Makes any update of row 2 abort.
    ASSERT_TRUE(
        db().execute(QStringLiteral("create trigger fault before update on Kufomata when new.ID=2 "
                                    "begin select raise(abort, 'injected fault'); end")));
    const QString before = column(db(), "NewKerdos", 1);
    Form7* settings = open();
    ASSERT_NE(settings, nullptr);
    fill(settings, 0, QStringLiteral("12"));
    boxes.answer(MessageAnswer::Yes);
    click(settings->Command1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, Translate(QStringLiteral("Prosoxi")));
    EXPECT_TRUE(boxes.shown[1].text.startsWith(Translate(QStringLiteral("Apotyxia enimerosis"))));
    // Row 1 keeps its old value too, so no part of the update remains.
    EXPECT_EQ(column(db(), "NewKerdos", 1), before);
    settle();
    // A failed update leaves the window open and the catalogue still switched off.
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(window.Catalogue->isEnabled());
}

namespace {
// What was drawn: the paints of a window's parts outside one of them, and
// the values a progress bar showed when it was drawn.
class PaintRecorder : public QObject {
public:
    // Filters every object in the application, so the paint of any widget is seen; the destructor
    // removes the filter.
    PaintRecorder(QWidget* window, QWidget* apart, QProgressBar* bar)
        : window_(window), apart_(apart), bar_(bar) {
        QApplication::instance()->installEventFilter(this);
    }
    ~PaintRecorder() override { QApplication::instance()->removeEventFilter(this); }
    // Returns false in every case, so the recorded paints still take place.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Bar paints record the value on show; other paints count only for widgets of window_ that
        // are neither apart_ nor inside it.
        if (widget == bar_)
            barValues.push_back(bar_->value());
        else if (widget && widget->window() == window_ && widget != apart_ &&
                 !apart_->isAncestorOf(widget))
            ++paints;
        return false;
    }
    int paints = 0;
    std::vector<int> barValues;

private:
    QWidget* window_;
    QWidget* apart_;
    QProgressBar* bar_;
};
} // namespace

TEST_F(SettingsWindowTest, TheWindowIsDrawnAfterTheQuestionAndWhileTheRowsAreWritten) {
    const QString matrix = DefaultSeriesMatrix();
    // 45 more standard rows, ids 10 to 54, give the update enough rows for the bar to show steps
    // in between.
    for (int id = 10; id < 55; ++id)
        ASSERT_TRUE(db().execute(QStringLiteral("insert into Kufomata (ID, Katigoria, NewKerdos, "
                                                "Ergatora) values (?, 1, ?, ?)"),
                                 {id, matrix, matrix}));
    Form7* settings = open();
    ASSERT_NE(settings, nullptr);
    fill(settings, 0, QStringLiteral("12"));
    settle();
    // No event is handled from the click to the end of the update: whatever
    // is drawn in between, the window drew by itself.
    PaintRecorder drawn(&window, frameOf(settings), settings->Progress);
    boxes.answer(MessageAnswer::Yes);
    click(settings->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(column(db(), "NewKerdos", 54), QStringLiteral("012,00").repeated(4000));
    EXPECT_GT(drawn.paints, 0) << "the main window under the question's box";
    // Rows 1 and 2 plus the 45 added make 47; row 3, category 52, is not counted.
    const int standard = 47;
    EXPECT_EQ(settings->Progress->maximum(), standard);
    EXPECT_TRUE(std::any_of(drawn.barValues.begin(), drawn.barValues.end(), [standard](int v) {
        return v > 0 && v < standard;
    })) << "the bar shows how far the update is";
    // While it is drawn, the bar only moves forward.
    EXPECT_TRUE(std::is_sorted(drawn.barValues.begin(), drawn.barValues.end()));
}

TEST(SettingsWindowNetwork, TheUpdateGoesToTheNetworkDatabase) {
    TempDataFolder folder(false);
    // Stands for the network share: a second folder holding copies of the two databases.
    QTemporaryDir share;
    ASSERT_TRUE(QFile::copy(folder.dataPath() + QStringLiteral("/vantra.mdb"),
                            share.path() + QStringLiteral("/vantra.mdb")));
    ASSERT_TRUE(QFile::copy(folder.dataPath() + QStringLiteral("/stuff.mdb"),
                            share.path() + QStringLiteral("/stuff.mdb")));
    {
        // The connection to techres ends with this scope, before the application is started.
        auto techres =
            Database::open(folder.dataPath() + QStringLiteral("/techres.mdb"), TestPassword);
        ASSERT_TRUE(techres);
        // Written before StartApplication so that it finds them; the path stored under ID 8 is the
        // copy in share.
        ASSERT_TRUE(techres->execute(QStringLiteral("update pm_boolean set Timi=-1 where ID=3")));
        ASSERT_TRUE(techres->execute(QStringLiteral("update pm_keimeno250 set Timi=? where ID=8"),
                                     {share.path() + QStringLiteral("/vantra.mdb")}));
    }
    // Both copies get the same rows, so only the written values show which copy was updated.
    for (const QString& folderPath : {folder.dataPath(), share.path()}) {
        auto db = Database::open(folderPath + QStringLiteral("/vantra.mdb"), TestPassword);
        ASSERT_TRUE(db);
        insertConstructions(*db);
    }
    auto state = std::make_unique<AppState>();
    ASSERT_TRUE(StartApplication(*state, folder.appPath(), TestPassword));
    AppState* app = state.get();
    // The started application replaces the installed one, and previous is put back afterwards, so
    // later tests keep theirs.
    auto previous = InstallApp(std::move(state));
    FakeMessageBoxes boxes;
    {
        // Built directly and driven through Command1_Click, with no main window or catalogue
        // around it; its scope ends before the connections close.
        Form7 settings;
        settings.Check1[0]->setChecked(true);
        settings.Text1[0]->setText(QStringLiteral("5"));
        boxes.answer(MessageAnswer::Yes);
        settings.Command1_Click();
    }
    // Connections are closed before the database files are opened again below.
    app->CloseConnections();
    InstallApp(std::move(previous));

    auto network = Database::open(share.path() + QStringLiteral("/vantra.mdb"), TestPassword);
    auto local = Database::open(folder.dataPath() + QStringLiteral("/vantra.mdb"), TestPassword);
    ASSERT_TRUE(network && local);
    // Five is written as 005,00 in the copy in share, while the local copy keeps the default
    // matrix.
    EXPECT_EQ(column(*network, "NewKerdos", 1), QStringLiteral("005,00").repeated(4000));
    EXPECT_EQ(column(*local, "NewKerdos", 1), DefaultSeriesMatrix());
}

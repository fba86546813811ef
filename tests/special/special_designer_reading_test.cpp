// The special designer never keeps a construction it could not read.

#include "shell/app_state.h"
#include "shell/translation.h"
#include "special/special_designer_window.h"
#include "stored_construction/construction_row.h"

#include "fake_catalogue_mailbox.h"
#include "fake_message_boxes.h"
#include "other_workstation.h"
#include "temp_data_folder.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

// While an OtherWorkstation exists on the same data path, opening row 51 fails. The user is asked
// Retry or Cancel, and Cancel gives up.
TEST(SpecialDesignerReading, ABusyRowIsReportedAndTheWindowClosesGivenUp) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    FakeCatalogueMailbox mailbox;
    ConstructionRow stored;
    stored.Katigoria = 51;
    stored.Perigrafi = QStringLiteral("Held elsewhere");
    auto added = InsertConstructionRow(data.app().MainConnection, stored);
    ASSERT_TRUE(added);
    mailbox.categoryCode = QStringLiteral("51");
    mailbox.selectedId = *added;
    {
        OtherWorkstation other(data.dataPath());
        // The queued Cancel answers the single read-failure message. Retry is never chosen here.
        boxes.answer(MessageAnswer::Cancel);
        QPointer<Form8> form = new Form8(mailbox);
        form->show();
        form->Option1_Click(2);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::RetryCancel);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(
            Translate(QStringLiteral("Adynati anagnosi kataskevis"))));
        // The window schedules its own deletion, so deferred deletes must be delivered before the
        // QPointer can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull());
    }
    // After the other workstation is gone, the row still holds its old description and no
    // catalogue reload was requested.
    auto row = LoadConstructionRow(data.app().MainConnection, *added);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Perigrafi, stored.Perigrafi);
    EXPECT_TRUE(mailbox.reloads.empty());
}

/*
 * Tests the text form of frame bars. Entries such as "40-48k" (digit pairs from 0 to 8, a dash and
 * one letter) parse to a Bar and format back unchanged. A 9, another joiner, a bad letter, the
 * marker or an empty text are refused. LineTableLength stops at the marker, or counts every slot.
 */
#include "drawing/construction_model.h"

#include <gtest/gtest.h>

TEST(LineEntry, WellFormedEntriesRoundTripAndOthersAreRefused) {
    for (const char* text : {"02-82o", "40-48k", "00-08k", "88-88o"}) {
        const auto bar = ParseLineEntry(QString::fromUtf8(text));
        ASSERT_TRUE(bar) << text;
        EXPECT_EQ(FormatLineEntry(*bar), QString::fromUtf8(text));
    }
    EXPECT_EQ(ParseLineEntry(QStringLiteral("40-48k")), (Bar{4, 0, 4, 8, true}));
    for (const char* text : {"******", "90-98k", "40+48k", "40-48x", "40-48", "40-48kk", ""})
        EXPECT_FALSE(ParseLineEntry(QString::fromUtf8(text))) << text;
}

TEST(LineEntry, TheTableEndsAtTheMarkerOrAfterAllSlots) {
    ConstructionModel model;
    EXPECT_EQ(LineTableLength(model), 0);
    model.LineTable[0] = QStringLiteral("02-82o");
    model.LineTable[1] = LineEndMarker;
    EXPECT_EQ(LineTableLength(model), 1);
    model.LineTable.fill(QStringLiteral("02-82o"));
    EXPECT_EQ(LineTableLength(model), LineSlots);
}

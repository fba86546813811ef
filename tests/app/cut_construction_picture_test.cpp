// A construction's picture cut short by an interrupted copy shows nowhere as
// half a picture: not in the catalogue's cell, not in the designer of a
// construction shown by its picture, not beside its price list. Each shows
// it as a picture that cannot be read.

#include "pricelists/price_list_window.h"

#include "designers_in_main_window.h"
#include "picture_files.h"

#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// A sliding window, shown by its picture alone.
constexpr int SlidingCategory = 7;

class CutConstructionPicture : public DesignersInMainWindow {
protected:
    CutConstructionPicture() : DesignersInMainWindow(2) {}

    void SetUp() override {
        DesignersInMainWindow::SetUp();
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (Katigoria, Perigrafi, Korbel, fores, MinMaxKuf) "
                           "values (?, 'Sliding window', 'F', '0', '0400050016002400')"),
            {SlidingCategory}));
        slidingId = int(data.app().MainConnection.lastInsertId());
        ASSERT_TRUE(WriteFileBytes(bitmap(), PictureBytes(PatternedImage({150, 150}), "BMP")));
    }

    QString bitmap() const {
        return data.dataPath() +
               QStringLiteral("/Vantrakuf/%1.BMP").arg(slidingId, 6, 10, QChar(u'0'));
    }

    bool cellShowsAPicture() {
        const QTableWidget* grid = catalogue()->MSFlexGrid1;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const QTableWidgetItem* item = grid->item(r, c);
                    item && item->data(CatalogueCellDelegate::IdRole).toInt() == slidingId)
                    return !catalogue()->CellPicture(r, c).isNull();
        ADD_FAILURE() << "the construction is not in the catalogue";
        return false;
    }

    int slidingId = 0;
};
} // namespace

TEST_F(CutConstructionPicture, ShowsNowhereAsHalfAPicture) {
    const QByteArray whole = FileBytes(bitmap());
    ASSERT_GT(whole.size(), 1000);
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut to half" : "whole");
        // Written while the program runs, as a copy from another
        // workstation would; the catalogue reads its pictures at each load.
        if (cut) {
            ASSERT_TRUE(WriteFileBytes(bitmap(), whole.left(whole.size() / 2)));
        }
        open(slidingId, SlidingCategory);
        EXPECT_EQ(cellShowsAPicture(), !cut);
        ASSERT_NE(standard(), nullptr);
        EXPECT_EQ(standard()->Image2->pixmap().isNull(), cut);

        click(standard()->Command12);
        Form5* priceList = main->findChild<Form5*>();
        ASSERT_NE(priceList, nullptr);
        EXPECT_EQ(priceList->Image1->pixmap().isNull(), cut);
        click(priceList->Command7);
        Settle();
        ASSERT_EQ(main->findChild<Form5*>(), nullptr);
        standard()->close();
        Settle();
    }
}

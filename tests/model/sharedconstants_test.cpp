// Constants and process-wide objects shared by several modules.
#include "model/networkadapterinfo.h"
#include "model/offlineimageinfo.h"
#include "model/xenum.h"

#include <gtest/gtest.h>

namespace {

// Pins the texts of shared constants and checks that the shared objects are single instances that
// start empty. The second test changes process-wide state and empties it again, since other tests
// in the same process would see what is left.
TEST(SharedConstants, holdTheirExactTexts)
{
    // The small screens' scroll bars are the large screens' ones: thin, with a dark handle.
    EXPECT_TRUE(ScrollBarStyleSheet.startsWith("QScrollBar:vertical{width:10px;"));
    EXPECT_TRUE(ScrollBarStyleSheet.contains("{background:#2A3B50;border-radius:5px;"));
    EXPECT_FALSE(ScrollBarStyleSheet.contains("#FFFFFF"));
    EXPECT_EQ(LogTimeFormat, "yyyy-MM-ddThh:mm:ss.zzz");

    EXPECT_EQ(UpgradePackageTypeNames.size(), 5);
    // Type 3, for example, must give "T3"; type 5 is outside the table and gives an empty text.
    for (int type = 0; type <= 4; ++type)
        EXPECT_EQ(UpgradePackageTypeNames.value(type), QString("T%1").arg(type));
    EXPECT_TRUE(UpgradePackageTypeNames.value(5).isEmpty());
    // Comparing addresses proves that both names mean one object, not two equal copies.
    EXPECT_EQ(&UpgradeTypeNames, &UpgradePackageTypeNames);
}

TEST(SharedObjects, areOneInstanceEachAndStartEmpty)
{
    EXPECT_EQ(&NetworkAdapterInfo::instance(), &NetworkAdapterInfo::instance());

    EXPECT_TRUE(sharedOfflineImages().isEmpty());
    sharedOfflineImages().append(OfflineImageInfo { "/tmp/a.bmp", QPixmap(), true });
    EXPECT_EQ(sharedOfflineImages().size(), 1);
    EXPECT_EQ(sharedOfflineImages().front().imageId, "/tmp/a.bmp");
    sharedOfflineImages().clear();

    QHash<int, bool> &edges = outputEdgeIndexTable();
    EXPECT_TRUE(edges.isEmpty());
    edges.insert(4, true);
    edges.insert(4, false);
    EXPECT_EQ(&outputEdgeIndexTable(), &edges);
    // The fallback is true, so false can come only from the stored entry, which the second insert
    // overwrote.
    EXPECT_FALSE(outputEdgeIndexTable().value(4, true));
    edges.clear();
}

} // namespace

// Picture backlog: pushed results are dropped while too many picture bytes wait, replies never are, and marks lost on
// the way hold no budget once a later one is taken or a new link replaces the old.
#include "comm/picturebacklog.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureBacklogTest, pushedResultsBeyondTheLimitAreDroppedAndRepliesPass)
{
    PictureBacklog backlog(10);
    // Something always passes while nothing waits, even a picture larger than the limit.
    const qint64 first = backlog.admit(25, true);
    ASSERT_GT(first, 0);
    EXPECT_EQ(backlog.waitingBytes(), 25);
    EXPECT_EQ(backlog.admit(1, true), 0) << "a pushed result waits behind 25 bytes";
    const qint64 reply = backlog.admit(4, false);
    EXPECT_GT(reply, first) << "a reply is awaited and always passes";
    EXPECT_EQ(backlog.droppedCount(), 1u);

    backlog.taken(first);
    EXPECT_EQ(backlog.waitingBytes(), 4);
    EXPECT_GT(backlog.admit(6, true), 0) << "4 + 6 bytes fit the limit of 10";
    EXPECT_EQ(backlog.admit(1, true), 0);
}

TEST(PictureBacklogTest, aMarkLostOnTheWayIsCoveredByTheNextOneTaken)
{
    PictureBacklog backlog(100);
    const qint64 lost = backlog.admit(60, true);
    const qint64 next = backlog.admit(30, true);
    ASSERT_GT(lost, 0);
    ASSERT_GT(next, lost);
    backlog.taken(next); // the first message never arrived
    EXPECT_EQ(backlog.waitingBytes(), 0);
    backlog.taken(lost); // an older mark taken late changes nothing
    EXPECT_EQ(backlog.waitingBytes(), 0);
    // Marks the backlog never made (0, or from another backlog's larger count) are ignored.
    backlog.taken(0);
    backlog.taken(next + 1000);
    EXPECT_EQ(backlog.waitingBytes(), 0);
    EXPECT_GT(backlog.admit(100, true), 0);
}

TEST(PictureBacklogTest, aNewLinkForgetsWhatTheOldOneHadOnItsWay)
{
    PictureBacklog backlog(10);
    const qint64 lost = backlog.admit(8, true);
    ASSERT_EQ(backlog.admit(8, true), 0);
    backlog.forgetWaiting(); // the old link's queues went with it
    EXPECT_EQ(backlog.waitingBytes(), 0);
    const qint64 next = backlog.admit(8, true);
    EXPECT_GT(next, lost);
    backlog.taken(lost); // a message of the old link that got through after all
    EXPECT_EQ(backlog.waitingBytes(), 8);
}

} // namespace

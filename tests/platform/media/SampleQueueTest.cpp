/*
 * Follows one queue through filling, running dry and overflowing, where each step depends on the
 * samples left by the one before.
 */
#include "platform/modules/audio/SampleQueue.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(SampleQueue, BuildsACushionAfterRunningDryAndBoundsTheDelay) {
    SampleQueue queue(3, 4);
    const auto pop = [&] {
        // Filled with -1 so that a sample which pop() leaves unwritten would show.
        SampleBuffer out(2, -1);
        queue.pop(out);
        return out;
    };
    queue.push(SampleBuffer{1, 2});
    EXPECT_THAT(pop(), ElementsAre(0, 0));
    queue.push(SampleBuffer{3});
    EXPECT_THAT(pop(), ElementsAre(1, 2));
    // Once started, the queue plays down to its last sample and pads with silence; then it waits
    // for 3 samples again.
    EXPECT_THAT(pop(), ElementsAre(3, 0));
    queue.push(SampleBuffer{4});
    EXPECT_THAT(pop(), ElementsAre(0, 0));
    queue.push(SampleBuffer{5, 6, 7, 8, 9});
    // 4 to 9 make six samples, so the oldest two go to keep the limit of 4.
    EXPECT_THAT(pop(), ElementsAre(6, 7));
}

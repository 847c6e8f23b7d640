// Work done ahead on worker threads must come back in item order, and one slow
// item must not keep the other workers asleep once they have caught up.

#include "songdb/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace brenkolt::songdb {
namespace {

TEST(OrderedWork, HandsResultsOverInItemOrderWhateverTheThreadsAndWindow)
{
    struct Case {
        int threads;
        qsizetype window;
    };
    for (const Case c : {Case{1, 256}, Case{4, 1}, Case{4, 3}, Case{8, 256}}) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, window " << c.window);
        std::atomic<int> done{0};
        OrderedWork<qsizetype> work(500, c.threads, [&](qsizetype i) {
            ++done;
            return i * i;
        }, c.window);
        for (qsizetype i = 0; i < 500; ++i)
            ASSERT_EQ(work.take(i), i * i);
        EXPECT_EQ(done.load(), 500) << "every item is done once";
    }
}

// Item 40 finishes only once item 41 has started: the taker waits for 40, so
// another worker must pick up 41 although the window had been full and the
// workers asleep. The wait is bounded only so that a fault fails the test
// instead of hanging it.
TEST(OrderedWork, AnItemThatWaitsForTheNextDoesNotStopTheOthers)
{
    std::mutex mutex;
    std::condition_variable started;
    bool nextStarted = false;
    bool sawNext = false;
    OrderedWork<int> work(100, 4, [&](qsizetype i) {
        std::unique_lock lock(mutex);
        if (i == 41) {
            nextStarted = true;
            started.notify_all();
        } else if (i == 40) {
            sawNext = started.wait_for(lock, std::chrono::seconds(60), [&] { return nextStarted; });
        }
        return int(i);
    }, 4);
    for (qsizetype i = 0; i < 100; ++i)
        ASSERT_EQ(work.take(i), int(i));
    EXPECT_TRUE(sawNext);
}

} // namespace
} // namespace brenkolt::songdb

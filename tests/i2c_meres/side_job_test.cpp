// A job run beside its caller: done once waited for, one after another on the same thread, its
// failure thrown by the wait (and dropped by a quiet one).
#include "i2c_meres/side_job.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using i2c::meres::SideJob;

TEST(SideJob, EachJobIsDoneWhenWaitedForOnOneThreadApart) {
    SideJob side;
    std::vector<int> done;
    std::vector<std::thread::id> threads;
    for (int k = 0; k < 50; ++k) {
        side.start([&done, &threads, k] {
            done.push_back(k);
            threads.push_back(std::this_thread::get_id());
        });
        side.wait();
        ASSERT_EQ(done.size(), static_cast<std::size_t>(k + 1));
    }
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(done[static_cast<std::size_t>(k)], k);
        EXPECT_EQ(threads[static_cast<std::size_t>(k)], threads.front());
    }
    EXPECT_NE(threads.front(), std::this_thread::get_id());
}

TEST(SideJob, AFailureIsThrownByTheWaitOnce) {
    SideJob side;
    side.start([] { throw std::runtime_error("broken"); });
    EXPECT_THROW(side.wait(), std::runtime_error);
    int runs = 0;
    side.start([&runs] { ++runs; });
    EXPECT_NO_THROW(side.wait());
    EXPECT_EQ(runs, 1);
    side.start([] { throw std::runtime_error("dropped"); });
    side.waitQuietly();
    EXPECT_NO_THROW(side.wait());
}

} // namespace

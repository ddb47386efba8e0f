#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace i2c::meres {

// One job at a time on a thread of its own, given and waited for by one other thread: the work
// of a part that can run beside the caller's own. A job's failure is thrown by the wait.
class SideJob {
public:
    SideJob() : thread_([this] { run(); }) {}
    SideJob(const SideJob&) = delete;
    SideJob& operator=(const SideJob&) = delete;
    ~SideJob() {
        waitQuietly();
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    // Begins `job`; the last one must have been waited for.
    void start(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex_);
            job_ = std::move(job);
            busy_ = true;
        }
        changed_.notify_all();
    }

    // Returns once the job has ended; throws what it threw.
    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        if (failure_) {
            std::rethrow_exception(std::exchange(failure_, nullptr));
        }
    }

    // The same where the caller is already failing: the job's own failure is dropped.
    void waitQuietly() noexcept {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        failure_ = nullptr;
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return busy_ || quit_; });
            if (!busy_) {
                return;
            }
            std::function<void()> job = std::move(job_);
            lock.unlock();
            std::exception_ptr failure;
            try {
                job();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            failure_ = failure;
            busy_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    std::exception_ptr failure_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread thread_; // last: it starts once the rest is made
};

} // namespace i2c::meres

#pragma once
// Independent work items done on a few worker threads ahead of the one thread
// that uses them, and handed to it strictly in item order: what that thread
// does with them (log lines, progress, table rows) comes out exactly as when
// it did every item itself.

#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace brenkolt::songdb {

// Items 0 to count - 1; take() must be called for 0, 1, 2 … in turn. Workers
// stay at most `window` items ahead, so memory does not grow with the count.
// With threads <= 1 every item is done inside take(), and so is an item no
// worker has started yet. The work must be safe to run on any of the threads.
template <typename Result>
class OrderedWork {
public:
    OrderedWork(qsizetype count, int threads, std::function<Result(qsizetype)> work, qsizetype window = 256)
        : m_count(count), m_window(std::max<qsizetype>(window, 1)), m_work(std::move(work))
    {
        if (threads <= 1 || count <= 1)
            return;
        m_results.resize(size_t(count));
        const int n = int(std::min<qsizetype>(threads, count));
        for (int i = 0; i < n; ++i)
            m_threads.emplace_back([this] { serve(); });
    }

    ~OrderedWork()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    Result take(qsizetype index)
    {
        if (m_threads.empty())
            return m_work(index);
        std::unique_lock lock(m_mutex);
        std::optional<Result> result;
        if (m_next == index) {
            // No worker has started it (they are behind, as on a busy
            // machine): doing it here beats waiting for one to be scheduled.
            ++m_next;
            lock.unlock();
            result = m_work(index);
            lock.lock();
        } else {
            m_ready.wait(lock, [&] { return m_results[size_t(index)].has_value(); });
            result = std::move(m_results[size_t(index)]);
            m_results[size_t(index)].reset();
        }
        m_taken = index + 1;
        // Workers sleep once they are a whole window ahead and are woken all
        // together when half of it is free again: waking one per item taken cost
        // this thread more than its rows, and waking only one left the others
        // asleep for the rest of the run.
        const bool wake = m_sleeping > 0 && m_next - m_taken <= m_window / 2;
        if (wake)
            m_sleeping = 0;
        lock.unlock();
        if (wake)
            m_room.notify_all();
        return std::move(*result);
    }

    // Threads worth starting for work that reads files and scans them.
    static int defaultThreads() { return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)); }

private:
    void serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            while (!m_stop && m_next < m_count && m_next >= m_taken + m_window) {
                ++m_sleeping;
                m_room.wait(lock);
            }
            if (m_stop || m_next >= m_count)
                return;
            const qsizetype index = m_next++;
            lock.unlock();
            Result result = m_work(index);
            lock.lock();
            m_results[size_t(index)] = std::move(result);
            m_ready.notify_one(); // only the taking thread waits for results
        }
    }

    const qsizetype m_count;
    const qsizetype m_window;
    const std::function<Result(qsizetype)> m_work;
    std::mutex m_mutex;
    std::condition_variable m_ready; // a result arrived
    std::condition_variable m_room;  // the user took one, or the work stops
    std::vector<std::optional<Result>> m_results;
    qsizetype m_next = 0;
    qsizetype m_taken = 0;
    int m_sleeping = 0; // workers waiting for room since the last wake-up
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace brenkolt::songdb

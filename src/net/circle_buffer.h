#pragma once
// A ring of n slots handing items from the socket threads to the main thread. One slot always stays free, so it
// holds at most n - 1 items; a write to a full ring is dropped. Any number of writers and one reader may use it
// at once.
#include <array>
#include <cstddef>
#include <mutex>
#include <utility>

namespace net {

template <typename T, std::size_t N>
class CircleBuffer {
public:
    bool write(T item) {
        std::lock_guard lock(mutex);
        std::size_t next = (m_write_index + 1) % N;
        if (next == m_read_index) return false;
        m_datas[m_write_index] = std::move(item);
        m_write_index = next;
        return true;
    }

    bool read(T& item) {
        std::lock_guard lock(mutex);
        if (m_read_index == m_write_index) return false;
        item = std::move(m_datas[m_read_index]);
        m_datas[m_read_index] = T{};
        m_read_index = (m_read_index + 1) % N;
        return true;
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex);
        return m_write_index >= m_read_index ? m_write_index - m_read_index : m_write_index + N - m_read_index;
    }

    void Clear() {
        std::lock_guard lock(mutex);
        for (auto& slot : m_datas) slot = T{};
        m_read_index = m_write_index = 0;
    }

private:
    mutable std::mutex mutex;
    std::array<T, N> m_datas{};
    std::size_t m_read_index = 0;
    std::size_t m_write_index = 0;
};

}  // namespace net

/*
 * Keeps one process-wide key behind a mutex and hands out copies, so a later SetKey leaves them
 * unchanged.
 */
#include "net/key_holder.h"

#include <mutex>

namespace net {
namespace {
std::mutex gKeyMutex;
std::string gKey;
}  // namespace

void KeyHolder::SetKey(std::string key) {
    std::lock_guard lock(gKeyMutex);
    gKey = std::move(key);
}

std::string KeyHolder::GetKey() {
    std::lock_guard lock(gKeyMutex);
    return gKey;
}

}  // namespace net

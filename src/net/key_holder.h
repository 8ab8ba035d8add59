#pragma once
// Holds the header-cipher key for the connections this process makes. The key is a setting that must equal the
// server's (its --key); the application sets it from its settings before it connects. An empty key switches the
// header cipher off in both directions. Safe to call from any thread.
#include <string>

namespace net {

class KeyHolder {
public:
    static void SetKey(std::string key);
    static std::string GetKey();
};

}  // namespace net

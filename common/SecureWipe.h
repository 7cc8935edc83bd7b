#pragma once
#include <cstddef>

// Secrets (PIN, PUK, management key, OTP secret) are wiped as soon as a call is done with them.
void secureWipe(void* data, std::size_t size);

// Wipes a fixed buffer when it goes out of scope, whichever way the call ends.
template <typename T, std::size_t N>
class WipeOnExit {
public:
    explicit WipeOnExit(T (&buffer)[N]) : buffer_(buffer) {}
    ~WipeOnExit() { secureWipe(buffer_, sizeof(T) * N); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

private:
    T (&buffer_)[N];
};

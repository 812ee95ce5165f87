#pragma once
#include <cstddef>
#include <cstdint>

// Bytes placed flush against an inaccessible page, so that reading one byte
// before the first (Guard::Before) or after the last (Guard::After) faults at once
// instead of passing unnoticed.
class GuardedBytes {
public:
    enum class Guard { Before, After };
    GuardedBytes(const uint8_t* contents, size_t size, Guard guard);
    ~GuardedBytes();
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    const uint8_t* data() const { return data_; }

private:
    void* mapping_ = nullptr;
    size_t mappingSize_ = 0;
    uint8_t* data_ = nullptr;
};

/*
 * Maps enough whole pages for the bytes plus one more, places the bytes so that they touch that
 * extra page on the chosen side, and takes away its access rights; the destructor returns the
 * mapping to the system.
 */
#include "guarded_bytes.h"

#include <cstring>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

size_t PageSize() {
#ifdef _WIN32
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
#endif
}

}  // namespace

GuardedBytes::GuardedBytes(const uint8_t* contents, size_t size, Guard guard) {
    const size_t page = PageSize();
    // Rounds up to whole pages: 5000 bytes on 4096-byte pages take 2, and the guard makes 3.
    const size_t dataPages = (size + page - 1) / page;
    mappingSize_ = (dataPages + 1) * page;
    uint8_t* guardPage;
#ifdef _WIN32
    mapping_ = VirtualAlloc(nullptr, mappingSize_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!mapping_) throw std::runtime_error("VirtualAlloc failed");
#else
    mapping_ = mmap(nullptr, mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                    -1, 0);
    if (mapping_ == MAP_FAILED) throw std::runtime_error("mmap failed");
#endif
    uint8_t* base = static_cast<uint8_t*>(mapping_);
    if (guard == Guard::Before) {
        guardPage = base;
        data_ = base + page;
    } else {
        guardPage = base + dataPages * page;
        // The data ends at the guard page, so the slack from rounding lies before it: in that
        // example data_ is base + 8192 - 5000 = base + 3192.
        data_ = guardPage - size;
    }
    std::memcpy(data_, contents, size);
#ifdef _WIN32
    DWORD previous;
    if (!VirtualProtect(guardPage, page, PAGE_NOACCESS, &previous))
        throw std::runtime_error("VirtualProtect failed");
#else
    if (mprotect(guardPage, page, PROT_NONE) != 0) throw std::runtime_error("mprotect failed");
#endif
}

GuardedBytes::~GuardedBytes() {
#ifdef _WIN32
    VirtualFree(mapping_, 0, MEM_RELEASE);
#else
    munmap(mapping_, mappingSize_);
#endif
}

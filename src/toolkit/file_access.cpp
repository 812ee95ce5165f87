/*
 * Maps numbered files onto C stdio streams through one shared table of slots. An open claims a
 * free slot, reads and writes look it up by number, and a close clears it so that FreeFile can
 * offer the number again. Failures raise RunTimeError, and errno is cleared before the system
 * calls so that the message does not come from an older error.
 */
#include "toolkit/file_access.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "toolkit/run_time_error.h"

namespace toolkit {

namespace {

constexpr int kFirstFileNumber = 1;
constexpr int kLastFileNumber = 255;

// The flag is separate from the stream because a number can be open with a null stream.
struct OpenFile {
    bool open = false;
    std::FILE* stream = nullptr;  // null for a missing file opened for reading
    std::string path;
};

// Indexed by the file number itself, so entry 0 stays unused.
std::array<OpenFile, kLastFileNumber + 1> g_files;

std::string SystemMessage(int errorNumber) { return std::strerror(errorNumber); }

// The range test must come first: it keeps a bad number from indexing the table.
OpenFile& FileUnder(int fileNumber, const char* operation) {
    if (fileNumber < kFirstFileNumber || fileNumber > kLastFileNumber ||
        !g_files[fileNumber].open)
        throw RunTimeError(operation, "", "Bad file number " + std::to_string(fileNumber));
    return g_files[fileNumber];
}

OpenFile& FreeSlot(int fileNumber, const std::string& path, const char* operation) {
    if (fileNumber < kFirstFileNumber || fileNumber > kLastFileNumber)
        throw RunTimeError(operation, path, "Bad file number " + std::to_string(fileNumber));
    if (g_files[fileNumber].open)
        throw RunTimeError(operation, path,
                           "File number " + std::to_string(fileNumber) + " already open");
    return g_files[fileNumber];
}

// Frees the number; the stream's own close result is the caller's concern.
int Release(OpenFile& file) {
    // With no stream there is nothing to close, and that counts as success.
    const int result = file.stream ? std::fclose(file.stream) : 0;
    file = OpenFile{};
    return result;
}

[[noreturn]] void CloseAndRaise(OpenFile& file, const char* operation, int errorNumber) {
    // Copied before Release, which resets the slot that file refers to. The error number arrives
    // by value, so fclose cannot change it.
    const std::string path = file.path;
    Release(file);
    throw RunTimeError(operation, path, SystemMessage(errorNumber));
}

}  // namespace

int FreeFile() {
    // The lowest number wins: with 1 and 3 open, the result is 2.
    for (int number = kFirstFileNumber; number <= kLastFileNumber; ++number)
        if (!g_files[number].open) return number;
    throw RunTimeError("Take a free file number", "", "Too many files open");
}

void OpenForReading(int fileNumber, const std::string& path) {
    OpenFile& file = FreeSlot(fileNumber, path, "Open file for reading");
    errno = 0;
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    // A missing file is read as an empty one. Where the open of something that
    // exists succeeds but cannot be read (glibc opens a folder), the read raises.
    if (!stream && errno != ENOENT)
        throw RunTimeError("Open file for reading", path, SystemMessage(errno));
    // The slot is claimed only after the open is settled, so an open that raises leaves the number
    // free.
    file.open = true;
    file.stream = stream;
    file.path = path;
}

void OpenForWriting(int fileNumber, const std::string& path) {
    OpenFile& file = FreeSlot(fileNumber, path, "Open file for writing");
    errno = 0;
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (!stream) throw RunTimeError("Open file for writing", path, SystemMessage(errno));
    file.open = true;
    file.stream = stream;
    file.path = path;
}

std::size_t ReadBytes(int fileNumber, void* buffer, std::size_t count) {
    OpenFile& file = FileUnder(fileNumber, "Read file");
    if (!file.stream || count == 0) return 0;
    errno = 0;
    const std::size_t read = std::fread(buffer, 1, count, file.stream);
    // A short count alone is just the end of the file: asking for 1024 bytes of a 768-byte file
    // returns 768. Only a stream error raises.
    if (read < count && std::ferror(file.stream)) CloseAndRaise(file, "Read file", errno);
    return read;
}

void WriteBytes(int fileNumber, const void* bytes, std::size_t count) {
    OpenFile& file = FileUnder(fileNumber, "Write file");
    if (count == 0) return;
    errno = 0;
    // A short write may leave errno at 0; EIO then stands in, so that the message still describes
    // a failure.
    if (std::fwrite(bytes, 1, count, file.stream) != count)
        CloseAndRaise(file, "Write file", errno ? errno : EIO);
}

void CloseFile(int fileNumber) {
    OpenFile& file = FileUnder(fileNumber, "Close file");
    // Kept for the error text, since Release empties the slot. The number is free again even when
    // the close fails.
    const std::string path = file.path;
    errno = 0;
    if (Release(file) != 0)
        throw RunTimeError("Close file", path, SystemMessage(errno ? errno : EIO));
}

void DeleteFileAt(const std::string& path) {
    errno = 0;
#ifdef _WIN32
    const int result = _unlink(path.c_str());
#else
    const int result = unlink(path.c_str());
#endif
    if (result != 0) throw RunTimeError("Delete file", path, SystemMessage(errno));
}

}  // namespace toolkit

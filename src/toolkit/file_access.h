#pragma once
#include <cstddef>
#include <string>

// Byte-wise file access by file number, as the forms toolkit offers it: take a
// free number, open a path under it, read or write bytes in order, close.
// Every failure raises RunTimeError with the operation, the path and the
// system's message.
namespace toolkit {

// The lowest file number (1 to 255) that no open file holds. The number is
// not reserved: opening a file under it does that.
int FreeFile();

// Opens an existing file for reading from its first byte. A path where no
// file stands reads as an empty file (nothing is created); a path that
// exists but cannot be read, such as a folder, raises.
void OpenForReading(int fileNumber, const std::string& path);

// Creates the file, or replaces one that stands at the path, for writing
// from its first byte.
void OpenForWriting(int fileNumber, const std::string& path);

// Reads up to count bytes from where the previous read ended (the file's
// first byte after opening) and returns how many there were. A failed read
// closes the file before it raises.
std::size_t ReadBytes(int fileNumber, void* buffer, std::size_t count);

// Writes count bytes after those written before. A failed write closes the
// file, keeping what reached it, before it raises.
void WriteBytes(int fileNumber, const void* bytes, std::size_t count);

// Closes the file and frees its number; raises when buffered bytes cannot
// be written.
void CloseFile(int fileNumber);

// Deletes the file at the path; a missing file or a folder raises.
void DeleteFileAt(const std::string& path);

}  // namespace toolkit

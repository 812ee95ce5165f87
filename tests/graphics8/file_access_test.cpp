/*
 * Exercises the toolkit's numbered file access on real files in a scratch folder made for each
 * test. A test asks FreeFile for a number, opens it for reading or writing, passes bytes through
 * it and closes it. The number counts as taken from the open until the close, so asking FreeFile
 * again shows whether a failed call has let go of it. Failures are expected as RunTimeError.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>

#include "scratch_folder.h"
#include "toolkit/file_access.h"
#include "toolkit/run_time_error.h"

using toolkit::RunTimeError;

using FileAccess = ScratchFolder;

TEST_F(FileAccess, WritesThenReadsBackFromTheFirstByteUpToWhatTheFileHolds) {
    const std::string path = PathOf("bytes.bin");
    const int writing = toolkit::FreeFile();
    toolkit::OpenForWriting(writing, path);
    toolkit::WriteBytes(writing, "abc", 3);
    toolkit::WriteBytes(writing, "de", 2);
    toolkit::CloseFile(writing);

    // Three bytes larger than the file and zero-filled, so the read stops at 5 and the zeros left
    // over end the string built from the buffer below.
    std::array<char, 8> buffer{};
    const int reading = toolkit::FreeFile();
    toolkit::OpenForReading(reading, path);
    EXPECT_EQ(toolkit::ReadBytes(reading, buffer.data(), buffer.size()), 5u);
    toolkit::CloseFile(reading);
    EXPECT_EQ(std::string(buffer.data()), "abcde");
}

TEST_F(FileAccess, FreeFileSkipsNumbersInUseAndOffersThemAgainAfterClosing) {
    const int first = toolkit::FreeFile();
    toolkit::OpenForWriting(first, PathOf("a"));
    const int second = toolkit::FreeFile();
    EXPECT_NE(second, first);
    // The path is a different one, so it is the number still being open that raises.
    EXPECT_THROW(toolkit::OpenForWriting(first, PathOf("b")), RunTimeError);
    toolkit::CloseFile(first);
    // The second number was offered but never opened, so it holds nothing back and the first is
    // offered again.
    EXPECT_EQ(toolkit::FreeFile(), first);
}

TEST_F(FileAccess, MissingFileReadsEmptyAndIsNotCreated) {
    const std::string path = PathOf("missing.pal");
    // The sevens are a marker: a read that finds nothing must leave the buffer as it was, not
    // clear it.
    std::array<uint8_t, 4> buffer{7, 7, 7, 7};
    const int number = toolkit::FreeFile();
    toolkit::OpenForReading(number, path);
    EXPECT_EQ(toolkit::ReadBytes(number, buffer.data(), buffer.size()), 0u);
    toolkit::CloseFile(number);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_FALSE(Exists(path));
}

// glibc opens a folder for reading and fails the read; Windows fails the
// open. Either way the caller sees the error, with the path, and the file
// number is free again.
TEST_F(FileAccess, FolderCannotBeRead) {
    const std::string path = PathOf("folder");
    std::filesystem::create_directory(path);
    const int number = toolkit::FreeFile();
    std::array<uint8_t, 4> buffer{};
    try {
        toolkit::OpenForReading(number, path);
        toolkit::ReadBytes(number, buffer.data(), buffer.size());
        FAIL() << "reading a folder raised nothing";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.Path(), path);
        EXPECT_FALSE(error.SystemMessage().empty());
    }
    // Nothing here closes the number after the error, so the failing call must have released it
    // itself.
    EXPECT_EQ(toolkit::FreeFile(), number);
}

TEST_F(FileAccess, DeleteRemovesTheFileAndRaisesForAMissingFileOrAFolder) {
    const std::string path = PathOf("doomed");
    WriteWholeFile(path, {1, 2, 3});
    toolkit::DeleteFileAt(path);
    EXPECT_FALSE(Exists(path));

    EXPECT_THROW(toolkit::DeleteFileAt(path), RunTimeError);
    const std::string folder = PathOf("folder");
    std::filesystem::create_directory(folder);
    EXPECT_THROW(toolkit::DeleteFileAt(folder), RunTimeError);
    EXPECT_TRUE(Exists(folder));
}

TEST_F(FileAccess, OperationsOnANumberThatIsNotOpenRaise) {
    // FreeFile only offers a number; without an open there is no file behind it.
    const int number = toolkit::FreeFile();
    uint8_t byte = 0;
    EXPECT_THROW(toolkit::ReadBytes(number, &byte, 1), RunTimeError);
    EXPECT_THROW(toolkit::WriteBytes(number, &byte, 1), RunTimeError);
    EXPECT_THROW(toolkit::CloseFile(number), RunTimeError);
}

#ifndef _WIN32
// A few bytes stay in the stream's buffer until the close, which must then
// report that they could not be written; the number is free afterwards.
TEST_F(FileAccess, CloseRaisesWhenBufferedBytesCannotBeWritten) {
    const int number = toolkit::FreeFile();
    // This Linux device opens normally but fails each write as if the disk were full.
    toolkit::OpenForWriting(number, "/dev/full");
    toolkit::WriteBytes(number, "abc", 3);
    EXPECT_THROW(toolkit::CloseFile(number), RunTimeError);
    EXPECT_EQ(toolkit::FreeFile(), number);
}
#endif

#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define ONDREL_PROCESS_ID _getpid
#else
#include <unistd.h>
#define ONDREL_PROCESS_ID getpid
#endif

// A fresh folder per test for the files that the code under test writes,
// removed with everything in it afterwards. Its name carries the process
// id, so test runs side by side (two clones, two builds) never share one.
class ScratchFolder : public testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::path(testing::TempDir()) /
                  ("ondrel-" + std::string(test->name()) + "-" +
                   std::to_string(ONDREL_PROCESS_ID()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    static std::vector<uint8_t> ReadWholeFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path folder_;
};

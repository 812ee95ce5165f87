#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The bytes of a committed file in assets/.
inline std::vector<uint8_t> ReadAsset(const std::string& name) {
    std::ifstream in(std::string(ONDREL_ASSETS_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads back the version block of each built program, as Windows' file
// properties would show it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Load has to succeed before String or Fixed is called, since both search the bytes it puts in
// data. Fixed returns a pointer into those bytes, so it is valid only while the block lives and is
// not loaded again.
struct VersionBlock {
    std::vector<char> data;

    bool Load(const std::string& path) {
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
        // Zero means failure, and the reason is left in GetLastError for the caller to print.
        if (size == 0) return false;
        data.assign(size, 0);
        return GetFileVersionInfoA(path.c_str(), 0, size, data.data()) != 0;
    }

    // The string of the block's first language and code page.
    std::string String(const char* name) {
        struct Translation {
            WORD language, codePage;
        }* translations = nullptr;
        UINT length = 0;
        // The length check makes sure one whole pair is there before translations[0] is read.
        if (!VerQueryValueA(data.data(), "\\VarFileInfo\\Translation",
                            reinterpret_cast<void**>(&translations), &length) ||
            length < sizeof(Translation))
            return "<no translation>";
        char path[128];
        // The string table's key is eight hex digits, so both numbers are zero-padded: language
        // 0x0409 with code page 0x04b0 gives \StringFileInfo\040904b0\CompanyName. wsprintfA is
        // not told the size of path; the prefix takes 25 characters, which leaves 102 for name.
        wsprintfA(path, "\\StringFileInfo\\%04x%04x\\%s", translations[0].language,
                  translations[0].codePage, name);
        char* value = nullptr;
        if (!VerQueryValueA(data.data(), path, reinterpret_cast<void**>(&value), &length))
            return "<missing>";
        return std::string(value);
    }

    const VS_FIXEDFILEINFO* Fixed() {
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length)) return nullptr;
        return length >= sizeof(VS_FIXEDFILEINFO) ? fixed : nullptr;
    }
};

}  // namespace

TEST(VersionBlock, NamesTheProgramItsMakerAndVersion) {
    for (const char* name : {"ondrel640b", "ondrel640a", "ondrel320b", "ondrel320a"}) {
        SCOPED_TRACE(name);
        const std::string path =
            std::string(ONDREL_DELIVERABLES_DIR) + "/" + name + "/" + name + ".exe";
        VersionBlock block;
        // A failed load ends the whole test, so the programs later in the list go unchecked.
        ASSERT_TRUE(block.Load(path)) << path << ": error " << GetLastError();

        EXPECT_EQ(block.String("CompanyName"), "Quiva Sabrook");
        EXPECT_EQ(block.String("ProductName"), "Ondrel");
        EXPECT_EQ(block.String("FileVersion"), "1.00");
        EXPECT_EQ(block.String("ProductVersion"), "1.00");
        EXPECT_EQ(block.String("InternalName"), name);
        EXPECT_EQ(block.String("OriginalFilename"), std::string(name) + ".exe");

        const VS_FIXEDFILEINFO* fixed = block.Fixed();
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        // MAKELONG takes the low word first: (0, 1) is 0x00010000, major 1 and minor 0.
        EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));  // 1.0
        EXPECT_EQ(fixed->dwFileVersionLS, 0u);              // .0.0
        EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
        EXPECT_EQ(fixed->dwProductVersionLS, 0u);
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    }
}

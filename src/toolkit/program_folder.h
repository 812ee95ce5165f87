#pragma once
#include <string>

namespace toolkit {

// The folder part of a program file's full path, as the toolkit's program
// folder reports it: no trailing "\" except for a drive root, which keeps
// its own ("C:\Demo\x.exe" gives "C:\Demo", "C:\x.exe" gives "C:\").
std::string ProgramFolderOf(const std::string& programPath);

}  // namespace toolkit

#include "toolkit/program_folder.h"

namespace toolkit {

std::string ProgramFolderOf(const std::string& programPath) {
    const std::string::size_type separator = programPath.find_last_of("\\/");
    if (separator == std::string::npos) return std::string();
    std::string folder = programPath.substr(0, separator);
    // A drive root is shown with its separator: "C:" alone would name the
    // drive's current folder, not its root.
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';
    return folder;
}

}  // namespace toolkit

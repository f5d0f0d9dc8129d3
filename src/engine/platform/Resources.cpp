/*
 * Looks names up in a list of root folders, where the first match wins. `Read` asks the overrides
 * before the disk, while `Locate` and `List` see the disk alone. Neither the overrides nor the
 * folder list has a lock, so change them while no other thread is reading.
 */
#include "engine/platform/Resources.h"

#include "engine/platform/FileSystem.h"

#include <filesystem>
#include <set>

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

// An entry without bytes means "missing" and stops the search; no entry at all lets it go on to
// disk.
std::map<std::string, std::optional<std::string>, std::less<>> s_Overrides;

std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders{SharedFolder("coinmarch")};
    return folders;
}

} // namespace

std::optional<std::string> Read(std::string_view name) {
    if (const auto overridden = s_Overrides.find(name); overridden != s_Overrides.end())
        return overridden->second;
    const auto path = Locate(name);
    return path ? DiskFileSystem().Read(*path) : std::nullopt;
}

std::optional<std::string> Locate(std::string_view name) {
    // An absolute name would replace the folder when the two are joined.
    if (name.starts_with('/') || name.find("..") != name.npos)
        return std::nullopt;
    for (const fs::path& folder : Folders()) {
        if (std::error_code missing; fs::is_regular_file(folder / name, missing))
            return folder / name;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    // The set sorts the names and merges those found in several folders.
    std::set<std::string> names;
    for (const fs::path& root : Folders()) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file())
                names.insert(entry.path().lexically_relative(root));
        }
    }
    return {names.begin(), names.end()};
}

std::string SharedFolder(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / name;
}

void AddFolder(std::string folder) {
    // Adding a folder again moves it to the front.
    std::erase(Folders(), folder);
    Folders().emplace(Folders().begin(), std::move(folder));
}

void Override(std::string name, std::optional<std::string> bytes) {
    s_Overrides[std::move(name)] = std::move(bytes);
}
void ClearOverrides() {
    s_Overrides.clear();
}

} // namespace engine::resources

/*
 * Forwards whole-file operations to the file system of the current platform, which is looked up
 * again on each call.
 */
#include "app/FileUtil.h"

namespace {

engine::FileSystem& Files() {
    return *engine::Platform::Current().files;
}

} // namespace

bool FileUtil::IsExistFile(const std::string& filename) {
    return Files().Exists(filename);
}

bool FileUtil::DeleteFile(const std::string& filename) {
    // Asked before the removal, since afterwards the file's earlier presence can no longer be
    // seen.
    const bool existed = IsExistFile(filename);
    Files().Remove(filename);
    return existed;
}

void FileUtil::Write(const std::string& filename, std::string_view bytes) {
    Files().Write(filename, bytes);
}

std::optional<std::string> FileUtil::Read(const std::string& filename) {
    std::optional<std::string> bytes = Files().Read(filename);
    if (!bytes)
        throw engine::FileError("no such file: " + filename);
    return bytes->empty() ? std::nullopt : bytes;
}

std::string FileUtil::ReadText(const std::string& filename) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // An empty file turns into empty text here, while the error for a missing one passes through.
    const std::string text = Read(filename).value_or("");
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

/*
 * Implements the file operations on POSIX calls and, for the in-memory variant, on a map. A disk
 * write goes to a temporary file beside the target, is synced if asked, and is then renamed over
 * it, so the target never holds half a file. Failing calls become a FileError by way of errno,
 * while a missing file is an ordinary answer for reading, looking and removing.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Reads errno, so it has to be called before anything else can change it.
[[noreturn]] void Fail(const char* action, const std::string& path) {
    throw FileError("cannot " + std::string(action) + " " + path + ": " + std::generic_category().message(errno));
}

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from programs this process starts, and 0600 gives a newly
    // created file to its owner alone.
    Descriptor(const std::string& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            Close();
    }

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }
    // The number is given up even when close fails, so the destructor does not close it a second
    // time.
    bool Close() { return close(std::exchange(m_Number, -1)) == 0; }

private:
    int m_Number;
};

void WriteAll(const Descriptor& file, const std::string& path, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            Fail("write", path);
        // write may take only a part: of 100 bytes it may accept 60, and the loop goes on with 40.
        // An interrupted call returns -1, removes nothing and is tried again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
}

void WriteWhole(const std::string& path, std::string_view bytes, bool sync,
                const std::function<void(const std::string&)>& onHalfWritten) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen())
        Fail("create", path);
    WriteAll(file, path, bytes.substr(0, bytes.size() / 2));
    if (onHalfWritten)
        onHalfWritten(path);
    WriteAll(file, path, bytes.substr(bytes.size() / 2));
    // The sync needs the open descriptor, and close can still report a failed write, so both must
    // succeed before the caller may rename the file into place.
    if ((sync && fsync(file.Number()) != 0) || !file.Close())
        Fail("write", path);
}

} // namespace

bool DiskFileSystem::Exists(const std::string& path) {
    struct stat status{};
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    if (lstat(path.c_str(), &status) == 0)
        return true;
    if (errno != ENOENT)
        Fail("look for", path);
    return false;
}

std::optional<std::string> DiskFileSystem::Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) {
        if (errno != ENOENT)
            Fail("open", path);
        return std::nullopt;
    }
    std::string bytes;
    // The size only saves reallocations; the loop below reads to the end of the file whatever it
    // says.
    if (struct stat status{}; fstat(file.Number(), &status) == 0)
        bytes.reserve(status.st_size);
    char buffer[1 << 16];
    while (const ssize_t count = read(file.Number(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR)
            Fail("read", path);
        bytes.append(buffer, std::max<ssize_t>(count, 0));
    }
    return bytes;
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    // A bare file name has an empty parent path; made absolute, it yields the working directory,
    // which can be opened for the sync below.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code ignored; // Without the folder, creating the file fails and says why.
    std::filesystem::create_directories(folder, ignored);

    // In the same folder it is on the same file system, which rename needs to replace the target
    // in one step.
    const std::string temporary = path + ".tmp";
    try {
        WriteWhole(temporary, bytes, m_Sync == Sync::Yes, onHalfWritten);
        if (rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    // The new file is in place whatever this answers; it only hastens the rename onto the disk.
    if (m_Sync == Sync::Yes)
        fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number());
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    // rename by itself would silently replace an existing file.
    if (Exists(to))
        throw FileError(to + " exists already");
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

void DiskFileSystem::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("remove", path);
}

std::optional<std::string> MemoryFileSystem::Read(const std::string& path) {
    const auto found = files.find(path);
    return found != files.end() ? std::optional(found->second) : std::nullopt;
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    if (!files.contains(from) || files.contains(to))
        throw FileError("cannot rename " + from);
    files[to] = std::move(files.extract(from).mapped());
}

} // namespace engine

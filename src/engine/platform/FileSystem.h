#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The player's files. Every failure is a `FileError`.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Throws when it cannot tell.
    virtual bool Exists(const std::string& path) = 0;
    /// The whole file, or none when there is no such file.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    /// Replaces the file in one step: after a failure or a crash it is the old file or the new one, whole.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Fails rather than replace a file called `to`.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// A missing file is not an error.
    virtual void Remove(const std::string& path) = 0;
};

class DiskFileSystem : public FileSystem {
public:
    /// Without the sync a write survives the death of the process, but not a power cut.
    enum class Sync { Yes, No };
    explicit DiskFileSystem(Sync sync = Sync::Yes) : m_Sync(sync) {}

    /// Called with the file being written once half its bytes are in it, before the rest: the moment at which a test
    /// kills the process to see what a death in the middle of a write leaves.
    std::function<void(const std::string& file)> onHalfWritten;

    bool Exists(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

private:
    Sync m_Sync;
};

/// Files that exist only in this object, for tests and tools.
class MemoryFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files;

    bool Exists(const std::string& path) override { return files.contains(path); }
    std::optional<std::string> Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override { files[path] = bytes; }
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override { files.erase(path); }
};

} // namespace engine

#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <source_location>

/// Bad content. The message names the file, and the line or the field.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
    ContentError(const std::filesystem::path& file, const std::string& what)
        : runtime_error(file.string() + ": " + what) {}
};

std::string ReadFile(const std::filesystem::path& file);
/// Plain scalars become truth values, numbers or null where they read as such; quoted ones stay texts.
engine::Value ReadYaml(const std::filesystem::path& file);
/// The files below `folder` that end in `extension`, sorted; none when there is no such folder.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension);
/// The path from `folder` up to the first dot of the file's name: "Images/icons.shop.svg" belongs to "Images/icons".
std::string GroupName(const std::filesystem::path& folder, const std::filesystem::path& file);
/// Calls `work` for 0 to `count` - 1 on all cores, and throws the first error.
void InParallel(size_t count, const std::function<void(size_t)>& work);

/// Turns one folder of sources into one folder of resources, redoing only the jobs whose inputs have changed.
class Baker {
public:
    using Path = std::filesystem::path;

    /// Where a job puts its resources.
    class Output {
    public:
        void Write(const std::string& resource, std::string_view bytes);
        /// The path, in a folder that exists, at which the job will make the resource itself.
        Path Claim(const std::string& resource);

    private:
        friend class Baker;
        Path m_Folder;
        engine::Value::Array m_Resources;
    };

    Baker(Path source, Path target);
    /// Keeps the record of the jobs done, also after an error.
    ~Baker();

    const Path& Source() const { return m_Source; }
    const Path& Target() const { return m_Target; }

    /// Runs `work` unless the job has run before with the same inputs. The calling source file counts as one of them.
    /// Jobs may be run from several threads.
    void Job(const std::string& name, std::vector<Path> inputs, const std::function<void(Output&)>& work,
             std::source_location caller = std::source_location::current());
    /// An input for jobs that depend on the game's code.
    static Path Program() { return "/proc/self/exe"; }

    /// Removes the resources that no job of this bake has made or kept.
    void Sweep();

private:
    Path m_Source, m_Target;
    std::mutex m_Mutex;
    engine::Value m_Earlier, m_Done;
};

/*
 * Runs bake jobs incrementally and supplies the file and YAML helpers they share. Job compares a
 * fingerprint of its inputs with the ledger read from the target folder, and calls the work only
 * when that differs or a resource is gone. Output notes each resource a job claims; the ledger
 * stores these lists, and Sweep deletes whatever is on none of them. Sweep therefore has to come
 * after the last Job, and the destructor writes the ledger at the very end.
 */
#include "tools/content/Baker.h"

#include "engine/core/Errors.h"
#include "engine/platform/FileSystem.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <atomic>
#include <charconv>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using engine::Value;

namespace {

constexpr const char* LedgerName = ".ledger";

void WriteFile(const fs::path& file, std::string_view bytes) {
    engine::DiskFileSystem(engine::DiskFileSystem::Sync::No).Write(file, bytes);
}

// The whole text must be consumed, so "12px" is no number. Neither is "+5", since from_chars takes
// no leading plus.
template <class Number>
bool ReadsAs(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

Value FromScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags plain scalars "?" and quoted ones "!", so a quoted "12" stays a text.
    if (node.Tag() != "?" || text.empty())
        return text;
    if (text == "true" || text == "false")
        return text == "true";
    // Whole numbers are tried first to keep all their digits; one too large for int64_t falls
    // through to double.
    if (int64_t whole = 0; ReadsAs(text, whole))
        return whole;
    // from_chars also accepts "inf" and "nan", which stay texts because of the finite check.
    if (double number = 0; ReadsAs(text, number) && std::isfinite(number))
        return number;
    return text;
}

Value FromYaml(const YAML::Node& node) {
    if (node.IsSequence()) {
        Value::Array elements;
        for (const YAML::Node& element : node)
            elements.push_back(FromYaml(element));
        return elements;
    }
    if (node.IsMap()) {
        Value map = Value::Map();
        for (const auto& member : node) {
            // yaml-cpp lets a repeated key pass, so it is caught here, where its mark still gives
            // the line.
            if (map.Find(member.first.Scalar()))
                throw YAML::ParserException(member.first.Mark(), "\"" + member.first.Scalar() + "\" is given twice");
            map.AsMap().emplace_back(member.first.Scalar(), FromYaml(member.second));
        }
        return map;
    }
    return node.IsScalar() ? FromScalar(node) : Value();
}

// Covers path, size and modification time but not the contents, so merely touching a file redoes
// its jobs. A missing input yields fixed values through the error code instead of throwing.
std::string Fingerprint(const std::vector<fs::path>& inputs) {
    std::string all;
    for (const fs::path& input : inputs) {
        std::error_code missing;
        all += fmt::format("{} {} {};", input.string(), fs::file_size(input, missing),
                           fs::last_write_time(input, missing).time_since_epoch().count());
    }
    return std::to_string(std::hash<std::string>()(all));
}

} // namespace

std::string ReadFile(const fs::path& file) {
    auto bytes = engine::DiskFileSystem().Read(file);
    if (!bytes)
        throw ContentError(file, "no such file");
    return std::move(*bytes);
}

Value ReadYaml(const fs::path& file) {
    try {
        return FromYaml(YAML::Load(ReadFile(file)));
    } catch (const YAML::Exception& error) {
        // Marks count lines from zero.
        throw ContentError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps fingerprints and merge order the same from run
    // to run.
    std::ranges::sort(files);
    return files;
}

std::string GroupName(const fs::path& folder, const fs::path& file) {
    const std::string relative = file.lexically_relative(folder);
    return relative.substr(0, relative.find('.'));
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // Each index has its own slot, so threads store errors without a lock. A failure doesn't stop
    // the other items, and the lowest failing index is the one rethrown.
    std::vector<std::exception_ptr> errors(count);
    {
        // Three items on eight cores start three threads. hardware_concurrency may return 0, hence
        // the lower bound of one. Leaving this block joins them all before the errors are read.
        std::vector<std::jthread> threads(std::min<size_t>(count, std::max(std::thread::hardware_concurrency(), 1u)));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (size_t i = next++; i < count; i = next++) {
                    try {
                        work(i);
                    } catch (...) {
                        errors[i] = std::current_exception();
                    }
                }
            });
        }
    }
    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

void Baker::Output::Write(const std::string& resource, std::string_view bytes) {
    WriteFile(Claim(resource), bytes);
}

// Noting the resource here is what lets Job see that it has vanished and keeps Sweep from deleting
// it.
Baker::Path Baker::Output::Claim(const std::string& resource) {
    m_Resources.emplace_back(resource);
    fs::create_directories((m_Folder / resource).parent_path());
    return m_Folder / resource;
}

Baker::Baker(Path source, Path target)
    : m_Source(std::move(source)), m_Target(std::move(target)), m_Done(Value::Map()) {
    m_Earlier = fs::exists(m_Target / LedgerName) ? Value::Parse(ReadFile(m_Target / LedgerName)) : Value(Value::Map());
}

Baker::~Baker() {
    engine::Guarded([this] { WriteFile(m_Target / LedgerName, m_Earlier.ToJson()); });
}

void Baker::Job(const std::string& name, std::vector<Path> inputs, const std::function<void(Output&)>& work,
                std::source_location caller) {
    // A job called from BakeTexts.cpp gets tools/content/BakeTexts.cpp, beside the source folder,
    // as an input, so editing that file redoes it.
    inputs.push_back(m_Source.parent_path() / "tools/content" / Path(caller.file_name()).filename());
    const Value fingerprint = Fingerprint(inputs);
    const auto exists = [this](const Value& resource) { return fs::exists(m_Target / resource.AsString()); };

    std::unique_lock lock(m_Mutex);
    Value record = m_Earlier[name];
    if (record["inputs"] != fingerprint || !std::ranges::all_of(record["resources"].AsArray(), exists)) {
        // The entry is blanked before the work starts. If the work throws, the ledger holds no
        // fingerprint for this job and the next bake runs it again.
        m_Earlier.Set(name, {});
        // The work runs unlocked, so that jobs on other threads can go on meanwhile.
        lock.unlock();
        Output output;
        output.m_Folder = m_Target;
        work(output);
        record.Set("inputs", fingerprint);
        record.Set("resources", std::move(output.m_Resources));
        lock.lock();
    }
    m_Earlier.Set(name, record);
    m_Done.Set(name, std::move(record));
}

void Baker::Sweep() {
    std::set<Path> kept{m_Target / LedgerName};
    for (const auto& [name, record] : m_Done.AsMap()) {
        for (const Value& resource : record["resources"].AsArray())
            kept.insert(m_Target / resource.AsString());
    }
    // Stale files are gathered first, because removing entries during the iteration may or may not
    // affect what it visits.
    std::error_code missing;
    std::vector<Path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(m_Target, missing)) {
        if (!entry.is_directory() && !kept.contains(entry.path()))
            stale.push_back(entry.path());
    }
    for (const Path& file : stale)
        fs::remove(file);
    // Forgets jobs that this bake did not run, since their resources have just been removed.
    m_Earlier = m_Done;
}

/*
 * Makes each sound of sounds.yaml by running outside programs: a score goes through abc2midi,
 * fluidsynth and sox, while a list of layers is synthesised and mixed by sox alone. Either way the
 * result is a WAV file in a temporary folder, which a last sox run brings to its peak level and
 * encodes as Ogg. Sounds are baked in parallel, and each has a Studio of its own, so the fixed
 * names of their intermediate files do not clash.
 */
#include "tools/content/Bake.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>

using engine::Value;
using Path = Baker::Path;
using Arguments = std::vector<std::string>;

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int SampleRate = 44100;

/// A folder for one sound's intermediate files, and the running of the programs that make them.
class Studio {
public:
    Studio() {
        // mkdtemp writes the folder's real name over the X's, so the pattern has to be a string
        // that can be changed.
        std::string pattern = std::filesystem::temp_directory_path() / "coinmarch-sound-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw ContentError("cannot create a temporary folder");
        m_Folder = pattern;
    }
    // A copy would delete the folder while the other still uses it.
    Studio(const Studio&) = delete;
    ~Studio() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    std::string File(const std::string& name) const { return m_Folder / name; }

    /// `more` is split at its spaces.
    void Run(Arguments arguments, const std::string& more = "") const {
        std::istringstream words(more);
        arguments.insert(arguments.end(), std::istream_iterator<std::string>(words), {});
        // Taken once the list is complete, since growing it could move the strings that these
        // point to.
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        const std::string log = File("log");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Must follow the opening of the log, as it copies what standard output is at that moment.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int failed = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (failed || waitpid(child, &status, 0) < 0)
            throw engine::DataError("cannot run " + arguments[0]);
        // The score compiler reports a bad bar and carries on.
        if (const std::string said = ReadFile(log); status != 0 || said.find(" in line-char ") != said.npos)
            throw engine::DataError(arguments[0] + ": " + said);
    }

private:
    Path m_Folder;
};

/// Plays the score on General MIDI instruments. A loop gets the sound that rings on after its end laid over its start.
std::string Perform(const Studio& studio, const Path& score, const Value& loopSeconds) {
    const std::string midi = studio.File("score.mid"), played = studio.File("played.wav"), cut = studio.File("cut.wav");
    studio.Run({"abc2midi", score, "-o", midi});
    studio.Run(
        {"fluidsynth", "-F", played},
        fmt::format("-niq -g 0.5 -r {} -O float -o synth.dynamic-sample-loading=1 {} {}", SampleRate, SoundFont, midi));
    if (loopSeconds.IsNull()) {
        // The effect trims silence from the start, so the sound is turned round to lose its quiet
        // end, faded there, and turned back.
        studio.Run({"sox", played, cut}, "reverse silence 1 0.01 -60d fade 0.05 reverse");
        return cut;
    }
    // Both cuts fall on the same sample, so nothing is lost or doubled at the seam: a loop of 2.5
    // seconds is 110250 samples. The mix keeps that length as long as the tail is no longer than
    // the loop.
    const long samples = std::lround(loopSeconds.AsDouble() * SampleRate);
    const std::string body = studio.File("body.wav"), tail = studio.File("tail.wav");
    studio.Run({"sox", played, body}, fmt::format("trim 0 {}s", samples));
    studio.Run({"sox", played, tail}, fmt::format("trim {}s", samples));
    studio.Run({"sox", "-m", body, tail, cut});
    return cut;
}

/// Mixes layers, each a chain of sox effects that begins with its "synth".
std::string Synthesise(const Studio& studio, const Value::Array& layers) {
    Arguments mix{"sox", "-R"};
    // sox refuses to mix a single input.
    if (layers.size() > 1)
        mix.emplace_back("-m");
    for (size_t i = 0; i < layers.size(); ++i) {
        mix.push_back(studio.File(fmt::format("layer{}.wav", i)));
        studio.Run({"sox", "-R", "-r", std::to_string(SampleRate), "-n", mix.back()}, layers[i].AsString());
    }
    mix.push_back(studio.File("mixed.wav"));
    studio.Run(mix);
    return mix.back();
}

} // namespace

void BakeSounds(Baker& baker) {
    const Path folder = baker.Source() / "sound", list = folder / "sounds.yaml";
    const Value sounds = ReadYaml(list);
    InParallel(sounds.AsMap().size(), [&](size_t i) {
        const auto& [name, sound] = sounds.AsMap()[i];
        try {
            // The list itself stands for a sound without a score, which the job tests for below.
            const Path score = sound["score"].IsNull() ? list : folder / sound["score"].AsString();
            baker.Job("Sounds/" + name, {list, score}, [&](Baker::Output& output) {
                const Studio studio;
                const std::string raw = score == list ? Synthesise(studio, sound["layers"].AsArray())
                                                      : Perform(studio, score, sound["loop"]);
                // The resource's name has no ending to tell sox the format, so -t gives it.
                studio.Run({"sox", "-R", raw, "-t", "ogg", "-C", "4", output.Claim("Sounds/" + name)},
                           fmt::format("gain -n {}", sound["peak"].AsFloat()));
            });
        } catch (const engine::DataError& error) {
            throw ContentError(list, name + ": " + error.what());
        }
    });
}

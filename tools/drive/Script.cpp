/*
 * Turns lines of text into calls of registered commands. The constructor fills the command table,
 * and RunLine splits a line into words, finds the command by the first word and hands it the rest.
 * Run feeds RunLine from a stream and puts the script's name and line number in front of an error.
 * Commands can come back in: "include" through RunFile to Run, "repeat" straight to RunLine. The
 * stack m_Files, pushed and popped by Run, gives the folder for includes, the nesting depth, and
 * the moment when the outermost script has ended.
 */
#include "tools/drive/Script.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

const std::string& Words::operator[](size_t index) const {
    if (index >= m_Words.size())
        throw std::runtime_error("too few arguments");
    return m_Words[index];
}

// True if the parse uses up the whole word: "1.5" passes, "3x" stops at the "x" and fails, and
// "+3" fails because from_chars takes no leading plus. A number too large for a double still
// passes here, and then std::stod throws in Number.
bool Words::IsNumber(size_t index) const {
    const std::string& word = (*this)[index];
    double number = 0;
    return std::from_chars(word.data(), word.data() + word.size(), number).ptr == word.data() + word.size();
}

double Words::Number(size_t index) const {
    if (!IsNumber(index))
        throw std::runtime_error("not a number: " + m_Words[index]);
    return std::stod(m_Words[index]);
}

std::string Words::From(size_t index) const {
    // The checked operator[] comes first, so there is at least one word to join. The words were
    // split at whitespace, so runs of spaces come back as one.
    return fmt::to_string(fmt::join(&(*this)[index], m_Words.data() + m_Words.size(), " "));
}

bool Compare(double left, const std::string& relation, double right) {
    // All six outcomes are worked out before one is picked by name. The comparison is exact,
    // without a tolerance.
    const std::map<std::string, bool> outcomes = {{"==", left == right}, {"!=", left != right}, {"<", left < right},
                                                  {"<=", left <= right}, {">", left > right},   {">=", left >= right}};
    if (!outcomes.contains(relation))
        throw std::runtime_error("no such comparison: " + relation);
    return outcomes.at(relation);
}

namespace {

/// How many words a usage asks for at least: those outside brackets, of the shortest of the forms that "|" parts.
size_t LeastWords(const std::string& usage) {
    size_t least = SIZE_MAX;
    // Without a space, find gives npos and npos + 1 wraps to 0, so the substr stays valid; the
    // return then answers 0.
    for (const auto form :
         std::views::split(std::string_view(usage).substr(usage.find(' ') + 1), std::string_view(" | "))) {
        size_t count = 0;
        int depth = 0;
        for (const auto word : std::views::split(form, ' ')) {
            const std::string_view each(word.begin(), word.end());
            // Depth is that before this word, so a bracket's first word is left out by its "[" and
            // the later ones by the depth. "tap X Y [for N] | NAME" counts 2 for the first form
            // and 1 for the second, which gives 1.
            count += !each.empty() && depth == 0 && !each.starts_with('[') ? 1 : 0;
            depth += int(std::ranges::count(each, '[')) - int(std::ranges::count(each, ']'));
        }
        least = std::min(least, count);
    }
    return usage.find(' ') == usage.npos ? 0 : least;
}

} // namespace

Script::Script(Session& session) : session(session) {
    Add("include FILE", "play another script, named from this one's folder",
        [this](const Words& words) { RunFile((m_Files.empty() ? "" : m_Files.back().parent_path()) / words[0]); });
    Add("repeat N COMMAND", "play a command N times", [this](const Words& words) {
        // Int cuts off the fraction, so 0.5 is refused as 0 and 2.5 plays twice.
        if (words.Int(0) < 1)
            throw std::runtime_error("a command repeated " + words[0] + " times is never played");
        for (int i = 0; i < words.Int(0); ++i)
            RunLine(words.From(1));
    });
    AddTouchCommands(*this);
    AddMonkeyCommands(*this);
    AddCloserCommands(*this);
    AddWriteCommands(*this);
    AddHintCommands(*this);
    AddDeviceCommands(*this);
    AddPlayerCommands(*this);
    AddTutorialCommands(*this);
    AddWorldCommands(*this);
    AddLateGameCommands(*this);
    AddRunCommands(*this);
    AddMapCommands(*this);
    AddMapContrastCommands(*this);
    AddFitTablesCommands(*this);
    AddBotCommands(*this);
}

void Script::Add(const std::string& usage, const std::string& help, std::function<void(const Words&)> run) {
    m_Commands.push_back({usage.substr(0, usage.find(' ')), usage, help, std::move(run), LeastWords(usage)});
}

void Script::AtEnd(std::function<void()> check) {
    m_EndChecks.push_back(std::move(check));
}

std::string Script::Help() const {
    std::string help;
    for (const Command& command : m_Commands)
        help += fmt::format("  {:32} {}\n", command.usage, command.help);
    return help;
}

void Script::RunFile(const std::filesystem::path& file) {
    constexpr size_t MaxNesting = 16;
    std::ifstream lines(file);
    if (!lines)
        throw std::runtime_error("cannot read " + file.string());
    // Depth stands in for a search for cycles: 16 scripts may be open at once, and the next is
    // refused.
    if (m_Files.size() >= MaxNesting)
        throw std::runtime_error(file.string() + " includes itself");
    Run(lines, file);
}

void Script::Run(std::istream& lines, const std::filesystem::path& name) {
    m_Files.push_back(name);
    int number = 0;
    int played = 0;
    try {
        for (std::string line; ++number, std::getline(lines, line);)
            played += RunLine(line) ? 1 : 0;
        // A script that plays nothing would pass having looked at nothing.
        if (played == 0)
            throw std::runtime_error("the script holds no command");
        if (m_Files.size() == 1) {
            // The exchange empties the list first, so a later Run on the same Script does not
            // repeat these checks.
            for (const auto& check : std::exchange(m_EndChecks, {}))
                check();
        }
    } catch (const std::exception& error) {
        // The failed script leaves the stack too, or the next Run would not count as outermost.
        // Each level adds its own place, as in "outer:5: inner:2: ...".
        m_Files.pop_back();
        throw std::runtime_error(fmt::format("{}:{}: {}", name.string(), number, error.what()));
    }
    m_Files.pop_back();
}

bool Script::RunLine(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // Only a word that begins with "#" starts a comment; "a#b" stays an argument.
    for (std::string word; stream >> word && !word.starts_with('#');)
        words.push_back(word);
    if (words.empty())
        return false;
    // The first match wins, so of two commands with one name the one added earlier is played.
    const auto command = std::ranges::find(m_Commands, words.front(), &Command::name);
    if (command == m_Commands.end())
        throw std::runtime_error("no such command: " + words.front());
    // A command of several names, played with none, would pass having looked at nothing.
    if (words.size() - 1 < command->leastWords)
        throw std::runtime_error("too few arguments: " + command->usage);
    command->run(Words({words.begin() + 1, words.end()}));
    return true;
}

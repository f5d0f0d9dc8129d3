#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <vector>

class Session;

/// The words that follow a command. Asking for one that is missing or of the wrong kind throws.
class Words {
public:
    explicit Words(std::vector<std::string> words) : m_Words(std::move(words)) {}

    size_t Count() const { return m_Words.size(); }
    const std::vector<std::string>& All() const { return m_Words; }
    const std::string& operator[](size_t index) const;
    bool IsNumber(size_t index) const;
    double Number(size_t index) const;
    int Int(size_t index) const { return static_cast<int>(Number(index)); }
    float Seconds(size_t index) const { return static_cast<float>(Number(index)); }
    /// This word and all after it, joined by spaces.
    std::string From(size_t index) const;

private:
    std::vector<std::string> m_Words;
};

/// Plays scripts: one command a line, "#" starting a comment. An error ends the script and names its line.
class Script {
public:
    explicit Script(Session& session);

    /// `usage` is the command's name followed by its arguments.
    void Add(const std::string& usage, const std::string& help, std::function<void(const Words&)> run);
    std::string Help() const;
    /// Runs the check once the outermost script has played its last line, where it fails the script as a line would.
    void AtEnd(std::function<void()> check);

    void RunFile(const std::filesystem::path& file);
    void Run(std::istream& lines, const std::filesystem::path& name);
    /// Answers whether the line held a command.
    bool RunLine(const std::string& line);

    Session& session;

private:
    struct Command {
        std::string name, usage, help;
        std::function<void(const Words&)> run;
        size_t leastWords = 0;
    };

    std::vector<Command> m_Commands;
    /// Of the scripts being run, innermost last.
    std::vector<std::filesystem::path> m_Files;
    std::vector<std::function<void()>> m_EndChecks;
};

/// Compares with ==, !=, <, <=, > or >=; any other relation throws.
bool Compare(double left, const std::string& relation, double right);

// The commands, by concern.
void AddTouchCommands(Script& script);
void AddMonkeyCommands(Script& script);
void AddCloserCommands(Script& script);
void AddWriteCommands(Script& script);
void AddHintCommands(Script& script);
void AddDeviceCommands(Script& script);
void AddPlayerCommands(Script& script);
void AddTutorialCommands(Script& script);
void AddWorldCommands(Script& script);
void AddLateGameCommands(Script& script);
void AddRunCommands(Script& script);
void AddMapCommands(Script& script);
void AddMapContrastCommands(Script& script);
void AddFitTablesCommands(Script& script);
void AddBotCommands(Script& script);

/// Adds a command that changes the player through the models, and saves. Given before the game starts, it prepares the
/// files that the game will find.
void AddPlayerChange(Script& script, const std::string& usage, const std::string& help,
                     std::function<void(const Words&)> change);

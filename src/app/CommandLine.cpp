/*
 * Takes options out of the argument list by name, wherever they stand, and then hands out the rest
 * from the front. The order matters: `Next` treats a leading `--` as an unknown option, so options
 * must be taken before it is called, and `ExpectEnd` comes last.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <iostream>

int CommandLine::Main(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& run) {
    const std::string program = std::filesystem::path(argv[0]).filename();
    CommandLine arguments({argv + 1, argv + argc});
    try {
        if (!arguments.Flag("--help"))
            return run(arguments);
        std::cout << usage;
        return 0;
    } catch (const Error& error) {
        // Status 2 marks a misuse of the command line, 1 a failure of the work itself. `Error` is
        // a `runtime_error`, so its handler has to come first.
        std::cerr << program << ": " << error.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return 1;
    }
}

bool CommandLine::Flag(std::string_view name) {
    // Repeats are removed too, so none is left over for `Next` to reject.
    return std::erase(m_Arguments, name) > 0;
}

std::optional<std::string> CommandLine::Option(std::string_view name) {
    const auto found = std::ranges::find(m_Arguments, name);
    if (found == m_Arguments.end())
        return std::nullopt;
    if (found + 1 == m_Arguments.end())
        throw Error(std::string(name) + " needs a value");
    std::string value = found[1];
    // The value was copied out first, since erasing removes its element as well.
    m_Arguments.erase(found, found + 2);
    return value;
}

std::optional<int64_t> CommandLine::NumberOption(std::string_view name) {
    const auto text = Option(name);
    if (!text)
        return std::nullopt;
    int64_t number = 0;
    const char* last = text->data() + text->size();
    // `end` must reach `last`, or "12x" would pass as 12.
    if (const auto [end, error] = std::from_chars(text->data(), last, number); error != std::errc() || end != last)
        throw Error(std::string(name) + " needs a whole number, not \"" + *text + "\"");
    return number;
}

std::string CommandLine::Next(std::string_view what) {
    if (m_Arguments.empty())
        throw Error("expected " + std::string(what));
    if (m_Arguments.front().starts_with("--"))
        throw Error("no such option: " + m_Arguments.front());
    std::string next = std::move(m_Arguments.front());
    m_Arguments.erase(m_Arguments.begin());
    return next;
}

void CommandLine::ExpectEnd() const {
    if (!m_Arguments.empty())
        throw Error("unexpected argument: " + m_Arguments.front());
}

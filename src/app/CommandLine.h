#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// A program's arguments, which it takes out one by one: options first, then what is left in order.
class CommandLine {
public:
    struct Error : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// The whole of `main`: answers --help with `usage`, and turns an error into one line and a non-zero status.
    static int Main(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& run);

    explicit CommandLine(std::vector<std::string> arguments) : m_Arguments(std::move(arguments)) {}

    bool Flag(std::string_view name);
    std::optional<std::string> Option(std::string_view name);
    std::optional<int64_t> NumberOption(std::string_view name);
    /// `what` completes "expected …" when there is no further argument.
    std::string Next(std::string_view what);
    void ExpectEnd() const;

private:
    std::vector<std::string> m_Arguments;
};

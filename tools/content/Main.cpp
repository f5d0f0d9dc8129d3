/*
 * Command line entry of the content tool. Run takes the options first, then the command word, and
 * hands over to the baker, the checks or the save tools. Results go to standard output and
 * findings to standard error, so output can be redirected into a file. Bad usage and bad content
 * are reported by throwing, which leaves `CommandLine::Main` to deal with them.
 */
#include "app/AppRes.h"
#include "app/CommandLine.h"
#include "engine/platform/Resources.h"
#include "tools/content/Bake.h"
#include "tools/content/Check.h"
#include "tools/content/SaveTools.h"

#include <iostream>

namespace {

constexpr const char* Usage = R"(Usage: coinmarch-content COMMAND

  bake [--source DIR] [--tests DIR]   bake the content (default: ./content) next to this program
  check [--source DIR]                follow every reference in the baked content
  table NAME                          print a baked table as JSON
  open FILE                           print a save decrypted
  seal [--net] FILE                   print that JSON as a save again, or as a server reply
  texts LANG                          print the baked texts of en, jp, cs, ct or es as JSON
)";

std::string ShowTexts(const std::string& code) {
    const auto language = std::ranges::find(AppRes::LanguageCodes, code);
    if (language == AppRes::LanguageCodes.end())
        throw CommandLine::Error("no such language: " + code);
    // The position in LanguageCodes picks the entry of AppTexts, so both lists must keep the same
    // order.
    const auto json = engine::resources::Read(AppRes::AppTexts[language - AppRes::LanguageCodes.begin()]);
    if (!json)
        throw ContentError("the texts have not been baked");
    return engine::Value::Parse(*json).ToJson(2);
}

// Refuses anything after the argument before the caller starts to read or print.
std::string LastArgument(CommandLine& arguments, std::string_view what) {
    std::string argument = arguments.Next(what);
    arguments.ExpectEnd();
    return argument;
}

int Run(CommandLine& arguments) {
    // Plain "content" has an empty parent path; the absolute form names the folder that contains
    // it.
    const std::filesystem::path source = std::filesystem::absolute(arguments.Option("--source").value_or("content"));
    const std::string tests = arguments.Option("--tests").value_or("");
    // The options are taken whatever the command is, so --net given with another command than seal
    // has no effect.
    const bool isReply = arguments.Flag("--net");
    const std::string command = arguments.Next("a command");

    if (command == "bake") {
        arguments.ExpectEnd();
        Bake(source, tests);
    } else if (command == "texts") {
        std::cout << ShowTexts(LastArgument(arguments, "a language")) << '\n';
    } else if (command == "check") {
        arguments.ExpectEnd();
        const Findings findings = Check(source);
        for (const std::string& finding : findings)
            std::cerr << finding << '\n';
        // Findings make the exit code 1, so a script can stop on them.
        return findings.empty() ? 0 : 1;
    } else if (command == "table") {
        std::cout << ShowTable(LastArgument(arguments, "a table's name")) << '\n';
    } else if (command == "open") {
        std::cout << OpenSave(ReadFile(LastArgument(arguments, "a file"))) << '\n';
    } else if (command == "seal") {
        const std::string text = ReadFile(LastArgument(arguments, "a file"));
        // No newline is added here, unlike the other commands, because the output is itself the
        // file and an extra byte would become part of it.
        std::cout << (isReply ? SealReply(text) : SealSave(text));
    } else {
        throw CommandLine::Error("no such command: " + command);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return CommandLine::Main(argc, argv, Usage, Run);
}

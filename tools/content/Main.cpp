#include "app/AppRes.h"
#include "app/CommandLine.h"
#include "engine/platform/Resources.h"
#include "tools/content/Bake.h"
#include "tools/content/Check.h"

#include <iostream>

namespace {

constexpr const char* Usage = R"(Usage: coinmarch-content COMMAND

  bake [--source DIR] [--tests DIR]   bake the content (default: ./content) next to this program
  check [--source DIR]                follow every reference in the baked content
  texts LANG                          print the baked texts of en, jp, cs, ct or es as JSON
)";

std::string ShowTexts(const std::string& code) {
    const auto language = std::ranges::find(AppRes::LanguageCodes, code);
    if (language == AppRes::LanguageCodes.end())
        throw CommandLine::Error("no such language: " + code);
    const auto json = engine::resources::Read(AppRes::AppTexts[language - AppRes::LanguageCodes.begin()]);
    if (!json)
        throw ContentError("the texts have not been baked");
    return engine::Value::Parse(*json).ToJson(2);
}

int Run(CommandLine& arguments) {
    const std::filesystem::path source = std::filesystem::absolute(arguments.Option("--source").value_or("content"));
    const std::string tests = arguments.Option("--tests").value_or("");
    const std::string command = arguments.Next("a command");

    if (command == "bake") {
        arguments.ExpectEnd();
        Bake(source, tests);
    } else if (command == "texts") {
        const std::string code = arguments.Next("a language");
        arguments.ExpectEnd();
        std::cout << ShowTexts(code) << '\n';
    } else if (command == "check") {
        arguments.ExpectEnd();
        const Findings findings = Check(source);
        for (const std::string& finding : findings)
            std::cerr << finding << '\n';
        return findings.empty() ? 0 : 1;
    } else {
        throw CommandLine::Error("no such command: " + command);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return CommandLine::Main(argc, argv, Usage, Run);
}

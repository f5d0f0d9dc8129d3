#include "app/CommandLine.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <iostream>

int main(int argc, char** argv) {
    Session session({});
    Script script(session);
    const std::string usage =
        std::string("Usage: coinmarch-drive [OPTION...] SCRIPT\n\n"
                    "Plays the game from a script (\"-\" for standard input), without a display.\n"
                    "Without --data-dir its files exist only in memory.\n\n") +
        GameOptions::Help +
        "  --seed N         for all random numbers\n"
        "  --now UNIX       the device's clock at the start\n"
        "  --lang CODE      the device's language: en, jp, cs, ct or es\n"
        "  --scene NAME     the first scene\n"
        "  --audit          fail on overflowing or blank texts, missing sprites and controls off the screen\n"
        "  --shots DIR      where pictures go\n\nCommands:\n" +
        script.Help();
    return CommandLine::Main(argc, argv, usage, [&](CommandLine& arguments) {
        session.options.Read(arguments);
        const std::string file = arguments.Next("a script");
        arguments.ExpectEnd();
        try {
            file == "-" ? script.Run(std::cin, "-") : script.RunFile(file);
        } catch (const std::exception&) {
            if (session.options.shotFolder && session.IsRunning())
                script.RunLine("shot failure.png");
            throw;
        }
        for (const auto& [path, fault] : session.GetAudit().Findings())
            std::cerr << path << ": " << fault << '\n';
        return session.GetAudit().Findings().empty() ? 0 : 1;
    });
}

/*
 * Reads the options, plays each script in a session of its own, and turns what the audits saw into
 * an exit code. Faults and the views seen are gathered over all the scripts, since --every-view
 * asks what they open between them. A script that throws is not counted as a fault: the exception
 * leaves the loop, and the scripts after it are not played.
 */
#include "app/CommandLine.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Shipped.h"

#include <iostream>

namespace {

/// Plays one script in a game of its own, and answers what its audit saw.
Audit Play(const Session::Options& options, const std::string& file) {
    // Declared before the script, which works on it, and so destroyed after it.
    Session session(options);
    Script script(session);
    try {
        file == "-" ? script.Run(std::cin, "-") : script.RunFile(file);
    } catch (const std::exception&) {
        // The picture has to be taken here, while the session still exists: it is gone once the
        // exception leaves this function.
        if (session.options.shotFolder && session.IsRunning())
            script.RunLine("shot failure.png");
        throw;
    }
    return session.GetAudit();
}

/// All that follow the first script. `Next` throws at the end, and at an option left over, which `ExpectEnd` names.
std::vector<std::string> MoreScripts(CommandLine& arguments) {
    std::vector<std::string> files;
    try {
        for (;;)
            files.push_back(arguments.Next("a script"));
    } catch (const CommandLine::Error&) {
        // Tells the two reasons for the throw apart: at the true end this passes and the list is
        // returned, while a leftover option makes it throw in turn.
        arguments.ExpectEnd();
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    Session::Options options;
    // The help comes from a script object, which needs a session; this one ends before any script
    // is played.
    const std::string commands = [&] {
        Session session(options);
        return Script(session).Help();
    }();
    const std::string usage =
        std::string("Usage: coinmarch-drive [OPTION...] SCRIPT...\n\n"
                    "Plays the game from a script (\"-\" for standard input), without a display; several scripts each\n"
                    "in a game of its own. Without --data-dir its files exist only in memory.\n\n") +
        GameOptions::Help +
        "  --seed N         for all random numbers\n"
        "  --now UNIX       the device's clock at the start\n"
        "  --lang CODE      the device's language: en, jp, cs, ct or es\n"
        "  --scene NAME     the first scene\n"
        "  --audit          fail on overflowing, clipped, blank, covered or faint texts, texts that move off the\n"
        "                   screen, missing sprites, controls off the screen and a covered tutorial hand\n"
        "  --every-view     audit, and fail unless the scripts between them open every popup, view and panel\n"
        "  --shots DIR      where pictures go\n"
        "  --kill-in-write N\n"
        "                   die, as a killed process dies, halfway through the Nth write to the data folder\n\n"
        "Commands:\n" +
        commands;
    return CommandLine::Main(argc, argv, usage, [&](CommandLine& arguments) {
        options.Read(arguments);
        const bool everyView = arguments.Flag("--every-view");
        // The views seen are taken from the audit, so --every-view turns it on even without
        // --audit.
        options.audit |= everyView;
        // Taken outside MoreScripts, which accepts an empty rest, so that a command line without a
        // script is an error.
        std::vector<std::string> files = {arguments.Next("a script")};
        std::ranges::move(MoreScripts(arguments), std::back_inserter(files));
        size_t faults = 0;
        std::set<std::string> seen;
        for (const std::string& file : files) {
            const Audit audit = Play(options, file);
            for (const auto& [path, fault] : audit.Findings())
                std::cerr << (files.size() > 1 ? file + ": " : "") << path << ": " << fault << '\n';
            faults += audit.Findings().size();
            // A rule that looked at no text would pass whatever covered one.
            if (options.audit && audit.TextsReadable() == 0) {
                std::cerr << (files.size() > 1 ? file + ": " : "") << "no text meant to be read was seen to be drawn\n";
                ++faults;
            }
            // Merged over the scripts, so a view opened by any one of them counts for all.
            seen.insert(audit.ViewsSeen().begin(), audit.ViewsSeen().end());
        }
        // Without a view to look for, every script would seem to open them all.
        if (everyView && shipped::ViewClasses().empty()) {
            std::cerr << "the game's scenes hold no popup, view or panel\n";
            ++faults;
        }
        // Without --every-view the set is empty and no view is asked for.
        for (const std::string& name : everyView ? shipped::ViewClasses() : std::set<std::string>()) {
            if (!seen.contains(name)) {
                std::cerr << name << ": opened by none of the scripts\n";
                ++faults;
            }
        }
        return faults == 0 ? 0 : 1;
    });
}

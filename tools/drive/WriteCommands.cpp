/*
 * Adds the command that prints the session's count of writes; without a data folder on disk it
 * throws before it prints anything.
 */
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <iostream>

void AddWriteCommands(Script& script) {
    Session& session = script.session;
    script.Add("writes", "print how many writes to the data folder have begun, over restarts; fail without one",
               [&session](const Words&) {
                   if (!session.options.game.dataDir)
                       throw std::runtime_error("writes are counted only in a data folder on disk (--data-dir)");
                   std::cout << session.Writes() << std::endl;
               });
}

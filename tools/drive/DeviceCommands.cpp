#include "app/CommandLine.h"
#include "app/SceneLoader.h"
#include "engine/core/Time.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

void AddDeviceCommands(Script& script) {
    Session& session = script.session;
    script.Add("options OPTION...", "options for the next start of the game", [&](const Words& words) {
        CommandLine arguments(words.All());
        session.options.Read(arguments);
        arguments.ExpectEnd();
    });
    script.Add("suspend", "send the game to the background", [&](const Words&) {
        session.Runtime().Suspend();
        session.Step();
    });
    script.Add("resume", "bring it back", [&](const Words&) {
        session.Runtime().Resume();
        session.Step();
    });
    script.Add("restart", "end the game without notice; the next command starts it on the same files",
               [&](const Words&) { session.Stop(); });
    script.Add("load SCENE", "change the scene, whatever is going on", [&](const Words& words) {
        session.WaitUntil("the scene loader", [] { return !SceneLoader::IsLoading(); });
        SceneLoader::Load(words[0]);
    });
    script.Add("clock SECONDS", "move the device's clock forward or back",
               [&](const Words& words) { session.ShiftClock(words.Number(0)); });
    script.Add("time running|stopped", "fail unless game time is so", [&](const Words& words) {
        if (const std::string state = engine::TimeScale() > 0 ? "running" : "stopped"; state != words[0])
            throw std::runtime_error("game time is " + state);
    });
}

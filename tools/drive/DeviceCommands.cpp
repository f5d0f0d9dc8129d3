#include "app/CommandLine.h"
#include "app/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

namespace {

void ExpectAlive(const std::string& className, int expected) {
    const engine::ComponentType* type = engine::ComponentType::Find(className);
    if (!type)
        throw std::runtime_error("no such component class: " + className);
    const auto isOfClass = [type](const engine::Component* component) { return type->isBaseOf(*component); };
    ptrdiff_t count = 0;
    for (const engine::Object* scene : engine::scenes::All())
        count += std::ranges::count_if(scene->GetAllInChildren<engine::Component>(true), isOfClass);
    if (count != expected)
        throw std::runtime_error(std::to_string(count) + " of class " + className + " are alive");
}

} // namespace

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
    script.Add("alive CLASS N", "fail unless all scenes hold N such components, active or not",
               [&](const Words& words) {
                   session.Runtime();
                   ExpectAlive(words[0], words.Int(1));
               });
}

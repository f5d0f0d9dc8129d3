/*
 * Registers the script commands that act on the game from outside: its start options, life cycle,
 * clock, browser and server setting, along with a few that look up components by class name. A
 * handler reports failure by throwing a runtime_error. Some commands take effect at the next
 * start, others act on the running game and then step it so that it can respond. The handlers hold
 * the session by reference, so it must outlive them.
 */
#include "app/CommandLine.h"
#include "app/CryptData.h"
#include "app/SceneLoader.h"
#include "data/AppModel.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/platform/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "tools/content/SaveTools.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "ui/base/UIPanel.h"
#include "ui/base/UIView.h"

namespace {

/// Active or not.
std::vector<engine::Component*> AllOfClass(const std::string& className) {
    const engine::ComponentType* type = engine::ComponentType::Find(className);
    // An unknown name throws instead of giving an empty list; otherwise a misspelt class would
    // satisfy "alive CLASS 0".
    if (!type)
        throw std::runtime_error("no such component class: " + className);
    std::vector<engine::Component*> all;
    for (const engine::Object* scene : engine::scenes::All())
        std::ranges::copy_if(scene->GetAllInChildren<engine::Component>(true), std::back_inserter(all),
                             [type](const engine::Component* component) { return type->isBaseOf(*component); });
    return all;
}

/// Changes one member of the setting that the game's server sends, for the next start.
void ChangeServerSetting(const std::string& member, const engine::Value& value) {
    const std::string baked = engine::resources::Read("ServerSetting").value_or("");
    engine::Value setting = engine::Value::Parse(CryptData::OpenBase64(AppModel::NetEncryptKey(), baked));
    // The other members stay as they were read. The result is sealed again below because the
    // override stands in for a resource that is read in sealed form.
    setting.Set(member, value);
    engine::resources::Override("ServerSetting", SealReply(setting.ToJson()));
}

void Show(const std::string& className) {
    const std::vector<engine::Component*> all = AllOfClass(className);
    // None is as much a failure as several, since with two alive there would be no telling which
    // was meant; the message gives the number found.
    if (all.size() != 1)
        throw std::runtime_error(std::to_string(all.size()) + " of class " + className + " are alive");
    if (auto* view = dynamic_cast<UIView*>(all.front()))
        view->Show();
    else if (auto* panel = dynamic_cast<UIPanel*>(all.front()))
        panel->Show();
    else
        throw std::runtime_error(className + " is neither a view nor a panel");
}

} // namespace

void AddDeviceCommands(Script& script) {
    Session& session = script.session;
    script.Add("options OPTION...", "options for the next start of the game", [&](const Words& words) {
        CommandLine arguments(words.All());
        session.options.Read(arguments);
        // Comes after Read, when whatever is left over is a word that the options did not take.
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
    // No Suspend comes first, which is what makes the end one without notice.
    script.Add("restart", "end the game without notice; the next command starts it on the same files",
               [&](const Words&) { session.Stop(); });
    script.Add("load SCENE", "change the scene, whatever is going on", [&](const Words& words) {
        // Lets a load under way finish before asking for another. The command does not wait for
        // its own scene, so a later one that needs it has to.
        session.WaitUntil("the scene loader", [] { return !SceneLoader::IsLoading(); });
        SceneLoader::Load(words[0]);
    });
    script.Add("clock SECONDS", "move the device's clock forward or back",
               [&](const Words& words) { session.ShiftClock(words.Number(0)); });
    script.Add("browser opens|fails|holds",
               "whether the device's browser takes the pages that the game opens, or answers only when told so; the "
               "pages that it holds get the next answer",
               [&](const Words& words) {
                   if (words[0] == "holds")
                       session.HoldPages();
                   else if (words[0] == "opens" || words[0] == "fails")
                       session.SetOpensPages(words[0] == "opens");
                   else
                       throw std::runtime_error("the browser opens, fails or holds");
               });
    script.Add("time running|stopped", "fail unless game time is so", [&](const Words& words) {
        // Any scale above zero is running, so slow motion at 0.5 is too. A word other than the two
        // matches neither state and fails.
        if (const std::string state = engine::TimeScale() > 0 ? "running" : "stopped"; state != words[0])
            throw std::runtime_error("game time is " + state);
    });
    script.Add("alive CLASS N", "fail unless all scenes hold N such components, active or not",
               [&](const Words& words) {
                   // The result is dropped: the call is there to have the game running, as after a
                   // restart, before its scenes are counted.
                   session.Runtime();
                   if (const auto count = std::ssize(AllOfClass(words[0])); count != words.Int(1))
                       throw std::runtime_error(std::to_string(count) + " of class " + words[0] + " are alive");
               });
    script.Add("server MEMBER JSON", "change one member of the server's setting from the next start",
               [&](const Words& words) {
                   // The setting has to be in place before the game starts, so this belongs ahead
                   // of the first command that runs it, or right after a restart.
                   if (session.IsRunning())
                       throw std::runtime_error("the game has asked its server already");
                   // The value is taken from the second word to the end, so the JSON may contain
                   // spaces.
                   ChangeServerSetting(words[0], engine::Value::Parse(words.From(1)));
               });
    script.Add("show CLASS", "show the one popup or panel of that class, which no flow of the game opens",
               [&](const Words& words) {
                   // A scene change could replace the component between finding and showing it, so
                   // loading has to be over first.
                   session.WaitUntil("the scene loader", [] { return !SceneLoader::IsLoading(); });
                   Show(words[0]);
                   session.Step();
               });
}

#include "app/RecordFields.h"
#include "data/DBModel.h"
#include "data/MasterTables.h"
#include "engine/physics/HexCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Overlap.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Shipped.h"

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <memory>
#include <optional>

using engine::Vec2;

namespace {

/// Scripts give points as a picture has them: from the top left.
Vec2 PointAt(const Words& words, size_t index) {
    return {words.Number(index), engine::screen::Height() - words.Number(index + 1)};
}

Vec2 MiddleOf(Session& session, const std::string& name) {
    session.Runtime();
    return finger::ScreenRect(finger::Require(name)).Center();
}

/// Whether the game names the object of a row of a design table so, as it names a material's button after its icon.
bool IsNameOfARow(std::string_view name) {
    bool found = false;
    if (!DBModel::ExistInstance())
        return false;
    ForEachField(DBModel::Instance().Masters(), [&](std::string_view, const auto& cache) {
        for (const auto& record : cache.Records()) {
            ForEachField(record, [&](std::string_view field, const auto& value) {
                if constexpr (std::is_convertible_v<decltype(value), std::string_view>)
                    found |= field == "icon_key" && std::string_view(value) == name;
            });
        }
    });
    return found;
}

/// For a command that passes when nothing of that name is on screen: fails unless each step of the name is one that
/// the game gives, in its scenes and templates, after a row of its tables, or to an object that is in a scene now,
/// shown or not; the copies that it numbers count as their original. A misspelt name would otherwise pass for ever.
const std::string& GameName(const std::string& name) {
    for (const auto part : std::views::split(name, '/')) {
        std::string_view step(part.begin(), part.end());
        step = step.substr(0, step.find('['));
        const std::string_view original = step.substr(0, step.find_last_not_of("_0123456789") + 1);
        const auto isGiven = [&](std::string_view each) {
            const auto inScene = [&](const engine::Object* scene) {
                return scene->Name() == each || scene->Find(each);
            };
            return shipped::IsNamed(each) || IsNameOfARow(each) || std::ranges::any_of(engine::scenes::All(), inScene);
        };
        if (!step.starts_with('=') && !isGiven(step) && !isGiven(original))
            throw std::runtime_error(fmt::format("nothing in the game is called {}", step));
    }
    return name;
}

float Timeout(const Words& words) {
    return words.Count() > 1 ? words.Seconds(1) : Session::DefaultTimeout;
}

void AddWaits(Script& script, Session& session) {
    script.Add("wait SECONDS", "let real time pass", [&](const Words& words) { session.Wait(words.Seconds(0)); });
    script.Add("until NAME [SECONDS]", "wait until it is on screen and not locked", [&](const Words& words) {
        const auto isReady = [](const engine::Object* object) { return finger::IsReady(*object); };
        session.WaitUntil(
            words[0], [&] { return std::ranges::any_of(finger::FindAll(words[0]), isReady); }, Timeout(words));
    });
    script.Add("gone NAME [SECONDS]", "wait until it is not on screen", [&](const Words& words) {
        session.Runtime();
        const std::string& name = GameName(words[0]);
        session.WaitUntil(name + " to go", [&] { return !finger::Find(name); }, Timeout(words));
    });
    script.Add("if NAME COMMAND", "play the command when it is on screen", [&](const Words& words) {
        session.Runtime();
        if (finger::Find(GameName(words[0])))
            script.RunLine(words.From(1));
    });
}

void AddGestures(Script& script, Session& session) {
    script.Add("tap NAME | X Y", "tap now, whatever is in the way", [&](const Words& words) {
        finger::Tap(session, words.IsNumber(0) ? PointAt(words, 0) : MiddleOf(session, words[0]));
    });
    script.Add("press NAME...", "wait until each can be used, scroll to it and tap it", [&](const Words& words) {
        for (size_t i = 0; i < std::max<size_t>(words.Count(), 1); ++i)
            finger::Press(session, words[i]);
    });
    script.Add("double-tap NAME", "tap the same place on and on for half a second", [&](const Words& words) {
        const Vec2 point = MiddleOf(session, words[0]);
        for (int i = 0; i < 5; ++i) {
            finger::Tap(session, point);
            session.Wait(0.07f);
        }
    });
    script.Add("hold NAME SECONDS", "keep a finger on it",
               [&](const Words& words) { finger::Hold(session, MiddleOf(session, words[0]), words.Seconds(1)); });
    script.Add("drag X Y X Y [SECONDS]", "drag, and stay down that long at the end", [&](const Words& words) {
        finger::Drag(session, PointAt(words, 0), PointAt(words, 2), 0.2f, words.Count() > 4 ? words.Seconds(4) : 0);
    });
    script.Add("slide NAME SHARE", "drag from its middle to that share of its width", [&](const Words& words) {
        const engine::Vec2 middle = MiddleOf(session, words[0]);
        const engine::Rect rect = finger::ScreenRect(finger::Require(words[0]));
        finger::Drag(session, middle, {rect.x + rect.width * float(words.Number(1)), middle.y}, 0.2f);
    });
}

/// A number noted for a later comparison, and the first move that it made since.
struct Noted {
    double number = 0;
    /// The frame at which it first showed another number, and the frame at which the touch before that was answered, or
    /// the number was noted or came back on screen, whichever was last.
    std::optional<int64_t> movedFrame;
    int64_t askedFrame = 0;
    bool isShown = true;
};

/// Numbers on screen, noted for a later comparison, so that a script can see a count move in any language. Each is
/// watched on every frame until it moves, so that a bound in frames counts from the tap that asked for the move, not
/// from the command that looks at it, which comes after a press has let its button react.
void AddCounts(Script& script, Session& session) {
    const auto noted = std::make_shared<std::map<std::string, Noted>>();
    session.AfterEachStep([&session, noted] {
        for (auto& [name, watched] : *noted) {
            if (watched.movedFrame)
                continue;
            const engine::Object* object = finger::Find(name);
            const std::optional<double> shown = object ? finger::NumberShown(*object) : std::nullopt;
            // One that was not on screen, with its page or scene, counts from when it came back.
            if (shown && !watched.isShown)
                watched.askedFrame = session.Frames();
            watched.isShown = shown.has_value();
            if (shown && *shown != watched.number) {
                watched.movedFrame = session.Frames();
                watched.askedFrame = std::max(watched.askedFrame, session.AnsweredFrame());
            }
        }
    });
    script.Add("note NAME", "note the number it shows, for \"before\"", [&session, noted](const Words& words) {
        session.Runtime();
        const std::optional<double> shown = finger::NumberShown(finger::Require(words[0]));
        if (!shown)
            throw std::runtime_error(words[0] + " shows no number");
        (*noted)[words[0]] = {.number = *shown, .askedFrame = session.Frames()};
    });
    // A second is time enough for a count to run up, and short enough to catch a view that only catches up later. A
    // count that is to move at once is given a bound in frames.
    script.Add("shows NAME OP N|before [N] [within FRAMES]",
               "fail unless within a second, or that many frames of the tap that moved it, its number compares so, "
               "e.g. == before 1 within 2",
               [&session, noted](const Words& all) {
                   const bool bounded = all.Count() > 2 && all[all.Count() - 2] == "within";
                   const Words words({all.All().begin(), all.All().end() - (bounded ? 2 : 0)});
                   const int frames = bounded ? all.Int(all.Count() - 1) : int(std::lround(1 / Session::FrameTime));
                   if (frames < 0)
                       throw std::runtime_error("a count cannot move before it is looked at");
                   const auto note = noted->find(words[0]);
                   if (words[2] == "before" && note == noted->end())
                       throw std::runtime_error("no number of " + words[0] + " was noted");
                   const double expected = words[2] != "before"
                                               ? words.Number(2)
                                               : note->second.number + (words.Count() > 3 ? words.Number(3) : 0);
                   // The message is read as the wait gives up, so it names the number shown last.
                   std::string waitingFor;
                   const auto holds = [&] {
                       const engine::Object* object = finger::Find(words[0]);
                       const std::optional<double> shown = object ? finger::NumberShown(*object) : std::nullopt;
                       waitingFor = fmt::format("{} {} {} within {} frames, which shows {}", words[0], words[1],
                                                expected, frames, shown ? fmt::format("{}", *shown) : "nothing");
                       return shown && Compare(*shown, words[1], expected);
                   };
                   if (!bounded)
                       return session.WaitUntil(waitingFor, holds, (float(frames) - 0.5f) * Session::FrameTime);
                   // A noted number that has moved moved late, or in time; one that has not may still, within the
                   // frames left since the last touch was answered.
                   const int64_t asked = note != noted->end()
                                             ? std::max(note->second.askedFrame, session.AnsweredFrame())
                                             : session.AnsweredFrame();
                   const int64_t left = std::max<int64_t>(asked + frames - session.Frames(), 0);
                   session.WaitUntil(waitingFor, holds, (float(left) - 0.5f) * Session::FrameTime);
                   if (note != noted->end() && note->second.movedFrame &&
                       *note->second.movedFrame - note->second.askedFrame > frames)
                       throw std::runtime_error(
                           fmt::format("{} moved {} frames after the tap that asked for it, or after it came on screen",
                                       words[0], *note->second.movedFrame - note->second.askedFrame));
               });
}

void AddLooks(Script& script, Session& session) {
    script.Add("expect NAME [TEXT]", "fail unless it is on screen and its texts contain TEXT", [&](const Words& words) {
        session.Runtime();
        const std::string shown = finger::TextOf(finger::Require(words[0]));
        // Scripts expect English; the audit plays them in every language.
        const bool isComparable = !session.options.audit || session.options.language == "en";
        if (words.Count() > 1 && isComparable && shown.find(words.From(1)) == shown.npos)
            throw std::runtime_error(words[0] + " reads \"" + shown + "\"");
    });
    script.Add("uncovered NAME...",
               "fail unless each shows a text on top of the screen whose ink nothing drawn after it crosses, not even "
               "a notice or a banner",
               [&](const Words& words) {
                   session.Runtime();
                   const overlap::Look look = overlap::Find();
                   for (const std::string& name : words.All()) {
                       const engine::Object& object = finger::Require(name);
                       bool isSeen = false;
                       for (const overlap::Readable& text : look.readable) {
                           if (text.object != &object && !text.object->IsInside(object))
                               continue;
                           isSeen = true;
                           if (text.overlaid)
                               throw std::runtime_error(name + " lies under " + text.overlaid->Path());
                       }
                       if (!isSeen)
                           throw std::runtime_error(name + " shows no text on top of the screen");
                   }
               });
    script.Add("count NAME N", "fail unless exactly N of them are on screen", [&](const Words& words) {
        session.Runtime();
        if (const auto count = std::ssize(finger::FindAll(GameName(words[0]))); count != words.Int(1))
            throw std::runtime_error(std::to_string(count) + " called " + words[0] + " are on screen");
    });
    script.Add("pick X Y NAME", "fail unless a ray there hits the hexagon of that name, or \"nothing\"",
               [&](const Words& words) {
                   session.Runtime();
                   const engine::Layer layer("HexMap");
                   const engine::Handle<engine::Camera> camera = engine::Camera::Showing(layer);
                   const auto* hit =
                       engine::HexCollider::Raycast(camera->ScreenPointToRay(PointAt(words, 0)), INFINITY, layer);
                   if (const std::string name = hit ? hit->GetObject().Name() : "nothing"; name != words[2])
                       throw std::runtime_error("the ray hits " + name);
               });
    script.Add("tree [NAME]", "list what is on screen: names, rectangles and texts", [&](const Words& words) {
        session.Runtime();
        for (const engine::Object* root : words.Count() > 0 ? finger::FindAll(words[0]) : engine::scenes::All())
            finger::PrintTree(*root, std::cout);
    });
    script.Add("shot FILE.png", "draw the present frame into the folder of --shots",
               [&](const Words& words) { session.Shot(words[0]); });
}

} // namespace

void AddTouchCommands(Script& script) {
    AddWaits(script, script.session);
    AddGestures(script, script.session);
    AddLooks(script, script.session);
    AddCounts(script, script.session);
}

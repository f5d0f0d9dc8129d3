/*
 * Checks that the light bulb has shown each hint that the texts hold for the places named. The
 * command itself only sets up two callbacks: one reads the balloon as the session steps, the other
 * compares what was read with the texts when the script ends. They share one set of squeezed
 * texts, so both sides of the comparison must go through Squeezed.
 */
#include "app/AppText.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

/// The bulb's balloon, and what it says.
constexpr const char* HintLabel = "tutoHintPopup/lblHint";
/// Often enough to see each balloon, which stays open for a second at least.
constexpr int FramesPerLook = 15;

/// Without spaces and breaks, which the balloon's wrapping may change.
std::string Squeezed(std::string text) {
    std::erase_if(text, [](unsigned char c) { return c == ' ' || c == '\n'; });
    return text;
}

/// The hints that the texts hold for a place: "msg_hint_PLACE01" and on, until one is missing.
std::vector<std::string> HintKeys(const std::string& place) {
    std::vector<std::string> keys;
    // Numbers are padded to two digits, 01 to 09 and then 10. An empty text counts as missing, so
    // with 01, 02 and 04 present the list ends at 02.
    for (int number = 1;; ++number) {
        std::string key = fmt::format("msg_hint_{}{:02}", place, number);
        if (AppText::GetStr(key).empty())
            return keys;
        keys.push_back(std::move(key));
    }
}

} // namespace

void AddHintCommands(Script& script) {
    Session& session = script.session;
    script.Add("hints PLACE...",
               "from now on, read the light bulb's balloon; at the end, fail on a hint of these places that the texts "
               "hold and that never showed, or on a place that has none",
               [&script, &session](const Words& words) {
                   // Shared, because both callbacks run after this command has returned and its
                   // locals are gone.
                   auto shown = std::make_shared<std::set<std::string>>();
                   session.AfterEachStep([shown, &session] {
                       if (session.Frames() % FramesPerLook == 0)
                           if (const engine::Object* label = finger::Find(HintLabel))
                               shown->insert(Squeezed(finger::TextOf(*label)));
                   });
                   script.AtEnd([shown, places = words.All()] {
                       // Checked only at the end of the script, so a command without a place does
                       // not fail where it stands.
                       if (places.empty())
                           throw std::runtime_error("hints needs a place");
                       std::vector<std::string> unshown;
                       for (const std::string& place : places) {
                           const std::vector<std::string> keys = HintKeys(place);
                           if (keys.empty())
                               throw std::runtime_error("the texts hold no hint of " + place);
                           // Gathers the unshown hints of all the places before failing, so that
                           // one run names them together. A place without hints fails at once
                           // instead.
                           std::ranges::copy_if(keys, std::back_inserter(unshown), [&](const std::string& key) {
                               return !shown->contains(Squeezed(AppText::GetStr(key)));
                           });
                       }
                       if (!unshown.empty())
                           throw std::runtime_error(fmt::format("the light bulb never showed {} ({} balloons read)",
                                                                fmt::join(unshown, ", "), shown->size()));
                   });
               });
}

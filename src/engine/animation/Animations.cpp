/*
 * Turns animation data in JSON into clips and controllers, and hands out references to one cached
 * copy of each. A request goes through Cached, which on a miss runs ReadClip or ReadController.
 * These look up the written entry with FindEntry and may ask for further clips or controllers by
 * name, so loading recurses along "use" and the clips of states. Finished assets and parsed files
 * sit in function-local statics and are not removed, which keeps the returned references valid. A
 * DataError gains the name of each asset it passes on its way out.
 */
#include "engine/animation/Animations.h"

#include "engine/animation/CurveReader.h"
#include "engine/core/Value.h"
#include "engine/platform/Resources.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

constexpr float DefaultPixelsPerUnit = 142;
constexpr float DefaultBlendTime = 0.1f;
// Names that start with this need no file: ReadClip answers them with a trackless clip of one
// second, and FullName puts no file name in front of them.
constexpr std::string_view PlaceholderPrefix = "clip@empty";

/// One clip or controller as written, and the file that its bare names refer to.
struct Entry {
    std::string fileName;
    // Both references point into the static map of FindEntry, whose nodes stay where they are when
    // more files are added.
    const Value& file;
    const Value& data;

    // Within the file "biped", "walk" becomes "biped/walk", while "bow/draw" already has a slash
    // and is kept.
    std::string FullName(const Value& reference) const {
        const std::string& name = reference.AsString();
        const bool isFull = name.find('/') != std::string::npos || name.starts_with(PlaceholderPrefix);
        return isFull ? name : fileName + "/" + name;
    }
};

// The last slash divides file from entry, so "a/b/walk" is the entry "walk" in the file "a/b". A
// name without a slash serves as both file and entry.
Entry FindEntry(const std::string& name, std::string_view section) {
    static std::map<std::string, Value> files;
    const size_t slash = name.rfind('/');
    const std::string fileName = name.substr(0, slash);
    if (!files.contains(fileName)) {
        // Nothing is stored for a file that cannot be read, so the next request looks for it
        // again. The right side of the assignment runs first, so a parse that throws leaves no
        // empty node behind.
        if (const auto json = resources::Read(animations::ResourceName(fileName)))
            files[fileName] = Value::Parse(*json);
    }
    const auto file = files.find(fileName);
    const Value* data = file == files.end() ? nullptr : file->second[section].Find(name.substr(slash + 1));
    if (!data)
        throw DataError("not among the " + std::string(section));
    return {fileName, file->second, *data};
}

// Turns a misspelt setting into an error; otherwise it would go unnoticed and the default would
// apply.
void AllowOnly(const Value& data, std::initializer_list<std::string_view> names) {
    for (const auto& [name, value] : data.AsMap()) {
        if (std::ranges::find(names, name) == names.end())
            throw DataError("unknown setting: " + name);
    }
}

// Only null gives way to the fallback; a written 0 counts as a number.
float NumberOr(const Value& data, float fallback) {
    return data.IsNull() ? fallback : data.AsFloat();
}

// One written name may drive two channels: "scale" gives ScaleX and ScaleY, and ReadBone then
// reads the same keys once for each.
std::vector<Channel> ChannelsNamed(const std::string& name) {
    static const std::map<std::string, std::vector<Channel>> channels = {
        {"x", {Channel::X}},           {"y", {Channel::Y}},
        {"angle", {Channel::Angle}},   {"scale", {Channel::ScaleX, Channel::ScaleY}},
        {"scaleX", {Channel::ScaleX}}, {"scaleY", {Channel::ScaleY}},
        {"show", {Channel::Show}},
    };
    const auto found = channels.find(name);
    if (found == channels.end())
        throw DataError("no such channel: " + name);
    return found->second;
}

void ReadBone(AnimationClip& clip, const std::string& bone, const Value& channels, float pixelsPerUnit) {
    for (const auto& [channelName, keys] : channels.AsMap()) {
        for (const Channel channel : ChannelsNamed(channelName)) {
            // Positions are written in pixels and stored in units: with 100 pixels per unit, an x
            // of 50 becomes 0.5. Angles, scales and show values are kept as written.
            const float unit = channel == Channel::X || channel == Channel::Y ? 1 / pixelsPerUnit : 1;
            // New keys replace an inherited curve as a whole instead of merging with it, so a bone
            // has at most one track per channel. If a bone has both "scale" and "scaleX", the one
            // visited later wins for ScaleX.
            std::erase_if(clip.tracks, [&](const auto& old) { return old.bone == bone && old.channel == channel; });
            clip.tracks.push_back({bone, channel, ReadCurve(keys, clip.length, unit, channel == Channel::Show)});
        }
    }
}

AnimationClip ReadClip(const std::string& name) {
    if (name.starts_with(PlaceholderPrefix))
        return {name, 1, false, {}};

    const Entry entry = FindEntry(name, "clips");
    AllowOnly(entry.data, {"use", "length", "loop", "bones"});
    AnimationClip clip;
    // This copies the cached base, so the changes below leave the base itself untouched.
    if (const Value* base = entry.data.Find("use"))
        clip = animations::Clip(entry.FullName(*base));
    // The copy brought the name of its base along. Animator::SetOverride finds clips by this name,
    // so it has to be the clip's own.
    clip.name = name;

    const float length = NumberOr(entry.data["length"], clip.length);
    if (length <= 0)
        throw DataError("the length must be above 0");
    // Inherited keys stretch with the clip: going from length 1 to 2 moves a key at 0.5 to 1. This
    // has to come before the old length is overwritten and before ReadBone adds keys that are
    // already timed for the new one. Slopes are per segment and need no scaling.
    for (AnimationClip::Track& track : clip.tracks) {
        for (Curve::Key& key : track.curve.keys)
            key.time *= length / clip.length;
    }
    clip.length = length;

    if (const Value* loop = entry.data.Find("loop"))
        clip.loop = loop->AsBool();
    if (const Value* bones = entry.data.Find("bones")) {
        for (const auto& [bone, channels] : bones->AsMap())
            ReadBone(clip, bone, channels, NumberOr(entry.file["ppu"], DefaultPixelsPerUnit));
    }
    return clip;
}

/// Changes what `data` mentions and leaves the rest of the state as it is.
void ReadState(AnimatorController::State& state, const Value& data, const Entry& entry) {
    if (data.IsMap())
        AllowOnly(data, {"clip", "trigger", "blend", "ignores"});
    // A state may be written as just the name of its clip, and then the data itself is the
    // reference.
    state.clip = &animations::Clip(entry.FullName(data.IsMap() ? data["clip"] : data));
    state.blendTime = NumberOr(data["blend"], state.blendTime);
    if (const Value* trigger = data.Find("trigger"))
        state.trigger = ToAnimatorId(trigger->AsString());
    // These are added to the triggers that an inherited state already ignores.
    if (const Value* ignores = data.Find("ignores")) {
        for (const Value& trigger : ignores->AsArray())
            state.ignoredTriggers.push_back(ToAnimatorId(trigger.AsString()));
    }
}

AnimatorController ReadController(const std::string& name) {
    const Entry entry = FindEntry(name, "controllers");
    AllowOnly(entry.data, {"use", "blend", "states"});
    AnimatorController controller;
    if (const Value* base = entry.data.Find("use"))
        controller = animations::Controller(entry.FullName(*base));

    // Applies only to states first created here. Inherited states keep their own blend time, and
    // the "blend" of the base is not carried over to new ones.
    const float blendTime = NumberOr(entry.data["blend"], DefaultBlendTime);
    auto& states = controller.states;
    if (const Value* written = entry.data.Find("states")) {
        for (const auto& [stateName, data] : written->AsMap()) {
            const AnimatorId id = ToAnimatorId(stateName);
            // States are matched by the hash of their name. A new one goes to the end, so the
            // default state of a base controller stays first. Without a "trigger" setting, a state
            // named "Walk" answers to "ToWalk". The iterator is taken anew because the insertion
            // may move the vector.
            auto state = std::ranges::find(states, id, &AnimatorController::State::id);
            if (state == states.end())
                state = states.insert(state, {id, ToAnimatorId("To" + stateName), nullptr, blendTime, {}});
            ReadState(*state, data, entry);
        }
    }
    // Animator enters the first state without checking that there is one.
    if (states.empty())
        throw DataError("a controller needs a state");
    return controller;
}

template <class Asset>
const Asset& Cached(const std::string& name, Asset (*read)(const std::string&)) {
    // Each asset type has its own pair of statics, so a clip and a controller may share a name.
    static std::map<std::string, Asset> loaded;
    static std::set<std::string> loading;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    // A name that is already being read can only come back through its own references, as when A
    // uses B and B uses A. Without this check the recursion would not end.
    if (!loading.insert(name).second)
        throw DataError(name + " uses itself");
    try {
        // The asset is read before the map gains its node. Nested reads may add other assets
        // meanwhile, which does not move existing ones.
        const Asset& asset = loaded.emplace(name, read(name)).first->second;
        loading.erase(name);
        return asset;
    } catch (const DataError& error) {
        // Without this, a second request for a failed asset would be reported as one that uses
        // itself.
        loading.erase(name);
        throw DataError(name + ": " + error.what());
    }
}

} // namespace

const AnimationClip& animations::Clip(const std::string& name) {
    return Cached(name, &ReadClip);
}

const AnimatorController& animations::Controller(const std::string& name) {
    return Cached(name, &ReadController);
}

std::string animations::ResourceName(std::string_view file) {
    return "animation/" + std::string(file) + ".json";
}

ClipField ClipField::FromData(const Value& name) {
    return {name.IsNull() ? nullptr : &animations::Clip(name.AsString())};
}

ControllerField ControllerField::FromData(const Value& name) {
    return {name.IsNull() ? nullptr : &animations::Controller(name.AsString())};
}

} // namespace engine

/*
 * Holds a scene object while styles are merged into it, then writes it out in baked form.
 * Placement and component settings stay as authored until Baked, which folds the anchor keys into
 * one rect and recurses into the children. Questions about component classes, such as which
 * derives from which or which has a field, are answered by sample instances that are created once
 * and kept.
 */
#include "tools/content/SceneNode.h"

#include "engine/scene/Fields.h"

#include <map>
#include <ranges>

using engine::DataError;
using engine::Value;
using engine::Vec2;
using engine::Vec4;

namespace {

// These keys are baked under their own names, whereas any of RectKeys makes Baked write a "rect"
// computed from all of them.
constexpr std::string_view PlainKeys[] = {"active", "layer", "position", "rotation", "scale"};
constexpr std::string_view RectKeys[] = {"anchor", "pivot", "at", "size", "inset"};

/// One unattached instance of each class, to ask about its fields and its bases.
struct Sample {
    const engine::ComponentType* type;
    std::unique_ptr<engine::Component> component;
    engine::Fields fields;
};

const Sample& SampleOf(const std::string& className) {
    // References into a std::map survive later insertions, so callers may hold one sample while
    // asking for another.
    static std::map<std::string, Sample> samples;
    if (const auto known = samples.find(className); known != samples.end())
        return known->second;
    const engine::ComponentType* type = engine::ComponentType::Find(className);
    if (!type)
        throw DataError("no such component: " + className);
    auto component = type->create();
    engine::Fields fields = engine::Fields::Of(*component);
    // `fields` was made from the component, whose heap address stays the same when its pointer
    // moves into the map.
    return samples.emplace(className, Sample{type, std::move(component), std::move(fields)}).first->second;
}

bool Derives(const std::string& derived, const std::string& base) {
    return SampleOf(base).type->isBaseOf(*SampleOf(derived).component);
}

/// Minimum and maximum anchor, from numbers or from words such as "top-left" and "stretch-bottom".
Vec4 ReadAnchors(const Value& anchor) {
    static const std::map<std::string, Vec4> named = {
        {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"left", {0, 0.5f, 0, 0.5f}},
        {"right", {1, 0.5f, 1, 0.5f}},        {"top", {0.5f, 1, 0.5f, 1}},
        {"top-left", {0, 1, 0, 1}},           {"top-right", {1, 1, 1, 1}},
        {"bottom", {0.5f, 0, 0.5f, 0}},       {"bottom-left", {0, 0, 0, 0}},
        {"bottom-right", {1, 0, 1, 0}},       {"stretch", {0, 0, 1, 1}},
        {"stretch-x", {0, 0.5f, 1, 0.5f}},    {"stretch-y", {0.5f, 0, 0.5f, 1}},
        {"stretch-top", {0, 1, 1, 1}},        {"stretch-bottom", {0, 0, 1, 0}},
        {"stretch-left", {0, 0, 0, 1}},       {"stretch-right", {1, 0, 1, 1}},
    };
    if (anchor.IsArray()) {
        const Value::Array& n = anchor.AsArray();
        Vec4 numbers;
        // Two numbers serve as both minimum and maximum: [0.5, 1] becomes 0.5, 1, 0.5, 1, the same
        // as "top".
        engine::ReadData(n.size() == 2 ? Value(Value::Array{n[0], n[1], n[0], n[1]}) : anchor, numbers);
        return numbers;
    }
    // Without an anchor the object is centred in its parent.
    const auto found = named.find(anchor.IsNull() ? "center" : anchor.AsString());
    if (found == named.end())
        throw DataError("no such anchor: " + anchor.AsString());
    return found->second;
}

template <class T>
T Read(const Value& data, T fallback) {
    if (!data.IsNull())
        engine::ReadData(data, fallback);
    return fallback;
}

Value BakedRect(const Value& placement) {
    const Vec4 anchors = ReadAnchors(placement["anchor"]);
    const Vec2 min(anchors.x, anchors.y), max(anchors.z, anchors.w);
    // By default the pivot lies midway between the anchors: (0, 1) for "top-left", (0.5, 1) for
    // "stretch-top".
    const Vec2 pivot = Read(placement["pivot"], (min + max) / 2.0f);
    Vec2 at = Read(placement["at"], Vec2(0)), sizeDelta = Read(placement["size"], Vec2(0));

    const Vec4 inset = Read(placement["inset"], Vec4(0));
    // The inset is written left, top, right, bottom. `low` collects left and bottom, `high` right
    // and top, because y grows upwards.
    const Vec2 low(inset[0], inset[3]), high(inset[2], inset[1]);
    for (int axis = 0; axis < 2; ++axis) {
        // On a stretched axis the inset replaces `at` and `size`; on a fixed axis it is ignored.
        // With 10 on the left, 20 on the right and a pivot of 0.5, the size delta is -30 and the
        // position 10 - 15 = -5.
        if (min[axis] != max[axis]) {
            sizeDelta[axis] = -low[axis] - high[axis];
            at[axis] = low[axis] + sizeDelta[axis] * pivot[axis];
        }
    }
    // Ten numbers, in the order minimum, maximum, pivot, position, size delta.
    Value::Array numbers;
    for (const Vec2 pair : {min, max, pivot, at, sizeDelta})
        numbers.insert(numbers.end(), {double{pair.x}, double{pair.y}});
    return numbers;
}

} // namespace

bool SceneNode::IsPlacementKey(std::string_view key) {
    return std::ranges::count(PlainKeys, key) + std::ranges::count(RectKeys, key) > 0;
}

// Searches breadth first, so the nearest match wins. Each part of the path may lie at any depth
// below the one before: "Panel/Icon" finds an Icon anywhere under a Panel, and goes on to the next
// Panel if the first has none. `parent` is also written on tries that fail, so it means something
// only when a node is returned.
SceneNode* SceneNode::Find(std::string_view path, SceneNode** parent) {
    const size_t slash = path.find('/');
    std::vector<SceneNode*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (SceneNode& child : queue[i]->children) {
            queue.push_back(&child);
            if (child.name != path.substr(0, slash))
                continue;
            if (parent)
                *parent = queue[i];
            if (SceneNode* found = slash == path.npos ? &child : child.Find(path.substr(slash + 1), parent))
                return found;
        }
    }
    return nullptr;
}

void SceneNode::MergeComponent(const std::string& className, const Value& settings) {
    // Called for its error alone: an unknown class is refused even where there is nothing to
    // remove.
    SampleOf(className);
    Value::Map& all = components.AsMap();
    auto kin = std::ranges::find_if(all, [&](const Value::Member& other) {
        return Derives(className, other.first) || Derives(other.first, className);
    });
    // Null removes the component, even if it is present under the name of a related class.
    if (settings.IsNull()) {
        if (kin != all.end())
            all.erase(kin);
        return;
    }
    if (kin == all.end())
        kin = all.emplace(all.end(), className, Value::Map());
    else if (Derives(className, kin->first))
        kin->first = className;
    for (const auto& [field, value] : settings.AsMap())
        kin->second.Set(field, value);
}

bool SceneNode::SetField(const std::string& field, const Value& value) {
    // Going backwards lets the component added last win when several have the field.
    for (auto& [className, settings] : std::views::reverse(components.AsMap())) {
        if (SampleOf(className).fields.Has(field)) {
            settings.Set(field, value);
            return true;
        }
    }
    return false;
}

Value SceneNode::Baked() const {
    Value baked;
    baked.Set("name", name);
    try {
        for (const std::string_view key : PlainKeys) {
            const Value& value = placement[key];
            // A single number turns the object in the plane: 90 becomes [0, 0, 90].
            if (key == "rotation" && value.IsNumber())
                baked.Set(key, Value::Array{0, 0, value});
            else if (!value.IsNull())
                baked.Set(key, value);
        }
        if (std::ranges::any_of(RectKeys, [this](std::string_view key) { return !placement[key].IsNull(); }))
            baked.Set("rect", BakedRect(placement));
        if (!components.AsMap().empty())
            baked.Set("components", components);
        if (!children.empty()) {
            Value::Array& list = baked.Set("children", Value::Array()).AsArray();
            for (const SceneNode& child : children)
                list.push_back(child.Baked());
        }
    } catch (const DataError& error) {
        // Each level puts its name in front, so an error deep down reads like a path from the
        // root.
        throw DataError(name + ": " + error.what());
    }
    return baked;
}

/*
 * Gives each layer name a small index, in the order of first use, and builds bit masks from them.
 * The names are shared by the whole program and none is ever removed.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Value.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

constexpr size_t MaxLayers = 32;

// A deque, because adding at its end leaves the strings in place that `Name` has handed out views
// of.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gives the index one past the end; at 32 there is no bit left for it.
    if (index == MaxLayers)
        throw DataError("too many layers: " + std::string(name));
    if (index == names.size())
        names.emplace_back(name);
    m_Index = static_cast<uint8_t>(index);
}

Layer Layer::FromData(const Value& name) {
    return Layer(name.AsString());
}

std::string_view Layer::Name() const {
    return Names()[m_Index];
}

LayerMask LayerMask::FromData(const Value& names) {
    if (!names.IsArray())
        return {Layer::FromData(names).Bit()};
    // Starts without the default's bit, so an empty list sees nothing.
    LayerMask mask{0};
    for (const Value& name : names.AsArray())
        mask.bits |= Layer::FromData(name).Bit();
    return mask;
}

} // namespace engine

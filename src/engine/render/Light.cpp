/*
 * Keeps enabled lights in the order of enabling, so that `Current` can read the last one.
 */
#include "engine/render/Light.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::vector<Handle<Light>> s_Active;

} // namespace

REGISTER_COMPONENT(Light);

Color Light::Current() {
    return s_Active.empty() || !s_Active.back() ? White : s_Active.back()->m_Color;
}

void Light::Bind(Fields& fields) {
    fields.Bind("color", m_Color);
}

void Light::OnEnabled() {
    s_Active.push_back(this);
}

void Light::OnDisabled() {
    // Dead handles go too, since one left at the end would make `Current` white.
    std::erase_if(s_Active, [this](const Handle<Light>& light) { return !light || &*light == this; });
}

} // namespace engine

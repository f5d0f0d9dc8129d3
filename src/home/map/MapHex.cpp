/*
 * Shading writes 1 or 0 to the material of each of the tile's renderers, while building on the
 * tile just switches off its decoration, if it has one.
 */
#include "home/map/MapHex.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(MapHex);

void MapHex::Bind(engine::Fields& fields) {
    BIND(m_HexRenderers, m_Offset);
    BIND_OPTIONAL(m_TfHideInBuild);
}

void MapHex::Shade(float locked) const {
    for (engine::TintedDrawable* renderer : m_HexRenderers)
        renderer->GetMaterial().SetFloat("_Locked", locked);
}

void MapHex::ShowDecoration(bool isShown) const {
    if (m_TfHideInBuild)
        m_TfHideInBuild->SetActive(isShown);
}

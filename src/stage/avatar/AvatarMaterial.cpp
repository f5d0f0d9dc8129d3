/*
 * Keeps an avatar's part list, mesh and material in step. Preparation checks the renderer and the
 * parts, then places the hair, fills the texture arrays and pushes the stored tints. Later part
 * changes go through the same check and redo just the affected steps. The saved default UVs are
 * the shared state: they allow hidden hair to return, and while they are empty the avatar counts
 * as not prepared.
 */
#include "stage/avatar/AvatarMaterial.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

REGISTER_COMPONENT(AvatarMaterial);

AvatarParts* AvatarMaterial::LoadFromAsset(AvatarPartType partType, const std::string& assetName) {
    const engine::Object* asset =
        engine::templates::Find(fmt::format("Avatars/{}/{}", engine::EnumName(partType), assetName));
    AvatarParts* part = asset ? asset->Get<AvatarParts>() : nullptr;
    if (part)
        part->isLoadFromAsset = true;
    return part;
}

AvatarParts* AvatarMaterial::HeadLoadFromAsset(int headId) {
    return LoadFromAsset(AvatarPartType::Head, fmt::format("avatar_h{:03}", headId));
}

void AvatarMaterial::Bind(engine::Fields& fields) {
    BIND(m_AvatarParts, m_ColorHair, m_ColorSkinLight, m_ColorSkinDark, m_ColorEye);
    BIND_OPTIONAL(m_TargetRenderer, m_HairBackTransform, m_HarFrontTransform);
}

bool AvatarMaterial::PrepareAvatar() {
    // The front hair quad is the highest one addressed by index, so the mesh needs at least 130 +
    // 4 = 134 vertices. Checking here keeps the later at() calls in range.
    if (!m_TargetRenderer || m_TargetRenderer->GetMesh().vertices.size() < UVIndexHairFront + 4 ||
        !IsValidAvatarParts())
        return false;
    SetupAvatarMesh();
    SetupTextureArray();
    SetColorHair(m_ColorHair);
    SetColorSkinLight(m_ColorSkinLight);
    SetColorSkinDark(m_ColorSkinDark);
    SetColorEye(m_ColorEye);
    return true;
}

bool AvatarMaterial::IsValidAvatarParts() const {
    for (size_t i = 0; i < m_AvatarParts.size(); ++i) {
        const AvatarParts* part = m_AvatarParts[i];
        // A slot's index must equal its part's type, because the slots are read by type elsewhere.
        // Slot 0 is tested for null in the first pass, so later passes can compare sizes with it.
        if (!part || !part->texture || part->partType != static_cast<AvatarPartType>(i) ||
            part->texture.Texels().Size() != m_AvatarParts[0]->texture.Texels().Size())
            return false;
    }
    return true;
}

void AvatarMaterial::SetAvatarPart(AvatarParts& part) {
    // A failed preparation leaves the UVs empty, so the next call tries again. The parts already
    // present must be valid before one can be exchanged.
    if (m_DefaultUV.empty() && !PrepareAvatar())
        return;
    auto& slot = m_AvatarParts.at(static_cast<size_t>(part.partType));
    // The new part is put in first so that the whole set can be checked with it. If it does not
    // fit, the old one goes back and neither textures nor mesh have changed.
    const auto replaced = std::exchange(slot, &part);
    if (!IsValidAvatarParts()) {
        slot = replaced;
        return;
    }
    SetupTextureArray();
    // Hair placement reads the head and its extension alone, so other part types need no mesh
    // work.
    if (part.partType == AvatarPartType::Head || part.partType == AvatarPartType::HeadExt)
        SetupAvatarMesh();
}

void AvatarMaterial::SetupAvatarMesh() {
    std::vector<engine::Vertex>& vertices = m_TargetRenderer->GetMesh().vertices;
    // Taken once, before any quad is collapsed. Taking them again later would save zeroed UVs as
    // the defaults and lose the hair for good.
    if (m_DefaultUV.empty())
        std::ranges::transform(vertices, std::back_inserter(m_DefaultUV), &engine::Vertex::uv);
    // Each setup starts from the full UVs, since the steps below can hide a quad but not show it
    // again.
    for (size_t i = 0; i < m_DefaultUV.size(); ++i)
        vertices.at(i).uv = m_DefaultUV[i];

    const AvatarParts& head = *m_AvatarParts[static_cast<size_t>(AvatarPartType::Head)];
    const AvatarParts& ext = *m_AvatarParts[static_cast<size_t>(AvatarPartType::HeadExt)];
    const auto placePiece = [&](size_t index, bool isUsed, engine::Vec3 position, engine::Object* bone) {
        // With yPosHideHair at 0.2, a piece at height 0.3 is hidden and one at 0.1 stays. A piece
        // the head does not use is hidden whatever the extension says, and its bone is left where
        // it was.
        if (!isUsed || (ext.isHideHair && ext.yPosHideHair <= position.y))
            ZeroUV(index);
        if (isUsed && bone)
            bone->SetLocalPosition(position);
    };
    placePiece(UVIndexHairBack, head.isUseBack, head.posBack, m_HairBackTransform);
    placePiece(UVIndexHairFront, head.isUseFront, head.posFront, m_HarFrontTransform);
    if (ext.isHideHair)
        ZeroUV(UVIndexHair);
}

void AvatarMaterial::ZeroUV(size_t index) {
    for (size_t i = index; i < index + 4; ++i)
        m_TargetRenderer->GetMesh().vertices.at(i).uv = engine::Vec2(0);
}

void AvatarMaterial::SetupTextureArray() {
    const auto layersOf = [this](engine::Sprite AvatarParts::* picture) {
        std::vector<engine::Sprite> layers;
        // Layers are pushed in slot order, so a part's layer number equals its type.
        for (const auto& part : m_AvatarParts)
            layers.push_back((*part).*picture);
        return engine::Texture::FromLayers(layers);
    };
    avatarMaterial()->SetTexture("_AvatarTexs", layersOf(&AvatarParts::texture));
    avatarMaterial()->SetTexture("_ColorMaps", layersOf(&AvatarParts::texColorMap));
}

float AvatarMaterial::blendOverlay() const {
    return avatarMaterial() ? avatarMaterial()->GetFloat("_Blend") : 0;
}

void AvatarMaterial::SetBlendOverlay(float blend) {
    if (avatarMaterial())
        avatarMaterial()->SetFloat("_Blend", blend);
}

void AvatarMaterial::SetColor(std::string_view property, engine::Color color) {
    if (avatarMaterial())
        avatarMaterial()->SetColor(property, color);
}

engine::Color AvatarMaterial::GetColor(std::string_view property) const {
    return avatarMaterial() ? avatarMaterial()->GetColor(property) : engine::Clear;
}

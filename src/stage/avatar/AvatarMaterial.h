#pragma once

#include "engine/render/MeshRenderer.h"
#include "stage/avatar/AvatarParts.h"

/// Composes a layered avatar on one skinned mesh: the parts' pictures go into texture arrays, the tints into the
/// material, and hair is hidden by collapsing its quads. It builds nothing from parts or a mesh that do not fit.
class AvatarMaterial : public engine::Component {
public:
    static constexpr size_t UVIndexHair = 102;
    static constexpr size_t UVIndexHairBack = 38;
    static constexpr size_t UVIndexHairFront = 130;

    /// None when there is no such part.
    static AvatarParts* LoadFromAsset(AvatarPartType partType, const std::string& assetName);
    static AvatarParts* HeadLoadFromAsset(int headId);
    static AvatarParts* HeadExtLoadFromAsset(const std::string& name) {
        return LoadFromAsset(AvatarPartType::HeadExt, name);
    }
    static AvatarParts* BodyLoadFromAsset(const std::string& name) { return LoadFromAsset(AvatarPartType::Body, name); }
    static AvatarParts* CloakLoadFromAsset(const std::string& name) {
        return LoadFromAsset(AvatarPartType::Cloak, name);
    }
    static AvatarParts* MufflerLoadFromAsset(const std::string& name) {
        return LoadFromAsset(AvatarPartType::Muffler, name);
    }

    void Bind(engine::Fields& fields) override;

    bool PrepareAvatar();
    /// One part of each type, in their order, with pictures of one size.
    bool IsValidAvatarParts() const;
    void SetAvatarPart(AvatarParts& part);

    engine::Color colorHair() const { return m_ColorHair; }
    void SetColorHair(engine::Color color) { SetColor("_ColorHair", m_ColorHair = color); }
    engine::Color colorSkinLight() const { return m_ColorSkinLight; }
    void SetColorSkinLight(engine::Color color) { SetColor("_ColorSkinLight", m_ColorSkinLight = color); }
    engine::Color colorSkinDark() const { return m_ColorSkinDark; }
    void SetColorSkinDark(engine::Color color) { SetColor("_ColorSkinDark", m_ColorSkinDark = color); }
    engine::Color colorEye() const { return m_ColorEye; }
    void SetColorEye(engine::Color color) { SetColor("_ColorEye", m_ColorEye = color); }
    engine::Color colorOverlay() const { return GetColor("_Overlay"); }
    void SetColorOverlay(engine::Color color) { SetColor("_Overlay", color); }
    float blendOverlay() const;
    void SetBlendOverlay(float blend);

    void SetColor(std::string_view property, engine::Color color);
    engine::Color GetColor(std::string_view property) const;
    engine::MeshRenderer* targetRenderer() const { return m_TargetRenderer; }
    engine::Material* avatarMaterial() const { return m_TargetRenderer ? &m_TargetRenderer->GetMaterial() : nullptr; }

protected:
    void OnCreated() override { PrepareAvatar(); }

private:
    void SetupAvatarMesh();
    void ZeroUV(size_t index);
    void SetupTextureArray();

    std::vector<engine::Vec2> m_DefaultUV;
    engine::Handle<engine::MeshRenderer> m_TargetRenderer;
    engine::Handle<engine::Object> m_HairBackTransform;
    engine::Handle<engine::Object> m_HarFrontTransform;
    std::array<engine::Handle<AvatarParts>, static_cast<size_t>(AvatarPartType::Count)> m_AvatarParts;
    engine::Color m_ColorHair = engine::White;
    engine::Color m_ColorSkinLight = engine::White;
    engine::Color m_ColorSkinDark = engine::White;
    engine::Color m_ColorEye = engine::Black;
};

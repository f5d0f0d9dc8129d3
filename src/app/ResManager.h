#pragma once

#include "engine/render/Sprite.h"

namespace engine {
class Object;
}

/// Finds icons and templates in their decks, by the names that the master records carry. A name that its deck does not
/// hold gives an empty sprite, or no template.
namespace ResManager {

engine::Sprite GetItemIcon(std::string_view name);
engine::Sprite GetCoinIcon();
engine::Sprite GetCoinSmallIcon();
engine::Sprite GetGemIcon();
engine::Sprite GetGemSmallIcon();
engine::Sprite GetMatIcon(std::string_view name);
engine::Sprite GetIndustryIcon(std::string_view name);
engine::Sprite GetCharacterIcon(std::string_view name);
engine::Sprite GetSysImage(std::string_view name);
engine::Sprite GetCharaKindIcon(int kind);
engine::Sprite GetHexImage(std::string_view name);
/// The locked variant.
engine::Sprite GetHexOffImage(std::string_view name);
engine::Sprite GetSkillIcon(std::string_view name);

engine::Object* GetMapHex(std::string_view name);
engine::Object* GetMapBuilding(std::string_view name);
engine::Object* GetEquipPrefab(std::string_view name);

} // namespace ResManager

/*
 * Turns short names into asset paths and looks them up. The sprite getters all end in FindImage
 * and the template getters in FindTemplate, each with its own deck. The deck names are part of the
 * path, so they have to match the assets exactly.
 */
#include "app/ResManager.h"

#include "app/FormatText.h"
#include "engine/scene/Scenes.h"

namespace ResManager {
namespace {

engine::Sprite FindImage(std::string_view deck, std::string_view name) {
    // The coin icon, for example, is looked up as "Images/itemIcons/coin".
    return engine::Sprite::Find(FormatText("Images/{0}/{1}", deck, name));
}

engine::Object* FindTemplate(std::string_view deck, std::string_view name) {
    // No common prefix is added here, so the callers pass the whole path of the deck.
    return engine::templates::Find(FormatText("{0}/{1}", deck, name));
}

} // namespace

engine::Sprite GetItemIcon(std::string_view name) {
    return FindImage("itemIcons", name);
}

engine::Sprite GetMatIcon(std::string_view name) {
    return FindImage("matIcons", name);
}

engine::Sprite GetIndustryIcon(std::string_view name) {
    return FindImage("industryIcons", name);
}

engine::Sprite GetCharacterIcon(std::string_view name) {
    return FindImage("characterIcons", name);
}

engine::Sprite GetSysImage(std::string_view name) {
    return FindImage("sysImages", name);
}

engine::Sprite GetHexImage(std::string_view name) {
    return FindImage("hexImages", name);
}

engine::Sprite GetSkillIcon(std::string_view name) {
    return FindImage("skillIcons", name);
}

engine::Sprite GetCoinIcon() {
    return GetItemIcon("coin");
}

engine::Sprite GetCoinSmallIcon() {
    return GetItemIcon("coin_s");
}

engine::Sprite GetGemIcon() {
    return GetItemIcon("gem");
}

engine::Sprite GetGemSmallIcon() {
    return GetItemIcon("gem_s");
}

engine::Sprite GetCharaKindIcon(int kind) {
    // Kind 2 asks the system images for "uico_ckind_2".
    return GetSysImage(FormatText("uico_ckind_{0}", kind));
}

engine::Sprite GetHexOffImage(std::string_view name) {
    // The suffix follows without a separator: "grass" becomes "grassoff", in the same deck as the
    // normal image.
    return GetHexImage(std::string(name) + "off");
}

engine::Object* GetMapHex(std::string_view name) {
    return FindTemplate("World/HexMaps/mapHexes", name);
}

engine::Object* GetMapBuilding(std::string_view name) {
    return FindTemplate("World/HexMaps/mapBuildings", name);
}

engine::Object* GetEquipPrefab(std::string_view name) {
    return FindTemplate("Prefabs/Equips/equipPrefabs", name);
}

} // namespace ResManager

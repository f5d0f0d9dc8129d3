/*
 * Makes a shop rise and sink by scaling its height, and keeps the list of keepers that walkers can
 * visit. The list is filled by AdjustZOrder once the building stands, so PickupNPC finds nobody
 * while it first rises.
 */
#include "home/town/StageBuilding.h"

#include "app/IListExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "stage/chara/NPCAction.h"

namespace {

engine::Tween ScaleHeight(engine::Object& object, float to, float seconds) {
    // A building told to sink while still rising goes on from its present height, without two
    // tweens pulling at it.
    engine::tween::KillAll(&object);
    return engine::tween::LocalScale(object, engine::tween::Axis::Y, to, seconds).SetEase(engine::Ease::Linear);
}

void SetDepthByHeight(engine::Object& object) {
    const engine::Vec3 position = object.Position();
    object.SetPosition({position.x, position.y, position.y});
}

} // namespace

REGISTER_COMPONENT(StageBuilding);

void StageBuilding::Show(float fadeTime) {
    if (fadeTime <= 0) {
        AdjustZOrder();
        return;
    }
    GetObject().SetLocalScale(GetObject().LocalScale() * engine::Vec3(1, 0, 1));
    ScaleHeight(GetObject(), 1, fadeTime).OnComplete([this] { AdjustZOrder(); });
}

void StageBuilding::Hide(float fadeTime, engine::Callback<> onComplete) const {
    // Without a fade the callback runs inside this call and may destroy the building, so nothing
    // may follow it.
    if (fadeTime <= 0)
        onComplete();
    else
        ScaleHeight(GetObject(), 0, fadeTime).OnComplete(onComplete);
}

void StageBuilding::AdjustZOrder() {
    // The building comes first, since moving it moves its children too, whose own depths are set
    // afterwards.
    SetDepthByHeight(GetObject());
    // Emptied first, so that a repeated call lists no keeper twice.
    m_NPCList.clear();
    for (engine::Object* child : GetObject().Children()) {
        SetDepthByHeight(*child);
        if (auto* keeper = child->Get<NPCAction>())
            m_NPCList.emplace_back(keeper);
    }
}

NPCAction* StageBuilding::PickupNPC() const {
    return m_NPCList.empty() ? nullptr : IListExtensions::GetRandom(m_NPCList).Get();
}

void StageBuildingDeck::Bind(engine::Fields& fields) {
    BIND(buildings);
}

const StageBuilding* StageBuildingDeck::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(buildings, [&](const auto& each) { return each->GetObject().Name() == name; });
    return found != buildings.end() ? found->Get() : nullptr;
}

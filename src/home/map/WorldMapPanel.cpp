#include "home/map/WorldMapPanel.h"

#include "engine/core/Errors.h"
#include "engine/scene/Fields.h"
#include "home/HomeView.h"

REGISTER_COMPONENT(WorldMapPanel);

void WorldMapPanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND(worldMap);
    BIND_OPTIONAL(homeView);
}

void WorldMapPanel::OnFirstActive() {
    worldMap->onSelectMap = {
        this, [this](engine::Vec3 posUI, const MapAreaInfo& area, engine::Callback<WorldMap::ActionType> answer) {
            onMapAction(posUI, area, std::move(answer));
        }};
    worldMap->onEndRoadPath = ConfirmPath(onBuildRoad);
    worldMap->onEndScrapPath = ConfirmPath(onScrapRoad);
}

WorldMap::OnEndPath WorldMapPanel::ConfirmPath(const engine::Callback<int, int>& onDecided) {
    return {this, [this, &onDecided](engine::Vec3 posUI, int fromNo, int toNo, engine::Callback<bool> answer) {
                const auto onDecision = [&onDecided, fromNo, toNo, answer](bool isDecided) {
                    // Time stands still until the map has its answer, so an error must not keep it back.
                    if (isDecided)
                        engine::Guarded([&] { onDecided(fromNo, toNo); });
                    answer(isDecided);
                };
                onShowDecide(posUI, {this, onDecision});
            }};
}

void WorldMapPanel::OpenMap() const {
    worldMap->SetIsVisible(true);
    worldMap->AdjustCenter();
}

void WorldMapPanel::CloseMap() const {
    worldMap->SetIsVisible(false);
    if (homeView)
        homeView->SetTutorialVisible();
}

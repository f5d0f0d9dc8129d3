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
                // The road is made at the yes, so that a game ended while the question closes keeps it, and the map
                // is answered once the question has gone. Time stands still until then, so an error must not keep
                // the answer back.
                const auto onDecide = [&onDecided, fromNo, toNo] { engine::Guarded([&] { onDecided(fromNo, toNo); }); };
                onShowDecide(posUI, {this, onDecide}, std::move(answer));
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

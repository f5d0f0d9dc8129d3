#pragma once

#include "home/map/WorldMap.h"
#include "ui/base/UIPanel.h"

class HomeView;

/// The home view's page for the world map. It opens and closes the map, passes updates on to it, and has a drawn road
/// confirmed before it reports it.
class WorldMapPanel : public UIAlphaPanel {
public:
    // Positions are canvas units from the centre. The map waits for the answers to the first two.
    engine::Callback<engine::Vec3, const MapAreaInfo&, engine::Callback<WorldMap::ActionType>> onMapAction;
    engine::Callback<engine::Vec3, engine::Callback<>, engine::Callback<bool>> onShowDecide;
    engine::Callback<int, int> onBuildRoad, onScrapRoad;

    void Bind(engine::Fields& fields) override;

    void InitMap() const { worldMap->SetIsVisible(false); }
    /// Centred on the player.
    void OpenMap() const;
    /// Also cancels a road that is being drawn.
    void CloseMap() const;

    void SetWorldMapInfo(const WorldFullInfo& worldFull, int lastMapNo) { worldMap->SetupMaps(worldFull, lastMapNo); }
    void ChangeMapState(const DBTMap& map) const { worldMap->ChangeMapState(map); }
    void BuildMapBuilding(const DBTMap& map, const DBMBuild& build) const { worldMap->BuildMapBuilding(map, build); }
    void ScrapMapBuilding(const DBTMap& map) const { worldMap->ScrapMapBuilding(map); }
    void BuildMapRoad(int mapNo1, int mapNo2) const { worldMap->SetBuildRoad(mapNo1, mapNo2); }
    void PopMaterial(const DBTMap& map, const DropMaterialInfo& popMat) const { worldMap->PopMaterial(map, popMat); }
    void HidePopMaterial(const DBTMap& map) const { worldMap->HidePopMaterial(map); }
    void HideAllPopMaterial() const { worldMap->HideAllPopMaterial(); }
    void SetBossPop(const DBTMap& map) const { worldMap->SetBossPop(map); }
    void SetPointUpEffect(int fromNo, int toNo, bool isPlaySound) const {
        worldMap->SetPointUpEffect(fromNo, toNo, isPlaySound);
    }
    void SetPointUpEffect(int mapNo, bool isPlaySound) const { worldMap->SetPointUpEffect(mapNo, isPlaySound); }
    void SetPointDownEffect(int mapNo, bool isPlaySound) const { worldMap->SetPointDownEffect(mapNo, isPlaySound); }
    void SetExploreTutoArrow() const { worldMap->SetExploreTutoArrow(); }
    void SetBuildTutoArrow() const { worldMap->SetBuildTutoArrow(); }
    void SetEnemyGateTutoArrow() const { worldMap->SetEnemyGateTutoArrow(); }
    void UnsetTutoArrow() const { worldMap->UnsetTutoArrow(); }
    bool IsEnemyHiveVisible() const { return worldMap && worldMap->IsEnemyHiveVisible(); }

protected:
    void OnFirstActive() override;

private:
    WorldMap::OnEndPath ConfirmPath(const engine::Callback<int, int>& onDecided);

    engine::Handle<WorldMap> worldMap;
    engine::Handle<HomeView> homeView;
};

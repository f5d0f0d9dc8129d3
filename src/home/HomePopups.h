/*
 * Holds the popup handles of the home scene in a base class, apart from the presenter that drives
 * them. HomePresenter inherits it privately, so its methods use the handles like members of their
 * own, while outside code cannot reach them through the presenter. The handles are bound during
 * the presenter's Bind and can be followed only after that. The popup classes are merely declared
 * here, so including this header does not pull in theirs.
 */
#pragma once

#include "app/AppRes.h"
#include "engine/core/Handle.h"

namespace engine {
class Fields;
}
// The name of a class is enough to declare a handle to it. A source file that calls a popup
// includes that popup's own header, as HomePresenterArrival.cpp does for those it shows.
class BuildingHintPopup;
class CharaDetailPopup;
class CharaDropEventPopup;
class CharaJoinPopup;
class CharaMergePopup;
class CharaStoragePopup;
class CharaStorageTakeoutPopup;
class CharaTerminatePopup;
class ConfigPopup;
class ConfirmMessagePopup;
class ConfirmPopup;
class DebugPopup;
class DecidePopup;
class EquipmentConfirmPopup;
class EquipmentPopup;
class HelpPopup;
class HintPopup;
class IndustryContractPopup;
class IndustryDetailPopup;
class InventoryPopup;
class LoginBonusPopup;
class LoginBonusRewardPopup;
class LootBoxPopup;
class MapActionPopup;
class MapBuildingPopup;
class MapScrapPopup;
class MaterialHintPopup;
class MaterialSellPopup;
class NewWorldPopup;
class PartyPopup;
class PartySelectPopup;
class PassDayBonusPopup;
class PresentDetailPopup;
class PresentPopup;
class PrivacyPolicyPopup;
class QuestPopup;
class QuestRewardPopup;
class ReviewPopup;
class ScrapConfirmPopup;
class StackPopup;
class TimeBonusAdConfirmPopup;
class TimeBonusPopup;
class TitlePopup;
class TowerLvSelectPopup;
class TutoHintPopup;
class TutorialPopup;
class WorldDetailPopup;
class WorldInfoPopup;
class WorldLiberatePopup;
class WorldListPopup;
class WorldRecordPopup;

/// The popups of the home scene: one of each, placed in the scene and reused.
class HomePopups {
protected:
    // To be called from the derived class's Bind, before any handle below is followed.
    void BindPopups(engine::Fields& fields);
    // Needs hintPopup to be bound, since the popups are looked up through its parent.
    void SetPopupLanguage(AppRes::Language language) const;

    engine::Handle<LootBoxPopup> lootBoxPopup;
    engine::Handle<PartyPopup> partyPopup;
    engine::Handle<CharaMergePopup> charaMergePopup;
    engine::Handle<CharaDetailPopup> charaDetailPopup;
    engine::Handle<CharaTerminatePopup> charaTerminatePopup;
    engine::Handle<EquipmentPopup> equipmentPopup;
    engine::Handle<EquipmentConfirmPopup> equipmentConfirmPopup;
    // Opened on the first visit of a day that has a bonus. It hands its pages to
    // loginBonusRewardPopup, which is shown with this popup as its parent.
    engine::Handle<LoginBonusPopup> loginBonusPopup;
    engine::Handle<LoginBonusRewardPopup> loginBonusRewardPopup;
    engine::Handle<PresentPopup> presentPopup;
    engine::Handle<PresentDetailPopup> presentDetailPopup;
    engine::Handle<QuestPopup> questPopup;
    engine::Handle<QuestRewardPopup> questRewardPopup;
    engine::Handle<StackPopup> stackPopup;
    engine::Handle<TimeBonusPopup> timeBonusPopup;
    engine::Handle<TimeBonusAdConfirmPopup> timeBonusAdConfirmPopup;
    // Its answer decides between an advert, a free join and declining.
    engine::Handle<CharaDropEventPopup> charaDropEventPopup;
    // Shown when the character has already been added and saved; the callback it is given lets the
    // town go on.
    engine::Handle<CharaJoinPopup> charaJoinPopup;
    engine::Handle<MapActionPopup> mapActionPopup;
    engine::Handle<MapBuildingPopup> mapBuildingPopup;
    engine::Handle<MapScrapPopup> mapScrapPopup;
    engine::Handle<ScrapConfirmPopup> scrapConfirmPopup;
    engine::Handle<PartySelectPopup> partySelectPopup;
    engine::Handle<TowerLvSelectPopup> towerLvSelectPopup;
    // Takes the text keys of what has opened, an empty list when the liberation is not the first.
    engine::Handle<WorldLiberatePopup> worldLiberatePopup;
    engine::Handle<IndustryContractPopup> industryContractPopup;
    engine::Handle<IndustryDetailPopup> industryDetailPopup;
    engine::Handle<MaterialSellPopup> materialSellPopup;
    engine::Handle<TitlePopup> titlePopup;
    engine::Handle<BuildingHintPopup> buildingHintPopup;
    engine::Handle<InventoryPopup> inventoryPopup;
    engine::Handle<CharaStoragePopup> charaStoragePopup;
    engine::Handle<CharaStorageTakeoutPopup> charaStorageTakeoutPopup;
    engine::Handle<WorldRecordPopup> worldRecordPopup;
    engine::Handle<WorldDetailPopup> worldDetailPopup;
    engine::Handle<ConfigPopup> configPopup;
    engine::Handle<HelpPopup> helpPopup;
    engine::Handle<PrivacyPolicyPopup> privacyPolicyPopup;
    engine::Handle<WorldListPopup> worldListPopup;
    engine::Handle<NewWorldPopup> newWorldPopup;
    engine::Handle<DecidePopup> decidePopup;
    // Also the way to the parent that the popups share, so moving it elsewhere in the scene would
    // send a language change to the wrong children.
    engine::Handle<HintPopup> hintPopup;
    engine::Handle<ConfirmPopup> confirmPopup;
    engine::Handle<WorldInfoPopup> worldInfoPopup;
    engine::Handle<PassDayBonusPopup> passDayBonusPopup;
    engine::Handle<TutorialPopup> tutorialPopup;
    engine::Handle<ConfirmMessagePopup> confirmMessagePopup;
    engine::Handle<TutoHintPopup> tutoHintPopup;
    engine::Handle<ReviewPopup> reviewPopup;
    engine::Handle<MaterialHintPopup> materialHintPopup;
    engine::Handle<DebugPopup> debugPopup;
};

/*
 * Connects the popup handles of the home scene with the scene, and passes a language change on to
 * the popups. Binding has to come first, because the language change goes through hintPopup to
 * find the object that holds the popups. From there it works on that object's children and not on
 * the handles, so the two methods reach the popups by different routes: one by the list of
 * handles, the other by the place in the scene.
 */
#include "home/HomePopups.h"

#include "engine/scene/Fields.h"
#include "play/popups/StackPopup.h"
#include "screens/character/CharaDetailPopup.h"
#include "screens/character/CharaDropEventPopup.h"
#include "screens/character/CharaJoinPopup.h"
#include "screens/character/CharaMergePopup.h"
#include "screens/character/CharaStoragePopup.h"
#include "screens/character/CharaStorageTakeoutPopup.h"
#include "screens/character/CharaTerminatePopup.h"
#include "screens/debug/DebugPopup.h"
#include "screens/equipment/EquipmentConfirmPopup.h"
#include "screens/equipment/EquipmentPopup.h"
#include "screens/guild/IndustryContractPopup.h"
#include "screens/guild/IndustryDetailPopup.h"
#include "screens/help/HelpPopup.h"
#include "screens/hint/HintPopup.h"
#include "screens/inventory/InventoryPopup.h"
#include "screens/loginbonus/LoginBonusPopup.h"
#include "screens/loginbonus/LoginBonusRewardPopup.h"
#include "screens/lootbox/LootBoxPopup.h"
#include "screens/map/BuildingHintPopup.h"
#include "screens/map/MapActionPopup.h"
#include "screens/map/MapBuildingPopup.h"
#include "screens/map/MapScrapPopup.h"
#include "screens/map/ScrapConfirmPopup.h"
#include "screens/material/MaterialHintPopup.h"
#include "screens/material/MaterialSellPopup.h"
#include "screens/party/PartyPopup.h"
#include "screens/party/PartySelectPopup.h"
#include "screens/passday/PassDayBonusPopup.h"
#include "screens/present/PresentDetailPopup.h"
#include "screens/present/PresentPopup.h"
#include "screens/privacy/PrivacyPolicyPopup.h"
#include "screens/quest/QuestPopup.h"
#include "screens/quest/QuestRewardPopup.h"
#include "screens/settings/ConfigPopup.h"
#include "screens/timebonus/TimeBonusAdConfirmPopup.h"
#include "screens/timebonus/TimeBonusPopup.h"
#include "screens/title/TitlePopup.h"
#include "screens/tower/TowerLvSelectPopup.h"
#include "screens/tutorial/TutoHintPopup.h"
#include "screens/tutorial/TutorialPopup.h"
#include "screens/world/NewWorldPopup.h"
#include "screens/world/WorldDetailPopup.h"
#include "screens/world/WorldInfoPopup.h"
#include "screens/world/WorldLiberatePopup.h"
#include "screens/world/WorldListPopup.h"
#include "screens/world/WorldRecordPopup.h"
#include "services/ReviewPopup.h"
#include "ui/panels/ConfirmMessagePopup.h"
#include "ui/panels/ConfirmPopup.h"
#include "ui/panels/DecidePopup.h"

// Called from HomePresenter::Bind with the same Fields object that takes the presenter's own three
// handles.
void HomePopups::BindPopups(engine::Fields& fields) {
    // The list holds every handle declared in the header, in the same order, which makes a gap
    // easy to see. A new popup needs its class declared, its handle added and its name put here;
    // the compiler does not notice a handle that was left out.
    BIND(lootBoxPopup, partyPopup, charaMergePopup, charaDetailPopup, charaTerminatePopup, equipmentPopup,
         equipmentConfirmPopup, loginBonusPopup, loginBonusRewardPopup, presentPopup, presentDetailPopup, questPopup,
         questRewardPopup, stackPopup, timeBonusPopup, timeBonusAdConfirmPopup, charaDropEventPopup, charaJoinPopup,
         mapActionPopup, mapBuildingPopup, mapScrapPopup, scrapConfirmPopup, partySelectPopup, towerLvSelectPopup,
         worldLiberatePopup, industryContractPopup, industryDetailPopup, materialSellPopup, titlePopup,
         buildingHintPopup, inventoryPopup, charaStoragePopup, charaStorageTakeoutPopup, worldRecordPopup,
         worldDetailPopup, configPopup, helpPopup, privacyPolicyPopup, worldListPopup, newWorldPopup, decidePopup,
         hintPopup, confirmPopup, worldInfoPopup, passDayBonusPopup, tutorialPopup, confirmMessagePopup, tutoHintPopup,
         reviewPopup, materialHintPopup, debugPopup);
}

// Const because the handles stay as they are and only the popups behind them change. HomePresenter
// runs this early in its start-up, right after the view has taken the language.
void HomePopups::SetPopupLanguage(AppRes::Language language) const {
    // All popups share one parent.
    for (const engine::Object* sibling : hintPopup->GetObject().Parent()->Children()) {
        // Children without a UIBasePopup are passed over. hintPopup is among the children too, so
        // it needs no call of its own. The loop goes one level deep: a popup placed under another
        // object is not reached.
        if (auto* popup = sibling->Get<UIBasePopup>())
            popup->OnChangeLanguage(language);
    }
}

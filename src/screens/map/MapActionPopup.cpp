/*
 * Sets up the action menu of a map cell and reports which action was chosen. `ShowMapAction`
 * derives the state of the buttons and level panels from the cell, then opens the popup; a click
 * records its action in `doneAction`, which the close callback passes on. The tutorial check reads
 * the finished button states, so it has to come after them.
 */
#include "screens/map/MapActionPopup.h"

#include "app/AppDef.h"
#include "app/TimeEvent.h"
#include "data/player/DBTBoss.h"
#include "data/player/DBTTown.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/HintPanel.h"

using AppRes::Str;

REGISTER_COMPONENT(MapActionPopup);

void MapActionPopup::Bind(engine::Fields& fields) {
    UIBaseLayoutPopup::Bind(fields);
    BIND(rtAction, pnlPopupArea, btnExplore, btnBuild, btnScrap, pnlInfo, pnlTownLv, imgTownPt);
}

void MapActionPopup::OnFirstActive() {
    // A tap beside the menu closes it with `None`, so the caller hears of a cancelled menu too.
    HideOnClick(pnlPopupArea, doneAction, DoneAction::None);
    HideOnClick(btnExplore, doneAction, DoneAction::Explore);
    HideOnClick(btnScrap, doneAction, DoneAction::Scrap);
    // Build has its own handler because a closed button must give a hint and leave the menu open.
    btnBuild->onClick.Add(this, &MapActionPopup::OnClickBuild);
}

void MapActionPopup::OnChangeLanguage(AppRes::Language) {
    btnExplore->caption()->SetText(AppRes::ToTextNoBreak(Str::map_explore));
    btnBuild->caption()->SetText(AppRes::ToTextNoBreak(Str::map_build));
    btnScrap->caption()->SetText(AppRes::ToTextNoBreak(Str::map_scrap));
}

void MapActionPopup::ShowMapAction(UIView* parent, engine::Vec3 posUI, const MapAreaInfo& mapAreaInfo, int extendLv,
                                   bool canRoadBuild, const std::optional<DBTTown>& town,
                                   const std::optional<DBTBoss>& boss, engine::Callback<DoneAction> onClose) {
    const DBTMap& map = mapAreaInfo.map;
    // A plain cell holds no town, building or boss.
    const bool isPlain = !map.IsTownMap() && !map.IsBuilded() && !map.IsBoss();
    LayoutBoth(*rtAction, posUI);
    btnExplore->SetIsVisible(map.CanExplore());
    // Exploring stays visible but disabled once the boss has reached its battle limit; without a
    // boss there is no such limit.
    btnExplore->SetIsInteractable(!boss || !boss->IsBattleLimit());
    // A locked cell always closes building. An unlocked one needs either a possible road or a
    // plain cell, so a town's cell can be built on only when `canRoadBuild` is true.
    btnBuild->SetIsCloseFunction(map.IsLocked() || !(canRoadBuild || isPlain));
    btnScrap->SetIsVisible(map.IsBuilded() || map.IsRoadBuilded());
    // The level shown is a sum: an enemy of level 12 with an `extendLv` of 3 reads Lv:15.
    pnlInfo->SetHintMessage(FormatText("Lv:{0}", extendLv + map.enemy_lv));
    pnlInfo->SetIsVisible(map.CanExplore());
    // The town's level gives way to the enemy's on a cell that can be explored, so the two panels
    // are never shown together.
    pnlTownLv->SetIsVisible(town && !map.CanExplore());
    if (pnlTownLv->IsVisible())
        ShowTown(*town);

    const bool isPointing = CheckActionTutorial();
    // Clears the last showing's choice, which would otherwise still be there if the popup closed
    // without a new one.
    doneAction = DoneAction::None;
    ShowModal(parent, {this, [this, isPointing, onClose] {
                           // Hides the pointer only if this showing asked for it, so as not to
                           // remove one that belongs to something else.
                           if (isPointing)
                               TutorialManager::Instance().Hide();
                           onClose(doneAction);
                       }});
    // Skipped while a pointer is due, so that the explanation and the pointer do not compete.
    if (!isPointing && map.IsEnemyHive() && map.IsLocked())
        TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Result01, TutorialInfo::VAlign::Bottom);
}

void MapActionPopup::ShowTown(const DBTTown& town) {
    const int next = town.GetNextPoint();
    pnlTownLv->SetHintMessage(FormatText(AppDef::FormatLevel, town.lv));
    // A next point below 1 counts as a full bar, which also avoids dividing by zero. Otherwise 30
    // of 120 points fill a quarter; the casts keep the division from being cut down to 0.
    imgTownPt->SetFillAmount(next < 1 ? 1 : static_cast<float>(town.pt) / static_cast<float>(next));
}

void MapActionPopup::OnClickBuild() {
    if (btnBuild->IsCloseFunction()) {
        onShowHint(btnBuild->GetObject().Position(), AppRes::ToText(Str::msg_lock_act_build));
        return;
    }
    // Must be set before `Hide`, as the close callback reads it.
    doneAction = DoneAction::Build;
    Hide();
}

bool MapActionPopup::CheckActionTutorial() {
    TutorialManager& tutorial = TutorialManager::Instance();
    // A step counts only if its button can be used here; otherwise the pointer would lead to a
    // hidden or closed button.
    const bool isExplore = btnExplore->IsVisible() && tutorial.IsNowStep(TutorialStep::Tuto_Explore01);
    const bool isBuild = !btnBuild->IsCloseFunction() && tutorial.IsNowStep(TutorialStep::Tuto_Build01);
    if (!isExplore && !isBuild)
        return false;

    // The positions are read when the delayed call runs, not now, so they are those of the buttons
    // after the popup's transition. Explore is pointed at from its left and build from its right.
    const auto point = [this, isExplore] {
        TutorialManager& manager = TutorialManager::Instance();
        if (isExplore)
            manager.ShowPointer(btnExplore->GetObject().Position(), TutoOffsetLeft, ArrowDir::Right);
        else
            manager.ShowPointer(btnBuild->GetObject().Position(), TutoOffsetRight, ArrowDir::Left);
    };
    TimeEvent::DelayCall(WaitShowTransition(), {this, point});
    return true;
}

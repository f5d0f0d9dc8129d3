#pragma once

#include "app/AppDef.h"
#include "engine/tween/Tween.h"
#include "rules/player/CharaStatus.h"
#include "stage/driver/IPlayScene.h"
#include "ui/base/Rows.h"
#include "ui/base/UIBaseView.h"

namespace engine {
class Image;
class Joystick;
} // namespace engine
class FloorLvPanel;
class GaugePanel;
class HintPanel;
class HomeEffectCache;
class MessageIconPanel;
class NoticePanel;
class PlayerStatus;
class SkillCardPanel;
class UIAlphaPanel;
class UIButton;
class UIPanel;
class UIText;
class UIToggleButton;
class UserStatePanel;
enum class TutorialStep;
struct DropMaterialInfo;
struct NoticeInfo;

/// The screen of a run: gauges, controls, skill cards, the pause menu and the closing demos. It changes no game state,
/// but raises events for the presenter and answers the stage driver's questions.
class PlayView : public UIBaseView, public IPlayView {
public:
    OnViewEvent onShare, onShowStack, onRetire, onShowHelp, onShowConfig;
    /// The pause menu starts to open, and has folded away.
    OnViewEvent onPauseEnter, onPauseExit;
    /// With the position of the button that asked.
    engine::Callback<engine::Vec3> onTutoHint;
    engine::Callback<engine::Vec3, const std::string&> onShowSkillInfo;
    OnViewResultEvent<bool> onChangeAutoMove;
    /// With whether the speed-up is unlocked.
    OnViewResultEvent<bool> onChangeFast;
    /// With any view that has moved among its siblings.
    OnViewEvent onChangeViewSibiling;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;
    void Lock() override;
    /// Keeps the overlays in front of the popups from now on, until another view takes that hook.
    void WatchSiblings();

    bool IsControlLocked() const override { return IsLocked(); }
    std::optional<engine::Vec2> JoystickDirection() const override;
    bool IsAttackNow() const override { return m_IsAttackNow; }
    bool IsAutoMove() const override;
    void SetEnemyGuides(bool isVisibleLeft, bool isVisibleRight) override;
    bool SetSpeedBuff(const BuffTimeInfo& speedBuff) override;
    /// Each control drawn over the stage that shows now, as far as its visible parts reach.
    std::vector<engine::Rect> CoveredRects() const override;

    void SetLifeGauge(const PlayerStatus& player);
    void SetGold(int gold);
    void SetDropStack(int count);
    /// Raises no event.
    void SetAutoMove(bool isOn);
    void SetParty(const CharaStatusList& members);
    void SetPlaySpeed(AppDef::PlaySpeed speed);
    void PushNotice(const NoticeInfo& notice);

    // The pause menu and the tutorial (PlayViewMenu.cpp)
    /// Does nothing while the view is locked, or after `ForbidPause`.
    void EnterPause();
    void ForbidPause() { m_CanPause = false; }
    /// The tutorial is still explaining how to move.
    bool IsMoveHintNow() const { return m_IsMoveHintNow; }
    void CheckTutoSkillCard();

    // Effects and demos, all on real time (PlayViewEffects.cpp)
    /// Shows `gold` when the coin lands.
    void SetCoinEffectFromWorld(engine::Vec3 position, int gold, float delay);
    /// `onStack` always runs: when the icon lands, or at once when none is free.
    void SetMaterialEffect(engine::Vec3 position, const DropMaterialInfo& drop, float delay,
                           engine::Callback<const DropMaterialInfo&> onStack);
    void ShowEnemyName(std::string name);
    void ShowFloorLv(int towerLv, engine::Callback<> onComplete);
    void PlayVictoryDemo(engine::Callback<> onComplete);
    void PlayFailedDemo(engine::Callback<> onComplete);
    void PlayDungeonVictoryDemo(engine::Callback<> onComplete);

protected:
    void OnFirstActive() override;

private:
    void SetupEvent();
    void SetupStart();
    void OnChangeSibiling(UIView& moved);
    void ShowControls(bool isShown);
    void HideActiveUI();
    void FinishFightNumbers();

    void ExitPause();
    void SetPauseInfo(bool inPause);
    void SetupMoveHint();
    void CheckTutoAttack();
    /// Moving is explained until both `step` and `otherStep` are done.
    void EndControlTutorial(TutorialStep step, TutorialStep otherStep);

    void SetCoinEffectInUI(engine::Vec3 position, int gold, float delay);
    void SetSkillChargeEffectFromWorld(engine::Vec3 position, engine::Vec3 cardPosition, engine::Callback<> onCharge);

    engine::Handle<NoticePanel> pnlNotice;
    engine::Handle<UIButton> btnShare, btnTutoHint, btnStack, btnPause, btnFast, btnAttack;
    engine::Handle<UIText> lblPause;
    engine::Handle<engine::Object> imgPausePlate;
    engine::Handle<UIPanel> pnlMenu;
    engine::Handle<UIButton> btnBack, btnRetire, btnHelp, btnConfig;
    engine::Handle<HintPanel> pnlMoveHint;
    engine::Handle<MessageIconPanel> pnlEnemyName;
    engine::Handle<UIPanel> pnlAutoMove;
    engine::Handle<UIToggleButton> tglAutoMove;
    engine::Handle<GaugePanel> pnlFast;
    engine::Handle<UIAlphaPanel> pnlEnemyGuideR, pnlEnemyGuideL;
    engine::Handle<UIPanel> pnlSkillCards;
    engine::Handle<SkillCardPanel> pnlSkillCardBase;
    engine::Handle<engine::Object> imgLifeFrame;
    engine::Handle<engine::Image> imgFillLife;
    engine::Handle<UserStatePanel> pnlCoins;
    engine::Handle<HomeEffectCache> effCache;
    engine::Handle<UIAlphaPanel> pnlVictory, pnlFailed;
    engine::Handle<engine::Object> effHalo, effConfetti;
    engine::Handle<FloorLvPanel> pnlFloorLv;
    engine::Handle<engine::Joystick> m_JoyStick;

    RowList<SkillCardPanel> m_SkillCardPanelList;
    engine::Tween m_EnemyNameSequence;
    /// Where the foe's name last showed, on the screen.
    mutable std::optional<engine::Rect> m_EnemyNamePlace;
    bool m_IsMoveHintNow = false;
    bool m_IsVisibleEnemyGuideRight = false;
    bool m_IsVisibleEnemyGuideLeft = false;
    bool m_IsAttackNow = false;
    bool m_CanPause = true;
};

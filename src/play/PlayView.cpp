#include "play/PlayView.h"

#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/Image.h"
#include "engine/widget/Joystick.h"
#include "play/FloorLvPanel.h"
#include "play/cards/SkillCardPanel.h"
#include "rules/player/BuffTimeInfo.h"
#include "rules/player/PlayerStatus.h"
#include "screens/effects/HomeEffectCache.h"
#include "screens/status/UserStatePanel.h"
#include "ui/base/IFloatingPopup.h"
#include "ui/base/UIText.h"
#include "ui/base/UIToggleButton.h"
#include "ui/panels/GaugePanel.h"
#include "ui/panels/HintPanel.h"
#include "ui/panels/NoticePanel.h"

namespace tween = engine::tween;
using engine::Tween;
using engine::Vec3;

namespace {

constexpr float TimeGuideBlink = 0.5f;
constexpr float WaitPauseBlink = 0.2f;
constexpr float TimePauseBlink = 0.5f;
constexpr float SkillPanelAngleGap = 11.25f;
constexpr std::array KeySpeedIcons{"fast_0", "fast_1", "fast_2"};

} // namespace

REGISTER_COMPONENT(PlayView);

void PlayView::Bind(engine::Fields& fields) {
    UIBaseView::Bind(fields);
    BIND(pnlNotice, btnShare, btnTutoHint, btnStack, btnPause, btnFast, btnAttack, lblPause, imgPausePlate, pnlMenu,
         btnBack, btnRetire, btnHelp, btnConfig, pnlMoveHint, pnlEnemyName, pnlAutoMove, tglAutoMove, pnlFast,
         pnlEnemyGuideR, pnlEnemyGuideL, pnlSkillCards, pnlSkillCardBase, imgLifeFrame, imgFillLife, pnlCoins, effCache,
         pnlVictory, pnlFailed, effHalo, effConfetti, pnlFloorLv, m_JoyStick);
}

void PlayView::OnFirstActive() {
    SetupEvent();
    SetupStart();
    SetupMoveHint();
}

void PlayView::SetupEvent() {
    const auto forward = [this](UIButton& button, const OnViewEvent& event) {
        button.onClick.Add(this, [this, &event] { event(*this); });
    };
    forward(*btnShare, onShare);
    forward(*btnStack, onShowStack);
    forward(*btnRetire, onRetire);
    forward(*btnHelp, onShowHelp);
    forward(*btnConfig, onShowConfig);
    btnTutoHint->onClick.Add(this, [this] { onTutoHint(btnTutoHint->GetObject().Position()); });
    tglAutoMove->onClick.Add(this, [this] { onChangeAutoMove(*this, tglAutoMove->IsOn()); });
    btnFast->onClick.Add(this, [this] { onChangeFast(*this, !btnFast->IsCloseFunction()); });
    btnPause->onPointerUp.Add(this, &PlayView::EnterPause);
    btnBack->onClick.Add(this, &PlayView::ExitPause);

    btnAttack->onPointerDown.Add(this, [this] { m_IsAttackNow = true; });
    btnAttack->onPointerUp.Add(this, [this] { m_IsAttackNow = false; });
    btnAttack->onPointerExit.Add(this, [this] { m_IsAttackNow = false; });
    m_JoyStick->onInputStart.Add(this, [this] { pnlMoveHint->Hide(); });
    m_JoyStick->onInputEnd.Add(this, [this] { pnlMoveHint->SetIsVisible(m_IsMoveHintNow); });
}

void PlayView::SetupStart() {
    tween::Sequence(this)
        .AppendInterval(WaitPauseBlink)
        .Append(tween::Fade(*lblPause, 0, TimePauseBlink))
        .SetLoops(Tween::Endless, Tween::Loop::Yoyo)
        .OnRealTime();
    for (UIAlphaPanel* guide : {pnlEnemyGuideR.Get(), pnlEnemyGuideL.Get()})
        tween::Fade(*guide, 0, TimeGuideBlink)
            .SetEase(engine::Ease::InQuad)
            .SetLoops(Tween::Endless, Tween::Loop::Yoyo);
}

void PlayView::OnChangeLanguage(AppRes::Language language) {
    for (SkillCardPanel* card : m_SkillCardPanelList)
        card->OnChangeLanguage(language);
    lblPause->SetText(ToTextNoBreak(AppRes::Str::pause));
}

void PlayView::Lock() {
    UIBaseView::Lock();
    // A locked button never hears of its release.
    m_IsAttackNow = false;
}

void PlayView::WatchSiblings() {
    onChangeSibiling = {this, &PlayView::OnChangeSibiling};
}

void PlayView::OnChangeSibiling(UIView& moved) {
    if (!dynamic_cast<IFloatingPopup*>(&moved))
        btnTutoHint->GetObject().MoveToFront();
    pnlFloorLv->GetObject().MoveToFront();
    btnShare->GetObject().MoveToFront();
    pnlNotice->GetObject().MoveToFront();
    // The settings may have changed the language.
    if (m_IsMoveHintNow)
        pnlMoveHint->SetHintMessage(ToText(AppRes::Str::tuto_expl_hint02));
    onChangeViewSibiling(moved);
}

void PlayView::ShowControls(bool isShown) {
    pnlSkillCards->SetIsVisible(isShown);
    imgLifeFrame->SetActive(isShown);
    btnAttack->SetIsVisible(isShown);
    pnlAutoMove->SetIsVisible(isShown);
    btnFast->SetIsVisible(isShown);
    pnlFast->SetIsVisible(isShown && !btnFast->IsCloseFunction());
    pnlEnemyGuideR->SetIsVisible(isShown && m_IsVisibleEnemyGuideRight);
    pnlEnemyGuideL->SetIsVisible(isShown && m_IsVisibleEnemyGuideLeft);
    m_IsAttackNow = false;
}

void PlayView::HideActiveUI() {
    // Even while the view is locked: a demo that ends the run must not play under controls that look alive.
    ShowControls(false);
    btnPause->SetIsVisible(false);
    m_JoyStick->GetObject().SetActive(false);
    pnlEnemyName->Hide();
    pnlMoveHint->Hide();
}

std::optional<engine::Vec2> PlayView::JoystickDirection() const {
    return m_JoyStick->Direction();
}

bool PlayView::IsAutoMove() const {
    return tglAutoMove->IsOn();
}

namespace {

/// What a component is to a walk of the controls, told by its class. Each class is cast once: casting every component
/// of every control was the dearest part of the walk.
struct Kind {
    const std::type_info* type = nullptr;
    bool isElement = false, isGraphic = false;
};

Kind KindOf(const engine::Component& component) {
    static std::vector<Kind> known;
    const std::type_info& type = typeid(component);
    for (const Kind& kind : known)
        if (kind.type == &type)
            return kind;
    return known.emplace_back(&type, dynamic_cast<const engine::CanvasElement*>(&component) != nullptr,
                              dynamic_cast<const engine::Graphic*>(&component) != nullptr);
}

/// How much the elements on it let through of what is drawn there.
float OpacityOn(const engine::Object& object) {
    float opacity = 1;
    for (const auto& component : object.Components())
        if (KindOf(*component).isElement)
            if (const auto& element = static_cast<const engine::CanvasElement&>(*component); element.IsEnabled())
                opacity *= element.Opacity();
    return opacity;
}

/// Where a part's rectangle lies on the screen, all four corners of it, given how the world maps onto the screen: a
/// card is drawn turned.
engine::Rect ScreenPlace(const engine::Object& part, const engine::Mat4& screenFromWorld) {
    const engine::Mat4 onScreen = screenFromWorld * part.WorldMatrix();
    const engine::Rect local = part.LocalRect();
    std::optional<engine::Rect> place;
    for (const engine::Vec2 corner :
         {local.Min(), local.Max(), engine::Vec2(local.x, local.Max().y), engine::Vec2(local.Max().x, local.y)}) {
        const engine::Vec2 at(onScreen * engine::Vec4(corner, 0, 1));
        place = place ? place->Union(engine::Rect::FromCorners(at, at)) : engine::Rect::FromCorners(at, at);
    }
    return *place;
}

/// Adds where each graphic of the part and those within it that is painted lies on the screen, the part itself let
/// through so much by what it lies in: a graphic that is clear, or under a clear group, only takes the pointer.
void AddSeen(const engine::Object& part, float opacity, const engine::Mat4& screenFromWorld,
             std::optional<engine::Rect>& seen) {
    opacity *= OpacityOn(part);
    if (opacity <= 0)
        return;
    if (std::ranges::any_of(part.Components(), [](const auto& component) {
            return KindOf(*component).isGraphic && component->IsEnabled() &&
                   static_cast<const engine::Graphic&>(*component).Alpha() > 0;
        })) {
        const engine::Rect place = ScreenPlace(part, screenFromWorld);
        seen = seen ? seen->Union(place) : place;
    }
    for (const engine::Object* child : part.Children())
        if (child->IsActive())
            AddSeen(*child, opacity, screenFromWorld, seen);
}

} // namespace

std::vector<engine::Rect> PlayView::CoveredRects() const {
    const engine::Canvas* canvas = GetObject().GetInParents<engine::Canvas>();
    if (!canvas || !GetObject().IsActiveInHierarchy())
        return {};
    // The canvas maps onto the screen by a scale and a shift, taken into one matrix with where the canvas lies, since
    // mapping every corner onto the screen by itself cost as much as all the rest of the walk.
    const engine::Vec2 origin = engine::Canvas::CanvasToScreen({0, 0}),
                       scale = engine::Canvas::CanvasToScreen({1, 1}) - origin;
    const engine::Mat4 screenFromCanvas =
        glm::scale(glm::translate(engine::Mat4(1), engine::Vec3(origin, 0)), engine::Vec3(scale, 1));
    const engine::Mat4 screenFromWorld = screenFromCanvas * glm::inverse(canvas->GetObject().WorldMatrix());
    const auto placeOf = [&](const engine::Object& part) { return ScreenPlace(part, screenFromWorld); };
    std::vector<engine::Rect> rects;
    const auto add = [&](const engine::Object* control) {
        if (!control || !control->IsActiveInHierarchy())
            return;
        float opacity = 1;
        for (const engine::Object* at = control->Parent(); at && opacity > 0; at = at->Parent())
            opacity *= OpacityOn(*at);
        std::optional<engine::Rect> covered;
        AddSeen(*control, opacity, screenFromWorld, covered);
        if (covered)
            rects.push_back(*covered);
    };
    // The foe's name comes up at the first blow on each, over the numbers that are rising then: its place, where it
    // last showed, is kept while it is hidden.
    if (pnlEnemyName && pnlEnemyName->GetObject().IsActiveInHierarchy())
        m_EnemyNamePlace = placeOf(pnlEnemyName->GetObject());
    if (m_EnemyNamePlace)
        rects.push_back(*m_EnemyNamePlace);
    // The guides come up whenever a foe goes out of sight at their side, over the numbers rising there: their place,
    // the skull and the arrow, is kept while they are hidden.
    for (const engine::Component* guide :
         std::initializer_list<const engine::Component*>{pnlEnemyGuideL, pnlEnemyGuideR})
        if (guide) {
            engine::Rect place = placeOf(guide->GetObject());
            for (const engine::Object* part : guide->GetObject().Children())
                place = place.Union(placeOf(*part));
            rects.push_back(place);
        }
    for (const engine::Object* control : {imgLifeFrame.Get(), imgPausePlate.Get()})
        add(control);
    for (const engine::Component* control : std::initializer_list<const engine::Component*>{
             pnlCoins, btnTutoHint, btnShare, btnPause, btnStack, pnlSkillCards, m_JoyStick, btnAttack, pnlAutoMove,
             btnFast, pnlFast, pnlMoveHint, pnlNotice, pnlFloorLv})
        add(control ? &control->GetObject() : nullptr);
    return rects;
}

void PlayView::SetEnemyGuides(bool isVisibleLeft, bool isVisibleRight) {
    m_IsVisibleEnemyGuideLeft = isVisibleLeft;
    m_IsVisibleEnemyGuideRight = isVisibleRight;
    // The guides go with the controls, so that the stage cannot bring them back over the pause menu or a demo.
    pnlEnemyGuideL->SetIsVisible(isVisibleLeft && btnAttack->IsVisible());
    pnlEnemyGuideR->SetIsVisible(isVisibleRight && btnAttack->IsVisible());
}

bool PlayView::SetSpeedBuff(const BuffTimeInfo& speedBuff) {
    const bool isActive = speedBuff.InActive();
    // The stage's interval goes on during a victory demo; the gauge stays hidden with the fast button.
    pnlFast->SetIsVisible(isActive && btnFast->IsVisible());
    if (isActive) {
        const int rest = speedBuff.RestActiveTime();
        const int full = speedBuff.FullActiveTime();
        pnlFast->SetFillText(full > 0 ? static_cast<float>(rest) / static_cast<float>(full) : 0,
                             ToFormat(AppRes::Str::format_time_ms, rest / 60 % 60, rest % 60));
    }

    if (btnFast->IsCloseFunction() != isActive)
        return false;
    if (!isActive)
        SetPlaySpeed(AppDef::PlaySpeed::Normal);
    btnFast->SetIsCloseFunction(!isActive);
    return !isActive;
}

void PlayView::SetPlaySpeed(AppDef::PlaySpeed speed) {
    const auto index = static_cast<size_t>(speed);
    btnFast->icon()->SetSprite(ResManager::GetSysImage(KeySpeedIcons[index < KeySpeedIcons.size() ? index : 0]));
}

void PlayView::SetLifeGauge(const PlayerStatus& player) {
    imgFillLife->SetFillAmount(player.NormalizedLife());
}

void PlayView::SetGold(int gold) {
    pnlCoins->SetState(AppDef::FormatDigit(gold));
}

void PlayView::SetDropStack(int count) {
    btnStack->caption()->SetText(AppDef::FormatDigit(count));
}

void PlayView::SetAutoMove(bool isOn) {
    tglAutoMove->SetIsOn(isOn);
}

void PlayView::PushNotice(const NoticeInfo& notice) {
    pnlNotice->PushNotice(notice);
}

void PlayView::SetParty(const CharaStatusList& members) {
    float angle = (static_cast<float>(members.size()) - 1) / 2 * SkillPanelAngleGap;
    RebuildRows(
        pnlSkillCardBase, m_SkillCardPanelList, members, [&](SkillCardPanel& card, const CharaStatusPtr& member) {
            const auto hint = [this](Vec3 position, const std::string& text) { onShowSkillInfo(position, text); };
            const auto charge = [this, &card](Vec3 position, engine::Callback<> onCharge) {
                SetSkillChargeEffectFromWorld(position, card.positionSkillCard(), std::move(onCharge));
            };
            card.SetCharaStatus(member, {this, hint}, {this, charge});
            card.GetObject().SetLocalAngle(angle);
            angle -= SkillPanelAngleGap;
        });
}

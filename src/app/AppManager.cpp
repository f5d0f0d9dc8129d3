/*
 * Reacts to focus and pause, controls the time scale, fits the world camera to the screen, and
 * runs the review prompt and the opening of pages. `m_StartTime`, renewed at the start and
 * whenever focus returns, is the base from which `ReserveNotice` places the reminders at a pause;
 * the return also clears them. The game speed and its stack of pauses live in a singleton of their
 * own. Reviews and page openings that are not answered at once are waited for in routines on the
 * manager.
 */
#include "app/AppManager.h"

#include "app/AppText.h"
#include "app/AppTime.h"
#include "app/BuildSettings.h"
#include "app/SceneLoader.h"
#include "app/SingletonBase.h"
#include "app/SoundPlayer.h"
#include "app/TimeUtil.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Screen.h"

using AppRes::Str;

namespace {

constexpr float CameraDepth = -5;

/// Apart from the manager's object, so that it needs no scene.
struct Speed : SingletonBase<Speed> {
    float gameSpeed = AppManager::MinGameSpeed;
    std::vector<float> timeScaleStack;
};

bool IsKnown(const std::shared_future<bool>& answer) {
    // A wait of zero seconds only looks, so the frame does not block.
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

float ScreenRatio() {
    return engine::screen::Size().y / engine::screen::Size().x;
}

IScenePresenter* ShownPresenter() {
    return SceneLoader::ExistInstance() ? SceneLoader::Instance().activePresenter() : nullptr;
}

} // namespace

void AppManager::OnAwake() {
    if (services) {
        services->RegisterNoticeChannel(AppRes::ToText(Str::notice_conf_title), AppRes::ToText(Str::notice_conf_desc));
        services->ClearAllNotices();
    }
    m_StartTime = AppTime::UnixTime();
    m_IsReady = true;
}

void AppManager::OnApplicationFocus(bool focused) {
    if (!focused)
        return;
    m_StartTime = AppTime::UnixTime();
    if (services)
        services->ClearAllNotices();
    if (IScenePresenter* presenter = ShownPresenter())
        presenter->OnResume();
}

void AppManager::OnApplicationPause(bool paused) {
    // Nothing that goes wrong with a service may keep the presenter from saving.
    if (services)
        engine::Guarded([&] { paused ? ReserveNotice() : services->OnResumeApp(); });
    // Only the suspend is passed on here; the presenter hears of the return through
    // `OnApplicationFocus`.
    if (IScenePresenter* presenter = ShownPresenter(); presenter && paused)
        presenter->OnSuspend();
}

// Each reminder falls at the time of day at which the player last started.
void AppManager::ReserveNotice() const {
    constexpr int Day = TimeUtil::DaySecond;
    int sinceThatTime = static_cast<int32_t>(AppTime::UnixTime() - m_StartTime) % Day;
    // Shifts the remainder to within half a day of the starting time, so the first reminder comes
    // more than 12 hours after the pause. A pause 2 hours after the start sets it 22 hours ahead.
    // A pause after 23 hours counts as -1 and sets it 25 hours ahead, where the plain remainder
    // would give a single hour.
    if (sinceThatTime >= Day / 2)
        sinceThatTime -= Day;
    for (const int days : {1, 3, 7, 14}) {
        const Str message = days == 1 ? Str::notice_lets_go : Str::notice_comeback;
        services->AddNoticeSchedule(AppRes::ToText(Str::notice_title), AppRes::ToText(message), 1,
                                    days * Day - sinceThatTime);
    }
}

float AppManager::GameSpeed() {
    return Speed::Instance().gameSpeed;
}

void AppManager::SetGameSpeed(float speed) {
    Speed::Instance().gameSpeed = std::clamp(speed, MinGameSpeed, MaxGameSpeed);
    // A scale of 0 means paused, and setting the speed now would start time again.
    if (engine::TimeScale() > 0)
        engine::SetTimeScale(GameSpeed());
}

void AppManager::ResetGameSpeed() {
    Speed::Instance().timeScaleStack.clear();
    Speed::Instance().gameSpeed = MinGameSpeed;
    engine::SetTimeScale(MinGameSpeed);
}

void AppManager::PauseTimeScale() {
    // The scale is stored relative to the game speed, so a change during the pause is kept: a
    // pause at speed 2 stores 1, and after `SetGameSpeed(3)` the resume sets 3. A nested pause
    // stores 0, so its resume leaves time stopped. The speed is at least 1, so the divisor is not
    // zero.
    Speed::Instance().timeScaleStack.push_back(engine::TimeScale() / GameSpeed());
    engine::SetTimeScale(0);
}

void AppManager::ResumeTimeScale() {
    std::vector<float>& stack = Speed::Instance().timeScaleStack;
    // A late resume, after `ResetGameSpeed` has emptied the stack, changes nothing.
    if (stack.empty())
        return;
    engine::SetTimeScale(stack.back() * GameSpeed());
    stack.pop_back();
}

void AppManager::SetVolumes(float effects, float music) {
    SoundPlayer::SetVolume(SoundPlayer::Track::SE, effects);
    SoundPlayer::SetVolume(SoundPlayer::Track::BGM, music);
}

float AppManager::WorldCameraViewSize() {
    // The size grows in proportion to the ratio, which keeps the visible width constant: a ratio
    // of 2 gives 2 * 4.5 / 1.7777778 = 5.0625.
    return ScreenRatio() > BaseRatio ? ScreenRatio() * BaseViewSize / BaseRatio : BaseViewSize;
}

engine::Vec3 AppManager::WorldCameraNormalOffset() {
    return {0, YOffsetNormal, CameraDepth};
}

engine::Vec3 AppManager::WorldCameraShiftOffset() {
    // On taller screens the offset follows a line: a ratio of 2 gives 1.54 - 1.54 * 2 = -1.54. At
    // 16:9 the line gives about -1.198, so it joins `YOffsetZoom` almost without a jump.
    return {0, ScreenRatio() > BaseRatio ? ShiftCalcIntercepts + ShiftCalcSlope * ScreenRatio() : YOffsetZoom,
            CameraDepth};
}

void AppManager::PrepareReview() {
    if (!services)
        return;
    AppManager& manager = Instance();
    // Set before the request, so that an answer given at once is not overwritten.
    manager.m_Review = Review::Requested;
    services->RequestReview(
        {&manager, [&manager](bool ready) { manager.m_Review = ready ? Review::Prepared : Review::None; }});
}

void AppManager::ShowReview(engine::Callback<> onClose) {
    Instance().StartRoutine(Instance().WaitForReview(std::move(onClose)));
}

engine::Routine AppManager::WaitForReview(engine::Callback<> onClose) {
    if (m_Review == Review::None)
        PrepareReview();
    co_await engine::Until([this] { return m_Review != Review::Requested; });
    // The exchange uses the answer up, so the next `ShowReview` asks for a new one. Without
    // services the state stays `None`, and `onClose` is called directly.
    if (std::exchange(m_Review, Review::None) == Review::Prepared)
        services->LaunchReview(onClose);
    else
        onClose();
}

void AppManager::OpenPage(std::string_view setting) {
    std::string address = BuildSettings::Get(setting);
    // An address with a scheme, or a name for which no resource is located, goes on unchanged.
    if (const auto baked = address.find("://") == address.npos ? engine::resources::Locate(address) : std::nullopt)
        address = "file://" + *baked;
    OpenAddress(address);
}

void AppManager::OpenAddress(const std::string& address) {
    std::shared_future<bool> answer = engine::Platform::Current().openAddress(address);
    // Only a pending answer needs a routine; a refusal that is already known is reported before
    // this method returns.
    if (!IsKnown(answer))
        Instance().StartRoutine(Instance().WaitForOpening(address, std::move(answer)));
    else if (!answer.get())
        Instance().onPageNotOpened(address);
}

// Both parameters are taken by value, because the routine outlives the call that started it.
engine::Routine AppManager::WaitForOpening(std::string address, std::shared_future<bool> answer) {
    const double deadline = engine::RealTime() + OpenerAnswerSecond;
    co_await engine::Until([&] { return IsKnown(answer) || engine::RealTime() >= deadline; });
    // `get` would block on a pending answer, so after the deadline it is not read.
    if (IsKnown(answer) && !answer.get())
        onPageNotOpened(address);
}

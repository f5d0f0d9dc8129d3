#pragma once

#include "app/IShellServices.h"
#include "app/SingletonBehaviour.h"

#include <future>

/// Lives from the first scene to the end. Passes focus and pause on to the shown presenter, schedules the reminders to
/// come back, and owns the speed of the game, the review prompt and the web pages.
class AppManager : public SingletonBehaviour<AppManager> {
public:
    static constexpr float BaseViewSize = 4.5f;
    static constexpr float BaseRatio = 1.7777778f;
    static constexpr float YOffsetNormal = 0;
    static constexpr float YOffsetZoom = -1.2f;
    static constexpr float ShiftCalcSlope = -1.54f;
    static constexpr float ShiftCalcIntercepts = 1.54f;
    static constexpr float MinGameSpeed = 1;
    static constexpr float MaxGameSpeed = 10;

    /// Set before the manager is first used. Without them there are no reminders and no review prompt.
    static inline engine::Handle<IShellServices> services;
    /// Raised on every frame.
    engine::Callback<> onFrame;
    /// Raised with the address of a page that the system did not open, for the shown scene to tell the player.
    engine::Callback<const std::string&> onPageNotOpened;
    /// An opener that has not answered by then has shown the page.
    static constexpr float OpenerAnswerSecond = 10;

    bool IsReady() const { return m_IsReady; }
    /// When the player last started or came back to the game.
    int64_t StartTime() const { return m_StartTime; }
    void SetAppStartTime(int64_t unixTime) { m_StartTime = unixTime; }

    static float GameSpeed();
    /// While time is stopped it takes effect at the resume.
    static void SetGameSpeed(float speed);
    /// Also discards every pending pause.
    static void ResetGameSpeed();
    /// Pauses nest: only the resume of the outermost one brings motion back.
    static void PauseTimeScale();
    static void ResumeTimeScale();

    /// Takes a `SystemSetting`, which belongs to a higher layer.
    static void SetSystemSound(const auto& setting) { SetVolumes(setting.volumeSE, setting.volumeBGM); }

    /// A screen taller than 16:9 sees more height at the same width.
    static float WorldCameraViewSize();
    static engine::Vec3 WorldCameraNormalOffset();
    static engine::Vec3 WorldCameraShiftOffset();

    static void PrepareReview();
    /// `onClose` says only that the attempt is over.
    static void ShowReview(engine::Callback<> onClose);

    static void ShowPrivacyPolicy() { OpenPage("privacyPolicyPage"); }
    static void ShowTutoTips() { OpenPage("tutorialTipsPage"); }
    static void ShowStorePage() { OpenPage("storePage"); }
    static void ShowStoreDeveloperPage() { OpenPage("storeDeveloperPage"); }
    static void ShowReviewPage() { ShowStorePage(); }
    /// Opens the address that a build setting holds. One without a scheme names a baked page.
    static void OpenPage(std::string_view setting);

protected:
    void OnAwake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Review { None, Requested, Prepared };

    static void SetVolumes(float effects, float music);
    /// Raises `onPageNotOpened` when the system does not take the address.
    static void OpenAddress(const std::string& address);
    void OnUpdate() override { onFrame(); }
    void ReserveNotice() const;
    engine::Routine WaitForReview(engine::Callback<> onClose);
    engine::Routine WaitForOpening(std::string address, std::shared_future<bool> answer);

    bool m_IsReady = false;
    int64_t m_StartTime = 0;
    Review m_Review = Review::None;
};

#pragma once

#include "app/SingletonBase.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AnalyticsEvent;
struct DropCharaInfo;

/// The game's side of the mobile analytics and push service. Events are dropped unless the model exists and is ready.
class FirebaseModel : public SingletonBase<FirebaseModel> {
public:
    /// `onChecked` runs on a worker thread and must touch nothing of the game.
    void CheckReady(std::function<void(bool)> onChecked = {});
    bool IsReadyChecked() const { return m_Readiness->isChecked; }
    bool IsReady() const { return m_Readiness->isReady; }
    int StartupStatus() const { return m_Readiness->status; }

    /// Switching off also deletes what has been collected.
    static void SetOptInAnalytics(bool isOptIn);
    static void OptInPushNotification(bool isOptIn);
    static void SubscribeTopic(const std::string& topicKey);
    static void UnsubstribeTopic(const std::string& topicKey);

    static void LogEventOnAppOpen();
    static void LogEventOnLogin();
    static void LogEventPurchase();
    static void LogEventAchieve(const std::vector<int>& questIds);
    static void LogEventDropChara(const DropCharaInfo& drop);
    static void LogEventBeatBoss(int enemyId, int lv);
    static void LogEventTowerLv(int towerLv);

private:
    struct Readiness {
        std::atomic<bool> isChecked = false;
        std::atomic<bool> isReady = false;
        std::atomic<int> status = 0;
    };

    static void LogEvent(const AnalyticsEvent& event);

    /// Shared with the worker that writes it.
    std::shared_ptr<Readiness> m_Readiness = std::make_shared<Readiness>();
};

/*
 * Forwards consents, push topics and named events to the mobile analytics client. `CheckReady`
 * fills the shared readiness record from the client's answer, and `LogEvent` reads that record for
 * the event methods. Consent and topic calls go straight to the client without looking at it.
 */
#include "services/FirebaseModel.h"

#include "rules/progress/DropCharaInfo.h"
#include "services/clients/Clients.h"

void FirebaseModel::CheckReady(std::function<void(bool)> onChecked) {
    // The lambda holds its own share of the record, so a late answer still has somewhere to write
    // after the model is gone.
    Clients::MobileAnalytics().CheckDependencies([readiness = m_Readiness, onChecked](int status) {
        readiness->isReady = status == IMobileAnalytics::StatusAvailable;
        readiness->status = status;
        if (onChecked)
            onChecked(readiness->isReady);
        // Set last: whoever sees `IsReadyChecked` true also finds the status written and
        // `onChecked` finished.
        readiness->isChecked = true;
    });
}

void FirebaseModel::SetOptInAnalytics(bool isOptIn) {
    Clients::MobileAnalytics().SetCollectionEnabled(isOptIn);
    if (!isOptIn)
        Clients::MobileAnalytics().ResetAnalyticsData();
}

void FirebaseModel::OptInPushNotification(bool isOptIn) {
    Clients::MobileAnalytics().SetTokenRegistrationOnInit(isOptIn);
}

void FirebaseModel::SubscribeTopic(const std::string& topicKey) {
    Clients::MobileAnalytics().Subscribe(topicKey);
}

void FirebaseModel::UnsubstribeTopic(const std::string& topicKey) {
    Clients::MobileAnalytics().Unsubscribe(topicKey);
}

void FirebaseModel::LogEventOnAppOpen() {
    LogEvent({"app_open"});
}

void FirebaseModel::LogEventOnLogin() {
    LogEvent({"login"});
}

void FirebaseModel::LogEventPurchase() {
    LogEvent({"purchase"});
}

// One event carries the whole list; an empty list sends nothing.
void FirebaseModel::LogEventAchieve(const std::vector<int>& questIds) {
    AnalyticsEvent event{"achievement"};
    for (const int questId : questIds)
        event.parameters.push_back({"qid", questId});
    if (!questIds.empty())
        LogEvent(event);
}

void FirebaseModel::LogEventDropChara(const DropCharaInfo& drop) {
    // Character 12 with a rarity numbered 3 is sent as "12_3".
    const std::string id = std::to_string(drop.m_character.character_id);
    LogEvent({"drop_chara", {{"cid_rarity", id + "_" + std::to_string(static_cast<int>(drop.rarity))}}});
}

void FirebaseModel::LogEventBeatBoss(int enemyId, int lv) {
    LogEvent({"beat_boss", {{"eid", enemyId}, {"lv", lv}}});
}

void FirebaseModel::LogEventTowerLv(int towerLv) {
    LogEvent({"tower", {{"lv", towerLv}}});
}

void FirebaseModel::LogEvent(const AnalyticsEvent& event) {
    // Existence is tested first, so `Instance()` is reached only when there is a model to ask.
    if (ExistInstance() && Instance().IsReady())
        Clients::MobileAnalytics().LogEvent(event);
}

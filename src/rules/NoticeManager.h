#pragma once

#include "app/SingletonBase.h"
#include "engine/core/Callback.h"
#include "rules/NoticeInfo.h"

#include <string>

/// Carries notices from whoever produces them to the open scene. Nothing is queued: without a receiver a notice is
/// lost.
class NoticeManager : public SingletonBase<NoticeManager> {
public:
    /// The receiver runs inside this call.
    void Push(std::string message, NoticeInfo::NoticeType noticeType) {
        onPushNotice(NoticeInfo{noticeType, std::move(message)});
    }

    /// Set by the scene's presenter. It ends with its owner, so a departing scene never cuts off the next one.
    engine::Callback<const NoticeInfo&> onPushNotice;
};

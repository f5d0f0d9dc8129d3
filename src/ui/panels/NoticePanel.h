#pragma once

#include "rules/NoticeInfo.h"
#include "ui/panels/MessageIconPanel.h"

#include <queue>

/// The toast that slides in from the left edge, on real time, with one notice after another. Important notices go
/// first, but none interrupts the one on screen. It must start inactive, anchored and pivoted on the left.
class NoticePanel : public MessageIconPanel {
public:
    void Bind(engine::Fields& fields) override;

    void PushNotice(const NoticeInfo& notice);

private:
    void CheckNoticeShow();

    std::queue<NoticeInfo> m_NormalNotices;
    std::queue<NoticeInfo> m_ImpotantNotices;
    float XLeftNoticePanel = 3;
};

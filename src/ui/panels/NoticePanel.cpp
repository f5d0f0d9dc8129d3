/*
 * Shows queued notices one at a time, sliding each in and out again. PushNotice queues a notice
 * and starts the display only if the panel is hidden; the end of each sequence hides the panel and
 * looks for the next, until both queues are empty. Visibility thus serves as the busy flag.
 */
#include "ui/panels/NoticePanel.h"

#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace {

using NoticeType = NoticeInfo::NoticeType;

constexpr const char* KeySysIconInfo = "uico_info";
constexpr const char* KeySysIconAlert = "uico_alert";
constexpr float TimeFadeNotice = 0.2f;
constexpr float TimeKeepNotice = 2;
constexpr float TimeKeepMostImpotant = 3;

bool IsImportant(const NoticeInfo& notice) {
    return notice.noticeType == NoticeType::Impotant || notice.noticeType == NoticeType::MostImpotant;
}

} // namespace

REGISTER_COMPONENT(NoticePanel);

void NoticePanel::Bind(engine::Fields& fields) {
    MessageIconPanel::Bind(fields);
    BIND(XLeftNoticePanel);
}

void NoticePanel::PushNotice(const NoticeInfo& notice) {
    (IsImportant(notice) ? m_ImpotantNotices : m_NormalNotices).push(notice);
    if (!IsVisible())
        CheckNoticeShow();
}

void NoticePanel::CheckNoticeShow() {
    // Normal notices wait until no important one is left; within a queue the order is that of
    // arrival. A notice already on display is not cut short.
    auto& queue = m_ImpotantNotices.empty() ? m_NormalNotices : m_ImpotantNotices;
    if (queue.empty())
        return;
    // Taken out before the pop, which destroys the element that front() refers to.
    const NoticeInfo notice = std::move(queue.front());
    queue.pop();

    Show(notice.message, ResManager::GetSysImage(IsImportant(notice) ? KeySysIconAlert : KeySysIconInfo));
    engine::Object& panel = GetObject();
    panel.MoveToFront();

    const engine::Vec2 shown(XLeftNoticePanel, panel.AnchoredPosition().y);
    // A left position of 20 and a width of 300 give a hidden x of -320.
    const engine::Vec2 hidden(-(XLeftNoticePanel + panel.SizeDelta().x), shown.y);
    // The start pose is set after Show and before the sequence, so the slide begins at the hidden
    // position and the fade at 0.
    panel.SetAnchoredPosition(hidden);
    SetAlpha(0);

    namespace tween = engine::tween;
    // Each Join runs beside the Append before it, so a notice takes 0.2 + 2 + 0.2 = 2.4 seconds,
    // or 3.4 for MostImpotant.
    tween::Sequence(this)
        .Append(tween::Fade(*this, 1, TimeFadeNotice))
        .Join(tween::AnchoredMove(panel, shown, TimeFadeNotice))
        .AppendInterval(notice.noticeType == NoticeType::MostImpotant ? TimeKeepMostImpotant : TimeKeepNotice)
        .Append(tween::Fade(*this, 0, TimeFadeNotice).SetEase(engine::Ease::InQuad))
        .Join(tween::AnchoredMove(panel, hidden, TimeFadeNotice))
        .OnComplete([this] {
            // Hide must come first: the other way round, it would hide the notice that
            // CheckNoticeShow has just shown.
            Hide();
            CheckNoticeShow();
        })
        .OnRealTime();
}

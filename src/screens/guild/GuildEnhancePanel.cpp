/*
 * Plays queued announcements one at a time, each as a sequence: fade in, message lines that add
 * up, a hold, fade out. A request starts playback only if none is running. After that, each
 * finished sequence hides the panel, calls its completion callback and takes the next entry, until
 * the queue is empty. A level-up also gets a mark and an arrow that rise while the lines appear.
 */
#include "screens/guild/GuildEnhancePanel.h"

#include "app/AppText.h"
#include "app/SoundPlayer.h"
#include "app/StringExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/widget/Image.h"
#include "ui/panels/HintPanel.h"

namespace tween = engine::tween;
using engine::Ease;

namespace {

// Seconds for each fade, for the wait before each line, and for the hold after the last. Three
// lines without a level-up take 0.2 + 3 * 0.3 + 0.5 + 0.2 = 1.8 seconds at the normal pace and
// 0.02 + 0.06 + 0.06 + 0.02 = 0.16 at the quick one.
struct Pace {
    float fadeTime;
    float lineTime;
    float holdTime;
};

constexpr Pace NormalPace{0.2f, 0.3f, 0.5f};
constexpr Pace QuickPace{0.02f, 0.02f, 0.06f};
/// With this many announcements waiting behind it, one plays quickly.
constexpr size_t QuickQueueLength = 2;
// The same at either pace, unlike the fades of the mark.
constexpr float MarkHoldTime = 0.5f;

// Local heights: the mark goes from 0 to 20 and on to 30, the arrow from -10 to 20 and on to 40,
// so the arrow travels further on both legs.
constexpr float MoveUpY = 20;
constexpr float MoveUpYMore = 30;
constexpr float MoveArrowGap = 10;

constexpr engine::Color ColorAlphaZero{1, 1, 1, 0};
constexpr engine::Color ColorUpArrow{1, 1, 1, 200 / 255.0f};
constexpr engine::Color ColorLevelUp = engine::White;

// Undoes the end state of an earlier run, which leaves the image at its top height. Only y
// changes; x and z stay as laid out.
void StartAt(engine::Image& image, float y) {
    engine::Object& object = image.GetObject();
    object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z});
    image.SetTint(ColorAlphaZero);
}

engine::Tween Rise(engine::Image& image, float y, engine::Color color, float seconds, Ease ease) {
    return tween::Sequence(&image)
        .Append(tween::Tint(image, color, seconds).SetEase(ease))
        .Join(tween::LocalMove(image.GetObject(), tween::Axis::Y, y, seconds).SetEase(ease));
}

} // namespace

REGISTER_COMPONENT(GuildEnhancePanel);

void GuildEnhancePanel::Bind(engine::Fields& fields) {
    BIND(imgLevelUp, imgUpArrow, pnlMessage);
}

void GuildEnhancePanel::ShowEnhance(bool isLvUpPlayer, std::optional<IndustryInfo> lvUpIndustry,
                                    std::vector<EnchantInfo> skills, engine::Callback<> onComplete) {
    m_EffectCache.push_back({isLvUpPlayer, std::move(lvUpIndustry), std::move(skills), std::move(onComplete)});
    if (!m_IsPlaying)
        PlayNext();
}

std::vector<std::string> GuildEnhancePanel::Lines(const EnhanceEffectInfo& effect) {
    using AppRes::Str;
    std::vector<std::string> lines;
    if (effect.isLvUpPlayer)
        lines.push_back(AppRes::ToTextNoBreak(Str::msg_player_lvup));
    if (effect.lvUpIndustry) {
        const std::string name = AppText::GetStrNoBreak(effect.lvUpIndustry->m_industry.name_key);
        lines.push_back(AppRes::ToFormat(Str::msg_industry_lvup, name));
    }
    for (const EnchantInfo& skill : effect.skills) {
        // The value is filled in first, so that the no-break conversion covers the finished text.
        const std::string text = FormatText(AppText::GetStr(skill.m_enchant.info_key), skill.m_enchant.value);
        lines.push_back(AppRes::ToFormat(Str::msg_get_merchant_skill, StringExtensions::ToNoBreak(text)));
    }
    return lines;
}

void GuildEnhancePanel::PlayNext() {
    // On an empty queue this turns false and ends the chain, so that the next ShowEnhance starts
    // playback again.
    m_IsPlaying = !m_EffectCache.empty();
    if (!m_IsPlaying)
        return;
    // Moved out before the pop, which destroys the queue's entry.
    const EnhanceEffectInfo effect = std::move(m_EffectCache.front());
    m_EffectCache.pop_front();
    // Counted after the pop, so the current one is left out. With three queued and none added, the
    // first leaves two behind and plays quickly, while the second leaves one and plays normally.
    const Pace pace = m_EffectCache.size() >= QuickQueueLength ? QuickPace : NormalPace;
    const bool isLevelUp = effect.isLvUpPlayer || effect.lvUpIndustry;

    imgLevelUp->GetObject().SetActive(isLevelUp);
    imgUpArrow->GetObject().SetActive(isLevelUp);
    // Made transparent before it is shown, so that it does not flash at full strength ahead of the
    // fade.
    SetAlpha(0);
    Show();
    GetObject().MoveToFront();
    pnlMessage->Hide();

    const engine::Tween sequence = tween::Sequence(this).OnRealTime();
    sequence.Append(tween::Fade(*this, 1, pace.fadeTime))
        .AppendCallback([this] {
            pnlMessage->Show();
            // Clears the previous announcement's text, which would otherwise stand there until the
            // first line arrives.
            pnlMessage->SetHintMessage("");
        })
        .Append(LineTicker(Lines(effect), pace.lineTime));
    // Joined before the hold is appended, so that the mark runs beside the lines and not beside
    // the hold.
    if (isLevelUp)
        sequence.Join(LevelUpMark(pace.fadeTime));
    sequence.AppendInterval(pace.holdTime)
        .Append(tween::Fade(*this, 0, pace.fadeTime).SetEase(Ease::InQuad))
        .OnComplete([this, onComplete = effect.onComplete] {
            // m_IsPlaying is still true during the callback, so a ShowEnhance made from it only
            // queues, and the PlayNext after it picks that entry up.
            Hide();
            engine::Guarded([&] { onComplete(); });
            PlayNext();
        });
}

engine::Tween GuildEnhancePanel::LevelUpMark(float fadeTime) {
    StartAt(*imgLevelUp, 0);
    StartAt(*imgUpArrow, -MoveArrowGap);
    return tween::Sequence(this)
        .Append(Rise(*imgLevelUp, MoveUpY, ColorLevelUp, fadeTime, Ease::OutQuad))
        .Join(Rise(*imgUpArrow, MoveUpY, ColorUpArrow, fadeTime, Ease::OutQuad))
        .AppendCallback([] { AppRes::Play(AppRes::Sound::Enhance); })
        .AppendInterval(MarkHoldTime)
        .Append(Rise(*imgLevelUp, MoveUpYMore, ColorAlphaZero, fadeTime, Ease::InQuad))
        .Join(Rise(*imgUpArrow, MoveUpYMore + MoveArrowGap, ColorAlphaZero, fadeTime, Ease::InQuad));
}

// Each step writes the whole text so far: lines A and B give A after one lineTime, and A above B
// after two. The callbacks capture the message by value, so each keeps its own stage while the
// loop goes on extending it.
engine::Tween GuildEnhancePanel::LineTicker(const std::vector<std::string>& lines, float lineTime) {
    const engine::Tween ticker = tween::Sequence(this);
    std::string message;
    for (const std::string& line : lines) {
        message += message.empty() ? line : "\n" + line;
        ticker.AppendInterval(lineTime).AppendCallback([this, message] {
            pnlMessage->SetHintMessage(message);
            AppRes::Play(AppRes::Sound::Skill);
        });
    }
    return ticker;
}

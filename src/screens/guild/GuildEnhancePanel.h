#pragma once

#include "engine/tween/Tween.h"
#include "rules/player/EnchantInfo.h"
#include "rules/player/IndustryInfo.h"
#include "ui/base/UIPanel.h"

#include <deque>

class HintPanel;

namespace engine {
class Image;
}

/// Announces level-ups and new trade skills over the home screen, on real time. Announcements never overlap: they
/// queue, and a long queue is hurried through.
class GuildEnhancePanel : public UIAlphaPanel {
public:
    void Bind(engine::Fields& fields) override;

    void ShowEnhance(bool isLvUpPlayer, std::optional<IndustryInfo> lvUpIndustry, std::vector<EnchantInfo> skills,
                     engine::Callback<> onComplete);
    bool IsPlaying() const { return m_IsPlaying; }

private:
    struct EnhanceEffectInfo {
        bool isLvUpPlayer = false;
        std::optional<IndustryInfo> lvUpIndustry;
        std::vector<EnchantInfo> skills;
        engine::Callback<> onComplete;
    };

    static std::vector<std::string> Lines(const EnhanceEffectInfo& effect);
    void PlayNext();
    engine::Tween LevelUpMark(float fadeTime);
    engine::Tween LineTicker(const std::vector<std::string>& lines, float lineTime);

    engine::Handle<engine::Image> imgLevelUp;
    engine::Handle<engine::Image> imgUpArrow;
    engine::Handle<HintPanel> pnlMessage;
    std::deque<EnhanceEffectInfo> m_EffectCache;
    bool m_IsPlaying = false;
};

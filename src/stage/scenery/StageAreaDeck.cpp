/*
 * Copies each background when it is first asked for, keeps the copy for later, and changes from
 * one to the next by fading. Show gets the copy through LoadStage and makes it the current one
 * before the fade starts, so Current already gives the new background while the old one is still
 * in sight.
 */
#include "stage/scenery/StageAreaDeck.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "stage/scenery/StageBackground.h"

void StageAreaDeck::Bind(engine::Fields& fields) {
    BIND(background);
}

const StageBackground* StageAreaDeck::FindTemplate(std::string_view assetName) const {
    for (const auto& original : background) {
        if (original->GetObject().Name() == assetName)
            return original;
    }
    return nullptr;
}

StageBackground& StageAreaDeck::LoadStage(const std::string& assetName, engine::Object& stage) {
    if (const auto cached = m_StageCache.find(assetName); cached != m_StageCache.end())
        return *cached->second;
    if (const StageBackground* original = FindTemplate(assetName))
        return *(m_StageCache[assetName] = &engine::Clone(*original, &stage));
    throw std::runtime_error("asset load error:" + assetName);
}

void StageAreaDeck::Show(const std::string& assetName, engine::Object& stage, float fadetime) {
    StageBackground& next = LoadStage(assetName, stage);
    if (&next == m_CurrentStageBG)
        return;
    // Ended before anything new is set, since both changes may write the alpha of the same
    // background, as when going back to the one just left.
    m_Change.Complete();

    StageBackground* old = std::exchange(m_CurrentStageBG, &next);
    next.SetIsVisible(true);
    next.SetAlpha(old ? 0 : 1);
    next.UpdateScroll();
    if (old) {
        // One after the other, so the old one stays opaque behind until the new one covers it: a
        // `fadetime` of 1 takes 2 in all.
        m_Change = engine::tween::Sequence(old)
                       .Append(engine::tween::Fade(next, 1, fadetime).SetEase(engine::Ease::Linear))
                       .Append(engine::tween::Fade(*old, 0, fadetime).SetEase(engine::Ease::Linear))
                       .OnComplete([old] { old->SetIsVisible(false); });
    }
}

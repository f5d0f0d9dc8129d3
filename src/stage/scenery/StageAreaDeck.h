#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <map>

class StageBackground;

/// The background templates of a stage, and the one of them that is on show.
class StageAreaDeck {
public:
    void Bind(engine::Fields& fields);

    StageBackground* Current() const { return m_CurrentStageBG; }
    bool Has(std::string_view assetName) const { return FindTemplate(assetName); }
    /// The first background shows at once. A later one fades in over `fadetime`, and then the one before fades out.
    /// Each is copied below `stage` when first needed. Throws when the deck has none of that name.
    void Show(const std::string& assetName, engine::Object& stage, float fadetime);

private:
    const StageBackground* FindTemplate(std::string_view assetName) const;
    StageBackground& LoadStage(const std::string& assetName, engine::Object& stage);

    std::vector<engine::Handle<StageBackground>> background;
    std::map<std::string, engine::Handle<StageBackground>> m_StageCache;
    engine::Handle<StageBackground> m_CurrentStageBG;
    engine::Tween m_Change;
};

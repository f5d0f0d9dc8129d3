/*
 * Passes one DesignData through the checks in turn, with a Runtime alive throughout, and returns
 * the findings gathered in it.
 */
#include "tools/content/Check.h"

#include "engine/scene/Runtime.h"
#include "tools/content/check/DesignChecks.h"

Findings Check(const std::filesystem::path& source) {
    const engine::Runtime runtime;
    DesignData data(source);
    CheckDesign(data);
    CheckGlyphs(data);
    CheckTableSprites(data);
    CheckTableTemplates(data);
    CheckCodeNames(data);
    CheckSceneTexts(data);
    return data.findings;
}

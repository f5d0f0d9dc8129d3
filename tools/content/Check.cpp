#include "tools/content/Check.h"

#include "engine/scene/Runtime.h"
#include "tools/content/check/DesignChecks.h"

Findings Check(const std::filesystem::path& source) {
    const engine::Runtime runtime;
    DesignData data(source);
    CheckDesign(data);
    CheckGlyphs(data);
    CheckTableSprites(data);
    CheckCodeNames(data);
    CheckSceneTexts(data);
    CheckTableTemplates(data);
    for (const std::string& clip : AppRes::ClipPaths()) {
        if (!engine::AudioClip::Find(clip))
            data.findings.push_back("sound/sounds.yaml: no clip for " + clip);
    }
    return data.findings;
}

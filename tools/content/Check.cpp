#include "tools/content/Check.h"

#include "app/SoundPlayer.h"
#include "tools/content/check/DesignChecks.h"

Findings Check(const std::filesystem::path& source) {
    DesignData data(source);
    CheckDesign(data);
    CheckGlyphs(data);
    CheckTableSprites(data);
    for (const std::string& clip : AppRes::ClipPaths()) {
        if (!engine::AudioClip::Find(clip))
            data.findings.push_back("sound/sounds.yaml: no clip for " + clip);
    }
    return data.findings;
}

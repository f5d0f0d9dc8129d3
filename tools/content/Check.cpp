#include "tools/content/Check.h"

#include "tools/content/check/DesignChecks.h"

Findings Check(const std::filesystem::path& source) {
    DesignData data(source);
    CheckDesign(data);
    CheckGlyphs(data);
    CheckTableSprites(data);
    return data.findings;
}

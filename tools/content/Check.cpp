#include "tools/content/Check.h"

Findings Check(const std::filesystem::path&) {
    Findings findings;
    return findings;
}

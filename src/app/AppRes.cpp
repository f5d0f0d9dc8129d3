/*
 * Finds language files, key names and texts by number, so the order of each enum must match that
 * of its table.
 */
#include "app/AppRes.h"

#include "app/AppText.h"

namespace AppRes {

const char* ToLangFile(Language language) {
    return AppTexts.at(static_cast<size_t>(language));
}

std::span<const std::string_view> StrKeys() {
// Each key in the list becomes its own name as a string, so a new key appears here without an
// edit.
#define APP_STR_NAME(key) #key,
    static constexpr std::string_view keys[] = {APP_STR_KEYS(APP_STR_NAME)};
#undef APP_STR_NAME
    return keys;
}

std::string ToText(Str key, int offset) {
    // The offset reaches a neighbouring member, so keys used this way must keep their order.
    return AppText::GetStr(static_cast<int>(key) + offset);
}

std::string ToTextNoBreak(Str key, int offset) {
    return AppText::GetStrNoBreak(static_cast<int>(key) + offset);
}

} // namespace AppRes

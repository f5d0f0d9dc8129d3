/*
 * Gives access to the installed rules, with an error instead of a null dereference.
 */
#include "data/IGameRules.h"

#include <stdexcept>

IGameRules& IGameRules::Get() {
    if (!s_Installed)
        throw std::runtime_error("the game rules are not installed");
    return *s_Installed;
}

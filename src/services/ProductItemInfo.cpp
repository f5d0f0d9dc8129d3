/*
 * Picks the store's text once it is there, and until then the game's text by key.
 */
#include "services/ProductItemInfo.h"

#include "app/AppText.h"

std::string ProductItemInfo::Title() const {
    return title.empty() ? AppText::GetStr(purchseItem.name_key) : title;
}

std::string ProductItemInfo::Description() const {
    return description.empty() ? AppText::GetStr(purchseItem.info_key) : description;
}

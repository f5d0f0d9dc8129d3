#pragma once

#include "data/player/DBTAvatarColor.h"
#include "data/table/CacheTable.h"

/// An avatar's look. The table is saved and loaded, but the game makes no avatars.
struct DBTAvatar {
    int avatar_id = 0;
    int head_id = 0;
    int body_equip_id = 0;
    int head_equip_id = 0;
    int ex1_equip_id = 0;
    int ex2_equip_id = 0;
    int bag_equip_id = 0;
    DBTAvatarColor color_hair;
    DBTAvatarColor color_skin_l;
    DBTAvatarColor color_skin_d;
    DBTAvatarColor color_eye;

    RECORD_FIELDS(avatar_id, head_id, body_equip_id, head_equip_id, ex1_equip_id, ex2_equip_id, bag_equip_id,
                  color_hair, color_skin_l, color_skin_d, color_eye)
    RECORD_KEY(int, avatar_id)
};

class DBTAvatarCache : public CacheTable<int, DBTAvatar> {
public:
    DBTAvatarCache() : CacheTable("dbt_avatar") {}
};

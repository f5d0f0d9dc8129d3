/*
 * Keeps the names of the game's fixed texts in one list and turns that list into the enum `Str`.
 * `APP_STR_KEYS` takes the name of another macro and applies it to the keys one after another, so
 * code that needs the keys in a different form, such as their spelling, can pass its own macro and
 * stay in step with the enum. A member's number is its place in the list, counted from 0:
 * `tap_to_play` is 0, `loading` is 1 and `msg_privacy_policy` is 2. `AppText::GetStr` takes such a
 * number, finds the key for it and looks up its text.
 */
#pragma once

// The keys that the code itself names. Series (`msg_advice01` and on) are reached by an offset, so order matters.
// clang-format off
#define APP_STR_KEYS(X) \
    X(tap_to_play) X(loading) X(msg_privacy_policy) X(privacy_policy) X(start_agree) X(terms_of_use) \
    X(msg_agree_tou) X(msg_agree_tou_privacy) X(policy_introduction) X(personalized_ad_caption) \
    X(personalized_ad_desc) X(firebase_analytics_caption) X(firebase_analytics_desc) X(appsflyer_caption) \
    X(appsflyer_desc) X(facebook_caption) X(facebook_desc) X(engine_analytics_caption) X(engine_analytics_desc) \
    X(about_collected_data) X(engine_optout_button) X(privacy) X(tracking_denied) X(play) X(pause) \
    X(msg_need_update) X(msg_app_update) X(open_store) X(decide) X(yes) X(no) X(next) X(later) X(ok) X(cancel) \
    X(accept) X(do_ok) X(do_get) X(do_reset) X(view_ad) X(use_gem) X(unknown) X(format_time_hm) X(format_time_ms) \
    X(format_time_min) X(format_x_num) X(format_day) X(format_days) X(name_gold) X(name_gem) X(home_shop) \
    X(home_organization) X(home_explore) X(home_guild) X(home_system) X(config) X(conf_sound) X(conf_bgm) \
    X(conf_low_power) X(conf_low_render) X(conf_digit) X(conf_language) X(lang_english) X(lang_japanese) \
    X(lang_simplified_chinese) X(lang_traditional_chinese) X(lang_spanish) X(digit_1a) X(digit_1k) X(msg_low_render) \
    X(link_developer) X(link_tutorial) X(msg_confirm_link) X(quest_daily) X(quest_weekly) X(quest_achievement) \
    X(quest_world) X(msg_loginbonus) X(msg_quest) X(caption_quest_obtain) X(caption_quest_obtain_all) \
    X(msg_quest_achieve_notice) X(msg_present) X(caption_present_obtain) X(caption_present_obtain_all) \
    X(caption_present_obtained) X(help) X(count_day) X(today) X(notice_conf_title) X(notice_conf_desc) \
    X(notice_title) X(notice_lets_go) X(notice_comeback) X(msg_review) X(review_good) X(review_bad) X(review_do) \
    X(share_def_msg) X(chara_merge) X(chara_party) X(msg_now_active) X(do_change_party) X(do_lvup) X(party_view) \
    X(party_change) X(deck) X(do_merge) X(msg_no_merge) X(chara_terminate) X(msg_chara_terminate) X(do_terminate) \
    X(caption_lv) X(caption_hp) X(caption_atk) X(caption_def) X(caption_agi) X(caption_skill) X(caption_talent) \
    X(caption_equip) X(msg_do_equip) X(msg_no_equipment) X(equip_main) X(equip_sub) X(daily_bonus) X(present) \
    X(stack_material) X(quest) X(infinity_tower) X(msg_unlock_function) X(explore_tower_lv) X(msg_player_dying) \
    X(msg_continue_ad) X(msg_continue_gem) X(msg_continue_free) X(do_revive) X(caption_time_bonus) \
    X(msg_get_time_bonus) X(msg_ad_use_time_bonus) X(msg_ad_free_time_bonus) X(caption_chara_drop) \
    X(msg_ad_use_chara_drop) X(msg_ad_free_chara_drop) X(msg_join_chara) X(msg_found_material) X(msg_no_found) \
    X(msg_get_material) X(msg_exbonus_ad) X(msg_exbonus_free) X(msg_no_material) X(msg_get_goldonly) \
    X(msg_unlock_fast) X(map_explore) X(map_build) X(map_scrap) X(map_upgrade) X(msg_lock_act_build) \
    X(msg_lock_building) X(msg_build_less_res) X(msg_scrap_less_res) X(guild_menu_inventory) X(guild_page_industry) \
    X(guild_page_materials) X(guild_menu_craft) X(unlocked_buildinds) X(caption_inventory) X(inventory_industry) \
    X(inventory_material) X(caption_drop_area) X(do_contract) X(do_research) X(caption_unlock_condition) \
    X(msg_no_unlock_condition) X(do_investment) X(do_craft) X(have_caption) X(caption_investment) \
    X(msg_craft_condition_industry) X(msg_craft_condition_town_lv) X(caption_title) X(title_none) X(caption_enchant) \
    X(msg_player_lvup) X(msg_industry_lvup) X(msg_get_merchant_skill) X(msg_unlock_enchant) X(msg_get_title) \
    X(msg_sell_material) X(draw_box) X(box_ad_rest) X(buy) X(restore) X(purchased) X(msg_not_available) \
    X(caption_days) X(caption_people) X(caption_clear_condition) X(caption_road_build) X(caption_exploration_rate) \
    X(caption_building) X(caption_destroy_hive) X(caption_last_ut) X(caption_town_lv) X(msg_pass_day) \
    X(msg_no_build_reward) X(do_world_slot) X(msg_use_world_slot) X(msg_liberate_world) X(caption_world_slot) \
    X(state_explore) X(state_liberated) X(do_remove_world) X(do_move_world) X(do_newworld) X(msg_remove_slot) \
    X(caption_new_world) X(caption_record) X(caption_chara_storage) X(msg_chara_limit) X(msg_chara_take) X(take_out) \
    X(msg_lock_tutorial) X(tuto_start_title01) X(tuto_start_hint01) X(tuto_expl_title01) X(tuto_expl_hint01) \
    X(tuto_expl_title02) X(tuto_expl_hint02) X(tuto_expl_title03) X(tuto_expl_hint03) X(tuto_expl_title04) \
    X(tuto_expl_hint04) X(tuto_expl_title05) X(tuto_expl_hint05) X(tuto_expl_title06) X(tuto_expl_hint06) \
    X(tuto_expl_title07) X(tuto_expl_hint07) X(tuto_organ_title01) X(tuto_organ_hint01) X(tuto_organ_title02) \
    X(tuto_organ_hint02) X(tuto_organ_title03) X(tuto_organ_hint03) X(tuto_organ_title04) X(tuto_organ_hint04) \
    X(tuto_gacha_title01) X(tuto_gacha_hint01) X(tuto_guild_title01) X(tuto_guild_hint01) X(tuto_guild_title02) \
    X(tuto_guild_hint02) X(tuto_guild_title03) X(tuto_guild_hint03) X(tuto_guild_title04) X(tuto_guild_hint04) \
    X(tuto_build_title01) X(tuto_build_hint01) X(tuto_result_title01) X(tuto_result_hint01) X(tuto_result_title02) \
    X(tuto_result_hint02) X(tuto_result_title03) X(tuto_result_hint03) X(tuto_share_title01) X(tuto_share_hint01) \
    X(msg_advice01) X(msg_advice02) X(msg_advice03) X(msg_advice04) X(msg_advice05) X(msg_advice06) \
    X(msg_hint_explore01) X(msg_hint_quest01) X(msg_hint_quest02) X(msg_hint_chara_detail01) \
    X(msg_hint_chara_detail02) X(msg_hint_chara_detail03) X(msg_hint_party01) X(msg_hint_party02) \
    X(msg_hint_merge01) X(msg_hint_merge02) X(msg_hint_shop01) X(msg_hint_shop02) X(msg_hint_system01) \
    X(msg_hint_system02) X(msg_hint_in_explore01) X(msg_hint_in_explore02) X(msg_hint_in_explore03) \
    X(msg_hint_failed01) X(msg_hint_failed02) X(msg_hint_failed03) X(msg_hint_failed04) X(msg_hint_login01) \
    X(name_enemy) X(name_boss) X(msg_page_not_opened)
// clang-format on

namespace AppRes {

/// A fixed text. The member's name is its key in the language tables.
enum class Str {
// Turns one key into one enumerator: `X(loading)` in the list becomes `loading,`. The comma
// belongs to the macro because the list puts only spaces between its entries, and the comma left
// after the last member is allowed in an enum. A key therefore has to be a valid C++ identifier
// and no keyword, and a key entered twice stops the build, since an enum can't declare the same
// name twice. Only the next line needs the macro; undefining it afterwards keeps it out of the
// files that include this one and lets the name be defined again.
#define APP_STR_MEMBER(key) key,
    // Members get no explicit values, so the order of the list alone sets the numbers. A key put
    // in the middle moves the ones after it up by one: code that uses the names follows after a
    // rebuild, a number stored elsewhere does not. A series must stay unbroken and in rising
    // order: `msg_advice01` plus 2 is `msg_advice03` only while `msg_advice02` stands between
    // them. A new `msg_advice07` thus belongs straight after `msg_advice06`. The list is one
    // logical line joined by backslashes, so a `//` comment inside it would swallow the keys that
    // follow.
    APP_STR_KEYS(APP_STR_MEMBER)
#undef APP_STR_MEMBER
};

} // namespace AppRes

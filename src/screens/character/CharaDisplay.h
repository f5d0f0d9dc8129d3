#pragma once

#include <cstdint>
#include <string>

class CharaStatus;
class IconPanel;
class UIButton;
struct DBMCharacter;
struct TalentInfo;
namespace engine {
class Image;
class Text;
} // namespace engine

/// How every screen shows a character.
namespace CharaDisplay {

/// The portrait in the frame of its rarity.
void ShowIcon(IconPanel& panel, const DBMCharacter& master, int rarity, std::string caption = {});
void ShowIcon(IconPanel& panel, const CharaStatus& status, std::string caption = {});
/// The name, icon and colour of the character's kind.
void ShowKind(engine::Text& label, engine::Image& icon, engine::Image& bar, const DBMCharacter& master);
/// The price of `levels` more levels. The button reacts if the gold covers it and the level cap allows them all.
void ShowLevelUp(UIButton& button, engine::Text& price, const CharaStatus& status, int levels, int64_t gold);
/// How full the roster is, in red once it has no room.
void ShowSpace(engine::Text& label, int now, int max);

std::string Name(const CharaStatus& status);
std::string LevelText(const CharaStatus& status);
std::string TalentText(const TalentInfo& talent);

} // namespace CharaDisplay

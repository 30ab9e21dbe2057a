// The rules of the PelkaBoard that its scene and the growth screen share: the status total with the board's bonus,
// where a panel sits, what it shows, whether it can be opened, and how far the board may move and zoom.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/item/item_data.h"
#include "data/item/item_def.h"
#include "data/pelka_board/pelka_board_bonus_param.h"
#include "engine/base/geometry.h"

class CharaPackData;

namespace PelkaBoardRules {

// The growth screen's status total: the character's own total and the board's, each rounded by itself, so that
// 1004 hp and 4 from the board give 804 + 4 and not the 807 of 1008 hp.
int StatusWithBoard(const PrjUtil::ParamPreset& own, const PelkaBoardBonusParam& board);
// The same for a character's own parameters, without photos or bonus characters; only the board's share without her
// data.
int StatusWithBoard(const CharaPackData& cpd, const PelkaBoardBonusParam& board);
// With the board of her attribute, as the player has opened it.
int StatusWithBoard(const CharaPackData& cpd);

// Rows of panels 130 apart, each area a wedge in its own direction, starting 130 from the start point.
inline constexpr float kPanelPitch = 130;
float AreaAngle(int areaId);
// The panel's place on the board for its index in the area (1 is the first), y up.
Vec3 PanelPosition(int areaId, int index);

// The sprite number of a panel's kind: 1 to 7 for the parameters, 10 to 12 for a character, a photo or another
// item, 0 for nothing to show (a blank panel, or an item that the tables lack).
int GetBonusIcon(PelkaBoardBonusType type, std::optional<ItemDef::Kind> bonusItemKind);
// "體力" and the like for the icons 1 to 7, empty for the others.
std::string BonusLabel(int icon);
// Points for 1 to 3, percent with a decimal only when it has one for 4 to 7: 15 gives "1.5%", 20 "2%".
std::string BonusValueText(int icon, int value);
// The banner of an opened item panel: the name, "3個" for more than one, and "獲得".
std::string ItemResultText(const std::string& itemName, int count);
// A panel that costs one of these gems is drawn as a star.
bool IsStarPanel(const std::vector<ItemInput>& costs);

// The drawn panels of one area by index, with what the walk needs of each.
struct DrawnPanel {
  int parentId = 0;  // 0 or less: on the start point.
  bool lit = false;
};
using DrawnArea = std::map<int, DrawnPanel>;
// Whether the panel is drawn at all: an area's first panel, or one that names a parent.
bool IsDrawn(int index, int parentId);
// Every panel from the parent up to the start point is drawn and lit. Data whose parents go round in a circle
// never reaches the start.
bool IsReachable(const DrawnArea& area, int index);
bool HoldsAll(const std::vector<ItemInput>& costs, const std::function<int(int itemId)>& held);

// What the open window's Open button says; empty when the panel can be opened.
std::string OpenCaution(bool lit, bool reachable, bool affordable);

// The bounding box of the drawn panels, widened by the margin.
struct BoardBox {
  Vec2 min{};
  Vec2 max{};
};
inline constexpr float kBoardMargin = 38;
inline constexpr float kMaxBoardScale = 2;
// At least the scale that makes the board as wide as the screen, at most 2; a board too narrow for both gets 2.
float ClampBoardScale(float wanted, const BoardBox& box);
// Keeps the screen over the board, whose place is that of its start point from the screen's centre; on an axis where
// the board is smaller than the screen, the board is centred.
Vec2 ClampBoardPosition(Vec2 wanted, float scale, const BoardBox& box);

// An area can be reset once one of its opened panels gives a parameter.
bool HasParameterBonus(PelkaBoardBonusType type);

}  // namespace PelkaBoardRules

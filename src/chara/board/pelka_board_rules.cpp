/*
 * Works out where panels sit, what they show, whether they can be opened and how far the board may
 * move, keeping no changing state between calls. AreaAngle feeds PanelPosition, and the box around
 * the placed panels then limits zoom and position. The scale has to be clamped before the
 * position, whose limits depend on it. GetBonusIcon's number in turn selects the label and the
 * format of the value, while the results of IsReachable and HoldsAll are what OpenCaution turns
 * into the button's text.
 */
#include "chara/board/pelka_board_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/chara/chara_pack_data.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "engine/base/collections.h"
#include "ui/text/amount_text.h"

namespace PelkaBoardRules {

namespace {

// The board is laid out for a screen of 1280 by 720, of which the menu bar takes the top 72.
constexpr float kScreenHalfWidth = 640;
constexpr float kScreenHalfHeight = 360;
constexpr float kMenuBarHeight = 72;
constexpr float kRowRise = 0.866F;  // Rows are 130 across and 112.58 outward, a triangle's height.
constexpr int kFirstStarGem = 15001;
constexpr int kLastStarGem = 15006;

// The limits cross when the board is smaller than the screen on that axis. That case must be
// handled first, since std::clamp is undefined for low above high.
float Between(float wanted, float low, float high) {
  if (low > high) return (low + high) / 2;
  return std::clamp(wanted, low, high);
}

}  // namespace

int StatusWithBoard(const PrjUtil::ParamPreset& own, const PelkaBoardBonusParam& board) {
  return own.totalParam() + board.PelkaStatus();
}

int StatusWithBoard(const CharaPackData& cpd, const PelkaBoardBonusParam& board) {
  if (!cpd.dynamicData) return board.PelkaStatus();
  return StatusWithBoard(PrjUtil::CalcParamByChara(*cpd.dynamicData), board);
}

int StatusWithBoard(const CharaPackData& cpd) {
  if (!cpd.staticData) return StatusWithBoard(cpd, PelkaBoardBonusParam{});
  return StatusWithBoard(cpd, DataManager::DmPelkaBoard().BonusOf(cpd.staticData->baseData.attribute));
}

// Degrees counter-clockwise from the right, 60 apart: area 3 points right and area 1 up to the
// right. An unknown id gets 0, the direction of area 3.
float AreaAngle(int areaId) {
  static const std::map<int, float> kAngles = {{1, 60}, {2, -60}, {3, 0}, {4, -120}, {5, 120}, {6, 180}};
  return ValueOr(kAngles, areaId, 0.0F);
}

Vec3 PanelPosition(int areaId, int index) {
  // Row r holds r + 1 panels: index 1 is row 0, 2 and 3 row 1, 4 to 6 row 2.
  int row = 0;
  int first = 1;
  while (index >= first + row + 1) {
    first += row + 1;
    ++row;
  }
  // Index 5 gives first 4, row 2 and inRow 1, so across is 0 and along is 0.866 * 260 + 130 =
  // 355.16; in area 3 that is (355.16, 0). Index 4 has across -130 and sits at y 130, so that row
  // runs downward.
  const int inRow = index - first;
  const float d = kPanelPitch * static_cast<float>(row);
  const float across = -d / 2 + kPanelPitch * static_cast<float>(inRow);
  const float along = kRowRise * d + kPanelPitch;
  const float angle = glm::radians(AreaAngle(areaId));
  return {across * std::sin(angle) + along * std::cos(angle), along * std::sin(angle) - across * std::cos(angle), 0};
}

int GetBonusIcon(PelkaBoardBonusType type, std::optional<ItemDef::Kind> bonusItemKind) {
  const int number = ToInt(type);
  if (number >= ToInt(PelkaBoardBonusType::Hp) && number <= ToInt(PelkaBoardBonusType::TryDamage)) return number;
  if (type != PelkaBoardBonusType::Item || !bonusItemKind) return 0;
  if (*bonusItemKind == ItemDef::Kind::CHARA) return 10;
  if (*bonusItemKind == ItemDef::Kind::PHOTO) return 11;
  return 12;
}

std::string BonusLabel(int icon) {
  static const std::map<int, std::string> kLabels = {{1, "體力"},    {2, "攻擊"},    {3, "防禦"}, {4, "迴避"},
                                                     {5, "Beat!!!"}, {6, "Action!"}, {7, "Try!!"}};
  return ValueOr(kLabels, icon);
}

std::string BonusValueText(int icon, int value) {
  if (icon < ToInt(PelkaBoardBonusType::Avoid)) return AmountText(value);
  // The value counts tenths of a percent: 105 splits into 10 and 5 and gives "10.5%".
  std::string text = std::to_string(value / 10);
  if (value % 10 > 0) text += "." + std::to_string(value % 10);
  return text + "%";
}

std::string ItemResultText(const std::string& itemName, int count) {
  return itemName + (count >= 2 ? AmountText(count) + "個" : "") + "獲得";
}

bool IsStarPanel(const std::vector<ItemInput>& costs) {
  return std::ranges::any_of(
      costs, [](const ItemInput& cost) { return cost.itemId >= kFirstStarGem && cost.itemId <= kLastStarGem; });
}

bool IsDrawn(int index, int parentId) { return index < 2 || parentId >= 1; }

// Climbs from the panel to the start point without asking whether the panel itself is lit. With
// parents 4 to 2 to 1 to 0, panel 4 needs 2 and 1 lit. The walked set ends a circle such as 2 to 3
// to 2, which would otherwise loop forever if both are lit.
bool IsReachable(const DrawnArea& area, int index) {
  std::set<int> walked;
  for (auto panel = area.find(index); panel != area.end();) {
    if (!walked.insert(panel->first).second) return false;
    if (panel->second.parentId < 1) return true;
    panel = area.find(panel->second.parentId);
    if (panel == area.end() || !panel->second.lit) return false;
  }
  return false;
}

// An entry with item 0 costs nothing, and an empty list counts as held.
bool HoldsAll(const std::vector<ItemInput>& costs, const std::function<int(int itemId)>& held) {
  return std::ranges::all_of(
      costs, [&held](const ItemInput& cost) { return cost.itemId == 0 || held(cost.itemId) >= cost.num; });
}

std::string OpenCaution(bool lit, bool reachable, bool affordable) {
  if (lit) return "已解放";
  if (!reachable) return "尚未解放";
  return affordable ? "" : "所需道具不足";
}

float ClampBoardScale(float wanted, const BoardBox& box) {
  const float width = box.max.x - box.min.x;
  const float least = width > 0 ? 2 * kScreenHalfWidth / width : kMaxBoardScale;
  // The maximum is applied last so that it wins: a board 400 wide would need 3.2 to fill the
  // screen and gets 2. At 1600 wide the least is 0.8, so a wanted 0.5 becomes 0.8.
  return std::min(std::max(wanted, least), kMaxBoardScale);
}

Vec2 ClampBoardPosition(Vec2 wanted, float scale, const BoardBox& box) {
  // The board's right edge stays right of the screen's and its left edge left of it; its top stays above the menu
  // bar's foot and its bottom below the screen's.
  return {Between(wanted.x, kScreenHalfWidth - box.max.x * scale, -kScreenHalfWidth - box.min.x * scale),
          Between(wanted.y, kScreenHalfHeight - kMenuBarHeight - box.max.y * scale,
                  -kScreenHalfHeight - box.min.y * scale)};
}

// The same range that GetBonusIcon maps to icons 1 to 7; item panels fall outside it.
bool HasParameterBonus(PelkaBoardBonusType type) {
  return ToInt(type) >= ToInt(PelkaBoardBonusType::Hp) && ToInt(type) <= ToInt(PelkaBoardBonusType::TryDamage);
}

}  // namespace PelkaBoardRules

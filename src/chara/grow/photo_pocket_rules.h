// The rules of the growth screen's photo pocket tab and of the exchange of a friend's spare gems, as plain
// functions: which pocket a step raises, the pockets' texts, the case of the tab, and the exchange's figures.
#pragma once

#include <string>

#include "chara/grow/sel_chara_grow_tab.h"
#include "data/chara/chara_dynamic_data.h"

namespace chara_grow {

inline constexpr int kPocketCount = CharaDynamicData::kPhotoPocketCount;
// From this step on the exchange no longer warns that gems are gone for good.
inline constexpr int kLastWarnedStep = 11;
inline constexpr int kLargeStardustItemId = 30104;
inline constexpr int kSmallStardustItemId = 30119;

// The pocket that the step after `totalStep` raises.
int RaisedPocket(int totalStep);
// The step an information window shows: hers, or the next one, never beyond the last.
int PreviewStep(int totalStep, bool next, int stepMax);
// The pocket that carries the miracle trait's mark, or -1.
int MiracleMarkPocket(int spAbilityRelPp);

// "3/5", or the owned count in red while it is short.
std::string GemCountText(int owned, int cost);
// "相片口袋[2] Lv.3", "相片口袋[4] 未解放".
std::string PocketNameText(int pocket, int level);
// One line a multiplier that counts: "體力 x1.20\n".
std::string PocketInfoText(const CharaDynamicData::PPParam& pocket);
std::string PocketStepText(int step, int stepMax);
std::string PocketResultTitle(int raisedPocket);

// What the photo pocket tab shows besides its buttons.
NAMED_ENUM(PocketCase, Plain, AllOpen, AtMax);
PocketCase PocketCaseOf(int totalStep, int stepMax, bool fourthOpen);

// Whether the exchange first warns that gems cannot come back.
bool WarnsBeforeExchange(bool confirmed, int totalStep);

// What an exchange gives and receives (the growth screen's RefParam), on the rank-up or the photo pocket tab.
struct ExchangeInput {
  TabType tab = TabType::PhotoPocket;
  int hold = 0;        // Rank items that the ranks above still take.
  int ownedLeft = 0;   // Her gems or rank items.
  int ownedRight = 0;  // The stardust.
  int rate = 1;        // The gems' rate; rank items go one for one.
  std::string rightName;
};
struct ExchangeValues {
  std::string title;
  std::string rateText;
  int rate = 1;
  int leftCount = 0;  // What is given.
  int rightCount = 0;
  std::string leftInfo;  // Above the left count.
  std::string leftTexture;
  std::string leftCategory;
  int leftBefore = 0;
  int leftAfter = 0;
  int rightBefore = 0;
  int rightAfter = 0;
};
ExchangeValues RefParam(const ExchangeInput& in);
std::string ExchangeReport(int beforeCount, const std::string& beforeName, int afterCount,
                           const std::string& afterName);

}  // namespace chara_grow

// The wild-release tab's rules as plain functions over one stage's slots: what release all takes and costs, which
// button stands, whether a release steps the stage up, which slots are sent, and the lines that tell the gains.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/chara/chara_pack_data.h"
#include "data/chara/param_preset.h"

namespace chara_grow {

// One slot of the stage in progress.
struct WildSlot {
  int itemId = 0;
  int need = 0;
  int gold = 0;
  bool released = false;
};

// One entry of the release-all list: the item, how many and the coins.
struct PromoteItem {
  int id = 0;
  int num = 0;
  int cost = 0;
  bool operator==(const PromoteItem&) const = default;
};

// How many of an item the player owns.
using OwnedCount = std::function<int(int itemId)>;

// The index of the stage shown: a fully promoted friend keeps showing her last stage.
int GetPromoteNum(int promoteNum, int stageCount);
// The slots of that stage with her flags; none for a friend without stages.
std::vector<WildSlot> WildSlotsOf(const CharaPackData& chara);

// One entry an item kind, in the order the kinds first appear: the need summed over the slots not yet released and
// the coins of the kind's first slot.
std::vector<PromoteItem> CreatePromoteItemList(const std::vector<WildSlot>& slots);
// Every unreleased slot, in slot order, whose kind is covered whole by what is owned: a kind goes all or nothing.
std::vector<PromoteItem> WildReleaseDispItemList(const std::vector<WildSlot>& slots, const OwnedCount& owned);
// Release all pays the listed slots; the wild release every unreleased slot.
int GetCostGoldTogetherEquip(const std::vector<PromoteItem>& list);
int GetCostGoldWildRelease(const std::vector<WildSlot>& slots);
int UnreleasedCount(const std::vector<WildSlot>& slots);

// Which of the two buttons stands, and whether it works.
struct WildButtons {
  bool wildRelease = false;  // Btn_OpenComp in place of Btn_OpenAll.
  bool enabled = false;
};
WildButtons ChooseWildButtons(const std::vector<WildSlot>& slots, const std::vector<PromoteItem>& list);

// Release all steps the stage up when what is owned pays every unreleased slot in slot order.
bool IsPromoteStepUp(const std::vector<WildSlot>& slots, const OwnedCount& owned);
// The slots sent: the selected one alone, or every unreleased slot whose kind the confirmation shows.
std::vector<int> ReleasePositions(const std::vector<WildSlot>& slots, bool single, int selected,
                                  const std::vector<int>& shownKinds);

// What releasing one slot adds: her stats with the slot's flag set, less those without it.
PrjUtil::ParamPreset SlotGain(const CharaDynamicData& dd, int slot);
// The selected slot's lines for each positive gain, in the panel's order ("體力  +216", "迴避  +0.5%").
std::vector<std::string> SlotGainLines(const PrjUtil::ParamPreset& gain);
// The ticker's lines after a single release, in its own order ("體力 +216").
std::vector<std::string> TickerLines(const PrjUtil::ParamPreset& before, const PrjUtil::ParamPreset& after);

// What a step-up to `promoteNum` unlocks, told after its result.
enum class WildNotice { kNone, kTrait, kIcon };
WildNotice NoticeAfter(int promoteNum);

}  // namespace chara_grow

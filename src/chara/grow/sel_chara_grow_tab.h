// SelCharaGrowTab: what the growth screen asks of each of its six tab holders (level-up, wild release, rank-up,
// miracle, photo pocket, bond). The frame owns the tab group, the shared buttons and the coins; a holder owns its
// content object, its windows and its flows, and tells the frame through SelCharaGrowHost what to show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/chara/chara_grow_names.h"
#include "data/chara/chara_pack_data.h"
#include "data/item/item_data.h"
#include "engine/base/enums.h"
#include "engine/base/ref.h"
#include "engine/base/routine_host.h"
#include "engine/base/shared.h"

class Node;
class RenderTextureChara;

namespace chara_grow {

struct WindowTokuseiInfo;

// The tab index of the tab group equals the member value.
NAMED_ENUM(TabType, LevelUp, WildRelease, RankUp, MiracleUp, PhotoPocket, Kizuna);
inline constexpr int kTabCount = 6;

// The screen's template, and the holder of each tab's content in it, by tab: where the controller finds them and the
// offline template test binds the tabs' views.
inline constexpr std::string_view kScreen = "SceneCharaEdit/GUI/Prefab/GUI_CharaGrow";
inline constexpr std::string_view kTabContents[kTabCount] = {
    "CharaGrow_Main/Main/Right/LevelUp", "CharaGrow_Main/Main/Right/WildRelease",
    "CharaGrow_Main/Main/Right/RankUp",  "CharaGrow_Main/Main/Right/ArtsLv",
    "CharaGrow_Main/Main/Right/Photo",   "CharaGrow_Main/Main/Right/HeartLimitOpen"};
// The tabs' words, in the order of the tabs.
inline constexpr std::string_view kTabNames[kTabCount] = {CharaGrowNames::kLevelUp,     CharaGrowNames::kWildRelease,
                                                          CharaGrowNames::kRankUp,      CharaGrowNames::kMiracle,
                                                          CharaGrowNames::kPhotoPocket, CharaGrowNames::kBond};
inline constexpr std::string_view kLimitOpen = "CharaGrow_Main/Main/Right/LvLimitOpen";

// The life cycle of every growth action, on the frame's one shared value.
NAMED_ENUM(EffectStatus, None, ReqServer, Execute, Result, ResultEnd, Finished);

// The shared buttons that the frame routes to the open tab.
enum class GrowButton { kLeft, kRight, kRightExchange, kLimitOpen, kConversion };

// How the strengthen buttons stand for a tab; `shown` false hides a button.
struct StrengthButtons {
  bool leftEnabled = false;
  bool rightEnabled = false;
  bool exchangeShown = false;
  bool exchangeEnabled = false;
};

// The frame's side, for the holders.
class SelCharaGrowHost {
 public:
  virtual int CurrentCharaId() const = 0;
  // The player's record of that character; none when she has no such character.
  Shared<CharaPackData> CurrentChara() const;
  virtual EffectStatus GetEffectStatus() const = 0;
  virtual void SetEffectStatus(EffectStatus status) = 0;
  // Refreshes the main view from the stored character; with `resetTab`, back on the level-up tab.
  virtual void CharaGrowSetup(int charaId, bool resetTab) = 0;
  // The parameter panel only, for a preview.
  virtual void UpdateCharaParameter() = 0;
  // The coins, the maximum information and the buttons for the open tab, after a change of a holder's selection.
  virtual void RefreshTabFrame() = 0;
  // Greys the strengthen buttons while a release that they started is out; the next refresh sets them again.
  virtual void DisableStrengthButtons() = 0;
  // Starts a growth flow in the holder's sequence slot; the frame steps the slots in their fixed order.
  virtual void StartSequence(TabType tab, Routine sequence) = 0;
  // Starts the effect of one of the frame's windows in the window's own slot, stepped as the sequences are; its end
  // finishes the effect in that frame.
  virtual void StartEffect(RoutineHandle& slot, Routine effect) = 0;
  // The render-texture figure of the main view; empty before the screen has made one.
  virtual Ref<RenderTextureChara> Figure() const = 0;
  // The guide runs the screen: its requests are held back, and some flows show fixed figures.
  virtual bool IsTutorialMode() const = 0;
  // Tells the guide that the player has touched what it pointed at.
  virtual void SetTouchRect(bool value) = 0;
  // Where the items of the tab's next step come from (its left button): the single-item window for the first item,
  // or the multiple-item window with item `index` selected. Each entry is an item and the count the step needs. The
  // frame remembers the opening, and opens it again when the player comes back from a quest or shop it led to.
  virtual void OpenItemWindow(std::vector<ItemInput> itemList, bool isMulti, int index) = 0;
  // The news of a trait that a step unlocked, shared by the tabs whose steps unlock one.
  virtual WindowTokuseiInfo& TraitWindow() = 0;

 protected:
  ~SelCharaGrowHost() = default;
};

// One tab of the growth screen.
class SelCharaGrowTab {
 public:
  virtual ~SelCharaGrowTab() = default;

  virtual TabType Type() const = 0;
  // What the tab group's tab shows while it is open; the frame hides the others.
  virtual Ref<Node> Content() const = 0;
  // The tab's line above its content.
  virtual std::string TabInfoText(const CharaPackData& chara) const = 0;
  virtual std::string ButtonLText() const { return "獲得方式"; }
  // The tab became the open one (the frame has set its texts): refresh what it shows.
  virtual void OnSwitch(const CharaPackData& chara) = 0;
  // Also refreshes what the buttons depend on.
  virtual StrengthButtons GetStrengthButtons(const CharaPackData& chara) = 0;
  // Coins the tab's next action needs; 0 shows "-".
  virtual int NeedGold(const CharaPackData& chara) const = 0;
  // The maximum text when the tab's growth is exhausted.
  virtual std::optional<std::string> MaxInfo(const CharaPackData& chara) const = 0;
  // The level-up tab's limit release stands in place of the maximum.
  virtual bool InLimitCase(const CharaPackData& /*chara*/) const { return false; }
  // Shows that panel and tells the coins of its step (0 for none).
  virtual int ShowLimitPanel(const CharaPackData& /*chara*/) { return 0; }
  virtual void OnClickButton(GrowButton button, const CharaPackData& chara) = 0;
  // The character changed or a flow ended: forget what was chosen.
  virtual void ClearSelection() {}

  // The guide's hooks on a tab that it walks through: the control it points at, whether the confirmation that control
  // opens has finished opening, and a button of that window by its index. Empty where the tab has none.
  virtual Ref<Node> GuideButton() const { return nullptr; }
  virtual bool FinishedOpenConfirmationWindow() const { return false; }
  virtual Ref<Node> GetWindowButtonRectTransform(int /*index*/) const { return nullptr; }
  // While set, switching to the tab keeps its chosen slot: the way back from an item window that was opened for it.
  virtual void KeepCurrentSlot(bool /*keep*/) {}
};

}  // namespace chara_grow

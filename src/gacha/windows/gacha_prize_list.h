// GachaPrizeList: what the gacha's rate and box windows share: the order of the prize lists, the rarity headings, the
// captions and rate texts, and the rows that show one prize.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/gacha/gacha_static_data.h"
#include "data/gacha/probability_data.h"
#include "engine/base/callback.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CharaStaticData;

namespace GachaPrizeList {

using Element = ProbabilityData::Element;
using Type = ProbabilityData::Type;
using Category = ProbabilityData::Category;

// The parts that both windows instantiate.
inline constexpr std::string_view kFrameTemplate = "SceneGacha/GUI/Prefab/GachaInfo_Parts01";
inline constexpr std::string_view kHeadingTemplate = "SceneGacha/GUI/Prefab/GachaInfo_Parts02";
inline constexpr std::string_view kPrizeRowTemplate = "SceneGacha/GUI/Prefab/GachaInfo_Parts03";

// The kinds in the order in which every list and table takes them.
inline constexpr Type kTypeOrder[] = {Type::Chara, Type::Photo, Type::TreeHouseFurniture, Type::Item};

// Rules on values.

// The rarity of a prize is that of its first rate line; 0 without one.
int RarityOf(const Element& element);
// Characters and photos are headed by stars, furniture and items by rarity letters.
bool IsStarStyle(Type type);
// A prize that the box no longer holds.
bool IsDrawnOut(const Element& element);
// The number of star images shown for a rarity, of four.
int StarsShown(int rarity);

// The lists of the rate window's tabs: rarity descending, then sortNum and item_id ascending, item_num descending. In
// a box's Other list, within a rarity, the prizes still in the box come before the drawn-out ones.
std::vector<Element> SortedForTab(const std::vector<Element>& elements, bool boxOther);
// The box window's featured prizes: rarity descending, then sortNum, item_id and item_num all ascending.
std::vector<Element> SortedBoxPickUp(const std::vector<Element>& elements);
// The box window's other prizes of one kind, in the tab order, split into those still in the box and the others.
struct BoxSplit {
  std::vector<Element> remaining;
  std::vector<Element> drawnOut;
};
BoxSplit SortedBoxOther(const std::vector<Element>& elements);
// "提供一覧": the remaining prizes of every kind in kind order, then the drawn-out ones of every kind.
std::vector<Element> BoxContentsOrder(const std::vector<BoxSplit>& byKind);

// Where a rarity heading goes before the element at each index of a sorted list: before the first, and before each
// one whose rarity is lower than that of the last heading.
std::vector<bool> HeadingBefore(const std::vector<Element>& sorted);

// The character that a character item stands for, or none.
Shared<CharaStaticData> CharaOf(int itemId);
// The furniture window that a long press on a furniture prize opens.
void OpenTreeHouseFurnitureWindow(int itemId);
// The furniture detail window; `closed` runs when it is shut, or at once for an id without furniture.
void ShowTreeHouseFurniture(int itemId, Callback<> closed);

// The gacha's limited and new marks for a prize; without its item row neither shows.
struct Marks {
  bool limited = false;
  bool isNew = false;
};
Marks MarksOf(const GachaStaticData& gacha, int itemId);
const GachaItemdata* FindItemRow(const GachaStaticData& gacha, int itemId);

// The guarantee captions: "☆4以上確定時" or "SR以上確定時" in the rarity-4 mode, "☆3..." or "R..." otherwise.
std::string StarCaption(bool decidedFour);
std::string LetterCaption(bool decidedFour);

// Views of the parts.

// A titled frame that holds rows.
struct TabInnerFrameGUI : View<TabInnerFrameGUI> {
  static constexpr ViewPlace kPlaces[] = {{kFrameTemplate, ""}};
  using View::View;

  Ref<Node> baseObj = Bind("");
  Ref<CguiImageCtrl> Base = Bind<CguiImageCtrl>("Base");
  Ref<CguiTextCtrl> Title = Bind<CguiTextCtrl>("Base/Title");
};

// A rarity heading: four stars or the rarity letters.
struct RarityStarBar : View<RarityStarBar> {
  static constexpr ViewPlace kPlaces[] = {{kHeadingTemplate, ""}};
  using View::View;

  Ref<Node> IconAllObj = Bind("Icon_All");
  std::vector<Ref<Node>> IconAllList = BindList<Node>("Icon_All/Icon");
  Ref<CguiTextCtrl> RarityText = Bind<CguiTextCtrl>("Txt_Rarity");
};

// One prize with its rates, or in the box window with its count left.
struct ItemInfoLabelGUI : View<ItemInfoLabelGUI> {
  static constexpr ViewPlace kPlaces[] = {{kPrizeRowTemplate, ""}};
  using View::View;

  Ref<Node> baseObj = Bind("");
  Ref<Node> IconAllObj = Bind("Base/Icon_All");
  std::vector<Ref<Node>> IconAllList = BindList<Node>("Base/Icon_All/Icon");
  Ref<CguiTextCtrl> RarityText = Bind<CguiTextCtrl>("Base/Txt_Rarity");
  Ref<CguiTextCtrl> RateNormal = Bind<CguiTextCtrl>("Base/Num01");
  Ref<CguiTextCtrl> RateDecided3 = Bind<CguiTextCtrl>("Base/Num02");
  Ref<CguiTextCtrl> RateDecidedFriends = Bind<CguiTextCtrl>("Base/Num03");
  Ref<CguiTextCtrl> RateDecidedCeiling = Bind<CguiTextCtrl>("Base/Num04");
  Ref<CguiTextCtrl> BoxStack = Bind<CguiTextCtrl>("Base/Num_BoxItem");
  Ref<CguiTextCtrl> RateNormalText = Bind<CguiTextCtrl>("Base/Txt01");
  Ref<CguiTextCtrl> RateDecided3Text = Bind<CguiTextCtrl>("Base/Txt02");
  Ref<CguiTextCtrl> RateDecidedFriendsText = Bind<CguiTextCtrl>("Base/Txt03");
  Ref<CguiTextCtrl> RateDecidedCeilingText = Bind<CguiTextCtrl>("Base/Txt04");
  Ref<CguiTextCtrl> Name = Bind<CguiTextCtrl>("Base/Name");
  Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("Base/Icon_Item/Icon_Item");
  Ref<Node> Mark_Limited = Bind("Base/Mark_Limited");
  Ref<Node> Mark_New = Bind("Base/Mark_New");
  Ref<Node> DisableImage = Bind("Base/Disable");
};

// Builders.

// Shows the first n of four stars, n being the rarity.
void ShowStars(const std::vector<Ref<Node>>& stars, int rarity);
// A frame under `parent` with its title.
TabInnerFrameGUI AddFrame(Node& parent, std::string_view title);
// A heading for the element's rarity in the style of its kind.
RarityStarBar AddHeading(Node& parent, Type type, int rarity);

// What a prize row shows beside its icon and name.
struct PrizeRowLook {
  // The box window shows no rates at all.
  bool rates = true;
  bool decided3 = true;
  bool decidedFriends = false;
  bool decidedCeiling = false;
  bool decidedFour = false;
  // The count left out of the full box instead of the rates.
  bool boxStack = false;
  // The disabled cover on a drawn-out prize.
  bool dimDrawnOut = false;
  // The box window gives furniture a count, as items have everywhere.
  bool countFurniture = false;
};
// Called for a furniture prize's long press with its item id.
using OpenFurniture = Callback<void(int)>;
// A row for one prize of `gacha`, under `parent`.
ItemInfoLabelGUI AddPrizeRow(Node& parent, const GachaStaticData& gacha, const Element& element,
                             const PrizeRowLook& look, const OpenFurniture& openFurniture);
// A list walked with rarity headings: the frame's body receives a heading where one belongs and a row per prize.
void AddPrizes(Node& body, const GachaStaticData& gacha, const std::vector<Element>& sorted, const PrizeRowLook& look,
               const OpenFurniture& openFurniture);

}  // namespace GachaPrizeList

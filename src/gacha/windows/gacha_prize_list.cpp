/*
 * Orders prizes and builds the parts that show them. Elements go through a sort function first,
 * because HeadingBefore compares each rarity only with the last heading; AddPrizes then walks the
 * sorted list and the heading flags side by side, adding headings and rows under one parent.
 * RarityOf and IsDrawnOut serve both the sorting and the drawing, so the order and the look of a
 * row rest on the same tests. PrizeRowLook carries the differences between the callers, which lets
 * one row builder serve them.
 */
#include "gacha/windows/gacha_prize_list.h"

#include <algorithm>

#include "core/prj_util.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/furniture/tree_house_furniture_window_ctrl.h"

namespace GachaPrizeList {

namespace {

constexpr int kStars = 4;

// The passes of a chain, each a stable insertion sort; the last pass is the first key. They move pointers, which a
// list of hundreds of prizes moves many times over.
using Pass = int (*)(const Element*, const Element*);
int ByNumDescending(const Element* a, const Element* b) { return b->item_num - a->item_num; }
int ByNumAscending(const Element* a, const Element* b) { return a->item_num - b->item_num; }
int ByIdAscending(const Element* a, const Element* b) { return a->item_id - b->item_id; }
int BySortNumAscending(const Element* a, const Element* b) { return a->sortNum - b->sortNum; }
int ByRarityDescending(const Element* a, const Element* b) { return RarityOf(*b) - RarityOf(*a); }

// Keeps the order within each part.
void PutDrawnOutLast(std::vector<const Element*>& order) {
  // Two filters instead of a sort: the first collects what is left, the second appends the rest,
  // and each keeps the incoming order.
  std::vector<const Element*> remaining = Where(order, [](const Element* e) { return !IsDrawnOut(*e); });
  Append(remaining, Where(order, [](const Element* e) { return IsDrawnOut(*e); }));
  order = std::move(remaining);
}

// The passes in their order; `split` puts the drawn-out prizes last before the final pass.
std::vector<Element> Chain(const std::vector<Element>& elements, std::initializer_list<Pass> passes, bool split) {
  // The pointers lead into `elements`, which must stay in place until the last line copies the
  // prizes out.
  std::vector<const Element*> order = Select(elements, [](const Element& e) { return &e; });
  for (auto pass = passes.begin(); pass != passes.end(); ++pass) {
    // Splitting just before the last pass makes being drawn out the second key. As that pass is
    // stable, a drawn-out 4, a remaining 3 and a remaining 4 end as remaining 4, drawn-out 4,
    // remaining 3. Splitting after it would put the drawn-out 4 behind the 3.
    if (split && pass + 1 == passes.end()) PutDrawnOutLast(order);
    PrjUtil::InsertionSort(order, *pass);
  }
  return Select(order, [](const Element* e) { return *e; });
}

}  // namespace

int RarityOf(const Element& element) { return element.rate.empty() ? 0 : element.rate.front().rarity; }

// Any type other than the two named here counts as star style, so a new kind gets stars unless it
// is added.
bool IsStarStyle(Type type) { return type != Type::Item && type != Type::TreeHouseFurniture; }

bool IsDrawnOut(const Element& element) { return element.numerator < 1; }

// Rarity 6 gives 4 and a negative one gives 0, so the result always fits a row of four images.
int StarsShown(int rarity) { return std::clamp(rarity, 0, kStars); }

std::vector<Element> SortedForTab(const std::vector<Element>& elements, bool boxOther) {
  // Read the passes from right to left for the order of the keys: rarity decides first, and
  // item_num only between prizes equal in all the others.
  return Chain(elements, {ByNumDescending, ByIdAscending, BySortNumAscending, ByRarityDescending}, boxOther);
}

std::vector<Element> SortedBoxPickUp(const std::vector<Element>& elements) {
  // Differs from the tab order in the direction of item_num, and has no split: a drawn-out prize
  // keeps its place among the featured ones.
  return Chain(elements, {ByNumAscending, ByIdAscending, BySortNumAscending, ByRarityDescending}, false);
}

BoxSplit SortedBoxOther(const std::vector<Element>& elements) {
  // No split is asked of the sort, since the loop below parts the list itself. Each half keeps the
  // sorted order.
  std::vector<Element> sorted = SortedForTab(elements, false);
  BoxSplit split;
  // The elements are moved out of the local list, which is not read again.
  for (Element& element : sorted)
    (IsDrawnOut(element) ? split.drawnOut : split.remaining).push_back(std::move(element));
  return split;
}

// With characters A left and B drawn out, and items C left and D drawn out, the order is A, C, B,
// D. Rarity therefore starts over with each kind, and the result is not sorted by rarity as a
// whole.
std::vector<Element> BoxContentsOrder(const std::vector<BoxSplit>& byKind) {
  std::vector<Element> order;
  for (const BoxSplit& kind : byKind) Append(order, kind.remaining);
  for (const BoxSplit& kind : byKind) Append(order, kind.drawnOut);
  return order;
}

std::vector<bool> HeadingBefore(const std::vector<Element>& sorted) {
  std::vector<bool> headings;
  int heading = 0;
  for (const Element& element : sorted) {
    // Rarities 4, 4, 3, 3, 2 give true, false, true, false, true. The test for an empty list is
    // what gives the first element its heading, even at rarity 0. A rarity that rises again gets
    // none, which is why the input must be sorted.
    const bool starts = headings.empty() || RarityOf(element) < heading;
    if (starts) heading = RarityOf(element);
    headings.push_back(starts);
  }
  return headings;
}

Shared<CharaStaticData> CharaOf(int itemId) {
  return DataManager::DmChara().GetCharaStaticData(DataManager::DmItem().ItemId2ChraId(itemId));
}

void OpenTreeHouseFurnitureWindow(int itemId) { ShowTreeHouseFurniture(itemId, nullptr); }

void ShowTreeHouseFurniture(int itemId, Callback<> closed) {
  const Shared<TreeHouseFurnitureStatic> furniture = DataManager::DmTreeHouse().GetTreeHouseFurnitureStaticData(itemId);
  if (!furniture) {
    // No window opens that could report its closing later, so the callback runs here; a caller
    // that waits for it would otherwise wait on.
    if (closed) closed();
    return;
  }
  CanvasManager::HdlTreeHouseFurnitureWindowCtrl().Open({.closeEndCb = std::move(closed), .thfs = furniture});
}

const GachaItemdata* FindItemRow(const GachaStaticData& gacha, int itemId) {
  return FindWhere(gacha.gachaItemData, [itemId](const GachaItemdata& row) { return row.itemId == itemId; });
}

Marks MarksOf(const GachaStaticData& gacha, int itemId) {
  const GachaItemdata* row = FindItemRow(gacha, itemId);
  if (!row) return {};
  // Limited takes precedence: with both fields set only the limited mark shows, so a row never
  // carries the two marks together.
  return {.limited = row->dispClientTypeLimit != 0,
          .isNew = row->dispClientTypeLimit == 0 && row->dispClientTypeNew != 0};
}

std::string StarCaption(bool decidedFour) { return std::string("☆") + (decidedFour ? "4" : "3") + "以上確定時"; }

std::string LetterCaption(bool decidedFour) { return std::string(decidedFour ? "SR" : "R") + "以上確定時"; }

void ShowStars(const std::vector<Ref<Node>>& stars, int rarity) {
  // Every node is set, on or off, so what the template or an earlier call left switched on does
  // not matter.
  for (int index = 0; index < Count(stars); ++index) stars.at(index)->SetActive(index < StarsShown(rarity));
}

TabInnerFrameGUI AddFrame(Node& parent, std::string_view title) {
  TabInnerFrameGUI frame(Resources::Instantiate(kFrameTemplate, parent));
  frame.Title->SetText(std::string(title));
  return frame;
}

RarityStarBar AddHeading(Node& parent, Type type, int rarity) {
  RarityStarBar heading(Resources::Instantiate(kHeadingTemplate, parent));
  // Exactly one of the two styles is switched on, and only that one is filled.
  heading.IconAllObj->SetActive(IsStarStyle(type));
  heading.RarityText->GetNode().SetActive(!IsStarStyle(type));
  if (IsStarStyle(type)) {
    ShowStars(heading.IconAllList, rarity);
  } else {
    heading.RarityText->SetText(PrjUtil::Rarity2String(rarity));
  }
  return heading;
}

ItemInfoLabelGUI AddPrizeRow(Node& parent, const GachaStaticData& gacha, const Element& element,
                             const PrizeRowLook& look, const OpenFurniture& openFurniture) {
  ItemInfoLabelGUI row(Resources::Instantiate(kPrizeRowTemplate, parent));
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(element.item_id);
  row.Icon_Item->Setup(item, {.useMaxDetail = true});
  // Both rarity styles and the cover start switched off, so the cases below need only turn on what
  // their kind uses.
  row.IconAllObj->SetActive(false);
  row.RarityText->GetNode().SetActive(false);
  row.DisableImage->SetActive(false);

  const int rarity = RarityOf(element);
  std::string nickName;
  std::string count;
  switch (element.type) {
    case Type::Chara: {
      const Shared<CharaStaticData> chara = CharaOf(element.item_id);
      if (chara) nickName = chara->baseData.NickName;
      // A character is shown like a photo, with the nickname added, so it goes on into the photo
      // case.
      [[fallthrough]];
    }
    case Type::Photo:
      row.IconAllObj->SetActive(true);
      ShowStars(row.IconAllList, rarity);
      break;
    case Type::TreeHouseFurniture:
    case Type::Item:
      row.RarityText->GetNode().SetActive(true);
      row.RarityText->SetText(PrjUtil::Rarity2String(rarity));
      // Items always carry their count, furniture only if the look asks for it; otherwise the text
      // stays empty.
      if (element.type == Type::Item || look.countFurniture) count = "×" + std::to_string(element.item_num);
      if (element.type == Type::TreeHouseFurniture && openFurniture) {
        // The listener outlives this call, so it takes copies of the callback and the id instead
        // of references to the parameters.
        row.Icon_Item->AddOnLongClickListener(
            Unowned([openFurniture, id = element.item_id](IconItemCtrl&) { openFurniture(id); }));
      }
      break;
    default:
      break;
  }
  row.Name->ReplaceTextByDefault({{"Param01", nickName}, {"Param02", item ? item->GetName() : ""}, {"Param03", count}});

  const Marks marks = MarksOf(gacha, element.item_id);
  row.Mark_Limited->SetActive(marks.limited);
  row.Mark_New->SetActive(marks.isNew);
  if (look.dimDrawnOut) row.DisableImage->SetActive(IsDrawnOut(element));

  // A prize without rate lines gets a default one here, as front() may not be called on an empty
  // list.
  const ProbabilityData::ItemOne rates = element.rate.empty() ? ProbabilityData::ItemOne{} : element.rate.front();
  const auto show = [](const Ref<CguiTextCtrl>& value, const Ref<CguiTextCtrl>& caption, bool shown) {
    value->GetNode().SetActive(shown);
    caption->GetNode().SetActive(shown);
  };
  show(row.RateNormal, row.RateNormalText, look.rates);
  // `look.rates` is the master switch: without it the other three columns stay hidden whatever
  // their own flags say.
  show(row.RateDecided3, row.RateDecided3Text, look.rates && look.decided3);
  show(row.RateDecidedFriends, row.RateDecidedFriendsText, look.rates && look.decidedFriends);
  show(row.RateDecidedCeiling, row.RateDecidedCeilingText, look.rates && look.decidedCeiling);
  if (look.rates) {
    row.RateNormal->SetText(PrjUtil::SetRate(rates.normal));
    // The number and its caption must follow the same decidedFour flag, or a rarity-4 rate would
    // stand under a rarity-3 caption.
    row.RateDecided3->SetText(PrjUtil::SetRate(look.decidedFour ? rates.decided4 : rates.decided3));
    row.RateDecided3Text->SetText(IsStarStyle(element.type) ? StarCaption(look.decidedFour)
                                                            : LetterCaption(look.decidedFour));
    row.RateDecidedFriends->SetText(PrjUtil::SetRate(rates.decided));
    row.RateDecidedCeiling->SetText(PrjUtil::SetRate(rates.decidedCeiling));
  }
  row.BoxStack->GetNode().SetActive(look.boxStack);
  if (look.boxStack) {
    // With numerator 3 and denominator 10 the text is "3 / 10".
    row.BoxStack->SetText(std::to_string(element.numerator) + " / " + std::to_string(element.denominator));
  }
  return row;
}

void AddPrizes(Node& body, const GachaStaticData& gacha, const std::vector<Element>& sorted, const PrizeRowLook& look,
               const OpenFurniture& openFurniture) {
  // One flag per prize, so the same index serves both lists. The flags start afresh on each call:
  // two calls on the same body each begin with a heading, and an empty list adds nothing.
  const std::vector<bool> headings = HeadingBefore(sorted);
  for (int index = 0; index < Count(sorted); ++index) {
    const Element& element = sorted.at(index);
    if (headings.at(index)) AddHeading(body, element.type, RarityOf(element));
    AddPrizeRow(body, gacha, element, look, openFurniture);
  }
}

}  // namespace GachaPrizeList

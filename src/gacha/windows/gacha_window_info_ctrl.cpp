/*
 * Fills the window's pages from one gacha and the cached answer of the last rate request, and runs
 * opening and closing as a state machine. Open and UpdateDetailWindow wait for that answer, store
 * the gacha in SelectGachaStaticData and call RefleshGachaDetailWindow, which rebuilds the pages.
 * The setup methods read the gacha and the cached rates from those shared places, so the two must
 * belong together before a refresh. Open and Close only move m_Sequence or leave a request in
 * m_ReqSequence; Update then plays the animations and calls the stored callback.
 */
#include "gacha/windows/gacha_window_info_ctrl.h"

#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/item/data_manager_item.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/layout_group.h"
#include "gacha/windows/gacha_info_rules.h"
#include "render/stage/named_nodes.h"
#include "ui/item_windows/item_preset_window_ctrl.h"
#include "ui/scroll/scroll_param_define.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(GachaWindowInfoCtrl);

// Initialize goes along as the set-up step, because the other methods dereference
// detailWindowGuiData, which is empty until Initialize has run.
GachaWindowInfoCtrl& CanvasManager::HdlGachaWindowInfoCtrl() {
  return Windows().Get(WindowId::GachaInfo, &GachaWindowInfoCtrl::Initialize);
}

namespace {

using namespace GachaPrizeList;
using Kind = ProbabilityData::Type;

constexpr float kFrameGap = 12;
// The place of TabOption in TabType, counted from 0, used to reach its button in the tab group.
constexpr int kBonusTab = 5;
// These two names are given to the nodes made at run time and are also the keys by which
// DestroyIfMade finds them again. A node made under another name would stay on the page at the
// next refresh.
constexpr std::string_view kRatioTable = "RatioTable";
constexpr std::string_view kBasePanel = "BasePanel";

// The word of a kind in the titles of its table and its page.
std::string KindWord(Kind kind) {
  switch (kind) {
    case Kind::Chara:
      return "朋友";
    case Kind::Photo:
      return "相片";
    case Kind::TreeHouseFurniture:
      return "家具";
    // Items land here together with every kind that has no word of its own.
    default:
      return "道具";
  }
}

void ScrollToTop(const GachaWindowInfoCtrl::GachaInfoTab& page) {
  page.ScrollRect->ScrollTo(ui::ScrollView::End::kTop);
}

// A gacha without pull types guarantees nothing.
GachaStaticTypeData ReferenceTypeOf(const GachaStaticData& gacha) {
  const GachaStaticTypeData* type = GachaInfoRules::ReferenceType(gacha);
  return type ? *type : GachaStaticTypeData{};
}

// Destroys what an earlier showing made in a page's content, by the name that it gave it.
void DestroyIfMade(Node& content, std::string_view name) {
  if (const Ref<Node> made = NamedNodes(content).Named(name)) made->DestroyNow();
}

// The frame of the gacha's own bonus, whose list holds an icon for each of its prizes.
struct BonusListFrameView : View<BonusListFrameView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GachaInfo_Parts_BonusList", ""}};
  using View::View;

  // Bound to the template's own root, so the title is reached in the same way as in the frames
  // that AddFrame makes.
  GachaPrizeList::TabInnerFrameGUI frame = BindView<GachaPrizeList::TabInnerFrameGUI>("");
  Ref<Node> list = Bind("Base/ItemBase/BonusItemList");
};

}  // namespace

// The layout groups the cells by column, while Cell counts them by line, so this turns the order
// round. The third column's second number is pushed after the four cells of line one and two of
// line two, at index 6, and Cell(2, 3) reads (2 - 1) * 4 + (3 - 1) = 6. A layout with fewer than
// four columns or three numbers in a column makes at() throw.
std::vector<Ref<CguiTextCtrl>> GachaWindowInfoCtrl::TotalRatioLabelGUI::LineByLine(
    const std::vector<RateColumnGUI>& columns) {
  std::vector<Ref<CguiTextCtrl>> cells;
  for (int line = 0; line < LineCount; ++line) {
    for (int column = 0; column < ColumnCount; ++column) cells.push_back(columns.at(column).Num.at(line));
  }
  return cells;
}

void GachaWindowInfoCtrl::Initialize() {
  GachaDetailInfoWindowGUI& gui = detailWindowGuiData.emplace(GetNode());
  // The animation is held at START and the base switched off, so nothing shows until Update
  // reaches OPEN_START.
  gui.BaseAnim->ExPauseAnimation(ExCguiStatus::START);
  gui.InBase->SetActive(false);
  for (const GachaInfoTab& page : gui.gachaDetailTabMap) {
    page.ScrollRect->sensitivity = ScrollParamDefine::GachaInfo;
    // The text is optional in a layout, hence the null check here and wherever it is switched.
    if (page.NoneText) page.NoneText->GetNode().SetActive(false);
  }
  gui.BtnClose->AddOnClickListener(CguiButtonCtrl::OnClick{this, &GachaWindowInfoCtrl::OnClickCloseButton});
  // Both arrows share one handler; the lambdas add the direction, 0 for back and 1 for forward.
  gui.LeftArrow->AddOnClickListener(
      CguiButtonCtrl::OnClick{this, [this](CguiButtonCtrl& button) { OnClickArrowButton(button, 0); }});
  gui.RightArrow->AddOnClickListener(
      CguiButtonCtrl::OnClick{this, [this](CguiButtonCtrl& button) { OnClickArrowButton(button, 1); }});
  m_Sequence = Sequence::INACTIVE;
}

// The rates are taken from the cache of the last request, with no check against the pack, so the
// caller must have asked for the rates of this same gacha beforehand.
Routine GachaWindowInfoCtrl::Open(Shared<GachaPackData> gpd, Callback<> finishCb) {
  // A request that failed leaves nothing to show; the gate has told the player.
  if (!co_await RequestsAnswered() || !DataManager::DmGacha().GetLastRequestRateViewData()) {
    if (finishCb) finishCb();
    co_return;
  }
  // Only a shut window starts the opening. No wait follows from here on, so the pages are already
  // filled when Update next runs and switches the base on.
  if (m_Sequence == Sequence::INACTIVE) {
    m_Sequence = Sequence::OPEN_START;
    m_CallBack = std::move(finishCb);
  }
  GachaDetailInfoWindowGUI& gui = *detailWindowGuiData;
  gui.TabGroup->Setup(ToInt(TabType::TabRate), {this, &GachaWindowInfoCtrl::OnSelectTab});
  // Must be set before the refresh below, which dereferences it.
  gui.SelectGachaStaticData = gpd->staticData;
  OnSelectTab(ToInt(TabType::TabRate));
  RefleshGachaDetailWindow();
}

void GachaWindowInfoCtrl::Close() {
  // A close is taken only while the window is fully open; during the opening or closing animation
  // the call has no effect. The state itself changes in the next Update.
  if (m_Sequence == Sequence::ACTIVE) m_ReqSequence = Sequence::CLOSE_START;
}

void GachaWindowInfoCtrl::OnClickCloseButton(CguiButtonCtrl& button) {
  if (&button == detailWindowGuiData->BtnClose.Get()) Close();
}

// The neighbour's id is read from the gacha on show at the moment of the click. At an end of the
// chain it is 0, which UpdateDetailWindow turns away; other directions do nothing.
void GachaWindowInfoCtrl::OnClickArrowButton(CguiButtonCtrl& /*button*/, int direction) {
  const GachaStaticData& shown = *detailWindowGuiData->SelectGachaStaticData;
  if (direction == 0) {
    StartRoutine(updateGachaDetail, UpdateDetailWindow(shown.stepPreviousGachaId));
  } else if (direction == 1) {
    StartRoutine(updateGachaDetail, UpdateDetailWindow(shown.stepNextGachaId));
  }
}

Routine GachaWindowInfoCtrl::UpdateDetailWindow(int gachaId) {
  if (gachaId == 0) co_return;
  DataManagerGacha& gachas = DataManager::DmGacha();
  gachas.RequestActionRateView(gachaId);
  // Without the rates of the next step the window keeps showing this one.
  if (!co_await RequestsAnswered() || !gachas.GetLastRequestRateViewData()) co_return;
  // The gacha is swapped only after its rates have arrived, so the pages never mix one gacha's
  // prizes with another's rates. The selected tab is left as it was.
  detailWindowGuiData->SelectGachaStaticData = gachas.GetGachaStaticData(gachaId);
  RefleshGachaDetailWindow();
}

// The index serves as TabType value and as position in gachaDetailTabMap, so both must keep the
// same order. All pages go off first, which leaves exactly one on; an index outside the list
// throws.
bool GachaWindowInfoCtrl::OnSelectTab(int index) {
  currentTab = static_cast<TabType>(index);
  const auto& pages = detailWindowGuiData->gachaDetailTabMap;
  for (const GachaInfoTab& page : pages) page.baseObj->SetActive(false);
  pages.at(index).baseObj->SetActive(true);
  return true;
}

// Rebuilds everything that depends on the gacha, on hidden pages too, so that changing tabs needs
// no further work. SelectGachaStaticData must be set.
void GachaWindowInfoCtrl::RefleshGachaDetailWindow() {
  GachaDetailInfoWindowGUI& gui = *detailWindowGuiData;
  const GachaStaticData& gacha = *gui.SelectGachaStaticData;
  const int step =
      GachaInfoRules::StepNumber(gacha, Unowned([](int id) { return DataManager::DmGacha().GetGachaStaticData(id); }));
  gui.StepNum->SetText(GachaInfoRules::StepNumText(gacha.gachaCategory, step));
  gui.StepNum->GetNode().SetActive(GachaInfoRules::StepNumShown(gacha, step));
  gui.LeftArrow->GetNode().SetActive(gacha.stepPreviousGachaId != 0);
  gui.RightArrow->GetNode().SetActive(gacha.stepNextGachaId != 0);

  SetupRateList();
  SetupFriendsPhotoTreeHouseFurnitureItemList();
  SetupOptionList();
}

void GachaWindowInfoCtrl::SetupRateList() {
  const Shared<ProbabilityData> rates = DataManager::DmGacha().GetLastRequestRateViewData();
  if (!rates) return;
  const GachaStaticData& gacha = *detailWindowGuiData->SelectGachaStaticData;
  const GachaInfoTab& page = detailWindowGuiData->gachaDetailTabMap.at(ToInt(TabType::TabRate));
  // The old table goes before the new one is named, since the lookup goes by name and both carry
  // the same one.
  DestroyIfMade(*page.Content, kRatioTable);
  TabInnerFrameGUI frame = AddFrame(*page.Content, "獲得機率");
  frame.baseObj->SetName(std::string(kRatioTable));
  RectTransform& rect = frame.baseObj->GetRect();
  // Only the horizontal position is reset; the height that the frame came with is kept.
  rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
  Node& body = frame.Base->GetNode();

  const GachaStaticTypeData type = ReferenceTypeOf(gacha);
  // These two record which rarity styles really appeared in the tables, and the note at the bottom
  // is worded from them. They stay false for a box, which uses other tables.
  bool stars = false;
  bool letters = false;
  if (gacha.gachaCategory == GachaCategory::Box) {
    SetupBoxRate(body, *rates);
  } else {
    const bool decidedFour = IsDecidedFour(type);
    for (const Kind kind : kTypeOrder) {
      const std::vector<Element> rarities = rates->GetElements(kind, ProbabilityData::Category::Rarity);
      // Kinds without rates get no table. The check also protects SetupGachaRate, which reads the
      // first element without looking.
      if (rarities.empty() || rarities.front().rate.empty()) continue;
      TotalRatioLabelGUI table(Resources::Instantiate(TotalRatioLabelGUI::kPlaces[0].templatePath, body));
      const bool starStyle = IsStarStyle(kind);
      table.LabelTitle->SetText(KindWord(kind));
      table.StarBase->SetActive(starStyle);
      table.RarityBase->SetActive(!starStyle);
      // The caption and the cells below get the same decidedFour, so that the heading and its
      // numbers speak of the same guarantee.
      table.Txt02->SetText(starStyle ? StarCaption(decidedFour) : LetterCaption(decidedFour));
      if (starStyle) stars = true;
      if (kind == Kind::TreeHouseFurniture) letters = true;
      SetupGachaRate(table, rarities, decidedFour);
      const bool friends = GachaInfoRules::IsDecidedFriends(type);
      // A column and its caption are always switched together: the third pair for the friends
      // guarantee, the fourth when the gacha has a limit other than 0.
      table.NumAll03->SetActive(friends);
      table.Txt03->GetNode().SetActive(friends);
      table.NumAll04->SetActive(gacha.highLimit != 0);
      table.Txt04->GetNode().SetActive(gacha.highLimit != 0);
    }
  }
  // Made after the tables, so it is the last child of the frame's body.
  DetailMessageGUI note(Resources::Instantiate(DetailMessageGUI::kPlaces[0].templatePath, body));
  note.DetailText->SetText(GachaInfoRules::DetailMessage(gacha, type, stars, letters));
  ScrollToTop(page);
}

void GachaWindowInfoCtrl::SetupGachaRate(const TotalRatioLabelGUI& ratioLabel, const std::vector<Element>& elementList,
                                         bool isDecided4) const {
  // Only the first element is read, so the list must not be empty. The table counts from 0 and
  // Cell from 1, hence the subtraction below.
  const GachaInfoRules::RateTable table = GachaInfoRules::RateTableOf(elementList.front().rate, isDecided4);
  for (int line = 1; line <= LineCount; ++line) {
    for (int column = 1; column <= ColumnCount; ++column) {
      ratioLabel.Cell(line, column)->SetText(table.at(line - 1).at(column - 1));
    }
  }
}

void GachaWindowInfoCtrl::SetupBoxRate(Node& body, const ProbabilityData& rates) const {
  // Gives the lines by value, because the list they come from ends with the call. A kind that the
  // box lacks gives an empty list, and its part is hidden below.
  const auto linesOf = [&rates](Kind kind) {
    const std::vector<Element> rarities = rates.GetElements(kind, ProbabilityData::Category::Rarity);
    return rarities.empty() ? std::vector<ProbabilityData::ItemOne>{} : rarities.front().rate;
  };
  // The character and photo columns run from rarity 4 down to 2, the item columns from 5 down to 1.
  constexpr int kHalfTop = 4;
  // Row 0 is rarity 5 and row 4 is rarity 1. For furniture, rows 0 to 2 (rarities 5, 4 and 3) are
  // shown, while rows 3 and 4 fall below kFurnitureLowest and are hidden.
  constexpr int kItemTop = 5;
  constexpr int kFurnitureLowest = 3;

  RatioLabelFriendsPhotoGUI half(Resources::Instantiate(RatioLabelFriendsPhotoGUI::kPlaces[0].templatePath, body));
  RatioLabelItemGUI furniture(Resources::Instantiate(RatioLabelItemGUI::kPlaces[0].templatePath, body));
  furniture.Txt_Kind->SetText("家具");
  RatioLabelItemGUI items(Resources::Instantiate(RatioLabelItemGUI::kPlaces[0].templatePath, body));

  const auto chara = linesOf(Kind::Chara);
  const auto photo = linesOf(Kind::Photo);
  // Characters and photos share one part, so it stays as long as either of them has rates.
  half.baseObj->SetActive(!chara.empty() || !photo.empty());
  for (int row = 0; row < Count(half.charaNumList); ++row) {
    half.charaNumList.at(row)->SetText(GachaInfoRules::BoxRateCell(chara, kHalfTop - row));
  }
  for (int row = 0; row < Count(half.photoNumList); ++row) {
    half.photoNumList.at(row)->SetText(GachaInfoRules::BoxRateCell(photo, kHalfTop - row));
  }

  const auto furnitureLines = linesOf(Kind::TreeHouseFurniture);
  furniture.baseObj->SetActive(!furnitureLines.empty());
  for (int row = 0; row < Count(furniture.itemNumList); ++row) {
    const int rarity = kItemTop - row;
    const bool shown = rarity >= kFurnitureLowest;
    furniture.itemNumList.at(row)->SetText(shown ? GachaInfoRules::BoxRateCell(furnitureLines, rarity) : "-");
    furniture.itemNumList.at(row)->GetNode().SetActive(shown);
  }

  const auto itemLines = linesOf(Kind::Item);
  items.baseObj->SetActive(!itemLines.empty());
  for (int row = 0; row < Count(items.itemNumList); ++row) {
    items.itemNumList.at(row)->SetText(GachaInfoRules::BoxRateCell(itemLines, kItemTop - row));
  }
}

// Gives a page a fresh, empty column for its frames. Whatever an earlier refresh put in the old
// panel goes with it, so callers must not keep references into it.
Node& GachaWindowInfoCtrl::MakeBasePanel(Node& content) const {
  DestroyIfMade(content, kBasePanel);
  Node& panel = Node::Create(std::string(kBasePanel), content);
  RectTransform& rect = panel.AddRect();
  rect.SetAnchoredPosition({0, 0});
  panel.SetLocalScale(Vec3(1));
  auto& layout = panel.Add<ui::VerticalLayout>();
  layout.align = ui::Align::kTop;
  layout.controlWidth = false;
  layout.controlHeight = true;
  layout.expandWidth = false;
  layout.expandHeight = true;
  layout.spacing = kFrameGap;
  return panel;
}

void GachaWindowInfoCtrl::SetupFriendsPhotoTreeHouseFurnitureItemList() {
  const Shared<ProbabilityData> rates = DataManager::DmGacha().GetLastRequestRateViewData();
  if (!rates) return;
  GachaDetailInfoWindowGUI& gui = *detailWindowGuiData;
  const GachaStaticData& gacha = *gui.SelectGachaStaticData;
  const GachaStaticTypeData type = ReferenceTypeOf(gacha);
  const bool box = gacha.gachaCategory == GachaCategory::Box;
  // A box turns off the look's flags for the third, friends and ceiling guarantees and dims
  // drawn-out prizes instead; decidedFour follows the pull type in both cases.
  const PrizeRowLook look{.decided3 = !box,
                          .decidedFriends = !box && GachaInfoRules::IsDecidedFriends(type),
                          .decidedCeiling = !box && gacha.highLimit != 0,
                          .decidedFour = IsDecidedFour(type),
                          .dimDrawnOut = box};
  const OpenFurniture openFurniture{this, &GachaWindowInfoCtrl::OpenTreeHouseFurnitureWindow};

  for (const TabType tab : {TabType::TabFriends, TabType::TabPhoto, TabType::TabTreeHouseFurniture, TabType::TabItem}) {
    const GachaInfoTab& page = gui.gachaDetailTabMap.at(ToInt(tab));
    // Made even when the kind turns out to have no prizes, since this is also what clears the
    // prizes of the gacha shown before.
    Node& panel = MakeBasePanel(*page.Content);
    const Kind kind = TabType2ProbabilityType(tab);
    const std::vector<Element> pickUp =
        SortedForTab(rates->GetElements(kind, ProbabilityData::Category::PickUp), false);
    // The flag is set for the other prizes of a box alone; featured prizes are sorted without it
    // in every gacha.
    const std::vector<Element> other = SortedForTab(rates->GetElements(kind, ProbabilityData::Category::Other), box);
    const bool any = !pickUp.empty() || !other.empty();
    // The tab's button disappears when the kind has neither featured nor other prizes.
    gui.TabGroup->Tabs().at(ToInt(tab))->GetNode().SetActive(any);
    if (page.NoneText) page.NoneText->GetNode().SetActive(!any);

    if (!pickUp.empty())
      AddPrizes(AddFrame(panel, "PICK UP對象" + KindWord(kind)).Base->GetNode(), gacha, pickUp, look, openFurniture);
    if (!other.empty()) AddPrizes(AddFrame(panel, "獲得機率").Base->GetNode(), gacha, other, look, openFurniture);
    ScrollToTop(page);
  }
}

void GachaWindowInfoCtrl::SetupOptionList() {
  GachaDetailInfoWindowGUI& gui = *detailWindowGuiData;
  const GachaStaticData& gacha = *gui.SelectGachaStaticData;
  const GachaInfoTab& page = gui.gachaDetailTabMap.at(ToInt(TabType::TabOption));
  const GachaStaticTypeData* bonus = GachaInfoRules::BonusType(gacha);
  // Cleared here and not left to MakeBasePanel, because the method returns early when there is no
  // bonus, and the previous gacha's bonuses would stay on the page.
  DestroyIfMade(*page.Content, kBasePanel);
  const bool any = bonus || !gacha.enableBonusItemIdList.empty();
  gui.TabGroup->Tabs().at(kBonusTab)->GetNode().SetActive(any);
  if (page.NoneText) page.NoneText->GetNode().SetActive(!any);
  if (!any) return;
  Node& panel = MakeBasePanel(*page.Content);

  if (bonus) {
    const BonusListFrameView frame(Resources::Instantiate(BonusListFrameView::kPlaces[0].templatePath, panel));
    frame.frame.Title->SetText(GachaInfoRules::BonusFrameTitle(*bonus));
    Node& list = *frame.list;
    // Makes a named node with a rect in the list and puts an icon on it. It is called only for ids
    // other than 0, so a missing bonus leaves no empty place.
    const auto iconIn = [&list](std::string name) -> IconItemCtrl& {
      Node& base = Node::Create(std::move(name), list);
      base.AddRect();
      return IconItemCtrl::Create(base);
    };
    if (bonus->bonusItemOneId != 0) {
      SetupBonusIcon(&iconIn("itemOneBase"), bonus->bonusItemOneId, bonus->bonusItemNumber);
    }
    if (bonus->bonusItemSetId != 0) SetupBonusIconItemSet(&iconIn("itemSetBase"), bonus->bonusItemSetId);
  }

  if (gacha.enableBonusItemIdList.empty()) return;
  TabInnerFrameGUI frame = AddFrame(panel, "獲得特定道具的贈品");
  for (const int id : gacha.enableBonusItemIdList) {
    // The list holds ids of prize rows, not of items; the item is found through the row.
    const GachaItemdata* prize = FindItemRow(gacha, id);
    // A bonus without its prize row has nothing to show.
    if (!prize) continue;
    OmakeInfoLabelGUI row(Resources::Instantiate(OmakeInfoLabelGUI::kPlaces[0].templatePath, frame.Base->GetNode()));
    const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(prize->itemId);
    row.Icon_Item->Setup(item, {.useMaxDetail = true});
    // Stars, rarity letters and the dimming start hidden, and the branches below switch on only
    // what suits the kind.
    row.IconAllObj->SetActive(false);
    row.RarityText->GetNode().SetActive(false);
    row.DisableImage->SetActive(false);
    std::string nickName;
    std::string count;
    // A prize whose item record is missing goes on as INVALID with rarity 0: it takes the letter
    // branch, keeps its count and gets an empty name.
    const ItemDef::Kind kind = item ? item->GetKind() : ItemDef::Kind::INVALID;
    const int rarity = item ? ToInt(item->GetRarity()) : 0;
    if (kind == ItemDef::Kind::CHARA) {
      const Shared<CharaStaticData> chara = CharaOf(prize->itemId);
      row.IconAllObj->SetActive(true);
      // A character's stars come from rankLow in its own record, a photo's from the item's rarity.
      // Without a character record no rank is known and 0 is passed.
      ShowStars(row.IconAllList, chara ? chara->baseData.rankLow : 0);
      if (chara) nickName = chara->baseData.NickName;
    } else if (kind == ItemDef::Kind::PHOTO) {
      row.IconAllObj->SetActive(true);
      ShowStars(row.IconAllList, rarity);
    } else {
      row.RarityText->GetNode().SetActive(true);
      row.RarityText->SetText(PrjUtil::Rarity2String(rarity));
      if (kind == ItemDef::Kind::TREEHOUSE_FURNITURE) {
        // The captured id is the prize's item, hiding the loop's id, which is that of the prize
        // row. It is held by value because the handler runs long after this loop.
        row.Icon_Item->AddOnLongClickListener(IconItemCtrl::OnLongClick{
            this, [this, id = prize->itemId](IconItemCtrl&) { OpenTreeHouseFurnitureWindow(id); }});
      } else {
        count = "×" + AmountText(prize->itemNum);
      }
    }
    // All three parameters are passed every time, empty where the kind has none: the nickname is
    // for characters, the count for kinds other than characters, photos and furniture.
    row.Name->ReplaceTextByDefault(
        {{"Param01", nickName}, {"Param02", item ? item->GetName() : ""}, {"Param03", count}});
    const Marks marks = MarksOf(gacha, prize->itemId);
    row.Mark_Limited->SetActive(marks.limited);
    row.Mark_New->SetActive(marks.isNew);

    const std::pair<bool, std::pair<int, int>> slots[] = {
        {prize->EnableBonusItem01(), {prize->bonusItemId01, prize->bonusItemNum01}},
        {prize->EnableBonusItem02(), {prize->bonusItemId02, prize->bonusItemNum02}},
        {prize->EnableBonusItem03(), {prize->bonusItemId03, prize->bonusItemNum03}}};
    // Bounded by the places in the layout as well as by the three slots. Each bonus keeps its own
    // place: with the first and third enabled, places 0 and 2 are filled and place 1 is left
    // alone.
    for (int slot = 0; slot < Count(row.Get_Item) && slot < 3; ++slot) {
      const auto& [enabled, bonusItem] = slots[slot];
      if (enabled) SetupBonusIcon(&IconItemCtrl::Create(*row.Get_Item.at(slot)), bonusItem.first, bonusItem.second);
    }
  }
}

// Shows one bonus by its kind. The number is used only in the default case; characters, photos,
// accessories and furniture are set up without it.
void GachaWindowInfoCtrl::SetupBonusIcon(IconItemCtrl* itemIcon, int id, int num) {
  if (!itemIcon) return;
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(id);
  if (!item) {
    // An id without an item record clears the icon, so it does not keep an earlier content.
    itemIcon->Clear();
    return;
  }
  switch (item->GetKind()) {
    case ItemDef::Kind::CHARA:
    case ItemDef::Kind::PHOTO:
    case ItemDef::Kind::ACCESSORY_ITEM:
      itemIcon->Setup(item, {.useMaxDetail = true});
      break;
    case ItemDef::Kind::TREEHOUSE_FURNITURE:
      itemIcon->Setup(item);
      itemIcon->AddOnLongClickListener({this, [this, id](IconItemCtrl&) { OpenTreeHouseFurnitureWindow(id); }});
      break;
    default:
      itemIcon->Setup(item, num, {.useInfo = true});
      break;
  }
}

void GachaWindowInfoCtrl::SetupBonusIconItemSet(IconItemCtrl* itemIcon, int id) {
  if (!itemIcon) return;
  // A set is shown without a number, so the 0 given as its count is never displayed.
  itemIcon->Setup(DataManager::DmItem().GetItemStaticBase(id), 0, {.useInfo = true, .viewItemCount = false});
  itemIcon->AddOnClickListener(
      Unowned([id](IconItemCtrl&) { CanvasManager::HdlItemPresetWindowCtrl().OpenByItem(ItemData(id, 0)); }));
}

void GachaWindowInfoCtrl::OpenTreeHouseFurnitureWindow(int itemId) {
  // The qualifier is needed: a bare name would find this member first and call itself without end.
  GachaPrizeList::OpenTreeHouseFurnitureWindow(itemId);
}

bool GachaWindowInfoCtrl::IsDecidedFour(const GachaStaticTypeData& type) { return GachaInfoRules::IsDecidedFour(type); }

bool GachaWindowInfoCtrl::IsDecidedRarity(const GachaStaticTypeData& type) {
  return GachaInfoRules::IsDecidedRarity(type);
}

ProbabilityData::Type GachaWindowInfoCtrl::TabType2ProbabilityType(TabType tab) {
  switch (tab) {
    case TabType::TabFriends:
      return Kind::Chara;
    case TabType::TabPhoto:
      return Kind::Photo;
    case TabType::TabTreeHouseFurniture:
      return Kind::TreeHouseFurniture;
    case TabType::TabItem:
      return Kind::Item;
    // The rate and bonus pages are not tied to a single kind.
    default:
      return Kind::Undefined;
  }
}

// Moves at most one state per call. A usual showing runs OPEN_START, OPEN_WAIT, ACTIVE,
// CLOSE_START, CLOSE_WAIT and back to INACTIVE, with the two wait states lasting until their
// animation has stopped.
void GachaWindowInfoCtrl::Update() {
  if (!detailWindowGuiData) return;
  GachaDetailInfoWindowGUI& gui = *detailWindowGuiData;
  switch (m_Sequence) {
    case Sequence::INACTIVE:
      if (m_ReqSequence == Sequence::OPEN_START) m_Sequence = Sequence::OPEN_START;
      break;
    case Sequence::OPEN_START:
      // The base is switched on before its animation is started.
      gui.InBase->SetActive(true);
      gui.BaseAnim->ExPlayAnimation(ExCguiStatus::START);
      m_Sequence = Sequence::OPEN_WAIT;
      break;
    case Sequence::OPEN_WAIT:
      if (!gui.BaseAnim->ExIsPlaying()) m_Sequence = Sequence::ACTIVE;
      break;
    case Sequence::ACTIVE:
      if (m_ReqSequence == Sequence::CLOSE_START) {
        m_Sequence = Sequence::CLOSE_START;
      } else if (m_ReqSequence == Sequence::CALLBACK_ACTION) {
        SoundManager::Play("prd_se_dialog_close");
        m_Sequence = Sequence::CALLBACK_ACTION;
      }
      break;
    case Sequence::CALLBACK_ACTION:
      m_Sequence = Sequence::CLOSE_START;
      break;
    case Sequence::CLOSE_START:
      gui.BaseAnim->ExPlayAnimation(ExCguiStatus::END);
      m_Sequence = Sequence::CLOSE_WAIT;
      break;
    case Sequence::CLOSE_WAIT:
      if (gui.BaseAnim->ExIsPlaying()) break;
      // The callback is moved out of the member first, so it runs once per showing. While it runs
      // the state is still CLOSE_WAIT, so IsWindowOpen still answers true.
      if (const Callback<> callback = std::exchange(m_CallBack, nullptr)) callback();
      gui.InBase->SetActive(false);
      m_Sequence = Sequence::INACTIVE;
      break;
    default:
      break;
  }
  // A request lasts for one Update only; one that the current state does not take is dropped and
  // not kept for later.
  m_ReqSequence = Sequence::NONE;
}

/*
 * Runs the growth screen in two modes: a sortable list of characters, and a main view of the
 * chosen one with six tabs. Init builds the views, tabs and windows, and Setup goes back to the
 * list with fresh data. Choosing a character leads through CharaGrowSetup to SwitchCurrentTab,
 * which lets the tab object fill its content and then sets the shared buttons, coins and maximum
 * notice. Tabs are found by index, and the character by currentCharaId. Flows run as routines that
 * report their end to Update through effectStatus.
 */
#include "chara/grow/sel_chara_grow_ctrl.h"

#include <algorithm>
#include <array>

#include "chara/board/pelka_board_rules.h"
#include "chara/edit/chara_edit_screen.h"
#include "chara/grow/chara_grow_rules.h"
#include "chara/grow/grow_flow.h"
#include "chara/grow/grow_item_exchange.h"
#include "chara/grow/photo_pocket_icon.h"
#include "chara/grow/photo_pocket_rules.h"
#include "chara/grow/sel_chara_grow_kizuna.h"
#include "chara/grow/sel_chara_grow_level.h"
#include "chara/grow/sel_chara_grow_miracle.h"
#include "chara/grow/sel_chara_grow_photo_pocket.h"
#include "chara/grow/sel_chara_grow_rank.h"
#include "chara/grow/sel_chara_grow_wild.h"
#include "chara/grow/window_growth_achievement_reward.h"
#include "chara/grow/window_tokusei_info.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/detail_param_setting.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/view.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/icons/detail_windows.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/lists/chara_list_rows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(SelCharaGrowCtrl);

namespace {

// The holders of the tabs' contents in the screen, by tab.
struct TabContentsView : View<TabContentsView> {
  static constexpr ViewPlace kPlaces[] = {{chara_grow::kScreen, ""}};
  using View::View;
  std::vector<Ref<Node>> contents = Contents();

 private:
  std::vector<Ref<Node>> Contents() const {
    std::vector<Ref<Node>> holders;
    // Holders keep the order of kTabContents, which must therefore agree with the tab numbers that
    // Init reads them by.
    for (const std::string_view path : chara_grow::kTabContents) holders.push_back(Bind(path));
    return holders;
  }
};

using chara_grow::GrowButton;
using chara_grow::StrengthButtons;
using chara_grow::TabType;
using RegisterType = SortFilterDefine::RegisterType;
using ActKey = CharaMotionDefine::ActKey;

constexpr int kListRowsAtStart = 10;
constexpr Vec2 kFigurePosition{0, -78};
constexpr float kFigureFieldOfView = 31.5F;
constexpr int kStarCount = 6;
constexpr int kStarOn = 1;
constexpr int kStarOff = 2;

int OwnCoins() { return static_cast<int>(DataManager::DmItem().GetUserItemData(chara_grow::kCoinItemId).num); }

void ShowCoinColour(CguiTextCtrl& text, bool short_) { chara_grow::ShowColour(text, short_ ? "CAUTION" : "NORMAL"); }

constexpr std::string_view kGemTexture = "Texture2D/Icon_Item/icon_item_gembase01";

// The tips that the first visit of a tab shows, once for the account: the user flag that remembers the visit, the row
// of the tips table that names them and their one picture. The bond tab has none.
struct FirstVisitTips {
  // A pointer to member lets one table name a different flag for each tab; ShowFirstVisitTips
  // reads and sets the flag through it.
  bool UserFlagData::CharaGrowTutorial::* seen;
  int tipsId;
  std::string_view picture;
};
using Seen = UserFlagData::CharaGrowTutorial;
// Indexed by tab number, so the rows must stay in tab order. The bond tab's number lies past the
// end, and the HasIndex test turns it away.
constexpr std::array<FirstVisitTips, 5> kFirstVisitTips = {{
    {&Seen::LevelUp, 13, "Texture2D/Loading/Screenshot/Screenshots_13"},
    {&Seen::Yasei, 10, "Texture2D/Loading/Screenshot/Screenshots_10"},
    {&Seen::RankUp, 9, "Texture2D/Loading/Screenshot/Screenshots_09"},
    {&Seen::Miracle, 14, "Texture2D/Loading/Screenshot/Screenshots_14"},
    {&Seen::Photo, 12, "Texture2D/Loading/Screenshot/Screenshots_12"},
}};

// The title of a row of the tips table; empty without the table or the row.
std::string TipsTitle(int tipsId) {
  for (const auto& row : DataManager::DmServerMst().mstTipsDataList) {
    if (row->id == tipsId) return row->title;
  }
  return "";
}

}  // namespace

SelCharaGrowCtrl::SelCharaGrowCtrl() = default;
// These windows are made under the system panel rather than under this screen's node, so they
// would stay behind if they were not destroyed here.
SelCharaGrowCtrl::~SelCharaGrowCtrl() {
  if (tokuseiInfoRoot_) tokuseiInfoRoot_->Destroy();
}

// The order of the steps matters: guiData comes first because the tabs are built on its nodes, and
// the tabs come before the item exchange and the listeners that use them.
void SelCharaGrowCtrl::Init(CharaEditHost* sceneHost) {
  sceneHost_ = sceneHost;
  Node& screen = Resources::Instantiate(kScreen, GetNode());
  guiData.emplace(screen);
  CharaGrowMain& main = guiData->charaGrowMain;
  main.root->SetActive(false);
  main.AEImage_CharaEffect->SetActive(false);
  main.Btn_Accessory->SetActive(false);
  guiData->charaGrowTop.Txt_None->SetActive(false);
  for (int tab = 0; tab < chara_grow::kTabCount; ++tab) {
    main.cmn.TabGuiList.at(tab).Label->SetText(std::string(chara_grow::kTabNames[tab]));
  }

  const TabContentsView tabContents(screen);
  tabs_[0] = std::make_unique<SelCharaGrowLevel>(*this, *tabContents.contents.at(0), *main.LvLimitOpenRoot);
  itemWindows_ = std::make_unique<GrowItemWindows>(*this);
  // Windows left by an earlier Init go first, so that two sets do not pile up under the system
  // panel.
  if (tokuseiInfoRoot_) tokuseiInfoRoot_->Destroy();
  tokuseiInfoRoot_ = chara_grow::MakeTabWindows(chara_grow::WindowTokuseiInfo::kWindows, CanvasManager::SystemPanel());
  tokuseiInfoWindow_ =
      std::make_unique<chara_grow::WindowTokuseiInfo>(chara_grow::WindowTokuseiInfo::PlaceIn(*tokuseiInfoRoot_));
  tokuseiInfoWindow_->HideUnused();
  tabs_[ToInt(TabType::WildRelease)] =
      std::make_unique<SelCharaGrowWild>(*this, *tabContents.contents.at(1), CanvasManager::SystemPanel());
  tabs_[ToInt(TabType::RankUp)] =
      std::make_unique<SelCharaGrowRank>(*this, *tabContents.contents.at(2), CanvasManager::SystemPanel());
  tabs_[ToInt(TabType::MiracleUp)] = std::make_unique<SelCharaGrowMiracle>(
      *this, *tabContents.contents.at(ToInt(TabType::MiracleUp)), *main.AEImage_CharaEffect);
  auto photoPocket =
      std::make_unique<SelCharaGrowPhotoPocket>(*this, *tabContents.contents.at(ToInt(TabType::PhotoPocket)));
  // The address is taken before the move below empties the local pointer. The entry in tabs_ owns
  // the object, so photoPocket_ is good only as long as that entry is not replaced.
  photoPocket_ = photoPocket.get();
  tabs_[ToInt(TabType::PhotoPocket)] = std::move(photoPocket);
  tabs_[ToInt(TabType::Kizuna)] =
      std::make_unique<SelCharaGrowKizuna>(*this, *tabContents.contents.at(ToInt(TabType::Kizuna)));
  // Takes the photo pocket tab's ConversionCheckConfirmed, so that tab must exist by now.
  itemExchange_ = std::make_unique<GrowItemExchange>(*this, *main.Right, photoPocket_->ConversionCheckConfirmed);
  growthAchievementRewardWindow_ = std::make_unique<WindowGrowthAchievementReward>(*this);

  const auto owned = DataManager::DmChara().GetUserCharaMap();
  // Id 0 stands for no character owned; without the test an empty map's first entry would be read.
  currentCharaId = owned.empty() ? 0 : owned.begin()->second->id;
  effectStatus = EffectStatus::None;
  currentMode = Mode::Top;
  main.cmn.TabGroup->Setup(0, {this, &SelCharaGrowCtrl::OnSelectTab});

  // One handler serves all three buttons, and OnClickButton tells them apart by address.
  for (const Ref<CguiButtonCtrl>& button : {main.cmn.ButtonL, main.cmn.ButtonR, main.cmn.ButtonR_Exchange}) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &SelCharaGrowCtrl::OnClickButton});
  }
  for (const Ref<CguiButtonCtrl>& arrow : {main.Btn_Yaji_Left, main.Btn_Yaji_Right}) {
    arrow->AddOnClickListener(CguiButtonCtrl::OnClick{this, &SelCharaGrowCtrl::OnClickArrowButton});
  }
  main.Btn_MoreInfo->AddOnClickListener(Callback<>{this, &SelCharaGrowCtrl::OnClickCharaDetailButton});
  main.Btn_Present->AddOnClickListener(Callback<>{this, [this] { growthAchievementRewardWindow_->Open(); }});
  // The id is read at the moment of the click, so the button follows the arrows from character to
  // character without being wired again.
  main.Btn_Favorite->AddOnClickListener({this, [this](CguiToggleButtonCtrl&, int) {
                                           DataManager::DmChara().RequestActtionCharaFavoriteFlag(currentCharaId);
                                           return true;
                                         }});
  main.statusInfo.Btn_Info->AddOnClickListener(Callback<>{this, [this] { photoPocket_->OpenInfo(false); }});

  haveCharaPackList = ValuesOf(DataManager::DmChara().GetUserCharaMap());
  DispCharaPackList_ = haveCharaPackList;
  ReuseScroll& list = *guiData->charaGrowTop.ScrollView;
  list.InitForce();
  // Both handlers are in place before Setup asks for the first rows: one prepares a row, the other
  // fills it with characters.
  list.onStartItem.Add({this, &SelCharaGrowCtrl::OnStartCharaTop});
  list.onUpdateItem.Add({this, &SelCharaGrowCtrl::OnUpdateCharaTop});
  list.Setup(kListRowsAtStart, 0);

  const CharaGrowTop& top = guiData->charaGrowTop;
  // The sort window gets a function instead of a list, so it reads haveCharaPackList as it stands
  // when asked, including what a later Setup loaded. The sorted result comes back through
  // DecideSort.
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType::CHARA_GROW_TOP,
       .filterButton = top.Btn_FilterOnOff,
       .sortButton = top.Btn_Sort,
       .sortUdButton = top.Btn_SortUpDown,
       .funcGetTargetBaseList = {this, [this] { return SortTarget{.charaList = haveCharaPackList}; }},
       .funcDisideTarget = {this, &SelCharaGrowCtrl::DecideSort}},
      true);
}

// Reloads the owned characters and the campaign, ends leftover flows and shows the list. Init must
// have run, since guiData is used without a test.
void SelCharaGrowCtrl::Setup() {
  haveCharaPackList = ValuesOf(DataManager::DmChara().GetUserCharaMap());
  DispCharaPackList_ = haveCharaPackList;
  currentCampaign = DataManager::DmCampaign().PresentCampaignGrowCharaData();
  StopFlows();
  // SetDisable destroys the figure and clears the reference, so a new one is made here only when
  // none is left. Index 0 makes it the first of Left's children.
  if (!renderTextureChara) {
    RenderTextureChara& chara = RenderTextureChara::Create(guiData->charaGrowMain.Left);
    chara.postion = kFigurePosition;
    chara.fieldOfView = kFigureFieldOfView;
    chara.GetNode().SetSiblingIndex(0);
    renderTextureChara = chara;
  }
  guiData->charaGrowMain.root->SetActive(false);
  ShowListView();
  currentMode = Mode::Top;
  // Forgets the tab that GetTabRectTransform named for an earlier guide.
  TutorialClickTabIndex = kNoTutorialTab;
}

// Only stores the two choices; CharaGrowSetup applies them when it next shows a character.
void SelCharaGrowCtrl::SetupParam(bool _enableLeftRightButton, bool _enableMoreButton) {
  enableLeftRightButton = _enableLeftRightButton;
  enableMoreButton = _enableMoreButton;
}

// Enters straight on a character and tab by taking the same path as a tap in the list. That path
// selects tab 0, so the wanted tab has to be set after it.
void SelCharaGrowCtrl::SetupBySceneForce(int charaId, int selectTab, bool itemWindow) {
  // Back from a quest or shop that an item window led to: the same window again, over the slot it was opened for.
  const bool reopen = itemWindow && itemWindows_->CanReopenLast();
  // Set before the calls below that clear selections and switch tabs, and taken back after them,
  // so that it holds for this one entry.
  Tab(TabType::WildRelease).KeepCurrentSlot(reopen && selectTab == ToInt(TabType::WildRelease));
  OnClickCharaTopButton(charaId);
  CguiTabGroupCtrl& tabs = *guiData->charaGrowMain.cmn.TabGroup;
  tabs.Setup(selectTab, {this, &SelCharaGrowCtrl::OnSelectTab});
  // During the guide a tab other than the named one is not switched to, the same rule as in
  // OnSelectTab.
  if (!IsTutorial || selectTab == TutorialClickTabIndex) {
    SwitchCurrentTab(selectTab);
    touchRect = true;
  }
  Tab(TabType::WildRelease).KeepCurrentSlot(false);
  if (reopen) itemWindows_->ReopenLast();
}

// Its flows run right before its Update, and so would rest while it is hidden: left, the screen would keep their holds
// (the touch mask, the mission notices) until it came back. They end as it goes, and a visit begins with none.
void SelCharaGrowCtrl::OnDisable() { StopFlows(); }

void SelCharaGrowCtrl::StopFlows() {
  // The exchange empties each slot before its routine is stopped, so no slot keeps a handle to a
  // stopped flow.
  for (RoutineHandle& sequence : sequences_) std::exchange(sequence, {}).Stop();
  if (growthAchievementRewardWindow_) growthAchievementRewardWindow_->StopEffect();
  // Reset last, so that neither a stopped flow nor one that had just ended leaves a Finished for
  // the next Update to act on.
  effectStatus = EffectStatus::None;
}

void SelCharaGrowCtrl::SetDisable() {
  GetNode().SetActive(false);
  if (itemWindows_) itemWindows_->Close();
  if (renderTextureChara) renderTextureChara->GetNode().Destroy();
  // With the reference cleared, the null tests elsewhere skip the figure and the next Setup builds
  // another.
  renderTextureChara = nullptr;
}

// Returns true when the step back is used up inside the screen, from the main view to the list;
// the callback is then not called. Returns false when the list itself is being left, and the
// callback runs once its closing animation ends.
bool SelCharaGrowCtrl::OnClickMenuReturn(Callback<> callback) {
  if (currentMode == Mode::Main) {
    currentMode = Mode::Top;
    guiData->charaGrowMain.CharaEdit_CharaGrow_SE->ExPlayAnimation(ExCguiStatus::END,
                                                                   {this, [this] {
                                                                      guiData->charaGrowMain.root->SetActive(false);
                                                                      ShowListView();
                                                                    }});
    return true;
  }
  guiData->charaGrowTop.SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::END, {this, [callback] {
                                                                               if (callback) callback();
                                                                             }});
  return false;
}

void SelCharaGrowCtrl::ShowListView() {
  CharaGrowTop& top = guiData->charaGrowTop;
  top.root->SetActive(true);
  top.SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::START);
  top.ScrollView->Refresh();
  // Asks the sort window to work out the list again; its answer reaches DecideSort, which sets the
  // rows and the notice for an empty list.
  CanvasManager::HdlOpenWindowSortFilter().SolutionList(RegisterType::CHARA_GROW_TOP);
}

// Two animations run one after the other: the list closes, then the main view opens.
// IsFinishedAnimCharaTopButton is false from the tap until the second one ends. The character is
// set up meanwhile, without waiting for either.
void SelCharaGrowCtrl::OnClickCharaTopButton(int charaId) {
  IsFinishedAnimCharaTopButton = false;
  guiData->charaGrowTop.SelCmn_AllInOut->ExPlayAnimation(
      ExCguiStatus::END, {this, [this] {
                            guiData->charaGrowTop.root->SetActive(false);
                            CharaGrowMain& main = guiData->charaGrowMain;
                            main.root->SetActive(true);
                            main.CharaEdit_CharaGrow_SE->ExPlayAnimation(
                                ExCguiStatus::START, {this, [this] { IsFinishedAnimCharaTopButton = true; }});
                          }});
  currentMode = Mode::Main;
  CharaGrowSetup(charaId, true);
}

// The order kept here serves more than the list: the arrows step through it and the detail window
// receives it, so a filter limits those too.
void SelCharaGrowCtrl::DecideSort(const SortTarget& sorted) {
  DispCharaPackList_ = OrEmpty(sorted.charaList);
  sortType = sorted.sortType;
  guiData->charaGrowTop.Txt_None->SetActive(DispCharaPackList_.empty());
  // The scroll counts rows, not characters, and one row holds several icons, hence the conversion.
  guiData->charaGrowTop.ScrollView->Resize(chara_grow::ListRows(Count(DispCharaPackList_)), 0);
}

void SelCharaGrowCtrl::OnStartCharaTop(int /*index*/, Node& row) {
  // The click handler is handed its character when tapped instead of capturing one, because a row
  // can be filled with other characters as the list scrolls.
  charaRows_.Start(row, kIconButton, chara_grow::kListColumns,
                   {this, [this](const Shared<CharaPackData>& chara) { OnClickCharaTopButton(chara->id); }});
}

void SelCharaGrowCtrl::OnUpdateCharaTop(int index, Node& row) {
  CharaUtil::OnUpdateChara(index, row, charaRows_, DispCharaPackList_, {}, sortType, nullptr, false);
}

// Looks the character up by id at each call instead of keeping a pointer, so callers work on the
// data manager's present entry. The result can be null, and callers test for it.
Shared<CharaPackData> SelCharaGrowCtrl::CurrentPack() const {
  return DataManager::DmChara().GetUserCharaData(currentCharaId);
}

// Clamped so that the result can index tabs_: a group with nothing selected, at -1, counts as tab
// 0.
int SelCharaGrowCtrl::SelectedTab() const {
  return std::clamp(guiData->charaGrowMain.cmn.TabGroup->SelectIndex(), 0, chara_grow::kTabCount - 1);
}

chara_grow::SelCharaGrowTab& SelCharaGrowCtrl::Tab(TabType tab) const { return *tabs_.at(ToInt(tab)); }

void SelCharaGrowCtrl::SetupFigure(const CharaPackData& cpd) {
  if (!renderTextureChara) return;
  // The same character in the same clothes is left as she is, so a refresh does not set the figure
  // up a second time.
  if (renderTextureChara->DispCharaId() == cpd.id &&
      renderTextureChara->DispClothImageId() == cpd.equipClothImageId()) {
    return;
  }
  renderTextureChara->Setup(cpd, 0, ActKey::SCENARIO_STAND_BY, true, nullptr, false, nullptr, 0, nullptr);
}

// Shows a character from the list, with the tab reset, or from the arrows, with the tab kept. When
// the id is not owned it stops after setting the id and the buttons' visibility.
void SelCharaGrowCtrl::CharaGrowSetup(int charaId, bool resetTab) {
  CharaGrowMain& main = guiData->charaGrowMain;
  main.Btn_Yaji_Left->GetNode().SetActive(enableLeftRightButton);
  main.Btn_Yaji_Right->GetNode().SetActive(enableLeftRightButton);
  main.Btn_MoreInfo->GetNode().SetActive(enableMoreButton);
  currentCharaId = charaId;
  const Shared<CharaPackData> cpd = CurrentPack();
  if (!cpd) return;
  const int rewards = WindowGrowthAchievementReward::GetCanReceiveGrowthAchievementRewardCount(charaId);
  main.Txt_Present_Num->SetText(std::to_string(rewards));
  // What gets hidden is the node two levels above the number, so the layout must keep both
  // parents.
  main.Txt_Present_Num->GetNode().Parent()->Parent()->SetActive(rewards > 0);
  // Selections are cleared before the tab is filled below, so that nothing picked for the former
  // character carries over.
  for (const auto& tab : tabs_) tab->ClearSelection();
  SetupFigure(*cpd);
  main.SetCharaInfo(*cpd);
  main.UpdateCharaParameter(cpd);
  // The entries follow the tab numbers, because the loop below pairs them with the tabs by index.
  const std::array<bool, chara_grow::kTabCount> badges = {cpd->EnhanceInfoLv(),          cpd->EnhanceInfoPromote(),
                                                          cpd->EnhanceInfoRank(),        cpd->EnhanceInfoMiracle(),
                                                          cpd->EnhanceInfoPhotoPocket(), cpd->EnhanceInfoLizunaLimit()};
  for (int tab = 0; tab < chara_grow::kTabCount && tab < Count(main.cmn.TabGuiList); ++tab) {
    main.cmn.TabGuiList.at(tab).YellowBadge->SetActive(badges.at(tab));
  }
  if (resetTab) main.cmn.TabGroup->Setup(0, {this, &SelCharaGrowCtrl::OnSelectTab});
  const int selected = SelectedTab();
  // Called even when the index has not changed, since the tab must be filled anew for another
  // character.
  if (!IsTutorial || selected == TutorialClickTabIndex) SwitchCurrentTab(selected);
  touchRect = true;
  main.Btn_Favorite->SetToggleIndex(cpd->dynamicData->favoriteFlag ? 1 : 0);
}

// Refreshes the status panel alone; the buttons, coins and notices are the work of
// RefreshTabFrame.
void SelCharaGrowCtrl::UpdateCharaParameter() {
  if (const Shared<CharaPackData> cpd = CurrentPack()) guiData->charaGrowMain.UpdateCharaParameter(cpd);
}

void SelCharaGrowCtrl::CharaGrowMain::SetCharaInfo(const CharaPackData& cpd) {
  if (!cpd.staticData) return;
  const CharaStaticBase& base = cpd.staticData->baseData;
  Txt_CharaName->ReplaceTextByDefault({{"Param01", base.NickName}, {"Param02", base.name}});
  Icon_Atr->SetImageByName(IconCharaCtrl::Attribute2IconName(base.attribute));
}

// The pack and its dynamicData must not be null. Static data may be missing: the wild maximum then
// reads 0, no star is shown and no pocket carries the mark.
void SelCharaGrowCtrl::CharaGrowMain::UpdateCharaParameter(const Shared<CharaPackData>& pack) {
  const CharaPackData& cpd = *pack;
  const CharaDynamicData& dd = *cpd.dynamicData;
  const auto pair = [](int a, int b) { return std::to_string(a) + "/" + std::to_string(b); };
  statusInfo.Num_Lv->ReplaceTextByDefault("Param01", pair(dd.level, dd.limitLevel));
  statusInfo.Num_Wild->SetText(pair(dd.promoteNum, cpd.staticData ? cpd.staticData->maxPromoteNum : 0));
  statusInfo.Num_Arts->SetText(pair(dd.artsLevel, dd.limitMiracleLevel()));
  statusInfo.Num_Status->SetText(AmountText(PelkaBoardRules::StatusWithBoard(cpd)));
  const int rankHigh = cpd.staticData ? cpd.staticData->baseData.rankHigh : 0;
  for (int i = 0; i < kStarCount && i < Count(statusInfo.StarAll); ++i) {
    CguiImageCtrl& star = *statusInfo.StarAll.at(i);
    // At rank 3 with a highest rank of 5, stars 0 to 2 are lit, 3 and 4 are empty and the sixth is
    // hidden by the next line.
    star.GetNode().Require<CguiReplaceSpriteCtrl>().Replace(i < dd.rank ? kStarOn : kStarOff);
    star.GetNode().SetActive(i < rankHigh);
  }
  const int mark = chara_grow::MiracleMarkPocket(cpd.staticData ? cpd.staticData->baseData.spAbilityRelPp : 0);
  const auto& pockets = dd.PhotoPocket();
  // Stops at the shorter of the two lists, so a layout with fewer icons than pockets, or the
  // reverse, is not read past its end.
  for (int i = 0; i < Count(statusInfo.photoPocketIcons) && i < Count(pockets); ++i) {
    statusInfo.photoPocketIcons.at(i).Show(pockets.at(i), i == mark);
  }
  // Her open pocket steps, gold once she has them all.
  statusInfo.photoPocketLevelCtrl->SetActive(cpd.staticData != nullptr);
  if (cpd.staticData) statusInfo.photoPocketLevelCtrl->Setup({.charaPackData = pack});
}

void SelCharaGrowCtrl::SwitchCurrentTab(int index) {
  const Shared<CharaPackData> cpd = CurrentPack();
  if (!cpd) return;
  CharaGrowMain& main = guiData->charaGrowMain;
  // All holders are hidden first, so that just the chosen tab's content is left showing.
  for (const auto& tab : tabs_) tab->Content()->SetActive(false);
  chara_grow::SelCharaGrowTab& tab = *tabs_.at(index);
  tab.Content()->SetActive(true);
  main.cmn.Txt_TabInfo->SetText(tab.TabInfoText(*cpd));
  main.cmn.ButtonLText->SetText(tab.ButtonLText());
  main.cmn.ButtonRText->SetText("強化");
  tab.OnSwitch(*cpd);
  ShowFirstVisitTips(index);
  // These three keep their order. SetMaxInfo comes last because it may hide the buttons that
  // SetActStrengthButton has just shown and replace the coin text that SetOwnCoin has just
  // written.
  SetActStrengthButton(index);
  SetOwnCoin(index);
  SetMaxInfo(index);
}

void SelCharaGrowCtrl::ShowFirstVisitTips(int index) {
  // Asked once while the screen lives: a tab switched to again before the server's answer opens nothing more. None
  // during the guide, whose mask would leave the tips' close button out of reach.
  if (IsTutorial || !HasIndex(kFirstVisitTips, index) || tipsAsked_.test(static_cast<std::size_t>(index))) return;
  const FirstVisitTips& tips = kFirstVisitTips.at(static_cast<std::size_t>(index));
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  // The reference points into the local flags, so setting it changes what the request at the end
  // sends: the full set with this one flag added.
  bool& seen = flags.CharaGrowTutorialFlag.*tips.seen;
  if (seen) return;
  seen = true;
  tipsAsked_.set(static_cast<std::size_t>(index));
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, TipsTitle(tips.tipsId),
                                                 {std::string(tips.picture)});
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
}

// Repeats the last steps of SwitchCurrentTab in the same order, without OnSwitch, for when the
// character's figures changed but the tab stays.
void SelCharaGrowCtrl::RefreshTabFrame() {
  const int tab = SelectedTab();
  SetActStrengthButton(tab);
  SetOwnCoin(tab);
  SetMaxInfo(tab);
}

// Disables both right-hand buttons, whichever is showing. The next SetActStrengthButton sets their
// state anew from the tab's answer.
void SelCharaGrowCtrl::DisableStrengthButtons() {
  const CmnTabGUI& cmn = guiData->charaGrowMain.cmn;
  cmn.ButtonR->SetActEnable(false);
  cmn.ButtonR_Exchange->SetActEnable(false);
}

void SelCharaGrowCtrl::SetActStrengthButton(int index) {
  const Shared<CharaPackData> cpd = CurrentPack();
  if (!cpd) return;
  CmnTabGUI& cmn = guiData->charaGrowMain.cmn;
  // Starts from the plain layout each time, so that an exchange button shown for one tab does not
  // linger on the next.
  cmn.ButtonL->GetNode().SetActive(true);
  cmn.ButtonR->GetNode().SetActive(true);
  cmn.ButtonR_Exchange->GetNode().SetActive(false);
  const StrengthButtons buttons = tabs_.at(index)->GetStrengthButtons(*cpd);
  cmn.ButtonL->SetActEnable(buttons.leftEnabled);
  cmn.ButtonR->SetActEnable(buttons.rightEnabled);
  // The exchange button takes the place of the plain right button; the two are not shown together.
  if (buttons.exchangeShown) {
    cmn.ButtonR->GetNode().SetActive(false);
    cmn.ButtonR_Exchange->GetNode().SetActive(true);
    cmn.ButtonR_Exchange->SetActEnable(buttons.exchangeEnabled);
  }
  if (tabs_.at(index)->Type() != TabType::PhotoPocket) return;
  // The gems of the next step; after the last, none.
  const auto cost = cpd->GetNextItemByReleasePhotoFrame();
  cmn.ButtonR_Exchange_Num_Use->GetNode().Parent()->SetActive(cost.has_value());
  if (cost) {
    cmn.ButtonR_Exchange_Num_Use->SetText(AmountText(cost->item.num));
    // With 3 gems owned and a cost of 5 the number turns to the DISABLE colour; owning exactly 5
    // keeps it NORMAL.
    chara_grow::ShowColour(
        *cmn.ButtonR_Exchange_Num_Use,
        DataManager::DmItem().GetUserItemData(cost->item.id).num < cost->item.num ? "DISABLE" : "NORMAL");
    cmn.ButtonR_Exchange_Icon_Item->SetRawImage(std::string(kGemTexture));
  }
}

// Writes the cost and the colour of the owned coins, but not their amount, which Update writes.
void SelCharaGrowCtrl::SetOwnCoin(int tabIndex) {
  const Shared<CharaPackData> cpd = CurrentPack();
  if (!cpd) return;
  CmnTabGUI& cmn = guiData->charaGrowMain.cmn;
  const int need = tabs_.at(tabIndex)->NeedGold(*cpd);
  cmn.needGoldText->SetText(chara_grow::NeedGoldText(need));
  ShowCoinColour(*cmn.haveGoldText, OwnCoins() < need);
}

// Settles which of three states the tab is in: at its maximum, at a limit that must be released
// first, or plain. A maximum notice rules out the limit case, which is asked about only without
// one.
void SelCharaGrowCtrl::SetMaxInfo(int tabIdx) {
  const Shared<CharaPackData> cpd = CurrentPack();
  if (!cpd) return;
  CharaGrowMain& main = guiData->charaGrowMain;
  chara_grow::SelCharaGrowTab& tab = *tabs_.at(tabIdx);
  // Written here as well as in SwitchCurrentTab, so that RefreshTabFrame also brings the level-up
  // tab's text up to date.
  if (tab.Type() == TabType::LevelUp) main.cmn.Txt_TabInfo->SetText(tab.TabInfoText(*cpd));
  const std::optional<std::string> maxInfo = tab.MaxInfo(*cpd);
  const bool limitCase = !maxInfo && tab.InLimitCase(*cpd);
  // Hidden in every case to begin with; only the limit case goes on to call ShowLimitPanel.
  main.LvLimitOpenRoot->SetActive(false);
  if (maxInfo) {
    // The bond tab keeps its content in view beside the notice, while the other tabs give way to
    // it.
    if (tab.Type() != TabType::Kizuna) tab.Content()->SetActive(false);
    main.Txt_MaxInfo->GetNode().SetActive(true);
    main.Txt_MaxInfo->SetText(*maxInfo);
    main.Mark_Max->SetActive(true);
    main.cmn.needGoldText->SetText("-");
  } else if (limitCase) {
    // The level-up holder shows its release panel, with its own coins.
    tab.Content()->SetActive(false);
    main.Txt_MaxInfo->GetNode().SetActive(false);
    main.Mark_Max->SetActive(false);
  } else {
    tab.Content()->SetActive(true);
    main.Txt_MaxInfo->GetNode().SetActive(false);
    main.Mark_Max->SetActive(false);
  }
  const bool buttonsShown = !limitCase && tab.Type() != TabType::Kizuna;
  main.cmn.ButtonL->GetNode().SetActive(buttonsShown);
  // The photo pocket tab is left out because showing ButtonR here would undo the swap made in
  // SetActStrengthButton.
  main.cmn.ButtonR->GetNode().SetActive(buttonsShown && tab.Type() != TabType::PhotoPocket);
  if (limitCase) {
    // The panel has a price of its own, which replaces the one SetOwnCoin wrote. A price of zero
    // does not turn the coins to the warning colour.
    const int need = tab.ShowLimitPanel(*cpd);
    main.cmn.needGoldText->SetText(chara_grow::NeedGoldText(need));
    ShowCoinColour(*main.cmn.haveGoldText, need > 0 && OwnCoins() < need);
  }
  // Runs last, so that it starts from the notice, mark and content as the cases above left them.
  itemExchange_->ShowPanels(tab.Type(), *cpd, maxInfo, *main.Txt_MaxInfo, *main.Mark_Max, *tab.Content());
}

// During the guide any tab but the one named by GetTabRectTransform is refused, and nothing is
// redrawn.
bool SelCharaGrowCtrl::OnSelectTab(int index) {
  if (IsTutorial && index != TutorialClickTabIndex) return false;
  SwitchCurrentTab(index);
  touchRect = true;
  return true;
}

// Names the pressed button by its address and passes it to the selected tab, which decides what it
// does. A button that is none of the three counts as kConversion.
void SelCharaGrowCtrl::OnClickButton(CguiButtonCtrl& button) {
  const Shared<CharaPackData> cpd = CurrentPack();
  if (!cpd) return;
  const CmnTabGUI& cmn = guiData->charaGrowMain.cmn;
  GrowButton which = GrowButton::kConversion;
  if (&button == cmn.ButtonL.Get()) {
    which = GrowButton::kLeft;
  } else if (&button == cmn.ButtonR.Get()) {
    which = GrowButton::kRight;
  } else if (&button == cmn.ButtonR_Exchange.Get()) {
    which = GrowButton::kRightExchange;
  }
  tabs_.at(SelectedTab())->OnClickButton(which, *cpd);
}

void SelCharaGrowCtrl::OnClickArrowButton(CguiButtonCtrl& button) {
  const auto found =
      std::ranges::find_if(DispCharaPackList_, [this](const auto& p) { return p->id == currentCharaId; });
  // The position is counted in the sorted and filtered list, so the arrows follow the order on
  // show. It is -1 when a filter has left the current character out.
  const int position = found == DispCharaPackList_.end() ? -1 : static_cast<int>(found - DispCharaPackList_.begin());
  const bool right = &button == guiData->charaGrowMain.Btn_Yaji_Right.Get();
  const std::optional<int> next = chara_grow::NeighbourPosition(position, Count(DispCharaPackList_), right);
  if (!next) return;
  // Passing false keeps the selected tab, so the same tab can be compared from one character to
  // the next.
  CharaGrowSetup(DispCharaPackList_.at(*next)->id, false);
}

void SelCharaGrowCtrl::OnClickCharaDetailButton() {
  const auto found =
      std::ranges::find_if(DispCharaPackList_, [this](const auto& p) { return p->id == currentCharaId; });
  // The window takes the displayed list along with the character, so nothing opens when a filter
  // has left her out of it.
  if (found == DispCharaPackList_.end()) return;
  auto setting = MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY_NO_GROW, DispCharaPackList_);
  // Back from the dress-up mirror, which reopens the window: her figure in what she now wears.
  setting->openPrevCB = {this, [this] {
                           const Shared<CharaPackData> cpd = CurrentPack();
                           if (cpd && renderTextureChara) renderTextureChara->Setup(*cpd, 0, ActKey::SCENARIO_STAND_BY);
                         }};
  // Closed, she stands at ease again.
  Upcall<CharaDetailWindow>::Get().Open(*found, setting, {this, [this] {
                                                            // Tested when the window closes, not when it opens,
                                                            // because SetDisable may have removed the figure in
                                                            // between.
                                                            if (renderTextureChara) {
                                                              renderTextureChara->SetAnimation(
                                                                  ActKey::SCENARIO_STAND_BY, true);
                                                            }
                                                          }});
}

void SelCharaGrowCtrl::OpenItemWindow(std::vector<ItemInput> itemList, bool isMulti, int index) {
  itemWindows_->OpenItemWindow(std::move(itemList), isMulti, index);
}

void SelCharaGrowCtrl::RequestScene(SceneName name, Shared<SceneArgs> args) {
  // Without a host the request is dropped, along with its arguments.
  if (sceneHost_) sceneHost_->RequestSceneWithArgs(name, std::move(args));
}

// Each tab has one slot for its flow, and StopFlows ends them all through these slots. The wrapper
// in Finishing lets Update learn that a flow is over.
void SelCharaGrowCtrl::StartSequence(TabType tab, Routine sequence) {
  SetBeforeUpdate(sequences_.at(ToInt(tab)), Finishing(std::move(sequence)));
}

// Does the same for a flow whose slot belongs to the caller; such a flow is not among those that
// StopFlows goes through in sequences_.
void SelCharaGrowCtrl::StartEffect(RoutineHandle& slot, Routine effect) {
  SetBeforeUpdate(slot, Finishing(std::move(effect)));
}

Routine SelCharaGrowCtrl::Finishing(Routine sequence) {
  co_await std::move(sequence);
  // Reached when the sequence has run to its end. The status is shared by all flows, so it tells
  // that one has ended, not which.
  effectStatus = EffectStatus::Finished;
}

// Reading also clears the flag, so a tab change is reported once, and several changes between two
// reads count as one.
bool SelCharaGrowCtrl::TouchRect() { return std::exchange(touchRect, false); }

// Searches the icons that exist in the list now, so it gives null when none of them holds the
// character.
Ref<Node> SelCharaGrowCtrl::GetCharaTopRectTransform(int id) const {
  for (const Ref<IconCharaCtrl>& icon : guiData->charaGrowTop.ScrollView->GetNode().GetAllInChildren<IconCharaCtrl>()) {
    if (icon->charaPackData && icon->charaPackData->id == id) return icon->GetNode();
  }
  return nullptr;
}

bool SelCharaGrowCtrl::IsPlayingAnimCharaSelect() const { return guiData->charaGrowTop.SelCmn_AllInOut->ExIsPlaying(); }

// More than a getter: it also makes this tab the one that the guide accepts, so it must be called
// before the tap is expected.
Ref<Node> SelCharaGrowCtrl::GetTabRectTransform(TabType tab) {
  TutorialClickTabIndex = ToInt(tab);
  return guiData->charaGrowMain.cmn.TabGuiList.at(ToInt(tab)).TabCtrl->GetNode();
}

void SelCharaGrowCtrl::UpdateCampaign() {
  const Shared<CampaignGrowData>& campaign = currentCampaign;
  const DateTime now = TimeManager::Now();
  // The end moment itself still counts as running. The campaign is fetched in Setup, and only its
  // end is checked against the clock here.
  const bool shown = campaign && campaign->IsDisplayCampaign && now <= campaign->endDatetime;
  for (const auto& [badge, time] :
       {std::pair{guiData->charaGrowTop.CampaignInfo, guiData->charaGrowTop.Campaign_TimeInfo},
        std::pair{guiData->charaGrowMain.CampaignInfo, guiData->charaGrowMain.Campaign_TimeInfo}}) {
    badge->SetActive(shown);
    if (shown) time->SetText(TimeManager::MakeTimeResidueText(now, campaign->endDatetime, true, true));
  }
}

void SelCharaGrowCtrl::Update() {
  // Nothing can be drawn until Init has filled guiData.
  if (!guiData) return;
  // The end of a flow is dealt with once: the status goes back to None and the shared touch mask
  // is lifted, so the screen takes touches again.
  if (effectStatus == EffectStatus::Finished) {
    effectStatus = EffectStatus::None;
    CanvasManager::SetEnableCmnTouchMask(false);
  }
  // Written at each update, so coins spent or gained show without a tab refresh; the colour
  // changes only when the tab's cost is worked out again.
  guiData->charaGrowMain.cmn.haveGoldText->SetText(AmountText(OwnCoins()));
  UpdateCampaign();
}

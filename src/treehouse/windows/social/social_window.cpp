/*
 * Runs the window onto other players: it fetches the lists, shows the selected tab in a grid and
 * turns taps into visits, searches and copies. SocialOpen and Reopen lead to SetupSocial, which
 * sets the current tab and hands its list to the chain, where the list grid's callbacks then read
 * their rows. The row in view is kept per tab in the shared SocialState and has to be saved before
 * the tab changes. A message closes this window and brings it back afterwards, while a visit is
 * only queued here.
 */
#include "treehouse/windows/social/social_window.h"

#include <charconv>

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/helper/data_manager_helper.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/service.h"
#include "engine/ui/input_field.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "treehouse/visit/tree_house_visit.h"
#include "treehouse/windows/social/social_texts.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_behaviour.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

namespace {

using Tab = TreeHouseSocialTabType;
using Preset = CguiOpenWindowCtrl::PresetType;

// The header's sprites: the public tab has its own.
constexpr int kListHeader = 1;
constexpr int kPublicHeader = 2;

constexpr std::string_view kSearchTitle = "搜尋拜訪";

// The tab group counts from 0 and the enum's tabs from 1, so index 0 is the tab with value 1.
Tab TabOf(int idx) { return static_cast<Tab>(idx + 1); }

int OwnFriendId() { return DataManager::DmUserInfo().friendId; }

// The text read as a friend id: 0 when it is not a number.
int FriendIdOf(std::string_view text) {
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be consumed: "123" gives 123, while "12a", an empty text or a number too
  // large for an int gives 0.
  return error == std::errc{} && end == text.data() + text.size() ? id : 0;
}

}  // namespace

// The public settings are built from gui_.openConf, so gui_ has to stay declared before public_ in
// the class.
TreeHouseSocialWindow::TreeHouseSocialWindow(TreeHouseState& state, SocialState& social, TreeHouseScreens& screens,
                                             TreeHouseVisit& visits)
    : FlowPart(state),
      state_(state),
      social_(social),
      screens_(screens),
      visits_(visits),
      gui_(screens.Windows().Window_Social->GetNode()),
      public_(screens.WindowPanel(), gui_.openConf, {this, &TreeHouseSocialWindow::Reopen},
              {this, &TreeHouseSocialWindow::Close}, {this, &TreeHouseSocialWindow::FinishedOpen}) {
  // These buttons share one handler, which tells them apart by address.
  for (const Ref<CguiButtonCtrl>& button : {gui_.openConf.btnName, gui_.openConf.btnComment, gui_.openConf.btnOpenconf,
                                            gui_.openConf.btnConfCopy, gui_.btnVisit, gui_.btnCopy})
    button->AddOnClickListener({this, &TreeHouseSocialWindow::OnClickSocial});
  list_.onCreate = {this, &TreeHouseSocialWindow::SetupSocialList};
  list_.Attach(*gui_.scrList, {this, &TreeHouseSocialWindow::UpdateSocialList});
  rank_.onCreate = {this, &TreeHouseSocialWindow::SetupSocialRank};
  rank_.Attach(*gui_.scrRank, {this, &TreeHouseSocialWindow::UpdateSocialRank});
  // Closing by the close button remembers the row too.
  gui_.win->Setup(std::nullopt, std::nullopt, CguiOpenWindowCtrl::ButtonList{}, true, {this, [this](int) {
                                                                                         SaveSocialIndex();
                                                                                         return true;
                                                                                       }});
}

TreeHouseSocialWindow::~TreeHouseSocialWindow() = default;

void TreeHouseSocialWindow::OnEnableScene() {
  // This clears the input field's placeholder, not what the player has typed.
  gui_.txtSearch->SetText("");
  const std::string ownId = std::to_string(OwnFriendId());
  gui_.txtMyid->SetText(ownId);
  gui_.openConf.txtConfMyid->SetText(ownId);
  social_.Reset();
}

std::optional<int> TreeHouseSocialWindow::ShownFriendId() const {
  const Shared<TreeHouseSocialVisitUserData>& shown = DataManager::DmTreeHouse().SocialVisitUserData;
  // The mode is asked as well as the data, so visit data that is still held outside a visit does
  // not count as a room being shown.
  if (!state_.modes.IsOther() || !shown) return std::nullopt;
  return shown->friendId;
}

RowContext TreeHouseSocialWindow::Context() const {
  return {social_.socialTabTyp, OwnFriendId(), ShownFriendId(), TimeManager::Now()};
}

bool TreeHouseSocialWindow::FinishedOpen() const { return gui_.win->FinishedOpen(); }
bool TreeHouseSocialWindow::FinishedClose() const { return gui_.win->FinishedClose(); }

void TreeHouseSocialWindow::Close() {
  // A window that is already closed returns early, so the remembered row is not saved a second
  // time.
  if (gui_.win->FinishedClose()) return;
  SaveSocialIndex();
  gui_.win->ForceClose();
}

void TreeHouseSocialWindow::Reopen() {
  screens_.ShowWindowPanel();
  gui_.win->Open();
  // Setting the tab up again puts back the row that Close has saved and picks up lists that
  // changed meanwhile.
  SetupSocial(gui_.tab->SelectIndex());
}

Routine TreeHouseSocialWindow::SocialOpen() {
  DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  // The flag is set only after the fetch is answered, so as long as it stays set, later openings
  // skip the request and keep the texts and the selected tab.
  if (!social_.socialInfo) {
    house.RequestGetSocialTabData(Tab::INVALID);
    // A refused fetch leaves the window closed, to be asked for again at the next tap.
    if (!co_await RequestsAnswered()) co_return;
    social_.socialInfo = true;
    const DateTime now = TimeManager::Now();
    // The period and update time are those of the fetch, not of each opening, as they describe the
    // fetched lists.
    gui_.date->SetText(WeekPeriodText("限定期間\u3000", now));
    gui_.last->SetText(LastUpdateText(now));
    list_.Show(0);
    rank_.Show(0);
    gui_.tab->Setup(0, {this, &TreeHouseSocialWindow::onClickTabSocial});
  }
  screens_.ShowWindowPanel();
  gui_.win->Open();
  SetupSocial(gui_.tab->SelectIndex());
  // A tab without a remembered row starts at its first one.
  const int remembered = ValueOr(social_.socialIndex, social_.socialTabTyp, 0);
  // The lists settle while the window pops in.
  while (!gui_.win->FinishedOpen()) {
    // Both grids are given the row, which spares a choice by tab. The focus is repeated every
    // frame until the opening ends.
    list_.Focus(remembered);
    rank_.Focus(remembered);
    co_await NextFrame();
  }
}

bool TreeHouseSocialWindow::onClickTabSocial(int idx) {
  const bool mode = state_.modes.IsTop() || state_.modes.IsOther();
  if (!mode || !screens_.WindowsShown() || !state_.IsIdle() || !gui_.win->FinishedOpen()) return false;
  // The row is saved under socialTabTyp, which SetupSocial overwrites. In the other order the old
  // tab's scroll position would be lost and the new tab's entry would take its place.
  SaveSocialIndex();
  SetupSocial(idx);
  return true;
}

// Switches the whole window to one tab: header, chain, grid, panels and the notice for an empty
// tab. It neither fetches nor saves, so callers do that first.
void TreeHouseSocialWindow::SetupSocial(int idx) {
  DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  const Tab tab = TabOf(idx);
  social_.socialTabTyp = tab;
  gui_.header->Replace(tab == Tab::PUBLIC ? kPublicHeader : kListHeader);
  // There are two levels of null here: users is null for a tab that has no list of this kind, and
  // *users is null when the list itself is absent. Both have to be tested before the size is read.
  const DataManagerTreeHouse::SocialList* users = tab == Tab::STAMP_HISTORY ? &house.SocialStampHistoryDataList
                                                  : tab == Tab::PASSING     ? &house.SocialPassingDataList
                                                  : tab == Tab::FOLLOW      ? &house.SocialFollowDataList
                                                                            : nullptr;
  // The chain gets its list before the grid is shown, because UpdateSocialList reads the rows from
  // the chain. The ranking passes null here and is read from the data manager instead.
  social_.chain.ShowTab(users, ValueOr(social_.socialIndex, tab, 0));
  const bool listShown = users && *users;
  gui_.listPanel->SetActive(listShown);
  if (listShown) {
    list_.Show(static_cast<int>((*users)->size()), social_.chain.UserIndex());
    // An empty list still shows its panel, with the notice switched on; an absent list hides the
    // panel and gets the notice further down.
    gui_.noData->SetActive((*users)->empty());
  }
  const bool rankShown = tab == Tab::RANKING && house.SocialRankingDataList;
  gui_.rankPanel->SetActive(rankShown);
  if (rankShown) {
    rank_.Show(static_cast<int>(house.SocialRankingDataList->size()), social_.chain.UserIndex());
    gui_.noData->SetActive(house.SocialRankingDataList->empty());
  }
  gui_.openConf.root->SetActive(tab == Tab::PUBLIC);
  if (tab == Tab::PUBLIC) {
    public_.SetOpenConf();
    gui_.openConf.date->SetText(WeekPeriodText("統計期間（１週）\u3000", TimeManager::Now()));
    public_.ShowStampPoints();
    gui_.noData->SetActive(false);
  } else if (!listShown && !rankShown) {
    gui_.noData->SetActive(true);
  }
  // Only these two tabs use the shared period line; the public tab fills a date text of its own.
  gui_.date->GetNode().SetActive(tab == Tab::PASSING || tab == Tab::RANKING);
  gui_.search->SetActive(tab == Tab::SEARCH);
  // The search tab has no list, so the branch above has just switched the notice on. This line has
  // to come after it.
  if (tab == Tab::SEARCH) gui_.noData->SetActive(false);
}

void TreeHouseSocialWindow::SaveSocialIndex() {
  const auto remembered = social_.socialIndex.find(social_.socialTabTyp);
  // Only tabs that already have an entry are remembered; no entry is added here.
  if (remembered == social_.socialIndex.end()) return;
  const ReuseScroll& scroll = social_.socialTabTyp == Tab::RANKING ? rank_.Scroll() : list_.Scroll();
  remembered->second = scroll.CalcCurrentFocusIndex();
}

// Beyond what a tab tap asks for, the public settings and the shared message window must be
// closed, since the buttons guarded by this open them.
bool TreeHouseSocialWindow::MayTouch() const {
  const bool mode = state_.modes.IsTop() || state_.modes.IsOther();
  return mode && screens_.WindowsShown() && state_.IsIdle() && gui_.win->FinishedOpen() && public_.Closed() &&
         CanvasManager::HdlOpenWindowBasic().FinishedClose();
}

void TreeHouseSocialWindow::OnClickSocial(CguiButtonCtrl& button) {
  if (!MayTouch()) return;
  const WIN_SOCIAL& gui = gui_;
  // The tab is tested before the button, so a button works only while its own tab is current.
  if (social_.socialTabTyp == Tab::SEARCH) {
    if (&button == &*gui.btnVisit) StartRoutine(SearchFriend(FriendIdOf(gui.inputField->Text())));
    if (&button == &*gui.btnCopy) StartRoutine(CopyMyid());
  } else if (social_.socialTabTyp == Tab::PUBLIC) {
    if (&button == &*gui.openConf.btnName) StartRoutine(public_.NameOpen());
    if (&button == &*gui.openConf.btnComment) StartRoutine(public_.CommentOpen());
    if (&button == &*gui.openConf.btnOpenconf) StartRoutine(public_.ConfOpen());
    if (&button == &*gui.openConf.btnConfCopy) StartRoutine(CopyMyid());
  }
}

void TreeHouseSocialWindow::OnClickVisit(CguiButtonCtrl& button) {
  const bool mode = state_.modes.IsTop() || state_.modes.IsOther();
  if (!screens_.WindowsShown() || !gui_.win->FinishedOpen() || !mode || !state_.IsIdle()) return;
  // The row index travels on the button itself, in the holder that SetupSocialList adds, so one
  // handler serves both grids.
  const int index = button.GetNode().GetOrAdd<CguiDataHolder>().id;
  const DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  const DataManagerTreeHouse::SocialList* users =
      social_.socialTabTyp == Tab::RANKING ? &house.SocialRankingDataList : social_.chain.UserList();
  // The index is checked against the list as it is now, not as it was when the row was drawn.
  if (!users || !*users || index < 0 || index >= static_cast<int>((*users)->size())) return;
  const TreeHouseSocialUser& user = *(*users)->at(index);
  if (!MayVisit(&user, OwnFriendId(), ShownFriendId())) return;
  // The chain's starting point and the row are stored before the visit is queued, so they are in
  // place when it begins.
  social_.chain.StartFrom(index, user.friendId);
  SaveSocialIndex();
  visits_.QueueVisit(user.friendId);
}

// Runs when a row is created, not when it is refilled. Adding the listener in UpdateSocialList
// would add it again with each refresh.
void TreeHouseSocialWindow::SetupSocialList(SocialRow& row) {
  row.button->SetActEnable(false, false, true);
  row.Btn_Mission->AddOnClickListener({this, &TreeHouseSocialWindow::OnClickVisit});
  row.Btn_Mission->GetNode().GetOrAdd<CguiDataHolder>();
}

void TreeHouseSocialWindow::UpdateSocialList(SocialRow& row, int index) {
  const DataManagerTreeHouse::SocialList* users = social_.chain.UserList();
  const bool inside = users && *users && index >= 0 && index < static_cast<int>((*users)->size());
  // A place outside the list is passed on as null, so the row is still refreshed and does not keep
  // its former user.
  SetUserData(row, inside ? &*(*users)->at(index) : nullptr, index, Context());
}

void TreeHouseSocialWindow::SetupSocialRank(SocialRankRow& row) {
  row.button->SetActEnable(false, false, true);
  // A ranking row holds an ordinary user row, so its visit button is wired the same way and
  // reaches the same handler.
  SetupSocialList(row.user);
}

void TreeHouseSocialWindow::UpdateSocialRank(SocialRankRow& row, int index) {
  const DataManagerTreeHouse::SocialList& ranking = DataManager::DmTreeHouse().SocialRankingDataList;
  const bool inside =
      social_.socialTabTyp == Tab::RANKING && ranking && index >= 0 && index < static_cast<int>(ranking->size());
  SetRankData(row, inside ? &*ranking->at(index) : nullptr, index, Context());
}

// Close saves the row, and the message's close callback reopens the window on it. The strings are
// taken by value because the routine outlives the call that started it.
Routine TreeHouseSocialWindow::Tell(std::string title, std::string message) {
  Close();
  CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
  basic.Setup(title, message, Preset::CLOSE, true, {this, [this](int) {
                                                      Reopen();
                                                      return true;
                                                    }});
  basic.Open();
  co_await Until([&basic] { return basic.IsIdle(); });
  // Waiting for the social window as well lets the caller go on only when it is fully open again.
  co_await Until([this] { return gui_.win->FinishedOpen(); });
}

// Looks a player up by id and queues a visit to them. The player's own id and the room now shown
// are answered by a message without any request.
Routine TreeHouseSocialWindow::SearchFriend(int friendId) {
  std::string message;
  if (friendId == OwnFriendId()) {
    message = "無法拜訪自己";
  } else if (ShownFriendId() == friendId) {
    message = "拜訪中";
  } else {
    DataManagerHelper& helper = DataManager::DmHelper();
    helper.RequestSearchHelper(friendId);
    // A refused search reads as one that found nobody.
    const bool answered = co_await RequestsAnswered();
    const Shared<HelperPackData> found = answered ? helper.GetSearchHelperResult() : nullptr;
    // The result must carry the id that was asked for; any other result reads as not found.
    if (found && found->friendId == friendId) {
      visits_.QueueVisit(friendId);
      co_return;
    }
    message = "找不到該玩家";
  }
  co_await Tell(std::string(kSearchTitle), message);
}

Routine TreeHouseSocialWindow::CopyMyid() {
  platform::Service<platform::Desktop>().SetClipboard(std::to_string(OwnFriendId()));
  co_await Tell("已複製完成", "請直接貼上使用");
}

}  // namespace treehouse

/*
 * Runs the follow screen: two lists of players and a search by friend id. Init builds the nodes
 * once; Setup starts each visit on the first tab with fresh lists. A change of tab or attribute
 * goes to the shared sort window, which hands its result to Decide; that replaces the screen's
 * copy and resizes the scroll, whose rows are then filled by UpdateBarItem. Presses on rows and on
 * the search start routines that share currentEnumerator_, and after a follow action the lists are
 * copied again from the data manager and sorted anew.
 */
#include "social/follow/sel_follow_ctrl.h"

#include "assets/asset_manager.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/device.h"
#include "engine/platform/service.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/view.h"
#include "render/stage/named_nodes.h"
#include "social/follow/follow_window_ctrl.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

REGISTER_COMPONENT(SelFollowCtrl);

namespace {

using namespace FollowRules;
using Window = CguiOpenWindowCtrl;

constexpr std::string_view kRowTemplate = "SceneFriend/GUI/Prefab/Friend_ListBar_Friend";
// The name of a bar made in a holder, by which UpdateBarItem finds it again.
constexpr std::string_view kRowName = "FriendListBar";

// A row of the list: two holders, each of which holds a bar once the row is made.
struct HoldersView : View<HoldersView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneFriend/GUI/Prefab/FriendPairRow", ""}};
  using View::View;
  std::array<Ref<Node>, 2> holders = {Bind("FriendBar01"), Bind("FriendBar02")};
};

DataManagerHelper& Helpers() { return DataManager::DmHelper(); }
int OwnFriendId() { return DataManager::DmUserInfo().friendId; }

// Looks in the data manager's list and not in the screen's copy, which Decide replaces with the
// sort window's result.
bool IsFollowed(int friendId) {
  return std::ranges::any_of(Helpers().GetSendFollowHelperList(),
                             [friendId](const auto& player) { return player->friendId == friendId; });
}

}  // namespace

void SelFollowCtrl::Init() {
  guiData_.emplace(*AssetManager::InstantiateAssetData(std::string(FollowView::kPlaces[0].templatePath), GetNode()));
  const FollowView& gui = *guiData_;
  gui.sortFilter.Btn_Sort->GetNode().SetActive(true);
  gui.sortFilter.Btn_SortUpDown->GetNode().SetActive(true);
  gui.sortFilter.Btn_FilterOnOff->GetNode().SetActive(false);
  gui.ScrollViewSend->InitForce();
  gui.ScrollViewSend->onStartItem.Add({this, &SelFollowCtrl::OnStartItemSend});
  gui.ScrollViewSend->onUpdateItem.Add({this, &SelFollowCtrl::OnUpdateItemSend});
  // The listeners are added first, so that a row made by Setup would already be given its bars.
  gui.ScrollViewSend->Setup(0, 0);
  gui.ScrollViewRcv->InitForce();
  gui.ScrollViewRcv->onStartItem.Add({this, &SelFollowCtrl::OnStartItemRcv});
  gui.ScrollViewRcv->onUpdateItem.Add({this, &SelFollowCtrl::OnUpdateItemRcv});
  gui.ScrollViewRcv->Setup(0, 0);
  gui.Btn_Search->AddOnClickListener(Callback<>{this, &SelFollowCtrl::OnClickSearch});
  gui.Btn_Copy->AddOnClickListener(Callback<>{this, &SelFollowCtrl::OnClickCopy});
}

void SelFollowCtrl::Setup() {
  const FollowView& gui = *guiData_;
  // Both scrolls are emptied before the lists change, so no row is left standing for an entry of
  // the last visit.
  gui.ScrollViewSend->Resize(0);
  gui.ScrollViewRcv->Resize(0);
  gui.FollowFollowerSearchTab->Setup(0, {this, &SelFollowCtrl::OnSelectTab});
  gui.AttributeFilterTab->Setup(0, {this, &SelFollowCtrl::OnSelectFilter});
  gui.Txt_SearchID->SetText("");
  gui.InputField->SetText("");
  gui.Txt_MyID->SetText(std::to_string(OwnFriendId()));
  UpdateFollowFollowerList();
  // Reset after the tab groups are set up, which overrides any selection they may have reported on
  // the way. SetSelectTab reads these values, so it has to come later.
  selectSndFilter_ = -1;
  selectRcvFilter_ = -1;
  selectTabType_ = TabType::SEND_VIEW;
  SetSelectTab(selectTabType_);
  UpdateTab();
}

bool SelFollowCtrl::OnSelectTab(int index) {
  // Three tabs exist: index 0 becomes SEND_VIEW and index 2 becomes SEARCH, while anything higher
  // is refused.
  if (index > 2) return false;
  const auto tab = static_cast<TabType>(index + 1);
  if (tab != selectTabType_) {
    // OnSelectFilter writes to the filter of selectTabType_, so the tab must change before
    // SetSelectTab touches the attribute tabs; otherwise a selection reported from there would
    // land in the other list's filter.
    selectTabType_ = tab;
    SetSelectTab(tab);
    UpdateTab();
  }
  return true;
}

bool SelFollowCtrl::OnSelectFilter(int filterIndex) {
  // The search has no filter of its own; FilterOf would give it that of the followed players.
  if (IsListTab(selectTabType_)) {
    FilterOf(selectTabType_) = filterIndex;
    UpdateAttributeFilter();
  }
  return true;
}

// Drops the order and the selection that Decide left in the copies, so a list on screen needs
// UpdateTab afterwards.
void SelFollowCtrl::UpdateFollowFollowerList() {
  sendFollowHelperList_ = Helpers().GetSendFollowHelperList();
  receiveFollowHelperList_ = Helpers().GetReceiveFollowHelperList();
}

void SelFollowCtrl::SetSelectTab(TabType tab) {
  const FollowView& gui = *guiData_;
  gui.AllListObj->SetActive(IsListTab(tab));
  gui.AttributeObj->SetActive(IsListTab(tab));
  gui.ScrollViewSend->GetNode().SetActive(tab == TabType::SEND_VIEW);
  gui.ScrollViewRcv->GetNode().SetActive(tab == TabType::RECEIVE_VIEW);
  gui.SearchObj->SetActive(tab == TabType::SEARCH);
  if (!IsListTab(tab)) return;
  // Each list keeps its own filter, ALL the first time.
  int& filter = FilterOf(tab);
  // The two lists share one attribute tab group, so it is moved to the filter of the list being
  // shown. The -1 of a fresh visit becomes 0 here.
  if (gui.AttributeFilterTab->SelectIndex() != filter) {
    if (filter == -1) filter = 0;
    gui.AttributeFilterTab->SelectTab(filter);
  }
  ShowEmptyText(tab);
}

void SelFollowCtrl::ShowEmptyText(TabType tab) const {
  const FollowView& gui = *guiData_;
  const HelperList& list = tab == TabType::RECEIVE_VIEW ? receiveFollowHelperList_ : sendFollowHelperList_;
  gui.Txt_None->SetText(EmptyText(tab));
  gui.Txt_None->GetNode().SetActive(list.empty());
}

void SelFollowCtrl::UpdateTab() {
  const TabType tab = selectTabType_;
  if (!IsListTab(tab)) return;
  const FollowView& gui = *guiData_;
  SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  sort.Register({.registerType = RegisterOf(tab),
                 .sortButton = gui.sortFilter.Btn_Sort,
                 .sortUdButton = gui.sortFilter.Btn_SortUpDown,
                 .funcGetTargetBaseList = {this, [this, tab] { return SortTarget{.helperList = ListOf(tab)}; }},
                 .funcDisideTarget = {this, [this, tab](const SortTarget& sorted) { Decide(tab, sorted); }}},
                false);
  // Has to precede SolutionList, which works with the attribute registered last. A filter still at
  // -1 counts as 0.
  sort.RegistSortCharaAttribute(static_cast<CharaDef::AttributeType>(std::max(FilterOf(tab), 0)));
  sort.SolutionList(RegisterOf(tab));
  const int limit = tab == TabType::RECEIVE_VIEW ? Helpers().ReceiveFollowNum() : Helpers().SendFollowNum();
  gui.Num_Own->ReplaceTextByDefault({{"Param01", CountName(tab)}, {"Param02", CountValue(Count(ListOf(tab)), limit)}});
}

void SelFollowCtrl::UpdateAttributeFilter() {
  const TabType tab = selectTabType_;
  if (!IsListTab(tab)) return;
  // Starts again from the manager's list, because the copy holds what Decide stored for the
  // previous attribute.
  ListOf(tab) =
      tab == TabType::RECEIVE_VIEW ? Helpers().GetReceiveFollowHelperList() : Helpers().GetSendFollowHelperList();
  ScrollOf(tab).ResizeFocesNoMove(ItemCount(Count(ListOf(tab))));
  SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  sort.RegistSortCharaAttribute(static_cast<CharaDef::AttributeType>(std::max(FilterOf(tab), 0)));
  sort.SolutionList(RegisterOf(tab));
}

void SelFollowCtrl::Decide(TabType tab, const SortTarget& sorted) {
  // Without a list, the copy, the sort type and the scroll all stay as they are.
  if (!sorted.helperList) return;
  ListOf(tab) = *sorted.helperList;
  // Kept for UpdateBarItem, which passes it to each bar along with the filter.
  SortTypeOf(tab) = sorted.sortType;
  ScrollOf(tab).ResizeFocesNoMove(ItemCount(Count(ListOf(tab))));
  // Both lists share Txt_None, so a result for the hidden one must not change it.
  if (tab == selectTabType_) ShowEmptyText(tab);
}

// Makes the two bars of a row once; UpdateBarItem then refills them as the row comes to stand for
// other entries, hence the unused index.
void SelFollowCtrl::SetStartItem(int /*index*/, Node& item) {
  const Shared<Template> row = Resources::Load<Template>(kRowTemplate);
  for (const Ref<Node>& holder : HoldersView(item).holders) {
    Node& made = row->Instantiate(holder);
    made.SetName(std::string(kRowName));
    auto& bar = friendBarList_.emplace_back(std::make_unique<GuiFriendBar>(made));
    // The listener keeps a plain pointer to the bar. The list holds unique_ptr, so the bar stays
    // in place when the vector grows.
    bar->Gui().baseButton->AddOnClickListener(
        Callback<>{this, [this, shown = bar.get()] { OnClickButtonUser(*shown); }});
  }
}

// Matches by the node's address, since all bars carry the same name; null when no bar was made on
// that node.
GuiFriendBar* SelFollowCtrl::BarOf(const Node& row) const {
  const auto found = std::ranges::find_if(friendBarList_, [&row](const auto& bar) { return &bar->baseObj() == &row; });
  return found == friendBarList_.end() ? nullptr : found->get();
}

void SelFollowCtrl::UpdateBarItem(int index, Node& item, TabType tab) {
  const HelperList& list = ListOf(tab);
  const bool isSendView = tab == TabType::SEND_VIEW;
  const HoldersView holders(item);
  for (int k = 0; k < Count(holders.holders); ++k) {
    // The row that SetStartItem made in the holder.
    Node& row = NamedNodes(*holders.holders.at(k)).Require(kRowName);
    GuiFriendBar* bar = BarOf(row);
    // Item 2 shows entries 4 and 5. A list of five has three items, and the last one hides its
    // second bar because entry 5 does not exist.
    const int entry = (2 * index) + k;
    row.SetActive(bar && HasIndex(list, entry));
    if (!bar || !HasIndex(list, entry)) continue;
    const Shared<HelperPackData>& record = list.at(entry);
    bar->Setup(record, FilterOf(tab), SortTypeOf(tab), isSendView, false);
    const RowActions actions = ActionsOf(record->isReceiveFollow, record->isSendFollow);
    if (bar->Gui().Btn_Follow_L) BindAction(*bar->Gui().Btn_Follow_L, actions.left, record);
    if (bar->Gui().Btn_Follow_R) BindAction(*bar->Gui().Btn_Follow_R, actions.right, record);
  }
}

void SelFollowCtrl::BindAction(CguiButtonCtrl& button, std::optional<ActionType> action,
                               const Shared<HelperPackData>& record) {
  if (!action) return;
  using Handler = void (SelFollowCtrl::*)(Shared<HelperPackData>);
  // Any action other than FOLLOW_APPLY and FOLLOW_RELEASE ends up at the removal of a follower, so
  // a new ActionType needs its own branch here.
  const Handler handler = *action == ActionType::FOLLOW_APPLY     ? &SelFollowCtrl::OnClickRequestFollowRequest
                          : *action == ActionType::FOLLOW_RELEASE ? &SelFollowCtrl::OnClickRequestFollowRelease
                                                                  : &SelFollowCtrl::OnClickRequestHelperRelease;
  // The record is captured and not its index, so the press acts on the player shown even if the
  // list has been sorted again.
  button.AddOnClickListener(Callback<>{this, [this, handler, record] { (this->*handler)(record); }});
}

void SelFollowCtrl::OnClickRequestFollowRequest(Shared<HelperPackData> record) {
  StartRoutine(currentEnumerator_, RequestFollowRequest(std::move(record)));
}

void SelFollowCtrl::OnClickRequestFollowRelease(Shared<HelperPackData> record) {
  StartRoutine(currentEnumerator_, RequestFollowRelease(std::move(record)));
}

void SelFollowCtrl::OnClickRequestHelperRelease(Shared<HelperPackData> record) {
  StartRoutine(currentEnumerator_, RequestHelperRelease(std::move(record)));
}

void SelFollowCtrl::OnClickSearch() {
  const std::optional<int> friendId = ParseFriendId(guiData_->InputField->Text());
  // An empty field or text that is no 32-bit number does nothing, and shows no message.
  if (!friendId) return;
  StartRoutine(currentEnumerator_, RequestSearchUser(*friendId));
}

void SelFollowCtrl::OnClickCopy() {
  platform::Service<platform::Desktop>().SetClipboard(std::to_string(OwnFriendId()));
  Window& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup("已複製完成", "請直接貼上", Window::PresetType::CLOSE, true);
  window.Open();
}

void SelFollowCtrl::OnClickButtonUser(const GuiFriendBar& bar) {
  // The record is read at the press, because the bar may have been refilled with another player
  // since its listener was added.
  StartRoutine(currentEnumerator_, RequestUser(bar.helperPackData()));
}

Routine SelFollowCtrl::RequestAction(ActionType action, Shared<HelperPackData> record) {
  if (!record) co_return;
  const ActionTexts confirmation = ConfirmationOf(action);
  // Any answer but yes ends here, before anything is sent.
  if (co_await Ask(confirmation.title, confirmation.message) != kYes) co_return;
  Helpers().RequestActionMineHelper({record}, action);
  // Unanswered, the gate has told why and where the game goes on; no outcome is claimed.
  if (co_await RequestsAnswered()) co_await Tell("結果", ResultOf(action, Helpers().GetLastExeStatusType()));
  // Reached without an answer too; the rows are then rebuilt from what the manager holds.
  UpdateFollowFollowerList();
  UpdateTab();
}

Routine SelFollowCtrl::RequestSearchUser(int friendId) {
  // The own id and a followed player are answered here, which skips the request and goes straight
  // to the message at the end.
  std::optional<std::string> message = AnswerWithoutRequest(friendId, OwnFriendId(), IsFollowed(friendId));
  if (!message) {
    Helpers().RequestSearchHelper(friendId);
    if (!co_await RequestsAnswered()) co_return;
    if (const Shared<HelperPackData> found = Helpers().GetSearchHelperResult()) {
      co_await DataManagerHelper::RequestFollowApply(found, ToInt(CharaDef::AttributeType::ALL), true);
      UpdateFollowFollowerList();
      // The follow routine has dealt with the player found, so no search result is told.
      co_return;
    }
    message = "找不到該玩家";
  }
  co_await Tell("搜尋結果", *message);
}

Routine SelFollowCtrl::RequestUser(Shared<HelperPackData> record) {
  if (!record) co_return;
  // Asks for the player anew by id, so the window shows the answer to this search and not the
  // list's record.
  Helpers().RequestSearchHelper(record->friendId);
  if (!co_await RequestsAnswered()) co_return;
  const Shared<HelperPackData> found = Helpers().GetSearchHelperResult();
  if (!found) co_return;
  FollowWindowCtrl& details = CanvasManager::HdlFollowWindowCtrl();
  details.Window().Setup("詳細", "", Window::PresetType::CLOSE, true);
  // Filled before it opens, so the previous player is not seen in it.
  details.SetUserProfile(found);
  co_await OpenAndWait(details.Window());
}

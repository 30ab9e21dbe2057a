/*
 * Runs the panel board: draws its panels and lines, lets the player drag and zoom it, and opens a
 * chosen panel for items. Init builds the nodes into pelkaData; Enable resets the view and
 * requests the board, and EnableWait draws it after the answer. A tap on a panel fills the open
 * window through SetWinOpen, whose button starts PointOpen to send the request and redraw. The
 * routines share the handle ienum, and IsBusy holds input off while it or a window is active.
 * Touch handlers only note movement, which Update applies once a frame.
 */
#include "chara/board/pelka_board_ctrl.h"

#include <cmath>

#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/scene_args/scene_shop_args.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_touch_trigger.h"

using namespace PelkaBoardRules;
using PelkaBoardViews::Point;

namespace {

constexpr int kShopId = 2100;
constexpr int kShopStoneItem = ItemDef::ITEM_ID_TRAINING_COIN;
constexpr int kOtherItemIcon = 12;
// Pinch distance that adds 1 to the board's scale on a screen of the design size.
constexpr float kPinchStep = 300;
constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 720;
constexpr std::string_view kTutorialPage = "Texture2D/Tutorial_Window/PelkaBoard/tutorial_pelkaboard_01";

int Held(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

// None for an id without item data, so GetBonusIcon is told that there is no such item instead of
// getting a kind derived from the id alone.
std::optional<ItemDef::Kind> KindOfKnownItem(int itemId) {
  if (!DataManager::DmItem().GetItemStaticBase(itemId)) return std::nullopt;
  return ItemDef::Id2Kind(itemId);
}

// Puts both animations on the last frame of START, the look that PointOpen's animation ends on.
void RestLit(const Point& point) {
  point.ActBack->PauseAnimationLastFrame(CguiAECtrl::AmimeType::START);
  point.ActFront->PauseAnimationLastFrame(CguiAECtrl::AmimeType::START);
}

}  // namespace

void PelkaBoardCtrl::Init() {
  guiData.emplace(GetNode());
  Node& windows = Resources::Instantiate(PelkaBoardViews::kWindows);
  // The windows sit on the system canvas instead of this node, so Enable, Disable and OnDestroy
  // handle them separately.
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, windows);
  winPanel.emplace(windows);
  InitResetWindows();

  Node& board = *guiData->Board;
  lineRoot_ = Node::Create("line", board);
  pointRoot_ = Node::Create("point", board);
  iconStart = Resources::Instantiate(PelkaBoardViews::kStart, board);
  iconStart->SetName("start");
  iconYaji = Resources::Instantiate(PelkaBoardViews::kYaji, board);
  iconYaji->SetName("yaji");
  iconYaji->SetActive(false);
  Node& result = Resources::Instantiate(PelkaBoardViews::kResult, GetNode());
  result.SetName("result");
  result.SetActive(false);
  iconResult.emplace(result);

  guiData->BtnReset->AddOnClickListener({this, &PelkaBoardCtrl::OnClickButton});
  guiData->BtnShop->AddOnClickListener({this, &PelkaBoardCtrl::OnClickButton});
  guiData->BtnOpen->AddOnClickListener({this, &PelkaBoardCtrl::OnClickOpen}, CguiButtonCtrl::SoundType::DISIDE);
  guiData->BtnCancel->AddOnClickListener({this, &PelkaBoardCtrl::OnClickCancel}, CguiButtonCtrl::SoundType::CANCEL);

  box_ = {};
  for (const auto& panel : DataManager::DmPelkaBoard().PelkaBoardPanelDataList()) {
    // A panel of no area has no place on the board, nor one that hangs on the start without being an area's first.
    if (panel->Attr == AttributeType::ALL || !IsDrawn(panel->Id, panel->ParentId)) continue;
    const std::string name = EnumName(panel->Attr) + "-" + std::to_string(panel->Id);
    Node& node = Resources::Instantiate(
        IsStarPanel(panel->UseItemList) ? PelkaBoardViews::kStarPoint : PelkaBoardViews::kPoint, pointRoot_);
    node.SetName(name);
    DrawnPoint drawn{panel, Point(node), std::nullopt};
    // Only a panel that hangs on another one gets a line; PlaceLines skips the rest.
    if (panel->ParentId >= 1) {
      Node& line = Resources::Instantiate(PelkaBoardViews::kLine, lineRoot_);
      line.SetName(EnumName(panel->Attr) + "-" + std::to_string(panel->ParentId) + "-" + std::to_string(panel->Id));
      drawn.line.emplace(line);
    }
    const Vec3 place = PanelPosition(panel->AreaId, panel->Id);
    node.SetLocalPosition(place);
    box_.min = glm::min(box_.min, Vec2(place));
    box_.max = glm::max(box_.max, Vec2(place));
    drawn.point.NoneSprite->Replace(panel->AreaId);
    drawn.point.BallSprite->Replace(panel->AreaId);
    const int icon = GetBonusIcon(*panel);
    for (const Ref<Node>& kind : {drawn.point.NoneKind, drawn.point.BallKind}) {
      // An icon of 0 or less means no picture. A panel whose BallKind stays hidden counts as lit,
      // and a tap on it does nothing.
      kind->SetActive(icon > 0);
      if (icon > 0) kind->Require<CguiReplaceSpriteCtrl>().Replace(icon);
    }
    // The trigger lies on the node named None; OnUiTap knows that name and lets a drag start
    // there.
    auto& trigger = drawn.point.None->GetOrAdd<CguiTouchTrigger>();
    // The callbacks hold the panel and not drawn, which is moved into pelkaData right after. The
    // last two switch boardScroll, so a press on a panel can also become a drag.
    trigger.AddListener(Callback<>(this, [this, panel] { OnClickPoint(panel); }), nullptr, nullptr,
                        Callback<>(this, [this] { OnClickPoint(true); }),
                        Callback<>(this, [this] { OnClickPoint(false); }));
    pelkaData[panel->Attr].insert_or_assign(panel->Id, std::move(drawn));
  }
  box_.min -= Vec2(kBoardMargin);
  box_.max += Vec2(kBoardMargin);
  // Last, since a panel may be listed before its parent and the line needs both places.
  PlaceLines();

  guiData->ShopStone->Setup(DataManager::DmItem().GetItemStaticBase(kShopStoneItem));
  // The stone only shows what the shop takes: a touch on it is one on the button that it lies on.
  guiData->ShopStone->SetRaycastTargetIconItem(false);
  GetNode().SetActive(false);
  winPanel->root->SetActive(false);
}

void PelkaBoardCtrl::PlaceLines() {
  for (auto& [attribute, area] : pelkaData) {
    for (auto& [index, drawn] : area) {
      if (!drawn.line) continue;
      const Vec3 from = drawn.point.root->LocalPosition();
      const auto parent = area.find(drawn.panel->ParentId);
      // A parent that is not drawn, or the panel itself, leaves a stub.
      const Vec3 to = parent != area.end() && parent->first != index ? parent->second.point.root->LocalPosition()
                                                                     : from + Vec3(1, 1, 0);
      const Vec3 span = to - from;
      Node& line = *drawn.line->root;
      line.SetLocalPosition((from + to) / 2.0F);
      // The line's length runs along its height, hence the 90 added. For a parent straight above
      // at a distance of 100, span is (0, 100), the angle 90 + 90 = 180 and the height 100; for
      // one to the right, (100, 0) gives 90.
      line.SetLocalEuler({0, 0, glm::degrees(std::atan2(span.y, span.x)) + 90});
      RectTransform& rect = line.GetRect();
      rect.SetSize({rect.Size().x, glm::length(Vec2(span))});
    }
  }
}

int PelkaBoardCtrl::GetBonusIcon(const PelkaBoardPanelData& panel) const {
  return PelkaBoardRules::GetBonusIcon(panel.bonusType, KindOfKnownItem(panel.BonusItemId));
}

// EnableWait has to follow: this sends the request for the board but does not draw the panels'
// states.
void PelkaBoardCtrl::Enable() {
  GetNode().SetActive(true);
  winPanel->root->SetActive(false);
  winPanel->winReset.win->ForceClose();
  winPanel->winCheck.win->ForceClose();
  // While the tutorial runs, IsBusy keeps the board from reacting.
  if (!DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.PelkaBoardFirst) Start(FirstTutorial());
  // Parked at END, so that SetWinOpen finds it off START and plays the opening.
  guiData->WinOpenAnim->ExPauseAnimationLastFrame(ExCguiStatus::END);
  guiData->WinOpen->SetActive(false);
  RegisterTouches();
  Node& board = *guiData->Board;
  // Each visit starts at full scale and at the origin, with no drag or zoom carried over.
  board.SetLocalPosition({0, 0, 0});
  board.SetLocalScale(Vec3(1));
  boardScroll = false;
  moveBoard = {};
  pinchBoard = 0;
  wheelBoard = 0;
  pinchScl = 1;
  iconResult->root->SetActive(false);
  iconYaji->SetActive(false);
  guiData->BtnReset->GetNode().SetActive(true);
  guiData->BtnShop->GetNode().SetActive(true);
  selPoint = nullptr;
  reset.reset();
  DataManager::DmPelkaBoard().RequestGetPelkaBoard();
}

Routine PelkaBoardCtrl::EnableWait() {
  // The lit state is read from the opened panels, which the request brings up to date, so drawing
  // waits for the answer.
  co_await RequestsAnswered();
  DispAllPelkaData();
  SetupItemUseWindow();
}

// Stops a waiting routine, so that a tutorial or an opening does not go on behind a hidden board.
// The item-use window is destroyed here, and the next EnableWait calls SetupItemUseWindow again.
void PelkaBoardCtrl::Disable() {
  UnregisterTouches();
  ienum.Stop();
  winPanel->root->SetActive(false);
  GetNode().SetActive(false);
  if (useItem) useItem->baseObj->Destroy();
  useItem.reset();
}

// The checks cover a board whose Init has not run; winPanel hangs on the system canvas and has to
// be destroyed by hand.
void PelkaBoardCtrl::OnDestroy() {
  UnregisterTouches();
  if (winPanel && winPanel->root) winPanel->root->Destroy();
  if (useItem && useItem->baseObj) useItem->baseObj->Destroy();
}

// A window counts until HideFinishedWindows has hidden it, so input stays off during its closing
// animation too. WinOpen does not count: another panel can be tapped while it shows.
bool PelkaBoardCtrl::IsBusy() const {
  return winPanel->root->IsActive() || (useItem && useItem->baseObj->IsActive()) || static_cast<bool>(ienum);
}

void PelkaBoardCtrl::Start(Routine routine) { StartRoutine(ienum, std::move(routine)); }

void PelkaBoardCtrl::Update() {
  HideFinishedWindows();
  MoveBoard();
}

void PelkaBoardCtrl::HideFinishedWindows() {
  // Both windows share the root, so it is hidden only when neither is still open or closing.
  if (winPanel->root->IsActive() && winPanel->winReset.win->FinishedClose() && winPanel->winCheck.win->FinishedClose())
    winPanel->root->SetActive(false);
  if (useItem && useItem->baseObj->IsActive() && useItem->window->FinishedClose()) useItem->baseObj->SetActive(false);
}

void PelkaBoardCtrl::MoveBoard() {
  Node& board = *guiData->Board;
  // A pinch is measured from the scale at its start, so pinchScl stays while pinches keep coming
  // each frame. From scale 1, distances of 30 and then 60 on the design screen ask for 1.1 and
  // then 1.2, not 1.3.
  if (!pinching_) pinchScl = board.LocalScale().x;
  pinching_ = false;
  const float scale = ClampBoardScale(pinchScl + pinchBoard + wheelBoard, box_);
  board.SetLocalScale(Vec3(scale));
  const Vec3 position = board.LocalPosition();
  // The new scale goes in, since the limits of the position depend on it.
  const Vec2 place = ClampBoardPosition(Vec2(position) + moveBoard, scale, box_);
  board.SetLocalPosition({place, position.z});
  // Used up, so that a frame without input moves nothing.
  pinchBoard = 0;
  wheelBoard = 0;
  moveBoard = {};
}

float PelkaBoardCtrl::BoardScale() const { return guiData->Board->LocalScale().x; }

// Panel states.

bool PelkaBoardCtrl::IsLit(const DrawnPoint& drawn) const {
  const auto& opened = DataManager::DmPelkaBoard().ReleasePelkoPanelMap();
  const auto area = opened.find(drawn.panel->Attr);
  // A panel that has nothing to show counts as lit.
  return !drawn.point.BallKind->IsActive() || (area != opened.end() && area->second.contains(drawn.panel->Id));
}

PelkaBoardRules::DrawnArea PelkaBoardCtrl::DrawnAreaOf(AttributeType attribute) const {
  DrawnArea area;
  for (const auto& [index, drawn] : pelkaData.at(attribute)) area[index] = {drawn.panel->ParentId, IsLit(drawn)};
  return area;
}

bool PelkaBoardCtrl::IsAffordable(const PelkaBoardPanelData& panel) const { return HoldsAll(panel.UseItemList, Held); }

// Dresses a board point and the open window's point alike. lit shows the panel as opened, able
// that it can be opened next, affordable that the items for it are held.
void PelkaBoardCtrl::DressPoint(const Point& point, const PelkaBoardPanelData& panel, bool lit, bool able,
                                bool affordable) const {
  point.NoneSprite->Replace(panel.AreaId);
  point.BallSprite->Replace(panel.AreaId);
  const int icon = GetBonusIcon(panel);
  const char* color = able && affordable ? "Able" : "Normal";
  for (const Ref<Node>& kind : {point.NoneKind, point.BallKind}) {
    kind->SetActive(icon > 0);
    if (icon <= 0) continue;
    kind->Require<CguiReplaceSpriteCtrl>().Replace(icon);
    kind->Require<CguiImageCtrl>().ReplaceColorByCguiColorCtrl(color);
  }
  point.Act->SetActive(lit);
  if (lit) RestLit(point);
  point.Eff_Able->SetActive(able);
  point.Eff_AbleImage->GetImage().SetEnabled(affordable);
}

void PelkaBoardCtrl::DispPelkaData(AttributeType attribute) {
  const auto found = pelkaData.find(attribute);
  if (found == pelkaData.end()) return;
  const DrawnArea area = DrawnAreaOf(attribute);
  for (auto& [index, drawn] : found->second) {
    const bool lit = area.at(index).lit;
    const bool reachable = IsReachable(area, index);
    // able means reachable and not yet lit; a panel out of reach is shown as not affordable
    // whatever the player holds.
    DressPoint(drawn.point, *drawn.panel, lit, reachable && !lit, reachable && IsAffordable(*drawn.panel));
    if (drawn.line) drawn.line->Act->SetActive(reachable && lit);
  }
}

void PelkaBoardCtrl::DispAllPelkaData() {
  for (const auto attribute : KeysOf(pelkaData)) DispPelkaData(attribute);
  // An area can be reset once one of its opened panels gives a parameter.
  const auto areas = winPanel->winReset.areas();
  for (int i = 0; i < Count(areas); ++i) {
    const auto attribute = static_cast<AttributeType>(i + 1);
    const auto& opened = DataManager::DmPelkaBoard().ReleasePelkoPanelMap();
    bool resettable = false;
    if (const auto set = opened.find(attribute); set != opened.end()) {
      // The set holds numbers within the area; FindPanel wants the number over all areas, so the
      // area's offset is added.
      for (const int index : set->second) {
        const auto panel =
            DataManager::DmPelkaBoard().FindPanel(ToInt(attribute) * DataManagerPelkaBoard::kPanelsPerArea + index);
        resettable = resettable || (panel && HasParameterBonus(panel->bonusType));
      }
    }
    areas.at(i)->button->SetActEnable(resettable);
  }
}

// The open window.

void PelkaBoardCtrl::OnClickPoint(Shared<PelkaBoardPanelData> panel) {
  if (IsBusy()) return;
  const DrawnPoint& drawn = pelkaData.at(panel->Attr).at(panel->Id);
  if (!drawn.point.BallKind->IsActive()) return;
  SetWinOpen(panel);
  SoundManager::Play("prd_se_click");
}

void PelkaBoardCtrl::OnClickPoint(bool pressed) {
  if (IsBusy()) return;
  boardScroll = pressed;
}

void PelkaBoardCtrl::SetWinOpen(const Shared<PelkaBoardPanelData>& panel) {
  selPoint = panel;
  // The last opening's banner gives way to the next panel.
  iconResult->root->SetActive(false);
  const DrawnPoint& drawn = pelkaData.at(panel->Attr).at(panel->Id);
  // As a child of the panel's node, the arrow moves and zooms along with the board.
  iconYaji->SetParent(drawn.point.root);
  iconYaji->SetLocalPosition({0, 0, 0});
  iconYaji->SetActive(true);
  guiData->BtnReset->GetNode().SetActive(false);
  guiData->BtnShop->GetNode().SetActive(false);
  guiData->WinOpen->SetActive(true);

  const bool star = IsStarPanel(panel->UseItemList);
  guiData->WinPoint.root->SetActive(!star);
  guiData->WinStarPoint.root->SetActive(star);
  const bool lit = IsLit(drawn);
  // Read back from the nodes that DispPelkaData dressed, so the window tells the same state as the
  // board.
  const bool able = drawn.point.Eff_Able->IsActive();
  const bool affordable = drawn.point.Eff_AbleImage->GetImage().IsEnabled();
  DressPoint(star ? guiData->WinStarPoint : guiData->WinPoint, *panel, lit, able, affordable);

  const int icon = GetBonusIcon(*panel);
  const std::string label = BonusLabel(icon);
  guiData->BonusItem->SetActive(icon > 9);
  if (icon > 9) {
    const auto item = DataManager::DmItem().GetItemStaticBase(panel->BonusItemId);
    // A character or a photo opens at its best on a long press; any other item tells what it is.
    guiData->BonusItemIcon->Setup(item, panel->BonusValue,
                                  {.useInfo = icon == kOtherItemIcon, .useMaxDetail = icon != kOtherItemIcon});
    // Filled in advance: PointOpen only shows the banner.
    iconResult->Num_Result->SetText(ItemResultText(item ? item->GetName() : "", panel->BonusValue));
    iconResult->Icon_Atr->GetNode().SetActive(false);
  }
  guiData->Txt_Bonus->GetNode().SetActive(!label.empty());
  if (!label.empty()) {
    const std::string value = BonusValueText(icon, panel->BonusValue);
    guiData->Txt_Bonus->ReplaceTextByDefault({{"Param01", label}, {"Param02", value}});
    guiData->BonusAtr->Replace(ToInt(panel->Attr));
    iconResult->Num_Result->SetText(label + "+" + value);
    iconResult->Icon_Atr->GetNode().SetActive(true);
    iconResult->Icon_Atr->Replace(ToInt(panel->Attr));
  }

  for (int i = 0; i < Count(guiData->CostRows); ++i) {
    const auto& row = guiData->CostRows.at(i);
    // Rows past the end of the cost list and entries with item id 0 stay hidden.
    const bool shown = i < Count(panel->UseItemList) && panel->UseItemList.at(i).itemId != 0;
    row.root->SetActive(shown);
    if (!shown) continue;
    const ItemInput& cost = panel->UseItemList.at(i);
    const auto item = DataManager::DmItem().GetItemStaticBase(cost.itemId);
    row.Icon_Item->Setup(item, cost.num, {.useInfo = true});
    row.Txt_ItemName->SetText(item ? item->GetName() : "");
    row.Txt_Own->SetParams(AmountText(Held(cost.itemId)));
  }

  // The caution is also the test: no text means that the panel can be opened.
  const std::string caution = OpenCaution(lit, able, affordable);
  guiData->Txt_Caution->SetText(caution);
  guiData->BtnOpen->SetActEnable(caution.empty());
  // When another panel is tapped with the window open, only its contents change.
  if (!guiData->WinOpenAnim->ExIsCurrent(ExCguiStatus::START))
    guiData->WinOpenAnim->ExPlayAnimation(ExCguiStatus::START);
}

// WinOpen stays active until END has played, while the arrow goes at once. The cancel and open
// handlers check the arrow to ignore a second press in between, and PointOpen waits for WinOpen.
void PelkaBoardCtrl::CloseWinOpen() {
  guiData->WinOpenAnim->ExPlayAnimation(ExCguiStatus::END, {this, [this] { guiData->WinOpen->SetActive(false); }});
  iconYaji->SetActive(false);
  guiData->BtnReset->GetNode().SetActive(true);
  guiData->BtnShop->GetNode().SetActive(true);
}

void PelkaBoardCtrl::OnClickCancel() {
  if (IsBusy() || !guiData->WinOpen->IsActive() || !iconYaji->IsActive()) return;
  CloseWinOpen();
}

void PelkaBoardCtrl::OnClickOpen() {
  if (IsBusy() || !guiData->WinOpen->IsActive() || !iconYaji->IsActive() || !guiData->BtnOpen->ActEnable()) return;
  CloseWinOpen();
  Start(PointOpen());
}

Routine PelkaBoardCtrl::PointOpen() {
  while (guiData->WinOpen->IsActive()) co_await NextFrame();
  if (!selPoint) co_return;
  const Shared<PelkaBoardPanelData> panel = selPoint;
  DataManager::DmPelkaBoard().RequestOpenPelkaBoard(panel->Attr, panel->Id);
  const bool answered = co_await RequestsAnswered();
  SoundManager::Play("prd_se_pelkaboard_release");
  const auto& opened = DataManager::DmPelkaBoard().ReleasePelkoPanelMap();
  const auto area = opened.find(panel->Attr);
  // The animation plays only when the player's records now hold the panel; any other outcome goes
  // straight to the redraw.
  if (answered && area != opened.end() && area->second.contains(panel->Id)) {
    const Point& point = pelkaData.at(panel->Attr).at(panel->Id).point;
    point.root->SetAsLastSibling();
    point.Act->SetActive(true);
    point.ActBack->PlayAnimation(CguiAECtrl::AmimeType::START);
    point.Eff_Able->SetActive(false);
    iconResult->root->SetActive(true);
    iconResult->anim->PlayAnimation(CguiAECtrl::AmimeType::START);
    co_await point.ActFront->Play(CguiAECtrl::AmimeType::START);
  }
  // After the animation, since RestLit would jump to its last frame. The redraw also shows the
  // panels that came within reach.
  DispAllPelkaData();
}

// The first visit and the shop.

Routine PelkaBoardCtrl::FirstTutorial() {
  // Lets Enable finish first, which hides and resets the windows.
  co_await NextFrame();
  // A member, not a local of this routine: the window may call back after the routine has been dropped.
  tutorialClosed_ = false;
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "",
                                                 {std::string(kTutorialPage)},
                                                 Callback<void(bool)>(this, [this](bool) { tutorialClosed_ = true; }));
  while (!tutorialClosed_) co_await NextFrame();
  // Stored only after the window is closed: leaving the board earlier stops the routine, and the
  // tutorial comes again at the next visit.
  auto flags = DataManager::DmGameStatus().MakeUserFlagData();
  flags.TutorialFinishFlag.PelkaBoardFirst = true;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  co_await RequestsAnswered();
}

Routine PelkaBoardCtrl::GoShop() {
  auto args = MakeShared<SceneShopArgs>();
  args->shopId = kShopId;
  args->resultNextSceneName = SceneName::ScenePelkaBoard;
  if (requestScene) requestScene({SceneName::SceneShop, args});
  // Holds ienum for one more frame, so IsBusy blocks a second press while the change of scene is
  // asked for.
  co_await NextFrame();
}

void PelkaBoardCtrl::OnClickButton(CguiButtonCtrl& button) {
  if (IsBusy() || guiData->WinOpen->IsActive()) return;
  if (&button == guiData->BtnShop.Get()) Start(GoShop());
  if (&button == guiData->BtnReset.Get()) Start(InitReset());
}

void PelkaBoardCtrl::OnClickButtonRetrun() {
  if (IsBusy() || SceneManager::Instance()->IsSceneChange()) return;
  if (requestScene) requestScene({SceneName::SceneCharaEdit, nullptr});
}

// Touches.

void PelkaBoardCtrl::RegisterTouches() {
  using Manager = ORVFW::Touch::Manager;
  // Dropped first, so that a second Enable does not register the handlers twice.
  UnregisterTouches();
  Manager::RegisterStart({this, &PelkaBoardCtrl::OnTouchStart});
  Manager::RegisterRelease({this, &PelkaBoardCtrl::OnTouchEnd});
  Manager::RegisterMove({this, &PelkaBoardCtrl::OnTouchMove});
  Manager::RegisterPinch({this, &PelkaBoardCtrl::OnPinch});
  Manager::RegisterMouseWheel({this, &PelkaBoardCtrl::OnWheel});
}

// Must name the same five handlers as RegisterTouches; one left out would stay registered on a
// disabled board.
void PelkaBoardCtrl::UnregisterTouches() {
  using Manager = ORVFW::Touch::Manager;
  Manager::UnRegisterStart({this, &PelkaBoardCtrl::OnTouchStart});
  Manager::UnRegisterRelease({this, &PelkaBoardCtrl::OnTouchEnd});
  Manager::UnRegisterMove({this, &PelkaBoardCtrl::OnTouchMove});
  Manager::UnRegisterPinch({this, &PelkaBoardCtrl::OnPinch});
  Manager::UnRegisterMouseWheel({this, &PelkaBoardCtrl::OnWheel});
}

bool PelkaBoardCtrl::OnUiTap(Vec2 position) const {
  if (IsBusy()) return true;
  // A panel's touch area is no interface: a drag may start on it.
  for (const Ref<Node>& hit : ui::HitsAt(position)) {
    // One hit of any other name is enough: a button lying over a panel blocks the drag.
    if (hit->Name() != "None") return true;
  }
  return false;
}

void PelkaBoardCtrl::OnTouchStart(const ORVFW::Touch::Info& info) {
  if (!OnUiTap(info.CurrentPosition)) boardScroll = true;
}

void PelkaBoardCtrl::OnTouchEnd(const ORVFW::Touch::Info& /*info*/) { boardScroll = false; }

void PelkaBoardCtrl::OnTouchMove(const ORVFW::Touch::Info& info) {
  if (boardScroll && !IsBusy()) moveBoard = info.DeltaPosition;
}

void PelkaBoardCtrl::OnPinch(const ORVFW::Touch::Info& a, const ORVFW::Touch::Info& b, float distance,
                             float /*rotation*/) {
  // Needs boardScroll, set by OnTouchStart or a press on a panel, and both fingers off the
  // interface.
  if (!boardScroll || OnUiTap(a.CurrentPosition) || OnUiTap(b.CurrentPosition)) return;
  const Vec2 screen(SceneManager::screenSize());
  // Makes the zoom independent of the resolution, by the geometric mean of both ratios. On 1280 x
  // 720 a distance of 150 gives 0.5; on 2560 x 1440 the factor is 0.5, so it takes 300 for the
  // same.
  pinchBoard = std::sqrt((kDesignWidth / screen.x) * (kDesignHeight / screen.y)) * distance / kPinchStep;
  pinching_ = true;
}

void PelkaBoardCtrl::OnWheel(const ORVFW::Touch::Info& info, float distance) {
  // The wheel zooms only while no drag is on, and its change is applied in a single MoveBoard.
  if (boardScroll || OnUiTap(info.CurrentPosition)) return;
  wheelBoard = distance;
}

#include "ui/windows/quest/quest_skip_windows_ctrl.h"

#include <fmt/format.h>

#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/event/data_manager_event.h"
#include "data/item/data_manager_item.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/layers/game_layers.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"
#include "ui/windows/quest/quest_skip_rules.h"
#include "ui/windows/quest/stamina_recovery_window_ctrl.h"

REGISTER_COMPONENT(QuestSkipWindowsCtrl);

namespace {

constexpr Color kShortColor = Color::FromBytes(229, 72, 77);
constexpr Color kEnoughColor = Color::FromBytes(59, 47, 42);
constexpr Vec3 kOutOfView{0, -10, 0};
constexpr float kShadowSize = 0.3F;

int Tickets() { return DataManager::DmItem().GetUserItemData(QuestSkipWindowsCtrl::skipTicketItemID).num; }

int StaminaNow() {
  const auto& info = DataManager::DmUserInfo().staminaInfo;
  return info ? info->GetInfoByNow(TimeManager::Now()).stackNum : 0;
}

}  // namespace

QuestSkipWindowsCtrl& CanvasManager::HdlQuestSkipWindowsCtrl() {
  return Windows().Get(WindowId::QuestSkip, &QuestSkipWindowsCtrl::Initialize);
}

void QuestSkipWindowsCtrl::Initialize() {
  guiQuestSkipWindow.emplace(GetNode());
  const QuestSkipWindow& gui = *guiQuestSkipWindow;
  gui.slider->SetWhole(true);
  gui.slider->onChange.Add(this, &QuestSkipWindowsCtrl::OnSlider);
  gui.buttonInc->AddOnClickListener({this, [this] { OnStep(1); }});
  gui.buttonDec->AddOnClickListener({this, [this] { OnStep(-1); }});
}

void QuestSkipWindowsCtrl::InitializeWindow(int questOneId, int deckId) {
  QuestSkipWindow& gui = *guiQuestSkipWindow;
  const int tickets = Tickets();
  selectedQuestOneId = questOneId;
  selectedDeckId = deckId;
  selectedItemNum = tickets > 0 ? ConstUseItemNumMin : 0;

  const ItemData ticket = DataManager::DmItem().GetUserItemData(skipTicketItemID);
  gui.iconItem->Setup(ticket.staticData);
  gui.itemNameText->SetText(ticket.staticData ? ticket.staticData->GetName() : "");
  const auto pack = DataManager::DmQuest().GetQuestOnePackData(questOneId);
  nowStaminaNum = StaminaNow();
  needStaminaNum = pack ? pack->questOne->stamina : 0;
  gui.numBeforeStaminaText->SetText(AmountText(nowStaminaNum));
  gui.haveNumText->SetParams(AmountText(tickets));

  const DataManagerQuest& quests = DataManager::DmQuest();
  gui.maxNum = quest_skip::SkipMaxNum(
      tickets, ConstUseItemNumMax, quests.CalcRestPlayNumByQuestOneId(questOneId),
      pack ? quests.CalcRestPlayNumByQuestGroupId(pack->questGroup->questGroupId) : DataManagerQuest::kNoPlayLimit);
  gui.slider->SetRange(gui.maxNum < 1 ? 0 : ConstUseItemNumMin, static_cast<float>(gui.maxNum));
  gui.slider->SetValueSilently(static_cast<float>(selectedItemNum));
  ShowCount();

  gui.window->SetupByQuestSkip({this, &QuestSkipWindowsCtrl::okCallBack});
  gui.window->Open();
}

void QuestSkipWindowsCtrl::QuestSkipWindow::SetButton(int count) const {
  const quest_skip::Buttons enabled = quest_skip::SkipButtons(count, maxNum, Tickets());
  buttonInc->SetActEnable(enabled.plus);
  buttonDec->SetActEnable(enabled.minus);
  buttonOK->SetActEnable(enabled.ok);
}

void QuestSkipWindowsCtrl::ShowCount() {
  const QuestSkipWindow& gui = *guiQuestSkipWindow;
  gui.SetButton(selectedItemNum);
  gui.excText->SetText(AmountText(selectedItemNum) + " / " + AmountText(gui.maxNum));
  const int cost = needStaminaNum * selectedItemNum;
  gui.numUseStaminaText->SetText(AmountText(cost));
  gui.numUseStaminaText->GetLabel().SetColor(nowStaminaNum < cost ? kShortColor : kEnoughColor);
}

void QuestSkipWindowsCtrl::OnSlider(float value) {
  selectedItemNum = RoundToInt<int>(value);
  ShowCount();
}

void QuestSkipWindowsCtrl::OnStep(int change) {
  const int next = selectedItemNum + change;
  if (change > 0 && selectedItemNum < std::min(Tickets(), ConstUseItemNumMax)) selectedItemNum = next;
  if (change < 0 && selectedItemNum > ConstUseItemNumMin) selectedItemNum = next;
  ShowCount();
  guiQuestSkipWindow->slider->SetValueSilently(static_cast<float>(selectedItemNum));
}

bool QuestSkipWindowsCtrl::okCallBack(int index) {
  if (index == ToInt(PushButton::OK)) routines_.Start(skip_, SkipStart());
  return true;
}

Routine QuestSkipWindowsCtrl::SkipStart() {
  // After a recovery the player presses OK again.
  if (!co_await CanvasManager::HdlStaminaRecoveryWindowCtrl().StaminaCheckAction(selectedQuestOneId, selectedItemNum))
    co_return;
  ExecQuestSkip();
  if (!co_await RequestsAnswered()) DiscardResult();
}

void QuestSkipWindowsCtrl::ExecQuestSkip() {
  DiscardResult();
  const auto party = DataManager::DmDeck().GetUserDeckById(selectedDeckId);
  const auto pack = DataManager::DmQuest().GetQuestOnePackData(selectedQuestOneId);
  if (!party || !pack) return;

  resultArgs = MakeShared<battle::SceneBattleResultArgs>();
  battle::SceneBattleResultArgs& args = *resultArgs;
  args.tryCount = selectedItemNum;
  args.isSkip = true;
  args.deck = DeckInfo(selectedDeckId, Shared<HelperPackData>(), 0);
  args.RecordStanding();
  args.resultVoiceSecondTime = TimeManager::SystemNow();
  BuildResultField(*party);

  SceneBattleArgs& battleArgs = args.battleArgs;
  battleArgs.questOneId = selectedQuestOneId;
  if (const auto& started = DataManager::DmQuest().LastQuestStartResponse) {
    battleArgs.waveEnemiesIdList = started->waveEnemiesIdList;
    battleArgs.startTime = started->startTime;
  }
  const auto event = FirstWhere(DataManager::DmEvent().GetEventDataList(), [&](const auto& each) {
    return each->eventChapterId == pack->questChapter->chapterId;
  });
  battleArgs.eventId = event ? event->eventId : 0;
  battleArgs.selectDeckId = selectedDeckId;

  UserOptionData options = DataManager::DmUserInfo().optionData->Clone();
  options.CurrentQuestParty = selectedDeckId;
  DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
  DataManager::DmQuest().RequestActionQuestSkip(selectedQuestOneId, selectedDeckId, 0, selectedItemNum,
                                                party->CalcDeckPelkaStatusWithPhoto(false));
}

void QuestSkipWindowsCtrl::BuildResultField(const UserDeckData& party) {
  Node& field = Node::Create("FieldSceneBattleResult");
  SceneManager::Add3DObjectByBaseField(field);
  resultArgs->resultField = field;

  // The last slot is never drawn.
  const int drawn = GameRandom().Range(0, std::max(1, Count(party.charaIdList) - 1));
  const int slot = quest_skip::PosedSlot(party.charaIdList, drawn);
  if (slot < 0) return;
  const auto chara = DataManager::DmChara().GetUserCharaData(party.charaIdList.at(slot));
  const int clothImageId = chara ? chara->equipClothImageId() : 0;
  CharaModelHandle& model = Node::Create("resultFriends", field).Add<CharaModelHandle>();
  model.Initialize(party.charaIdList.at(slot), true, false, clothImageId,
                   clothImageId >= 1 && chara && chara->equipLongSkirt(), true, false);
  resultFriends = model;
}

void QuestSkipWindowsCtrl::GoNextScene(const std::vector<DrewItem>& drewItems) {
  if (!resultArgs || !resultArgs->resultField) return;
  battle::SceneBattleResultArgs& args = *resultArgs;
  args.quest.MakeQuestSkipInfo(selectedQuestOneId, drewItems);
  Node& field = *args.resultField;

  if (resultFriends) {
    CharaModelHandle& model = *resultFriends;
    model.GetNode().SetActive(true);
    model.SetAlpha(1);
    model.shadowSize = kShadowSize;
    model.PlayAnimation(CharaMotionDefine::ActKey::WIN_ST);
    model.SetPosition(kOutOfView);
    model.SetLayer(GameLayer::kAuthMain);
  }

  Node& lightNode = Node::Create("resultLight", field);
  lightNode.Add<gfx::Light>().SetCullingMask(MaskOfLayer(GameLayer::kAuthMain));

  Node& cameraNode = Node::Create("Result Camera", field);
  cameraNode.SetLayer(GameLayer::kAuthMain);
  gfx::Camera& camera = cameraNode.Add<gfx::Camera>();
  camera.clear = gfx::ClearMode::kDepth;
  camera.depth = SceneManager::FieldCameraDepth();
  camera.SetCullingMask(MaskOfLayer(GameLayer::kAuthMain));
  resultCamera = cameraNode.Add<FieldCameraScaler>();

  // The result scene takes the field over with the record.
  SceneManager::Instance()->SetNextScene(SceneName::SceneBattleResult, std::exchange(resultArgs, nullptr));
  resultFriends = nullptr;
  resultCamera = nullptr;
}

void QuestSkipWindowsCtrl::DiscardResult() {
  // The record destroys the field that it holds.
  resultArgs = nullptr;
  resultFriends = nullptr;
  resultCamera = nullptr;
}

/*
 * Shows the monthly pass the player holds and closes again on request. Setup and the click
 * handlers mostly just write requestStatus; Update notices the change and either force-closes the
 * window or starts SetupSequence. That routine reads the held and next passes, fills the whole
 * view and only then opens it. Without a held pass it shows a message instead, and the window
 * stays unopened.
 */
#include "shop/purchase/sel_monthly_pack_after_window_ctrl.h"

#include "core/scene/scene_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "shop/purchase/purchase_window_rules.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/shared_windows.h"

REGISTER_COMPONENT(SelMonthlyPackAfterWindowCtrl);

namespace {

using namespace purchase_window;

const DataManagerMonthlyPack& Passes() { return DataManager::DmMonthlyPack(); }

}  // namespace

SelMonthlyPackAfterWindowCtrl& CanvasManager::HdlSelMonthlyPackAfterWindowCtrl() {
  return Windows().Get(WindowId::MonthlyPackAfter, &SelMonthlyPackAfterWindowCtrl::Init);
}

// Creates the view that the other methods dereference, so it has to run before a requested status
// reaches Update.
void SelMonthlyPackAfterWindowCtrl::Init() {
  window.emplace(Resources::Instantiate(kTemplate, GetNode()));
  window->owCtrl->SetupByMonthlyPack({this, &SelMonthlyPackAfterWindowCtrl::OnClickOwButton});
  // The pass is looked up at click time, since nowPack is null from Setup until the sequence has
  // read it, and stays null when no pass is held.
  window->Btn_Info->AddOnClickListener({this, [this] {
                                          if (isActiveWindow && nowPack)
                                            Upcall<NoticeWindow>::Get().Open(nowPack->WebviewLink);
                                        }});
  for (CguiButtonCtrl* mission : {window->Btn_Mission.Get(), window->Btn_Mission3.Get(), window->Btn_Mission4.Get()}) {
    mission->AddOnClickListener({this, &SelMonthlyPackAfterWindowCtrl::OnClickMissionButton});
  }
}

// Update reacts only to a difference, so the sequence starts again only if Update has seen another
// status since the last SETUP.
void SelMonthlyPackAfterWindowCtrl::Setup() {
  nowPack = nullptr;
  isActiveWindow = true;
  requestStatus = Status::SETUP;
}

void SelMonthlyPackAfterWindowCtrl::OnClickMissionButton() {
  if (isActiveWindow) SceneManager::Instance()->SetNextScene(SceneName::SceneMission);
  // ERROR serves as the forced-close request here, so the window goes away as the scene changes.
  requestStatus = Status::ERROR;
}

bool SelMonthlyPackAfterWindowCtrl::OnClickOwButton(int) {
  // Update does nothing for NONE but record it, which lets the next SETUP count as a change.
  requestStatus = Status::NONE;
  isActiveWindow = false;
  return true;
}

void SelMonthlyPackAfterWindowCtrl::Update() {
  if (requestStatus == currentStatus) return;
  currentStatus = requestStatus;
  if (currentStatus == Status::ERROR) {
    window->owCtrl->ForceClose();
    isActiveWindow = false;
  } else if (currentStatus == Status::SETUP) {
    StartRoutine(setupSequence, SetupSequence());
  }
}

Routine SelMonthlyPackAfterWindowCtrl::SetupSequence() {
  const DataManagerMonthlyPack& passes = Passes();
  nowPack = passes.nowPackData.MonthlypackData();
  if (!nowPack) {
    co_await Tell("月間通行證", "尚未購買月間通行證", PresetType::CLOSE, false);
    requestStatus = Status::NONE;
    isActiveWindow = false;
    co_return;
  }
  const int type = nowPack->PackType;
  // Blocks count from 0 and pass types from 1, so type 3 shows Passport[2]. passportTitles is read
  // with the same index and must be as long as Passport.
  for (int block = 0; block < Count(window->Passport); ++block) {
    Node& passport = *window->Passport[block];
    passport.SetActive(block + 1 == type);
    const PassportView& titles = window->passportTitles[block];
    // The two tests are complementary, so exactly one title shows: pass 4 gets the plain one, pass
    // 5 the dearer one.
    titles.dearTitle->SetActive(nowPack->PackId > 4);
    titles.plainTitle->SetActive(nowPack->PackId < 5);
  }
  // Types 1 and 2 share this block; Bonus05 lies inside it and is the part that type 2 lacks.
  window->Bonus_Cmn->SetActive(type == 1 || type == 2);
  window->Bonus05->SetActive(type == 1);
  window->Bonus_03->SetActive(type == 3);
  window->Bonus_04->SetActive(type == 4);

  DateTime end = passes.nowPackData.EndDatetime;
  Shared<const PurchaseMonthlypackData> replacement;
  // A next pass counts only if it ends later than the current one. The same pass again just
  // extends the shown end; a different one leaves `end` alone, so the replacement text names the
  // day after the current pass ends.
  if (const auto next = passes.nextPackData.MonthlypackData(); next && passes.nextPackData.EndDatetime > end) {
    if (next->PackId == nowPack->PackId) {
      end = passes.nextPackData.EndDatetime;
    } else {
      replacement = next;
    }
  }
  window->Txt_Term->SetText(TermText(end));
  window->Txt_Caution->GetNode().SetActive(static_cast<bool>(replacement));
  if (replacement) window->Txt_Caution->SetText(ReplacementText(end, replacement->PackName));

  for (const BonusLinesView& lines : window->bonusLines) {
    lines.firstLine->SetActive(false);
    lines.secondLine->SetActive(true);
  }
  for (const auto& text : window->Txt_Continue) text->SetParams("獎勵");

  const std::string battle = BattleBenefitText(nowPack->BattleRetryFlag, nowPack->SkippableFlag);
  for (const auto& text : window->Txt_Bonus) {
    // The parent is switched, not the text, so the whole battle bonus block disappears when there
    // is no benefit.
    text->GetNode().Parent()->SetActive(!battle.empty());
    text->SetText(battle);
  }
  int renewalItem = 0;
  for (const MonthlypackContinueData& row : passes.monthlypackContinueDataList) {
    // The first row that follows on from the held pass decides, whichever pass it leads to. With
    // no such row the id stays 0, and a null item gives an empty name.
    if (row.PrevMonthlyPackId == nowPack->PackId) {
      renewalItem = row.AddItemId;
      break;
    }
  }
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(renewalItem);
  for (const auto& text : window->Txt_ItemName) text->SetText(item ? item->GetName() : "");
  const bool missionsWaiting = DataManager::DmMission().GetUserClearAllSpecialMissionNum() > 0;
  for (const Ref<Node>& mark : window->missionMarks) mark->SetActive(missionsWaiting);
  // Opened last, once every text and block has its state for this pass.
  window->owCtrl->Open();
  co_await NextFrame();
}

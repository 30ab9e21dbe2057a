// The result of a pull: its slots, its bonus items, and the ways on from it.
#include <fmt/format.h>

#include "assets/asset_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "gacha/sel_gacha_ctrl.h"
#include "ui/flow/ask.h"
#include "ui/item_windows/get_multi_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

constexpr std::string_view kResultTemplate = "SceneGacha/GUI/Prefab/GUI_GachaResult";
// The effect plays for a highest rarity of 4 or more.
constexpr int kEffectAboveRarity = 3;

}  // namespace

// Called before each presentation, so that icons of the previous pull do not pile up under the new
// ones. Clearing the list alone would only drop the references, hence the nodes are destroyed
// first.
void SelGachaCtrl::ClearResultIconList() {
  for (const Ref<Node>& icon : resultIconObjList) {
    if (icon) icon->Destroy();
  }
  resultIconObjList.clear();
}

// False until the first result has been built. The confirmation and the pull's sequence use it to
// tell which of the two screens the player is on.
bool SelGachaCtrl::IsDispGuiResult() const { return guiDataResult && guiDataResult->IsShown(); }

// Fills the result screen after a presentation. It relies on lastSelectGacha, set when the pull
// was confirmed, for the step and one-more buttons, so that record must still describe this pull.
void SelGachaCtrl::SetupGachaResult(const Shared<PlayResult>& playResult) {
  const Shared<GachaStaticData> gacha = DataManager::DmGacha().GetGachaStaticData(playResult->gachaId);
  // The screen is built at the first result and reused after that. Listeners are added only here;
  // adding them on each pull would make one press act several times.
  if (!guiDataResult) {
    guiDataResult.emplace(
        GachaResultView(*AssetManager::InstantiateAssetData(std::string(kResultTemplate), GetNode())));
    const GachaResultView& view = guiDataResult->view;
    view.Btn_Friends->AddOnClickListener({this, &SelGachaCtrl::OnClickGachaResultFriendsBtn});
    view.Btn_Next->AddOnClickListener({this, &SelGachaCtrl::OnClickGachaResultNextBtn});
    view.Btn_Party->AddOnClickListener({this, &SelGachaCtrl::OnClickGachaResultPartyBtn});
    view.Btn_Onemore->AddOnClickListener({this, &SelGachaCtrl::OnClickGachaResultOnemoreBtn});
    view.Btn_BoxInfo->AddOnClickListener({this, &SelGachaCtrl::OnClickBoxCheckButtonResult});
    view.Btn_StepInfo->AddOnClickListener({this, &SelGachaCtrl::OnClickStepCheckButton});
    view.Btn_TreeHouse->AddOnClickListener({this, &SelGachaCtrl::OnClickTreeHouseButton});
  }
  GachaResultGUI& result = *guiDataResult;
  result.Show();
  // The new icons go into resultIconObjList, from which ClearResultIconList removes them before
  // the next pull.
  result.ShowResult(*playResult, resultIconObjList);

  const BonusItems bonus = BonusItemsOf(*playResult);
  if (!bonus.items.empty()) {
    std::string message = "額外獲得以下贈品。";
    // The extra line appears only if some bonus was swapped for a substitute because the player
    // already had it.
    if (bonus.anyReplaced) message += "\n<size=20><color=red>※已持有的部分道具已自動變換成替代道具。</color></size>";
    GetMultiItemWindowCtrl& window = CanvasManager::HdlGetItemSetWindowCtrl();
    window.Setup(bonus.items, {.titleText = "贈品GET！",
                               .messageText = message,
                               .innerTitleText = "獲得的贈品",
                               .callBack = Callback<bool(int)>(this,
                                                               [this](int) {
                                                                 // Whichever button closes the window, the flag is
                                                                 // lowered, or the result's buttons would stay
                                                                 // blocked. The screen is tested first because it may
                                                                 // be gone by then.
                                                                 if (guiDataResult) {
                                                                   guiDataResult->IsOpenBonusItemWindow = false;
                                                                 }
                                                                 return true;
                                                               }),
                               .dispNewItemIdSet = bonus.newIds});
    // Raised before the window opens, so IsResultButtonBlocked refuses presses on the result
    // underneath from the start.
    result.IsOpenBonusItemWindow = true;
    window.Open();
  }

  const GachaResultView& view = result.view;
  // A furniture gacha brings no friends to look at or put in a party, so those two buttons give
  // way to the one for the tree house.
  const bool furniture = gacha->IsResultTreeHouseFurnitureInfo;
  view.Btn_Party->GetNode().SetActive(!furniture);
  view.Btn_Friends->GetNode().SetActive(!furniture);
  view.Btn_TreeHouse->GetNode().SetActive(furniture);
  view.Btn_BoxInfo->GetNode().SetActive(gacha->gachaCategory == GachaCategory::Box);
  view.Btn_StepInfo->GetNode().SetActive(gacha->gachaCategory == GachaCategory::StepUp);
  // Id 0 means that the chain ends with this pull, and the button is shown but disabled.
  view.Btn_StepInfo->SetActEnable(lastSelectGacha.stepNextGachaId != 0);
  UpdateGachaResultOneMoreBtn(*gacha);
  view.ResultEffect->SetActive(playResult->highestRarity > kEffectAboveRarity);
}

// Decides what the one-more button says and whether it can be pressed. It reads the refreshed pack
// list, so it must run after that list has been updated for the pull just made.
void SelGachaCtrl::UpdateGachaResultOneMoreBtn(const GachaStaticData& execGachaStaticData) {
  const GachaResultView& view = guiDataResult->view;
  // A step-up gacha offers its next step instead of a repeat. The button needs both a next step
  // and that step's pack in the current list.
  if (execGachaStaticData.gachaCategory == GachaCategory::StepUp) {
    view.Btn_OnemoreText->SetText(fmt::format("將進行STEP{}招待", lastSelectGacha.stepNextNum));
    view.Btn_Onemore->SetActEnable(lastSelectGacha.stepNextGachaId != 0 && FindPack(lastSelectGacha.stepNextGachaId));
    return;
  }
  view.Btn_OnemoreText->SetText("再轉一次");
  const Shared<GachaPackData> pack = FindPack(execGachaStaticData.gachaId);
  // The gacha may have left the list since the pull, in which case there is nothing to repeat.
  if (!pack || pack->staticData->typeDataList.empty()) {
    view.Btn_Onemore->SetActEnable(false);
    return;
  }
  const GachaStaticData& gacha = *pack->staticData;
  const int typeIndex = gacha::CostTypeIndex(*pack, lastSelectGacha.isLeftBtn);
  const GachaStaticTypeData& type = gacha.typeDataList.at(static_cast<std::size_t>(typeIndex));
  const DynamicGachaTypeData* user = gacha::DynamicTypeAt(*pack, typeIndex);
  // Starts from the usual item at its full price; the day's free pull enters separately, through
  // onceADayFree.
  gacha::OneMoreCase pull{.itemId = type.useItemId, .cost = type.useItemNumber, .lotTime = type.lotTime};
  // The same rule as in the confirmation: the left button of a one-type gacha pays with the
  // substitute. When that is blocked, the usual item stays in the record but the button is
  // disabled.
  if (gacha.typeDataList.size() == 1 && lastSelectGacha.isLeftBtn) {
    pull.blocked = !IsMatchingSubItemUseCondition(type, true) || type.substituteItemId == 0;
    if (!pull.blocked) {
      pull.itemId = type.substituteItemId;
      pull.cost = type.substituteItemNumber;
    }
  }
  pull.owned = Owned(pull.itemId);
  pull.onceADayFree = gacha::IsOnceADayFree(type, user, TimeManager::Now());
  const int limit = gacha.PullLimit();
  // A limit below 1 means no limit. With a limit of 10, 9 plays leave one more and 10 leave none;
  // a missing record under a limit counts as used up.
  pull.playsLeft = limit < 1 || (user != nullptr && user->totalSubPlayNum < limit);
  pull.isBox = gacha.gachaCategory == GachaCategory::Box;
  pull.boxRemainNum = user != nullptr ? user->boxRemainNum : 0;
  view.Btn_Onemore->SetActEnable(gacha::OneMoreEnabled(pull));
}

// The way back to the top, both from the Next button and before a refresh. Since the pull hid the
// centre's preview, the centre is set up again with the banner state it had.
void SelGachaCtrl::ChangeModeResultToTop() {
  SetDisplayCmnMenu(true);
  ChangeCenterInfo(CenterInfoDisplayedBanner());
  guiDataTop->Top->SetActive(true);
  if (guiDataResult) guiDataResult->Hide();
  DataManager::DmGacha().LatestGreetingVoice.Stop();
}

// The shared gate of the result's buttons: it closes during a scene change, which a second press
// could disturb, and while the bonus window lies on top.
bool SelGachaCtrl::IsResultButtonBlocked() const {
  return IsSceneChanging() || (guiDataResult && guiDataResult->IsOpenBonusItemWindow);
}

void SelGachaCtrl::OnClickGachaResultOnemoreBtn() {
  if (IsResultButtonBlocked()) return;
  if (IsTutorial()) {
    // In the tutorial this button, like Friends, Party and Next, only signals that the player may
    // go on; no second pull or scene change is started.
    gotoNextStepByTutorial = true;
    return;
  }
  Shared<GachaPackData> pack = FindPack(lastSelectGacha.id);
  // Once a pulled step has dropped out of the list, the next step's pack stands in for it.
  if (!pack && lastSelectGacha.isStepUp) pack = FindPack(lastSelectGacha.stepNextGachaId);
  // Goes through the full confirmation again, so cost, box and time are checked afresh. If neither
  // pack was found, the call returns without doing anything.
  OpenExecuteGachaConfirmWindow(lastSelectGacha.isLeftBtn, pack);
}

void SelGachaCtrl::OnClickGachaResultFriendsBtn() {
  if (IsResultButtonBlocked()) return;
  if (IsTutorial()) {
    gotoNextStepByTutorial = true;
    return;
  }
  RequestScene({SceneName::SceneCharaEdit});
}

void SelGachaCtrl::OnClickGachaResultPartyBtn() {
  if (IsResultButtonBlocked()) return;
  if (IsTutorial()) {
    gotoNextStepByTutorial = true;
    return;
  }
  auto args = MakeShared<SceneCharaEditArgs>();
  // Leads to the same scene as the Friends button, but asks it to open on the party.
  args->requestMode = CharaEditMode::DECK;
  RequestScene({SceneName::SceneCharaEdit, args});
}

void SelGachaCtrl::OnClickGachaResultNextBtn() {
  if (IsResultButtonBlocked()) return;
  if (IsTutorial()) {
    gotoNextStepByTutorial = true;
    return;
  }
  ChangeModeResultToTop();
}

void SelGachaCtrl::OnClickTreeHouseButton() {
  if (IsResultButtonBlocked()) return;
  RequestScene({SceneName::SceneTreeHouse});
}

void SelGachaCtrl::OnClickBoxCheckButtonResult() {
  if (IsResultButtonBlocked()) return;
  const Shared<GachaPackData> pack = FindPack(lastSelectGacha.id);
  // The pack is looked up at the press, so it may have gone from the list since the result was
  // shown.
  if (!pack || pack->staticData->gachaCategory != GachaCategory::Box) return;
  DataManager::DmGacha().RequestActionRateView(pack->gachaId);
  routines_.Start(window_, WithRotationPaused(OpenBoxInfoWindow(pack->staticData)));
}

void SelGachaCtrl::OnClickStepCheckButton() {
  if (IsResultButtonBlocked()) return;
  Shared<GachaPackData> pack = FindPack(lastSelectGacha.id);
  // Falls back to the next step, as the pulled one may no longer be listed. For other gachas that
  // id keeps its default, and the category test below refuses whatever is not a step-up.
  if (!pack) pack = FindPack(lastSelectGacha.stepNextGachaId);
  if (!pack || pack->staticData->gachaCategory != GachaCategory::StepUp) return;
  routines_.Start(window_, WithRotationPaused(OpenStepInfoWindow(pack->staticData)));
}

/*
 * Runs the photo pocket tab: the gem gauge, the confirmation with the pockets before and after,
 * the window describing single pockets, and the result. The exchange button stores the pocket to
 * be raised in nextOpenPhotoIndex and opens the confirmation; its OK starts PhotoPocketEffect,
 * which sends the step and, once it is accepted, plays the result until a tap or the Back key. The
 * pockets are drawn through ShowPockets in both windows. The flow ends with the trait window if
 * the step just taken is the one that opens the trait.
 */
#include "chara/grow/sel_chara_grow_photo_pocket.h"

#include <fmt/format.h>

#include "chara/grow/grow_flow.h"
#include "chara/grow/photo_pocket_rules.h"
#include "chara/grow/window_tokusei_info.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_levels.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_static_base.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

namespace {

using chara_grow::EffectStatus;
using chara_grow::GrowButton;
using chara_grow::PhotoPocketIcon;
using ActKey = CharaMotionDefine::ActKey;

// The index on which the confirmation starts the flow; the positive button stands second in its
// list, counted from 0.
constexpr int kConfirm = 1;
constexpr std::string_view kGemTexture = "Texture2D/Icon_Item/icon_item_gembase01";

DataManagerChara& Charas() { return DataManager::DmChara(); }
using chara_grow::Owned;

// Without static data the maximum is 0, so MaxInfo then takes a total of 0 or more as full.
int StepMax(const CharaPackData& chara) {
  return chara.staticData ? CharaLevels::PocketTable(chara.staticData->baseData).PpStepMax : 0;
}

// Turns the step that opens the trait into the index of the pocket to be marked; callers compare
// it with their loop index.
int MarkPocket(const CharaPackData& chara) {
  return chara_grow::MiracleMarkPocket(chara.staticData ? chara.staticData->baseData.spAbilityRelPp : 0);
}

void ShowPockets(const std::vector<PhotoPocketIcon>& icons, const std::vector<CharaDynamicData::PPParam>& pockets,
                 int markPocket) {
  // Stops at the shorter list: icons without a pocket keep what they showed, and pockets without
  // an icon are passed over.
  for (int i = 0; i < Count(icons) && i < Count(pockets); ++i) {
    icons.at(i).Show(pockets.at(i), i == markPocket);
  }
}

// The node is made active before the clip starts, and the loop is chained to the end of START. The
// loop has no end of its own; PhotoPocketEffect leaves it by playing END.
void PlayStartThenLoop(CguiAECtrl& ae) {
  ae.GetNode().SetActive(true);
  ae.GetImage().autoPlay = true;
  ae.PlayAnimation(CguiAECtrl::AmimeType::START, {&ae, [&ae] { ae.PlayAnimation(CguiAECtrl::AmimeType::LOOP); }});
}

}  // namespace

SelCharaGrowPhotoPocket::SelCharaGrowPhotoPocket(chara_grow::SelCharaGrowHost& host, Node& content)
    : host_(host), photoPocketTab(content) {
  Node& windows = chara_grow::MakeTabWindowsBelowMask(kWindows);
  photoPocketWindow.emplace(WindowPhotoPocket::PlaceIn(windows));
  photoPocketResult.emplace(PhotoPocketResult::PlaceIn(windows));
  photoPocketInfoWindow.emplace(WindowPhotoPocketInfo::PlaceIn(windows));
  // The result is no open-window control, so it has to be hidden by hand until the flow shows it.
  photoPocketResult->baseObj->SetActive(false);
  icon_ = IconItemCtrl::Create(*photoPocketTab.Icon_Item);

  // Opened from the confirmation, the info window describes the pockets as they would be after the
  // raise, hence true.
  photoPocketWindow->Btn_MoreInfo->AddOnClickListener(Callback<>{this, [this] { OpenInfo(true); }});
  for (const PhotoPocketIcon& icon : photoPocketInfoWindow->photoPocketIcons) {
    // All marks are cleared first and the first icon is marked afterwards, so exactly one is
    // current from the start, whatever the prefab had set.
    icon.SetActiveCurrent(false);
    icon.AddTouchEventTrigger({this, &SelCharaGrowPhotoPocket::OnTouchInfoIcon});
  }
  // front() on an empty list is undefined behaviour, hence the test.
  if (!photoPocketInfoWindow->photoPocketIcons.empty()) {
    photoPocketInfoWindow->photoPocketIcons.front().SetActiveCurrent(true);
  }
}

SelCharaGrowPhotoPocket::~SelCharaGrowPhotoPocket() = default;

std::string SelCharaGrowPhotoPocket::TabInfoText(const CharaPackData& /*chara*/) const {
  return "使用輝石強化相片口袋";
}

void SelCharaGrowPhotoPocket::SetupItemPhotoPocket(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  // With no pack or static data the tab keeps what it last showed.
  if (!cpd || !cpd->staticData) return;
  // The gem is named by the character's own data, so the icon and the name have to be set again
  // for each character.
  const int gemId = cpd->staticData->baseData.ppItemId;
  const Shared<ItemStaticBase> gem = DataManager::DmItem().GetItemStaticBase(gemId);
  icon_->Setup(gem);
  photoPocketTab.Txt_ItemName->SetText(gem ? gem->GetName() : "");
  if (const auto cost = cpd->GetNextItemByReleasePhotoFrame()) {
    const int owned = Owned(cost->item.id);
    // The share of gems owned, capped at a full gauge: 15 of 20 gives 0.75, and 30 of 20 gives 1
    // and not 1.5. A need of 0 counts as full and avoids dividing by zero.
    photoPocketTab.GageAll->SetFill(
        cost->item.num > 0 ? std::min(1.0F, static_cast<float>(owned) / static_cast<float>(cost->item.num)) : 1.0F);
    photoPocketTab.Num_Item->SetText(chara_grow::GemCountText(owned, cost->item.num));
  } else {
    // No further step: a full gauge, and a dash in place of the count.
    photoPocketTab.GageAll->SetFill(1.0F);
    photoPocketTab.Num_Item->SetText("-");
  }
}

chara_grow::StrengthButtons SelCharaGrowPhotoPocket::GetStrengthButtons(const CharaPackData& chara) {
  // Refreshes the gem's count first, so the gauge and the buttons agree.
  SetupItemPhotoPocket(chara.id);
  // The usual right button stays off and the exchange button takes its place; OnClickButton
  // therefore acts on kRightExchange and not on kRight.
  return {.leftEnabled = true,
          .rightEnabled = false,
          .exchangeShown = true,
          .exchangeEnabled = chara.CanBeEnhancedPhotoPocket()};
}

std::optional<std::string> SelCharaGrowPhotoPocket::MaxInfo(const CharaPackData& chara) const {
  // An empty answer means there is still a step to take. Missing dynamic data is treated the same
  // way.
  if (!chara.dynamicData || chara.dynamicData->PhotoFrameTotalStep() < StepMax(chara)) return std::nullopt;
  return "相片口袋已為最高等級";
}

void SelCharaGrowPhotoPocket::OnClickButton(GrowButton button, const CharaPackData& chara) {
  if (button == GrowButton::kLeft) {
    // Where her gems come from.
    if (const auto cost = chara.GetNextItemByReleasePhotoFrame()) {
      host_.OpenItemWindow({{.itemId = cost->item.id, .num = cost->item.num}}, false, 0);
    }
    return;
  }
  if (button != GrowButton::kRightExchange) return;
  WindowPhotoPocket& window = *photoPocketWindow;
  window.owCtrl->Setup("強化相片口袋確認", std::nullopt,
                       CguiOpenWindowCtrl::ButtonList{{CguiOpenWindowCtrl::BTN_TYPE::NEGATIVE, "取消"},
                                                      {CguiOpenWindowCtrl::BTN_TYPE::POSITIVE, "強化"}},
                       true, {this, &SelCharaGrowPhotoPocket::OnSelectPhotoPocketWindowButtonCallback});
  const CharaDynamicData& dd = *chara.dynamicData;
  const int step = dd.PhotoFrameTotalStep();
  // Kept in a member because the flow starts later, from the window's callback, and needs the same
  // pocket for its result.
  nextOpenPhotoIndex = chara_grow::RaisedPocket(step);
  const int mark = MarkPocket(chara);
  ShowPockets(window.photoPocketIconBefores, dd.PhotoPocket(), mark);
  // A copy, so that the preview below leaves the character's real pockets as they are.
  std::vector<CharaDynamicData::PPParam> after = dd.PhotoPocket();
  if (HasIndex(after, nextOpenPhotoIndex)) {
    // The step may open a pocket that was still closed, so the flag is set along with the count: a
    // closed pocket at step 0 is previewed as open at step 1.
    after.at(nextOpenPhotoIndex).Flag = true;
    ++after.at(nextOpenPhotoIndex).Step;
  }
  ShowPockets(window.photoPocketIconAfters, after, mark);
  // Written for every icon, false included, since the window is reused and an earlier raise would
  // otherwise stay marked.
  for (int i = 0; i < Count(window.photoPocketIconAfters); ++i) {
    window.photoPocketIconAfters.at(i).SetRaised(i == nextOpenPhotoIndex);
  }
  const auto cost = chara.GetNextItemByReleasePhotoFrame();
  // With no further step the window has been prepared but is never opened.
  if (!cost) return;
  window.owCtrl->Open();
  const int owned = Owned(cost->item.id);
  window.ItemBef_Num->SetText(AmountText(owned));
  // What is left after paying: 25 owned and a cost of 20 shows 5.
  window.ItemAft_Num->SetText(AmountText(owned - cost->item.num));
  window.Item_Txt->SetText("輝石");
  window.Item_Icon->SetRawImage(std::string(kGemTexture));
  // Shown only if this very step opens the trait: if it opens at step 8, the mark appears at a
  // total of 7 and not at 6 or 8. The flow makes the matching test after the raise.
  window.Item_kiseki->SetActive(chara.staticData && step + 1 == chara.staticData->baseData.spAbilityRelPp);
}

void SelCharaGrowPhotoPocket::OpenInfo(bool nextInfo) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(host_.CurrentCharaId());
  if (!cpd) return;
  CguiOpenWindowCtrl& window = *photoPocketInfoWindow->owCtrl;
  // The window has nothing to decide, so its callback only answers true and needs no owner.
  window.Setup(std::nullopt, std::nullopt, PresetType::LR_CURSOR, true, Unowned([](int) { return true; }));
  window.Open();
  photoPocketInfoWindow->Setup(*cpd, nextInfo);
}

void SelCharaGrowPhotoPocket::OnTouchInfoIcon(Node& touched) {
  SoundManager::Play("prd_se_click");
  for (const PhotoPocketIcon& icon : photoPocketInfoWindow->photoPocketIcons) {
    // Compares node addresses, so the touched icon becomes current and the others lose the mark in
    // the same pass, which keeps the choice single.
    icon.SetActiveCurrent(icon.baseObj.Get() == &touched);
  }
  // Only the texts are renewed; the pockets themselves stay as Setup left them, preview or not.
  if (const Shared<CharaPackData> cpd = Charas().GetUserCharaData(host_.CurrentCharaId()); cpd && cpd->staticData) {
    photoPocketInfoWindow->UpdateInfo(*cpd->staticData);
  }
}

void SelCharaGrowPhotoPocket::WindowPhotoPocketInfo::Setup(const CharaPackData& charaData, bool nextInfo) {
  // Starts from blank data and sets nothing but the id and the total step; the pockets shown are
  // then read back from that data, so the character's own stay untouched.
  cdd = CharaDynamicData{};
  cdd.id = charaData.id;
  const int stepMax = StepMax(charaData);
  // The maximum is passed along because a preview of the next step must also work for a character
  // who has none left.
  cdd.SetPhotoFrameTotalStep(chara_grow::PreviewStep(charaData.dynamicData->PhotoFrameTotalStep(), nextInfo, stepMax));
  ShowPockets(photoPocketIcons, cdd.PhotoPocket(), MarkPocket(charaData));
  // Comes after the total is set, since UpdateInfo reads its texts from cdd.
  if (charaData.staticData) UpdateInfo(*charaData.staticData);
}

int SelCharaGrowPhotoPocket::WindowPhotoPocketInfo::GetPhotoPocketIconIndex() const {
  for (int i = 0; i < Count(photoPocketIcons); ++i) {
    if (photoPocketIcons.at(i).IsCurrent()) return i;
  }
  // No icon is current; UpdateInfo then hides the name and the description.
  return -1;
}

void SelCharaGrowPhotoPocket::WindowPhotoPocketInfo::UpdateInfo(const CharaStaticData& staticData) {
  const int selected = GetPhotoPocketIconIndex();
  Txt_Info->GetNode().SetActive(selected >= 0);
  Txt_PocketName->GetNode().SetActive(selected >= 0);
  // The icons come from the prefab and the pockets from the data, so an icon may have no pocket;
  // its texts are then left alone.
  if (selected >= 0 && HasIndex(cdd.PhotoPocket(), selected)) {
    const CharaDynamicData::PPParam& pocket = cdd.PhotoPocket().at(selected);
    Txt_Info->SetText(chara_grow::PocketInfoText(pocket));
    Txt_PocketName->SetText(chara_grow::PocketNameText(selected, pocket.Step));
  }
  // The total does not depend on the chosen pocket, so it is written even when none is chosen.
  Num_PhotoPocketLevel->SetText(
      chara_grow::PocketStepText(cdd.PhotoFrameTotalStep(), CharaLevels::PocketTable(staticData.baseData).PpStepMax));
}

// `raised` is the index chosen at the confirmation. It cannot be read from the pockets, which hold
// only the state after the raise.
void SelCharaGrowPhotoPocket::PhotoPocketResult::Setup(int charaId, int raised) const {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd) return;
  if (cpd->staticData) SoundManager::PlayVoice(cpd->staticData->cueSheetName(), VOICE_TYPE::PHT01);
  SoundManager::Play("prd_se_friends_photo_pocket_add");
  PlayStartThenLoop(*AEImage_Bg);
  PlayStartThenLoop(*AEImage_Window);
  const int mark = MarkPocket(*cpd);
  const std::vector<CharaDynamicData::PPParam>& pockets = cpd->dynamicData->PhotoPocket();
  for (int i = 0; i < Count(aeImages) && i < Count(pockets); ++i) {
    const AEImage& image = aeImages.at(i);
    const CharaDynamicData::PPParam& pocket = pockets.at(i);
    // Images without the replace component keep their picture.
    if (const auto* replace = image.AEImage_Photo->GetNode().Peek<CguiReplaceAECtrl>()) {
      replace->Replace(i == mark ? "1" : "0");
    }
    // Set on each pocket, so that the effect of an earlier raise is switched off when the result
    // is shown again.
    image.AEImage_LvUpEffect->GetNode().SetActive(i == raised);
    if (i == raised) {
      image.AEImage_Photo->GetImage().autoPlay = true;
      image.AEImage_Photo->PlayAnimation(CguiAECtrl::AmimeType::START);
      chara_grow::PlayOnce(*image.AEImage_LvUpEffect);
      // The whole clip, not only its first segment.
      image.AEImage_LvUpEffect->PlayAnimation(CguiAECtrl::AmimeType::MAX);
    } else {
      // The other pockets stand still: an open one is held at END, a closed one at LOOP.
      image.AEImage_Photo->PauseAnimation(pocket.Flag ? CguiAECtrl::AmimeType::END : CguiAECtrl::AmimeType::LOOP);
    }
    // A pocket at step 0 shows no number, although its text is still written.
    image.Num_Lv->GetNode().SetActive(pocket.Step > 0);
    image.Num_Lv->SetText(fmt::format("{0}", pocket.Step));
    image.Pulse->SetActive(i == raised);
  }
  Txt_Title->SetText(chara_grow::PocketResultTitle(raised));
}

bool SelCharaGrowPhotoPocket::OnSelectPhotoPocketWindowButtonCallback(int index) {
  if (index == kConfirm) host_.StartSequence(TabType::PhotoPocket, PhotoPocketEffect());
  return true;
}

Routine SelCharaGrowPhotoPocket::PhotoPocketEffect() {
  const int charaId = host_.CurrentCharaId();
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd) co_return;
  // Copied before the first wait, because the member belongs to the confirmation and is
  // overwritten each time that is prepared.
  const int raised = nextOpenPhotoIndex;
  // Sends the present total, not the one to reach; the miracle's request, by contrast, sends the
  // level plus one.
  Charas().RequestActionCharaReleasePhotoFrame(charaId, cpd->dynamicData->PhotoFrameTotalStep());
  chara_grow::GrowRequestHold hold(host_);
  // The step was refused: her pockets are as they were, and no result is shown.
  if (!co_await chara_grow::GrowAnswered(&host_, charaId)) co_return;

  host_.CharaGrowSetup(charaId, false);
  host_.SetEffectStatus(EffectStatus::Execute);
  PhotoPocketResult& result = *photoPocketResult;
  // The node is made active before Setup starts its clips.
  result.baseObj->SetActive(true);
  result.Setup(charaId, raised);
  motionHost_.Start(chara_grow::FinalMotion(host_.Figure(), ActKey::POSITIVE));
  // Taps are taken from the common touch mask, so the whole screen serves as the button. The
  // callback only sets a flag, and the flow looks at it in its own turn.
  CanvasManager::AddCallbackCmnTouchMask({this, [this](Node&) { touchScreenAuth = true; }});
  // Takes the callback off on every way out of the coroutine, also when it is destroyed while it
  // waits.
  const ScopeGuard tapOff([] { CanvasManager::RemoveCallbackCmnTouchMask(); });
  // Drops a tap left over from an earlier result, which would close this one at once.
  touchScreenAuth = false;
  co_await Until([this] {
    // exchange reads the tap and clears it in one go, so one tap is used once.
    return std::exchange(touchScreenAuth, false) || platform::Input::Current().WasPressed(platform::Key::Back);
  });
  result.AEImage_Window->PlayAnimation(CguiAECtrl::AmimeType::END);
  result.AEImage_Bg->PlayAnimation(CguiAECtrl::AmimeType::END);
  // Only the window's clip is waited for; the background's END starts on the same frame and is cut
  // off if it lasts longer.
  co_await While([&result] { return result.AEImage_Window->IsPlaying(); });
  result.baseObj->SetActive(false);
  // Held until here because the tap that closes the result comes through the touch mask; it has to
  // go before the trait window, which the player must be able to close.
  hold.ReleaseMask();

  // The pack is fetched again, so the test below sees the total after the raise.
  const Shared<CharaPackData> now = Charas().GetUserCharaData(charaId);
  // Equality makes the news appear once: with the trait at step 8 it comes when the total reaches
  // 8 and not at 9. The test for more than 0 leaves out characters with no such step.
  if (now && now->staticData && now->staticData->spAbilityData && now->staticData->baseData.spAbilityRelPp > 0 &&
      now->dynamicData->PhotoFrameTotalStep() == now->staticData->baseData.spAbilityRelPp) {
    co_await host_.TraitWindow().Tell(&host_, chara_grow::TraitNews::Miracle, now->staticData);
  }
}

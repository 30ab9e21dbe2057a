// The campaign sheets, one after another behind a curtain of leaves, before the week's sheet.
#include "assets/asset_manager.h"
#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "mission/login_bonus/gui_campaign.h"
#include "mission/login_bonus/login_bonus_rules.h"
#include "mission/login_bonus/sel_login_bonus.h"
#include "mission/login_bonus/sheet_flags.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/login_bonus_shows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

using enum CguiAECtrl::AmimeType;
using login_bonus::Entry;

// The leaf curtain is one object, made once in Run and shared by the campaigns that follow.
constexpr std::string_view kLeafFade = "Cmn/GUI/Prefab/GUI_LeafFade";

// Raised by the skip button and kept on the current SelLoginBonus, so it ends the remaining
// campaigns, and ExeLoginBonusNormal also returns at once if it is still set.
bool AllSkip() { return SelLoginBonus::Current().allSkip; }

// Run shows one campaign after another on a single sheet: Show refills it while the leaves hide
// it, Stamp plays today's plate and closes the leaves again. The object must outlive Run, whose
// waits read flags_ through it.
class CampaignSheets {
 public:
  CampaignSheets(Ref<Node> parentTr, std::vector<Entry> campaigns)
      : parentTr_(std::move(parentTr)), campaigns_(std::move(campaigns)) {}
  // Either part may be missing: the sheet is built only for the first campaign shown, and the
  // leaves are made only once Run has started.
  ~CampaignSheets() {
    if (gui_ && gui_->baseObj) gui_->baseObj->Destroy();
    if (leafFade_) leafFade_->GetNode().Destroy();
  }

  Routine Run();

 private:
  void Build();
  void Show(const MstBonusPresetData& preset, const login_bonus::Rewards& rows, const Entry& entry);
  Routine Stamp(Entry entry);

  Ref<Node> parentTr_;
  std::vector<Entry> campaigns_;
  // Empty until Build; Show and Stamp dereference it without a test.
  std::optional<SelLoginBonus::GuiCampaign> gui_;
  Ref<CguiAECtrl> leafFade_;
  SheetFlags flags_;
};

void CampaignSheets::Build() {
  Node& root = *AssetManager::InstantiateAssetData(std::string(SelLoginBonus::GuiCampaign::kTemplate), parentTr_);
  // The leaves already hang under the same parent, so the sheet goes in front of them in sibling
  // order and is drawn beneath them.
  root.SetAsFirstSibling();
  gui_.emplace(root);
  // The click only raises the flag. The running routine notices it at its next check and winds
  // down by itself.
  gui_->Btn_Skip->AddOnClickListener([] { SelLoginBonus::Current().allSkip = true; });
  gui_->FrontBG->GetNode().GetOrAdd<CguiTouchTrigger>().AddListener(flags_.Tap());
  gui_->Touch->SetActive(false);
}

// Fills the built sheet for one campaign. A plate's day is its place in the rows sorted by day,
// not the row's own days value.
void CampaignSheets::Show(const MstBonusPresetData& preset, const login_bonus::Rewards& rows, const Entry& entry) {
  SelLoginBonus::GuiCampaign& gui = *gui_;
  gui.MakeList(Count(rows));
  const bool showsPeriod = login_bonus::ShowsPeriod(preset, TimeManager::Now());
  gui.Fukidashi->GetNode().SetActive(showsPeriod);
  if (showsPeriod) gui.Tex->ReplaceTextByDefault("Param01", login_bonus::PeriodText(preset));
  gui.FrontBG->SetRawImage(preset.bannerName);
  for (int day = 1; day <= Count(rows); ++day) {
    const SelLoginBonus::GuiCampaignFrameOne& plate = gui.oneList.at(day - 1);
    plate.Show(day, *rows.at(day - 1), flags_.Tap());
    // With five rows and entry.day 3, plates 1 and 2 stand at the end of their stamp animation,
    // and 3 to 5 at its start; Stamp then plays plate 3.
    if (day < entry.day)
      plate.Anim->ExPauseAnimationLastFrame(ExCguiStatus::START);
    else
      plate.Anim->ExPauseAnimation(ExCguiStatus::START);
  }
}

// Stamps today's plate, waits for the player to have seen it, and covers the sheet again.
Routine CampaignSheets::Stamp(Entry entry) {
  SelLoginBonus::GuiCampaign& gui = *gui_;
  SoundManager::Play("prd_se_login_bonus_stamp");
  // Stays null when no plate matches today, which tells the end of the routine that nothing has to
  // be put back.
  Ref<Node> popup;
  // A day beyond the plates has nothing to stamp; the sheet still waits for its tap.
  if (HasIndex(gui.oneList, entry.day - 1)) {
    const SelLoginBonus::GuiCampaignFrameOne& today = gui.oneList.at(entry.day - 1);
    popup = today.Login_ItemInfo;
    // Drawn just below the skip button, above the other plates.
    popup->SetParent(gui.Btn_Skip->GetNode().Parent(), Keep::kWorld);
    popup->SetSiblingIndex(gui.Btn_Skip->GetNode().SiblingIndex());
    const Ref<ExAnimator> popupAnime = popup->Require<ExAnimator>();
    // Two animations in a row: the plate's end starts the pop-up, and only the pop-up's end raises
    // the flag. The wait below therefore covers both.
    today.Anim->ExPlayAnimation(ExCguiStatus::START, Unowned([popupAnime, popup, ended = flags_.AnimeEnd()] {
                                  if (!popupAnime) return;
                                  popup->SetActive(true);
                                  popupAnime->ExPlayAnimation(ExCguiStatus::START, ended);
                                }));
    co_await flags_.StepWait();
    if (AllSkip()) co_return;
  }

  gui.Touch->SetActive(true);
  // Drops a tap made while the stamp was playing, so that it does not also count as the tap that
  // leaves the sheet.
  flags_.isRequestSkip = false;
  co_await flags_.TapWait();
  if (AllSkip()) co_return;

  gui.Touch->SetActive(false);
  SoundManager::Play("prd_se_login_bonus_leaf");
  const Ref<CguiAECtrl> leaves = leafFade_;
  // Once closed, the leaves loop and keep the sheet covered until Run opens them with END.
  leafFade_->PlayAnimation(START, {&flags_, [leaves, ended = flags_.AnimeEnd()] {
                                     ended();
                                     if (leaves) leaves->PlayAnimation(LOOP);
                                   }});
  // A tap does not shorten this wait, only the skip does: the next campaign must not be filled in
  // before the leaves cover the sheet.
  co_await Until([this] { return flags_.isAnimeEnd || AllSkip(); });
  if (AllSkip() || !popup) co_return;
  // The pop-up goes back to its plate before the sheet is used for the next campaign. A skip
  // returns earlier without this, since Run then shows no further sheet.
  popup->SetParent(gui.oneList.at(entry.day - 1).baseObj, Keep::kWorld);
}

Routine CampaignSheets::Run() {
  const login_bonus::Presets& presets = DataManager::DmHome().GetMstLoginBonusPresetList();
  leafFade_ = AssetManager::InstantiateAssetData(std::string(kLeafFade), parentTr_)->Require<CguiAECtrl>();
  // The leaves cover the screen while the first sheet is made.
  leafFade_->PauseAnimation(LOOP);
  for (int index = 0; index < Count(campaigns_) && !AllSkip(); ++index) {
    const Entry& entry = campaigns_.at(index);
    // Not null here: ReceivedCampaigns kept only entries whose id has a preset.
    const MstRow<MstBonusPresetData> preset = login_bonus::PresetOf(presets, entry.id);
    const login_bonus::Rewards rows = login_bonus::RewardsOf(DataManager::DmHome().GetMstLoginBonusList(), entry.id);
    // A tap left over from the previous sheet must not carry over to this one.
    flags_.isRequestSkip = false;
    if (!gui_) Build();
    Show(*preset, rows, entry);

    leafFade_->PlayAnimation(END, flags_.AnimeEnd());
    co_await Until([this] { return flags_.isAnimeEnd || AllSkip(); });
    if (AllSkip()) break;
    co_await Stamp(entry);
  }
}

}  // namespace

// Does nothing after a skip or when no campaign was received; the notice is started only once
// there is a sheet to show. The sheets live in this routine's frame, so they last through the
// waits in Run and are destroyed when it ends.
Routine SelLoginBonus::ExeLoginBonusCampaign(Ref<Node> parentTr, Shared<HomeCheckResult> homeCheckResult) {
  if (Current().allSkip) co_return;
  std::vector<Entry> campaigns =
      login_bonus::ReceivedCampaigns(*homeCheckResult, DataManager::DmHome().GetMstLoginBonusPresetList());
  if (campaigns.empty()) co_return;
  Upcall<HomeNoticeArming>::Get().StartNotice();
  CampaignSheets sheets(std::move(parentTr), std::move(campaigns));
  co_await sheets.Run();
}

// The week's sheet: the character's greeting, today's stamp, the cumulative rewards reached, and tomorrow's frame.
#include "assets/asset_manager.h"
#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/user/data_manager_user_info.h"
#include "engine/audio/playback.h"
#include "engine/base/random.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "mission/login_bonus/gui_login_bonus.h"
#include "mission/login_bonus/login_bonus_rules.h"
#include "mission/login_bonus/sel_login_bonus.h"
#include "mission/login_bonus/sheet_flags.h"
#include "render/chara/face_pack_data.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/login_bonus_shows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

using enum CguiAECtrl::AmimeType;
using ActKey = CharaMotionDefine::ActKey;
using login_bonus::DailyPlan;
using login_bonus::TotalColumn;

constexpr std::string_view kBackground = "Texture2D/Bg_Scene/selbg_home_out";
// The character waits off the sheet's left edge until her entry.
constexpr Vec2 kCharaHidden = {-2480, -150};
constexpr Vec2 kCharaShown = {-480, -150};
constexpr float kCharaFieldOfView = 15;
// The intro zooms the background from 1 to 2 at this rate, and takes no tap below the threshold.
constexpr float kZoomEnd = 2;
constexpr float kZoomRate = 2;
constexpr float kZoomTapFrom = 1.1F;

bool AllSkip() { return SelLoginBonus::Current().allSkip; }

// Goes silent after a skip, so the steps of Reward can call it without a check of their own.
void PlaySe(const char* cue) {
  if (!AllSkip()) SoundManager::Play(cue);
}

// Needs seven frames and at least seven daily rows; PlanDailySheet guarantees the rows. Further
// rows are ignored.
void ShowFrames(const std::vector<SelLoginBonus::GuiFrameOne>& frames, const DailyPlan& plan, SheetFlags& flags) {
  for (int day = 1; day <= login_bonus::kDayFrames; ++day)
    frames.at(day - 1).Show(day, *plan.daily.at(day - 1), flags.Tap());
}

// The sparkle and the circle mark tomorrow's frame; the circle lies behind it.
void MarkTomorrow(SelLoginBonus::GUI& gui, Node& frame) {
  // There is one pair of effects, so marking a frame takes them away from wherever they hung
  // before.
  gui.AEImage_NextEff->GetNode().SetParent(frame);
  gui.AEImage_NextEffBack->GetNode().SetParent(frame);
  gui.AEImage_NextEffBack->GetNode().SetAsFirstSibling();
  // Drawn after its sibling frames, so that they do not cover the effects.
  frame.SetAsLastSibling();
}

// The widgets of one cumulative column, and the animation that turns its panel.
struct ColumnWidgets {
  Ref<CguiAECtrl> panelAnime;
  const TotalPanel* panel;
  // The same column on next week's sheet.
  const TotalColumnView* nextWeek;
};

// Plays the week's sheet as a fixed chain of steps that share the widgets, the plan and flags_.
// Build must come first, because it picks the character and finds today's frame and pop-up. Most
// steps begin an animation whose end raises a flag, then wait on flags_. As a tap can cut a wait
// short, later steps put the earlier animations into their final state themselves.
class DailySheet {
  using GUI = SelLoginBonus::GUI;

 public:
  DailySheet(Ref<Node> parentTr, DailyPlan plan) : plan_(std::move(plan)) {
    Node& root = *AssetManager::InstantiateAssetData(std::string(SelLoginBonus::GUI::kTemplate), parentTr);
    root.SetAsFirstSibling();
    gui_.emplace(root);
    gui_->Touch->SetActive(false);
    // The two large reward panels hang under a node of the sheet, so the sheet has to exist before
    // they are made.
    normalGet_.emplace(
        *AssetManager::InstantiateAssetData(std::string(SelLoginBonus::GUI::kTotalNormal), gui_->TotalGetNull));
    specialGet_.emplace(
        *AssetManager::InstantiateAssetData(std::string(SelLoginBonus::GUI::kTotalSpecial), gui_->TotalGetNull));
  }
  // The title's sound may still be playing when a skip ends the routine, so it is stopped along
  // with the sheet.
  ~DailySheet() {
    introSe_.Stop();
    if (gui_ && gui_->baseObj) gui_->baseObj->Destroy();
  }

  Routine Run();

 private:
  void Build();
  void SetupChara();
  void FillTotals();
  void FillNextWeek();
  void MarkFrames();
  Routine IntroZoom();
  Routine Title();
  Routine Entry();
  Routine Greeting();
  Routine Confirm();
  Routine CloseToday();
  Routine Reward(TotalColumn column, ColumnWidgets widgets, bool isTotal);
  Routine Tomorrow();
  GUI& Gui() { return *gui_; }

  DailyPlan plan_;
  std::optional<GUI> gui_;
  std::optional<SelLoginBonus::GuiTotalGet> normalGet_;
  std::optional<SelLoginBonus::GuiTotalGet> specialGet_;
  SheetFlags flags_;
  Ref<RenderTextureChara> chara_;
  // Chosen once in SetupChara. The name and both greeting lines are looked up by it later, so they
  // match the character drawn even when she was picked at random.
  int charaId_ = 0;
  // Set when tomorrow has a frame to mark, on this sheet or on next week's; otherwise Run leaves
  // out Tomorrow.
  bool isNextEffect_ = false;
  // Set only on day 7, the one case in which Tomorrow uses it.
  Ref<Node> nextTop_;
  // The pop-up of today's frame, found by MarkFrames; Greeting, Confirm and CloseToday depend on
  // it.
  Ref<Node> popup_;
  audio::Playback introSe_;
};

// Creates the character at her hidden place, already in the stand-by motion; Entry brings her in
// later.
void DailySheet::SetupChara() {
  const DataManagerUserInfo& user = DataManager::DmUserInfo();
  const DataManagerChara& charas = DataManager::DmChara();
  // Without option data the friends option counts as off, and the favourite appears.
  charaId_ = login_bonus::GreetingCharaId(user.favoriteCharaId, user.optionData && user.optionData->LoginBonusFriends,
                                          KeysOf(charas.GetUserCharaMap()), GameRandom());
  RenderTextureChara& chara = RenderTextureChara::Create(*Gui().RenderChara);
  chara.postion = kCharaHidden;
  chara.fieldOfView = kCharaFieldOfView;
  // A character the player owns is set up from the player's own data, any other from her id alone.
  if (const Shared<CharaPackData> owned = charas.GetUserCharaData(charaId_))
    chara.Setup(*owned, 0, ActKey::SCENARIO_STAND_BY);
  else
    chara.Setup(charaId_, 0, ActKey::SCENARIO_STAND_BY);
  chara_ = chara;
}

// Puts each widget into the state from which a later step plays or resumes it, so nothing moves
// before its turn. The panels and frames are filled last.
void DailySheet::Build() {
  GUI& gui = Gui();
  SetupChara();
  gui.FrontBG->GetOrAdd<CguiTouchTrigger>().AddListener(flags_.Tap());

  gui.Window01->ExPauseAnimation(ExCguiStatus::START);
  gui.Window02->ExPauseAnimation(ExCguiStatus::START);
  gui.AEImage_NextEff->PauseAnimation(LOOP);
  gui.AEImage_NextEffBack->PauseAnimation(LOOP);
  gui.AEImage_Stamp->PauseAnimation(START);
  gui.AEImage_Txt->PauseAnimation(START);
  CguiRawImageCtrl& background = gui.FrontBG->Require<CguiRawImageCtrl>();
  background.SetRawImage(std::string(kBackground));
  gui.FrontBG->SetLocalScale(Vec3(1));
  gui.CharSerif->GetNode().SetActive(false);
  gui.BackObj->SetActive(false);
  gui.TopObj->SetActive(false);
  gui.Btn_Skip->AddOnClickListener([] { SelLoginBonus::Current().allSkip = true; });
  // Hidden during the zoom; Title brings it in with the rest of the sheet.
  gui.Btn_Skip->GetNode().SetActive(false);
  gui.TotalGet->PauseAnimation(START);
  gui.TotalGetStamp->PauseAnimation(START);
  for (const Ref<CguiAECtrl>& panel : {gui.AEImage_Total, gui.AEImage_Special}) {
    // Both cumulative panels wait at the start of their OUT animation. Reward plays it when a goal
    // is reached and then changes to NEXT.
    panel->GetNode().Require<CguiReplaceAECtrl>().Replace("OUT");
    panel->PauseAnimation(START);
  }

  const LoginBonusSheetView& nextWeek = gui.nextWeek;
  // On day 7 tomorrow is the first frame of next week's sheet, so the effects go there. MarkFrames
  // does not move them again, because it finds no day 8.
  if (plan_.IsLastDay()) {
    isNextEffect_ = true;
    MarkTomorrow(gui, *gui.BonusObj02.front().baseObj);
    nextTop_ = nextWeek.Tex_Top;
    // Lifted out to stand beside next week's root, as the last sibling, and hidden until Tomorrow
    // shows it.
    nextTop_->SetParent(nextWeek.root->Parent());
    nextTop_->SetAsLastSibling();
    nextTop_->SetActive(false);
    for (const Ref<CguiAECtrl>& panel : {nextWeek.Total_Normal.AEImage, nextWeek.Total_Special.AEImage}) {
      panel->GetNode().Require<CguiReplaceAECtrl>().Replace("OUT");
      panel->PauseAnimation(START);
    }
  }
  FillTotals();
  ShowFrames(gui.BonusObj01, plan_, flags_);
  if (plan_.IsLastDay()) FillNextWeek();
  MarkFrames();
}

// Each column and its large panel get the same goal, so what Reward enlarges matches what the
// sheet shows.
void DailySheet::FillTotals() {
  GUI& gui = Gui();
  gui.Daily_NowDay->SetText(login_bonus::DaysText(plan_.total.entry.day));
  // The cast gives both pointers one type, which the braced list needs.
  for (const TotalPanel* panel : {&gui.Normal, static_cast<TotalPanel*>(&*normalGet_)})
    panel->Show(*plan_.total.first, plan_.total.entry.day, flags_.Tap());
  for (const TotalPanel* panel : {&gui.Special, static_cast<TotalPanel*>(&*specialGet_)})
    panel->Show(*plan_.special.first, plan_.special.entry.day, flags_.Tap());
}

// Next week's frames repeat the same seven daily rewards. The columns show the current goals for
// now; if one is reached today, Reward changes it here as well.
void DailySheet::FillNextWeek() {
  const LoginBonusSheetView& nextWeek = Gui().nextWeek;
  nextWeek.Num_DayTxt->SetText(login_bonus::DaysText(plan_.total.entry.day));
  nextWeek.Total_Normal.panel.Show(*plan_.total.first, plan_.total.entry.day, flags_.Tap());
  nextWeek.Total_Special.panel.Show(*plan_.special.first, plan_.special.entry.day, flags_.Tap());
  ShowFrames(Gui().BonusObj02, plan_, flags_);
}

// With today at 3, frames 1 and 2 stand closed and stamped, 3 receives the animated stamp, 4 is
// marked as tomorrow, and 5 to 7 stay as ShowFrames left them.
void DailySheet::MarkFrames() {
  GUI& gui = Gui();
  for (int day = 1; day <= login_bonus::kDayFrames; ++day) {
    const SelLoginBonus::GuiFrameOne& frame = gui.BonusObj01.at(day - 1);
    if (day < plan_.today.day) {
      frame.anime->ExPauseAnimationLastFrame(ExCguiStatus::END);
      frame.Stamp->SetActive(true);
    } else if (day == plan_.today.day) {
      // There is a single animated stamp, moved onto today's frame; past days show the fixed stamp
      // of their own frame.
      gui.AEImage_Stamp->GetNode().SetParent(frame.baseObj);
      gui.currentFrameAnim = frame.anime;
      popup_ = frame.Login_ItemInfo;
    } else if (day == plan_.today.day + 1) {
      MarkTomorrow(gui, *frame.baseObj);
      isNextEffect_ = true;
    }
  }
}

Routine DailySheet::IntroZoom() {
  float zoom = 1;
  while (true) {
    zoom += kZoomRate * TimeManager::DeltaTime();
    // Taps are wiped on each pass until the zoom reaches 1.1. With a frame time of 0.02 it grows
    // by 0.04 a pass: 1.04 and 1.08 drop a tap, 1.12 keeps it.
    if (zoom < kZoomTapFrom) flags_.isRequestSkip = false;
    if (zoom >= kZoomEnd || flags_.isRequestSkip || AllSkip()) break;
    Gui().FrontBG->SetLocalScale(Vec3(zoom, zoom, 1));
    co_await NextFrame();
  }
  // Reached by a full zoom, a tap or a skip alike, so the background ends at exactly 2 even if the
  // last pass would have overshot.
  Gui().FrontBG->SetLocalScale(Vec3(kZoomEnd, kZoomEnd, 1));
}

Routine DailySheet::Title() {
  GUI& gui = Gui();
  // The playback is kept so that the destructor can stop it.
  if (!AllSkip()) introSe_ = SoundManager::Play("prd_se_login_bonus_auth");
  gui.Btn_Skip->GetNode().SetActive(true);
  gui.BackObj->SetActive(true);
  gui.TopObj->SetActive(true);
  gui.AEImage_Txt->PlayAnimation(START, flags_.AnimeEnd());
  // Continues the window animation that Build paused at its start.
  gui.Window01->ExResumeAnimation();
  co_await NextFrame();
  co_await flags_.Settle();
  co_await flags_.StepWait();
}

Routine DailySheet::Entry() {
  AEImage& title = Gui().AEImage_Txt->GetImage();
  // A tap may have ended Title before its text had finished, so the text is moved to its end.
  title.SetPlayOutTime(title.duration());
  chara_->postion = kCharaShown;
  // Called by hand after the field is written, since the position was changed from code.
  chara_->OnValidate();
  const Ref<RenderTextureChara> chara = chara_;
  // The motions follow each other: entry, joy, then stand-by in a loop. Only the entry raises the
  // flag, so Greeting can begin while she is still in the joy motion. The callbacks hold their own
  // reference and test it, because she may be gone when a motion ends.
  chara_->SetAnimation(ActKey::LOGIN_BONUS_ENTRY, false,
                       {&flags_, [chara, ended = flags_.AnimeEnd()] {
                          ended();
                          if (!chara) return;
                          chara->SetFacePack(FacePackData::Id2PackData("FACE_SMILE_2_B"));
                          chara->SetAnimation(ActKey::JOY, false, Unowned([chara] {
                                                if (!chara) return;
                                                chara->SetFacePack(FacePackData::Id2PackData("FACE_SMILE_1_A"));
                                                chara->SetAnimation(ActKey::SCENARIO_STAND_BY, true);
                                              }));
                        }});
  co_await flags_.Settle();
  co_await flags_.StepWait();
}

// Shows the character's name and line, then stamps today's frame. Without static data for her,
// both texts are empty.
Routine DailySheet::Greeting() {
  GUI& gui = Gui();
  const Shared<CharaStaticData> data = DataManager::DmChara().GetCharaStaticData(charaId_);
  gui.Txt_CharaName->SetText(data ? data->GetName() : "");
  gui.Txt_Serif->SetText(data ? data->baseData.loginText : "");
  gui.CharSerif->GetNode().SetActive(true);
  if (!AllSkip()) {
    chara_->PlayVoice(VOICE_TYPE::LOG01);
    SoundManager::Play("prd_se_login_bonus_stamp");
  }
  // Above the character, which stands in front of the sheet.
  popup_->SetParent(gui.baseObj, Keep::kWorld);
  popup_->SetSiblingIndex(gui.RenderChara->SiblingIndex() + 1);
  // Passed to the pop-up, not to the frame: the frame's end shows the pop-up and starts its
  // animation, whose end finishes the step. The stamp plays alongside and is not waited for.
  const Callback<> ended = flags_.AnimeEnd();
  const Ref<ExAnimator> popup = popup_->Require<ExAnimator>();
  const Ref<Node> popupNode = popup_;
  gui.AEImage_Stamp->PlayAnimation(START);
  gui.currentFrameAnim->ExPlayAnimation(ExCguiStatus::START, Unowned([popup, popupNode, ended] {
                                          if (!popup) return;
                                          popupNode->SetActive(true);
                                          popup->ExPlayAnimation(ExCguiStatus::START, ended);
                                        }));
  co_await flags_.Settle();
  co_await flags_.StepWait();
}

// A tap may have cut Greeting off before the pop-up was even switched on, so frame, pop-up and
// visibility are all set to their finished state before the wait for a tap.
Routine DailySheet::Confirm() {
  Gui().currentFrameAnim->ExPauseAnimationLastFrame(ExCguiStatus::START);
  popup_->SetActive(true);
  popup_->Require<ExAnimator>().ExPauseAnimationLastFrame(ExCguiStatus::START);
  Gui().Touch->SetActive(true);
  co_await flags_.Settle();
  co_await flags_.TapWait();
}

Routine DailySheet::CloseToday() {
  Gui().Touch->SetActive(false);
  const Ref<ExAnimator> frame = Gui().currentFrameAnim;
  const Ref<ExAnimator> popup = popup_->Require<ExAnimator>();
  frame->ExPlayAnimation(ExCguiStatus::END);
  popup->ExPlayAnimation(ExCguiStatus::END);
  co_await flags_.Settle();
  // Two animations have to end, and neither is given a callback, so both are polled. The captured
  // references are locals of this routine and last through the wait.
  co_await Until([&] { return (!frame->ExIsPlaying() && !popup->ExIsPlaying()) || flags_.isRequestSkip || AllSkip(); });
  // After a tap the closing animation may be halfway; the frame must still end up closed.
  frame->ExPauseAnimationLastFrame(ExCguiStatus::END);
  popup_->SetActive(false);
}

// Plays one reached goal: the column's panel turns out, the large panel comes in, loops until a
// tap and leaves, and the column returns with its next goal. With goals at 10 and 20 days and
// today the 10th, it announces 10 and then fills the column with 20. The parameters are taken by
// value, so they last through the waits.
Routine DailySheet::Reward(TotalColumn column, ColumnWidgets widgets, bool isTotal) {
  GUI& gui = Gui();
  gui.TotalGetNowDay->SetText(login_bonus::DaysText(column.first->days));
  gui.TotalGetItemName->SetText(ItemName(column.first->itemId));
  // The column's own panel is drawn on top, and the stamp above both.
  normalGet_->baseObj->SetSiblingIndex(isTotal ? 1 : 0);
  specialGet_->baseObj->SetSiblingIndex(isTotal ? 0 : 1);
  gui.TotalGetStamp->GetNode().SetAsLastSibling();
  PlaySe("prd_se_login_bonus_get");
  widgets.panelAnime->PlayAnimation(START, flags_.AnimeEnd());
  co_await flags_.Settle();
  co_await flags_.StepWait();

  // The wait may have ended on a tap, so the panel is put at its last frame before the next
  // animation starts. The later steps do the same.
  widgets.panelAnime->PauseAnimationLastFrame(START);
  gui.TotalGet->PlayAnimation(START, flags_.AnimeEnd());
  // The stamp is held at its start until the large panel has come in, then resumed below.
  gui.TotalGetStamp->PauseAnimation(START);
  co_await flags_.Settle();
  co_await flags_.StepWait();

  gui.TotalGet->PlayAnimation(LOOP);
  gui.TotalGetStamp->ResumeAnimation();
  gui.Touch->SetActive(true);
  co_await flags_.Settle();
  co_await flags_.TapWait();

  gui.Touch->SetActive(false);
  PlaySe("prd_se_login_bonus_get_b");
  gui.TotalGet->PlayAnimation(END, flags_.AnimeEnd());
  // A quick tap can come before the stamp has landed; this shows it finished while the panel
  // leaves.
  gui.TotalGetStamp->PauseAnimationLastFrame(START);
  co_await flags_.Settle();
  co_await flags_.StepWait();

  gui.TotalGet->PauseAnimationLastFrame(END);
  // The new goal is filled in after OUT has ended and before NEXT plays, so the old content does
  // not change in plain view.
  widgets.panel->Show(*column.second, column.entry.day, flags_.Tap());
  widgets.panelAnime->GetNode().Require<CguiReplaceAECtrl>().Replace("NEXT");
  widgets.panelAnime->PlayAnimation(START, flags_.AnimeEnd());
  // Build filled next week's column with the goal just reached, so it gets the same change. It is
  // set straight to the end of NEXT, without playing it.
  if (plan_.IsLastDay()) {
    const TotalColumnView& nextWeek = *widgets.nextWeek;
    nextWeek.panel.Show(*column.second, column.entry.day, flags_.Tap());
    nextWeek.AEImage->GetNode().Require<CguiReplaceAECtrl>().Replace("NEXT");
    nextWeek.AEImage->PauseAnimationLastFrame(START);
  }
  co_await flags_.Settle();
  co_await flags_.StepWait();
  widgets.panelAnime->PauseAnimationLastFrame(START);
}

// The last step: a second voice line and text, and the effects on tomorrow's frame. On day 7 the
// second window first brings in next week's sheet, where that frame lies.
Routine DailySheet::Tomorrow() {
  GUI& gui = Gui();
  if (!AllSkip()) chara_->PlayVoice(VOICE_TYPE::LOG02);
  if (plan_.IsLastDay()) {
    nextTop_->SetActive(true);
    gui.Window02->ExPlayAnimation(ExCguiStatus::START, flags_.AnimeEnd());
    co_await flags_.Settle();
    co_await flags_.StepWait();
    gui.Window02->ExPauseAnimationLastFrame(ExCguiStatus::START);
  }
  const Shared<CharaStaticData> data = DataManager::DmChara().GetCharaStaticData(charaId_);
  gui.Txt_Serif->SetText(data ? data->baseData.loginSubText : "");
  // Paused since Build, so the effects start to move only now.
  gui.AEImage_NextEff->ResumeAnimation();
  gui.AEImage_NextEffBack->ResumeAnimation();
  co_await NextFrame();
  gui.Touch->SetActive(true);
  co_await flags_.Settle();
  co_await flags_.TapWait();
  gui.Touch->SetActive(false);
}

Routine DailySheet::Run() {
  Build();
  // Each step goes on to the next only while the player has not skipped them all.
  co_await IntroZoom();
  if (!AllSkip()) co_await Title();
  if (!AllSkip()) co_await Entry();
  if (!AllSkip()) co_await Greeting();
  if (!AllSkip()) co_await Confirm();
  if (!AllSkip()) co_await CloseToday();
  // Both columns can reach a goal on the same day; their rewards then play one after the other,
  // the total column first.
  if (!AllSkip() && plan_.total.IsReachedToday())
    co_await Reward(plan_.total, {Gui().AEImage_Total, &Gui().Normal, &Gui().nextWeek.Total_Normal}, true);
  if (!AllSkip() && plan_.special.IsReachedToday())
    co_await Reward(plan_.special, {Gui().AEImage_Special, &Gui().Special, &Gui().nextWeek.Total_Special}, false);
  if (!AllSkip() && isNextEffect_) co_await Tomorrow();
}

}  // namespace

// Shows nothing after a skip or when no complete plan can be made. The sheet lives in this
// routine's frame and is destroyed when Run is over.
Routine SelLoginBonus::ExeLoginBonusNormal(Ref<Node> parentTr, Shared<HomeCheckResult> homeCheckResult) {
  if (Current().allSkip) co_return;
  const DataManagerHome& home = DataManager::DmHome();
  std::optional<DailyPlan> plan =
      login_bonus::PlanDailySheet(*homeCheckResult, home.GetMstLoginBonusPresetList(), home.GetMstLoginBonusList());
  if (!plan) co_return;
  Upcall<HomeNoticeArming>::Get().StartNotice();
  DailySheet sheet(parentTr, std::move(*plan));
  co_await sheet.Run();
}

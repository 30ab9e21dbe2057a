/*
 * Plays the outcome of strengthening a photo as a sequence of phases. Open takes the growth
 * result, sets the screen to the state before it and starts the front animation; StepPhase then
 * moves through the gauge run, the final figures, a notice about returned material and the
 * first-time rewards, until a touch hands control back to the host. The phase variable belongs to
 * the caller and is shared by pointer, so window callbacks and touches advance the sequence by
 * writing to it. Phase::None parks StepPhase while a window is open. The host and the phase
 * variable have to outlive the sequence.
 */
#include "chara/photo_grow/photo_grow_auth.h"

#include <algorithm>

#include "chara/photo_grow/rebirth_marks.h"
#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/item/item_data.h"
#include "data/photo/data_manager_photo.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/waits.h"
#include "engine/templates/template.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

REGISTER_COMPONENT(PhotoGrowAuth);

namespace {

using Status = PhotoLevelupResult::Status;
using GetType = PhotoLevelupResult::GrowRewardInfo::GET_TYPE;
using AmimeType = CguiAECtrl::AmimeType;

constexpr const char* kNormal = "SceneCharaEdit/GUI/Prefab/PhotoGrowAuth_Normal";
constexpr const char* kSpecial = "SceneCharaEdit/GUI/Prefab/PhotoGrowAuth_Special";
constexpr const char* kGaugeCue = "prd_se_photo_levelup_gauge";
// The sheet of the gauge's cue, which a touch during the run stops.
constexpr const char* kGaugeSheet = "se_common";
// Counted per frame, not per second, so the run's speed follows the frame rate. An empty bar needs
// 34 steps: 33 reach 0.99, the next one passes 1.
constexpr float kFillPerFrame = 0.03F;
constexpr float kRankPause = 0.5F;
// While the front animation has played this long, the material panel behind it may take the new base.
constexpr float kRefreshBehindAfter = 0.5F;
constexpr int kPercent = 100;
constexpr int kMaxBonusTimes = 4;

// changeCue replaces cue when the growth also changes the card's picture. The caption selects the
// result clip, and the text is written beside it.
struct Grade {
  Status status;
  const char* changeCue;
  const char* cue;
  const char* caption;
  const char* text;
};
constexpr Grade kGrades[] = {
    {Status::SPECIAL_L, "prd_se_photo_limit_break_max_great", "prd_se_photo_levelup_great_auth", "SPECIAL_L",
     "超成功！"},
    {Status::SPECIAL_S, "prd_se_photo_limit_break_max_good", "prd_se_photo_levelup_good_auth", "SPECIAL_S", "大成功！"},
    {Status::NORMAL, "prd_se_photo_limit_break_max", "prd_se_photo_levelup_auth", "NORMAL", "強化成功！"},
};
// Stands in for a status missing from kGrades. Its null cues make Open play no sound, while
// caption and text read as a normal success.
constexpr Grade kUnknownGrade{Status::NORMAL, nullptr, nullptr, "NORMAL", "強化成功！"};

const Grade& GradeOf(Status status) {
  const Grade* grade = std::ranges::find(kGrades, status, &Grade::status);
  return grade == std::end(kGrades) ? kUnknownGrade : *grade;
}

const char* ColourOf(bool up) {
  return up ? SelPhotoGrowCtrl::UP_PARAM_COLOR_CODE : SelPhotoGrowCtrl::NORMAL_PARAM_COLOR_CODE;
}

}  // namespace

const char* PhotoGrowAuth::TemplateOf(bool effectChangeAction) { return effectChangeAction ? kSpecial : kNormal; }

// True only when this very growth raised the rank and the user's photo, already grown, now shows
// its changed picture. A level gain alone keeps the normal presentation, even on a card whose
// picture had changed before.
bool PhotoGrowAuth::ChangesPicture(const PhotoLevelupResult& plr) {
  const auto card = DataManager::DmPhoto().GetPhotoStaticData(plr.itemId);
  const Shared<PhotoPackData> grown = DataManager::DmPhoto().GetUserPhotoData(plr.photoDataId);
  return card && card->baseData.imageChangeFlg && plr.levelRank != plr.befLevelRank && grown && grown->IsImageChange();
}

// Gives the gauge's share of the way to the next level: 150 exp of 600 needed is 0.25. A need of
// zero or less counts as a full bar, which also avoids dividing by zero.
float PhotoGrowAuth::NeedFill(std::int64_t exp, int level, int levelRank) const {
  const std::int64_t need = DataManager::DmPhoto().GetExpByNextLevel(plr_.itemId, level, levelRank);
  if (need <= 0) return 1;
  return std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.0F, 1.0F);
}

void PhotoGrowAuth::Open(PhotoGrowAuthHost& host, Phase& phase, Shared<PhotoPackData> base, PhotoList optionPhotoPacks,
                         MissionNoticeHold notices) {
  notices_ = std::move(notices);
  host_ = &host;
  phase_ = &phase;
  base_ = std::move(base);
  // The result is copied, so the later phases and the gauge routine keep working with the same
  // figures. ChangesPicture and everything below read this copy, so it has to be filled first.
  if (const auto result = DataManager::DmPhoto().GetPhotoGrowResult()) plr_ = *result;
  const Shared<PhotoPackData> grown = DataManager::DmPhoto().GetUserPhotoData(plr_.photoDataId);
  effectChangeAction = ChangesPicture(plr_);
  view_.emplace(GetNode());
  const PhotoGrowAuthView& view = *view_;
  PrjUtil::AddTouchEventTrigger(*view.touchPanel, {this, [this](Node&) { OnClickPanel(); }});
  iconPhoto = CanvasManager::RefResource().Card_Photo->Instantiate(*view.cardHolder).Get<IconPhotoCtrl>();
  // The photo manager has grown the base in place: the card shows it as it was, and a changed picture only once the
  // front animation has played.
  const auto before = base_ ? MakeShared<PhotoPackData>(*base_) : nullptr;
  // The old values are written into a copy, because writing them into base_ would undo the growth
  // in the pack itself.
  if (before) {
    before->dynamicData.level = plr_.befLevel;
    before->dynamicData.exp = plr_.befExp;
    before->dynamicData.levelRank = plr_.befLevelRank;
  }
  iconPhoto->Setup(before, SortFilterDefine::SortType::LEVEL, true, false, IconPhotoCtrl::SetupParam::kAnyQuest, false);
  RebirthIcon_After = photo_grow::MakeRebirthMarks(*view.rebirthHolder);
  // The before values are passed for both sides, so the gains are zero, the colours normal and no
  // rank mark pulses. The marks have to be made first, since this call switches them on and off.
  SettingGrowGageEffectParam(plr_.befLevel, plr_.befLevelRank, plr_.befLimitLevel, plr_.befLevel, plr_.befLevelRank,
                             plr_.befLimitLevel);
  view.Gage->SetFill(NeedFill(plr_.befExp, plr_.befLevel, plr_.befLevelRank));
  // Both animations are held at their first frame. The level-up one waits for the first full
  // gauge, the back one for the end of the front animation.
  view.AEImage_LevelUp->PauseAnimation(AmimeType::START, 0.0F);
  view.AEImage_Back->PauseAnimation(AmimeType::START, 0.0F);

  // The base goes to the effect panel as the main photo, so it is taken out of the option photos
  // to keep it from being listed twice.
  std::erase(optionPhotoPacks, base_);
  std::vector<Ref<Node>> optionObjects;
  for (const Ref<CguiTextCtrl>& text : view.Num_Percents) optionObjects.push_back(Ref<Node>(text->GetNode()));
  view.infoPhotoItemEffectCtrl->Setup(
      {.photoPackDatas = {grown ? grown : base_},
       .optionPhotoPackDatas = optionPhotoPacks,
       .optionGameObjects = optionObjects,
       .optionPhotoBonusResultCB = {
           this, [](Node& node, const InfoPhotoItemEffectCtrl::Bonus& bonus) {
             auto* text = node.Peek<CguiTextCtrl>();
             if (!text) return;
             // The bonus is capped at four times the item's own ratio, and ratios are in
             // hundredths of a percent. With an item ratio of 250, a bonus of 1200 is cut to 1000
             // and shown as 10 percent.
             const int ratio = std::min(bonus.ratio, kMaxBonusTimes * bonus.targetItemBonusRatio);
             text->SetText(fmt::format("(+{}%)", FormatNumber(static_cast<double>(ratio) / kPercent, "#.#")));
           }}});

  if (effectChangeAction) iconPhoto->DispPhotoChange(false);
  view.AEImage_Front->PlayAnimation(AmimeType::START, {this, [this] {
                                                         if (effectChangeAction) iconPhoto->DispPhotoChange(true);
                                                       }});
  *phase_ = Phase::Initialize;
  const Grade& grade = GradeOf(plr_.successStatus);
  if (const char* cue = effectChangeAction ? grade.changeCue : grade.cue) SoundManager::Play(cue);
  view.AEImage_Result->GetNode().SetActive(true);
  view.resultClips->Replace(grade.caption);
  view.resultText->SetText(grade.text);
  // For a changed picture the result banner is active but transparent, so it does not cover the
  // card. StepPhase makes it visible and plays it once the front animation has ended.
  if (effectChangeAction) {
    view.AEImage_Result->GetImage().SetAlpha(0);
  } else {
    view.AEImage_Result->PlayAnimation(AmimeType::START);
  }
  // The common menu stays off through all phases until Refresh turns it on again.
  CanvasManager::HdlCmnMenu().SetActiveMenu(false);
}

// Handles one phase per call and does nothing before Open. None and TouchWait fall to the default
// case: the first is left by a window's callback, the second by a touch.
void PhotoGrowAuth::StepPhase() {
  if (!view_ || !phase_) return;
  const PhotoGrowAuthView& view = *view_;
  switch (*phase_) {
    case Phase::Initialize:
      // Tested on each step of the front animation, and only while the host shows the material
      // panel, so the panel is updated behind the animation.
      if (view.AEImage_Front->GetImage().playTime() >= kRefreshBehindAfter && host_->IsMaterialPanelShown()) {
        host_->SettingGrowMainDuringAuth();
      }
      if (!view.AEImage_Front->IsPlaying()) {
        *phase_ = Phase::GageUp;
        // The back animation plays its start once and then loops from the callback. The front one
        // loops only when the picture did not change; otherwise the result banner takes its turn
        // here.
        view.AEImage_Back->PlayAnimation(AmimeType::START,
                                         {this, [this] { view_->AEImage_Back->PlayAnimation(AmimeType::LOOP); }});
        if (effectChangeAction) {
          view.AEImage_Result->GetImage().SetAlpha(1);
          view.AEImage_Result->PlayAnimation(AmimeType::START);
        } else {
          view.AEImage_Front->PlayAnimation(AmimeType::LOOP);
        }
        // The handle is what the GageUp phase watches, so the routine is started in the same step
        // that sets that phase.
        StartRoutine(growGageEffect, GrowGageEffect());
      }
      break;
    case Phase::GageUp:
      // An empty handle means the gauge run has finished by itself. A touch can leave this phase
      // earlier through OnClickPanel.
      if (!growGageEffect) *phase_ = Phase::GrowResult;
      break;
    case Phase::GrowResult:
      // Reached both after a full run and after a touch cut it short. The routine and its cue are
      // therefore stopped, and the final fill and figures written again, so both ways end on the
      // same picture. Without the stop, a running routine would go on overwriting the final
      // values.
      growGageEffect.Stop();
      SoundManager::Stop(kGaugeSheet);
      view.Gage->SetFill(NeedFill(plr_.exp, plr_.level, plr_.levelRank));
      SettingGrowGageEffectParam(plr_.befLevel, plr_.befLevelRank, plr_.befLimitLevel, plr_.level, plr_.levelRank,
                                 plr_.limitLevel);
      // The hold on mission notices taken in Open ends here, before the windows of the following
      // phases open.
      notices_ = {};
      *phase_ = plr_.UnusedPhotos ? Phase::ReturnPhoto : AfterUnused();
      break;
    // The phase is set to None before the window opens; otherwise the next step would open it
    // again. Closing the window writes the next phase.
    case Phase::ReturnPhoto: {
      *phase_ = Phase::None;
      CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
      window.Setup("確認", "超過EXP上限的\nTamsel饅頭和金幣已取消使用", CguiOpenWindowCtrl::PresetType::CLOSE, true,
                   {this, [this](int) {
                      *phase_ = AfterUnused();
                      return true;
                    }});
      window.Open();
      break;
    }
    // The limit break reward comes before the level reward. AfterRankReward then picks GrowthMax
    // if that reward was earned too.
    case Phase::BreakthroughLimitMax:
      OpenRewards(GetType::RANK_MAX, "極限突破達最大值\n獲得初次達成獎勵\n", AfterRankReward());
      break;
    case Phase::GrowthMax:
      OpenRewards(GetType::LEVEL_MAX, "強化達最大值\n獲得初次達成獎勵\n", Phase::TouchWait);
      break;
    case Phase::Refresh:
      *phase_ = Phase::None;
      host_->RefreshAfterAuth();
      CanvasManager::HdlCmnMenu().SetActiveMenu(true);
      break;
    default:
      break;
  }
}

// Touches count in two phases only: during the gauge run they skip to the result, and in TouchWait
// they end the sequence. A single touch cannot do both, because neither assignment leads to the
// phase the other one tests.
void PhotoGrowAuth::OnClickPanel() {
  if (!phase_) return;
  if (*phase_ == Phase::TouchWait) *phase_ = Phase::Refresh;
  if (*phase_ == Phase::GageUp) *phase_ = Phase::GrowResult;
}

bool PhotoGrowAuth::HasReward(GetType type) const {
  return std::ranges::any_of(plr_.GrowRewardInfoList, [type](const auto& reward) { return reward.GetType == type; });
}

// Picks the first reward window, if there is one. With both rewards earned the path is
// BreakthroughLimitMax, GrowthMax, TouchWait; with none it goes straight to TouchWait.
PhotoGrowAuth::Phase PhotoGrowAuth::AfterUnused() const {
  if (HasReward(GetType::RANK_MAX)) return Phase::BreakthroughLimitMax;
  return AfterRankReward();
}

PhotoGrowAuth::Phase PhotoGrowAuth::AfterRankReward() const {
  return HasReward(GetType::LEVEL_MAX) ? Phase::GrowthMax : Phase::TouchWait;
}

// Opens one window for all rewards of the given type, one piece of each. The phase rests at None
// until the window closes, and the callback then sets the next one.
void PhotoGrowAuth::OpenRewards(GetType type, const std::string& heading, Phase next) {
  *phase_ = Phase::None;
  std::vector<ItemData> items;
  for (const auto& reward : plr_.GrowRewardInfoList) {
    if (reward.GetType == type) items.emplace_back(reward.ItemId, 1);
  }
  // Only the first item is named in the message, even when the window lists several. An empty list
  // or missing static data leaves the name blank.
  const std::string name = !items.empty() && items.front().staticData ? items.front().staticData->GetName() : "";
  OpenItemWindow(items, heading + name + "！", {this, [this, next] { *phase_ = next; }});
}

void PhotoGrowAuth::OpenItemWindow(const std::vector<ItemData>& getItem, const std::string& message,
                                   Callback<> closeCallback) {
  GetItemWindowCtrl& window = CanvasManager::HdlGetItemWindowCtrl();
  // The same message serves characters, photos and items, so the text does not depend on the kind
  // of reward. It is captured by value because the window calls back after this method has
  // returned.
  const GetItemSetupParam::WordingCallback wording{this,
                                                   [message](const GetItemWordingCallbackParam&) { return message; }};
  window.Setup(getItem, {.strCharaCb = wording,
                         .strPhotoCb = wording,
                         .strItemCb = wording,
                         .windowFinishedCallback = {this, [closeCallback](int) {
                                                      closeCallback();
                                                      return true;
                                                    }}});
  window.Open();
}

// Displays the after values, using the before values only for gains and colours. Going from level
// 10 to 13 shows 13 with a gain of 3 in the up colour, while an unchanged limit keeps the normal
// colour.
void PhotoGrowAuth::SettingGrowGageEffectParam(int befLevel, int befLevelRank, int befLimitLevel, int aftLevel,
                                               int aftLevelRank, int aftLimitLevel) const {
  const PhotoGrowAuthView& view = *view_;
  view.Num_Lv_After->SetParams(aftLevel, aftLimitLevel, aftLevel - befLevel, ColourOf(befLevel < aftLevel),
                               ColourOf(befLimitLevel < aftLimitLevel));
  const auto card = DataManager::DmPhoto().GetPhotoStaticData(plr_.itemId);
  if (card) {
    const PrjUtil::ParamPreset before = PrjUtil::CalcParamByPhoto(*card, befLevel);
    const PrjUtil::ParamPreset after = PrjUtil::CalcParamByPhoto(*card, aftLevel);
    const std::array values{std::pair(before.hp, after.hp), std::pair(before.atk, after.atk),
                            std::pair(before.def, after.def)};
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The colour follows the level, not the stat itself, so all three stats turn to the up
      // colour together.
      view.Num_After[i]->SetParams(values[i].second, values[i].second - values[i].first, ColourOf(befLevel < aftLevel));
    }
  }
  for (int rank = 0; rank < Count(RebirthIcon_After); ++rank) {
    const Ref<Node>& mark = RebirthIcon_After.at(rank);
    // Marks count from 0, so a photo going from rank 1 to rank 3 shows marks 0, 1 and 2, and only
    // the newly gained 1 and 2 pulse.
    mark->SetActive(rank < aftLevelRank);
    if (auto* pulse = mark->Peek<ExAnimator>()) {
      if (befLevelRank <= rank && rank < aftLevelRank) pulse->ExPlayAnimation(ExCguiStatus::LOOP);
    }
  }
}

// Runs the gauge from the old level to the new one, a frame at a time. From level 5 to 7 the bar
// fills completely twice and then climbs to the share reached within level 7. StepPhase may stop
// the routine at any wait, so it leaves nothing behind that the GrowResult phase does not set
// again.
Routine PhotoGrowAuth::GrowGageEffect() {
  const PhotoGrowAuthView& view = *view_;
  SettingGrowGageEffectParam(plr_.befLevel, plr_.befLevelRank, plr_.befLimitLevel, plr_.befLevel, plr_.befLevelRank,
                             plr_.befLimitLevel);
  SoundManager::Play(kGaugeCue, true);
  co_await NextFrame();
  int shown = plr_.befLevel;
  const float target = NeedFill(plr_.exp, plr_.level, plr_.levelRank);
  float fill = NeedFill(plr_.befExp, plr_.befLevel, plr_.levelRank);
  while (shown <= plr_.level) {
    fill += kFillPerFrame;
    if (shown < plr_.level) {
      if (fill >= 1) {
        // The full bar is held for one frame before the level changes. Without that wait it would
        // drop to empty without ever being seen full.
        view.Gage->SetFill(1);
        co_await NextFrame();
        ++shown;
        view.AEImage_LevelUp->PlayAnimation(AmimeType::START);
        fill = 0;
        // Only the level moves during the run. Rank and limit keep their old values, so new marks
        // and a raised limit appear with the last call of the routine.
        SettingGrowGageEffectParam(plr_.befLevel, plr_.befLevelRank, plr_.befLimitLevel, shown, plr_.befLevelRank,
                                   plr_.befLimitLevel);
        SoundManager::Play("prd_se_photo_levelup_font");
        view.Gage->SetFill(0);
        co_await NextFrame();
        // Skips the common update below, as this branch has drawn its own frames.
        continue;
      }
    } else if (fill >= target) {
      // The last step is cut back to the exact target, since it may overshoot by part of a step.
      // Moving shown past the final level ends the loop after this frame is drawn. A growth
      // without a level gain takes this branch from the start.
      fill = target;
      shown = plr_.level + 1;
    }
    view.Gage->SetFill(std::clamp(fill, 0.0F, 1.0F));
    co_await NextFrame();
  }
  SoundManager::Stop(kGaugeSheet);
  // A gained rank gets a short pause of its own, so its marks light up apart from the last gauge
  // movement.
  if (plr_.levelRank != plr_.befLevelRank) co_await RealSeconds(kRankPause);
  SettingGrowGageEffectParam(plr_.befLevel, plr_.befLevelRank, plr_.befLimitLevel, plr_.level, plr_.levelRank,
                             plr_.limitLevel);
}

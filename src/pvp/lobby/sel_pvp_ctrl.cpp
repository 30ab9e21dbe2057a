/*
 * Drives the PvP lobby: a top screen that offers the normal and the special season, the screen of
 * the chosen season, and the ways on to battle, party, shop and other scenes. Init builds the
 * screens and wires the buttons; Setup then begins an entry, either at the top screen through
 * SetupInternal or straight in a season through SetupMainGui. Longer work runs as one routine at a
 * time in currentEnumerator. The shown season is kept in currentPvpPackData, which SetupMainGui
 * replaces and the other methods read. Disable stops the routine, destroys the preview model and
 * sends changed options.
 */
#include "pvp/lobby/sel_pvp_ctrl.h"

#include "assets/asset_manager.h"
#include "battle/rules/snapshot/restart_args.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/event/data_manager_event.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/mission/static_mission_data.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_battle_args.h"
#include "data/scene_args/scene_gacha_args.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/scene_args/scene_story_view_args.h"
#include "data/shop/data_manager_shop.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/random.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/rich_text.h"
#include "pvp/lobby/pvp_rank_up.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/flow/ask.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/menu/campaign_rules.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/text/amount_text.h"

namespace {

using Difficulty = PvpDynamicData::EnemyInfo::Difficulty;
// Spent by RecoveryPvpStamina, one for each missing challenge.
constexpr int kRecoveryItem = 30100;
// The page counts must match the numbered textures, since OpenPages builds the names from _01 up
// to this number without looking whether they exist.
constexpr int kTutorialPages = 7;
constexpr int kSpecialTutorialPages = 5;
constexpr int kTipsPages = 4;
// The special season's first visit plays this quest's story first.
constexpr int kSpecialIntroductionQuest = 10;
// The top screen's 刺果, with the quill pods of four colours.
constexpr int kTopChara = 1004;
constexpr int kTopCharaCloth = 1;
constexpr int kQuillpodColours = 4;
constexpr Vec3 kTopCharaPlace = {0, 0.5F, 0};

DateTime Now() { return TimeManager::Now(); }

std::string PeriodText(const PvpStaticData& season) {
  return TimeManager::FormattedTime(season.seasonStartTime, TimeManager::Format::yyyyMMdd_hhmm) + "～" +
         TimeManager::FormattedTime(season.seasonEndTime, TimeManager::Format::yyyyMMdd_hhmm);
}

std::string CampaignText(int ratio) {
  return "獲得獎牌<size=24><color=#FFEE00>" + Ratio2String(ratio) + "</color></size>倍！";
}

}  // namespace

// Builds both screens, the opponent list, the special panel and the three windows, and leaves the
// screens hidden; Setup decides what appears. The handlers wired here go through Start or check
// IsBusy, so a tap during a running sequence has no effect.
void SelPvpCtrl::Init() {
  Node& node = GetNode();
  guiTopData.emplace(*AssetManager::InstantiateAssetData(pvp::kTopTemplate, node));
  guiTopData->Btn_Nomal->AddOnClickListener(
      {this, [this] {
         // The season id is read at the tap, not when the handler is made: SetupInternal and
         // SetupMainGui set it later.
         Start(SetupMainGui(DataManager::DmPvp().GetPvpPackDataBySeasonID(currentNormalSeasonId), false, true, false,
                            false, false));
       }});
  guiTopData->Btn_Event->AddOnClickListener(
      {this, [this] {
         Start(SetupMainGui(DataManager::DmPvp().GetPvpPackDataBySeasonID(currentSpecialSeasonId), false, true, false,
                            false, false));
       }});
  guiTopData->self->SetActive(false);

  guiData.emplace(*AssetManager::InstantiateAssetData(pvp::kSelectTemplate, node));
  enemyList_.Attach(*guiData->ScrollView, {this, &SelPvpCtrl::BindEnemy});
  enemyList_.onCreate = {this, [this](pvp::GUIEnemy& plate) {
                           plate.Button()->AddOnClickListener({this, [this](CguiButtonCtrl& button) {
                                                                 // The plate's place in the list is asked for at the
                                                                 // tap instead of being captured, because the plate
                                                                 // may have been bound to another index since it was
                                                                 // made.
                                                                 const std::optional<int> index =
                                                                     enemyList_.IndexOf(button.GetNode());
                                                                 if (index && *index < Count(enemyInfoList)) {
                                                                   Start(DecideEnemy(enemyInfoList.at(*index)));
                                                                 }
                                                               }});
                         }};
  const pvp::PvpNormalView& normal = guiData->normal;
  normal.Btn_CharaDeck->AddOnClickListener({this, &SelPvpCtrl::OnClickCharaDeck});
  normal.Btn_Shop->AddOnClickListener({this, &SelPvpCtrl::OnClickShop});
  normal.Btn_Plus->AddOnClickListener({this, [this] { Start(RecoveryPvpStamina()); }});
  normal.Btn_ModeChange->AddOnClickListener({this, [this] { Start(ChangeNormal3x()); }});
  normal.Btn_MoreInfo_Normal->AddOnClickListener({this, &SelPvpCtrl::OnClickMoreInfo});
  guiData->Btn_Update->AddOnClickListener({this, [this] { Start(RefreshEnemyList()); }});

  // The panel must exist before the first Setup or Disable, which both use it without a check.
  specialPanel_.emplace(guiData->special, guiData->specialEnemies);
  specialPanel_->onDecide = {this, [this](Shared<PvpDynamicData::EnemyInfo> enemy) { Start(DecideEnemy(enemy)); }};
  const pvp::PvpSpecialView& special = guiData->special;
  special.Btn_ModeChange->AddOnClickListener({this, [this] { Start(ChangeSpecial3x()); }});
  special.Btn_CharaDeck->AddOnClickListener({this, &SelPvpCtrl::OnClickCharaDeck});
  special.Btn_Shop->AddOnClickListener({this, &SelPvpCtrl::OnClickSpecialShop});
  special.Btn_Plus->AddOnClickListener({this, [this] { Start(RecoveryPvpStamina()); }});
  special.Btn_Gacha->AddOnClickListener({this, &SelPvpCtrl::OnClickGacha});
  special.Btn_Mission->AddOnClickListener({this, &SelPvpCtrl::OnClickMission});
  special.Btn_Tips->AddOnClickListener(
      {this, [this] { Start(OpenPages("PvP_special_Tips", "tutorial_pvpspecial_tips", kTipsPages)); }});
  special.Btn_MoreInfo_Special->AddOnClickListener({this, &SelPvpCtrl::OnClickMoreInfo});
  guiData->specialEnemies.Btn_Scenerio->AddOnClickListener({this, &SelPvpCtrl::OnClickScenario});
  guiData->specialEnemies.Btn_Update->AddOnClickListener({this, [this] { Start(RefreshEnemyList()); }});
  guiData->self->SetActive(false);

  // This order fixes the indexes used below: 0 is the opponent window, 1 the rewards, 2 the
  // defence results. The roots hang on the system canvas and not on the lobby's node, so the scene
  // is given them through WindowRoots.
  for (const char* path : {pvp::kDeckWindowTemplate, pvp::kRewardWindowTemplate, pvp::kDefenseWindowTemplate}) {
    windowRoots_.push_back(Resources::Instantiate(path, CanvasManager::SystemMiddleArea()));
  }
  guiEnemyWindow.emplace(*pvp::PvpWindowRootView(*windowRoots_.at(0)).window);
  guiRewardWindow.emplace(*pvp::PvpWindowRootView(*windowRoots_.at(1)).window);
  guiDefenseResultWindow.emplace(*pvp::PvpWindowRootView(*windowRoots_.at(2)).window);
  if (const auto options = DataManager::DmUserInfo().optionData) cloneUserOptionData = *options;
}

// Begins an entry. A season whose pack is found opens directly; without a pack, or for the
// tutorial, both screens are hidden and SetupInternal leads to the top screen. The two return
// flags matter on the direct way alone.
void SelPvpCtrl::Setup(int fastPvpSeasonId, bool isStartTutorial, bool isStartSpecialPvpTutorial,
                       bool isReturnFromBattle, bool isReturnFromPvpDeck) {
  // An entry starts afresh, also when the scene is entered anew over a sequence that a refusal cut short.
  currentEnumerator.Stop();
  DispNormal3x();
  DispSpecial3x();
  if (const auto options = DataManager::DmUserInfo().optionData) cloneUserOptionData = *options;
  DataManagerPvp& pvps = DataManager::DmPvp();
  const Shared<PvpPackData> pack = pvps.GetPvpPackDataBySeasonID(fastPvpSeasonId);
  if (!pack || isStartTutorial) {
    guiTopData->self->SetActive(false);
    guiData->self->SetActive(false);
    Start(SetupInternal(isStartTutorial));
  } else {
    Start(SetupMainGui(pack, true, true, isStartSpecialPvpTutorial, isReturnFromBattle, isReturnFromPvpDeck));
  }
  ChangeSetting(pack
                    ? pack->staticData.Get()
                    : GetPvpStaticDataNormalForGuiTop(pvps.GetSeasonIdByNow(Now(), PvpStaticData::Type::NORMAL)).Get());
}

// Takes an entry down. The routine is stopped first, so it can't go on to touch the preview or the
// panel after they are gone.
void SelPvpCtrl::Disable() {
  currentEnumerator.Stop();
  // The pointer is cleared along with the destroyed node, because ShowTopPreview builds a new
  // model just when it is null.
  if (topRenderTexture_) topRenderTexture_->GetNode().Destroy();
  topRenderTexture_ = nullptr;
  specialPanel_->Leave();
  // Only the lobby's own choices go back, onto the options as they stand now: an x3 switch made meanwhile stays.
  if (const auto stored = DataManager::DmUserInfo().optionData) {
    if (const auto live = pvp::OptionsAtLeaving(*stored, cloneUserOptionData)) {
      DataManager::DmUserInfo().RequestActionUpdateUserOption(*live);
    }
  }
}

// Goes back one level: from a season to the top screen, from the top screen to home. A press
// during a routine is ignored.
void SelPvpCtrl::OnClickReturnButton() {
  if (IsBusy()) return;
  if (IsMainShown()) {
    Start(SetupTopGui());
  } else {
    Request(SceneName::SceneHome);
  }
}

bool SelPvpCtrl::IsMainShown() const { return guiData->self->IsActive(); }

// The pack stays set after the way back to the top screen, so its type alone wouldn't tell; the
// season screen must be up too.
bool SelPvpCtrl::IsSpecialShown() const {
  return IsMainShown() && currentPvpPackData && currentPvpPackData->staticData->type == PvpStaticData::Type::SPECIAL;
}

Shared<EventData> SelPvpCtrl::SpecialEvent() const {
  return currentPvpPackData ? DataManager::DmEvent().GetEventData(currentPvpPackData->staticData->spEventId) : nullptr;
}

// The entry point for the lobby's sequences. While one runs, a further routine is dropped, not
// queued, so a step inside a sequence has to be awaited directly; passing it to Start would lose
// it.
void SelPvpCtrl::Start(Routine routine) {
  if (currentEnumerator) return;
  currentEnumerator = StartRoutine(std::move(routine));
}

void SelPvpCtrl::Request(SceneName scene, Shared<SceneArgs> args) {
  if (onRequestScene) onRequestScene({scene, std::move(args)});
}

Shared<ScenePvpArgs> SelPvpCtrl::ReturnHere() const {
  auto args = MakeShared<ScenePvpArgs>();
  args->fastPvpSeasonId = currentPvpPackData ? currentPvpPackData->seasonId : 0;
  return args;
}

void SelPvpCtrl::DispNormal3x() const {
  const auto options = DataManager::DmUserInfo().optionData;
  const bool x3 = options && options->Pvp3x;
  guiData->normal.Mode_Normal->SetActive(!x3);
  guiData->normal.Mode_x3->SetActive(x3);
}

void SelPvpCtrl::DispSpecial3x() const {
  const auto options = DataManager::DmUserInfo().optionData;
  specialPanel_->DispSpecial3x(options && options->SpPvp3x);
}

// Chooses the normal season that the top screen names. It finds out whether the given season runs
// and whether the id just before it exists, for id 12 that is 11, and leaves the choice to
// SeasonForTopScreen. The result can be null, which ShowTop, ChangeSetting and ChangeBGSetting
// allow for.
Shared<PvpStaticData> SelPvpCtrl::GetPvpStaticDataNormalForGuiTop(int currentSeasonId) const {
  const DataManagerPvp& pvps = DataManager::DmPvp();
  const Shared<PvpStaticData> current = pvps.GetPvpStaticDataBySeasonID(currentSeasonId);
  const bool runs = ChkPvpSeasonIsEnableByTime(Now(), current.Get());
  const bool previous = static_cast<bool>(pvps.GetPvpStaticDataBySeasonID(currentSeasonId - 1));
  return pvps.GetPvpStaticDataBySeasonID(pvp::SeasonForTopScreen(currentSeasonId, runs, previous));
}

// A null season counts as closed, so callers can pass a failed lookup straight in.
bool SelPvpCtrl::ChkPvpSeasonIsEnableByTime(DateTime now, const PvpStaticData* staticData) {
  return staticData && staticData->IsOpenAt(now);
}

// Sets title, music, background and help together for one kind of season. Null gives the normal
// season's look.
void SelPvpCtrl::ChangeSetting(const PvpStaticData* psd) {
  const bool special = psd && psd->type == PvpStaticData::Type::SPECIAL;
  SetupCommonMenu(special);
  SoundManager::PlayBGM(special ? "prd_bgm0081" : "prd_bgm0004");
  ChangeBGSetting(psd);
  CanvasManager::HdlHelpWindowCtrl().SetDisplaySpecialPvpHelp(special);
}

void SelPvpCtrl::SetupCommonMenu(bool isSpecial) {
  CanvasManager::HdlCmnMenu().SetupMenu(true, isSpecial ? "特別訓練" : "比力氣",
                                        {this, &SelPvpCtrl::OnClickReturnButton});
}

void SelPvpCtrl::ChangeBGSetting(const PvpStaticData* psd) {
  const bool own = psd && psd->baseData && !psd->baseData->bgFile.empty();
  CanvasManager::SetBgObj(own ? psd->baseData->bgFile : "PanelBg_PvP");
}

// Gathers what a season's pack reports for the notices that CheckAndSolutionEventInfo shows later.
// Flags are switched on here and cleared there, so a notice that wasn't shown yet outlives a
// further answer for the same season; a record of another season is thrown away whole.
void SelPvpCtrl::UpdateSelectorEffectTemporary(int tgtSeasonId) {
  const Shared<PvpPackData> pack = DataManager::DmPvp().GetPvpPackDataBySeasonID(tgtSeasonId);
  if (!pack) return;
  if (!selectorEffectTemporary || selectorEffectTemporary->seasonId != pack->seasonId) {
    selectorEffectTemporary = SelectorEffect{.seasonId = pack->seasonId};
  }
  const SelectorEffect flags = pack->dynamicData->GetSelectorEffect();
  if (flags.isHappenReset) {
    selectorEffectTemporary->isHappenReset = true;
    selectorEffectTemporary->pvpRankBeforReset = flags.pvpRankBeforReset;
    selectorEffectTemporary->pvpSeasonIdBeforReset = flags.pvpSeasonIdBeforReset;
  }
  if (flags.isHappenDefenseBonus) {
    selectorEffectTemporary->isHappenDefenseBonus = true;
    selectorEffectTemporary->defenseResultList = flags.defenseResultList;
  }
}

// Compares the attributes of the player's current party with those of the opponent. A missing pack
// or party leaves the player's own counts at zero.
SelPvpCtrl::DisAdvantageType SelPvpCtrl::GetDisAdvantageType(const PvpDynamicData::EnemyInfo& enemy) const {
  pvp::AttributeCounts own{};
  if (currentPvpPackData) {
    if (const auto deck =
            DataManager::DmDeck().GetUserDeckById(currentPvpPackData->dynamicData->userInfo.currentDeckId)) {
      for (const int charaId : deck->charaIdList) {
        // Zero marks an empty slot, which has no attribute to count.
        if (charaId == 0) continue;
        // The helper's slot has no character of its own.
        if (const auto chara = DataManager::DmChara().GetCharaStaticData(charaId)) {
          pvp::CountAttribute(own, chara->baseData.attribute);
        }
      }
    }
  }
  return pvp::DisAdvantageOf(own, pvp::StrengthOf(enemy, {}).attributes);
}

// Refreshes what changes with time on the season screen: the challenges, which recover as time
// passes, and on the normal form the campaign countdown.
void SelPvpCtrl::Update() {
  if (!currentPvpPackData || !guiData->self->IsActive()) return;
  const DateTime now = Now();
  const pvp::PvpNormalView& normal = guiData->normal;
  const StaminaInfo::NowInfo challenges = currentPvpPackData->dynamicData->userInfo.pvpStaminaInfo->GetInfoByNow(now);
  if (IsSpecialShown()) {
    specialPanel_->ShowChallenges(challenges);
    return;
  }
  pvp::ShowChallengeStock(*normal.Txt_Stamina, *normal.Num_Txt_StaminaRecovery, challenges);
  if (normal.CampaignObj->IsActive()) {
    normal.Txt_CampaignTime->SetText(TimeManager::MakeTimeResidueText(now, currentCampaignEndTime, true, true));
    if (now > currentCampaignEndTime) normal.CampaignObj->SetActive(false);
  }
}

// The way to the top screen at an entry: finds the seasons of the moment, fetches PvP data and
// parties while one of them is open, and shows the screen. In the tutorial the pages follow, and
// the visit is recorded when they are closed.
Routine SelPvpCtrl::SetupInternal(bool isStartTutorial) {
  DataManagerPvp& pvps = DataManager::DmPvp();
  const DateTime now = Now();
  currentNormalSeasonId = pvps.GetSeasonIdByNow(now, PvpStaticData::Type::NORMAL);
  currentSpecialSeasonId = pvps.GetSeasonIdByNow(now, PvpStaticData::Type::SPECIAL);
  if (ChkPvpSeasonIsEnableByTime(now, pvps.GetPvpStaticDataBySeasonID(currentNormalSeasonId).Get()) ||
      ChkPvpSeasonIsEnableByTime(now, pvps.GetPvpStaticDataBySeasonID(currentSpecialSeasonId).Get())) {
    pvps.RequestGetPvpInfo(false, 0);
    co_await RequestsAnswered();
    DataManager::DmDeck().RequestActionGetPvpDeck();
    co_await RequestsAnswered();
  }
  co_await SetupTopGui();
  if (!isStartTutorial) co_return;
  co_await OpenTutorialPages();
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  // Saved after the pages, so leaving in the middle of them keeps the visit unrecorded, and a
  // later plain entry begins with the introduction story again.
  flags.TutorialFinishFlag.PvpFirst = true;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  co_await RequestsAnswered();
}

Routine SelPvpCtrl::OpenTutorialPages() { return OpenPages("PvP", "tutorial_pvp", kTutorialPages); }

// Shows a run of numbered pictures and waits until the window is closed. Folder PvP, name
// tutorial_pvp and count 7 give Texture2D/Tutorial_Window/PvP/tutorial_pvp_01 up to
// tutorial_pvp_07.
Routine SelPvpCtrl::OpenPages(std::string folder, std::string name, int count) {
  std::vector<std::string> pages;
  for (int page = 1; page <= count; ++page) {
    pages.push_back(fmt::format("Texture2D/Tutorial_Window/{}/{}_{:02}", folder, name, page));
  }
  CmnFeedPageWindowCtrl& window = CanvasManager::HdlCmnFeedPageWindowCtrl();
  // Shared with the callback, which can then still be called after the routine has been stopped
  // and its locals are gone.
  const auto finished = MakeShared<bool>(false);
  window.Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "", std::move(pages),
              Unowned([finished](bool) { *finished = true; }));
  // The window counts as closed until it has begun to open: only a close after that ends the wait without the word.
  bool opened = false;
  while (!*finished) {
    if (!window.FinishedClose()) {
      opened = true;
    } else if (opened) {
      break;
    }
    co_await NextFrame();
  }
}

// Brings up the top screen, at an entry or on the way back from a season. A season screen that is
// up gets its END clips and is hidden first; leaving a special season also dismisses the hostess
// and restores the normal season's title, music and background.
Routine SelPvpCtrl::SetupTopGui() {
  const Shared<PvpStaticData> normalSeason = GetPvpStaticDataNormalForGuiTop(currentNormalSeasonId);
  if (guiData->self->IsActive()) {
    // Asked before the screen is hidden, because IsSpecialShown is false as soon as it is.
    const bool wasSpecial = IsSpecialShown();
    co_await PlaySeasonClip(ExCguiStatus::END, ExCguiStatus::END);
    guiData->self->SetActive(false);
    if (wasSpecial) {
      specialPanel_->Leave();
      ChangeSetting(normalSeason.Get());
    }
  }
  // The clip is held at START before the node is switched on, and plays a frame later, after the
  // contents have been filled.
  guiTopData->baseAnime->ExPauseAnimation(ExCguiStatus::START);
  guiTopData->self->SetActive(true);
  ShowTopPreview();
  ShowTop();
  co_await NextFrame();
  guiTopData->baseAnime->ExPlayAnimation(ExCguiStatus::START);
}

Routine SelPvpCtrl::PlaySeasonClip(ExCguiStatus clip, ExCguiStatus special) {
  // The flags outlive the routine: a clip that ends after the other calls back all the same.
  struct Ended {
    bool clip = false;
    bool special = true;
  };
  const auto ended = MakeShared<Ended>();
  guiData->baseAnime->ExPlayAnimation(clip, {this, [ended] { ended->clip = true; }});
  if (guiData->InfoSpecial->IsActive()) {
    ended->special = false;
    guiData->EventAnime->ExPlayAnimation(special, {this, [ended] { ended->special = true; }});
  }
  co_await Until([ended] { return ended->clip || ended->special; });
}

// Draws a colour and prepares pods and model for it. With colour 2 the pods 0, 1 and 3 are
// visible, pod 2 is hidden, and the eye effect gets 2.
void SelPvpCtrl::ShowTopPreview() {
  const int colour = GameRandom().Range(0, kQuillpodColours);
  for (int i = 0; i < Count(guiTopData->QuillpodImageList); ++i) {
    guiTopData->QuillpodImageList.at(i)->SetActive(i != colour);
  }
  if (!topRenderTexture_) {
    topRenderTexture_ = RenderTextureChara::Create(guiTopData->renderTextureBase);
    topRenderTexture_->Setup(kTopChara, 0, RenderTextureChara::ActKey::SCENARIO_STAND_BY, kTopCharaCloth);
  }
  topRenderTexture_->DispQuillpodEyeEffect(true, colour);
  topRenderTexture_->GetNode().SetLocalPosition(kTopCharaPlace);
}

// Fills both season buttons. The normal one may name a season that isn't open, with a note and the
// button disabled; the special one shows its stage and period just while its season is open.
void SelPvpCtrl::ShowTop() {
  const DateTime now = Now();
  const pvp::PvpTopView& top = *guiTopData;
  const Shared<PvpStaticData> normalSeason = GetPvpStaticDataNormalForGuiTop(currentNormalSeasonId);
  const bool normalOpen = ChkPvpSeasonIsEnableByTime(now, normalSeason.Get());
  top.Txt_Stage->GetNode().SetActive(static_cast<bool>(normalSeason));
  top.Txt_Term->GetNode().SetActive(static_cast<bool>(normalSeason));
  if (normalSeason) {
    top.Txt_Stage->SetText(pvp::StageTraitsOf(normalSeason->baseData->stagePresetId).name);
    top.Txt_Term->SetText(PeriodText(*normalSeason));
  }
  top.Btn_Nomal->SetActEnable(normalOpen);
  // The note needs a season to refer to: with none, the button is disabled and carries no note.
  top.Btn_Nomal_Disable_Info->SetActive(normalSeason && !normalOpen);
  const auto campaign = pvp::ChosenCoinCampaign(DataManager::DmCampaign().CampaignPvPDataList(), now);
  top.CampaignObj->SetActive(campaign && normalOpen);
  if (campaign) top.Txt_Campaign->SetText(CampaignText(campaign->pvpCoinRatio));

  const Shared<PvpStaticData> specialSeason = DataManager::DmPvp().GetPvpStaticDataBySeasonID(currentSpecialSeasonId);
  const bool specialOpen = ChkPvpSeasonIsEnableByTime(now, specialSeason.Get());
  if (specialOpen) {
    top.Txt_Stage_Event->SetText(pvp::StageTraitsOf(specialSeason->baseData->stagePresetId).name);
    top.Txt_Term_Event->SetText(PeriodText(*specialSeason));
  }
  top.Btn_Event->SetActEnable(specialOpen);
  top.Texture_EventOpen->SetRawImage(specialOpen ? "Texture2D/PvpTopPhoto/pvptop_photo_1001"
                                                 : "Texture2D/PvpTopPhoto/pvptop_photo_1002");
  top.Txt_Term_Event->GetNode().SetActive(specialOpen);
  top.Txt_Stage_Event->GetNode().SetActive(specialOpen);
}

// Opens or redraws a season's screen: takes the season's data, plays out the top screen, fills the
// form, plays it in and then deals with the notices. isSubAnim picks the entry clip, and
// isConnectReset asks the server for new data first; RefreshEnemyList passes false because its own
// request has just been answered.
Routine SelPvpCtrl::SetupMainGui(Shared<PvpPackData> info, bool isSubAnim, bool isConnectReset,
                                 bool isStartSpecialPvpTutorial, bool isReturnFromBattle, bool isReturnFromPvpDeck) {
  // Both animators are held at the end of the leaving clip while the answer is awaited. A redraw
  // of a screen that is already up therefore plays it in again.
  guiData->baseAnime->ExPauseAnimationLastFrame(ExCguiStatus::END);
  guiData->EventAnime->ExPauseAnimationLastFrame(ExCguiStatus::END);
  const DateTime now = Now();
  DataManagerPvp& pvps = DataManager::DmPvp();
  // A season that has ended is taken from the data at hand, without a request;
  // CheckAndSolutionEventInfo then tells the player and leaves for home.
  if ((info && !ChkPvpSeasonIsEnableByTime(now, info->staticData.Get())) || !isConnectReset) {
    currentPvpPackData = info;
  } else if (info) {
    pvps.RequestGetPvpInfo(true, info->seasonId);
    co_await RequestsAnswered();
    // Each answer replaces the packs: the season is taken anew.
    currentPvpPackData = pvps.GetPvpPackDataBySeasonID(info->seasonId);
    UpdateSelectorEffectTemporary(info->seasonId);
  }
  if (!currentPvpPackData) {
    // The answer no longer holds the season: back to the top screen.
    co_await SetupTopGui();
    co_return;
  }
  const Shared<PvpPackData> shown = currentPvpPackData;
  const bool special = shown->staticData->type == PvpStaticData::Type::SPECIAL;
  if (special) {
    currentSpecialSeasonId = shown->seasonId;
    currentBonusCharaList = DataManager::DmChara().GetBonusCharaDataList(shown->staticData->spEventId);
  } else {
    // Emptied for a normal season, so the bonus charas of an event seen earlier don't count on its
    // plates or in the opponent window.
    currentBonusCharaList.clear();
    currentNormalSeasonId = shown->seasonId;
  }
  if (guiTopData->self->IsActive()) {
    co_await guiTopData->baseAnime->PlayToEnd(ExCguiStatus::END);
    guiTopData->self->SetActive(false);
  }
  if (topRenderTexture_) topRenderTexture_->GetNode().Destroy();
  topRenderTexture_ = nullptr;
  // The gate may have sent the player off to the story; the rest of the opening is then skipped.
  if (special && !ShowSpecialGate(*shown, isStartSpecialPvpTutorial)) co_return;
  const ExCguiStatus entry = isSubAnim ? ExCguiStatus::START_SUB : ExCguiStatus::START;
  guiData->self->SetActive(true);
  guiData->baseAnime->ExPauseAnimation(entry);
  ShowForm(special);
  if (special) {
    guiData->EventAnime->ExPauseAnimation(ExCguiStatus::START);
    ShowSpecial(shown, isReturnFromBattle, isReturnFromPvpDeck);
  } else {
    ShowNormal(*shown, now);
  }
  co_await NextFrame();
  // In the special tutorial the clips start without a wait and the pages open over them. The flag
  // is saved after the pages are closed; until then ShowSpecialGate would begin with the story at
  // the next visit.
  if (special && isStartSpecialPvpTutorial) {
    guiData->baseAnime->ExPlayAnimation(entry);
    guiData->EventAnime->ExPlayAnimation(ExCguiStatus::START);
    co_await OpenPages("PvP_special", "tutorial_pvp_special", kSpecialTutorialPages);
    UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
    flags.TutorialFinishFlag.SpecialPvpFirst = true;
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
    co_await RequestsAnswered();
  } else {
    // Leaving the lobby stops this routine mid-clip, and the next screen must not stay masked.
    CanvasManager::SetEnableCmnTouchMask(true);
    const ScopeGuard mask([] { CanvasManager::SetEnableCmnTouchMask(false); });
    co_await PlaySeasonClip(entry, ExCguiStatus::START);
  }
  if (special && isReturnFromBattle) co_await pvp::NotifyInfo();
  co_await CheckAndSolutionEventInfo();
}

// Returns true when the season screen may open, having set the season's title, music and
// background. On a first visit it requests the story instead and returns false; the story comes
// back with isStartSpecialPvpTutorial set, which passes this check although the flag isn't saved
// yet.
bool SelPvpCtrl::ShowSpecialGate(const PvpPackData& pack, bool isStartSpecialPvpTutorial) {
  if (DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.SpecialPvpFirst || isStartSpecialPvpTutorial) {
    ChangeSetting(pack.staticData.Get());
    return true;
  }
  // The special season's first visit begins with its story, which comes back here for the tutorial pages.
  auto story = MakeShared<SceneScenarioArgs>();
  story->questId = kSpecialIntroductionQuest;
  story->storyType = TellsStory::kBeforeQuest;
  if (const auto quest = DataManager::DmQuest().GetQuestOnePackData(kSpecialIntroductionQuest);
      quest && quest->questOne) {
    story->scenarioName = quest->questOne->scenarioBeforeId;
  }
  story->nextSceneName = SceneName::ScenePvp;
  auto next = MakeShared<ScenePvpArgs>();
  next->isStartSpecialPvpTutorial = true;
  next->fastPvpSeasonId = pack.seasonId;
  story->nextSceneArgs = next;
  Request(SceneName::SceneScenario, story);
  return false;
}

void SelPvpCtrl::ShowForm(bool special) {
  guiData->InfoNormal->SetActive(!special);
  guiData->EnemyNormal->SetActive(!special);
  guiData->InfoSpecial->SetActive(special);
  guiData->EnemySpecial->SetActive(special);
}

void SelPvpCtrl::ShowSpecial(const Shared<PvpPackData>& pack, bool isReturnFromBattle, bool isReturnFromPvpDeck) {
  DataManagerPvp& pvps = DataManager::DmPvp();
  // The voice of the newest released effect that has one.
  std::string released;
  // Effects without a voice are passed over before the ids are compared: with id 5 voiced and id 7
  // silent, the voice of 5 is kept.
  int newest = 0;
  for (const Shared<PvpSpecialEffectData>& effect : pvps.GetReleasePvpSpecialEffectList()) {
    if (!effect->VoiceType().empty() && effect->Id() > newest) {
      newest = effect->Id();
      released = effect->VoiceType();
    }
  }
  const int battleResult = isReturnFromBattle ? ToInt(pvps.GetInformationPvpSpecialEffect(false).battleResult) : 0;
  // The lobby's copy of the options is handed over to be written to: the tab chosen in the panel
  // lands there, and Disable takes it into account.
  specialPanel_->Show(pack, currentBonusCharaList, cloneUserOptionData);
  specialPanel_->Greet(pvp::GreetingVoice(isReturnFromBattle, battleResult, isReturnFromPvpDeck, released));
}

// The season shown has ended: its notice, by its OK alone, then home.
Routine SelPvpCtrl::SeasonOver() {
  co_await Tell("", "賽季已結束", PresetType::OK, false);
  Request(SceneName::SceneHome);
}

// Works through what has to be told once the season screen stands: first the end of the season,
// which cuts the rest short, then the defence results, then the reset with its new season and rank
// rewards. It is the last step of SetupMainGui and awaits each window before the next.
Routine SelPvpCtrl::CheckAndSolutionEventInfo() {
  if (!currentPvpPackData) co_return;
  const Shared<PvpPackData> pack = currentPvpPackData;
  // A season that ended while the player looked on sends her home.
  if (!ChkPvpSeasonIsEnableByTime(Now(), pack->staticData.Get())) {
    co_await SeasonOver();
    co_return;
  }
  if (selectorEffectTemporary && selectorEffectTemporary->isHappenDefenseBonus) {
    co_await OpenAndWait(guiDefenseResultWindow->Setup(selectorEffectTemporary->defenseResultList));
    // Cleared after the window, so that a redraw doesn't show the same results again.
    selectorEffectTemporary->isHappenDefenseBonus = false;
  }
  const bool special = pack->staticData->type == PvpStaticData::Type::SPECIAL;
  // A special season drops the reset without a notice; the flag is still cleared, so it doesn't
  // wait for a later pass.
  if (!selectorEffectTemporary || !selectorEffectTemporary->isHappenReset || special) {
    if (selectorEffectTemporary) selectorEffectTemporary->isHappenReset = false;
    co_return;
  }
  const int points = pack->dynamicData->userInfo.pvpPoint;
  co_await pvp::ShowNewSeason(*selectorEffectTemporary, points);
  // Every rank from the first up to the one held now brings its rewards anew.
  co_await pvp::RankUpEvent(pack->seasonId, 0, points);
  selectorEffectTemporary->isHappenReset = false;
}

// Fills the normal form from the pack and the user's data in one pass, so it is run again after a
// change such as new opponents. The stock of challenges isn't set here; Update does that.
void SelPvpCtrl::ShowNormal(const PvpPackData& pack, DateTime now) {
  const pvp::PvpNormalView& normal = guiData->normal;
  const Shared<PvpRankInfo> rank = pack.GetPvpRankInfo();
  const int points = pack.dynamicData->userInfo.pvpPoint;
  const DataManagerUserInfo& user = DataManager::DmUserInfo();
  normal.Num_Txt_BattleRank->SetText(rank ? rank->rankName : "");
  normal.Num_Txt_BattlePoint->SetText(pvp::PvpPointText(points));
  normal.NextPoint->SetActive(rank && rank->nexRankInfo);
  if (rank && rank->nexRankInfo) {
    // The points still to go: a next rank that begins at 1500 and a total of 1320 give 180.
    normal.Num_Txt_NextBattlePoint->SetParams(pvp::PvpPointText(rank->nexRankInfo->pointRangeLow - points));
  }
  normal.Num_Txt_ItemNum->SetText(AmountText(DataManager::DmItem().GetUserItemData(pack.staticData->rewardItemId).num));
  normal.Num_Rank->SetParams(user.level);
  // A user name may contain markup characters; escaping them shows a typed tag as plain text
  // instead of letting it format the label.
  normal.Txt_UserName->SetText(ui::EscapeMarkup(user.userName));

  const auto deck = DataManager::DmDeck().GetUserDeckById(pack.dynamicData->userInfo.currentDeckId);
  normal.Txt_PartyName->SetText(deck ? deck->name : "");
  // Runs over the icons, so a short party or none at all still updates the remaining ones: their
  // id becomes 0, and no chara is passed.
  for (int i = 0; i < Count(normal.iconCharaList); ++i) {
    const int charaId = deck && i < Count(deck->charaIdList) ? deck->charaIdList.at(i) : 0;
    const Shared<CharaPackData> chara = charaId > 0 ? DataManager::DmChara().GetUserCharaData(charaId) : nullptr;
    pvp::ShowOwnMember(*normal.iconCharaList.at(i), chara, 0, false);
  }
  normal.Num_TotalAttack->SetParams(AmountText(deck ? pvp::OwnPartyStrength(*deck) : 0));

  const auto campaign = pvp::ChosenCoinCampaign(DataManager::DmCampaign().CampaignPvPDataList(), now);
  normal.CampaignObj->SetActive(static_cast<bool>(campaign));
  if (campaign) {
    // The countdown runs to the end of the campaign whose ratio shows.
    currentCampaignEndTime = campaign->endTime;
    normal.Txt_Campaign->SetText(CampaignText(campaign->pvpCoinRatio));
  }
  const pvp::StageTraits stage = pvp::StageTraitsOf(pack.staticData->baseData->stagePresetId);
  normal.Num_Txt_Traits_Normal->SetText("地形　" + stage.name);
  normal.Tex_Mark_Night_Normal->SetActive(stage.night);

  // A copy, which the next answer leaves alone.
  enemyInfoList = pack.dynamicData->enemyInfoList;
  // The list fills its plates through BindEnemy, which reads enemyInfoList, so the copy must be in
  // place before this call.
  enemyList_.Show(Count(enemyInfoList));
}

void SelPvpCtrl::BindEnemy(pvp::GUIEnemy& plate, int index) {
  if (!currentPvpPackData || index >= Count(enemyInfoList)) return;
  plate.Update(*enemyInfoList.at(index), *currentPvpPackData, currentBonusCharaList);
}

// Flips the option in a copy, sends it and redraws the mark from the stored options after the
// answer, so the mark shows what is stored, not what was asked for.
Routine SelPvpCtrl::ChangeNormal3x() {
  const auto stored = DataManager::DmUserInfo().optionData;
  if (!stored) co_return;
  UserOptionData options = *stored;
  options.Pvp3x = !options.Pvp3x;
  DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
  co_await RequestsAnswered();
  DispNormal3x();
}

// The same steps for the special season, which has its own option, so one kind of season can be x3
// while the other isn't.
Routine SelPvpCtrl::ChangeSpecial3x() {
  const auto stored = DataManager::DmUserInfo().optionData;
  if (!stored) co_return;
  UserOptionData options = *stored;
  options.SpPvp3x = !options.SpPvp3x;
  DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
  co_await RequestsAnswered();
  DispSpecial3x();
}

// Trades one challenge for new opponents. With none left the question appears as a notice instead;
// otherwise a yes sends the request, and the screen is set up again from the pack as it stands
// after the answer.
Routine SelPvpCtrl::RefreshEnemyList() {
  if (!currentPvpPackData) co_return;
  // The id is kept rather than the pack, because the answer replaces the packs.
  const int season = currentPvpPackData->seasonId;
  const int n = currentPvpPackData->dynamicData->userInfo.pvpStaminaInfo->GetInfoByNow(Now()).stackNum;
  const std::string question = fmt::format("確定要消耗1次挑戰次數\n更新對戰對手嗎\n\n挑戰次數：{}", n);
  if (n < 1) {
    co_await Tell("對戰對手更新", question + "\n\n剩餘挑戰次數不足。", PresetType::CLOSE, false);
    co_return;
  }
  if (co_await Ask("對戰對手更新", question) != kYes) co_return;
  DataManager::DmPvp().RequestRefreshEnemyList(season);
  co_await RequestsAnswered();
  co_await SetupMainGui(DataManager::DmPvp().GetPvpPackDataBySeasonID(season), false, false, false, false, false);
}

// Refills the stock in one go, at one item for each missing challenge. A full stock or too few
// items ends in a notice; filling just part of the gap isn't offered.
Routine SelPvpCtrl::RecoveryPvpStamina() {
  if (!currentPvpPackData) co_return;
  const int season = currentPvpPackData->seasonId;
  const StaminaInfo::NowInfo now = currentPvpPackData->dynamicData->userInfo.pvpStaminaInfo->GetInfoByNow(Now());
  // With 2 of 5 challenges left this is 3, which is both the price in items and the number
  // refilled.
  const int missing = now.stackMaxNum - now.stackNum;
  const ItemData item = DataManager::DmItem().GetUserItemData(kRecoveryItem);
  const std::string name = item.staticData ? item.staticData->GetName() : "";
  // Comes before the comparison of items: at a full stock missing is 0, which a player without a
  // single item would still cover.
  if (now.stackNum >= now.stackMaxNum) {
    co_await Tell("挑戰次數回復", "挑戰次數已滿", PresetType::CLOSE, false);
    co_return;
  }
  if (item.num < missing) {
    co_await Tell("挑戰次數回復", name + "不足", PresetType::CLOSE, false);
    co_return;
  }
  const std::string question = fmt::format("將使用{}{}個回復全部挑戰次數\n確定進行嗎？", name, AmountText(missing));
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowUseItem();
  window.SetupByUseItem("挑戰次數回復", question, nullptr, missing, item.num);
  if (co_await OpenAndWait(Ref<CguiOpenWindowCtrl>(window)) != kYes) co_return;
  DataManager::DmPvp().RequestRecoveryPvpStamina(season);
  co_await RequestsAnswered();
}

// Leads from a tapped opponent to the battle: checks the season and the stock, shows the opponent
// window, reports the start to the server and builds the battle's arguments. A failed check, a no
// in the window or a missing answer ends it before a battle is requested.
Routine SelPvpCtrl::DecideEnemy(Shared<PvpDynamicData::EnemyInfo> enemy) {
  if (!currentPvpPackData) co_return;
  const Shared<PvpPackData> pack = currentPvpPackData;
  const bool special = pack->staticData->type == PvpStaticData::Type::SPECIAL;
  const auto options = DataManager::DmUserInfo().optionData;
  const bool x3 = options && (special ? options->SpPvp3x : options->Pvp3x);
  // x3 costs three challenges, so a stock of 2 is enough for a single battle but not for this one.
  const int need = x3 ? 3 : 1;
  if (!ChkPvpSeasonIsEnableByTime(Now(), pack->staticData.Get())) {
    co_await SeasonOver();
    co_return;
  }
  if (pack->dynamicData->userInfo.pvpStaminaInfo->GetInfoByNow(Now()).stackNum < need) {
    co_await Tell("選擇對戰對手", "剩餘挑戰次數不足", PresetType::CLOSE, false);
    co_return;
  }
  guiEnemyWindow->Fill(*enemy, *pack, currentBonusCharaList, GetDisAdvantageType(*enemy));
  if (co_await AskIn(guiEnemyWindow->Window(), "和此隊伍對戰", "", PresetType::CANCEL_OK) != kYes) co_return;
  DataManagerPvp& pvps = DataManager::DmPvp();
  pvps.RequestActionPvPStart(pack->seasonId, *enemy, need);
  // Without a start answer there is no battle.
  if (!co_await RequestsAnswered() || !pvps.lastPvPStartResponse) co_return;

  auto args = MakeShared<SceneBattleArgs>();
  args->hash_id = pvps.lastPvPStartResponse->hash_id;
  args->helper = nullptr;
  args->selectDeckId = pack->dynamicData->userInfo.currentDeckId;
  args->oppUser = MakeShared<SceneBattleArgs::OppUser>(enemy->oppUser);
  args->difficulty = enemy->difficulty;
  // Adds one board entry for each opponent slot. An empty slot, or a chara without static data,
  // keeps its default entry, so the entries stay in step with the positions in opp_chara_list.
  for (const auto& chara : enemy->oppUser.opp_chara_list) {
    PrjUtil::ParamPreset& preset = args->pvpBoard.emplace_back();
    if (chara.chara_id == 0) continue;
    const auto staticData = DataManager::DmChara().GetCharaStaticData(chara.chara_id);
    if (!staticData) continue;
    const PelkaBoardBonusParam board =
        PelkaBoardBonusParam::Of(enemy->pelkaBoardParamMap, staticData->baseData.attribute);
    preset.hp = board.Hp;
    preset.atk = board.Attack;
    preset.def = board.Difence;
    preset.avoid = board.Avoid;
    preset.beatDamageRatio = board.BeatDamage;
    preset.actionDamageRatio = board.ActionDamage;
    preset.tryDamageRatio = board.TryDamage;
  }
  args->resultNextSceneName = SceneName::ScenePvp;
  // Brings the player from the battle's result straight back to this season; on a special season
  // the flag also lets the greeting follow the result.
  auto back = MakeShared<ScenePvpArgs>();
  back->isReturnFromBattle = true;
  back->fastPvpSeasonId = pack->seasonId;
  args->resultNextSceneArgs = back;
  args->isQuestNoClear = false;
  args->pvpSeasonId = pack->seasonId;
  args->pvp3x = x3;
  args->pvpTraining = special ? pack->staticData->spBattleTurnNum : 0;
  args->startTime = Now();
  args->eventId = special ? pack->staticData->spEventId : 0;
  args->trainingTurn = 0;
  battle::SetRestart(*args);
  Request(SceneName::SceneBattle, args);
}

void SelPvpCtrl::OnClickCharaDeck() {
  if (IsBusy() || !currentPvpPackData) return;
  auto args = MakeShared<ScenePvpDeckArgs>();
  args->pvpSeasonId = currentPvpPackData->seasonId;
  Request(SceneName::ScenePvpDeck, args);
}

void SelPvpCtrl::OnClickShop() {
  if (IsBusy()) return;
  auto args = MakeShared<SceneShopArgs>();
  for (const auto& shop : DataManager::DmShop().GetShopDataList(true, true)) {
    if (shop->category == ShopData::Category::PVP) {
      args->shopId = shop->shopId;
      break;
    }
  }
  RequestReturningHere(SceneName::SceneShop, args);
}

void SelPvpCtrl::OnClickSpecialShop() {
  if (IsBusy()) return;
  auto args = MakeShared<SceneShopArgs>();
  const Shared<EventData> event = SpecialEvent();
  // The first shop in the event's list, or 0 without an event or a shop.
  args->shopId = event && !event->eventShopIdList.empty() ? event->eventShopIdList.front() : 0;
  RequestReturningHere(SceneName::SceneShop, args);
}

void SelPvpCtrl::OnClickGacha() {
  if (IsBusy()) return;
  auto args = MakeShared<GachaOpenParam>();
  const Shared<EventData> event = SpecialEvent();
  args->gachaId = event ? event->eventGachaId : 0;
  RequestReturningHere(SceneName::SceneGacha, args);
}

// The mission arguments name the return scene and its arguments in fields of their own, which are
// set here before a plain Request.
void SelPvpCtrl::OnClickMission() {
  if (IsBusy() || !currentPvpPackData) return;
  auto args = MakeShared<MissionOpenParam>(MissionType::EVENTTOTAL, currentPvpPackData->staticData->spEventId);
  args->returnSceneName = SceneName::ScenePvp;
  args->resultNextSceneArgs = ReturnHere();
  Request(SceneName::SceneMission, args);
}

void SelPvpCtrl::OnClickScenario() {
  if (IsBusy()) return;
  auto args = MakeShared<SceneStoryViewArgs>();
  args->viewType = SceneStoryViewArgs::VIEWTYPE::PVPEVENT;
  RequestReturningHere(SceneName::SceneStoryView, args);
}

void SelPvpCtrl::OnClickMoreInfo() {
  if (IsBusy()) return;
  Start(OpenRewards());
}

Routine SelPvpCtrl::OpenRewards() {
  if (!currentPvpPackData) co_return;
  co_await OpenAndWait(guiRewardWindow->Setup(currentPvpPackData, Now()));
}

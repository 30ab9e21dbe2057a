/*
 * Shows one character in detail, with tabs for status, skills, profile and picture beside a
 * rendered preview, and leads on to growth, home, story quests and the dress-up mirror. Open
 * stores the parameters, fills the window through SetupButton and ChangeChara, then starts a
 * routine that waits for the preview before it reveals anything; paging refills the open window
 * without that routine. The parameters and the current character outlive a close, which is what
 * OpenPrev reopens from. Buttons that change the scene first close the window, then pass on
 * arguments for the way back.
 */
#include "ui/windows/chara/chara_window_ctrl.h"

#include <fmt/format.h>

#include "core/animation/ex_animator.h"
#include "core/prj_util.h"
#include "core/scene/scene_facts.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_home_args.h"
#include "data/scene_args/scene_pvp_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_training_args.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "render/camera/distortion_effects.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/icons/chara_name_plate.h"
#include "ui/icons/detail_windows.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/scroll/fixed_scroll_rect.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/scroll/scroll_param_define.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/system_blur.h"

REGISTER_COMPONENT(CharaWindowCtrl);

namespace {

using Category = QuestStaticChapter::Category;
using LockStatus = UserFlagData::ReleaseMode::LockStatus;

constexpr int kStatusTab = 0;
constexpr int kSkillTab = 1;
constexpr int kProfileTab = 2;
constexpr int kPictureTab = 3;
// The most page items the status scroll keeps at once; ChangeChara takes fewer when the character
// has fewer pages.
constexpr int kStatusPool = 3;
// The preview draws on the layer that the home's and the mirror's figures leave free while the window shows.
constexpr int kPreviewLayer = 2;
constexpr float kPreviewFieldOfView = 30;
constexpr std::string_view kChangeState = "CHANGE";
constexpr std::string_view kOpenCue = "prd_se_friends_profile_open";

// The quest whose clearing opens the character stories. It may be null, which both callers check.
Shared<QuestOnePackData> StoryUnlockQuest() {
  return DataManager::DmQuest().GetQuestOnePackData(QuestUtil::ClearConditionQuestOneId(Category::CHARA));
}

// Joins the chapter's name, the group's title and the word for cleared. If one of the records is
// missing the text is empty.
std::string StoryLockText() {
  const Shared<QuestOnePackData> quest = StoryUnlockQuest();
  if (!quest || !quest->questChapter || !quest->questGroup) return {};
  return quest->questChapter->chapterName + quest->questGroup->titleName + PrjUtil::MakeMessage("通關");
}

}  // namespace

CharaWindowCtrl& CanvasManager::HdlCharaWindowCtrl() { return Windows().Get(WindowId::Chara, &CharaWindowCtrl::Init); }

// The name plate is declared only here, so its two views are bound here.
CharaWindowCtrl::GUI::GUI(Node& baseTr) : View(baseTr) {
  // ChangeChara picks a plate by the number of GUI::NameType, so the order of these two must match
  // that enum.
  names.push_back(BindView<Name>("All/Name"));
  names.push_back(BindView<Name>("All/Name_WName"));
}

CharaWindowCtrl::GUI::~GUI() = default;

CharaWindowCtrl::CharaWindowCtrl() = default;
CharaWindowCtrl::~CharaWindowCtrl() = default;

// The presence of guiData marks the work as done, so Open and OpenPrev can call this each time
// without adding the listeners twice. It leaves the content inactive and at scale zero, and
// OpenSequence brings it back.
void CharaWindowCtrl::Init() {
  if (guiData) return;
  GUI& gui = guiData.emplace(GetNode());
  for (const Ref<CguiButtonCtrl>& button :
       {gui.Btn_Close, gui.Btn_Yaji_Left, gui.Btn_Yaji_Right, gui.Btn_Grow, gui.Btn_View, gui.Btn_Scenario,
        gui.Btn_DressUp, gui.Info_Status_Btn_Guide_L, gui.Info_Status_Btn_Guide_R}) {
    // One handler serves all of them and tells them apart by address.
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &CharaWindowCtrl::OnClickButton});
  }
  gui.TabGroup->Setup(kStatusTab, {this, &CharaWindowCtrl::OnSelectDetailTab});
  // Called directly as well, so that the panels agree with the tab before anyone selects one.
  OnSelectDetailTab(kStatusTab);

  ReuseScroll& pages = *gui.Info_Status_ScrollView;
  pages.onStartItem.Add(this, &CharaWindowCtrl::OnStartInfoStatus);
  pages.onUpdateItem.Add(this, &CharaWindowCtrl::OnUpdateInfoStatus);
  // No pages yet; ChangeChara sets up the scroll again with the character's own count.
  pages.Setup(kStatusPool, 0);
  if (const Ref<FixedScrollRect> pager = pages.GetNode().Get<FixedScrollRect>()) {
    // Keeps the index in step with a swipe, because the arrows reckon the next page from it.
    pager->onScrollStopped = {this, [this](int page) { BonusCharaDataListIndex = page; }};
  }
  // The wait skill has nothing to unlock.
  if (const Ref<Node> lock = gui.guiSkillInfoList.at(ToInt(CharaUtil::SkillType::WaitAction)).Disable) {
    lock->SetActive(false);
  }
  gui.AEImage_WindowClose->GetNode().SetActive(false);
  gui.AEImage_KisekiEff->GetNode().SetActive(false);

  gui.All->SetLocalScale(Vec3(0));
  gui.AllAnimator->ExPlayAnimation(ExCguiStatus::START);
  gui.All->SetActive(false);
}

// A missing param is replaced by a default one, so the other methods can read openParam without a
// check once the window has been opened. The close callback is stored for the close button and for
// one case of the growth button; DismissWindow does not run it.
void CharaWindowCtrl::Open(Shared<CharaPackData> cpd, Shared<DetailParamSetting> param, OnClick clickCloseBtnCB) {
  Init();
  openParam = param ? std::move(param) : MakeShared<DetailParamSetting>();
  currentCharaPackData = cpd;
  dispCharaPackList = openParam->cpdList;
  GetNode().SetActive(true);
  // Needs openParam and the list to be set already, as both decide which buttons show.
  SetupButton(cpd);
  ChangeChara(cpd);
  if (openParam->openCB) openParam->openCB();
  StartOpenSequence();
  callback = std::move(clickCloseBtnCB);
}

// Shows the last character again with the parameters, buttons and close callback of the last Open.
// Before a first Open it does nothing. It refills the window because the preview is destroyed on
// closing and the user's data may have changed.
void CharaWindowCtrl::OpenPrev() {
  if (!currentCharaPackData || !openParam) return;
  Init();
  GetNode().SetActive(true);
  ChangeChara(currentCharaPackData);
  if (openParam->openPrevCB) openParam->openPrevCB();
  StartOpenSequence();
}

bool CharaWindowCtrl::IsActive() const { return GetNode().IsActive(); }

// Takes the window away at once, without the closing animation or the close callback. Close, by
// contrast, keeps the node active until its animation ends.
void CharaWindowCtrl::DismissWindow() {
  if (!IsActive()) return;
  CharaChangeIcon();
  BlurScreen(false);
  iEOpen.Stop();
  GetNode().SetActive(false);
  if (renderTextureChara) renderTextureChara->GetNode().Destroy();
  // With the reference empty, SetupPreview creates a new preview at the next opening.
  renderTextureChara = nullptr;
}

void CharaWindowCtrl::SetupButton(const Shared<CharaPackData>& cpd) {
  const GUI& gui = *guiData;
  const CharaWindowRules::Buttons shown =
      CharaWindowRules::ButtonsFor(*openParam, CharaWindowRules::IsOwnChara(cpd), dispCharaPackList.has_value());
  gui.Btn_Yaji_Left->GetNode().SetActive(shown.paging);
  gui.Btn_Yaji_Right->GetNode().SetActive(shown.paging);
  gui.Btn_Grow->GetNode().SetActive(shown.grow);
  gui.Btn_Scenario->GetNode().SetActive(shown.scenario);
  gui.Btn_View->GetNode().SetActive(shown.view);
  gui.Btn_DressUp->GetNode().SetActive(shown.dressUp);
}

// Fills the whole window for one character; used by opening and by paging. A null character, or
// one without static data, still becomes the current one, but the contents stay as they were.
void CharaWindowCtrl::ChangeChara(Shared<CharaPackData> cpd) {
  currentCharaPackData = std::move(cpd);
  if (!currentCharaPackData || !currentCharaPackData->staticData) return;
  const CharaPackData& chara = *currentCharaPackData;
  GUI& gui = *guiData;
  maxDispChangeChara = CharaWindowRules::IsMaxDisplay(chara, *openParam);
  bonusCharaData = MakeStatusPages();
  // Each character starts on the first status page, whichever page the one before was left on.
  BonusCharaDataListIndex = 0;
  // Must come before SetupScenarioLock, which reads the story flag from it.
  userFlagData = DataManager::DmGameStatus().MakeUserFlagData();
  SetupScenarioLock();

  // Both plates are hidden first, so that going from a character with a nickname to one without
  // leaves no old plate behind.
  for (const GUI::Name& name : gui.names) name.baseObj->SetActive(false);
  const auto nameType = chara.staticData->baseData.NickName.empty() ? GUI::NameType::Normal : GUI::NameType::NickName;
  gui.names.at(ToInt(nameType)).Setup(chara, maxDispChangeChara);

  ReuseScroll& pages = *gui.Info_Status_ScrollView;
  const int pageCount = GetScrollCount();
  pages.Clear();
  // Five pages share three items, while two pages need only two.
  pages.reuseItemNum = std::min(pageCount, kStatusPool);
  pages.Setup(pageCount, 0);
  const bool paged = pageCount > 1;
  // With a single page there is nothing to swipe to. Switching the pager off also makes
  // FocusStatusPage use the scroll itself.
  if (const Ref<FixedScrollRect> pager = pages.GetNode().Get<FixedScrollRect>()) pager->SetEnabled(paged);
  gui.Info_Status_Btn_Guide_L->GetNode().SetActive(paged);
  gui.Info_Status_Btn_Guide_R->GetNode().SetActive(paged);
  pages.Resize(pageCount, 0);
  FocusStatusPage(BonusCharaDataListIndex);

  // The position in the list is the number of the skill type, as the use of WaitAction in Init
  // shows.
  for (int index = 0; index < Count(gui.guiSkillInfoList); ++index) {
    UpdateSkill(index, gui.guiSkillInfoList[index], maxDispChangeChara);
  }
  SetupProfile();
  SetupFaceIcons();
  SetupPicture();
  SetupPreview();
  ShowKisekiEffect();
}

// Ties the lock mark to the scenario button. The mark starts from the user's saved flag, and its
// callback records the release here and sends the flags on.
void CharaWindowCtrl::SetupScenarioLock() {
  const GUI& gui = *guiData;
  gui.markLockCtrl->Setup(
      {.releaseFlag = userFlagData.ReleaseModeFlag.FriendsStory == LockStatus::Released,
       .tagetObject = gui.Btn_Scenario->GetNode(),
       .text = StoryLockText(),
       .updateUserFlagDataCallback = {this,
                                      [this] {
                                        userFlagData.ReleaseModeFlag.FriendsStory = LockStatus::Released;
                                        // The changed copy is sent as a whole, so it has to hold
                                        // the other flags as ChangeChara read them.
                                        DataManager::DmGameStatus().RequestActionUpdateUserFlag(userFlagData);
                                      }},
       .updateConditionCallback = {this, [] { return QuestUtil::ClearConditionGrayOutButton(Category::CHARA); }}},
      false);
}

// One preview serves all characters while the window is open: paging only sets it up again, and
// the field of view is given once, at its creation.
void CharaWindowCtrl::SetupPreview() {
  GUI& gui = *guiData;
  if (!renderTextureChara) {
    RenderTextureChara& preview = RenderTextureChara::Create(gui.renderTexture);
    preview.fieldOfView = kPreviewFieldOfView;
    renderTextureChara = preview;
  }
  renderTextureChara->Setup(*currentCharaPackData, kPreviewLayer, RenderTextureChara::ActKey::SCENARIO_STAND_BY);
}

void CharaWindowCtrl::ShowKisekiEffect() {
  CguiAECtrl& effect = *guiData->AEImage_KisekiEff;
  // A character without dynamic data has no ability to ask about, so that check must stay first.
  const bool shown = currentCharaPackData->dynamicData && currentCharaPackData->IsEnableSpAbility();
  effect.GetNode().SetActive(shown);
  if (shown) effect.PlayStartThenLoop();
}

void CharaWindowCtrl::OnClickButton(CguiButtonCtrl& pbc) {
  // Clicks are ignored while the opening routine runs, which also keeps a second opening or a
  // close from cutting into it by a tap.
  if (iEOpen || !currentCharaPackData) return;
  // The wipe covers the window while the mirror opens.
  if (Upcall<DressUpMirror>::Get().IsWipeActive()) return;
  const GUI& gui = *guiData;
  // Read before any change of scene is requested, as it becomes the scene to come back to.
  const SceneName current = SceneManager::Instance()->CurrentSceneName();
  if (&pbc == gui.Btn_Yaji_Left.Get() || &pbc == gui.Btn_Yaji_Right.Get()) {
    OnClickPaging(&pbc == gui.Btn_Yaji_Left.Get());
  } else if (&pbc == gui.Btn_Close.Get()) {
    Close();
    // Runs right after the close begins, not when its animation has ended.
    if (callback) callback();
  } else if (&pbc == gui.Btn_Grow.Get()) {
    Close();
    // With this preset the growth scene is already the current one, so the window just closes and
    // tells its opener, and no scene change is requested.
    if (current == SceneName::SceneCharaEdit && openParam->UIPreset == Preset::MINE_EASY_NO_GROW) {
      if (callback) callback();
      return;
    }
    // The same openParam serves a later OpenPrev, which would otherwise call back into the scene
    // that is being left.
    openParam->openCB = nullptr;
    openParam->openPrevCB = nullptr;
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growCharaId = currentCharaPackData->id;
    args->growTab = 0;
    args->menuBackSceneArgs = BuildMenuBackArgs(true, SceneName::SceneCharaEdit);
    args->menuBackSceneName = current;
    SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit, args);
  } else if (&pbc == gui.Btn_View.Get()) {
    Close();
    openParam->openCB = nullptr;
    openParam->openPrevCB = nullptr;
    auto args = MakeShared<SceneHomeArgs>();
    args->charaPackData = currentCharaPackData;
    args->sceneName = current;
    args->menuBackSceneArgs = BuildMenuBackArgs(true, current);
    SceneManager::Instance()->SetNextScene(SceneName::SceneHome, args);
  } else if (&pbc == gui.Btn_Scenario.Get()) {
    OpenScenario();
  } else if (&pbc == gui.Btn_DressUp.Get()) {
    OpenDressUpByWipe();
  } else if (&pbc == gui.Info_Status_Btn_Guide_L.Get() || &pbc == gui.Info_Status_Btn_Guide_R.Get()) {
    const bool left = &pbc == gui.Info_Status_Btn_Guide_L.Get();
    // The rule gets the present page, the number of pages and the direction; its result also
    // becomes the new BonusCharaDataListIndex.
    FocusStatusPage(CharaWindowRules::StatusPageAfterArrow(BonusCharaDataListIndex, GetScrollCount(), left));
  }
}

// Moves to the neighbour in the opener's list. It waits for the preview to finish loading, and
// does nothing without a list or when the current character is not in it.
void CharaWindowCtrl::OnClickPaging(bool toLeft) {
  if (renderTextureChara && !renderTextureChara->FinishedSetup) return;
  if (!dispCharaPackList) return;
  const DetailParamSetting::CharaList& list = *dispCharaPackList;
  const int current = IndexOf(list, currentCharaPackData);
  if (current < 0) return;
  CharaChangeIcon();
  const Shared<CharaPackData>& next = list.at(CharaWindowRules::PagedIndex(current, Count(list), toLeft));
  // Repeated for each character, because the buttons depend on whether it is the user's own.
  SetupButton(next);
  ChangeChara(next);
  guiData->markLockCtrl->StartAE();
  // The window is already open, so only the change is animated and OpenSequence is not run.
  guiData->AllAnimator->ExPlayAnimation(std::string(kChangeState));
}

// Moves to a page and records it. The pager does the move when it is present and enabled, as with
// several pages; otherwise the scroll is focused directly.
void CharaWindowCtrl::FocusStatusPage(int index) {
  BonusCharaDataListIndex = index;
  ReuseScroll& pages = *guiData->Info_Status_ScrollView;
  if (const Ref<FixedScrollRect> pager = pages.GetNode().Get<FixedScrollRect>(); pager && pager->IsEnabled()) {
    pager->SetPage(index);
  } else {
    pages.Focus(index);
  }
}

void CharaWindowCtrl::OpenScenario() {
  const GUI& gui = *guiData;
  // While the lock mark is active, the button explains the condition instead of leaving the
  // window. Without a quest to name it does nothing.
  if (gui.markLockCtrl->IsActive()) {
    if (!StoryUnlockQuest()) return;
    CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open(PrjUtil::MakeMessage("解放條件"),
                                                           {{StoryLockText(), false}});
    return;
  }
  GoToStoryQuests();
}

// Looks for the first playable story map that belongs to this character and goes to its first
// quest. The window closes before the search, so if no map or quest is found the user is back on
// the scene beneath.
void CharaWindowCtrl::GoToStoryQuests() {
  Close();
  openParam->openCB = nullptr;
  openParam->openPrevCB = nullptr;
  DataManagerQuest& quests = DataManager::DmQuest();
  Shared<QuestStaticMap> found;
  for (const int mapId : quests.GetPlayableMapIdList(Category::CHARA)) {
    const Shared<QuestStaticMap> map = ValueOr(quests.QuestStaticData->mapDataMap, mapId);
    if (map && map->questCharaId() == currentCharaPackData->id) {
      found = map;
      break;
    }
  }
  if (!found) return;
  const Shared<QuestStaticQuestOne> first = found->FirstQuest();
  if (!first) return;
  const SceneName current = SceneManager::Instance()->CurrentSceneName();
  auto args = MakeShared<SceneQuestArgs>();
  args->selectQuestOneId = first->questId;
  args->jumpQuest = true;
  args->menuBackSceneName = current;
  args->menuBackSceneArgs = BuildMenuBackArgs(true, SceneName::SceneQuest);
  CanvasManager::HdlCmnMenu().MoveSceneByMenu(SceneName::SceneQuest, args);
}

// The mirror gets NO_VIEW unless this window offers the camera button; with it, the easy preset is
// passed on and every other one becomes DEFAULT. The window stays open until the wipe's callback
// closes it.
void CharaWindowCtrl::OpenDressUpByWipe() {
  using DressPreset = DressUpMirror::OpenParameter::Preset;
  DressPreset preset = DressPreset::NO_VIEW;
  if (openParam->DispCameraBtn()) {
    preset = openParam->UIPreset == Preset::MINE_EASY_NO_GROW ? DressPreset::MINE_EASY_NO_GROW : DressPreset::DEFAULT;
  }
  Upcall<DressUpMirror>::Get().OpenUnderWipe(currentCharaPackData, {preset, openParam->cpdList},
                                             {this, [this] {
                                                Close();
                                                // The mirror's figure takes the preview's layer from now on.
                                                if (renderTextureChara) renderTextureChara->GetNode().Destroy();
                                                renderTextureChara = nullptr;
                                              }});
}

// Makes the arguments with which the current scene is entered again on the way back, so that it
// can return to this character. It reads the current scene, so call it before the change. Only the
// battle selector uses `name` and only the edit scene uses `isQuest`; a scene that is not listed
// gets null.
Shared<SceneArgs> CharaWindowCtrl::BuildMenuBackArgs(bool isQuest, SceneName name) const {
  const int charaId = currentCharaPackData->id;
  switch (SceneManager::Instance()->CurrentSceneName()) {
    case SceneName::SceneBattleSelector: {
      auto args = MakeShared<SceneBattleSelectorArgs>();
      args->recordCameSceneName = name;
      args->detailCharaId = charaId;
      // The way back holds the arguments that the selector runs on now.
      const Shared<BaseScene> scene = SceneManager::Instance()->CurrentScene();
      // A scene that does not offer its arguments leaves this field at its default.
      if (const auto* tells = dynamic_cast<const TellsSceneArgs*>(scene.Get())) {
        args->menuBackSceneArgs = tells->CurrentSceneArgs();
      }
      return args;
    }
    case SceneName::SceneQuest: {
      auto args = MakeShared<SceneQuestArgs>();
      args->category = Category::CHARA;
      args->selectCharaId = charaId;
      return args;
    }
    case SceneName::SceneCharaEdit: {
      auto args = MakeShared<SceneCharaEditArgs>();
      // With this preset no character is named, only the request to open the detail window.
      args->detailCharaId = openParam->UIPreset == Preset::MINE_EASY_NO_GROW ? 0 : charaId;
      args->openDetailWindow = isQuest;
      return args;
    }
    case SceneName::SceneTraining: {
      // Only the dojo's party editor shows characters there: it opens again, and this window on it.
      auto args = MakeShared<SceneTrainingArgs>();
      args->deck = true;
      args->openCharaWindow = true;
      return args;
    }
    case SceneName::ScenePvpDeck: {
      auto args = MakeShared<ScenePvpDeckArgs>();
      args->openCharaWindow = true;
      args->pvpSeasonId = openParam->pvpSeasonId;
      return args;
    }
    default:
      return nullptr;
  }
}

// Shows the panel of the chosen tab and hides the other three.
bool CharaWindowCtrl::OnSelectDetailTab(int index) {
  const GUI& gui = *guiData;
  gui.infoStatus->SetActive(index == kStatusTab);
  gui.infoSkill->SetActive(index == kSkillTab);
  gui.infoProfile->SetActive(index == kProfileTab);
  gui.infoPicture->SetActive(index == kPictureTab);
  return true;
}

// The handle kept in iEOpen is what blocks clicks during the opening and what Close and
// DismissWindow stop.
void CharaWindowCtrl::StartOpenSequence() { StartRoutine(iEOpen, OpenSequence()); }

// Resets tabs and scrolls, waits for the preview, then plays the opening. The content is active
// but at scale zero until then, so it can be prepared without being seen half filled.
Routine CharaWindowCtrl::OpenSequence() {
  GUI& gui = *guiData;
  gui.TabGroup->Setup(kStatusTab, {this, &CharaWindowCtrl::OnSelectDetailTab});
  gui.TabGroup->SelectTab(kStatusTab);
  OnSelectDetailTab(kStatusTab);
  ui::ScrollView& skills = *gui.ScrollView;
  skills.content->GetRect().SetAnchoredPosition({});
  // Without this, a scroll still gliding from the last visit would move the list away from its top
  // again.
  skills.StopMovement();
  skills.sensitivity = ScrollParamDefine::CharaWindow;
  // A close animation that was left from the last visit must not show over the new opening.
  gui.AEImage_WindowClose->GetNode().SetActive(false);
  gui.All->SetLocalScale(Vec3(0));
  gui.All->SetActive(true);
  gui.Info_Status_ScrollView->ContentRoot().GetRect().SetAnchoredPosition({});
  co_await NextFrame();

  while (renderTextureChara && !renderTextureChara->FinishedSetup) co_await NextFrame();

  SoundManager::Play(std::string(kOpenCue));
  gui.AllAnimator->ExPlayAnimation(ExCguiStatus::START);
  // Cleared before the animation starts, because the animation's callback sets it and the wait
  // below depends on it.
  opened_ = false;
  BlurScreen(true);
  CguiAECtrl& open = *gui.AEImage_WindowOpen;
  open.GetNode().SetActive(true);
  open.PlayAnimation(CguiAECtrl::AmimeType::START,
                     {this, [this] {
                        guiData->AEImage_WindowOpen->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
                        opened_ = true;
                      }});
  co_await NextFrame();
  // A frame after the animations have started, so that the window does not appear in its state
  // from before them.
  gui.All->SetLocalScale(Vec3(1));
  while (!opened_) co_await NextFrame();
  // Held back until the opening animation has ended, so the lock's own animation plays on a
  // finished window.
  gui.markLockCtrl->StartAE();
}

// Hides the content at once, while the frame plays its end and the closing effect runs. Stopping
// iEOpen matters when the close comes during the opening, as the routine would otherwise go on to
// show the content again.
void CharaWindowCtrl::Close() {
  if (!guiData) return;
  GUI& gui = *guiData;
  CharaChangeIcon();
  BlurScreen(false);
  iEOpen.Stop();
  gui.AllAnimator->ExPauseAnimation(ExCguiStatus::START);
  gui.All->SetActive(false);
  gui.AEImage_WindowOpen->PlayAnimation(CguiAECtrl::AmimeType::END);
  CguiAECtrl& closing = *gui.AEImage_WindowClose;
  closing.GetNode().SetActive(true);
  // Until this callback runs the node is still active, so IsActive stays true during the closing
  // animation, and the preview lives as long.
  closing.PlayAnimation(CguiAECtrl::AmimeType::START, {this, [this] {
                                                         GetNode().SetActive(false);
                                                         if (renderTextureChara)
                                                           renderTextureChara->GetNode().Destroy();
                                                         renderTextureChara = nullptr;
                                                       }});
}

void CharaWindowCtrl::BlurScreen(bool blurred) const { BlurSystemLayer(blurred); }

// Copies the horizontal scale of the Null_BlurSpread node into the blur in every frame while the
// blur is on: a scale of 3 gives a spread of 3. Before Init there is no node to read.
void CharaWindowCtrl::Update() {
  if (!guiData) return;
  Blur& blur = SystemLayerBlur();
  // The window's animation drives the blur.
  if (blur.IsEnabled() && guiData->Null_BlurSpread) blur.blurSpread = guiData->Null_BlurSpread->LocalScale().x;
}

/*
 * Shows the player's characters in a sortable grid and replays growth scenes for the one chosen. A
 * click on an icon changes the shared mode and calls SelectChara, which sets up the model and the
 * menu; a click on a menu row goes through Action to the Play routine, which runs one replay. Play
 * holds IsPlayingMotion and the touch mask for the whole replay. Replays can be stopped at any
 * wait, so what they change is put back by scope guards, and what their callbacks write to is held
 * in shared pointers or members.
 */
#include "story/archive/communication_ctrl.h"

#include <algorithm>
#include <memory>

#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/frame_time.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "story/archive/chara_grid_sort.h"
#include "ui/auth/chara_join_auth.h"
#include "ui/auth/rank_up_auth.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace {

using ActKey = CharaMotionDefine::ActKey;
using enum CguiAECtrl::AmimeType;

constexpr float kCharaFieldOfView = 30;
constexpr float kTempVolume = 0.2F;
// The bond level up: its friend enters part-way into her motion, and the camera closes in on her face.
constexpr int kHeartTextureWidth = 1654;
constexpr int kHeartTextureHeight = 1024;
constexpr float kHeartEntryTime = 1.8333334F;
constexpr Vec3 kHeartCamera{0, 1.07F, 5.4F};
constexpr float kHeartFaceHeight = 1.225F;
constexpr float kHeartNeckOffset = 0.005F;
constexpr float kHeartZoomSpeed = 3;
constexpr float kHeartZoomDepth = 1.7F;
constexpr float kHeartEndingSeconds = 1;

bool BackKeyPressed() { return platform::Input::Current().WasPressed(platform::Key::Back); }

}  // namespace

// What a replay of a motion plays, and in which order it waits for the motion and the effect.
struct CommunicationCtrl::MotionReplaySetting {
  // May be empty: the replay then waits for the motion alone.
  Ref<AEImage> effect;
  // When false, the effect's own playLoop setting is left as it is.
  bool setsLoop = true;
  ActKey motion = ActKey::POSITIVE;
  std::string cue;
  VOICE_TYPE voice{};
  // When true, the effect is hidden as soon as it ends, even if the motion is still running.
  bool effectFirst = false;
};

CommunicationCtrl::CommunicationCtrl(StoryViewState& state, const StoryViewGui& gui, Callback<void(bool)> showMenuBar)
    : state_(state), gui_(gui), showMenuBar_(std::move(showMenuBar)), CharaViewGUI(*gui.Communication) {
  // Set before Attach, so that the icons the grid creates get the click handler.
  CharaSelectScroll.onCreate = {this, [this](IconCharaCtrl& icon) {
                                  icon.AddOnClickListener({this, &CommunicationCtrl::OnClickCommunicationFriendsIcon});
                                }};
  CharaSelectScroll.Attach(*gui.communicationSelectPage.ScrollView,
                           {this, &CommunicationCtrl::UpdateCommunicationSelect});
  MemoriesMenuScroll.Attach(*CharaViewGUI.MemoriesMenuScroll, {this, &CommunicationCtrl::UpdateCharaViewScroll});
  // The effects and presentations start hidden; a replay shows the one it needs.
  for (const Ref<Node>& hidden :
       {Ref(CharaViewGUI.AE_LevelUp->GetNode()), Ref(CharaViewGUI.AE_PelkanoMiracle->GetNode()),
        Ref(CharaViewGUI.AEImage_LevelLimit->GetNode()), Ref(CharaViewGUI.AEImage_YaseiResult->GetNode()),
        Ref(CharaViewGUI.AEImage_KizunaLevelLimit->GetNode()), CharaViewGUI.CharaRankUpAuth, CharaViewGUI.AuthHeartLvUp,
        CharaViewGUI.NameList[0].baseObj, CharaViewGUI.NameList[1].baseObj}) {
    hidden->SetActive(false);
  }
  RenderChara = RenderTextureChara::Create(CharaViewGUI.RenderCharaParent);
  RenderChara->postion = {0, 0};
  RenderChara->fieldOfView = kCharaFieldOfView;
  // The menu stays empty until SelectChara fills it.
  MemoriesMenuScroll.Show(0);
}

CommunicationCtrl::~CommunicationCtrl() = default;

void CommunicationCtrl::OnEnableScene() { CharaSelectInitialize(ValuesOf(DataManager::DmChara().GetUserCharaMap())); }

void CommunicationCtrl::OnDisableScene() {
  UnregisterCharaGrid(SortFilterDefine::RegisterType::CHARA_COMMUNICATION, *this);
  // Empties the grid but passes the current SortType back in, so the next visit starts with the
  // order last used.
  ShowGrid({}, SortType);
  CharaPackList.clear();
}

bool CommunicationCtrl::OnReplayScreen() const {
  return state_.mode == StoryViewMode::COMMUNICATIONCHARA || state_.mode == StoryViewMode::COMMUNICATIONSELECT;
}

// CharaPackList is the full list that the sort window works from, while DispPackList holds what
// the grid shows. The grid is first filled unsorted; registering then brings the sorted list
// through the second callback.
void CommunicationCtrl::CharaSelectInitialize(std::vector<Shared<CharaPackData>> charaPackList) {
  CharaPackList = std::move(charaPackList);
  ShowGrid(CharaPackList, SortType);
  RegisterCharaGrid(SortFilterDefine::RegisterType::CHARA_COMMUNICATION, gui_.communicationSelectPage.SortFilterBtnsAll,
                    {this, [this] { return SortTarget{.charaList = CharaPackList}; }},
                    {this, [this](const SortTarget& sorted) { ShowGrid(OrEmpty(sorted.charaList), sorted.sortType); }});
}

void CommunicationCtrl::ShowGrid(std::vector<Shared<CharaPackData>> list, SortFilterDefine::SortType sortType) {
  // Must be replaced before the grid is shown, because UpdateCommunicationSelect reads its cells
  // from this list by index.
  DispPackList = std::move(list);
  SortType = sortType;
  CharaSelectScroll.Show(Count(DispPackList));
}

void CommunicationCtrl::UpdateCommunicationSelect(IconCharaCtrl& icon, int index) {
  if (!HasIndex(DispPackList, index)) return;
  icon.Setup(DispPackList.at(index), SortType);
  icon.DispPhotoPocketLevel(true);
}

void CommunicationCtrl::OnClickCommunicationFriendsIcon(IconCharaCtrl& icon) {
  // Clicks count only while the grid is the current screen, and an icon without a character does
  // nothing.
  if (state_.mode != StoryViewMode::COMMUNICATIONSELECT || !icon.charaPackData) return;
  state_.type = StoryViewMode::COMMUNICATIONSELECT;
  state_.Go(StoryViewMode::COMMUNICATIONCHARA, story_view::titleCommunication);
  SelectChara(icon.charaPackData->id);
}

void CommunicationCtrl::SelectChara(int chId) {
  // Searches the full list, so a character hidden by the filter can still be selected. An unknown
  // id leaves the current character and any running replay as they are.
  const auto chara = FirstWhere(CharaPackList, [chId](const auto& each) { return each->id == chId; });
  if (!chara) return;
  // A replay of the character before ends here, without its closing steps beyond its guards.
  PlayAnimation.Stop();
  CharaSetup(chara);
  CharaViewMenuList = MakeCharaViewMenu(*chara);
  MemoriesMenuScroll.Show(Count(CharaViewMenuList));
}

void CommunicationCtrl::CharaSetup(const Shared<CharaPackData>& cpd) {
  currentCharaPackData = cpd;
  // Both plates are hidden first, because the previous character may have used the other one:
  // plate 1 is for characters with a nickname, plate 0 for those without.
  for (const auto& plate : CharaViewGUI.NameList) plate.baseObj->SetActive(false);
  const bool hasNickName = cpd->staticData && !cpd->staticData->baseData.NickName.empty();
  CharaViewGUI.NameList[hasNickName ? 1 : 0].Setup(*cpd, false);
  IsPlayingMotion = false;
  RenderChara->Setup(*cpd, 1, ActKey::SCENARIO_STAND_BY, false,
                     {this, [this] { RenderChara->SetAnimation(ActKey::SCENARIO_STAND_BY, true); }});
}

void CommunicationCtrl::UpdateCharaViewScroll(CommuMenuBarGui& row, int index) {
  if (!HasIndex(CharaViewMenuList, index)) return;
  const CharaViewMenu& entry = CharaViewMenuList.at(index);
  row.AE_MArkLock->SetActive(entry.IsLock);
  row.BarButton->SetActEnable(!entry.IsLock);
  // The listener copies the replay value and not `entry`, which refers into a list that
  // SelectChara replaces.
  row.BarButton->AddOnClickListener({this, [this, replay = entry.replay] { Action(replay); }});
  row.MenuName->SetText(entry.MenuName);
  row.LockText->SetText(entry.LockText);
}

void CommunicationCtrl::Action(CommunicationReplay replay) {
  // The flag is set only once Play has passed its first wait, so a choice made before that gets
  // through here and replaces the waiting one.
  if (IsPlayingMotion) return;
  // A replay not yet begun gives way to the later choice.
  PlayAnimation.Stop();
  PlayAnimation = StartRoutine(Play(replay));
}

Routine CommunicationCtrl::Play(CommunicationReplay replay) {
  co_await Until([this] { return OnReplayScreen(); });
  // Checked again after the wait. Leaving here touches neither the flag nor the mask, since the
  // guard that resets them is not made yet.
  if (IsPlayingMotion || !currentCharaPackData) co_return;
  IsPlayingMotion = true;
  CanvasManager::SetEnableCmnTouchMask(true);
  // Also runs when PlayAnimation.Stop() ends the routine at a wait, so input does not stay
  // blocked.
  const ScopeGuard end([this] {
    IsPlayingMotion = false;
    CanvasManager::SetEnableCmnTouchMask(false);
  });
  const CharaViewGuiData& view = CharaViewGUI;
  using Replay = CommunicationReplay;
  switch (replay) {
    case Replay::FriendsJoin:
      co_await FriendsJoin();
      break;
    case Replay::KizunaLvUp:
      co_await KizunaLvUp();
      break;
    case Replay::PelkaRankUp:
      co_await PelkaRankUp();
      break;
    case Replay::LevelUp:
      // Fields not named keep their defaults: here the POSITIVE motion, with no effect and no
      // sound cue.
      co_await MotionReplay({.voice = VOICE_TYPE::LUP01});
      break;
    case Replay::LevelLimitUp:
      co_await MotionReplay({.effect = view.AEImage_LevelLimit,
                             .motion = ActKey::JOY,
                             .cue = "prd_se_friends_level_expansion",
                             .voice = VOICE_TYPE::JOY01});
      break;
    case Replay::WildRelease:
      co_await MotionReplay({.effect = view.AEImage_YaseiResult,
                             .cue = "prd_se_friends_liberation_auth",
                             .voice = VOICE_TYPE::PMT01,
                             .effectFirst = true});
      break;
    case Replay::MiracleUp:
      co_await MotionReplay({.effect = view.AE_PelkanoMiracle->GetImage(),
                             .setsLoop = false,
                             .cue = "prd_se_friends_arts_levelup",
                             .voice = VOICE_TYPE::AUP01,
                             .effectFirst = true});
      break;
    case Replay::PhotoPcketUp:
      co_await MotionReplay({.cue = "prd_se_friends_photo_pocket_add", .voice = VOICE_TYPE::PHT01});
      break;
    case Replay::KizunaLevelLimitUp:
      co_await MotionReplay({.effect = view.AEImage_KizunaLevelLimit,
                             .motion = ActKey::JOY,
                             .cue = "prd_se_friends_bond_level_expansion",
                             .voice = VOICE_TYPE::JOY01});
      break;
  }
}

Routine CommunicationCtrl::MotionReplay(MotionReplaySetting setting) {
  const Ref<AEImage> effect = setting.effect;
  // Hides the effect on every way out, including a stop in the middle of a wait.
  const ScopeGuard hideEffect([effect] {
    if (effect) effect->GetNode().SetActive(false);
  });
  if (effect) {
    // Rewound, so that a repeated replay begins at the effect's start and not where it was left.
    effect->SetPlayTime(0);
    effect->autoPlay = true;
    if (setting.setsLoop) effect->playLoop = false;
    effect->GetNode().SetActive(true);
  }
  // The effect is already running during this wait. A hidden view ends this wait and the ones
  // below, so a replay cannot hang on a character that is no longer shown.
  co_await Until([this] { return RenderChara->FinishedSetup || IsViewHidden(); });
  // Shared with the motion's callback, which could still come after the routine and its locals are
  // gone.
  auto moving = MakeShared<bool>(true);
  RenderChara->SetAnimation(setting.motion, false, {this, [this, moving] {
                                                      RenderChara->SetAnimation(ActKey::SCENARIO_STAND_BY, true);
                                                      *moving = false;
                                                    }});
  if (!setting.cue.empty()) SoundManager::Play(setting.cue);
  RenderChara->PlayVoice(setting.voice);
  const auto effectEnded = [this, effect] { return !effect || effect->end() || IsViewHidden(); };
  const auto motionEnded = [this, moving] { return !*moving || IsViewHidden(); };
  // Either order lasts until both have ended; only the hiding of the effect differs. With an
  // effect of 1 second and a motion of 2, effectFirst hides the effect after 1 second, and
  // otherwise it stays until the guard hides it after 2.
  if (setting.effectFirst) {
    co_await Until(effectEnded);
    if (effect) effect->GetNode().SetActive(false);
    co_await Until(motionEnded);
  } else {
    co_await Until(motionEnded);
    co_await Until(effectEnded);
  }
}

Routine CommunicationCtrl::FriendsJoin() {
  // The gacha's own greeting, in her clothes, with the sound lowered meanwhile.
  SoundManager::SetTempVolume(kTempVolume);
  // Restores the volume even if the greeting is stopped part-way.
  const ScopeGuard volume([] { SoundManager::ReturnOrgVolume(); });
  co_await Upcall<CharaJoinAuth>::Get().PlayGreetingByCommunication(
      {{.itemId = currentCharaPackData->id, .isNew = true}});
}

Routine CommunicationCtrl::PelkaRankUp() {
  // A copy of the screen's own presentation over everything, for this replay alone.
  Node& copy = CharaViewGUI.CharaRankUpAuth->Clone(CanvasManager::SystemPanel());
  // The guard tests this reference before destroying the copy, which may already have gone with
  // its parent panel.
  const Ref<Node> held = copy;
  auto auth = std::make_unique<RankUpAuth>(copy);
  const auto touched = MakeShared<bool>(false);
  CanvasManager::AddCallbackCmnTouchMask({this, [touched](Node&) { *touched = true; }});
  // The presentation is released before the node it was built on. Capturing `auth` by reference
  // works because it is declared earlier and so outlives the guard.
  const ScopeGuard end([held, &auth] {
    auth.reset();
    if (held) held->Destroy();
    CanvasManager::RemoveCallbackCmnTouchMask();
  });
  // The original is hidden in the constructor, so its copy has to be switched on.
  copy.SetActive(true);
  // The size class comes from the character's vertical scale, or from 1 if there is no model.
  const float scale = RenderChara ? RenderChara->GetCharaScale().y : 1;
  auth->Setup(currentCharaPackData->id, RankUpSizeOf(scale), 0);
  co_await auth->PlayUntilTouched({this,
                                   [this] {
                                     if (RenderChara) RenderChara->PlayVoice(VOICE_TYPE::RUP01);
                                   }},
                                  touched);
}

// Moves the presentation on by one step per call: the first shows the front and info animations,
// the next cuts the info's opening short if it still plays, and the last starts the closing of all
// four. Once the closing has begun, further calls do nothing. Touches, the back key and the loop's
// own timing all go through here.
void CommunicationCtrl::SkipHeartLvUp() const {
  const HeartLvUpGui& heart = CharaViewGUI.heart;
  if (!heart.info->GetNode().IsActive()) {
    for (const auto& animation : {heart.front, heart.info}) {
      animation->GetNode().SetActive(true);
      animation->PlayAnimation(START);
    }
    return;
  }
  if (heart.info->GetAnimeType() != START) return;
  if (heart.info->IsPlaying()) {
    heart.info->ForceEnd();
    return;
  }
  for (const auto& animation : {heart.white, heart.back, heart.front, heart.info}) animation->PlayAnimation(END);
}

Routine CommunicationCtrl::KizunaLvUp() {
  const HeartLvUpGui& heart = CharaViewGUI.heart;
  const Shared<CharaPackData> chara = currentCharaPackData;
  // The touch callback only sets a flag, which the loop below reads and clears, so several touches
  // within one frame count as one.
  CanvasManager::AddCallbackCmnTouchMask({this, [this](Node&) { touchScreenAuth = true; }});
  touchScreenAuth = false;
  CharaViewGUI.AuthHeartLvUp->SetActive(false);
  Ref<RenderTextureChara> windowChara = RenderTextureChara::Create(heart.RenderTexture);
  windowChara->SetupRenderTexture(kHeartTextureWidth, kHeartTextureHeight);
  windowChara->GetNode().SetActive(false);
  // The guard is made before the volume is lowered and reads this by reference, so it restores the
  // volume only if it was changed.
  bool volumeLowered = false;
  const ScopeGuard end([this, windowChara, &volumeLowered] {
    // The game's teardown takes the canvas shell before the scenes: then there is nothing left to put back.
    if (!CanvasManager::IsInitialized()) return;
    showMenuBar_(true);
    CharaViewGUI.AuthHeartLvUp->SetActive(false);
    if (volumeLowered) SoundManager::ReturnOrgVolume();
    if (windowChara) windowChara->GetNode().Destroy();
    CanvasManager::RemoveCallbackCmnTouchMask();
  });
  co_await NextFrame();

  // The result is dropped on purpose: the replay goes on whether the sheet has loaded or the view
  // was hidden first.
  static_cast<void>(
      co_await FinishedBefore(SoundManager::LoadCueSheetWithDownload("se_cb"), [this] { return IsViewHidden(); }));
  SoundManager::SetTempVolume(kTempVolume);
  volumeLowered = true;
  SoundManager::Play("prd_se_result_bond_levelup_window");
  showMenuBar_(false);
  heart.serif->SetText(chara->staticData ? chara->staticData->baseData.kizunaupText : "");
  heart.item->SetText("");
  CharaViewGUI.AuthHeartLvUp->SetActive(true);
  heart.white->PlayAnimation(START);
  heart.back->PlayAnimation(START);
  heart.front->GetNode().SetActive(false);
  heart.info->GetNode().SetActive(false);
  windowChara->Setup(0, 0, ActKey::INVALID);
  // Forgets touches made while the sound was loading, which would otherwise skip the first step at
  // once.
  touchScreenAuth = false;
  auto voice = MakeShared<bool>(false);
  auto faceHeight = MakeShared<float>(kHeartFaceHeight);
  float zoom = 0;

  while (!IsViewHidden()) {
    // A back key press leaves a touch of the same frame in the flag, so that touch counts in the
    // next frame.
    if (BackKeyPressed() || std::exchange(touchScreenAuth, false)) SkipHeartLvUp();
    // The loop ends once the white layer's closing is over, or earlier, when the model is visible
    // and the back layer's closing is over.
    const bool goesOn = heart.white->GetAnimeType() != END ||
                        (heart.white->IsPlaying() && (!windowChara->GetNode().IsActive() || heart.back->IsPlaying()));
    if (!goesOn) break;
    if (heart.white->GetAnimeType() == START && !heart.white->IsPlaying()) heart.white->PlayAnimation(LOOP);
    const bool infoShown = heart.info->GetNode().IsActive();
    // Happens once, when the back layer's opening ends, because the layer moves on to LOOP here.
    // Only now is the model shown and set up for the character.
    if (heart.back->GetAnimeType() == START && !heart.back->IsPlaying()) {
      heart.back->PlayAnimation(LOOP);
      *voice = false;
      windowChara->GetNode().SetActive(true);
      windowChara->Setup(chara->id, 0, ActKey::GACHA_ST, chara->equipClothImageId(),
                         chara->equipClothImageId() >= 1 && chara->equipLongSkirt(), false,
                         {this,
                          [this, windowChara, faceHeight] {
                            *faceHeight = windowChara->GetNodePos("j_neck").y + kHeartNeckOffset;
                            windowChara->SetAnimation(ActKey::GACHA_LP, true);
                            // Tested first, because with the info already up this call would cut
                            // its opening short or start the closing.
                            if (!CharaViewGUI.heart.info->GetNode().IsActive()) SkipHeartLvUp();
                          }},
                         false, nullptr, kHeartEntryTime, {this, [voice] { *voice = true; }});
      windowChara->SetCameraPosition(kHeartCamera);
      zoom = 0;
      *faceHeight = kHeartFaceHeight;
    } else if (heart.back->GetAnimeType() == LOOP || heart.back->GetAnimeType() == END) {
      if (infoShown) {
        // Her neck moves during the opening motion, so the target height is followed until that
        // motion gives way; after that the last height stays.
        if (windowChara->IsCurrentAnimation(ActKey::GACHA_ST)) {
          *faceHeight = windowChara->GetNodePos("j_neck").y + kHeartNeckOffset;
        }
        // At 3 per second the zoom goes from 0 to 1 in a third of a second. With a face height of
        // 1.225, the camera then moves from height 1.07 and depth 5.4 to height 1.225 and depth
        // 3.7.
        zoom = std::min(1.0F, zoom + kHeartZoomSpeed * FrameTime::Delta());
        windowChara->SetCameraPosition(
            {0, kHeartCamera.y + (*faceHeight - kHeartCamera.y) * zoom, kHeartCamera.z - kHeartZoomDepth * zoom});
        // The flag may be set before the info is up; it then waits, so the voice comes with the
        // info and plays once.
        if (std::exchange(*voice, false)) windowChara->PlayVoice(VOICE_TYPE::KUP01);
      } else {
        const float length = windowChara->AnimationLength();
        // AnimationTime is used as a fraction of the length. For a motion of 4 seconds, 0.7 leaves
        // 1.2 seconds and nothing happens, while 0.8 leaves 0.8 and brings the info up. A length
        // of 0 is ruled out, since it would pass the test at once.
        if (length > 0 && length * (1 - windowChara->AnimationTime()) < kHeartEndingSeconds) SkipHeartLvUp();
      }
    }
    co_await NextFrame();
  }
}

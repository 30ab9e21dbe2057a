/*
 * Shows one window after another for the characters whose bond level rose in the battle. Step
 * drives it each frame: it lets a closing window finish, starts the next one through
 * StartKizunaUp, and otherwise lets UpdateKizunaUp advance the one on screen. SkipKizunaUp moves a
 * window on by one stage per call, for a tap as well as for the end of the entry motion. The
 * progress lives in the screen's shared ResultState and in the segments of the animation layers,
 * so the order in which layers are started and tested matters.
 */
#include "battle/result/bond_window.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/result/result_rules.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/user/data_manager_user_info.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace battle::result {
namespace {

using AmimeType = CguiAECtrl::AmimeType;
using ActKey = CharaMotionDefine::ActKey;

// Where the preview's camera starts, and how far its zoom goes towards the face.
constexpr Vec3 kCameraStart{0, 1.07F, 5.4F};
// The camera ends at z 5.4 - 1.7 = 3.7.
constexpr float kZoomDepth = 1.7F;
// Zoom progress per second: the full way from 0 to 1 takes a third of a second, or 20 frames at 60
// per second.
constexpr float kZoomPerSecond = 3;
constexpr float kStartHeight = 1.225F;
constexpr float kNeckMargin = 0.005F;
// The entry motion's first part shows nothing of the character.
constexpr float kEntrySkip = 1.8333334F;
// Within this many seconds of the entry motion's end the window acts as if tapped.
constexpr float kNearEnd = 1;
// Into the START of the white and back layers when a window follows another.
constexpr float kFollowOnTime = 0.5F;

// The preview draws into a picture of this size.
constexpr int kPreviewWidth = 1654;
constexpr int kPreviewHeight = 1024;

// Tells only which segment was started last; a segment that has run out still matches, so callers
// test IsPlaying separately.
bool InSegment(const CguiAECtrl& ae, AmimeType type) { return ae.GetAnimeType() == type; }

}  // namespace

BondWindow::BondWindow(ResultScreen& screen) : screen_(screen) { TakeHits(*screen_.win->kizunaWindow, false); }

// Creates the character preview hidden. StartKizunaUp, UpdateKizunaUp and PlaceCamera use it
// without a null check, so this has to run before them.
void BondWindow::OnEnableScene() {
  if (!screen_.Shows()) return;
  WindowGUI& win = *screen_.win;
  win.kizunaWindow->SetActive(false);
  screen_.kizunaWinChara = RenderTextureChara::Create(win.previewPlace);
  screen_.kizunaWinChara->SetupRenderTexture(kPreviewWidth, kPreviewHeight);
  screen_.kizunaWinChara->GetNode().SetActive(false);
}

void BondWindow::OnDisableScene() {
  if (screen_.kizunaWinChara) screen_.kizunaWinChara->GetNode().Destroy();
  screen_.kizunaWinChara = nullptr;
}

bool BondWindow::Shown() const { return screen_.win->kizunaWindow->IsActive(); }

// `kizunaUp` is the index of the next slot to look at, not the number of windows shown.
bool BondWindow::SlotsRemain() const { return screen_.s.kizunaUp < Count(screen_.s.slots); }

// Looks for the next slot whose level rose and fills the window for it. When no slot is left that
// rose, the window is not touched and SlotsRemain has become false, which lets Step finish.
void BondWindow::StartKizunaUp() {
  ResultState& s = screen_.s;
  SceneBattleResultArgs& args = screen_.Args();
  const SlotCount* found = nullptr;
  int slot = -1;
  while (SlotsRemain()) {
    // Advanced before the slot is judged, so a slot is looked at once whether it gets a window or
    // not.
    slot = s.kizunaUp++;
    const SlotCount& count = s.slots.at(static_cast<std::size_t>(slot));
    const bool rose =
        count.kizunaId && !count.kizunaId->IsInvalid() && count.kizunaId->dynamicData &&
        (HasIndex(args.kizunaLevel, slot) ? args.kizunaLevel[static_cast<std::size_t>(slot)] : 0) < count.kizunaAfter;
    if (rose) {
      found = &count;
      break;
    }
  }
  if (!found) return;
  const CharaPackData& chara = *found->kizunaId;
  const int before = args.kizunaLevel.at(static_cast<std::size_t>(slot));
  s.kizunaWinId = chara.id;
  s.kizunaWinCloth = chara.equipClothImageId();
  // The player's own characters keep their outfit. A helper's outfit shows only when the option
  // for it is on, and missing options count as off; the helper then falls back to cloth 0 without
  // the long skirt.
  const bool helperSlot = !screen_.Training() && !screen_.Pvp() && slot == args.deck.deckHelperIndex;
  const auto& options = DataManager::DmUserInfo().optionData;
  if (s.kizunaWinCloth < 1) {
    s.kizunaWinLongSkirt = false;
  } else if (!helperSlot || (options && options->ViewClothesAffect)) {
    s.kizunaWinLongSkirt = chara.equipLongSkirt();
  } else {
    s.kizunaWinCloth = 0;
    s.kizunaWinLongSkirt = false;
  }

  WindowGUI& win = *screen_.win;
  win.infoBefore->SetText(fmt::format("Lv.<size=60>{}</size>", before));
  win.infoAfter->SetText(fmt::format("Lv.<size=60><color=#fb556b>{}</color></size>", found->kizunaAfter));
  win.infoLine->SetText(chara.staticData ? chara.staticData->baseData.kizunaupText : std::string());
  const CharaTables& tables = DataManager::DmChara();
  // A reward row with nothing in it is passed on as not found, so that a level without a reward
  // can be told from one that gives something.
  const BondNews news = BondNewsOf(before, found->kizunaAfter, [&](int level) -> BondReward {
    const auto row = tables.GetKizunaRewardData(level, chara.id);
    return {.found = row.artsMax != 0 || row.charaquest != 0 || row.itemId != 0,
            .artsMax = row.artsMax,
            .charaquest = row.charaquest,
            .itemId = row.itemId,
            .itemNum = row.itemNum};
  });
  win.infoNotes->SetText(news.notes);
  for (const auto& [itemId, itemNum] : news.items) s.kizunaWinItem.emplace_back(itemId, itemNum);

  // Read before the window is switched on, as it would be true in either case afterwards. It is
  // true when the previous window is still fading out; the new layers then begin half a second
  // into their START, so that the opening does not play in full again.
  const bool wasShown = Shown();
  win.kizunaWindow->SetActive(true);
  win.kizunaWinWhite->PlayAnimation(AmimeType::START);
  win.kizunaWinBack->PlayAnimation(AmimeType::START);
  if (wasShown) {
    win.kizunaWinWhite->GetImage().SetPlayTime(kFollowOnTime);
    win.kizunaWinBack->GetImage().SetPlayTime(kFollowOnTime);
  }
  // The inactive info layer is what UpdateKizunaUp and SkipKizunaUp take as the sign that the
  // entry motion is still running, so it must be reset for each window.
  win.kizunaWinFront->GetNode().SetActive(false);
  win.kizunaWinInfo->GetNode().SetActive(false);
  RenderTextureChara& preview = *screen_.kizunaWinChara;
  preview.GetNode().SetActive(false);
  preview.StopVoice();
  preview.Setup(0, 0, ActKey::INVALID);
  SoundManager::Play("prd_se_result_bond_levelup_window");
  screen_.StopResultVoice();
}

// Runs straight from the start place at t = 0 to the neck's height and the near distance at t = 1;
// t = 0.5 gives z 4.55. The height is read anew on each call, so the camera follows a neck that
// moves during the zoom.
void BondWindow::PlaceCamera(float t) const {
  const ResultState& s = screen_.s;
  screen_.kizunaWinChara->SetCameraPosition(
      {0, kCameraStart.y + (s.kizunaWinChrY - kCameraStart.y) * t, kCameraStart.z - kZoomDepth * t});
}

void BondWindow::UpdateKizunaUp() {
  ResultState& s = screen_.s;
  WindowGUI& win = *screen_.win;
  RenderTextureChara& preview = *screen_.kizunaWinChara;
  if (InSegment(*win.kizunaWinWhite, AmimeType::START) && !win.kizunaWinWhite->IsPlaying()) {
    win.kizunaWinWhite->PlayAnimation(AmimeType::LOOP);
  }
  // Holds everything back until the back layer has opened. Starting LOOP takes it out of START, so
  // the character is set up once per window.
  if (InSegment(*win.kizunaWinBack, AmimeType::START)) {
    if (win.kizunaWinBack->IsPlaying()) return;
    win.kizunaWinBack->PlayAnimation(AmimeType::LOOP);
    preview.GetNode().SetActive(true);
    preview.Setup(s.kizunaWinId, 0, ActKey::GACHA_ST, s.kizunaWinCloth, s.kizunaWinLongSkirt, false,
                  {this, &BondWindow::CbKizunaUpChara}, false, nullptr, kEntrySkip,
                  Callback<>(this, [this] { screen_.s.kizunaWinCharaVoice = true; }), false, false, false);
    s.kizunaWinTime = 0;
    s.kizunaWinChrY = kStartHeight;
    PlaceCamera(0);
    return;
  }
  if (win.kizunaWinInfo->GetNode().IsActive()) {
    // The neck is followed only during the entry motion. In the loop that comes after it the last
    // height stays, so the camera does not sway with the character.
    if (preview.IsCurrentAnimation(ActKey::GACHA_ST)) s.kizunaWinChrY = preview.GetNodePos("j_neck").y + kNeckMargin;
    s.kizunaWinTime = std::clamp(s.kizunaWinTime + kZoomPerSecond * TimeManager::DeltaTime(), 0.0F, 1.0F);
    PlaceCamera(s.kizunaWinTime);
    // The voice may be ready before the information shows, so the flag keeps it waiting until
    // then; clearing it makes the line play once.
    if (s.kizunaWinCharaVoice) {
      preview.PlayVoice(VOICE_TYPE::KUP01);
      s.kizunaWinCharaVoice = false;
    }
    return;
  }
  // AnimationTime is a fraction of the length: with 4 seconds at 0.8, 0.8 seconds remain and the
  // information opens. The test on the length keeps a motion of length 0 from counting as
  // finished. Once the information is active, the branch above returns first, so this acts once.
  const float length = preview.AnimationLength();
  if (length > 0 && length * (1 - preview.AnimationTime()) < kNearEnd) SkipKizunaUp();
}

void BondWindow::CbKizunaUpChara() {
  RenderTextureChara& preview = *screen_.kizunaWinChara;
  screen_.s.kizunaWinChrY = preview.GetNodePos("j_neck").y + kNeckMargin;
  preview.SetAnimation(ActKey::GACHA_LP, true);
  // The information may already be open through a tap or the check near the motion's end; a second
  // SkipKizunaUp would then count as another tap and could close the window.
  if (!screen_.win->kizunaWinInfo->GetNode().IsActive()) SkipKizunaUp();
}

// The stages in order: open the information, end its opening early or go to LOOP, show the items,
// then close. A call during the closing does nothing, so repeated taps cannot restart it.
void BondWindow::SkipKizunaUp() {
  ResultState& s = screen_.s;
  WindowGUI& win = *screen_.win;
  CguiAECtrl& info = *win.kizunaWinInfo;
  if (!info.GetNode().IsActive()) {
    win.kizunaWinFront->GetNode().SetActive(true);
    info.GetNode().SetActive(true);
    win.kizunaWinFront->PlayAnimation(AmimeType::START);
    info.PlayAnimation(AmimeType::START);
    return;
  }
  if (InSegment(info, AmimeType::END)) return;
  if (InSegment(info, AmimeType::START)) {
    if (info.IsPlaying()) {
      info.ForceEnd();
    } else {
      info.PlayAnimation(AmimeType::LOOP);
    }
    return;
  }
  if (!s.kizunaWinItem.empty()) {
    GetItemWindowCtrl& window = CanvasManager::HdlGetItemWindowCtrl();
    const GetItemWindowCtrl::WordingCallback caption = [](const GetItemWordingCallbackParam& item) {
      return PrjUtil::MakeMessage("獲得" + (item.itemStaticBase ? item.itemStaticBase->GetName() : std::string()));
    };
    // The exchange empties the list as it hands the items over, so the next call passes this
    // branch and closes the window; otherwise the item window would open again on each tap.
    window.Setup(std::exchange(s.kizunaWinItem, {}),
                 {.strCharaCb = caption, .strPhotoCb = caption, .strItemCb = caption});
    window.Open();
    return;
  }
  if (!info.IsPlaying()) {
    for (CguiAECtrl* layer : {&*win.kizunaWinWhite, &*win.kizunaWinBack, &*win.kizunaWinFront, &info}) {
      layer->PlayAnimation(AmimeType::END);
    }
  } else {
    info.ForceEnd();
  }
}

// Can answer true twice for one window: first when the back layer has ended and the preview is
// still active, then when the white layer has ended. Hiding the preview makes the first answer
// come only once.
bool BondWindow::FinishClosing() {
  WindowGUI& win = *screen_.win;
  if (!Shown() || !InSegment(*win.kizunaWinWhite, AmimeType::END)) return false;
  if (!win.kizunaWinWhite->IsPlaying()) {
    win.kizunaWindow->SetActive(false);
    return true;
  }
  if (!win.kizunaWinBack->IsPlaying() && screen_.kizunaWinChara->GetNode().IsActive()) {
    screen_.kizunaWinChara->GetNode().SetActive(false);
    return true;
  }
  return false;
}

void BondWindow::Step(bool ready) {
  const bool closed = FinishClosing();
  // `closed` may be true while the window is still on screen, which lets the next character start
  // under the fading white layer. FinishClosing has to run first, as StartKizunaUp puts the layers
  // back into START and the END that it looks for is gone.
  if (ready && (!Shown() || closed) && screen_.s.rankup == 0 && SlotsRemain()) {
    StartKizunaUp();
    return;
  }
  if (Shown()) {
    // Not tied to `ready`, so a window that is already up keeps running when the rest of the
    // screen is not.
    UpdateKizunaUp();
  } else if (ready && !SlotsRemain() && screen_.s.rankup == 0) {
    screen_.TouchInFront(false);
  }
}

}  // namespace battle::result

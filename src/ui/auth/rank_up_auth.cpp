/*
 * Plays the presentation of a friend's new star in two stages. Setup starts the sound, the glow,
 * the banner, the stars and the figure; PlayUntilTouched then waits for the figure, for a tap or
 * the back key, and for the way out. The figure is kept in `rtc` and destroyed by Teardown, at the
 * latest by the destructor, so whatever waits on it holds a Ref of its own and checks it before
 * use.
 */
#include "ui/auth/rank_up_auth.h"

#include <limits>

#include "core/sound/sound_manager.h"
#include "data/chara/chara_motion_define.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "render/chara/face_pack_data.h"
#include "render/render_texture/render_texture_chara.h"

namespace {

using AmimeType = CguiAECtrl::AmimeType;
using ActKey = CharaMotionDefine::ActKey;

constexpr float kFieldOfView = 18;
constexpr int kFigureSiblingIndex = 1;
constexpr std::string_view kSmile = "FACE_SMILE_2_B";

bool BackKeyPressed() { return platform::Input::Current().WasPressed(platform::Key::Back); }

void ShowAndLoop(CguiAECtrl& ae) {
  ae.GetNode().SetActive(true);
  ae.PlayStartThenLoop();
}

// Its END, after which it hides itself.
void PlayOut(CguiAECtrl& ae) {
  // Captured by itself and checked later, as the node may be gone by the time END finishes.
  const Ref<Node> node = ae.GetNode();
  ae.PlayAnimation(AmimeType::END, Unowned([node] {
                     if (node) node->SetActive(false);
                   }));
}

}  // namespace

RankUpSize RankUpSizeOf(float verticalScale) {
  // The tolerance is the smallest positive float, far below the spacing of floats near 1, so 1
  // alone passes: 1.01 gives SIZE_L and 0.99 gives SIZE_S.
  if (std::abs(verticalScale - 1) <= std::numeric_limits<float>::denorm_min()) return RankUpSize::SIZE_M;
  return verticalScale > 1 ? RankUpSize::SIZE_L : RankUpSize::SIZE_S;
}

std::string RankUpStarVariant(int star, int rank) {
  // At rank 4, stars 0 to 2 are NORMAL, 3 is ADD, and 4 and 5 are BLANK.
  if (star < rank - 1) return "NORMAL";
  return star == rank - 1 ? "ADD" : "BLANK";
}

RankUpAuth::RankUpAuth(Node& root) : gui_(root) {}

RankUpAuth::~RankUpAuth() { Teardown(); }

void RankUpAuth::Setup(int charaId, SIZE size, int layer) {
  SoundManager::Play("prd_se_friends_rankup");
  ShowAndLoop(*gui_.AEImage_Bg);
  ShowAndLoop(*gui_.AEImage_Back);
  CguiAECtrl& banner = *gui_.AEImage_RankUp;
  banner.GetNode().SetActive(true);
  if (const auto* variants = banner.GetNode().Peek<CguiReplaceAECtrl>()) {
    variants->Replace(size == SIZE::SIZE_L ? "L" : size == SIZE::SIZE_M ? "M" : "S");
  }
  banner.PlayStartThenLoop();

  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(charaId);
  // Without the friend's data, rank 0 makes the stars BLANK, and the fallback below shows all six
  // places.
  const int rank = chara && chara->dynamicData ? chara->dynamicData->rank : 0;
  const int rankHigh = chara && chara->staticData ? chara->staticData->baseData.rankHigh : kStarCount;
  for (int i = 0; i < Count(gui_.AEImage_StarAll); ++i) {
    CguiAECtrl& star = *gui_.AEImage_StarAll.at(i).AEImage;
    gui_.AEImage_StarAll.at(i).root->SetActive(i < rankHigh);
    if (const auto* variants = star.GetNode().Peek<CguiReplaceAECtrl>()) variants->Replace(RankUpStarVariant(i, rank));
    star.PlayStartThenLoop();
  }

  // A repeated Setup would otherwise leave the earlier figure standing beside the new one.
  if (rtc) rtc->GetNode().Destroy();
  RenderTextureChara& figure = RenderTextureChara::Create(gui_.RenderTexture);
  figure.postion = {0, 0};
  figure.fieldOfView = kFieldOfView;
  figure.GetNode().SetSiblingIndex(kFigureSiblingIndex);
  rtc = figure;
  // The callbacks capture this copy instead of `this`, so they stay with their own figure even if
  // `rtc` is replaced.
  const Ref<RenderTextureChara> held = rtc;
  if (chara) {
    figure.Setup(*chara, layer, ActKey::JOY, false, Unowned([held] {
      if (held) held->SetAnimation(ActKey::SCENARIO_STAND_BY, true);
    }));
  } else {
    figure.Setup(charaId, layer, ActKey::JOY, 0, false, false, Unowned([held] {
                   if (held) held->SetAnimation(ActKey::SCENARIO_STAND_BY, true);
                 }));
  }
  figure.StartRoutine(SetFacePack());
}

Routine RankUpAuth::SetFacePack() {
  // Copied before the wait, during which Setup or Teardown may change `rtc`.
  const Ref<RenderTextureChara> figure = rtc;
  if (!figure) co_return;
  co_await figure->SetupFinished();
  if (figure) figure->SetFacePack(FacePackData::Id2PackData(std::string(kSmile)));
}

void RankUpAuth::Teardown() {
  if (rtc) rtc->GetNode().Destroy();
  // Makes a second Teardown, such as the destructor's, do nothing.
  rtc = nullptr;
}

Routine RankUpAuth::PlayUntilTouched(Callback<> onShown, Shared<bool> touched) {
  if (rtc) co_await rtc->SetupFinished();
  // The flag is cleared after this, so a tap made while the figure was being set up does not end
  // the presentation early.
  if (onShown) onShown();
  *touched = false;
  co_await Until([touched] { return std::exchange(*touched, false) || BackKeyPressed(); });
  for (const Ref<CguiAECtrl>& ae : {gui_.AEImage_Back, gui_.AEImage_RankUp, gui_.AEImage_Bg}) PlayOut(*ae);
  for (const Star& star : gui_.AEImage_StarAll) star.AEImage->PlayAnimation(AmimeType::END);
  const Ref<Node> back = gui_.AEImage_Back->GetNode();
  // PlayOut hides the glow when its END is over, which ends this wait; so does the loss of the
  // node.
  co_await While([back] { return back && back->IsActive(); });
}

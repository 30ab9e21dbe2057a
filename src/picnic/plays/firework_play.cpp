// The fireworks: the picnic sheets and their seats, the launches of a cycle of six small fireworks and a pattern
// one, and the seated watchers' reactions as they burst.
#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "picnic/plays/field_plays.h"
#include "picnic/plays/play_rules.h"
#include "picnic/scene/picnic_effect_names.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/face_pack_data.h"
#include "render/effects/effect_data.h"

namespace picnic {

namespace {

using enum CharaMotionDefine::ActKey;

// The faces of the reactions, by emotion.
const std::array<std::vector<std::string>, 3> emoFaceName{{{"FACE_SMILE_1_B"},
                                                           {"FACE_SMILE_1_B", "FACE_SMILE_2_A", "FACE_SMILE_4_B"},
                                                           {"FACE_NOWAY_4_C", "FACE_NOWAY_1_B", "FACE_NOWAY_1_D"}}};
// The face a watcher returns to once its reaction has run out.
constexpr const char* kWatchingFace = "FACE_SMILE_1_A";
constexpr float kFirstLaunch = 2;
// Small fireworks follow each other after 1 to 2.5 seconds; after the pattern firework the pause
// is 2.5 to 3 seconds.
constexpr float kGapLeast = 1;
constexpr float kGapMore = 1.5F;
constexpr float kCycleGap = 2.5F;
constexpr float kCycleMore = 0.5F;
constexpr float kSmallBurst = 1.5F;
constexpr float kPatternBurst = 2;
constexpr float kFaceLeast = 1;
constexpr float kFaceMore = 0.5F;
// The two sheets lie to either side of the centre.
constexpr float kSheetApart = 1.8F;

// Turns the sheet to the sky point, then slides it along its own right-hand axis. The slide
// changes the direction to that point, so the sheet is turned once more.
void Place(Node& sheet, Vec3 centre, Vec3 sky, float shift) {
  sheet.SetLocalPosition(centre);
  sheet.LookAt(sky);
  if (shift == 0) return;
  sheet.SetPosition(sheet.Position() + sheet.Right() * shift);
  sheet.LookAt(sky);
}

}  // namespace

void FireWork::ClearSheets() {
  for (Shared<EffectData>& sheet : sheetEff) PropField::Destroy(sheet);
  sheetEff.clear();
}

// Matches the number of sheets to the friends present and rebuilds the seat positions on every
// step. It needs state.fwPos, which Advance tests first.
void FireWork::Seat() {
  PicnicState& state = field_.state();
  // With no friends there is never a sheet, so this resets the timer on every step and no firework
  // goes up. The first one follows 2 seconds after somebody is there.
  if (sheetEff.empty()) {
    fwCnt = 0;
    fwTim = kFirstLaunch;
  }
  const int v = static_cast<int>(std::ranges::count_if(
      state.charaList, [](const Shared<CharaCtrl>& cc) { return cc->hid > 0 && cc->hdl && cc->hdl->IsModelActive(); }));
  state.sheetPos.clear();
  const Vec3 sky = state.fwPos->Position();
  const Vec3 centre = field_.Centre(0);
  // None for 0 friends, one sheet for 1 to 3, two from 4 on.
  const size_t wanted = v >= 4 ? 2 : (v >= 1 ? 1 : 0);
  while (sheetEff.size() > wanted) {
    PropField::Destroy(sheetEff.front());
    sheetEff.erase(sheetEff.begin());
  }
  while (sheetEff.size() < wanted) {
    Shared<EffectData> sheet = field_.NewEffect(sheetEffName);
    if (!sheet) break;
    sheetEff.push_back(std::move(sheet));
  }
  // A sheet that could not be made leaves the seat list empty for this step; the next step tries
  // again.
  if (sheetEff.size() < wanted) return;
  // With no sheet wanted there is none to read the scale from.
  const Vec3 scale = wanted > 0 ? sheetEff[0]->effectObject->LocalScale() : Vec3(1);
  const Sheets seats = SheetSeats(v, scale);
  for (size_t i = 0; i < sheetEff.size(); ++i) {
    Node& sheet = *sheetEff[i]->effectObject;
    Place(sheet, centre, sky, wanted == 2 ? (i == 0 ? kSheetApart : -kSheetApart) : 0);
    // Seats are given in the sheet's own space and stored in world space, the first sheet's before
    // the second's.
    for (const Vec3& seat : i == 0 ? seats.first : seats.second) state.sheetPos.push_back(sheet.TransformPoint(seat));
  }
}

void FireWork::Launch() {
  PicnicState& state = field_.state();
  RandomSource& random = field_.random();
  fwTim -= field_.dt();
  if (fwTim > 0) return;
  // The next gap and the count are set before the effect is made, so a launch whose effect fails
  // is skipped and not retried at once.
  fwTim = kGapLeast + random.Range(0.0F, kGapMore);
  fwCnt += 1;
  // The launch keeps its number here, because the pattern firework sets fwCnt back to 0 below
  // while BurstOf still needs the number at the burst.
  FirWrk launch{.no = fwCnt};
  std::string name;
  std::string sound;
  if (fwCnt < kPatternLaunch) {
    name = fwSmlEffName[random.Range(0, static_cast<int>(fwSmlEffName.size()))];
    launch.time = kSmallBurst;
    sound = "prd_se_picnic_fireworks_normal";
  } else {
    fwTim = kCycleGap + random.Range(0.0F, kCycleMore);
    fwCnt = 0;
    if (!state.fwEffName.empty()) name = random.Pick(state.fwEffName);
    launch.time = kPatternBurst;
    sound = "prd_se_picnic_fireworks_pattern";
  }
  launch.eff = field_.NewEffect(name);
  if (!launch.eff) return;
  Node& node = *launch.eff->effectObject;
  node.SetPosition(state.fwPos->Position());
  node.SetRotation(state.fwPos->Rotation());
  node.SetLocalScale(state.fwPos->LocalScale());
  fwEff.push_back(std::move(launch));
  SoundManager::Play(sound);
}

// Runs on every step, with burst 0 when nothing went off, because the reaction faces must run out
// in between. Only friends in the looping sitting motion count as watchers.
void FireWork::React(int burst) {
  const float dt = field_.dt();
  std::vector<Player> watchers;
  for (const Player& p : field_.Players(GameType::FireWork, false)) {
    if (p.model->IsLoopAnimation() && p.model->IsCurrentAnimation(PIC_SITTING_DOWN)) watchers.push_back(p);
  }
  for (const Player& p : watchers) {
    if (p.cc->fw <= 0) continue;
    p.cc->fw -= dt;
    // The plain face is set once, on the step where the timer crosses zero.
    if (p.cc->fw <= 0) p.model->SetFacePackData(FacePackData::Id2PackData(kWatchingFace));
  }
  if (burst == 0) return;
  RandomSource& random = field_.random();
  const Burst kind = burst == 2 ? Burst::kAll : Burst::kSome;
  const int n = Reacting(kind, static_cast<int>(watchers.size()), random.Range(0, 2));
  for (int i = 0; i < n && !watchers.empty(); ++i) {
    const int at = random.Range(0, static_cast<int>(watchers.size()));
    const Player p = watchers[at];
    // A drawn watcher leaves the list, so nobody reacts twice to one burst.
    watchers.erase(watchers.begin() + at);
    // A partial reaction uses emotion 0; when all react, each watcher draws 1 or 2.
    const int e = kind == Burst::kSome ? 0 : random.Range(1, 3);
    if (Shared<EffectData> emo = field_.NewEffect(emoEffName[e])) {
      emo->effectObject->SetPosition(p.model->GetNodePos("j_head"));
      emo->effectObject->SetEuler(Vec3(0));
      emoEff.push_back(std::move(emo));
    }
    p.model->enabledFaceMotion = false;
    p.model->SetFacePackData(FacePackData::Id2PackData(random.Pick(emoFaceName[e])));
    p.cc->fw = kFaceLeast + random.Range(0.0F, kFaceMore);
  }
}

void FireWork::Advance() {
  PicnicState& state = field_.state();
  if (!state.fwPos) {
    ClearSheets();
  } else {
    // Seat goes before Launch, as it may restart the cycle and its timer.
    Seat();
    Launch();
  }
  int burst = 0;
  const float dt = field_.dt();
  std::erase_if(fwEff, [&](FirWrk& f) {
    if (!state.fwPos || !f.eff || f.eff->IsFinishByAnimation()) {
      PropField::Destroy(f.eff);
      return true;
    }
    // The time passes zero once, so a firework sets off one reaction although its effect plays on.
    // Of several bursts in one step the strongest counts: 2 wins over 1.
    if (f.time > 0) {
      f.time -= dt;
      if (f.time <= 0) burst = std::max(burst, static_cast<int>(BurstOf(f.no)));
    }
    return false;
  });
  React(burst);
  std::erase_if(emoEff, [&state](Shared<EffectData>& e) {
    if (state.fwPos && e && !e->IsFinishByAnimation()) return false;
    PropField::Destroy(e);
    return true;
  });
}

void FireWork::Clear() {
  ClearSheets();
  for (FirWrk& f : fwEff) PropField::Destroy(f.eff);
  fwEff.clear();
  for (Shared<EffectData>& e : emoEff) PropField::Destroy(e);
  emoEff.clear();
  // Seat sets the real first delay once it finds no sheets.
  fwCnt = 0;
  fwTim = 0;
}

}  // namespace picnic

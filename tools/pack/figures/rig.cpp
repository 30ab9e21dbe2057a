/*
 * Adds named poses up into one Pose and decides which clip plays each motion. AddSum splits a sum
 * into terms and AddPose adds one term, calling AddSum again where a pose uses others, so
 * everything lands in the one Pose that PoseOf began. A fault in the authored text goes to Fail at
 * the YAML node it came from, and Fail does not return.
 */
#include "tools/pack/figures/rig.h"

#include <fnmatch.h>

#include "data/chara/chara_motion_define.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"

namespace figures {
namespace {

// Depth 0 is the sum that was asked for, so 16 nested uses pass and the 17th is taken for a cycle.
constexpr int kDeepestUse = 16;
// A mirror across x = 0 keeps a turn about x and reverses the other two: 10 20 30 becomes 10 -20
// -30.
const Vec3 kMirroredTurn(1, -1, -1);

}  // namespace

Rig::Rig(Job& job, const std::string& file)
    : file_(job.ReadYaml(file)), faces_(job.ReadYaml(file_.At("faces").Text())["faces"]), skeleton_(file_.At("bones")) {
  file_.RequireOnly({"number", "faces", "bones", "poses", "clips"});
}

Pose Rig::PoseOf(std::string_view sum, const Yaml& place) const {
  Pose pose;
  AddPose(pose, "rest", false, place, 0);
  AddSum(pose, sum, false, place, 0);
  return pose;
}

void Rig::AddSum(Pose& pose, std::string_view sum, bool mirrored, const Yaml& place, int depth) const {
  if (depth > kDeepestUse) place.Fail("a pose uses itself");
  for (const std::string_view term : SplitViews(sum, "+")) {
    const bool flips = term.starts_with('~');
    // Two mirrors cancel, so "~lean" inside a mirrored pose is added as written. A plain "rest" is
    // skipped because PoseOf has already added it.
    if (!term.empty() && term != "rest") AddPose(pose, term.substr(flips ? 1 : 0), mirrored != flips, place, depth);
  }
}

void Rig::AddPose(Pose& pose, std::string_view name, bool mirrored, const Yaml& place, int depth) const {
  const Yaml* entries = file_["poses"].Find(name);
  if (!entries) {
    if (!faces_.Find(name)) place.Fail("there is no pose or face \"{}\"", name);
    // Faces do not add up: the last one named wins.
    pose.face = name;
    return;
  }
  // Limbs are written as for the right side.
  const auto turn = [&](const std::string& bone, const Yaml& entry) {
    // The skeleton's full name is the key, so "arm_r" and "j_arm_r" add to the same turn.
    const std::string& own = skeleton_.Bones()[skeleton_.At(mirrored ? OtherSide(bone) : bone, entry)].name;
    // A left bone flips even in an unmirrored pose. Mirrored, an entry for "arm_l" lands on the
    // right arm unflipped, while a bone without a side stays itself and flips.
    const bool flips = own.ends_with("_l") || (mirrored && !own.ends_with("_r"));
    pose.turns[own] += ReadVector(entry) * (flips ? kMirroredTurn : Vec3(1));
  };
  for (const Yaml& entry : entries->Entries()) {
    if (entry.key == "use") {
      AddSum(pose, entry.Text(), mirrored, entry, depth + 1);
    } else if (entry.key == "move") {
      pose.move += ReadVector(entry) * Vec3(mirrored ? -1 : 1, 1, 1);
    } else if (entry.key == "stretch") {
      pose.stretch += ReadVector(entry);
    } else if (skeleton_.Find(entry.key) >= 0) {
      turn(entry.key, entry);
    } else {
      // The bare name is no bone, so it stands for both sides; a misspelt one fails here.
      turn(entry.key + "_r", entry);
      turn(entry.key + "_l", entry);
    }
  }
}

std::set<std::string> Rig::TurnedBones() const {
  // The pelvis is in from the start, as a pose can move or stretch it without turning it.
  std::set<std::string> bones{std::string(kPelvis)};
  for (const Yaml& pose : file_["poses"].Entries()) {
    for (const auto& [bone, turn] : PoseOf(pose.key, pose).turns) bones.insert({bone, OtherSide(bone)});
  }
  return bones;
}

std::vector<Rig::Assignment> Rig::Assignments() const {
  using CharaMotionDefine::ActKey;
  struct Choice {
    int closeness = -1;
    std::string clip;
  };
  std::vector<Choice> choices(ToInt(ActKey::ARRAY_MAX));
  std::vector<Assignment> named;
  for (const Yaml& clip : Clips().Entries()) {
    // A clip that code plays by a name of its own, as a production does.
    for (const Yaml& name : clip["names"].Words()) named.push_back({name.text, ClipName(clip)});
    for (const Yaml& pattern : clip["for"].Words()) {
      const bool exact = pattern.Text().find_first_of("*?[") == std::string::npos;
      // The longer pattern is the closer one: "RUN_*" (5) beats "R*" (2), and an exact name beats
      // both.
      const int closeness = exact ? std::numeric_limits<int>::max() : static_cast<int>(pattern.text.size());
      bool fits = false;
      for (int key = 1; key < ToInt(ActKey::ARRAY_MAX); ++key) {
        if (fnmatch(pattern.text.c_str(), EnumName(static_cast<ActKey>(key)).c_str(), 0) != 0) continue;
        fits = true;
        // Of two equally close patterns, the one listed first stays.
        if (closeness > choices[key].closeness) choices[key] = {closeness, ClipName(clip)};
      }
      if (!fits) pattern.Fail("no motion is called {}", pattern.text);
    }
  }

  std::vector<Assignment> assignments;
  std::vector<std::string> missing;
  for (int key = 1; key < ToInt(ActKey::ARRAY_MAX); ++key) {
    assignments.push_back({EnumName(static_cast<ActKey>(key)), choices[key].clip});
    if (choices[key].clip.empty()) missing.push_back(assignments.back().name);
  }
  if (!missing.empty()) Clips().Fail("no clip is for {}", fmt::join(missing, " "));
  Append(assignments, named);
  return assignments;
}

}  // namespace figures

/*
 * Turns a row of keyed poses into the tracks of a clip. ComposeClip reads the keys as beats,
 * checks their number and order, and then samples the same beats twice: once for the bones,
 * through TrackOf, and once for the face flags. A bone's track has a key for each beat unless it
 * holds still, while a flag's track has stepped keys that lead the body, with blinks laid over
 * them. The checks come first because both samplers rely on a first beat at 0 and on times that
 * never go back.
 */
#include "tools/pack/figures/clip_composer.h"

#include "engine/base/collections.h"
#include "tools/pack/figures/surface.h"

namespace figures {
namespace {

using anim::Ease;

constexpr float kBlinkSeconds = 0.11F;
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"in", Ease::kIn}, {"out", Ease::kOut}, {"linear", Ease::kLinear}, {"back", Ease::kBackOut}};

struct Beat {
  float time = 0;
  Pose pose;
  Ease ease = Ease::kInOut;
};

// A missing word gives kInOut. Fail must not return here, since the last line reads through the
// pointer.
Ease ReadEase(const std::vector<Yaml>& words, std::size_t index) {
  if (index >= words.size()) return Ease::kInOut;
  const auto* ease = FindWhere(kEases, [&](const auto& named) { return named.first == words[index].Text(); });
  if (!ease) words[index].Fail("there is no easing \"{}\"", words[index].text);
  return ease->second;
}

// "seconds pose [ease]".
Beat ReadBeat(const Rig& rig, const Yaml& item) {
  const std::vector<Yaml> words = item.Words();
  if (words.size() != 2 && words.size() != 3) item.Fail("a key is a time, a pose and perhaps an easing");
  return {words[0].Float(), rig.PoseOf(words[1].Text(), item), ReadEase(words, 2)};
}

// Rounded, which halves the text of a clip.
template <class Vector>
std::vector<float> Numbers(Vector vector) {
  // Four decimals: 0.123456 becomes 1235 steps and then 0.1235. TrackOf compares the rounded
  // numbers, so poses that differ by less can count as equal.
  constexpr float kSteps = 10000;
  std::vector<float> numbers;
  for (int part = 0; part < vector.length(); ++part) numbers.push_back(std::round(vector[part] * kSteps) / kSteps);
  return numbers;
}

template <class ValueOf>
anim::Track TrackOf(std::string path, std::string property, const std::vector<Beat>& beats, ValueOf valueOf) {
  anim::Track track{std::move(path), std::move(property)};
  for (const Beat& beat : beats) track.keys.push_back({beat.time, Numbers(valueOf(beat.pose)), beat.ease});
  // A value that holds still keeps only its first key. The test is also true of an empty list, so
  // `beats` must hold at least one.
  if (std::ranges::all_of(track.keys, [&](const anim::Key& key) { return key.value == track.keys[0].value; })) {
    track.keys.resize(1);
  }
  return track;
}

// The client blends from the last motion by writing to the bones, so a clip keys even those that it holds still.
void AddBoneTracks(const Rig& rig, const std::vector<Beat>& beats, std::vector<anim::Track>& tracks) {
  const Skeleton& skeleton = rig.GetSkeleton();
  const std::set<std::string> turned = rig.TurnedBones();
  for (int bone = 0; bone < Count(skeleton.Bones()); ++bone) {
    const std::string& name = skeleton.Bones()[bone].name;
    const auto add = [&](const char* property, auto valueOf) {
      tracks.push_back(TrackOf(skeleton.Path(bone), property, beats, valueOf));
    };
    if (name == kPelvis || name.starts_with("j_weapon")) {
      add("position", [&](const Pose& pose) { return skeleton.LocalPosition(bone, pose) * kMetresPerUnit; });
    }
    if (name == kPelvis) {
      // As angles, so that she can spin all the way round between two keys.
      add("euler", [&](const Pose& pose) { return pose.turns.contains(name) ? pose.turns.at(name) : Vec3(); });
      add("scale", [&](const Pose& pose) { return skeleton.LocalScale(bone, pose); });
    } else if (turned.contains(name)) {
      add("rotation", [&](const Pose& pose) {
        // Taken apart by name into x, y, z, w, because glm's own constructor puts w first.
        const Quat rotation = skeleton.LocalRotation(bone, pose);
        return Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
      });
    }
  }
}

// Faces change in steps, since anything between a weight and kFlagAtRest would be read as a weight.
void AddFaceTracks(const Rig& rig, const std::vector<Beat>& beats, const std::vector<float>& blinks,
                   std::vector<anim::Track>& tracks) {
  for (const FaceFlag& flag : kFaceFlags) {
    const auto scaleOf = [&](const Expression& face) {
      // Each axis carries one shape as 1 plus its weight: for flag_eye_a, eye_close at 1 gives (2,
      // 1, 1). A flag with two shapes leaves z at 1.
      Vec3 scale(1);
      for (int part = 0; part < flag.shapeCount; ++part) scale[part] += face.weights[flag.firstShape + part];
      return Numbers(scale);
    };
    // Sorted by time, and a later write at the same time replaces the earlier one, so a blink at 0
    // takes the place of the first face.
    std::map<float, std::vector<float>> scales;
    for (int index = 0; const Beat& beat : beats) {
      // The face leads the body into a pose.
      const float time = index == 0 ? 0 : Lerp(beats[index - 1].time, beat.time, 0.4F);
      scales[time] = beat.pose.face.empty() ? Numbers(Vec3(kFlagAtRest)) : scaleOf(rig.FaceOf(beat.pose));
      ++index;
    }
    for (const float blink : flag.name.starts_with("flag_eye") ? blinks : std::vector<float>()) {
      Expression shut;
      shut.weights[ToInt(FaceShape::eye_close)] = 1;
      // The face that is in force when the lids open again. It is looked up before the shut lids
      // are written, or the search could find those instead. An entry at or before this time
      // exists, since the first beat is at 0 and no blink is negative.
      const std::vector<float> afterwards = std::prev(scales.upper_bound(blink + kBlinkSeconds))->second;
      scales[blink + kBlinkSeconds] = afterwards;
      // `shut` has no weight but eye_close, so the other eye flags go to a scale of 1 and a smile
      // or a wink does not add to the blink.
      scales[blink] = scaleOf(shut);
    }

    anim::Track track{fmt::format("root/{}", flag.name), "scale"};
    for (const auto& [time, scale] : scales) {
      if (track.keys.empty() || track.keys.back().value != scale) track.keys.push_back({time, scale, Ease::kStep});
    }
    // A flag that stays at rest for the whole clip gets no track; a single key with weights is
    // kept.
    if (track.keys.size() > 1 || track.keys[0].value[0] != kFlagAtRest) tracks.push_back(std::move(track));
  }
}

}  // namespace

anim::ClipData ComposeClip(const Rig& rig, const Yaml& row) {
  row.RequireOnly({"for", "names", "keys", "loop", "blink"});
  std::vector<Beat> beats = Select(row.At("keys").Items(), [&](const Yaml& item) { return ReadBeat(rig, item); });
  const Yaml* loop = row.Find("loop");
  // Counted before the loop adds its closing beat, so a loop does not make up for a missing second
  // key.
  if (beats.size() < 2 || beats[0].time != 0) row.Fail("a clip has at least two keys, the first at 0");
  // "seconds [ease]": when it is back at its first pose.
  if (loop) {
    const std::vector<Yaml> words = loop->Words();
    beats.push_back({words.at(0).Float(), beats[0].pose, ReadEase(words, 1)});
  }
  // Equal times pass. This comes after the closing beat is added, so a loop that ends before the
  // last key fails too.
  if (!std::ranges::is_sorted(beats, {}, &Beat::time)) row.Fail("the keys are out of order");
  const std::vector<float> blinks = row["blink"].Floats();
  if (std::ranges::any_of(blinks, [](float time) { return time < 0; })) row.Fail("a blink comes before the start");

  anim::ClipData clip{.length = beats.back().time, .loop = loop != nullptr};
  AddBoneTracks(rig, beats, clip.tracks);
  AddFaceTracks(rig, beats, blinks, clip.tracks);
  return clip;
}

}  // namespace figures

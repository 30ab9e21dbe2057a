// "<any>.productions.yaml": cut-scenes by name, in the short form of docs/content-stages.md.
#include "engine/animation/clip.h"
#include "engine/base/collections.h"
#include "render/production/auth_params.h"
#include "render/production/auth_post_effect_param.h"
#include "render/production/auth_request.h"
#include "tools/pack/converter.h"
#include "tools/pack/field_encoder.h"
#include "tools/pack/scope.h"
#include "tools/pack/templates/template_compiler.h"

namespace {

// One key of the camera. Director spreads its fields over four tracks, which therefore share the
// frame and the ease.
struct Shot {
  int frame = 0;
  Vec3 position;
  Vec3 aim;
  float focalLength = 35;
  anim::Ease ease = anim::Ease::kInOut;
  float twist = 0;
  RECORD(frame, position, aim, focalLength, ease, twist);
};

struct Step {
  int frame = 0;
  Vec3 position;
  float yaw = 0;
  anim::Ease ease = anim::Ease::kLinear;
  RECORD(frame, position, yaw, ease);
};

NAMED_ENUM(Playing, kOnce, kLoop);

struct Motion {
  int frame = 0;
  std::string name;
  Playing playing = Playing::kOnce;
  RECORD(frame, name, playing);
};

struct Role {
  std::string model;
  std::vector<Step> path;
  std::vector<Motion> motions;
  RECORD(model, path, motions);
};

// An effect or a sound.
struct Cue {
  int frame = 0;
  std::string name;
  Vec3 position;
  RECORD(frame, name, position);
};

// What remains of a production once post and template are taken out.
struct Script {
  int frames = 0;
  std::vector<Shot> camera;
  std::vector<Role> cast;
  std::vector<Cue> effects;
  std::vector<Cue> sounds;
  RECORD(frames, camera, cast, effects, sounds);
};

float SecondsOf(int frame) { return static_cast<float>(frame) * AbstractAuthParam::kSecondsPerFrame; }

// Puts the clip and the nodes of one production together.
class Director {
 public:
  // The camera is made of four nodes. Focal length and twist are single numbers, each carried in
  // the scale.y of a node of its own.
  explicit Director(const Script& script) {
    clip_.length = SecondsOf(script.frames);
    AddTrack("CAM_camera1___", "position", script.camera, &Shot::position);
    AddTrack("CAM_camera1_aim___", "position", script.camera, &Shot::aim);
    AddTrack("CAM_camera1_focallength___", "scale.y", script.camera, &Shot::focalLength);
    AddTrack("CAM_camera1_twist___", "scale.y", script.camera, &Shot::twist);
    for (const Role& role : script.cast) AddRole(role);
    for (const Cue& effect : script.effects) {
      // The event carries only the node's name, and the node carries the position.
      const std::string locator = effect.name + "__1";
      nodes_.emplace(locator, effect.position);
      clip_.events.push_back({SecondsOf(effect.frame), AuthEvent::kEffect, locator});
    }
    for (const Cue& sound : script.sounds)
      clip_.events.push_back({SecondsOf(sound.frame), AuthEvent::kSound, sound.name});
  }

  // As JSON, which is YAML too.
  std::string Template() const {
    const auto child = [](const auto& node) {
      return fmt::format("{}: {{position: {}}}", QuoteJson(node.first), ToJson(node.second));
    };
    // Doubled braces are how fmt writes single ones. Take is the name of the one clip and also of
    // the default state. The children get a node for each entry of nodes_, since the tracks and
    // the effect events refer to nodes by name.
    return fmt::format(
        "{{AuthConfigParam: {{targetCharaModelList: {}}}, ExAnimator: {{defaultState: Take}}, clips: {{Take: {}}},"
        " MotionEventHandler: {{}}, EffectEventHandler: {{}}, SoundEventHandler: {{}}, children: {{{}}}}}",
        ToJson(models_), ToJson(clip_), fmt::join(Select(nodes_, child), ", "));
  }

 private:
  template <class Row, class Field>
  void AddTrack(const std::string& node, const char* property, const std::vector<Row>& rows, Field Row::* field) {
    // The node is added before the test for rows, so that a role without a path still has the node
    // that its motion events name.
    nodes_.emplace(node, Vec3());
    if (rows.empty()) return;
    clip_.tracks.push_back({node, property, Select(rows, [field](const Row& row) {
                              // A view of the field's numbers, which the key below copies: three
                              // for a Vec3, one for a float.
                              const std::span<float> numbers = Value::Of(row.*field).Floats();
                              return anim::Key{SecondsOf(row.frame), {numbers.begin(), numbers.end()}, row.ease};
                            })});
  }

  void AddRole(const Role& role) {
    models_.push_back(role.model);
    // Counted after the push, so the first role is CHARA_1_A and the numbers follow the order of
    // models_.
    const std::string locator = fmt::format("CHARA_{}_A", models_.size());
    AddTrack(locator, "position", role.path, &Step::position);
    AddTrack(locator, "euler.y", role.path, &Step::yaw);
    for (const Motion& motion : role.motions) {
      // A looping motion "walk" of the second role becomes CHARA_2_A__KEYTYPELP_walk__s0__e0.
      const char* kind = motion.playing == Playing::kLoop ? "KEYTYPELP_" : "KEYTYPE_";
      clip_.events.push_back(
          {SecondsOf(motion.frame), AuthEvent::kMotion, fmt::format("{}__{}{}__s0__e0", locator, kind, motion.name)});
    }
  }

  anim::ClipData clip_;
  OrderedMap<std::string, Vec3> nodes_;
  std::vector<std::string> models_;
};

void ConvertProductions(Job& job) {
  const Yaml file = job.ReadYaml();
  file.RequireOnly({"presets", "productions"});
  Yaml presets = file;
  presets.Erase("productions");
  const Theme theme = job.GetTheme().Extended(presets);
  for (const Yaml& entry : file["productions"].Entries()) {
    // Expanded before it is split, so that values from the theme and the presets also reach post
    // and template. Those two are then removed, because Script has no field for them.
    Yaml script = Scope(theme).Expand(entry);
    const Yaml post = script["post"];
    const Yaml additions = script["template"];
    script.Erase("post");
    script.Erase("template");
    if (script["camera"].Items().empty()) entry.Fail("{} needs a camera", entry.key);

    Yaml definition = Yaml::Parse(Director(ReadYaml<Script>(script, theme)).Template(), entry.Origin());
    // Merged onto the parsed definition, so the additions can reach into what Director made.
    if (!additions.IsNull()) definition.Merge(additions);
    AddTemplate(job, job.Folder() + entry.key, definition);
    if (post.IsNull()) continue;
    // An asset of its own beside the template: with the folder live/ and the key intro it is
    // live/Parameter/intro_posteffect.
    job.Add(fmt::format("{}Parameter/{}_posteffect", job.Folder(), entry.key), "AuthPostEffectParam",
            ToJson(ReadYaml<AuthPostEffectParam>(post, theme)));
  }
}

REGISTER_CONVERTER(".productions.yaml", kLight, &ConvertProductions);

}  // namespace

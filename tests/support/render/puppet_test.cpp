/*
 * Writes a small figure, its motions and a few boxes as JSON templates and publishes them under
 * the paths of real assets, so that a test loads them through the ordinary route. The constructor
 * publishes everything before it starts the assets and adds the effect manager; Load then makes a
 * character and runs the world until it is initialized.
 */
#include "tests/support/render/puppet_test.h"

#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/templates/packed_template.h"
#include "render/chara/chara_model_referencer.h"
#include "render/effects/effect_manager.h"

namespace {

using Entries = std::map<std::string, std::string>;

PackedNode Joint(std::string name, Vec3 position = {}, std::vector<PackedNode> children = {}) {
  return {.name = std::move(name), .position = position, .children = std::move(children)};
}

PackedNode Box(std::string name) {
  return {.name = std::move(name), .components = {{.type = "MeshRenderer", .fields = R"({"shape":1})"}}};
}

// `data` is spliced in just before the closing brace, so it must be empty or begin with a comma,
// as Body's does.
std::string Model(std::vector<PackedNode> belowRoot, const std::string& data = "") {
  const std::string fields = R"({"refAnimationObj":".")" + data + "}";
  return ToJson(PackedNode{.name = "Model",
                           .components = {{.type = "CharaModelReferencer", .fields = fields}},
                           .children = {Joint("root", {}, std::move(belowRoot))}});
}

std::string Body() {
  const PackedNode head = Joint("j_head", {-0.1F, 0, 0},
                                {Joint("j_eye_l"), Joint("j_mouth"), Box("md_eye_l"), Box("md_eye_close"),
                                 Box("md_cheek"), Joint("j_osg_a", {}, {Joint("j_osg_b", {0, 0, -0.2F})})});
  PackedNode neck = Joint("j_neck", {0, 0.2F, 0}, {head});
  // The turn of -90 degrees about z takes the head's offset of -0.1 along x to 0.1 upward, so the
  // head rests at 1 + 0.2 + 0.1 = 1.3 above the root.
  neck.euler = {0, 0, -90};
  const PackedNode hand = Joint("j_weapon_a", {0.3F, 0, 0}, {Box("md_weapon_a_orb"), Box("md_weapon_b")});
  const PackedNode trunk = Joint("j_upperbody", {}, {Joint("j_chest", {}, {neck, hand})});
  // The bone names in these lists must be those of joints built above: renaming j_mouth or j_osg_a
  // there means renaming it here.
  return Model({Joint("pelvis", {0, 1, 0}, {trunk, Joint("j_lowerbody")}), Box("model"), Box("parts_a")},
               R"(,"rootPosY":0.25,"scaleParamList":[{"boneName":"j_mouth"}],
                  "osageParamList":[{"boneName":"j_osg_a","dragForce":0.3}])");
}

// One key at time 0 keeps the value for the whole clip. `value` has a number for each component of
// the property: one for "scale.x", three for "euler".
anim::Track Held(std::string path, std::string property, std::vector<float> value) {
  return {std::move(path), std::move(property), {{0, std::move(value)}}};
}

void PublishMotions(ServedAssets& assets) {
  std::map<std::string, std::vector<anim::Track>> motions = {
      {"RUN", {{"root/pelvis", "position.z", {{0, {0}}, {1, {1}}}}}},
      {"JUMP_IN", {Held("root/pelvis/j_upperbody/j_chest", "euler", {60, 0, 0})}},
      {"ATTACK1", {Held("root/flag_eye_a", "scale.x", {2}), Held("root/flag_weapon_a", "scale", {3, 1, 1})}}};
  for (const auto& name : Split("STAND_BY PVP_ENTRY PVP_ENTRY_LONG MYR_SLEEP_1 H_ITEM_BED_LP GACHA_ST GACHA_LP S_IN "
                                "SCENARIO_STAND_BY S_WAIT1 S_WAIT2 S_WAIT3 S_FACETOUCH S_BODY S_WAKEUP",
                                " ")) {
    // Indexing alone adds the name with no tracks, so that a motion that moves nothing still gets
    // a clip and a row.
    motions[name];
  }
  Entries clips;
  std::vector<std::string> rows;
  for (const auto& [name, tracks] : motions) {
    // The clip's file name carries the extension and the row's does not: RUN is stored as
    // 1000_RUN.clip and named "1000_RUN" in its row.
    clips[fmt::format("1000_{}.clip", name)] = ToJson(anim::ClipData{.length = 1, .tracks = tracks});
    // Starts with a comma because it follows the clip's field; left empty, it keeps the row valid
    // JSON.
    const char* ears = name == "ATTACK1" ? R"(,"earFrame":10,"earAfter":2)" : "";
    rows.push_back(fmt::format(R"({{"name":"{0}","clip":"1000_{0}"{1}}})", name, ears));
  }
  const std::string fields = R"({"prefabAnimeList":[)" + Join(rows, ",") + "]}";
  assets.Publish(
      "Charas/MotionAssign/ch_1000_a_mot",
      ToJson(PackedNode{.name = "Motions", .components = {{.type = "CharaModelReferencer", .fields = fields}}}), clips);
}

}  // namespace

PuppetTest::PuppetTest() {
  PublishMotions(assets);
  for (const char* name : {"ch_0001_a", "ch_0001_b", "ch_0306_a", "ch_1004_a"}) {
    assets.Publish(fmt::format("Charas/Model/{}", name), Body());
  }
  for (const char* name : {"ch_0001_a_ear", "ch_0001_x_ear", "ch_0001_a_tail", "ch_0306_x_ear"}) {
    // The single joint is named after its model, which tells in a loaded figure which ear or tail
    // it was given.
    assets.Publish(fmt::format("Charas/Model/{}", name), Model({Joint(fmt::format("j_osg_{}", name))}));
  }
  // A bare box without a CharaModelReferencer or any joints, unlike the figures above.
  assets.Publish("Charas/Model/ch_1015_a", ToJson(Box("Board")));
  assets.Publish("Effects/info/Ef_info_shadow", ToJson(Box("Blob")));
  assets.Publish("Effects/info/Ef_info_rock", ToJson(Box("Rock")));
  for (const std::string& name : {kGlow, kBlackEye}) {
    assets.Publish("Effects/info/" + name, ToJson(Box(name)));
  }
  assets.Start(clock);
  Node::Create("Effects").Add<EffectManager>();
}

CharaModelHandle& PuppetTest::Load(const CharaModelParam& param) {
  auto& model = Node::Create("Chara").Add<CharaModelHandle>();
  model.Initialize(param);
  // EXPECT_TRUE, since ASSERT_TRUE cannot stand in a function that returns a value: a load that
  // does not finish is recorded as a failure, and the model is returned all the same.
  EXPECT_TRUE(RunUntil([&] { return model.IsFinishInitialize(); }));
  return model;
}

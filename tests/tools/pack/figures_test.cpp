/*
 * Tests the sculptor on small shape texts, then the packed sample content as the client's classes
 * load it. The sculptor tests build a surface or a fault from YAML and look at its corners,
 * weights or message. The rest share a fixture that opens prefab bundles from the program's
 * content folder, joins motions to the figures and poses them at chosen times, so they need that
 * content packed beforehand.
 */
#include <gmock/gmock.h>

#include "core/animation/ex_animator.h"
#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/bundle.h"
#include "engine/templates/template.h"
#include "render/chara/chara_model_referencer.h"
#include "render/chara/face_pack_data.h"
#include "tests/support/engine/scene/world_test.h"
#include "tools/pack/figures/sculptor.h"

namespace figures {
namespace {

using CharaMotionDefine::ActKey;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Parses a shape text and a part library and sculpts them at once, so a fault in either is thrown
// from this constructor.
struct Sculpture {
  explicit Sculpture(const std::string& shapes, const std::string& library = "{}")
      : parts(Yaml::Parse(library, "parts")), sculptor(parts, skeleton, 1) {
    sculptor.Add(Yaml::Parse(shapes, "shapes"), Palette());
  }

  // Members are built in this order, and the sculptor is given the parts and the skeleton, so both
  // must stay above it.
  Yaml parts;
  Skeleton skeleton{Yaml::Parse("{j_arm_r: root 10 90 0, j_elbow_r: j_arm_r 10 70 0}", "bones")};
  Sculptor sculptor;
};

TEST(Sculptor, AMirrorImageFacesOutwardAndFollowsTheOtherArm) {
  const Sculpture arms("{mirror: true, bones: arm_r elbow_r, ball: 10 70 0 3 20 3 ffffff}");
  const Surface& body = arms.sculptor.body;
  ASSERT_FALSE(body.empty());
  // Three corners make one triangle. Its cross product must point away from the ball's centre, at
  // x 10 or -10; a plain reflection would turn it inward, so the mirrored half needs its winding
  // reversed.
  for (std::size_t first = 0; first < body.size(); first += 3) {
    const Corner& corner = body[first];
    const bool right = corner.position.x > 0;
    const Vec3 outward = corner.position - Vec3(right ? 10 : -10, 70, 0);
    EXPECT_GT(
        glm::dot(glm::cross(body[first + 1].position - corner.position, body[first + 2].position - corner.position),
                 outward),
        0);
    EXPECT_GT(glm::dot(corner.normal, outward), 0);
    // Within 5 of the elbow's height, 70, weights may be shared, so only corners beyond that are
    // held to one bone: at height 80, slot 0 has weight 1 and is j_arm_r, or j_arm_l on the
    // mirrored side.
    if (std::abs(outward.y) < 5) continue;
    const int slot = outward.y > 0 ? 0 : 1;
    EXPECT_EQ(corner.skin.weights[slot], 1);
    EXPECT_EQ(arms.skeleton.Bones()[corner.skin.bones[slot]].name,
              fmt::format("j_{}_{}", slot ? "elbow" : "arm", right ? 'r' : 'l'));
  }
}

TEST(Sculptor, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> faults[] = {
      {"halo", "shapes:1: there is no part \"halo\""},
      {"loop", "a part uses itself"},
      {"{ball: 0 0 0 1 1 1 mauve}", "shapes:1: there is no colour \"mauve\""},
      {"{ball: 0 0 0 1 1 1 a, colors: {a: b, b: a}}", "stands for itself"},
      {"{bones: wing}", "shapes:1: there is no bone \"wing\""},
      {"{tube: [0 0 0 1 1, 0 1 0 1 1]}", "shapes:1: a ring is"}};
  for (const auto& [shapes, message] : faults) {
    EXPECT_THAT([&] { Sculpture(shapes, "{loop: [loop]}"); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

// The packed sample content, held to what the client expects of it.
class SampleCast : public WorldTest {
 protected:
  // Keeps each bundle for the whole test, and throws if the file cannot be read, since value() is
  // called on an empty result.
  Shared<Bundle> Open(const std::string& name) {
    return bundles.emplace_back(MakeShared<Bundle>(ReadFile(folder / (name + ".prefab")).value()));
  }
  // Sets the dependencies before resolving the template, so that the creatures' rigs are at hand
  // when it is made, then joins the friends' shared motions to the figure's animator.
  Node& Show(const std::string& name) {
    const Shared<Bundle> bundle = Open(name);
    bundle->SetDependencies(ownMotions);
    Node& figure = bundle->Resolve<Template>(name)->Instantiate();
    CharaModelReferencer::JoinReferenceAnimParam(figure.Require<ExAnimator>(),
                                                 friendMotions->Root().Require<CharaModelReferencer>());
    return figure;
  }
  // Plays and samples straight away, so the pose is in place without running a frame; other nodes
  // can be read in that pose afterwards.
  static Vec3 PelvisAt(Node& figure, const char* motion, float time) {
    auto& animator = figure.Require<ExAnimator>();
    animator.ExPlayAnimation(motion, time, 0);
    animator.Sample();
    return figure.At(EnginePath("root/pelvis")).LocalPosition();
  }

  // The order of these fields matters: the ones below call Open while the fixture is being built,
  // and Open uses this folder and the list of bundles.
  std::filesystem::path folder = ProgramFolder() / "content/server/assets/assets";
  std::vector<Shared<Bundle>> bundles;
  // The rigs of the figures that bring their own motions, such as the creatures.
  std::vector<Shared<Bundle>> ownMotions = [this] {
    std::vector<Shared<Bundle>> rigs;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      const std::string name = file.path().stem();
      if (name.ends_with("_mot") && name != "ch_1000_a_mot") rigs.push_back(Open(name));
    }
    return rigs;
  }();
  Shared<Template> friendMotions = Open("ch_1000_a_mot")->Resolve<Template>("ch_1000_a_mot");
};

TEST_F(SampleCast, EveryFigureHasAWorkingFaceWithinItsBudget) {
  constexpr std::size_t kMostTriangles = 5000;
  int figures = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().stem();
    if (!name.starts_with("ch_") || name.ends_with("_mot")) continue;
    SCOPED_TRACE(name);
    ++figures;
    Node& figure = Show(name);
    const auto meshOf = [&](const char* node) {
      return figure.At(EnginePath(node)).Require<gfx::SkinnedMeshRenderer>().mesh;
    };
    const Shared<gfx::Mesh> face = meshOf("md_face");
    // Both meshes count together, three indices to a triangle: 14,997 indices pass as 4,999
    // triangles, 15,000 do not.
    EXPECT_LT((meshOf("model")->Data().indices.size() + face->Data().indices.size()) / 3, kMostTriangles);
    EXPECT_EQ(face->Data().blendShapes.size(), 24);
    for (const char* shape : {"BS_eye.eye_close", "BS_brow.brow_sad_r", "BS_mouth.mouth_a"}) {
      EXPECT_FALSE(face->Data().blendShapes.at(face->FindBlendShape(shape)).offsets.empty());
    }
    figure.Destroy();
  }
  // Without this, a folder with no figures would pass.
  EXPECT_GT(figures, 0);
}

// The roulette plays its spins by name; each stops with a slot of its result centred under the lookout.
TEST_F(SampleCast, EveryRouletteSpinStopsOnASlotOfItsResult) {
  // The slots, clockwise from the lookout at rest: 1, 2, 3, 1, 2, 10, 1, 2, 3, 1 from the sixth.
  const std::vector<std::pair<std::string, int>> stops = {{"A", 0}, {"B", 3}, {"C", 6}, {"D", 9}, {"E", 1}, {"F", 4},
                                                          {"G", 7}, {"H", 2}, {"I", 8}, {"J", 5}, {"K", 5}, {"L", 5}};
  Node& wheel = Show("ch_40401_a");
  auto& animator = wheel.Require<ExAnimator>();
  for (const auto& [letter, slot] : stops) {
    const std::string motion = "RLT_CH_40401_PTN_" + letter;
    SCOPED_TRACE(motion);
    ASSERT_TRUE(animator.FindState(motion));
    EXPECT_FALSE(animator.State(motion).GetClip()->Loops());
    // The clip does not loop, so a time far past its end leaves the wheel where it stops.
    animator.ExPlayAnimation(motion, 100, 0);
    animator.Sample();
    const float turned = wheel.FindDescendant(EnginePath("j_wheel"))->LocalEuler().z;
    // Ten slots of 36 degrees, counted from the sixth and turned to a slot's middle: slot 5 wants
    // -18, slot 0 wants 162.
    const float wanted = -((slot - 5) * 36 + 18.0F);
    // Whole turns drop out: 342 against -18 differs by 360, whose remainder is 0.
    EXPECT_NEAR(std::remainder(turned - wanted, 360.0F), 0, 0.5F);
  }
}

TEST_F(SampleCast, EveryMotionHasAClipThatLoopsOnlyWhenItShould) {
  // Whatever is done once: a blow, a throw, a call, a turn, a cheer.
  constexpr std::string_view kOneShots[] = {"DAMAGE", "THROW", "_HIT", "_CALL", "KICK", "TURN", "JOY", "_END"};
  for (const char* name : {"ch_0001_a", "ch_20001_a"}) {
    Node& figure = Show(name);
    for (int key = 1; key < ToInt(ActKey::ARRAY_MAX); ++key) {
      const std::string motion = EnumName(static_cast<ActKey>(key));
      SCOPED_TRACE(motion);
      const anim::Clip& clip = *figure.Require<ExAnimator>().State(motion).GetClip();
      const bool once =
          motion.ends_with("_ST") || motion.ends_with("_EN") || motion.ends_with("_ED") ||
          motion.starts_with("ATTACK") ||
          std::ranges::any_of(kOneShots, [&](std::string_view part) { return motion.find(part) != std::string::npos; });
      // Checked one way only: a motion that matches none of these names may loop or not.
      if (once) EXPECT_FALSE(clip.Loops());
      for (const anim::Track& track : clip.Tracks()) {
        EXPECT_TRUE(figure.Find(EnginePath(track.path))) << track.path;
        EXPECT_TRUE(track.path != "root" && track.path.find("j_osg") == std::string::npos) << track.path;
      }
    }
    EXPECT_LT(PelvisAt(figure, "ENTRY_LP", 0).z, -0.1F);
    EXPECT_LT(PelvisAt(figure, "ENTRY_EN", 0).z, -0.1F);
    EXPECT_LT(PelvisAt(figure, "DEATH_LP", 0).y, 0.2F);
  }
}

TEST_F(SampleCast, AFriendStandsOnTheGroundWithHerHeadOnItsSideAndBlinks) {
  Node& figure = Show("ch_0001_a");
  const auto flagAt = [&](float time) {
    PelvisAt(figure, "STAND_BY", time);
    return figure.At(EnginePath("root/flag_eye_a")).LocalScale();
  };
  EXPECT_EQ(flagAt(1.45F), Vec3(2, 1, 1));
  // This second call also leaves the figure posed at time 0, and the bounds and the head below are
  // read from that pose.
  EXPECT_EQ(flagAt(0), Vec3(20));
  const gfx::Bounds bounds = figure.At(EnginePath("model")).Require<gfx::SkinnedMeshRenderer>().WorldBounds();
  EXPECT_NEAR(bounds.min.y, 0, 0.02F);
  EXPECT_NEAR(bounds.max.y, 1.55F, 0.1F);
  const Mat4 head = figure.At(EnginePath("root/pelvis/j_upperbody/j_chest/j_neck/j_head")).WorldMatrix();
  // The matrix's columns are the head's own axes in the world: its x points straight down, its z
  // along the world's z.
  EXPECT_NEAR(head[0].y, -1, 0.01F);
  EXPECT_NEAR(head[2].z, 1, 0.01F);
}

TEST_F(SampleCast, AFacePackFillsTheClientsSlots) {
  const auto& pack = Open("facepack")->Resolve<Template>("FACE_SMILE_2_B")->Root().Require<FacePackData>();
  EXPECT_EQ(pack.blendShapeParam.at(ToInt(BlendShapeIndex::eye_smile)), 1);
  EXPECT_EQ(pack.blendShapeParam.at(ToInt(BlendShapeIndex::eye_close)), 0);
}

}  // namespace
}  // namespace figures

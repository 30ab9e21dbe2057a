/*
 * Builds small node trees and checks path lookup, component searches, cloning, rotations,
 * transforms and rectangles. The values are read straight after the calls that change them, with
 * no frame run in between. Link serves as a marker in the searches and as a carrier of references
 * in the clone test. Vectors that went through a rotation are compared by IsNear, which allows for
 * rounding.
 */
#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/scene/engine_path.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using testing::ElementsAre;

// A NaN in either vector fails the match, since no comparison with NaN holds.
MATCHER_P(IsNear, expected, "") { return glm::length(arg - expected) < 1e-3F; }

struct Link : Component {
  struct Target {
    Ref<Node> node;
    RECORD(node);
  };

  // Notes whether partner was already filled in when the hook ran, which is how the clone test
  // tells the order of the two.
  void OnCreate() override { sawPartner = static_cast<bool>(partner); }

  Ref<Link> partner;
  std::vector<Target> targets;
  int listed = 0;
  int unlisted = 0;
  bool sawPartner = false;
  // A clone takes over the fields named here. The copy's sawPartner can therefore only come from
  // its own OnCreate.
  FIELDS(partner, targets, listed);
};

using NodeTest = WorldTest;

TEST_F(NodeTest, PathsTryEverySiblingAndFailWithTheTemplatesName) {
  Node& root = Node::Create("root");
  root.SetTemplateName("Window");
  Node::Create("Row", root);
  // Both siblings are called Row and only the second has this child, so the search must go on
  // after the first one fails.
  Node& wanted = Node::Create("Txt (1)", Node::Create("Row", root));
  wanted.Parent()->SetActive(false);
  EXPECT_EQ(root.Find("/Row/Txt (1)/"_path), Ref(wanted));
  EXPECT_EQ(world.Find("root/Row/Txt (1)"_path), Ref(wanted));
  EXPECT_FALSE(root.Find<Link>("Row"_path));
  // Row has no template name of its own, so the message takes Window from its ancestor.
  EXPECT_THAT([&] { root.At("Row"_path).At("Icon"_path); },
              testing::ThrowsMessage<Error>("no node \"Icon\" in root/Row (template Window)"));
}

TEST_F(NodeTest, SearchesGoInHierarchyOrderWithOrWithoutInactiveNodes) {
  Node& root = Node::Create("root");
  Node& hidden = Node::Create("hidden", root);
  Node& last = Node::Create("last", root);
  Node& deep = Node::Create("deep", hidden);
  // Added in an order unlike the tree's, and twice to root, so the expected lists can only come
  // from walking the tree.
  for (Node* node : {&last, &deep, &hidden, &root, &root}) node->Add<Link>();
  hidden.SetActive(false);
  const auto names = [](const std::vector<Ref<Link>>& links) {
    return Select(links, [](const Ref<Link>& link) { return link->GetNode().Name(); });
  };
  EXPECT_THAT(names(root.GetAllInChildren<Link>()), ElementsAre("root", "root", "last"));
  EXPECT_THAT(names(root.GetAllInChildren<Link>(Search::kAll)), ElementsAre("root", "root", "hidden", "deep", "last"));
  // deep is listed although its parent is inactive, while hidden, switched off itself, is passed
  // over.
  EXPECT_THAT(names(deep.GetAllInParents<Link>()), ElementsAre("deep", "root", "root"));
  EXPECT_THAT(names(deep.GetAllInParents<Link>(Search::kAll)), ElementsAre("deep", "hidden", "root", "root"));
}

TEST_F(NodeTest, ACloneRemapsInnerReferencesBeforeItsHooksRun) {
  Node& outside = Node::Create("outside");
  Node& original = Node::Create("Cell");
  Link& link = original.Add<Link>();
  link.partner = Node::Create("Icon", original).Add<Link>();
  // The first target lies inside what is cloned and becomes the clone; the second lies outside and
  // stays as it is.
  link.targets = {{original}, {outside}};
  link.listed = link.unlisted = 3;

  Node& clone = original.Clone(outside);
  const Link& copy = clone.Require<Link>();
  EXPECT_EQ(clone.Path(), "outside/Cell(Clone)");
  EXPECT_EQ(copy.partner, clone.Find<Link>("Icon"_path));
  EXPECT_THAT(Select(copy.targets, &Link::Target::node), ElementsAre(Ref(clone), Ref(outside)));
  EXPECT_TRUE(copy.sawPartner);
  EXPECT_EQ(copy.listed, 3);
  EXPECT_EQ(copy.unlisted, 0);
}

TEST_F(NodeTest, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  // Z turns right to up, X turns up to forward, and Y turns forward back to right; another order
  // ends elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  // Angles come back from 0 up to 360: -20 as 340, 400 as 40, and a tiny negative one as 0, not as
  // nearly 360.
  EXPECT_THAT(ToEuler(FromEuler({-20, 400, -0.00001})), IsNear(Vec3(340, 40, 0)));
  // At a pitch of 90, yaw and roll turn about the same axis, so only their difference is left: 30
  // - 10 = 20, given as yaw.
  EXPECT_THAT(ToEuler(FromEuler({90, 30, 10})), IsNear(Vec3(90, 20, 0)));
  EXPECT_THAT(ToEuler(LookRotation({-1, 0, 0})), IsNear(Vec3(0, 270, 0)));
}

TEST_F(NodeTest, WorldValuesFollowAtOnceAndReparentingKeepsLocalOrWorld) {
  Node& parent = Node::Create("parent");
  Node& child = Node::Create("child", parent);
  parent.SetActive(false);
  child.SetLocalPosition({0, 0, 1});
  EXPECT_THAT(child.Position(), IsNear(kForward));
  parent.SetLocalPosition({5, 0, 0});
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  // One forward, doubled by the scale and turned to the right, is 2, and the parent stands at 5.
  EXPECT_THAT(child.Position(), IsNear(Vec3(7, 0, 0)));

  child.SetParent(nullptr, Keep::kWorld);
  EXPECT_TRUE(child.IsActiveInHierarchy());
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(7, 0, 0)));
  EXPECT_THAT(child.Forward(), IsNear(kRight));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
  child.SetParent(parent);
  // By default the local values stay: 7 to the right, doubled to 14 and turned by 90 degrees,
  // points backwards from x = 5.
  EXPECT_THAT(child.Position(), IsNear(Vec3(5, 0, -14)));
  EXPECT_THROW(parent.SetParent(child), Error);

  // No local position can reach a world position through a scale of zero; the result is zero, not
  // infinity or NaN.
  parent.SetLocalScale(Vec3(0));
  child.SetPosition({1, 2, 3});
  EXPECT_EQ(child.LocalPosition(), Vec3(0));
}

TEST_F(NodeTest, RectanglesFollowTheirParentAndTheNodesPosition) {
  Node& screen = Node::Create("screen");
  screen.AddRect().SetSize({1280, 720});
  RectTransform& panel = Node::CreatePanel("panel", screen).GetRect();
  panel.SetOffsets({10, 20}, {-30, -40});
  RectTransform& corner = Node::Create("corner", panel.GetNode()).AddRect();
  corner.SetLayout({.anchorMin = Vec2(1), .anchorMax = Vec2(1), .pivot = Vec2(1), .sizeDelta = {100, 50}});

  screen.GetRect().SetSize({1000, 600});
  // The offsets take 10 + 30 from the width and 20 + 40 from the height of the resized screen.
  EXPECT_EQ(panel.Size(), Vec2(960, 540));
  // The screen is centred on the origin, so the panel's upper right corner is (470, 260); the
  // first corner lies 100 by 50 below and left of it.
  EXPECT_THAT(corner.WorldCorners()[0], IsNear(Vec3(370, 210, 0)));
  corner.GetNode().SetPosition({460, 250, 0});
  EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-10, -10)));
}

}  // namespace

// A model's or a stage's nodes by the names that its data chooses.
#include "render/stage/named_nodes.h"

#include <map>

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/scene/engine_path.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsNull;

class NamedNodesTest : public WorldTest {
 protected:
  // A stage's locator: lettered markers with a gap, a marker's limits, a second of one name and a nested one.
  NamedNodesTest() {
    // The tests use these by position: 0, 1 and 2 are the letters a, b and d, 3 is the limits node
    // and 4 is pos_bed.
    for (const char* name : {"cam_pos_a", "cam_pos_b", "cam_pos_d", "cam_pos_a_param", "pos_bed"})
      markers.push_back(&Node::Create(name, locator));
    // Made after the loop, so that it comes behind markers[0] among the children and a lookup that
    // returned the last match would show.
    second = &Node::Create("cam_pos_a", locator);
    // Fills the gap at c, but only for an index of the whole subtree, as it hangs one level deeper
    // under the holder.
    nested = &Node::Create("cam_pos_c", Node::Create("holder", locator));
  }

  Node& locator = Node::Create("locator");
  std::vector<Node*> markers;
  Node* second = nullptr;
  Node* nested = nullptr;
};

TEST_F(NamedNodesTest, FindsTheFirstOfANameAtTheDepthAskedAndNothingForAnotherName) {
  const NamedNodes children(locator);
  const NamedNodes subtree(locator, NamedNodes::Depth::kSubtree);
  struct Case {
    const char* name;
    Node* children;
    Node* subtree;
  };
  // The limits node shows that a name must match whole and not just by its start, and "locator"
  // that the root is not part of its own index.
  const Case cases[] = {
      {"cam_pos_a", markers[0], markers[0]}, {"cam_pos_a_param", markers[3], markers[3]},
      {"cam_pos_c", nullptr, nested},        {"holder", &locator.At("holder"_path), &locator.At("holder"_path)},
      {"locator", nullptr, nullptr},         {"cam_pos_e", nullptr, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(children.Named(c.name).Get(), c.children) << c.name;
    EXPECT_EQ(subtree.Named(c.name).Get(), c.subtree) << c.name;
  }
}

// A number is read as the name writes it, so that only the names that the number itself would make count.
TEST_F(NamedNodesTest, NumberedNodesAreKeyedByTheWholeNumberThatFollowsThePrefix) {
  Node& model = Node::Create("model");
  for (const char* name : {"pos_target_1", "pos_target_3", "pos_target_12", "pos_target_02", "pos_target_",
                           "pos_target_x", "pos_target_4b", "pos_target_-5", "pos_targets_6"})
    Node::Create(name, model);
  Node& deep = Node::Create("pos_target_7", Node::Create("arm", model));
  std::map<int, Node*> found;
  for (const auto& [number, node] : NamedNodes(model, NamedNodes::Depth::kSubtree).Numbered("pos_target_"))
    found.emplace(number, node.Get());
  // Left out are 02, since the number 2 would be written without the zero, the empty and lettered
  // endings, -5, and pos_targets_6, which lacks the prefix. The 7 is found below the arm only
  // because the index covers the subtree.
  EXPECT_EQ(found, (std::map<int, Node*>{{1, &model.At("pos_target_1"_path)},
                                         {3, &model.At("pos_target_3"_path)},
                                         {7, &deep},
                                         {12, &model.At("pos_target_12"_path)}}));
  EXPECT_FALSE(NamedNodes(model).Numbered("pos_target_").contains(7)) << "only the children at that depth";
}

TEST_F(NamedNodesTest, ALetteredSeriesEndsAtTheFirstMissingLetter) {
  const NamedNodes children(locator);
  // Takes the raw pointers out, so that the series are compared by node identity and not by name,
  // which two of the markers share.
  const auto nodes = [](const std::vector<Ref<Node>>& series) {
    std::vector<Node*> raw;
    for (const Ref<Node>& node : series) raw.push_back(node.Get());
    return raw;
  };
  // The d marker exists, but c is missing among the children, so the series stops after b.
  EXPECT_THAT(nodes(children.Lettered("cam_pos_")), ElementsAre(markers[0], markers[1]));
  // With the nested c in reach the series runs on to d, in the order of the letters and not of the
  // tree.
  EXPECT_THAT(nodes(NamedNodes(locator, NamedNodes::Depth::kSubtree).Lettered("cam_pos_")),
              ElementsAre(markers[0], markers[1], nested, markers[2]));
  EXPECT_TRUE(children.Lettered("root_stay_").empty());
}

TEST_F(NamedNodesTest, AMissingNameThatMustBeThereNamesTheStageAndTheName) {
  const NamedNodes children(locator);
  EXPECT_EQ(&children.Require("pos_bed"), markers[4]);
  // Caught by hand because the text of the error is checked too: it must hold both the missing
  // name and the name of the node that was indexed.
  try {
    children.Require("pos_chair");
    ADD_FAILURE() << "no error";
  } catch (const Error& fault) {
    EXPECT_THAT(fault.what(), HasSubstr("pos_chair"));
    EXPECT_THAT(fault.what(), HasSubstr("locator"));
  }
  // A node gone since the index was made is none.
  markers[4]->DestroyNow();
  EXPECT_THAT(children.Named("pos_bed").Get(), IsNull());
  // A destroyed node counts as missing here too, so Require throws as it does for a name that was
  // never there.
  EXPECT_THROW(children.Require("pos_bed"), Error);
}

}  // namespace

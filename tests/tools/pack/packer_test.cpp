/*
 * Packs small YAML content trees in a temporary folder and checks the results, from single nodes
 * up to served bundles. The fixture seeds a theme and a kit, and tests add or overwrite files
 * before they pack. Template and layout tests then mount the packed built-in archive and read the
 * instantiated nodes, while the fault, catalogue and cache tests look at the returned messages or
 * the output bytes. The last test needs no files and drives SideBySide directly.
 */
#include "tools/pack/packer.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/templates/bundle.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/repeats.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "tests/support/temporary_folder.h"
#include "tools/pack/converter.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Sign : Component {
  MEMBER_ENUM(Align, kTopLeft, kCenter);
  std::string text;
  Color color;
  Align align = Align::kCenter;
  Ref<Sign> next;
  Shared<Template> row;
  FIELDS(text, color, align, next, row);
};
REGISTER_COMPONENT(Sign);

struct Recipe {
  int servings = 1;
  std::vector<int> grams;
  RECORD(servings, grams);
};
REGISTER_RECORD_ASSET(Recipe);

class Packer : public testing::Test {
 protected:
  // Dialog builds its children from Caption, so one instance exercises parameters, a variant, each
  // and step. Close passes no text and labels is empty by default, so a bare Dialog must pack
  // without faults and without any Tab. The pop track ends at $seconds, which makes that parameter
  // the clip's length.
  Packer() {
    Write("builtin/theme.yaml", R"(
colors: {amber: "#ffab2e"}
presets:
  pop: {params: {seconds: 0.2}, tracks: [["", scale, [[0, 0], [$seconds, 1, back-out]]]]})");
    Write("builtin/signs.kit.yaml", R"(
Caption:
  params: {text: ~, kind: plain}
  variants:
    kind: {plain: {}, strong: {Sign: {color: amber 50%, align: top-left}}}
  size: 200 40
  Sign: {text: $text}
Dialog:
  params: {title: untitled, labels: []}
  size: 600 400
  clips: {Open: pop}
  children:
    Head/Title: {use: Caption, text: "[$title]", at: top}
    Tab${number}: {each: $labels, use: Caption, text: $item, at: left 10 0, step: 100 0}
    Close: {use: Caption})");
  }

  void Write(const std::string& file, const std::string& text) { WriteFile(folder / "in" / file, text); }
  std::string Output(const std::string& file) { return ReadFile(folder / "out" / file).value_or(""); }
  std::vector<std::string> Run() { return Pack({folder / "in", folder / "out"}); }

  // The world is replaced on each call, so nodes from an earlier call must not be used after the
  // next one. A packing fault is only recorded and the method goes on, because gtest's ASSERT
  // macros need a function that returns void.
  Node& Instance(const std::string& yaml) {
    Write("builtin/prefab/Subject.yaml", yaml);
    EXPECT_THAT(Run(), IsEmpty());
    world.emplace();
    Resources::Mount(MakeShared<Bundle>(Output("builtin.zip")));
    return Resources::Instantiate("prefab/Subject");
  }

  // Takes two opposite corners in world space, which match the root's own space while the root
  // sits at the origin. The 600 by 400 Dialog then spans -300 to 300 across and -200 to 200
  // upwards.
  static Rect InRoot(Node& node) {
    const auto corners = node.GetRect().WorldCorners();
    return Rect::Between(corners[0], corners[2]);
  }

  // Declared ahead of the world, so the files are removed only after the world is gone.
  TemporaryFolder folder;
  std::optional<World> world;
};

TEST_F(Packer, IncludesTakeArgumentsAndOverrides) {
  Node& root = Instance(R"(
use: Dialog
title: 確認
labels: [a, b]
clips: {Close: {use: pop, seconds: 0.5}}
children:
  Head/Title: {kind: strong, Sign: {next: ../../Tab2}}
  Tab1: {text: 123}
  Close: {remove: true}
  "Star{08..09}": {order: -1}
  Twin#1: {}
  Twin#2/Inner: {active: false})");
  EXPECT_EQ(root.Name(), "Subject(Clone)");
  // Order -1 puts both stars ahead of Dialog's nodes, the range keeps its leading zero, and the #
  // suffix tells the two Twin keys apart without entering the name.
  EXPECT_THAT(Select(root.RawChildren(), &Node::Name),
              ElementsAre("Star08", "Star09", "Head", "Tab1", "Tab2", "Twin", "Twin"));
  const Sign& title = root.At<Sign>(EnginePath("Head/Title"));
  EXPECT_EQ(title.text, "[確認]");
  // Half of 255 rounds to 128, which is 80 in hexadecimal, after the theme's amber.
  EXPECT_EQ(title.color.ToHex(), "FFAB2E80");
  EXPECT_EQ(title.align, Sign::Align::kTopLeft);
  EXPECT_EQ(title.next->text, "b");
  EXPECT_EQ(root.At<Sign>(EnginePath("Tab1")).text, "123");
  // The first Twin has no Inner, so the lookup has to go on to the second.
  EXPECT_FALSE(root.At(EnginePath("Twin/Inner")).IsActive());
  EXPECT_FLOAT_EQ(root.Require<anim::Animator>().State("Open").Length(), 0.2F);
  EXPECT_FLOAT_EQ(root.Require<anim::Animator>().State("Close").Length(), 0.5F);
}

// A group is expected where the repeated key is the last part of the path and its name has a fixed
// stem. Pair repeats above its Leaf and $item has no stem, so neither gets a group at the root;
// Cell is listed at Row, its direct parent.
TEST_F(Packer, RepeatedEntriesListTheirCopiesAtTheirParent) {
  Node& root = Instance(R"(
use: Dialog
labels: [a, b]
children:
  "Row/Cell{01..03}": {}
  Row/Cell02/Inner: {}
  "Pair{1..2}/Leaf": {}
  Twin: {each: [x, y]}
  "$item": {each: [Left, Right]}
  Single: {})");
  const auto names = [](const Repeats::Group* group) {
    EXPECT_TRUE(group);
    return group ? Select(group->nodes, [](const Ref<Node>& node) { return node->Path(); })
                 : std::vector<std::string>();
  };
  const Repeats& atRoot = root.Require<Repeats>();
  EXPECT_THAT(names(atRoot.Find("Tab")), ElementsAre("Subject(Clone)/Tab1", "Subject(Clone)/Tab2"));
  EXPECT_THAT(names(root.At<Repeats>(EnginePath("Row")).Find("Cell")),
              ElementsAre("Subject(Clone)/Row/Cell01", "Subject(Clone)/Row/Cell02", "Subject(Clone)/Row/Cell03"));
  const Repeats::Group* twins = atRoot.Find("Twin");
  ASSERT_TRUE(twins);
  ASSERT_EQ(twins->nodes.size(), 2U);
  // Both copies have the same path, so only the nodes themselves can show that they differ.
  EXPECT_NE(twins->nodes[0], twins->nodes[1]);
  EXPECT_THAT(Select(atRoot.groups, &Repeats::Group::name), ElementsAre("Tab", "Twin"));
  EXPECT_FALSE(root.At(EnginePath("Row/Cell02")).Get<Repeats>());
}

// Ranges nest, the first outermost, with the numbers and the steps of the last; an override with ranges reaches every
// copy that an included template made.
TEST_F(Packer, KeysWithSeveralRangesRepeatEveryCombination) {
  Write("builtin/shelf.kit.yaml", R"(
Shelf:
  children:
    "Slot{01..02}": {use: Caption, text: empty})");
  Node& root = Instance(R"(
use: Dialog
children:
  "Row{1..2}/Cell{01..03}": {use: Caption, text: "$number $index $item", each: [a, b, c], at: left 10 0, step: 100 0}
  "Shelf{1..2}": {use: Shelf}
  "Shelf{1..2}/Slot{01..02}": {Sign: {text: full}})");
  const auto paths = [](const Node& node) { return Select(node.RawChildren(), &Node::Path); };
  EXPECT_THAT(Select(root.RawChildren(), &Node::Name),
              ElementsAre("Head", "Close", "Row1", "Row2", "Shelf1", "Shelf2"));
  for (const std::string row : {"Row1", "Row2"}) {
    const std::vector<std::string> cells = {"Subject(Clone)/" + row + "/Cell01", "Subject(Clone)/" + row + "/Cell02",
                                            "Subject(Clone)/" + row + "/Cell03"};
    EXPECT_EQ(paths(root.At(EnginePath(row))), cells);
    const Repeats::Group* listed = root.At<Repeats>(EnginePath(row)).Find("Cell");
    ASSERT_TRUE(listed) << row;
    EXPECT_EQ(Select(listed->nodes, [](const Ref<Node>& node) { return node->Path(); }), cells);
    // $number is the innermost range's text with its zero, while $index counts from 0 and picks
    // $item.
    EXPECT_EQ(root.At<Sign>(EnginePath(row + "/Cell01")).text, "01 0 a");
    EXPECT_EQ(root.At<Sign>(EnginePath(row + "/Cell03")).text, "03 2 c");
    EXPECT_FLOAT_EQ(InRoot(root.At(EnginePath(row + "/Cell03"))).x - InRoot(root.At(EnginePath(row + "/Cell01"))).x,
                    200)
        << row;
  }
  // The outer range adds no step of its own, so cells with the same number coincide across the
  // rows.
  EXPECT_EQ(InRoot(root.At(EnginePath("Row2/Cell02"))), InRoot(root.At(EnginePath("Row1/Cell02"))));
  for (const std::string shelf : {"Shelf1", "Shelf2"}) {
    EXPECT_THAT(Select(root.At(EnginePath(shelf)).RawChildren(), &Node::Name), ElementsAre("Slot01", "Slot02"));
    EXPECT_EQ(root.At<Sign>(EnginePath(shelf + "/Slot01")).text, "full");
    EXPECT_EQ(root.At<Sign>(EnginePath(shelf + "/Slot02")).text, "full");
    ASSERT_TRUE(root.At<Repeats>(EnginePath(shelf)).Find("Slot"));
    EXPECT_EQ(root.At<Repeats>(EnginePath(shelf)).Find("Slot")->nodes.size(), 2U);
  }
}

TEST_F(Packer, LayoutKeysPlaceRectangles) {
  Node& root = Instance(R"(
use: Dialog
labels: [a, b]
children:
  Corner: {at: bottom-right 24 16, size: 100 50, pivot: centre}
  Bar: {at: top 0 8, size: fill 64, inset: 0 20}
  Close: {inset: 10 20 30 40})");
  // The offset runs inwards from the corner: the right edge is 300 - 24 = 276 and the bottom is
  // -200 + 16 = -184. The centre pivot does not shift the rectangle.
  EXPECT_EQ(InRoot(root.At(EnginePath("Corner"))), (Rect{176, -184, 100, 50}));
  EXPECT_EQ(InRoot(root.At("Bar"_path)), (Rect{-280, 128, 560, 64}));
  // Four insets go top, right, bottom, left: x is -300 + 40, y is -200 + 30, and the size is 600 -
  // 60 by 400 - 40.
  EXPECT_EQ(InRoot(root.At("Close"_path)), (Rect{-260, -170, 540, 360}));
  EXPECT_EQ(InRoot(root.At("Tab2"_path)), (Rect{-190, -20, 200, 40}));
}

TEST_F(Packer, FaultsNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{use: Caption, colour: red}", "unknown key \"colour\""},
      {"{use: Caption, kind: loud}", "kind is one of plain, strong"},
      {"{use: Nothing}", "no template \"Nothing\""},
      {"{Sing: {}}", "no component Sing"},
      {"{Sign: {txet: a}}", "no field \"txet\""},
      {"{Sign: {color: mauve}}", "no colour \"mauve\""},
      {"{Sign: {text: $missing}}", "nothing is called $missing"},
      {"{Sign: {next: ../Gone}}", "no node \"Gone\""},
      {"{Sign: {row: Gone}}", "no Template \"Gone\""},
      {"{use: Subject}", "uses itself"},
  };
  // The child sits on the second line of a file rewritten for each case, and one mistake must give
  // exactly one message. The reported path begins with content/ although the input folder is
  // called in.
  for (const auto& [child, complaint] : cases) {
    Write("builtin/Subject.yaml", fmt::format("children:\n  Child: {}", child));
    EXPECT_THAT(Run(), ElementsAre(testing::AllOf(HasSubstr("content/builtin/Subject.yaml:2: "), HasSubstr(complaint))))
        << child;
  }
  EXPECT_EQ(Output("builtin.zip"), "");
}

TEST_F(Packer, ServedAssetsGetBundlesAndACatalogueWithDependencies) {
  Write("sample/assets/Gui/List.yaml", "Sign: {row: Row}");
  Write("sample/assets/Gui/Row.yaml", "Sign: {}");
  Write("sample/assets/Charas/Parameter/all.Recipe.yaml",
        "{defaults: {servings: 4}, assets: {Soup: {grams: 1 2}, Pie: ~}}");
  ASSERT_THAT(Run(), IsEmpty());

  // File names come out in lower case, and the catalogue must hold the size and checksum of the
  // very bytes written here.
  const std::string list = Output("server/assets/assets/list.prefab");
  EXPECT_THAT(Split(Output("server/assets/ab_list.txt"), "\n"),
              ElementsAre("1", fmt::format("list.prefab\t1\tAsset\t\t\t{}\t{:X}\t2", list.size(), Crc32Of(list)),
                          testing::StartsWith("parameter.asset\t1\tAsset\tparameter\t"),
                          testing::StartsWith("row.prefab"), "[EOF]", ""));
  Bundle parameters(Output("server/assets/assets/parameter.asset"));
  // Names are found whatever their case, but only under the right type: Soup is no Template. Pie
  // is written as null and so takes its servings from the defaults.
  EXPECT_THAT(parameters.Load<RecordAsset<Recipe>>("soup")->data.grams, ElementsAre(1, 2));
  EXPECT_EQ(parameters.Load<RecordAsset<Recipe>>("Pie")->data.servings, 4);
  EXPECT_FALSE(parameters.Load<Template>("Soup"));

  // Folders do not keep bundles apart: this file and Gui/Row.yaml would both become row.prefab.
  Write("sample/assets/Light/Row.yaml", "{}");
  EXPECT_THAT(Run(), ElementsAre(HasSubstr("same file name")));
}

TEST_F(Packer, GivesTheSameBytesWithOrWithoutItsCacheAndFollowsTheTheme) {
  Write("sample/assets/Texture2D/dots.pictures.yaml", R"(
shapes: {dot: {params: {fill: red}, size: 8 8, svg: <circle cx="4" cy="4" r="4" fill="$fill"/>}}
pictures: {sun: {use: dot, fill: $amber}})");
  const auto packedSun = [this] {
    EXPECT_THAT(Run(), IsEmpty());
    return Output("server/assets/assets/sun.png");
  };
  const std::string first = packedSun();
  EXPECT_THAT(first, HasSubstr("PNG"));
  EXPECT_EQ(packedSun(), first);
  remove_all(folder / "out");
  EXPECT_EQ(packedSun(), first);
  // The pictures file is unchanged here, so a cache that watched only that file would wrongly
  // return the old image; sun takes its fill from the theme's amber.
  Write("builtin/theme.yaml", "colors: {amber: blue}");
  EXPECT_NE(packedSun(), first);
}

// Each index runs once, whatever the count beside the processors; of several faults the lowest index's is the one
// thrown, as a converter that ran them in turn would have thrown it first.
TEST(SideBySide, RunsEachIndexOnceAndThrowsTheFaultOfTheLowest) {
  for (const std::size_t count : {0, 1, 3, 500}) {
    std::vector<int> runs(count);
    SideBySide(count, [&](std::size_t index) { ++runs[index]; });
    EXPECT_EQ(std::ranges::count(runs, 1), static_cast<std::ptrdiff_t>(count)) << count;
  }
  std::vector<int> runs(200);
  try {
    SideBySide(runs.size(), [&](std::size_t index) {
      // Needs no lock, as each call touches an element of its own.
      ++runs[index];
      // Faults arise at 17, 57, 97, 137 and 177, possibly in another order in time.
      if (index % 40 == 17) Fail("index {}", index);
    });
    ADD_FAILURE() << "no fault was thrown";
  } catch (const Error& fault) {
    EXPECT_STREQ(fault.what(), "index 17");
  }
  // A fault does not cancel the other indexes: all 200 have run by the time it is thrown.
  EXPECT_EQ(std::ranges::count(runs, 1), 200);
}

}  // namespace

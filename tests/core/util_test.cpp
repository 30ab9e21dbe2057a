/*
 * Checks the small helpers for texts, sorting, nodes, containers, files and revision records
 * against results worked out by hand. Most tests call static functions directly and share nothing,
 * but the release count and the Git revision outlive a single call, so the order of calls within
 * their tests matters. Part and Whole are sample records for the JSON and XML readers, and files
 * are written to a temporary folder of the test's own.
 */
#include "core/framework/client_revision.h"
#include "core/prj_util.h"
#include "core/util/containers.h"
#include "core/util/fbx_properties.h"
#include "core/util/node_extensions.h"
#include "core/util/value_extensions.h"
#include "core/util/xml_util.h"
#include "engine/base/waits.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace ORVFW::Common;
using UtilTest = WorldTest;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Its field names serve as the JSON keys in the property file and as the XML element names below,
// so renaming one breaks those texts.
struct Part {
  std::string name;
  int frame = 0;
  RECORD(name, frame);
};

// Brings together what a record may hold: a list of records, an optional value and a fraction.
struct Whole {
  std::vector<Part> parts;
  std::optional<std::string> note;
  float weight = 0;
  RECORD(parts, note, weight);
};

TEST_F(UtilTest, CleansAndWritesTexts) {
  // Angle brackets become full-width ones, and the name ends before the emoji, which drops the
  // letters after it too.
  EXPECT_EQ(PrjUtil::ModifiedName("<b>abcdef😀xyz"), "＜b＞abcdef");
  // 0.1 + 0.2 is slightly more than 0.3 in binary and must still be written as 0.3%. A rate of 0
  // becomes a dash.
  EXPECT_EQ(PrjUtil::SetRate(0.5) + PrjUtil::SetRate(12) + PrjUtil::SetRate(0.1 + 0.2) + PrjUtil::SetRate(0),
            "0.5%12%0.3%-");
  EXPECT_EQ(PrjUtil::Rarity2String(5) + PrjUtil::Rarity2String(6), "SSR-");
  // An odd number of digits is read as if a 0 stood in front: 0a, bc.
  EXPECT_EQ(PrjUtil::HexToStringBytes("aBc"), "\x0A\xBC");
  EXPECT_THROW(PrjUtil::HexToStringBytes("0g"), Error);
  DayOfWeek day = DayOfWeek::Friday;
  EXPECT_TRUE(PrjUtil::EnumTryParse("monday", true, day) && day == DayOfWeek::Monday);
  // With case respected the parse fails, and it also resets day to Sunday. The condition is false
  // only when both happen.
  EXPECT_FALSE(PrjUtil::EnumTryParse("monday", false, day) || day != DayOfWeek::Sunday);
}

TEST_F(UtilTest, SortsNamesStablyWithoutBracketsOrWidth) {
  EXPECT_EQ(PrjUtil::CompareByName("【限定】Ａ", "A"), 0);
  // The second letters differ and the names still tie. The first letters' codes decide: B is 66
  // and a is 97, hence the -31 below.
  EXPECT_EQ(PrjUtil::CompareByName("ＡＢ", "AC"), 0);
  EXPECT_EQ(PrjUtil::CompareByName("B", "a"), -31);
  std::vector<std::string> names = {"b", "【新】a", "１", "ab", "a"};
  PrjUtil::InsertionSort(names, [](const auto& a, const auto& b) { return PrjUtil::CompareByName(a, b); });
  // The bracketed a and the plain a tie and keep their order, which shows that the sort is stable.
  // The plain a moves ahead of ab, so the shorter name comes first.
  EXPECT_THAT(names, ElementsAre("１", "【新】a", "a", "ab", "b"));
}

TEST_F(UtilTest, GoodsOfPriorityZeroMoveBehindAllOthersInTheirOrder) {
  struct Good {
    int priority;
    int id;
  };
  struct Case {
    std::vector<int> priorities;
    std::vector<int> order;  // The ids, which are the goods' first places.
  };
  // Goods with a priority keep their order as well and are not sorted by it: {2, 1, 3} stays as it
  // is. In the last case the goods 1 and 4 come forward, then 0, 2 and 3 follow.
  for (const Case& c :
       {Case{{}, {}}, Case{{0}, {0}}, Case{{3}, {0}}, Case{{0, 0, 5}, {2, 0, 1}}, Case{{0, 0, 1}, {2, 0, 1}},
        Case{{0, 1, 0}, {1, 0, 2}}, Case{{1, 0, 0}, {0, 1, 2}}, Case{{0, 0, 0}, {0, 1, 2}}, Case{{2, 1, 3}, {0, 1, 2}},
        Case{{0, 4, 0, 0, 2}, {1, 4, 0, 2, 3}}}) {
    // The sort takes the whole holder and finds the list by its name, oneDataList, so any type
    // with such a member will do.
    struct {
      std::vector<Shared<Good>> oneDataList;
    } shop;
    for (std::size_t i = 0; i < c.priorities.size(); ++i) {
      shop.oneDataList.push_back(Share(Good{c.priorities[i], static_cast<int>(i)}));
    }
    PrjUtil::IsPriorityZeroSort(shop);
    EXPECT_THAT(Select(shop.oneDataList, &Good::id), ElementsAreArray(c.order))
        << ::testing::PrintToString(c.priorities);
  }
}

TEST_F(UtilTest, TheMemoryBudgetFallsBackToEachThousand) {
  // The count carries over from row to row, so the rows cannot be reordered. A weight of -5 leaves
  // 1. 990 + 20 would pass 1000 and falls back to it, and 9990 + 20 passes 10000 and starts again
  // at 0.
  for (const auto& [weight, count] : {std::pair(-5, 1), {989, 990}, {20, 1000}, {8000, 9000}, {990, 9990}, {20, 0}}) {
    PrjUtil::ReleaseMemory(weight);
    EXPECT_EQ(PrjUtil::ReleaseCount(), count);
  }
}

TEST_F(UtilTest, WalksNodesAndLists) {
  Node& top = Node::Create("Top");
  Node& leaf = Node::Create("Leaf", Node::Create("Mid", top));
  // The path leaves out the node it is measured from. When that node is not above the first one,
  // as in the next line, the path runs from the root.
  EXPECT_EQ(GameObjectExtensions::GetHierarchyPath(leaf, top), "Mid/Leaf");
  EXPECT_EQ(GameObjectExtensions::GetHierarchyPath(top, leaf), "Top");
  // top has a single child, so index 1 is past the end and gives nothing.
  EXPECT_FALSE(GameObjectExtensions::GetChildGameObject(top, 1));
  std::vector<Ref<Node>> nodes;
  // Null and the second top are left out.
  ListExtensions::AddRangeSafely(nodes, {top, nullptr, top, leaf});
  EXPECT_EQ(nodes.size(), 2);
  // With no words to look for, all of them are contained and none is.
  EXPECT_TRUE(StringExtensions::ContainsAll("a", {}) && !StringExtensions::ContainsAny("a", {}));
}

Routine Lasting(int frames) { co_await Frames(frames); }

TEST_F(UtilTest, ContainersStepAndRemember) {
  Project::Lib::TaskList tasks;
  // Two that end in the first step stand side by side, so a removal that skips the neighbour of an
  // ended task would leave three.
  for (const int frames : {0, 0, 1, 1}) tasks.Add(Lasting(frames));
  StepsRoutines::Execute(tasks);
  EXPECT_EQ(tasks.Count(), 2);
  // A held task is dropped once it has ended, and only then.
  Project::Lib::Task task;
  task.Play(Lasting(1));
  StepsRoutines::Execute(task);
  EXPECT_FALSE(task.IsEnd());
  StepsRoutines::Execute(task);
  EXPECT_TRUE(task.IsEnd());

  Project::Lib::History<char> history;
  history.RecordHistory('a');
  history.RecordHistory('b');
  // Prev of c, which was never recorded, gives the latest record, b. Prev of the first record
  // stays on a, and Next of a is b. The braces make the calls run from left to right.
  EXPECT_EQ((std::string{history.Prev('c'), history.Prev('b'), history.Prev('a'), history.Next('a')}), "baab");
  history.RecordHistory('b');
  // A value without a record has no next one and comes back itself.
  EXPECT_EQ(history.Next('d'), 'd');
}

TEST_F(UtilTest, TextFilesKeepTheirEncodingAndNeverThrow) {
  const TemporaryFolder folder;
  EXPECT_TRUE(TextUtil::AppendText(folder / "a", "一\r\n\r") && TextUtil::AppendText(folder / "a", "二\n"));
  // The byte order mark is written when the file is created and not again when text is appended.
  EXPECT_EQ(ReadFile(folder / "a"), "\xEF\xBB\xBF一\r\n\r二\n");
  // \r\n is one line end and a lone \r is another, which gives the empty line. The final \n starts
  // no further line.
  EXPECT_THAT(TextUtil::ReadLines(folder / "a"), ElementsAre("一", "", "二"));
  EXPECT_FALSE(TextUtil::WriteText(folder / "no/such", "x"));
  EXPECT_TRUE(TextUtil::ReadLines(folder / "missing").empty());

  // Asking for m.fbx reads m.txt beside it, in Shift JIS. Each line holds a name, a comma and a
  // JSON list, and a line without a name is skipped.
  TextUtil::WriteText(folder / "m.txt", ",skipped\n歩く,[{\"name\":\"足\",\"frame\":3}]", TextEncoding::ShiftJis());
  const auto sets = PrjUtil::ReadFbxProperties<Part>(folder / "m.fbx");
  EXPECT_THAT(KeysOf(sets), ElementsAre("歩く"));
  EXPECT_EQ(sets.at("歩く").at(0).name, "足");
}

TEST_F(UtilTest, XmlReadsBackWhatItWrites) {
  // Chosen for what XML easily loses: markup characters, a name of a single space, and an absent
  // note. 0.25 is exact in binary, so the texts can be compared as they are.
  const Whole whole{{{"<a & b>", 1}, {" ", -2}}, std::nullopt, 0.25F};
  const std::string text = XmlUtil::ToXmlString(whole);
  EXPECT_EQ(ToJson(XmlUtil::ImportFromString<Whole>(text).value()), ToJson(whole));
  // The text's root is a Whole, so it does not read as a Part. Below, a frame that is no number
  // fails the whole read.
  EXPECT_FALSE(XmlUtil::ImportFromString<Part>(text));
  EXPECT_FALSE(XmlUtil::ImportFromString<Part>("<Part><frame>x</frame></Part>"));
}

TEST_F(UtilTest, OnlyOneRevisionRecordIsReadAgain) {
  const TemporaryFolder folder;
  // Without a record both give -1. The Git reader must not keep that answer, or the first round
  // below would fail.
  EXPECT_EQ(Git::ClientRevision::No(folder.Path()), -1);
  EXPECT_EQ(SVNRevision::ClientRevision::No(folder.Path()), -1);
  // The first round shows that blanks and the line end are ignored. In the second the Git number
  // stays 1234, as it is kept once found, while the SVN record is read again and gives 0 for a
  // text that is no number.
  for (const auto& [text, svn] : {std::pair(" 1234\r\n", 1234), {"abc", 0}}) {
    WriteFile(folder / "Temp/gitinfo.txt", text);
    WriteFile(folder / "Temp/svninfo.txt", text);
    EXPECT_EQ(Git::ClientRevision::No(folder.Path()), 1234);
    EXPECT_EQ(SVNRevision::ClientRevision::No(folder.Path()), svn);
  }
}

}  // namespace

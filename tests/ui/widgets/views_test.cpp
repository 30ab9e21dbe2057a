// Views bind what their templates hold, and records of display values reach the nodes that name their fields.
#include <gmock/gmock.h>

#include "engine/scene/engine_path.h"
#include "engine/templates/bindings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/engine/scene/world_test.h"
#include "ui/widgets/record_view.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The names in RECORD are the strings a node's Bindings must use to show a field. The four types
// cover text, a whole number, a fraction and a flag, each shown by a different kind of node in the
// record tests.
struct Tally {
  std::string title;
  int count = 0;
  float progress = 0;
  bool isNew = false;
  RECORD(title, count, progress, isNew);
};

// The path is looked up from the node the view is made on, so the same struct serves a row of the
// list and the holder's footer.
struct RowView : View<RowView> {
  using View::View;
  Ref<ui::Label> label = Bind<ui::Label>("Label");
};

// Members bind in the order of their declaration, and without a gathering the first fault throws.
// The title therefore has to come before the rows for the order of messages that the missing-node
// test expects.
struct PanelView : View<PanelView> {
  using View::View;
  Ref<ui::Label> title = Bind<ui::Label>("Head/Title");
  Ref<Node> banner = BindOptional("Head/Banner");
  std::vector<Ref<Node>> rows = BindList("List/Row");
  std::vector<RowView> rowViews = BindViews<RowView>("List/Row");
  std::vector<RowView> sameRows = BindOptionalViews<RowView>("List/Row");
  // Empty for two different reasons: Head exists but repeats no Row, while for the next member
  // there is no Foot at all.
  std::vector<RowView> noRows = BindOptionalViews<RowView>("Head/Row");
  std::vector<RowView> noList = BindOptionalViews<RowView>("Foot/Row");
};

// A holder of many paths, which names every fault of its template at once.
struct HolderView : View<HolderView> {
  // The body runs after all members have bound, so Report is called when each fault has been met.
  explicit HolderView(Node& at) : View(views::EnginePart(at)) { gathering.Report(); }
  // Has to stay the first member: those declared after it bind while it is recording, and one
  // declared before it would throw at its own fault.
  views::Gathering gathering;
  Ref<ui::Label> title = Bind<ui::Label>("Head/Title");
  Ref<ui::Image> icon = Bind<ui::Image>("Head/Icon");
  std::vector<RowView> rowViews = BindViews<RowView>("List/Row");
  RowView footer = BindView<RowView>("Foot");
  Ref<Node> banner = BindOptional("Head/Banner");
};

// A holder of a record among its other nodes.
struct RecordHolderView : View<RecordHolderView> {
  explicit RecordHolderView(Node& at) : View(views::EnginePart(at)) { gathering.Report(); }
  views::Gathering gathering;
  Ref<ui::Image> icon = Bind<ui::Image>("Head/Icon");
  RecordView<Tally> tally = BindView<RecordView<Tally>>("");
};

// The root's name and its template's name are both "Panel", which is why the expected messages say
// Panel twice.
class ViewsTest : public WorldTest {
 protected:
  ViewsTest() { root.SetTemplateName("Panel"); }

  // Creates only the last part of the path; the parents must already be there. "Head/Title" is cut
  // at index 4, giving the parent "Head" and the name "Title". Without a slash, npos + 1 wraps to
  // 0, so the whole path is the name and the parent is the root.
  Node& Add(const std::string& path, std::vector<std::string> bind = {}) {
    const std::size_t slash = path.find_last_of('/');
    Node& parent = slash == std::string::npos ? root : root.At(EnginePath(path.substr(0, slash)));
    Node& node = Node::Create(path.substr(slash + 1), parent);
    // Without fields the node gets no Bindings component at all, rather than an empty one.
    if (!bind.empty()) node.Add<Bindings>().fields = std::move(bind);
    return node;
  }
  // The copies are named Row01, Row02 and so on, and Repeats files each under "Row", the name that
  // the views ask for. Each call creates a new List, so a test calls this once.
  Node& AddRows(int count) {
    Node& list = Add("List");
    for (int row = 1; row <= count; ++row) {
      Node& node = Node::Create(fmt::format("Row{:02}", row), list);
      Node::Create("Label", node).Add<ui::Label>();
      list.GetOrAdd<Repeats>().Add("Row", node);
    }
    return list;
  }
  // Gives an empty text when nothing was thrown, so a HasSubstr on an expected message then fails.
  // An exception that is not an Error passes through to the test runner.
  static std::string FailureOf(const std::function<void()>& bind) {
    try {
      bind();
    } catch (const Error& failure) {
      return failure.what();
    }
    return "";
  }

  // Initialised before the constructor's body, which already sets the template name on it.
  Node& root = Node::Create("Panel");
};

TEST_F(ViewsTest, BindsRequiredOptionalAndRepeatedNodes) {
  Add("Head");
  Add("Head/Title").Add<ui::Label>();
  AddRows(3);
  const PanelView view(views::EnginePart(root));
  EXPECT_EQ(view.title->GetNode().Name(), "Title");
  EXPECT_FALSE(view.banner);
  ASSERT_EQ(view.rows.size(), 3U);
  EXPECT_EQ(view.rows[2]->Name(), "Row03");
  ASSERT_EQ(view.rowViews.size(), 3U);
  EXPECT_EQ(view.rowViews[1].label->GetNode().Parent()->Name(), "Row02");
  EXPECT_EQ(view.sameRows.size(), 3U);
  EXPECT_TRUE(view.noRows.empty() && view.noList.empty());

  // A view binds when it is made, so a new one is needed to find the banner.
  Add("Head/Banner");
  EXPECT_TRUE(PanelView(views::EnginePart(root)).banner);
}

TEST_F(ViewsTest, AMissingRequiredNodeNamesTheTemplateAndThePath) {
  // The cases build on one another and must keep their order: first only Head exists, then a title
  // without a label, then the label and a List that has no Repeats.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] {}, "no node \"Head/Title\" in Panel (template Panel)"},
      {[this] { Add("Head/Title"); }, "no component ui::Label in Panel/Head/Title (template Panel)"},
      {[this] {
         root.At("Head/Title"_path).Add<ui::Label>();
         Add("List");
       },
       "no repeated entry \"Row\" in Panel/List (template Panel)"},
  };
  Add("Head");
  for (const auto& [change, message] : cases) {
    change();
    EXPECT_THAT(FailureOf([this] { PanelView view(views::EnginePart(root)); }), HasSubstr(message));
  }
}

TEST_F(ViewsTest, AHolderNamesEveryFaultOfItsTemplateInOneError) {
  // The title lacks its label, the icon and the list are missing, and so is the footer, whose own label is then not
  // named again; the banner may be missing.
  Add("Head");
  Add("Head/Title");
  const std::string failure = FailureOf([this] { HolderView view(root); });
  EXPECT_THAT(failure, HasSubstr("4 missing: "));
  EXPECT_THAT(failure, HasSubstr("no component ui::Label in Panel/Head/Title (template Panel)"));
  EXPECT_THAT(failure, HasSubstr("no node \"Head/Icon\" in Panel (template Panel)"));
  EXPECT_THAT(failure, HasSubstr("no node \"List\" in Panel (template Panel)"));
  EXPECT_THAT(failure, HasSubstr("no node \"Foot\" in Panel (template Panel)"));
  // The quote before "in" matters: it matches a missing node called Label, but not the "no
  // component ui::Label in" that is expected above.
  EXPECT_THAT(failure, Not(HasSubstr("Label\" in")));

  // Once it has reported, a view binds on its own again and fails at its first fault.
  EXPECT_EQ(views::Gathering::Recording(), nullptr);
  EXPECT_THAT(FailureOf([this] { PanelView view(views::EnginePart(root)); }),
              HasSubstr("no component ui::Label in Panel/Head/Title"));
}

TEST_F(ViewsTest, AHolderWhoseTemplateIsWholeBindsEveryNode) {
  Add("Head");
  Add("Head/Title").Add<ui::Label>();
  Add("Head/Icon").Add<ui::Image>();
  AddRows(2);
  Node::Create("Label", Add("Foot")).Add<ui::Label>();
  const HolderView view(root);
  EXPECT_EQ(view.icon->GetNode().Name(), "Icon");
  EXPECT_EQ(view.rowViews.size(), 2U);
  EXPECT_EQ(view.footer.label->GetNode().Parent()->Name(), "Foot");
  // A copy of a bound holder opens no gathering.
  const HolderView copy = view;
  EXPECT_EQ(views::Gathering::Recording(), nullptr);
  EXPECT_EQ(copy.title, view.title);
}

TEST_F(ViewsTest, ARecordReachesEveryNodeThatBindsItsFields) {
  Add("Title", {"title"}).Add<ui::Label>();
  // The field's name, then after a space the format of the number: 12345 shows as 12,345 and 0 as
  // 0.
  Add("Count", {"count #,0"}).Add<ui::Label>();
  Add("Bar", {"progress"}).Add<ui::Image>();
  Add("Mark_New", {"isNew"});
  // A copy of a repeated entry belongs to a view of its own, so its binding is none of this record's.
  Node& row = AddRows(1).Child(0);
  // Tally has no such field, so binding would fail here if the record also took in the bindings of
  // repeated entries.
  row.Add<Bindings>().fields = {"elsewhere"};

  const RecordView<Tally> view(views::EnginePart(root));
  view.Show({.title = "收集", .count = 12345, .progress = 0.25F, .isNew = true});
  EXPECT_EQ(root.At<ui::Label>("Title"_path).Text(), "收集");
  EXPECT_EQ(root.At<ui::Label>("Count"_path).Text(), "12,345");
  EXPECT_FLOAT_EQ(root.At<ui::Image>("Bar"_path).Fill(), 0.25F);
  EXPECT_TRUE(root.At("Mark_New"_path).IsActive());
  // The same view shows a second record, so the flag has to switch its node off again and the
  // count has to be overwritten.
  view.Show({.title = "", .count = 0, .progress = 1, .isNew = false});
  EXPECT_EQ(root.At<ui::Label>("Count"_path).Text(), "0");
  EXPECT_FALSE(root.At("Mark_New"_path).IsActive());
}

TEST_F(ViewsTest, ARecordThatItsTemplateDoesNotFitFailsWhenBound) {
  struct Case {
    std::vector<std::string> countBinding;
    const char* message;
  };
  // In the first case count is bound properly, so the unknown name beside it is the only fault; in
  // the second no node names count.
  const Case cases[] = {
      {{"count", "total"}, "no field \"total\" in the record"},
      {{}, "no node with \"bind: count\""},
  };
  Add("Title", {"title"}).Add<ui::Label>();
  Add("Bar", {"progress"}).Add<ui::Image>();
  Add("Mark_New", {"isNew"});
  Node& count = Add("Count");
  count.Add<ui::Label>();
  // Kept as a reference so that each case replaces the fields on the same node, with the rest of
  // the template left whole.
  Bindings& bindings = count.Add<Bindings>();
  for (const Case& each : cases) {
    bindings.fields = each.countBinding;
    EXPECT_THAT(FailureOf([this] { RecordView<Tally> view(views::EnginePart(root)); }), HasSubstr(each.message));
  }
  // Within a holder, the record's fault is one of the holder's, named as it is; nothing else is told of the record.
  bindings.fields = {"count", "total"};
  // The two are the unknown field and the icon, whose parent Head was not added in this test.
  const std::string failure = FailureOf([this] { RecordHolderView view(root); });
  EXPECT_THAT(failure, HasSubstr("2 missing: "));
  EXPECT_THAT(failure, HasSubstr("no field \"total\" in the record"));
  EXPECT_THAT(failure, HasSubstr("no node \"Head/Icon\""));
  EXPECT_THAT(failure, Not(HasSubstr("bind: title")));

  // Count is made right again first, so that the title is the only fault left. Its node still
  // names the field but has lost the label that would show it.
  bindings.fields = {"count"};
  root.At("Title"_path).Require<ui::Label>().DestroyNow();
  EXPECT_THAT(FailureOf([this] { RecordView<Tally> view(views::EnginePart(root)); }),
              HasSubstr("no way to show the field \"title\" in Panel/Title"));
}

}  // namespace

/*
 * Checks the text kit on a single label: line breaks by punctuation, colour and icon tags,
 * localised texts, and the factory that creates canvases and nested prefabs. Helpers such as
 * TextHyphenation and TextLocalize sit on the label's node and write their result into the label,
 * so most tests set a text, run frames and read the label or its child nodes.
 */
#include <gmock/gmock.h>

#include "core/text/text_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/engine/scene/world_test.h"
#include "ui/text/cgui_nest_prefab.h"
#include "ui/text/object_factory.h"
#include "ui/text/text_hyphenation.h"
#include "ui/text/text_markup.h"
#include "ui/text/text_with_images.h"

namespace ORVFW::uGUI {
namespace {

// Its label has room for three Chinese letters in a line.
class TextKitTest : public WorldTest {
 protected:
  TextKitTest() {
    Resources::Instantiate("prefab/UiRoot");
    RunFrames();
    label.SetFontSize(20);
    // At font size 20, three letters take 60 of the 61 units and a fourth would need 80.
    label.GetRect().SetSize({61, 200});
  }

  // Declared before the label, whose initialiser adds it to this node.
  Node& node = Node::Create("Label");
  TextWithIcon& label = node.Add<TextWithIcon>();
};

TEST_F(TextKitTest, BreaksLinesByTheRulesOfPunctuation) {
  auto& breaker = node.Add<TextHyphenation>();
  // In 一二三。四 the full stop may not begin a line, so 三 moves down with it; an opening bracket may
  // not end one. A Latin word is not split even when it is too wide, and tags take no room.
  for (const auto& [text, broken] : std::initializer_list<std::pair<const char*, const char*>>{
           {"plain words stay", "plain words stay"},
           {"一二三四\n\n五", "一二三\n四\n\n五\n"},
           {"一二三。四", "一二\n三。四\n"},
           {"一二「三」（", "一二\n「三」\n（\n"},
           {"Quorrel2026年", "Quorrel2026\n年\n"},
           {"<color=red>一二</color>三四", "<color=red>一二</color>三\n四\n"}}) {
    breaker.SetText(text);
    EXPECT_EQ(label.Text(), broken);
  }
  breaker.SetText("一二三四");
  // Breaks the kept text anew without another SetText: 41 units hold two letters.
  breaker.SetWidth(41);
  EXPECT_EQ(label.Text(), "一二\n三四\n");
}

TEST_F(TextKitTest, ResolvesColourTags) {
  TextManager::SetTextRaw(label, "[ui color=alert]abc[ui color=end][ui color=nosuch][ui size=3]");
  EXPECT_EQ(label.Text(), "<color=#e5484dff>abc</color>[ui color=nosuch][ui size=3]");
}

TEST_F(TextKitTest, IconsLieOverTheirPlaceholders) {
  node.Add<TextHyphenation>();
  TextManager::SetTextRaw(label, "一二三[ui icon=icon_star]");
  const Ref<Node> star = node.Find("icon_star"_path);
  ASSERT_TRUE(star);
  EXPECT_FALSE(star->Require<ui::Image>().IsEnabled()) << "an icon is drawn only once it lies over its placeholder";
  label.GetRect().SetSize({400, 200});
  label.iconScale = 2;
  RunFrames();
  ASSERT_TRUE(star) << "new line breaks keep the icons";
  EXPECT_TRUE(star->Require<ui::Image>().IsEnabled());
  EXPECT_NEAR(star->GetRect().Size().x, 2 * label.WidthOf("[+]"), 0.01);
  // A centred line of 60 units of letters and an icon of width w starts at -(60 + w) / 2, so the
  // icon's middle lies at 30 whatever w is.
  EXPECT_NEAR(star->LocalPosition().x, 30, 0.5);

  TextManager::SetTextRaw(label, "一二三[ui icon=icon_check]");
  TextManager::AddTextRaw(label, "[ui icon=icon_plus][ui icon=nosuch]");
  RunFrames();
  EXPECT_FALSE(star);
  EXPECT_TRUE(node.Find("icon_check"_path) && node.Find("icon_plus"_path));
  label.Clear();
  EXPECT_TRUE(node.Children().empty());
}

// An icon of a name that the kit lacks, or of none, keeps its empty place, and the icons after it lie over their own.
TEST_F(TextKitTest, AnUnknownIconKeepsItsPlaceAndTheNextLiesOverItsOwn) {
  label.GetRect().SetSize({400, 200});
  const auto plusAfter = [this](const std::string& first) {
    TextManager::SetTextRaw(label, "一[ui icon=" + first + "]二[ui icon=icon_plus]");
    RunFrames();
    const Ref<Node> plus = node.Find("icon_plus"_path);
    // A missing icon gives a place far off the label, and the check that the first result is above
    // 0 keeps two missing icons from passing as equal.
    return plus ? plus->LocalPosition().x : -1000.0F;
  };
  const float afterAKnownIcon = plusAfter("icon_check");
  EXPECT_GT(afterAKnownIcon, 0);
  for (const char* unknown : {"nosuch", ""}) EXPECT_NEAR(plusAfter(unknown), afterAKnownIcon, 0.5) << unknown;
}

TEST_F(TextKitTest, ALocalisedLabelWaitsForItsTexts) {
  auto& localize = node.Add<TextLocalize>();
  localize.SetKey("hello");
  RunFrames();
  EXPECT_EQ(label.Text(), "");
  Text::Manager::SetJson(R"({"hello": "Hi [arg 0]"})");
  localize.SetArgs({"Mio"});
  RunFrames();
  EXPECT_EQ(label.Text(), "Hi Mio");
}

TEST_F(TextKitTest, TheFactoryStacksCanvasesAndClearsGroups) {
  const auto shop = MakeShared<Template>(Node::CreatePrototype("Shop"));
  shop->Root().Add<ui::Canvas>();
  const auto create = [&](Ref<Node> root = nullptr) { return Manager::Create<ui::Canvas>(shop, root); };
  const Ref<ui::Canvas> first = create();
  const Ref<ui::Canvas> second = create();
  EXPECT_EQ(first->GetNode().Name(), "Shop");
  EXPECT_EQ(create(second->GetNode())->order, 1);
  Manager::BeginGroup("popups");
  EXPECT_EQ(create()->order, 2);
  EXPECT_EQ(create()->order, 3);
  Manager::EndGroup();
  second->GetNode().Destroy();
  Manager::ClearGroup("popups");
  RunFrames();
  // Only the first canvas is left, so the next order is 1 again: it follows from the canvases
  // still alive, not from a running count.
  EXPECT_EQ(create()->order, 1);
  EXPECT_FALSE(Manager::Create("prefab/Nothing"));

  auto& nest = node.Add<CguiNestPrefab>();
  for (int i = 0; i < 2; ++i) {
    nest.SetPrefab(shop, node);
    nest.InitForce();
  }
  // The second round replaces the nested instance and does not add another.
  EXPECT_EQ(node.ChildCount(), 1);
}

}  // namespace
}  // namespace ORVFW::uGUI

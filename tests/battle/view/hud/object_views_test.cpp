// The records of the objects that the battle screen makes from its templates: each style binds its own nodes.
#include "battle/view/hud/object_views.h"

#include <gmock/gmock.h>

#include "battle/view/hud/battle_gui.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "tests/support/engine/scene/world_test.h"

namespace battle {
namespace {

using ::testing::Contains;

// Instantiates the battle screen's prefab templates and wraps them in view records, to check which
// nodes each style yields. A view looks up its nodes when it is constructed, and a node that the
// style lacks leaves an empty record instead of failing, so the tests read records as true or
// false. One test covers the list of view kinds instead, which has to name the holders by their
// qualified names.
class ObjectViewsTest : public WorldTest {
 protected:
  static Node& Make(std::string_view name) {
    return Resources::Instantiate("SceneBattle/GUI/Prefab/" + std::string(name));
  }
};

// The check runs one way: a holder that is dropped from the list or renamed fails here, while an
// additional one passes unnoticed.
TEST_F(ObjectViewsTest, EveryHolderIsListedForTheOfflineCheck) {
  const auto names = Select(views::All(), &ViewKind::name);
  for (const char* name : {"battle::GUI",
                           "battle::MasterSkillView",
                           "battle::DeckView",
                           "battle::ActGaugeView",
                           "battle::CommandBarView",
                           "battle::PlasmShareView",
                           "battle::BannersView",
                           "battle::ChainView",
                           "battle::CutInsView",
                           "battle::SkillPopUpsView",
                           "battle::NoticesView",
                           "battle::TrainingView",
                           "battle::TacticsView",
                           "battle::TickleView",
                           "battle::BackGUI",
                           "battle::MenuGUI",
                           "battle::InfoGUI",
                           "battle::StatSlotView",
                           "battle::StatusNoticeView",
                           "battle::FieldGaugeView",
                           "battle::PopUpView",
                           "battle::HandCardView",
                           "battle::SelectCardView",
                           "battle::ActionCardView"})
    EXPECT_THAT(names, Contains(name));
}

TEST_F(ObjectViewsTest, AGaugeBindsTheHpBarOfItsStyle) {
  const FieldGaugeView quest(Make("Battle_HPGage"));
  ASSERT_TRUE(quest.hpBar);
  EXPECT_EQ(quest.hpBar->GetNode().Name(), "HpGage");
  EXPECT_TRUE(quest.HPGage_Base);
  EXPECT_TRUE(quest.HpGage_Break);
  EXPECT_FALSE(quest.GageAllHpGage);

  const FieldGaugeView pvp(Make("Battle_HPGage_PvP"));
  ASSERT_TRUE(pvp.hpBar);
  // The bar in this style is told by its parent, since it sits below GageAll.
  EXPECT_EQ(pvp.hpBar->GetNode().Parent()->Name(), "GageAll");
  EXPECT_FALSE(pvp.HPGage_Base);
  EXPECT_FALSE(pvp.HpGage_Break);
  EXPECT_TRUE(pvp.GageAllIcon_Atr);

  // What set-up takes away from a party member's gauge leaves its records empty.
  Node& party = Make("Battle_HPGage");
  // The view is built before the node is destroyed, so this covers records that were bound and
  // then lost their node, not ones that never found it.
  const FieldGaugeView member(party);
  party.At("Enemy_KpGage"_path).DestroyNow();
  // Destroying the one node empties both kp records, while the hp bar outside it stays bound.
  EXPECT_FALSE(member.kpBar);
  EXPECT_FALSE(member.kpLock);
  EXPECT_TRUE(member.hpBar);
}

TEST_F(ObjectViewsTest, OnlyAnArtsCardHasTheMarksOfItsKinds) {
  const SelectCardView plain(Make("Battle_Order_Tokui"));
  EXPECT_FALSE(plain.marks.OrderPlus);
  const SelectCardView arts(Make("Battle_Order_Arts"));
  ASSERT_TRUE(arts.marks.OrderPlus);
  EXPECT_TRUE(arts.marks.OrderPlus_TameruNum);
  EXPECT_TRUE(arts.marks.OrderPlus_YaseiMark);
  const ActionCardView mini(Make("Battle_OrderMini_Arts"));
  EXPECT_TRUE(mini.marks.OrderPlus_Tokui);
  // The mini cards follow the same rule as the large ones: the arts style has OrderPlus, this one
  // leaves it empty.
  EXPECT_FALSE(ActionCardView(Make("Battle_OrderMini_Yasei")).marks.OrderPlus);
}

}  // namespace
}  // namespace battle

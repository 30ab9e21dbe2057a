// The status display on the battle's built-in templates: an enemy's row by its gauge and a member's on its slot card,
// paged every 3 seconds, rebuilt when the buffs change, and the target mark's clip.
#include "battle/view/status/status_display.h"

#include <cstdlib>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "battle/rules/info/vocabulary.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/hud/object_views.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "tests/support/battle/view/deck_stage.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// Puts the status display on the deck stage's state and gauges. A test gives its fighters buffs,
// creates the gauges that hold the rows, has the list built through StatDisp or ShowStatus, and
// then lets StatDisp4 draw a page, which Shown reads back and Icons predicts.
class StatusDisplayTest : public DeckStage {
 protected:
  StatusDisplayTest() {
    if (pictures) gfx::Display::Get().SetTarget({1280, 720});
    status.OnEnableScene();
    // Once added here, the display is reached through state.view.ShowStatus too, which the paging
    // tests call in place of StatDisp.
    state.view.Add(status);
  }

  // The enemy goes into both the wave and the enemy list, and the tests call this before
  // CreateWaveGauges so that it has a gauge and a row. Its three HP values are equal, so it starts
  // unhurt.
  Enemy& Foe() {
    Enemy& foe = b().NewChara<Enemy>();
    foe.type = CharaDef::Type::ENEMY;
    foe.maxHp = foe.nowHp = foe.newHp = 1000;
    b().emyWave.push_back(&foe);
    b().enemy.push_back(&foe);
    return foe;
  }
  // Fills in the fields that the cases share, overwriting any rate or turn passed in, and ties the
  // buff to its bearer by type and index. The buff goes into both lists, so a test that removes it
  // has to clear both.
  static void Give(Chara& chr, Buff buff) {
    buff.rate = 1;
    buff.turn = 6;
    buff.chrTyp = chr.type;
    buff.chrIdx = chr.idx;
    chr.buff.push_back(Share(buff));
    chr.newBuff.push_back(Share(buff));
  }
  // Six entries: two ailments, three raised factors and a lowered one.
  static void SixBuffs(Chara& chr) {
    // The order of these calls is the order of the icons: the first four fill page one, and AVOID
    // and HIT_RATE are left for page two.
    Give(chr, {.buffType = POISON, .coefficient = 1});
    Give(chr, {.buffType = ICE, .coefficient = 1, .count = 2});
    Give(chr, {.buffType = ADD_DAMAGE, .coefficient = 1.3});
    Give(chr, {.buffType = RCV_DAMAGE, .coefficient = 0.7});
    Give(chr, {.buffType = AVOID, .coefficient = 1, .increment = 20});
    Give(chr, {.buffType = HIT_RATE, .coefficient = 1, .increment = -10});
  }
  // The picture that each slot of the fighter's row shows, none for a hidden slot.
  std::vector<const ui::Sprite*> Shown(const Chara& chr) {
    std::vector<const ui::Sprite*> shown;
    const Ref<Node> row = gauges.StatIconOf(chr);
    for (int j = 0; j < 4; ++j) {
      const StatSlotView slot(row->At(EnginePath("Stat" + std::to_string(j))));
      // A hidden slot still adds an entry, so the result has four entries and each position can be
      // compared with Icons.
      shown.push_back(slot.root->IsActive() ? slot.Icon->GetNode().Require<ui::Image>().GetSprite().Get() : nullptr);
    }
    return shown;
  }
  // The pictures of those icon numbers, -1 for a hidden slot.
  std::vector<const ui::Sprite*> Icons(const Chara& chr, std::vector<int> ids) {
    // The first slot's icon control looks up the numbers for the whole row. Pictures are compared
    // by address, so this relies on the four slots giving the same sprite for the same number. The
    // row must exist already.
    const StatSlotView slot(gauges.StatIconOf(chr)->At("Stat0"_path));
    std::vector<const ui::Sprite*> sprites;
    for (const int id : ids) sprites.push_back(id < 0 ? nullptr : slot.Icon->GetSpriteById(id).Get());
    return sprites;
  }
  void StatusFrame(float dt) {
    hud->DispGui();
    status.StatDispAll(dt);
    RunFrames(1);
  }

  // Null when the variable is unset, and then the checks run without saving a picture. Otherwise
  // it is the folder that the picture is written to. As a member initialiser it is set before the
  // constructor's body reads it.
  const char* pictures = std::getenv("QUORREL_PICTURES");
  StatusDisplay status{state, gauges};
};

TEST_F(StatusDisplayTest, SixEntriesShowFourThenTwoEveryThreeSeconds) {
  Friends& one = Member(1);
  Enemy& foe = Foe();
  SixBuffs(one);
  SixBuffs(foe);
  gauges.CreateGauges(b());
  gauges.CreateWaveGauges(b());
  // The member's row is on a slot card and the enemy's by its gauge, yet both must page alike,
  // each from its own start.
  for (const Chara* chr : std::initializer_list<const Chara*>{&one, &foe}) {
    state.view.ShowStatus(*chr);
    // The list runs poison, ice, damage, received, evasion, hit.
    const int poison = GetBuffIcon(POISON, {}, {});
    const int ice = GetBuffIcon(ICE, {}, {});
    const int damage = GetBuffIcon(ADD_DAMAGE, {}, {});
    const int received = GetBuffIcon(RCV_DAMAGE, {}, {});
    const int avoid = GetBuffIcon(AVOID, {}, {});
    const int hit = GetBuffIcon(HIT_RATE, {}, {});
    const std::vector<const ui::Sprite*> firstPage = Icons(*chr, {poison, ice, damage, received});
    status.StatDisp4(*chr, 0);
    EXPECT_EQ(Shown(*chr), firstPage);
    status.StatDisp4(*chr, 2.9F);
    EXPECT_EQ(Shown(*chr), firstPage);
    // 2.9 and 0.2 make 3.1 seconds, past the 3 at which the page turns; the last two entries then
    // leave two slots hidden.
    status.StatDisp4(*chr, 0.2F);
    EXPECT_EQ(Shown(*chr), Icons(*chr, {avoid, hit, -1, -1}));
    status.StatDisp4(*chr, 3);
    EXPECT_EQ(Shown(*chr), firstPage);
    // A rebuilt list starts again on its first page.
    status.StatDisp4(*chr, 3);
    // The step before moved on to page two; from page one, a restart could not be told from no
    // change.
    state.view.ShowStatus(*chr);
    status.StatDisp4(*chr, 0);
    EXPECT_EQ(Shown(*chr), firstPage);
  }
  // The ice shows its count, and nothing else does.
  const StatSlotView iceSlot(gauges.StatIconOf(foe)->At("Stat1"_path));
  // The loop left the enemy on its first page, where ice is the second entry and so sits in Stat1.
  EXPECT_TRUE(iceSlot.Count_Num->GetNode().IsActive());
  EXPECT_EQ(iceSlot.Count_Num->Text(), "2");
  EXPECT_FALSE(StatSlotView(gauges.StatIconOf(foe)->At("Stat0"_path)).Count_Num->GetNode().IsActive());

  if (pictures) {
    // 150 frames of 1/60 second are 2.5 seconds since the rebuild, so the picture still shows page
    // one.
    for (int i = 0; i < 150; ++i) StatusFrame(1.0F / 60);
    gfx::Display::Get().SavePng(std::string(pictures) + "/status-six-buffs.png");
  }
}

// Each member's row is the one on its own slot card; the card of a slot without a member shows none.
TEST_F(StatusDisplayTest, EachMemberPagesTheRowOnItsOwnSlotCard) {
  Friends& first = Member(1);
  Friends& second = Member(2);
  Give(first, {.buffType = POISON, .coefficient = 1});
  Give(second, {.buffType = STUN, .coefficient = 1});
  gauges.CreateGauges(b());
  const std::vector<CharaSlotView>& cards = hud->guiData().deck.Chara;
  // Members count from 1 and cards from 0, so member 1 has card 0.
  EXPECT_EQ(gauges.StatIconOf(first), cards.at(0).Card.StatusAll);
  EXPECT_EQ(gauges.StatIconOf(second), cards.at(1).Card.StatusAll);
  // Both rows are drawn before either is checked, so a row that overwrote the other would show up.
  for (const Friends* member : {&first, &second}) {
    state.view.ShowStatus(*member);
    status.StatDisp4(*member, 0);
  }
  EXPECT_EQ(Shown(first), Icons(first, {GetBuffIcon(POISON, {}, {}), -1, -1, -1}));
  EXPECT_EQ(Shown(second), Icons(second, {GetBuffIcon(STUN, {}, {}), -1, -1, -1}));
  for (const Ref<Node>& slot : cards.at(2).Card.StatusAll->Children()) EXPECT_FALSE(slot->IsActive());
}

TEST_F(StatusDisplayTest, BuffsThatGoEmptyTheRow) {
  Enemy& foe = Foe();
  Give(foe, {.buffType = STUN, .coefficient = 1});
  gauges.CreateWaveGauges(b());
  status.StatDisp(foe);
  status.StatDisp4(foe, 0);
  // Checking the filled row first proves that the empty one below comes from the buffs' removal.
  EXPECT_EQ(Shown(foe), Icons(foe, {GetBuffIcon(STUN, {}, {}), -1, -1, -1}));
  foe.buff.clear();
  foe.newBuff.clear();
  status.StatDisp(foe);
  status.StatDisp4(foe, 0);
  EXPECT_EQ(Shown(foe), Icons(foe, {-1, -1, -1, -1}));
}

TEST_F(StatusDisplayTest, TheTargetMarkPlaysItsAggroClip) {
  Enemy& foe = Foe();
  Give(foe, {.buffType = HATE, .coefficient = 1, .increment = 950});
  gauges.CreateWaveGauges(b());
  const Ref<CguiReplaceAECtrl> mark = gauges.TagMarkOf(foe);
  ASSERT_TRUE(mark);
  AEImage& image = mark->GetNode().Require<AEImage>();
  b().pvpTraining = 1;
  status.StatDisp(foe);
  EXPECT_EQ(image.sourceClip(), mark->GetSourceClipById("5"));
  b().pvpTraining = 0;
  // The buffs are the same as in the first call and only pvpTraining differs, so the clip must be
  // chosen anew even when the list has not changed.
  status.StatDisp(foe);
  EXPECT_EQ(image.sourceClip(), mark->GetSourceClipById("3"));
}

TEST_F(StatusDisplayTest, EveryIconNumberHasAPictureOfItsOwn) {
  // A set, because several buff types or masks may give the same number, which must count once.
  // The numbers listed here are added to those the loops collect.
  std::set<int> ids{giveupIcon, 178, 179};
  for (const BuffType typ : EnumValues<BuffType>()) {
    ids.insert(GetBuffIcon(typ, {}, {}));
    for (const auto atr : EnumValues<CharaDef::AttributeMask>()) ids.insert(GetBuffIcon(typ, atr, {}));
    for (const auto hel : EnumValues<CharaDef::HealthMask>()) ids.insert(GetBuffIcon(typ, {}, hel));
  }
  // -1 stands for no icon and has no picture to look up.
  ids.erase(-1);
  Ref<Node> slot = Resources::Instantiate("SceneBattle/GUI/Prefab/Battle_StatusIcon");
  const StatSlotView view(*slot);
  std::map<const ui::Sprite*, int> owners;
  for (const int id : ids) {
    const Shared<ui::Sprite> sprite = view.Icon->GetSpriteById(id);
    // This has to come before the map: two missing pictures would both be null and be reported as
    // shared.
    ASSERT_TRUE(sprite) << id;
    // emplace keeps the first owner of a picture and returns it when a second number arrives.
    // Since the set runs upwards, if 178 and 179 shared one, the message would name 179 as showing
    // the picture of 178.
    const auto [owner, alone] = owners.emplace(sprite.Get(), id);
    EXPECT_TRUE(alone) << id << " shows the picture of " << owner->second;
  }
}

}  // namespace
}  // namespace battle

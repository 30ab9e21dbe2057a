// The status display on the battle's built-in templates: an enemy's row by its gauge and a member's on its slot card,
// paged every 3 seconds, rebuilt when the buffs change, and the target mark's clip.
#include "battle/view/status/status_display.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/rules/info/vocabulary.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/hud/object_views.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "tests/support/ui/shell_test.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

class StatusDisplayTest : public ShellTest {
 protected:
  StatusDisplayTest() {
    if (pictures) gfx::Display::Get().SetTarget({1280, 720});
    state.battle = std::make_unique<Battle>(random, state.view);
    hud.emplace(state, setup, director);
    hud->OnEnableScene();
    field = Resources::Instantiate("SceneBattle/FieldSceneBattle");
    camera = field->At("Camera").Require<gfx::Camera>();
    deck.Setup(hud->guiData(), hud->backGui(), *field, camera);
    gauges.Setup(hud->guiData(), camera);
    deck.SetGauges(gauges);
    hud->AddShare(deck);
    hud->AddShare(gauges);
    for (ScenePart* part : std::initializer_list<ScenePart*>{&deck, &gauges, &status}) part->OnEnableScene();
    state.view.Add(deck);
    state.view.Add(gauges);
    state.view.Add(status);
    state.machine.Enter(STEP::CommandSelect);
    director.cameraType = CameraType::Command;
  }

  Battle& b() { return state.b(); }
  Friends& Member(int number) {
    Friends& ply = b().NewChara<Friends>();
    ply.type = CharaDef::Type::FRIENDS;
    ply.number = number;
    ply.idx = number - 1;
    ply.charaId = number;
    ply.maxHp = ply.nowHp = ply.newHp = 1000;
    ply.maxKp = 100;
    b().player.push_back(&ply);
    state.fighters.Of(ply).obj = Node::Create("Player" + std::to_string(number));
    return ply;
  }
  Enemy& Foe() {
    Enemy& foe = b().NewChara<Enemy>();
    foe.type = CharaDef::Type::ENEMY;
    foe.maxHp = foe.nowHp = foe.newHp = 1000;
    b().emyWave.push_back(&foe);
    b().enemy.push_back(&foe);
    return foe;
  }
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
      const StatSlotView slot(row->At("Stat" + std::to_string(j)));
      shown.push_back(slot.root->IsActive() ? slot.Icon->GetNode().Require<ui::Image>().GetSprite().Get() : nullptr);
    }
    return shown;
  }
  // The pictures of those icon numbers, -1 for a hidden slot.
  std::vector<const ui::Sprite*> Icons(const Chara& chr, std::vector<int> ids) {
    const StatSlotView slot(gauges.StatIconOf(chr)->At("Stat0"));
    std::vector<const ui::Sprite*> sprites;
    for (const int id : ids) sprites.push_back(id < 0 ? nullptr : slot.Icon->GetSpriteById(id).Get());
    return sprites;
  }
  void Frame(float dt) {
    hud->DispGui();
    status.StatDispAll(dt);
    RunFrames(1);
  }

  const char* pictures = std::getenv("QUORREL_PICTURES");
  SeededRandom random{5};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera director{state};
  std::optional<BattleHud> hud;
  Ref<Node> field;
  Ref<gfx::Camera> camera;
  CommandDeck deck{state};
  FieldGauges gauges{state, deck};
  StatusDisplay status{state, gauges};
};

TEST_F(StatusDisplayTest, SixEntriesShowFourThenTwoEveryThreeSeconds) {
  Friends& one = Member(1);
  Enemy& foe = Foe();
  SixBuffs(one);
  SixBuffs(foe);
  gauges.CreateGauges(b());
  gauges.CreateWaveGauges(b());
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
    status.StatDisp4(*chr, 0.2F);
    EXPECT_EQ(Shown(*chr), Icons(*chr, {avoid, hit, -1, -1}));
    status.StatDisp4(*chr, 3);
    EXPECT_EQ(Shown(*chr), firstPage);
    // A rebuilt list starts again on its first page.
    status.StatDisp4(*chr, 3);
    state.view.ShowStatus(*chr);
    status.StatDisp4(*chr, 0);
    EXPECT_EQ(Shown(*chr), firstPage);
  }
  // The ice shows its count, and nothing else does.
  const StatSlotView iceSlot(gauges.StatIconOf(foe)->At("Stat1"));
  EXPECT_TRUE(iceSlot.Count_Num->GetNode().IsActive());
  EXPECT_EQ(iceSlot.Count_Num->Text(), "2");
  EXPECT_FALSE(StatSlotView(gauges.StatIconOf(foe)->At("Stat0")).Count_Num->GetNode().IsActive());

  if (pictures) {
    for (int i = 0; i < 90; ++i) Frame(1.0F / 60);
    gfx::Display::Get().SavePng(std::string(pictures) + "/status-six-buffs.png");
  }
}

TEST_F(StatusDisplayTest, BuffsThatGoEmptyTheRow) {
  Enemy& foe = Foe();
  Give(foe, {.buffType = STUN, .coefficient = 1});
  gauges.CreateWaveGauges(b());
  status.StatDisp(foe);
  status.StatDisp4(foe, 0);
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
  status.StatDisp(foe);
  EXPECT_EQ(image.sourceClip(), mark->GetSourceClipById("3"));
}

}  // namespace
}  // namespace battle

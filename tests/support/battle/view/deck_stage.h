// DeckStage: the battle's HUD, field, command deck, field gauges and pop-ups on the built-in templates, wired as the
// scene wires them, in the command phase under the command camera; for the tests of what the deck, the gauges and the
// slot cards show.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/battle_setup.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/hud/battle_hud.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "tests/support/ui/shell_test.h"

namespace battle {

class DeckStage : public ShellTest {
 protected:
  DeckStage() {
    state.battle = std::make_unique<Battle>(random, state.view);
    hud.emplace(state, setup, director);
    hud->OnEnableScene();
    field = Resources::Instantiate("SceneBattle/FieldSceneBattle");
    camera = field->At("Camera"_path).Require<gfx::Camera>();
    deck.Setup(hud->deck(), {hud->masterSkill(), hud->tactics(), hud->banners()}, hud->backGui(), *field, camera);
    deck.onOpens = {&*hud, &BattleHud::OnDeckOpens};
    gauges.Setup(*hud->frontPanel(), camera, hud->skillPopUps());
    deck.SetGauges(gauges);
    popUps.Setup(hud->guiData().notices);
    hud->AddShare(deck);
    hud->AddShare(gauges);
    for (ScenePart* part : std::initializer_list<ScenePart*>{&deck, &gauges, &popUps}) part->OnEnableScene();
    state.view.Add(deck);
    state.view.Add(gauges);
    state.view.Add(popUps);
    state.machine.Enter(STEP::CommandSelect);
    director.cameraType = CameraType::Command;
  }

  Battle& b() { return state.b(); }
  const GUI& gui() { return hud->guiData(); }
  // Where the gauges put the damage numbers.
  Ref<Node> numDamage() { return GaugeHoldersView(*hud->frontPanel()).NumDamage; }
  // One frame of the presentation: the HUD's refresh with the deck's and the gauges' shares, the pop-ups, then the
  // widgets' own updates.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      hud->DispGui();
      popUps.CheckPopupInfo();
      RunFrames(1);
    }
  }

  Friends& Member(int number, std::vector<CharaOrderCard> cards = {}) {
    Friends& ply = b().NewChara<Friends>();
    ply.type = CharaDef::Type::FRIENDS;
    ply.number = number;
    ply.idx = number - 1;
    ply.charaId = number;
    ply.maxHp = ply.nowHp = ply.newHp = 1000;
    ply.maxKp = 100;
    b().player.push_back(&ply);
    for (std::size_t k = 0; k < cards.size(); ++k)
      b().disCard.push_back(Share(CardInfo{.cid = ply.idx * 100 + static_cast<int>(k), .card = cards[k]}));
    state.fighters.Of(ply).obj = Node::Create("Player" + std::to_string(number));
    return ply;
  }
  Shared<CardInfo> CardOf(const Friends& ply, int k) {
    for (const Shared<CardInfo>& card : b().disCard)
      if (card->cid == ply.idx * 100 + k) return card;
    return nullptr;
  }
  bool Parked(const Ref<Node>& object) { return object->Parent() == gui().deck.OrderCard.Get(); }

  SeededRandom random{5};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera director{state};
  std::optional<BattleHud> hud;
  Ref<Node> field;
  Ref<gfx::Camera> camera;
  CommandDeck deck{state};
  FieldGauges gauges{state, deck};
  PopUps popUps{state, deck, director};
};

}  // namespace battle

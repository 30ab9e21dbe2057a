// FieldGauges: the gauge that floats over every fighter on the front canvas (HP, and an enemy's or an opponent's MP,
// with its marks and status icons), the two notice lanes on it (improvements above, impairments below, one notice a
// second each, on a party member's slot card too), and the damage and heal numbers beside it. The rules tell it of
// numbers and notices; the HUD's refresh shows, places and fills the gauges once a frame.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/view/deck/deck_rules.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/hud/object_views.h"
#include "core/scene/scene_part.h"
#include "engine/base/callback.h"

class Node;
class Template;
namespace gfx {
class Camera;
}

namespace battle {

class CommandDeck;

// What the gauges use of the HUD, bound by the gauges themselves: the holders of the gauges and of the numbers, and on
// each slot's card what a member's gauge dresses there (its lanes, its status row, its bars' looks, its attribute and
// its MP's size).
struct GaugeCardView : View<GaugeCardView> {
  using View::View;
  Ref<Node> Null_StatusInfo_Up = Bind("Card/Null_StatusInfo_Up");
  Ref<Node> Null_StatusInfo_Down = Bind("Card/Null_StatusInfo_Down");
  Ref<Node> StatusAll = Bind("Card/StatusAll");
  Ref<CguiReplaceSpriteCtrl> HpGage = Bind<CguiReplaceSpriteCtrl>("Card/HpGageAll/HpGage");
  Ref<ui::Image> Icon_Atr = Bind<ui::Image>("Card/Icon_Atr");
  Ref<CguiReplaceSpriteCtrl> Icon_AtrSprite = Bind<CguiReplaceSpriteCtrl>("Card/Icon_Atr");
  Ref<CguiReplaceSpriteCtrl> Kpgage_Gage = Bind<CguiReplaceSpriteCtrl>("Card/KpgageAll/Kpgage_Gage");
  Ref<CguiTextCtrl> Num_Max = Bind<CguiTextCtrl>("Card/KpgageAll/Img_Line/Num_Max");
  Ref<Node> AEImage_NotHeal = Bind("Card/KpgageAll/AEImage_NotHeal");
  Ref<Node> KpgageAll_MPdouble = Bind("Card/KpgageAll_MPdouble");
};
struct GaugeHoldersView : View<GaugeHoldersView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleFront", ""}};
  using View::View;
  Ref<Node> HpGage = Bind("HpGage");
  Ref<Node> NumDamage = Bind("NumDamage");
  std::vector<GaugeCardView> Chara = BindViews<GaugeCardView>("DeckAll/Chara0");
};

// One status slot: its icon `icn` (none below 0), its arrow `ud` (1 raised, 0 lowered, none below 0), its resistance
// mark, and its count `num`, or "G" for a held buff (`giv`).
void SetStatIcon(const StatSlotView& obj, int icn, int ud, bool rst, int num, bool giv);

class FieldGauges final : public ScenePart, public Presenter, public HudShare {
 public:
  FieldGauges(BattleSceneState& state, const CommandDeck& deck);
  ~FieldGauges() override;

  // ----- Scene and battle.

  // The HUD's holders under which the gauges and the numbers go (the gauges' under all the rest of the HUD), and its
  // slot cards, whose lanes and status row a party member's notices use; the field camera through which the gauges
  // are placed. `hud` is the HUD's root.
  // `popUps`: the HUD's pop-ups that stand over the field in places of their own, the banners of the waiting and the
  // scheduled skills of both sides; a notice waits for one shown over its lane to go, as for another gauge's bar.
  void Setup(Node& hud, Ref<gfx::Camera> fieldCamera, const SkillPopUpsView& popUps);
  void OnEnableScene() override;
  void OnDisableScene() override;
  // The gauges of the party and of the opponent's party.
  void CreateGauges(const Battle& b);
  // The gauges of the current wave's enemies, after those of the last wave went.
  void CreateWaveGauges(const Battle& b);
  // The gauges of the parties once in a battle, and of the wave when it has changed; the refresh and the rules' tales
  // call it, so that every fighter has its gauge when it is first shown.
  void SyncGauges();

  // ----- The HUD's refresh.

  // The numbers whose clip has ended go; every gauge is shown or hidden, placed and filled; the numbers follow their
  // gauges.
  void DispFieldGauges(const GuiFrame& frame) override;
  // Advances both notice lanes of `chr`; true while its gauge must stay shown.
  bool HpGageStat(const Chara& chr, CameraType cameraType);
  // The gauge is hidden: the notices shown go, the queued stay.
  void HpGageStatOff(const Chara& chr);
  // The name of the next number on this gauge.
  std::string GetDmgName(const Node& gage);

  // ----- What the rules tell.

  void ShowDamage(const Chara& chr, const DamageNumber& number) override;
  void ShowHeal(const Chara& chr, int heal, bool withEffect) override;
  void ShowStat(const Chara& chr, const InfoBuff& info, bool good) override;
  // The marker over the gauge of one that a buff could not touch.
  void ShowImmune(const Chara& chr) override;
  // A reflection that its targets cancelled whole puts the same marker over the actor's gauge.
  void ShowReflected(const Action& act, int damage) override;

  // ----- For the other parts.

  // The healing text waiting for a party member's slot card; empty when there is none.
  std::string& HelHp(const Chara& chr);
  // The gauge of a fighter, and the node that a touch on it finds; none without a gauge.
  Ref<Node> GaugeOf(const Chara& chr) const;
  Ref<Node> TouchGageOf(const Chara& chr) const;
  // A fighter's row of status slots ("Stat0" on), a party member's on its slot card, and the clips of its target mark;
  // none when its gauge has none.
  Ref<Node> StatIconOf(const Chara& chr) const;
  // The slots of that row, bound as they were made; none without the row.
  std::span<const StatSlotView> StatSlotsOf(const Chara& chr) const;
  Ref<CguiReplaceAECtrl> TagMarkOf(const Chara& chr) const;
  // A tap on an opponent's gauge.
  Callback<void(Node&)> onTouchGage;
  // Under the tutorial camera an improvement notice holds the fight still: speed 0 for the fighter's motion and every
  // battle effect, and 1 again once it thaws.
  Callback<void(const Chara&, float)> onFreeze;
  // A developer's switch: the lanes show HP and powers.
  bool debugInfo = false;

 private:
  struct Gauge;
  struct Number;
  struct Templates;

  Gauge* Find(const Chara& chr) const;
  // Find, after making the gauges that are due.
  Gauge* Made(const Chara& chr);
  Gauge& Create(const Chara& chr, const Template& look, bool pvpStyle);
  // What Create shows beyond the gauge: a member's card in the deck, or an opponent's MP, mark and touch.
  void DressPartyCard(const Chara& chr, Gauge& gauge, bool pvpStyle, const std::string& atr);
  void DressOpponentGauge(const Chara& chr, Gauge& gauge, const std::string& atr);
  void StepLanes(Gauge& gauge, bool lane, CameraType cameraType);
  // After the gauges are placed: which lanes would cover the bars of another gauge shown or another notice, and so
  // give way next.
  void GiveWay();
  // Every gauge, the party's first, then the wave's and the opponents', as the lanes take their turns.
  std::vector<Gauge*> InOrder() const;
  void FillNotice(Gauge& gauge, bool good, const InfoBuff& info);
  void ShowLanes(Gauge& gauge, bool good, bool shown);
  void PlaceParty(const GuiFrame& frame);
  void PlaceEnemies(const GuiFrame& frame);
  void PlaceVersus(const GuiFrame& frame);
  void Place(Gauge& gauge, const GuiFrame& frame, float height, std::optional<float> lineZ, bool huge);
  void FillHp(Gauge& gauge);
  void FillMp(Gauge& gauge);
  Node& NewNumber(const Template& look, const Gauge& gauge, std::string name, bool total = false);

  BattleSceneState& state_;
  const CommandDeck& deck_;
  Ref<Node> hpGageHolder_;
  // The HUD's banners over the field (Setup).
  std::vector<Ref<Node>> hudPopUps_;
  Ref<Node> numDamageHolder_;
  std::vector<GaugeCardView> slotCards_;
  // The status slots made on each slot card.
  std::vector<std::vector<StatSlotView>> cardStatSlots_;
  Ref<gfx::Camera> camera_;
  std::unordered_map<const Chara*, std::unique_ptr<Gauge>> gauges_;
  bool partiesMade_ = false;
  std::vector<const Enemy*> waveShown_;
  std::vector<Number> numbers_;
  // The gauges with a number on screen in this frame.
  std::vector<const Gauge*> liveNumbers_;
  // The last slot that each gauge's numbers took.
  std::unordered_map<std::string, int> damageNo_;
  std::unique_ptr<Templates> templates_;
};

}  // namespace battle

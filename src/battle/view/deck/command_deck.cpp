/*
 * Drives the order deck on screen: Setup builds a pair of cameras per slot and the chain marks,
 * and CreateCards gives each card of a battle its objects once. Those objects then move between a
 * holding place, the slots' hands, the row of chosen cards and the row of cards being played.
 * DispCommandDeck, called frame by frame, opens the deck and brings its parts up to date,
 * CloseCommandDeck plays it out, and DispSlotPictures takes the still behind each member. Much of
 * the state is read back from the clips themselves, whose out times tell whether the deck or a
 * card is opening, resting or leaving. Setup must come before the rest, and chain marks must be
 * parked before the cards under them are destroyed.
 */
#include "battle/view/deck/command_deck.h"

#include <algorithm>

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/cards/cards.h"
#include "battle/rules/damage/damage.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/info/vocabulary.h"
#include "battle/view/deck/deck_views.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/field/fighter_models.h"
#include "battle/view/hud/battle_gui.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_texture.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "render/camera/field_camera_scaler.h"
#include "render/layers/game_layers.h"
#include "ui/effects/material_effects.h"
#include "ui/text/amount_text.h"

namespace battle {

namespace {

using enum CharaDef::ActionBuffType;
using AmimeType = CguiAECtrl::AmimeType;

// The arts-ready glow in front of a slot carries the slot's arts touch area, which lies over the card: it is there
// only while the glow shows, so that a card whose member is not ready is touched as a card.
void ShowArtsGlow(AEImage& glow, bool shown) {
  glow.SetEnabled(shown);
  glow.GetNode().SetActive(shown);
}

// The position in each of these tables is the kind that CreateCards passes to at(), so the order
// of the entries matters, and a kind beyond the end of a table throws.
constexpr const char* kHandCards[] = {
    "SceneBattle/GUI/Prefab/Battle_OrderDeck_Tokui", "SceneBattle/GUI/Prefab/Battle_OrderDeck_Tameru",
    "SceneBattle/GUI/Prefab/Battle_OrderDeck_Yasei", "SceneBattle/GUI/Prefab/Battle_OrderDeck_Unknown"};
constexpr const char* kRowCards[] = {
    "SceneBattle/GUI/Prefab/Battle_Order_Tokui", "SceneBattle/GUI/Prefab/Battle_Order_Tameru",
    "SceneBattle/GUI/Prefab/Battle_Order_Yasei", "SceneBattle/GUI/Prefab/Battle_Order_Arts",
    "SceneBattle/GUI/Prefab/Battle_Order_Unknown"};
constexpr const char* kMiniCards[] = {
    "SceneBattle/GUI/Prefab/Battle_OrderMini_Tokui", "SceneBattle/GUI/Prefab/Battle_OrderMini_Tameru",
    "SceneBattle/GUI/Prefab/Battle_OrderMini_Yasei", "SceneBattle/GUI/Prefab/Battle_OrderMini_Arts"};
constexpr std::string_view kChainMark = "SceneBattle/GUI/Prefab/Battle_Order_Eff_Chain";
constexpr std::string_view kChainMarkMini = "SceneBattle/GUI/Prefab/Battle_OrderMini_Eff_Chain";
// Chain marks per row of cards.
constexpr int kChainMarks = 4;
// The number of MP drawn while the second gauge fills.
constexpr Color kDoubledMp{0xf8 / 255.0F, 0xaf / 255.0F, 0, 1};

// The battle's field, as far as the deck uses it: the camera whose copies are the slot cameras.
struct DeckFieldView : View<DeckFieldView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/FieldSceneBattle", ""}};
  using View::View;
  Ref<gfx::Camera> charaCamera = Bind<gfx::Camera>("charaCamera");
};
// Half-bright but opaque tint of a hand card whose slot shows its cover; UpdateHandCards compares
// it with the card's present colour.
constexpr Color kCoveredCard{0.5F, 0.5F, 0.5F, 1};

// The limit is escapeHp, not zero, and it counts as down: with escapeHp at 30, a member with 30 HP
// is down and one with 31 is not.
bool Down(const Chara& chr) { return chr.nowHp <= chr.escapeHp; }

// A card's objects keep their local placement when they move between holders.
void MoveUnder(Node& object, const Ref<Node>& holder) { object.SetParent(holder, Keep::kLocal); }

// The other marks are destroyed for good, so a card's object cannot take another kind later.
void KeepOnly(Node& marks, std::string_view kept) {
  for (const Ref<Node>& mark : marks.Children())
    if (mark->Name() != kept) mark->DestroyNow();
}

// The arts marks of a card: only its own kind's mark stays, showing the card's strength.
void KeepArtsMarks(const ArtsMarksView& marks, int kind, int param, int condition) {
  // An object without the group of marks is left as it is. A kind above 2 keeps the last mark, as
  // std::min gives index 2, but gets no number and no condition image.
  if (!marks.OrderPlus) return;
  static constexpr std::string_view kMarks[] = {"OrderPlus_Tokui", "OrderPlus_Tameru", "OrderPlus_Yasei"};
  KeepOnly(*marks.OrderPlus, kMarks[std::min(kind, 2)]);
  if (kind == 1) marks.OrderPlus_TameruNum->SetText(std::to_string(param));
  if (kind == 2) marks.OrderPlus_YaseiMark->Replace(condition);
}

// Sets the range first and the play time last. The start may lie outside the range: the chain
// marks of the chosen row begin at 0 with an in time of 1.
void PlayFromTo(AEImage& ae, float from, float in, float out, bool loop) {
  ae.autoPlay = true;
  ae.playLoop = loop;
  ae.SetPlayInTime(in);
  ae.SetPlayOutTime(out);
  ae.SetPlayTime(from);
}

}  // namespace

// Holds the card templates, so that making the objects of a whole deck looks up each path once.
// The vectors keep the order of the path tables above.
struct CommandDeck::Templates {
  Templates() {
    for (const char* path : kHandCards) hand.push_back(Resources::Require<Template>(path));
    for (const char* path : kRowCards) row.push_back(Resources::Require<Template>(path));
    for (const char* path : kMiniCards) mini.push_back(Resources::Require<Template>(path));
  }
  std::vector<Shared<Template>> hand;
  std::vector<Shared<Template>> row;
  std::vector<Shared<Template>> mini;
};

CommandDeck::CommandDeck(BattleSceneState& state) : state_(state) {}
CommandDeck::~CommandDeck() = default;

// Keeps plain pointers to the deck, the shares' parts and the back pictures, so these must outlive
// the object. The lists per slot are appended to and not emptied first, which makes this a step to
// take once. The other methods test deck_ or back_ to learn whether it has run, or rely on a
// caller that did.
void CommandDeck::Setup(const DeckView& deck, const DeckShares& shares, const BackGUI& back, Node& field,
                        Ref<gfx::Camera> fieldCamera) {
  deck_ = &deck;
  masterSkill_ = &shares.masterSkill;
  tactics_ = &shares.tactics;
  banners_ = &shares.banners;
  back_ = &back;
  fieldCamera_ = std::move(fieldCamera);
  templates_ = std::make_unique<Templates>();

  // The slot cameras: each slot draws its member over a picture of the stage that a second camera takes.
  Node& prototype = DeckFieldView(field).charaCamera->GetNode();
  // Position i stands for the same slot in all lists filled here; the member in it has number i +
  // 1.
  for (std::size_t i = 0; i < back.Chara.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    Node& chara = prototype.Clone(field);
    chara.SetName("Camera" + number);
    gfx::Camera& camera = chara.Require<gfx::Camera>();
    // Clears depth alone and keeps the colours, so that the member is drawn over what is already
    // there, the stage picture.
    camera.clear = gfx::ClearMode::kDepth;
    camera.depth = kSlotCameraDepth;
    camera.framesPerPicture = kSlotFramesPerPicture;
    camera.fieldOfView = 30;
    camera.SetCullingMask(SlotCameraMask(GameLayer::kFieldPlayer));
    chara.Add<FieldCameraScaler>();
    chara.SetLayerRecursively(GameLayer::kFieldPlayer);
    // Stays inactive until ComeIn places it for a member.
    chara.SetActive(false);
    charaCamera_.push_back(chara);

    Node& bg = prototype.Clone(field);
    bg.SetName("CameraBG" + number);
    gfx::Camera& bgCamera = bg.Require<gfx::Camera>();
    bgCamera.clear = gfx::ClearMode::kColor;
    bgCamera.background = Color::Clear();
    bgCamera.depth = -100;
    bgCamera.fieldOfView = 30;
    bg.SetLayerRecursively(GameLayer::kFieldStage);
    bg.SetActive(false);
    bgCamera_.push_back(bgCamera);

    // The texture takes the size of the picture on screen, with fractions cut off: a width of
    // 180.7 gives 180 pixels.
    const Vec2 size = back.Chara[i].Bg->GetNode().GetRect().Size();
    auto texture = MakeShared<gfx::RenderTexture>(
        gfx::TargetFormat{.size = {static_cast<int>(size.x), static_cast<int>(size.y)}, .depth = true, .samples = 2});
    bgCameraRT_.push_back(texture);
    // The picture keeps this texture from now on; DispSlotPictures draws into the same one again
    // at each opening and closing.
    back.Chara[i].Bg->SetTexture(texture);
    // The resting places are noted because the pictures are moved while the deck closes; Open puts
    // them back from here.
    blankRest_.push_back(back.Chara[i].Blank->LocalPosition());
    bgRest_.push_back(back.Chara[i].Bg->GetNode().LocalPosition());
    // The glow behind a member whose arts is ready pulses over its whole clip whenever it shows.
    AEImage& artsGlow = *back.Chara[i].Eff_ArtsOK_Back;
    PlayFromTo(artsGlow, 0, 0, artsGlow.duration(), true);
    artsGlow.GetNode().SetActive(false);
  }
  // The prototype may go only after the last slot has been cloned from it.
  prototype.Destroy();
  for (const CharaSlotView& slot : deck_->Chara) dealPlace_.push_back(slot.Card.OrderCard_AECtrl);

  // The chain marks wait under the holding place, each at the left edge of the card that it joins to the one before.
  const float rowWidth = templates_->row.front()->Instantiate(deck_->OrderCard).GetRect().Size().x;
  const float miniWidth = templates_->mini.front()->Instantiate(deck_->OrderCard).GetRect().Size().x;
  // Clears the holding place of the samples at once. It destroys every child there, so it has to
  // run before the chain marks and cards are put in.
  for (const Ref<Node>& sample : deck_->OrderCard->Children()) sample->DestroyNow();
  for (int i = 0; i < kChainMarks; ++i) {
    Node& mark = Resources::Instantiate(kChainMark, deck_->OrderCard);
    mark.SetName("ChainMark0" + std::to_string(i + 1));
    // With cards 160 wide, the mark sits at x = -80 from the card's origin. Moves between holders
    // keep this local place, so it is set once.
    mark.SetLocalPosition({-0.5F * rowWidth, 0, 0});
    PlayFromTo(mark.Require<AEImage>(), 0, 1, mark.Require<AEImage>().duration(), true);
    selectChain_.push_back(mark);
    Node& mini = Resources::Instantiate(kChainMarkMini, deck_->OrderCard);
    mini.SetName("ChainMarkMini0" + std::to_string(i + 1));
    mini.SetLocalPosition({-0.5F * miniWidth, 0, 0});
    AEImage& still = mini.Require<AEImage>();
    // The small mark stands still on its first frame until ShowActionCards gives it a range and
    // starts it.
    still.autoPlay = false;
    still.playLoop = false;
    still.SetPlayInTime(0);
    still.SetPlayOutTime(0);
    still.SetPlayTime(0);
    actionChain_.push_back(mini);
  }
}

void CommandDeck::OnEnableScene() {
  // The marks may hang under card objects. They go back to the holding place first, since
  // destroying a card would take its children with it.
  ParkChainMarks();
  cards_.Reset();
  // These entries point into the card records that have just been destroyed, so both are emptied
  // together.
  rowViews_.clear();
  // Lets MakeCardsOnce build the cards of the new battle.
  cardsMade_ = false;
  chainCount_ = 0;
  state_.deckPosY = 0;
  // A battle left with its deck open left its slot cameras drawing.
  for (const Ref<Node>& camera : charaCamera_) camera->SetActive(false);
}

// Leaves cardsMade_ as it is, so a call of MakeCardsOnce after this makes no cards again until
// OnEnableScene clears the flag.
void CommandDeck::OnDisableScene() {
  ParkChainMarks();
  cards_.Reset();
  rowViews_.clear();
}

// The records hold references to the objects, so the objects are destroyed first. References and
// pointers got from Of or Find end here.
void CardViews::Reset() {
  for (const auto& [card, view] : views_) view->ForEachObject([](Node& object) { object.Destroy(); });
  views_.clear();
}

// Gives the slots' roots in slot order, or an empty list before Setup.
std::vector<Ref<Node>> CommandDeck::BackChara() const {
  std::vector<Ref<Node>> slots;
  if (back_)
    for (const BackSlotView& slot : back_->Chara) slots.push_back(slot.root);
  return slots;
}

// Makes five objects and one record for each card of the piles, the members' hands and the
// tactics, all waiting under the holding place. The rest of the class then only moves, tints and
// animates these objects.
void CommandDeck::CreateCards(const Battle& b) {
  const auto make = [this, &b](const CardInfo& card, const std::string& prefix, bool tactics) {
    CardView& view = cards_.Of(card);
    const int kind = CardKindOf(card.card.type);
    const int param = card.card.param;
    const int condition = CardConditionOf(param);
    const std::string suffix = std::to_string(kind);
    const Ref<Node>& holder = deck_->OrderCard;

    // The hand view is filled before view.chara is set, so code that finds a chara object may rely
    // on the hand view as well.
    Node& chara = templates_->hand.at(kind)->Instantiate(holder);
    chara.SetName(prefix + "_chr" + suffix);
    const HandCardView& hand = view.hand.emplace(chara);
    hand.Num_Kp->SetText(std::to_string(param));
    hand.Mark_Condition->Replace(condition);
    view.handKpStyle = hand.Num_Kp->GetNode().Get<CguiGradientCtrl>();
    view.handMark = hand.Mark_Condition->GetNode().Get<ui::Image>();
    view.chara = chara;

    const auto rowCard = [&](int templateKind, const std::string& name, bool arts) -> Node& {
      Node& object = templates_->row.at(templateKind)->Instantiate(holder);
      object.SetName(prefix + name + suffix);
      const SelectCardView row(object);
      row.Num_Kp->SetText(std::to_string(param));
      row.Mark_Condition->Replace(condition);
      if (arts) KeepArtsMarks(row.marks, kind, param, condition);
      // Which cards carry the plus mark depends on the command; ShowSelectedCard turns it on when
      // the card is chosen.
      row.Mark_Plus->SetActive(false);
      // A tactics card cannot be cancelled by touch, so its button goes altogether;
      // LayOutSelectedRow therefore tests for the button before it shows one.
      if (tactics) {
        row.Null_Btn_Cancel->DestroyNow();
      } else {
        row.Battle_Btn_OrderCancel->AddOnClickListener({this, [this] { onCancelCard(); }},
                                                       CguiButtonCtrl::SoundType::INVALID);
      }
      return object;
    };
    view.select = rowCard(kind, "_sel", false);
    // The lasting view is bound after rowCard has destroyed the parts that this card does not
    // keep. The view inside rowCard was bound before that and is dropped.
    view.selView.emplace(*view.select);
    view.selGroup = view.select->Get<ui::CanvasGroup>();
    // Without a captain a member's card has no grey-scale here, while a tactics card has one in
    // any battle. Users have to test selGry for none.
    if (tactics || !b.noCaptain) view.selGry = view.select->Add<Grayscale>();
    view.selArts = rowCard(kArtsCardKind, "_selArts", true);
    view.artsView.emplace(*view.selArts);
    view.artsGroup = view.selArts->Get<ui::CanvasGroup>();
    view.artGry = view.selArts->Add<Grayscale>();
    // Lets LayOutSelectedRow get from a child of the row to its view. The pointers stay good while
    // the map of cards grows, because each record sits behind its own unique_ptr.
    rowViews_[view.select.Get()] = {&*view.selView, view.selGroup};
    rowViews_[view.selArts.Get()] = {&*view.artsView, view.artsGroup};
    // The effect stays off until SettleChainMarks greys the cards of paralysed commands.
    for (Grayscale* grey : {view.selGry.Get(), view.artGry.Get()})
      if (grey) grey->SetEnabled(false);

    const auto miniCard = [&](int templateKind, const std::string& name, bool arts,
                              std::optional<ActionCardView>& mini) {
      Node& object = templates_->mini.at(templateKind)->Instantiate(holder);
      object.SetName(prefix + name + suffix);
      const ActionCardView& card = mini.emplace(object);
      card.Num_Kp->SetText(std::to_string(param));
      card.Mark_Condition->Replace(condition);
      // As in the row of chosen cards, the arts object is made from the arts template, so the
      // card's own kind shows only through its remaining mark.
      if (arts) KeepArtsMarks(card.marks, kind, param, condition);
      card.Mark_Plus->SetActive(false);
      return Ref<Node>(&object);
    };
    view.action = miniCard(kind, "_act", false, view.actionView);
    view.actArts = miniCard(kArtsCardKind, "_actArts", true, view.actArtsView);
  };
  // A card's cid carries its owner's index in its hundreds: 203 / 100 gives player 2. An index
  // beyond the party throws.
  const auto ownerName = [&b](const CardInfo& card) {
    return FighterModels::ModelName(*b.player.at(static_cast<std::size_t>(card.cid / 100)));
  };
  // Set even if the piles are empty. A card that joins the battle later gets no objects from
  // MakeCardsOnce until the scene is enabled again.
  cardsMade_ = true;
  // The cid test keeps cards without an owner away from ownerName. The Find test keeps a card that
  // is listed in several places from being made twice.
  for (const CardPile* pile : {&b.disCard, &b.stackCard})
    for (const Shared<CardInfo>& card : *pile)
      if (card->cid >= 0 && !cards_.Find(*card)) make(*card, ownerName(*card), false);
  for (const Friends* member : b.player)
    if (member->card && member->card->cid >= 0 && !cards_.Find(*member->card))
      make(*member->card, ownerName(*member->card), false);
  // Tactics cards take a fixed name prefix and need no owner, so their cid is not looked at.
  for (const Shared<CardInfo>& card : b.tacCard)
    if (!cards_.Find(*card)) make(*card, "tactics", true);
}

// Called from the display step as well as from the hand card methods, so the cards exist whichever
// comes first. It does nothing while the deck or the battle is not there yet.
void CommandDeck::MakeCardsOnce() {
  if (!cardsMade_ && deck_ && state_.battle) CreateCards(state_.b());
}

// Slots count from 0 and members from 1: slot 2 holds the member with number 3. Null means an
// empty slot, which is drawn blank.
Friends* CommandDeck::MemberAt(int slot) const {
  for (Friends* member : state_.b().player)
    if (member->number == slot + 1) return member;
  return nullptr;
}

// No state is stored: it is worked out from the deck's visibility and from how far its clip is set
// to run.
DeckState CommandDeck::State() const {
  if (!deck_) return DeckState::Closed;
  const AEImage& open = *deck_->DeckAllAE;
  return DeckStateOf(back_->DeckAll->IsActive(), open.autoPlay, open.playOutTime());
}

bool CommandDeck::IsDeckShown() const { return back_ && back_->DeckAll->IsActive(); }

void CommandDeck::Park(Node& object) const { MoveUnder(object, deck_->OrderCard); }

// ----- Opening.

void CommandDeck::Open() {
  // Puts every slot back to its waiting look and starts the opening clip. The slots stay hidden
  // here; SlideIn brings them in one after another as the clip runs.
  const BackGUI& back = *back_;
  Battle& b = state_.b();
  back.DeckAll->SetActive(true);
  deck_->SelectCard->SetActive(true);
  deck_->AnimSelectCard->ExPauseAnimation(ExCguiStatus::START);
  deck_->ActionCard->SetActive(false);
  for (std::size_t i = 0; i < charaCamera_.size(); ++i) {
    Friends* member = MemberAt(static_cast<int>(i));
    // CloseCommandDeck switched the camera itself off to freeze the view. It is switched on again
    // here, while its node stays inactive until ComeIn.
    charaCamera_[i]->Require<gfx::Camera>().SetEnabled(true);
    charaCamera_[i]->SetActive(false);
    const BackSlotView& slot = back.Chara.at(i);
    slot.root->SetActive(false);
    slot.Blank->SetActive(!member);
    slot.Blank->SetLocalPosition(blankRest_.at(i));
    slot.Blank->Require<ui::Graphic>().SetColor(Color::White());
    slot.Bg->GetNode().SetActive(member != nullptr);
    slot.Bg->GetNode().SetLocalPosition(bgRest_.at(i));
    slot.Bg->GetRawImage().SetColor(Color::White());
    const CharaSlotView& chara = deck_->Chara.at(i);
    const std::array<Ref<Node>, 5> waiting = chara.Card.WaitingToBeShown();
    // This sets all parts of the slot in one go, and the lines after it make the exceptions, so
    // they have to follow it. An empty slot ends up with its cover, frame and card place shown.
    for (const Ref<Node>& part : chara.Card.root->Children())
      part->SetActive(member != nullptr && std::ranges::find(waiting, part) == waiting.end());
    chara.Card.Cover->SetActive(!member);
    // With or without a member the expression yields a temporary string, which the reference keeps
    // alive to the end of this pass.
    const std::string& portrait = member ? state_.fighters.Of(*member).iconNameInf : std::string();
    if (!portrait.empty()) chara.Card.Waiting->SetRawImage(portrait);
    chara.Card.Waiting->GetNode().SetActive(!portrait.empty());
    chara.Card.Frame->SetActive(true);
    chara.Card.OrderCard->SetActive(true);
    chara.Card.Num_HPChange->SetText("");
    chara.CharaSelectClips->Replace("SELECT");
    chara.CharaSelect->PauseAnimationLastFrame(AmimeType::START);
    ShowArtsGlow(*deck_->EffArtsOk.at(i).ae, false);
    deck_->EffArtsOkDbl.at(i).ae->SetEnabled(false);
    slot.Eff_ArtsOK_Back->GetNode().SetActive(false);
    if (member) {
      // Drops a heal text left from before the deck opened, so that it is not played now.
      if (gauges_) gauges_->HelHp(*member).clear();
      // An impossible factor: a real one such as 1 differs from it, so the next ShowSlotCard sets
      // the attribute mark anew.
      state_.fighters.Of(*member).dspAtr = -1;
    }
  }
  masterSkill_->PlayerSkill->SetActive(false);
  tactics_->TacticsSkill->SetActive(false);
  deck_->DeckAll->SetActive(true);
  // The long entrance belongs to the first turn of the first wave: wave 1, turn 1 takes START,
  // while wave 1, turn 2 and wave 2, turn 1 take DEFAULT.
  deck_->DeckAllClips->Replace(b.currentWave <= 1 && b.turnCount < 2 ? "START" : "DEFAULT");
  PlayFromTo(*deck_->DeckAllAE, 0, 0, kDeckOpenOut, false);
  onOpens();
  SoundManager::Play("prd_se_member_window_display");
}

// Shows one slot: it turns on the slot camera at the member's command view and asks for a fresh
// stage picture. SlideIn calls it once per slot and opening.
void CommandDeck::ComeIn(int slot, Friends* member) {
  const BackSlotView& back = back_->Chara.at(static_cast<std::size_t>(slot));
  back.root->SetActive(true);
  deck_->Chara.at(static_cast<std::size_t>(slot)).Card.Waiting->GetNode().SetActive(false);
  // An empty slot shows just its blank picture and needs no camera.
  if (!member) return;
  FighterView& fighter = state_.fighters.Of(*member);
  if (fighter.model) fighter.model->SetAlpha(1);
  Node& node = *charaCamera_.at(static_cast<std::size_t>(slot));
  node.Require<gfx::Camera>().SetCullingMask(SlotCameraMask(GameLayer::kFieldPlayer));
  node.SetActive(true);
  node.SetPosition(fighter.commandCameraPos + Vec3(0, 0, member->offZ));
  node.SetEuler(fighter.commandCameraRot);
  // A member who is down is seen from higher up. The camera is raised before it turns to the
  // model, because the direction depends on where it stands.
  if (Down(*member)) {
    node.SetPosition(node.Position() + Vec3(0, kDownCameraRise, 0));
    if (fighter.model) node.LookAt(fighter.model->GetHaraPos());
  }
  const Node& picture = back.Bg->GetNode();
  node.Require<FieldCameraScaler>().SetRect(SlotCameraRect(Vec2(back.root->LocalPosition()), picture.GetRect().Size()));
  // An empty target is the request to DispSlotPictures to take this slot's stage picture.
  bgCamera_.at(static_cast<std::size_t>(slot))->target = nullptr;
  // The slot cameras draw the members now, so the field camera stops drawing them and their
  // shadows. With several slots the same bits are cleared again, which changes nothing.
  // CloseCommandDeck sets them back.
  if (fieldCamera_) {
    fieldCamera_->SetCullingMask(fieldCamera_->CullingMask() &
                                 ~(MaskOfLayer(GameLayer::kFieldPlayer) | MaskOfLayer(GameLayer::kFieldPlayerShadow)));
  }
}

void CommandDeck::SlideIn() {
  AEImage& open = *deck_->DeckAllAE;
  // Stopping the clip marks the deck as open. This precedes the loop, so SlotComesIn is told of
  // the stop in the same call and can let in slots that are still waiting.
  if (open.end()) open.autoPlay = false;
  for (std::size_t i = 0; i < back_->Chara.size(); ++i) {
    // An active root means that the slot has come in already; without this test ComeIn would ask
    // for a new picture each frame.
    if (back_->Chara[i].root->IsActive()) continue;
    if (SlotComesIn(static_cast<int>(i), open.autoPlay, open.playTime()))
      ComeIn(static_cast<int>(i), MemberAt(static_cast<int>(i)));
  }
  // The field's late step moves the back pictures by the first card's move from here as the deck closes.
  state_.deckPosY = deck_->Chara.front().Card.root->LocalPosition().y;
}

// Shows the glow in front of and behind each member whose arts is ready. A glow that lights up
// takes the play time of one already running, so that all pulse together: if one stands at 0.4,
// the new one starts at 0.4, and with none running it starts at 0.
void CommandDeck::ShowArtsMarks() {
  Battle& b = state_.b();
  float backPhase = 0;
  float frontPhase = 0;
  for (const Friends* member : b.player) {
    // A member number of 0 wraps to a huge index, so the one test below covers both ends of the
    // range.
    const std::size_t n = static_cast<std::size_t>(member->number - 1);
    if (n >= deck_->EffArtsOk.size()) continue;
    const AEImage& backMark = *back_->Chara.at(n).Eff_ArtsOK_Back;
    if (backMark.GetNode().IsActive()) backPhase = backMark.playTime();
    for (const ArtsGlowView* front : {&deck_->EffArtsOk[n], &deck_->EffArtsOkDbl[n]})
      if (front->ae->IsEnabled()) frontPhase = front->ae->playTime();
  }
  for (const Friends* member : b.player) {
    const std::size_t n = static_cast<std::size_t>(member->number - 1);
    if (n >= deck_->EffArtsOk.size()) continue;
    const bool ready = CheckArts(b, *member);
    AEImage& backMark = *back_->Chara.at(n).Eff_ArtsOK_Back;
    if (ready && !backMark.GetNode().IsActive()) backMark.SetPlayTime(backPhase);
    backMark.GetNode().SetActive(ready);
    AEImage& front = *deck_->EffArtsOk[n].ae;
    if (ready && !front.IsEnabled()) front.SetPlayTime(frontPhase);
    ShowArtsGlow(front, ready);
    deck_->EffArtsOkDbl[n].ae->SetEnabled(false);
    // The stage picture makes way while the glow shows behind the member.
    back_->Chara.at(n).Bg->GetNode().SetActive(!ready);
  }
}

void CommandDeck::ShowPlayerSkill() {
  Battle& b = state_.b();
  AEImage& ae = *masterSkill_->PlayerSkillAE;
  if (masterSkill_->PlayerSkill->IsActive()) {
    // The out time of the clip tells the panel's state. Below 1.1 the panel may begin to leave or
    // to be used; from 2 on it is hidden when the clip ends or a skill is available again; in
    // between it is hidden once the use is over.
    const float out = ae.playOutTime();
    if (out < 1.1F) {
      if (b.playerSkill < 0) {
        // A negative playerSkill makes the panel leave: the clip jumps to its leaving part and
        // runs to its end, which moves the out time on.
        ae.SetPlayTime(kSkillLeaveFrom);
        ae.SetPlayOutTime(ae.duration());
      } else if (b.playerSkillExec > 0) {
        ae.SetPlayTime(kSkillUseFrom);
        ae.SetPlayOutTime(kSkillUseOut);
        masterSkill_->AnimPlayerSkill->SetActive(true);
        masterSkill_->AnimPlayerSkillAE->SetPlayTime(0);
      }
    } else if (out >= 2) {
      if (ae.end() || b.playerSkill > 0) masterSkill_->PlayerSkill->SetActive(false);
    } else if (b.playerSkillExec < 1) {
      masterSkill_->PlayerSkill->SetActive(false);
    }
  } else if (b.playerSkill > 0 && b.playerSkillExec == 0 && !deck_->DeckAllAE->autoPlay) {
    // The panel enters only after the deck's opening clip has stopped, and not while a skill is
    // being carried out.
    masterSkill_->PlayerSkill->SetActive(true);
    ae.autoPlay = true;
    ae.SetPlayTime(0);
    ae.SetPlayOutTime(kSkillEnterOut);
  }
}

void CommandDeck::ShowTactics() {
  Battle& b = state_.b();
  // The test for an inactive panel lets the entrance play once; Open and HideDeck hide the panel
  // and so allow it again.
  if (b.pvpTraining != 0 && !tactics_->TacticsSkill->IsActive() && !deck_->DeckAllAE->autoPlay && b.tacticsPlayer) {
    tactics_->TacticsSkill->SetActive(true);
    tactics_->TacticsSkillAE->PlayAnimation(
        AmimeType::START, {this, [this] { tactics_->TacticsSkillAE->PlayAnimation(AmimeType::LOOP); }});
  }
}

void CommandDeck::ShowSkillCounts() {
  Battle& b = state_.b();
  // The use animation is put away first, so that the notice below can start in the same call.
  if (masterSkill_->AnimPlayerSkill->IsActive() && masterSkill_->AnimPlayerSkillAE->end())
    masterSkill_->AnimPlayerSkill->SetActive(false);
  // A negative maximum or unlimited use hides the remaining count. With a maximum of 3 and 1 use
  // so far, the text shows 2.
  masterSkill_->RemPlayerSkill->GetNode().SetActive(b.playerSkillMax >= 0 && !b.infinitePlayerSkill);
  masterSkill_->RemPlayerSkill->SetText("剩餘<size=28>" + std::to_string(b.playerSkillMax - b.playerSkillCount) +
                                        "</size>");
  masterSkill_->NumPlayerSkill->SetText("還有<size=32>" + std::to_string(b.playerSkillCard) + "次</size>");
  ExAnimator& notice = *masterSkill_->InfoPlayerSkill;
  const auto handAnims = [this, &b](bool onlyDown) {
    std::vector<AEImage*> anims;
    for (const Friends* member : b.player) {
      if (!member->card || (onlyDown && !Down(*member))) continue;
      if (const CardView* view = cards_.Find(*member->card); view && view->chara) anims.push_back(view->hand->ae.Get());
    }
    return anims;
  };
  // While a skill is being carried out and its use animation is over, the notice is up and the
  // hand cards that it can go to pulse.
  if (b.playerSkillExec > 0 && !masterSkill_->AnimPlayerSkill->IsActive()) {
    if (!(notice.GetNode().IsActive() && notice.ExIsCurrent(ExCguiStatus::START))) {
      notice.GetNode().SetActive(true);
      notice.ExPlayAnimation(ExCguiStatus::START);
    }
    // A reviving skill highlights only the cards of members who are down; other skills highlight
    // every card in hand.
    const bool resurrect = b.masterSkill && b.masterSkill->staticData &&
                           b.masterSkill->staticData->type == MasterStaticSkill::Type::RESURRECT;
    const std::vector<AEImage*> anims = handAnims(resurrect);
    // A card that joins in takes the phase of one that is already looping, so the highlights run
    // in step; the first one starts at the loop's beginning.
    float phase = kCardHighlightIn;
    for (const AEImage* ae : anims)
      if (ae->playLoop) phase = ae->playTime();
    for (AEImage* ae : anims) {
      // Cards that pulse already are not restarted, and a clip set to run to 1.1 or beyond is left
      // to its own course.
      if (ae->playLoop || ae->playOutTime() >= 1.1F) continue;
      PlayFromTo(*ae, phase, kCardHighlightIn, kCardHighlightOut, true);
    }
  } else {
    // Leaving takes several calls: the first one starts the END clip, later ones wait for it, and
    // the notice is hidden when it has finished.
    if (notice.GetNode().IsActive()) {
      if (!notice.ExIsCurrent(ExCguiStatus::END))
        notice.ExPlayAnimation(ExCguiStatus::END);
      else if (!notice.ExIsPlaying())
        notice.GetNode().SetActive(false);
    }
    for (AEImage* ae : handAnims(false)) {
      // The loop flag tells which cards were highlighted. Their range goes back to that of a dealt
      // card, while the play time stays where it is.
      if (!ae->playLoop) continue;
      ae->playLoop = false;
      ae->SetPlayInTime(0);
      ae->SetPlayOutTime(kCardDealOut);
    }
  }
}

// Places the chosen cards anew each frame from their order under SelectCard and the time since the
// last one was chosen. ShowSelectedCard sets that time to 0, which starts the slide again.
void CommandDeck::LayOutSelectedRow() {
  Battle& b = state_.b();
  const std::vector<Ref<Node>> row = deck_->SelectCard->Children();
  const int n = static_cast<int>(row.size());
  if (n > 0) {
    // The first card's width serves for the whole row.
    const float width = row.front()->GetRect().Size().x;
    const CancelFacts facts{
        .addCount = b.addCount, .autoOrder = b.autoOrder, .noCaptain = b.noCaptain, .pvpTraining = b.pvpTraining};
    for (int i = 0; i < n; ++i) {
      Node& card = *row[static_cast<std::size_t>(i)];
      card.SetLocalPosition({SelectedCardX(i, n, width, state_.selectCardTime), 0, 0});
      // A child that is not a known card is still placed, but has no group to fade and no cancel
      // button.
      const auto found = rowViews_.find(&card);
      if (found == rowViews_.end()) continue;
      if (found->second.group) found->second.group->alpha = SelectedCardAlpha(i, n, state_.selectCardTime);
      if (const Ref<Node>& cancel = found->second.view->Null_Btn_Cancel) cancel->SetActive(ShowsCancel(i, n, facts));
    }
  }
  // Added after the layout, so a card chosen just now is first drawn at time 0.
  state_.selectCardTime += TimeManager::DeltaTime();
}

// Brings one slot's card up to date. The attribute factor, HP and MP last shown are kept in the
// fighter's record, so texts and gauges are touched only on a change.
void CommandDeck::ShowSlotCard(Friends& member) {
  Battle& b = state_.b();
  const std::size_t slot = static_cast<std::size_t>(member.number - 1);
  if (slot >= deck_->Chara.size()) return;
  const SlotCardView& card = deck_->Chara[slot].Card;
  FighterView& fighter = state_.fighters.Of(member);

  const SlotCover cover = SlotCoverOf(Down(member), GetAbnormalChara(b, STUN, member, false) != nullptr,
                                      GetAbnormalChara(b, SLEEP, member, false) != nullptr);
  card.Cover->SetActive(cover.cover);
  card.Status_GiveUp->SetActive(cover.giveUp);
  card.Status_Down->GetNode().SetActive(cover.down);
  if (cover.down) card.Status_Down->SetText(GetBuffName(cover.downName));

  // Without a target or a captain, and in training, the factor is 1 and no attribute counts.
  const float factor = !b.playerTarget || b.noCaptain || b.pvpTraining != 0
                           ? 1
                           : GetBuffAttr(b, member.attributeMask, b.playerTarget->attributeMask);
  if (factor != fighter.dspAtr) {
    fighter.dspAtr = factor;
    const AttributeMark mark = AttributeMarkOf(factor);
    if (mark.paused)
      card.Icon_Atr->ExPauseAnimation(mark.status);
    else
      card.Icon_Atr->ExPlayAnimation(mark.status);
    card.Mark_Enemy->Replace(mark.sprite);
    card.Mark_EnemyImage->GetImage().SetColor(Color::White().WithAlpha(mark.alpha));
  }

  // Stands in when there are no gauges, so the code below can read and clear a text in either
  // case.
  std::string none;
  std::string& helHp = gauges_ ? gauges_->HelHp(member) : none;
  // A heal delays the HP number. With a heal text waiting, one call shows it and starts the gauge
  // animation; later calls leave it until the animation ends and then empty it; the call after
  // that sets the new HP.
  if (card.Num_HPChange->Text().empty()) {
    if (helHp.empty()) {
      if (fighter.dspHp != member.nowHp) {
        fighter.dspHp = member.nowHp;
        // HP below zero is shown as 0, and a maximum of at least 1 keeps the division sound: 30 of
        // 120 fills a quarter.
        card.Num_Hp->SetText(AmountText(std::max(member.nowHp, 0)));
        card.HpGage->SetFill(static_cast<float>(std::max(member.nowHp, 0)) /
                             static_cast<float>(std::max(member.maxHp, 1)));
      }
    } else {
      card.Num_HPChange->GetNode().SetActive(true);
      card.Num_HPChange->SetText(helHp);
      card.HpGageAll->ExPlayAnimation(ExCguiStatus::START);
      helHp.clear();
    }
  } else if (!card.HpGageAll->ExIsPlaying()) {
    card.Num_HPChange->SetText("");
  }
  card.HpGage_UnHeal->SetFill(GetAbnormalChara(b, UNHEAL, member, false) ? 1 : 0);

  const int maxMp = MaxMP(b, member, false);
  // Arts already ordered this turn are counted per member, so that the MP shown takes account of
  // them before they are carried out.
  const int queued = static_cast<int>(std::ranges::count_if(
      b.plyCmd, [&member](const Shared<FriendsCommand>& cmd) { return cmd->chara == &member && cmd->arts > 0; }));
  const int kp = QueuedKp(member.nowKp, member.maxKp, queued, infiniteKp, member.arts != nullptr);
  // The second gauge appears when the member may hold more than one gauge's worth, and its filling
  // once the MP passes the first: with maxKp 3, maxMp 6 and kp 4, both show.
  card.KpgageAll_MPdouble->SetActive(member.maxKp < maxMp);
  card.Kpgage_Gage_MPdouble->SetActive(member.maxKp < kp);
  const SlotMp mp = SlotMpOf(kp, member.maxKp, maxMp);
  if (kp != fighter.dspKp) {
    fighter.dspKp = mp.dspKp;
    card.Num_Current->GetLabel().SetColor(mp.doubled ? kDoubledMp : Color::White());
    card.Kpgage_Gage->SetFill(mp.fill);
    card.Num_Current->SetText(std::to_string(fighter.dspKp));
  }
  const bool noCount = GetAbnormalChara(b, MP_NOCOUNT, member, false) != nullptr;
  Node& notHeal = card.AEImage_NotHeal->GetNode();
  // The clip is set going only when the state changes; doing it each frame would hold it at its
  // start.
  if (notHeal.IsActive() != noCount) {
    notHeal.SetActive(noCount);
    PlayFromTo(*card.AEImage_NotHeal, 0, 0, card.AEImage_NotHeal->duration(), true);
  }
  card.Img_Line->SetActive(fighter.dspKp < maxMp);
  card.Mark_Lock->SetActive(GetAbnormalChara(b, SEAL, member, false) || GetAbnormalChara(b, ICE, member, false) ||
                            GetAbnormalChara(b, BURNED, member, false));
}

void CommandDeck::ShowSlotCards() {
  for (Friends* member : state_.b().player) ShowSlotCard(*member);
}

// Gives the card's object for the row being played, or null for a card that has no objects.
Ref<Node> CommandDeck::ActionCardObject(const CardInfo& card, bool arts) {
  const CardView* view = cards_.Find(card);
  if (!view) return nullptr;
  return arts ? view->actArts : view->action;
}

// A mark number outside the list gives null. With four marks, 0 to 3 are valid, so -1 and 4 both
// mean no mark.
Ref<Node> CommandDeck::ActionChainMarker(int mark) {
  return mark >= 0 && static_cast<std::size_t>(mark) < actionChain_.size()
             ? actionChain_[static_cast<std::size_t>(mark)]
             : nullptr;
}

void CommandDeck::ShowActionCards(const std::vector<Shared<FriendsCommand>>& commands) {
  if (!deck_) return;
  for (const Shared<FriendsCommand>& cmd : commands) {
    // Commands without a card and those that are paralysed stay out of the row being played.
    const CardView* view = cmd->card && !cmd->paralysis ? cards_.Find(*cmd->card) : nullptr;
    if (!view) continue;
    const bool arts = cmd->arts > 0;
    Node& object = *(arts ? view->actArts : view->action);
    MoveUnder(object, deck_->ActionCard);
    const ActionCardView& card = view->PlayingView(arts);
    if (const FighterView* fighter = state_.fighters.Find(*cmd->chara); fighter && fighter->icon)
      card.Icon_Chara->SetTexture(fighter->icon);
    card.Mark_Plus->SetActive(cmd->synergy);
    // Its clip waits at its start until the command plays, and then loops over all of its length, turn after turn.
    if (card.clip) {
      PlayFromTo(*card.clip, 0, 0, card.clip->duration(), true);
      // PlayFromTo turns autoPlay on, so the clip has to be held after it.
      card.clip->autoPlay = false;
    }
    // The mark links the card to the one before it: it pops in once and stays.
    if (const Ref<Node> mark = ActionChainMarker(cmd->mark)) {
      MoveUnder(*mark, object);
      AEImage& link = mark->Require<AEImage>();
      PlayFromTo(link, 0, 0, link.duration(), false);
    }
  }
}

// The order counts: the cards are made first, then the deck may open, and the opening is advanced
// before the marks, skills and cards that read its state.
void CommandDeck::DispCommandDeck(const GuiFrame& /*frame*/) {
  if (!deck_ || !state_.battle) return;
  MakeCardsOnce();
  // A wave banner holds the deck back until the banner is gone or has played for kWaveBannerWait.
  // A deck that is already up is not opened again.
  if (!back_->DeckAll->IsActive() &&
      (!banners_->AnimWave->IsActive() || banners_->AnimWaveAE->playTime() >= kWaveBannerWait))
    Open();
  // Asked again because Open may just have shown the deck; its first slots can then come in during
  // the same frame.
  if (back_->DeckAll->IsActive()) {
    if (deck_->DeckAllAE->autoPlay) SlideIn();
    ShowArtsMarks();
  }
  if (back_->DeckAll->IsActive()) {
    ShowPlayerSkill();
    ShowTactics();
  }
  // The skill counts and slot cards are kept up to date even while the deck is hidden.
  ShowSkillCounts();
  if (back_->DeckAll->IsActive()) LayOutSelectedRow();
  ShowSlotCards();
}

// ----- Closing.

void CommandDeck::SetChainMark(Node& object, bool marked) {
  // The marks form a small pool, and a mark's parent tells who has it. A card gives its mark back,
  // keeps the one it has or takes a parked one; with none parked it goes without.
  const auto held = std::ranges::find_if(
      selectChain_, [&object](const Ref<Node>& mark) { return mark && mark->Parent() == &object; });
  if (!marked) {
    if (held != selectChain_.end()) Park(**held);
    return;
  }
  if (held != selectChain_.end()) return;
  const auto parked = std::ranges::find_if(
      selectChain_, [this](const Ref<Node>& mark) { return mark && mark->Parent() == deck_->OrderCard.Get(); });
  if (parked == selectChain_.end()) return;
  MoveUnder(**parked, object);
  AEImage& ae = (*parked)->Require<AEImage>();
  // The mark joins at the end of its range, so it does not pop in as one placed by
  // ShowSelectedCard does.
  ae.SetPlayTime(ae.playOutTime());
}

// Gives the chosen cards their final look as the deck closes: paralysed ones turn grey and spark,
// and chain marks follow the commands as they now stand.
void CommandDeck::SettleChainMarks() {
  Battle& b = state_.b();
  bool shocked = false;
  const auto settle = [&](const FriendsCommand& cmd, bool chained) {
    const CardView* view = cards_.Find(*cmd.card);
    if (!view) return;
    // Both grey-scale effects are set, whichever of the two objects is in the row.
    for (const Ref<Grayscale>* grey : {&view->selGry, &view->artGry})
      if (*grey) (*grey)->SetEnabled(cmd.paralysis);
    // Without a captain the plain card stands in the row even for arts, and every method that
    // picks a row object has to use this same test.
    const bool arts = cmd.arts > 0 && !b.noCaptain;
    const SelectCardView& row = view->RowView(arts);
    row.AEImage_Paralysis->SetActive(cmd.paralysis);
    if (cmd.paralysis) {
      shocked = true;
      row.AEImage_Paralysis_Flame->GetNode().SetActive(true);
      row.AEImage_Paralysis_Flame->playLoop = true;
      row.AEImage_Silence->SetActive(false);
      // The card stops pulsing and rests on the last frame of its range.
      row.BaseAE->playLoop = false;
      row.BaseAE->SetPlayTime(row.BaseAE->playOutTime());
    }
    SetChainMark(view->Row(arts), chained);
  };
  const FriendsCommand* previous = nullptr;
  for (const Shared<FriendsCommand>& cmd : b.plyCmd) {
    if (!cmd->card) continue;
    // An inaudible member breaks the link on both sides. If A is inaudible, B right after A loses
    // its mark, while C after B keeps its own when neither B nor C is inaudible.
    const bool inaudible = GetAbnormalChara(b, INAUDIBLE, *cmd->chara, false) ||
                           (previous && GetAbnormalChara(b, INAUDIBLE, *previous->chara, false));
    settle(*cmd, cmd->chain >= 1 && !inaudible);
    previous = cmd.Get();
  }
  // Removed commands still have cards in the row, so they are settled too, by their own chain
  // value alone.
  for (const Shared<FriendsCommand>& cmd : b.plyRmv)
    if (cmd->card) settle(*cmd, cmd->chain >= 1);
  // One sound, however many cards are paralysed.
  if (shocked) SoundManager::Play("prd_se_electric_shock");
}

void CommandDeck::CloseCommandDeck(const GuiFrame& /*frame*/) {
  if (!deck_ || !state_.battle) return;
  AEImage& open = *deck_->DeckAllAE;
  // Called each frame until the deck is gone: the first call starts the closing clip, later ones
  // wait for its end. An opening clip that is still running has a lower out time and so does not
  // count as closing.
  const bool closing = open.autoPlay && open.playOutTime() > kDeckClosingAbove;
  if (back_->DeckAll->IsActive() && !closing) {
    deck_->DeckAll->SetActive(true);
    // Closing begins where the opening was to end, even if the opening has not got that far. Both
    // arguments are read before PlayFromTo changes the clip.
    PlayFromTo(open, open.playOutTime(), open.playOutTime(), kDeckCloseOut, false);
    for (std::size_t i = 0; i < charaCamera_.size(); ++i) {
      ShowArtsGlow(*deck_->EffArtsOk.at(i).ae, false);
      deck_->EffArtsOkDbl.at(i).ae->SetEnabled(false);
      const BackSlotView& slot = back_->Chara.at(i);
      slot.Eff_ArtsOK_Back->GetNode().SetActive(false);
      // The slot camera's view freezes, and the stage picture is taken again with the members in it (below), so
      // that the cards leave over a still of their members.
      charaCamera_[i]->Require<gfx::Camera>().SetEnabled(false);
      bgCamera_[i]->target = nullptr;
      const bool member = MemberAt(static_cast<int>(i)) != nullptr;
      slot.Bg->GetNode().SetActive(member);
      slot.Blank->SetActive(!member);
    }
    deck_->AnimSelectCard->ExPlayAnimation(ExCguiStatus::START);
    deck_->AnimActionCard->ExPauseAnimation(ExCguiStatus::START);
    SettleChainMarks();
    return;
  }
  if (back_->DeckAll->IsActive() && closing && open.end()) {
    // The closing clip is over: cameras, back pictures and slots are hidden together, which lets
    // DispCommandDeck open the deck again later.
    for (const Ref<Node>& camera : charaCamera_) camera->SetActive(false);
    back_->DeckAll->SetActive(false);
    deck_->DeckAll->SetActive(false);
    for (const BackSlotView& slot : back_->Chara) slot.root->SetActive(false);
    // Up to the WaveClear step the field camera gets the members and their shadows back, and the
    // models fade in over 0.25. In later steps both are left alone.
    if (state_.machine.step <= STEP::WaveClear) {
      if (fieldCamera_) {
        fieldCamera_->SetCullingMask(fieldCamera_->CullingMask() | MaskOfLayer(GameLayer::kFieldPlayer) |
                                     MaskOfLayer(GameLayer::kFieldPlayerShadow));
      }
      for (const Friends* member : state_.b().player)
        if (FighterView* fighter = state_.fighters.Find(*member); fighter && fighter->model)
          fighter->model->FadeIn(0.25F);
    }
  }
}

// Takes each slot's still with a camera that is active for one round: a call with an empty target
// sets it up and activates it, and the next call switches it off. The target then stays set, so no
// further picture is taken until ComeIn or CloseCommandDeck empties it.
void CommandDeck::DispSlotPictures(const GuiFrame& /*frame*/) {
  for (std::size_t i = 0; i < bgCamera_.size(); ++i) {
    gfx::Camera& bg = *bgCamera_[i];
    Node& node = bg.GetNode();
    if (node.IsActive()) {
      node.SetActive(false);
      continue;
    }
    const Node& chara = *charaCamera_[i];
    if (bg.target || !chara.IsActive()) continue;
    gfx::Camera& slotCamera = chara.Require<gfx::Camera>();
    LayerMask mask = MaskOfLayer(GameLayer::kFieldStage);
    // A slot camera that is switched off means that the deck is closing, so the members and their
    // shadows go into the picture. While it is on, it draws them itself and the picture holds the
    // stage alone.
    if (!slotCamera.IsEnabled()) {
      mask |= SlotCameraMask(GameLayer::kFieldPlayer) | MaskOfLayer(GameLayer::kFieldPlayerShadow);
    }
    bg.SetCullingMask(mask);
    // Same place, direction and field of view as the slot camera, so that the picture lines up
    // with the member drawn over it.
    node.SetPosition(chara.Position());
    node.SetRotation(chara.Rotation());
    bg.fieldOfView = chara.Require<FieldCameraScaler>().fieldOfView();
    bg.target = bgCameraRT_[i];
    node.SetActive(true);
    // It draws in this frame even when the screen is not drawn.
    gfx::Display::Get().DrawSoon(bg);
  }
}

// ----- The turn's opening.

void CommandDeck::HideDeck() {
  // Hides everything at once, without the closing clip, and leaves the field camera's layers as
  // they are.
  if (!deck_) return;
  masterSkill_->PlayerSkill->SetActive(false);
  tactics_->TacticsSkill->SetActive(false);
  for (const Ref<Node>& camera : charaCamera_) camera->SetActive(false);
  back_->DeckAll->SetActive(false);
  deck_->DeckAll->SetActive(false);
}

// Sends the objects of all discarded, stacked and tactics cards back to the holding place. Cards
// that members hold are in none of these piles unless listed there too, and stay where they are.
void CommandDeck::ParkCards(const Battle& b) {
  if (!deck_) return;
  for (const CardPile* pile : {&b.disCard, &b.stackCard, &b.tacCard})
    for (const Shared<CardInfo>& card : *pile)
      if (const CardView* view = cards_.Find(*card)) view->ForEachObject([this](Node& object) { Park(object); });
  ParkChainMarks();
  chainCount_ = 0;
}

void CommandDeck::ParkChainMarks() {
  if (!deck_) return;
  for (const Ref<Node>& mark : selectChain_) Park(*mark);
  for (const Ref<Node>& mark : actionChain_) Park(*mark);
}

// ----- Hand cards.

void CommandDeck::ShowHandCard(const Friends& member) {
  // The rules may ask for a hand card before the first frame of the deck has made the objects.
  MakeCardsOnce();
  if (!member.card) return;
  const CardView* view = cards_.Find(*member.card);
  if (!view || !view->chara) return;
  const HandCardView& hand = *view->hand;
  hand.AEImage_Accent->GetNode().SetActive(false);
  const bool silenced = GetAbnormalChara(state_.b(), SILENCE, member, false) != nullptr;
  hand.AEImage_InfoSilence->GetNode().SetActive(silenced);
  if (silenced) hand.AEImage_InfoSilence->PlayStartThenLoop();
}

void CommandDeck::ShowSwitchedCards(const std::vector<Friends*>& members) {
  for (const Friends* member : members) ShowHandCard(*member);
  // The members' cards have changed, so the slots' frames go back to their resting picture.
  HoldSelectFrames();
}

void CommandDeck::ShowChainHint(const Friends& member, bool shown) {
  if (!member.card) return;
  const CardView* view = cards_.Find(*member.card);
  if (!view || !view->chara) return;
  AEImage& hint = *view->hand->AEImage_Accent;
  hint.GetNode().SetActive(shown);
  // A hint that is shown again starts from its beginning.
  if (shown) hint.SetPlayTime(0);
}

void CommandDeck::HandCardChosen(const Friends& member) {
  if (!member.card) return;
  const CardView* view = cards_.Find(*member.card);
  if (!view || !view->chara) return;
  const HandCardView& hand = *view->hand;
  hand.AEImage_Accent->GetNode().SetActive(false);
  // A silence notice that is showing leaves with its END clip instead of vanishing.
  if (hand.AEImage_InfoSilence->GetNode().IsActive()) hand.AEImage_InfoSilence->PlayAnimation(AmimeType::END);
}

// Works in two stages: cards that nobody holds any more play out and are parked, and new ones are
// dealt only when no card is still on its way out. A slot thus does not show an old and a new card
// at once.
void CommandDeck::UpdateHandCards(const Battle& b) {
  if (!deck_) return;
  MakeCardsOnce();
  // A card may be listed more than once; when the first visit parks it, the second passes over it.
  std::vector<const CardInfo*> candidates;
  for (const CardPile* pile : {&b.stackCard, &b.disCard, &b.tacCard})
    for (const Shared<CardInfo>& card : *pile) candidates.push_back(card.Get());
  for (const Shared<FriendsCommand>& cmd : b.plyCmd)
    if (cmd->card) candidates.push_back(cmd->card.Get());
  for (const Friends* member : b.player)
    if (member->card) candidates.push_back(member->card.Get());
  const auto held = [&b](const CardInfo* card) {
    return std::ranges::any_of(b.player, [card](const Friends* member) { return member->card.Get() == card; });
  };
  // With the deck hidden, old cards still leave but no new ones are dealt.
  bool settled = back_->DeckAll->IsActive();
  for (const CardInfo* card : candidates) {
    const CardView* view = cards_.Find(*card);
    if (!view || !view->chara || view->chara->Parent() == deck_->OrderCard.Get()) continue;
    AEImage& ae = *view->hand->ae;
    // Tested before who holds the card. A card that is taken up again while leaving thus finishes,
    // is parked and is then dealt afresh.
    if (ae.playOutTime() > kCardLeavingAbove) {
      if (ae.end())
        Park(*view->chara);
      else
        settled = false;
    } else if (!held(card)) {
      // Running the clip to its full length is also what tells later calls that this card is
      // leaving.
      PlayFromTo(ae, kCardLeaveFrom, 0, ae.duration(), false);
      settled = false;
    }
  }
  if (!settled) return;
  for (const Friends* member : b.player) {
    if (!member->card) continue;
    const CardView* view = cards_.Find(*member->card);
    const std::size_t slot = static_cast<std::size_t>(member->number - 1);
    if (!view || !view->chara || slot >= deck_->Chara.size()) continue;
    const HandCardView& hand = *view->hand;
    // A masked card shows its mask and none of its other face parts, an unmasked one the reverse;
    // without a captain all hand cards are masked.
    const bool masked = GetAbnormalChara(b, INAUDIBLE, *member, false) || b.noCaptain;
    for (const Ref<Node>& part : hand.faceParts)
      if (part) part->SetActive((part.Get() == &hand.MaskInaudible->GetNode()) == masked);
    ui::Image& base = *(masked ? hand.MaskInaudible : hand.Base);
    const SlotCardView& card = deck_->Chara[slot].Card;
    if (view->chara->Parent() == deck_->OrderCard.Get()) {
      MoveUnder(*view->chara, dealPlace_.at(slot));
      // The move keeps the old local place, so the card has to be put on the slot's origin by
      // hand.
      view->chara->SetLocalPosition({});
      PlayFromTo(*hand.ae, 0, 0, kCardDealOut, false);
      // Clear differs from both colours used below, so a newly dealt card gets its colour and
      // number style in this same call.
      base.SetColor(Color::Clear());
    }
    // The cover is set by ShowSlotCard, so a card darkens when its member's slot is covered and
    // brightens when the cover goes.
    const Color colour = card.Cover->IsActive() ? kCoveredCard : Color::White();
    if (base.GetColor() != colour) {
      base.SetColor(colour);
      Node& number = hand.Num_Kp->GetNode();
      if (!masked) {
        number.SetActive(false);
        if (view->handKpStyle) view->handKpStyle->SetGameObjectById(card.Cover->IsActive() ? "DISABLE" : "NORMAL");
        number.SetActive(true);
      }
      if (view->handMark) view->handMark->SetColor(colour);
    }
  }
}

// ----- The row of chosen cards.

void CommandDeck::ShowSelectedCard(const FriendsCommand& command) {
  // Puts a command's card into the row and clears what an earlier turn left on it, since the same
  // objects serve the whole battle.
  if (!deck_ || !command.card) return;
  Battle& b = state_.b();
  const CardView* view = cards_.Find(*command.card);
  if (!view) return;
  const bool arts = command.arts > 0 && !b.noCaptain;
  Node& object = view->Row(arts);
  MoveUnder(object, deck_->SelectCard);
  const SelectCardView& row = view->RowView(arts);
  if (const FighterView* fighter = state_.fighters.Find(*command.chara); fighter && fighter->icon)
    row.Icon_Chara->SetTexture(fighter->icon);
  const bool masked = GetAbnormalChara(b, INAUDIBLE, *command.chara, false) || b.noCaptain;
  row.Base->SetSprite((masked ? row.MaskInaudible : row.BaseAdd)->GetSprite());
  for (const Ref<Node>& part : row.faceParts) {
    // The node of the base clip carries the card itself, so it is left out of the switch between
    // mask and face.
    if (!part || part.Get() == &row.BaseAE->GetNode()) continue;
    part->SetActive((part.Get() == &row.MaskInaudible->GetNode()) == masked);
  }
  if (row.marks.OrderPlus) row.marks.OrderPlus->SetActive(!masked);
  row.Mark_Plus->SetActive(command.synergy && !masked);
  PlayFromTo(*row.BaseAE, 0, 0, row.BaseAE->duration(), false);
  // The card rests on its last frame; it starts to loop only when ShowSelectionComplete says so.
  row.BaseAE->SetPlayTime(row.BaseAE->playOutTime());
  for (const Ref<Grayscale>* grey : {&view->selGry, &view->artGry})
    if (*grey) (*grey)->SetEnabled(false);
  row.AEImage_Paralysis->SetActive(false);
  row.AEImage_Paralysis_Flame->GetNode().SetActive(false);
  row.AEImage_Paralysis_Flame->playLoop = false;
  row.AEImage_Paralysis_Flame->SetPlayTime(row.AEImage_Paralysis_Flame->playOutTime());
  row.AEImage_Silence->SetActive(command.silence);
  // Starts the row's slide and the fade of the newest card from the beginning.
  state_.selectCardTime = 0;
  if (command.chain > 0) {
    // Marks are handed out in order, with chainCount_ as the index of the next one: the first
    // chained card takes mark 0, the second mark 1.
    if (!b.noCaptain && chainCount_ < static_cast<int>(selectChain_.size())) {
      Node& mark = *selectChain_[static_cast<std::size_t>(chainCount_)];
      MoveUnder(mark, object);
      mark.Require<AEImage>().SetPlayTime(0);
    }
    ++chainCount_;
  }
}

void CommandDeck::ShowSelectionComplete(const std::vector<Shared<FriendsCommand>>& commands) {
  for (const Shared<FriendsCommand>& cmd : commands) {
    if (!cmd->card) continue;
    if (const CardView* view = cards_.Find(*cmd->card)) {
      // Once the choice is complete the cards in the row pulse; taking one back stops the rest
      // again.
      view->RowView(cmd->arts > 0 && !state_.b().noCaptain).BaseAE->playLoop = true;
    }
  }
  for (const Friends* member : state_.b().player) ShowChainHint(*member, false);
}

void CommandDeck::ShowCardTakenBack(const FriendsCommand& last, const std::vector<Shared<FriendsCommand>>& remaining) {
  if (!deck_) return;
  if (last.card) {
    if (const CardView* view = cards_.Find(*last.card)) {
      // Both row objects are parked, so it does not matter which of them was showing.
      Park(*view->select);
      Park(*view->selArts);
    }
  }
  // Marks go back in reverse order: with two in use the count drops to 1 and mark 1 is parked,
  // while mark 0 stays on its card.
  if (last.chain > 0 && chainCount_ > 0) {
    --chainCount_;
    Park(*selectChain_.at(static_cast<std::size_t>(chainCount_)));
  }
  if (const Friends* member = last.chara->AsFriends()) ShowHandCard(*member);
  for (const Shared<FriendsCommand>& cmd : remaining) {
    if (!cmd->card) continue;
    const CardView* view = cards_.Find(*cmd->card);
    if (!view) continue;
    const SelectCardView& row = view->RowView(cmd->arts > 0 && !state_.b().noCaptain);
    // The choice is open again, so the loop begun by ShowSelectionComplete ends and the remaining
    // cards rest on their last frame.
    for (AEImage* ae : {row.BaseAE.Get(), row.AEImage_Paralysis_Flame.Get()}) {
      ae->playLoop = false;
      ae->SetPlayTime(ae->playOutTime());
    }
    row.AEImage_Silence->SetActive(cmd->silence);
  }
}

void CommandDeck::ShowCardsTakenBack(const std::vector<Shared<FriendsCommand>>& commands) {
  std::vector<Shared<FriendsCommand>> remaining;
  for (const Shared<FriendsCommand>& cmd : commands) {
    if (!cmd->card) continue;
    if (const CardView* view = cards_.Find(*cmd->card)) {
      Park(*view->select);
      Park(*view->selArts);
    }
    if (const Friends* member = cmd->chara->AsFriends()) ShowHandCard(*member);
  }
  // The whole row is taken back, so all marks return and counting starts from 0.
  for (const Ref<Node>& mark : selectChain_) Park(*mark);
  chainCount_ = 0;
  for (const Friends* member : state_.b().player) ShowChainHint(*member, false);
}

// ----- Slot frames.

void CommandDeck::PlaySelectFrame(int slot, std::string_view clip, bool loop) {
  // Before Setup, or for a slot outside the deck, nothing is played.
  if (!deck_ || slot < 0 || static_cast<std::size_t>(slot) >= deck_->Chara.size()) return;
  const CharaSlotView& chara = deck_->Chara[static_cast<std::size_t>(slot)];
  chara.CharaSelectClips->Replace(std::string(clip));
  chara.CharaSelect->PlayAnimation(loop ? AmimeType::LOOP : AmimeType::START);
}

void CommandDeck::HoldSelectFrames() {
  if (!deck_) return;
  // The last frame of the SELECT clip is the frames' resting look, the same as Open gives them.
  for (const CharaSlotView& chara : deck_->Chara) {
    chara.CharaSelectClips->Replace("SELECT");
    chara.CharaSelect->PauseAnimationLastFrame(AmimeType::START);
  }
}

}  // namespace battle

/*
 * Makes fighters and card piles out of decks, for the player and for the opponent, through the
 * same BuildSide. A SideBuild says which lists of the battle to fill, and NewMember adds one
 * fighter with its order cards for each usable slot. Places and guts follow once the members are
 * known, because the row's spacing depends on all widths. The battle's lists are appended to, not
 * cleared, so they must be empty beforehand.
 */
#include "battle/rules/setup/party_building.h"

#include "battle/rules/damage/guts.h"
#include "battle/rules/setup/registration.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/stat_formulas.h"
#include "data/photo/photo_pack_data.h"
#include "data/photo/photo_static_data.h"

namespace battle {
namespace {

using CardType = CharaDef::OrderCardType;

// The owner's idx times this, plus the card's position, names a card.
constexpr int kCardsPerMember = 100;
// Of each of the three types, which makes fifteen cards.
constexpr int kTacticsCopies = 5;

// The lists are references into the battle and must outlive the build. `player` decides the type,
// the wave and the side of the field.
struct SideBuild {
  std::vector<Friends*>& members;
  CardPile& cards;
  bool player;
};

// Registers the promotion ability, then the special one, then the photos by pocket. The order
// matters beyond this call: a saved battle stores the ability counters by position, and
// RestoreChara puts them back by position.
void RegisterAll(Battle& b, Friends& chr, const CharaPackData& pack, const DeckInfo::PhotoList& photos,
                 GutsList& guts) {
  const CharaStaticData& data = *pack.staticData;
  const CharaDynamicData& growth = *pack.dynamicData;
  std::vector<Shared<CharaStaticAbility>> abilities;
  if (growth.promoteNum >= 1) Append(abilities, data.abilityData);
  if (pack.IsEnableSpAbility()) abilities.push_back(data.spAbilityData);
  const auto& pockets = growth.PhotoPocket();
  for (int k = 0; k < Count(photos); ++k) {
    const Shared<PhotoPackData>& photo = photos[k];
    // A photo counts only in a pocket that exists and is open; the size is tested before the
    // pocket is read.
    if (!photo || photo->IsInvalid() || !photo->staticData || k >= Count(pockets) || !pockets[k].Flag) continue;
    // A photo with this flag works only for the character whose data names it.
    if (photo->staticData->baseData.kizunaPhotoFlg && photo->staticData->GetId() != data.baseData.kizunaPhotoId)
      continue;
    abilities.push_back(photo->GetCurrentAbility());
  }
  for (const Shared<CharaStaticAbility>& ability : abilities) {
    // Entries may be null up to here, since the lists above are filled without a test.
    if (ability) RegisterAbility(b, chr, *ability, guts);
  }
  FinishAbilities(chr);
}

Friends& NewMember(Battle& b, const SideBuild& side, const CharaPackData& pack, int slot, const DeckInfo& deck,
                   GutsList& guts, const std::vector<BonusCharaData>& bonus, const PrjUtil::ParamPreset& board) {
  const CharaStaticData& data = *pack.staticData;
  const CharaDynamicData& growth = *pack.dynamicData;
  // Looked up by deck slot, not by member index; a slot without an entry has no photos.
  const DeckInfo::PhotoList photos =
      HasIndex(deck.equipPhotoList, slot) ? deck.equipPhotoList[slot] : DeckInfo::PhotoList();
  Friends& chr = b.NewChara<Friends>();
  // The number keeps the deck slot while `idx` counts members: with the second slot empty, the
  // third slot's member has number 3 and idx 1.
  chr.number = slot + 1;
  chr.idx = Count(side.members);
  chr.wave = side.player ? 0 : 1;
  chr.charaId = pack.id;
  chr.charaName = data.baseData.charaName();
  chr.width = data.baseData.width;
  chr.height = data.baseData.height;
  RegisterAll(b, chr, pack, photos, guts);
  chr.waitAction = data.waitActionData;
  chr.isWaitAct = HasIndex(deck.waitAction, slot) && deck.waitAction[slot];
  if (growth.miracleAvailable()) chr.arts = data.artsData;
  chr.specialAttack = data.specialAttackData;
  chr.normalAttack = {{.point = 0, .param = data.normalAttackData}};
  // INVALID marks the opponent's fighters. GiversKnown relies on it to look up the giver of a buff
  // on the right side.
  chr.type = side.player ? CharaDef::Type::FRIENDS : CharaDef::Type::INVALID;
  chr.attribute = data.baseData.attribute;
  chr.attributeMask = CharaDef::AttributeType2Mask(chr.attribute);

  // Covers growth, photos and event bonus. The board's share is not in it, and is added to each
  // value below.
  const PrjUtil::ParamPreset p = PrjUtil::CalcBattleParamByChara(growth, photos, bonus);
  chr.boardParam = board;
  chr.level = growth.level;
  chr.total = p.totalParam() + board.totalParam();
  // Sums the player's side alone.
  if (side.player) b.pelkaStatus += chr.total;
  chr.nowHp = chr.maxHp = chr.newHp = p.hp + board.hp;
  chr.maxKp = std::max(data.baseData.maxStockMp, 1);
  chr.atkPwr = p.atk + board.atk;
  chr.defPwr = p.def + board.def;
  chr.avoidRatio = p.avoid + board.avoid;
  chr.beatDamageRatio = p.beatDamageRatio + board.beatDamageRatio;
  chr.actionDamageRatio = p.actionDamageRatio + board.actionDamageRatio;
  chr.tryDamageRatio = p.tryDamageRatio + board.tryDamageRatio;
  chr.wildPoint = data.baseData.plasmPoint;
  chr.artsLevel = growth.artsLevel;
  chr.artsMax = growth.isArtsMaxEnable();
  for (int k = 0; k < Count(data.orderCardList); ++k) {
    // Member 2's card at position 3 gets 203. Ids stay unique within a side while a member has at
    // most 100 cards, and a saved battle names its cards by them.
    side.cards.push_back(Share(CardInfo{.cid = chr.idx * kCardsPerMember + k, .card = data.orderCardList[k]}));
  }
  side.members.push_back(&chr);
  return chr;
}

void BuildSide(Battle& b, const SideBuild& side, const DeckInfo& deck, const std::vector<BonusCharaData>& bonus,
               const std::function<PrjUtil::ParamPreset(int slot, CharaDef::AttributeType)>& board) {
  GutsList guts;
  std::vector<float> widths;
  for (int slot = 0; slot < numberFriends && slot < Count(deck.deckData); ++slot) {
    const Shared<CharaPackData>& pack = deck.deckData[slot];
    // An unusable slot adds no width, so the others close up instead of leaving a gap.
    if (!pack || pack->IsInvalid() || !pack->staticData || !pack->dynamicData) continue;
    const Friends& chr =
        NewMember(b, side, *pack, slot, deck, guts, bonus, board(slot, pack->staticData->baseData.attribute));
    widths.push_back(chr.width);
  }
  const std::vector<float> x = CalcPosition(widths);
  const float z = side.player ? playerBasePos : enemyBasePos;
  // `x` has one place for each member built here. If the side had held members before, `idx` would
  // run past its end and `at` would throw.
  for (Friends* chr : side.members) chr->basPos = chr->pos = {x.at(chr->idx), 0, z};
  SetGuts(b, CharaList(side.members.begin(), side.members.end()), guts);
}

}  // namespace

// Tactics cards have no owner and share the cid -1, so a cid cannot tell them apart.
CardPile TacticsCards() {
  constexpr std::pair<CardType, int> kTactics[] = {{CardType::BEAT, 0}, {CardType::ACTION, 20}, {CardType::TRY, 30}};
  CardPile cards;
  for (const auto& [type, param] : kTactics) {
    for (int k = 0; k < kTacticsCopies; ++k) cards.push_back(Share(CardInfo{.cid = -1, .card = {type, param}}));
  }
  return cards;
}

void BuildParty(Battle& b, const DeckInfo& deck, const std::vector<BonusCharaData>& bonusCharaData,
                const std::function<PrjUtil::ParamPreset(CharaDef::AttributeType)>& board) {
  b.deck = deck;
  BuildSide(b, {b.player, b.disCard, true}, deck, bonusCharaData,
            [&board](int /*slot*/, CharaDef::AttributeType attribute) { return board(attribute); });
  b.tacCard = TacticsCards();
}

void BuildVersus(Battle& b, const DeckInfo& deck, const std::vector<BonusCharaData>& bonusCharaData,
                 const std::vector<PrjUtil::ParamPreset>& pvpBoard) {
  b.pvpDeck = deck;
  BuildSide(b, {b.versus, b.vdsCard, false}, deck, bonusCharaData,
            [&pvpBoard](int slot, CharaDef::AttributeType /*attribute*/) {
              // A slot beyond the given list gets a default preset as its bonus.
              return HasIndex(pvpBoard, slot) ? pvpBoard[slot] : PrjUtil::ParamPreset();
            });
  b.vtcCard = TacticsCards();
  b.vsStupid = deck.deckData.empty() || deck.aiType == CharaDef::AiType::STUPID;
}

}  // namespace battle

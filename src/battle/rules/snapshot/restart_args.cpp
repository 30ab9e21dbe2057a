/*
 * Saves a running battle as JSON under one preferences key and puts it back into a battle that has
 * been built again. SaveRestart copies the state into the restart record, and Store adds the check
 * value and writes it. GetRestart reads it back, and RestoreRestart tests the references it relies
 * on before it changes anything. Fighters are matched by idx and cards by cid, so the new battle
 * must be built from the same decks and waves as the saved one.
 */
#include "battle/rules/snapshot/restart_args.h"

#include "engine/base/json.h"
#include "engine/platform/preferences.h"

namespace battle {
namespace {

// Whether a stored text holds the start record of its battle.
struct StartRecordProbe {
  // A pointer, so that a text without this entry leaves it null. The restart record holds its
  // start record by value, where the absence would not show.
  Shared<SceneBattleArgs> battleArgs;
  RECORD(battleArgs);
};

// Fixed for the build: it keeps a check value from being recomputed by hand.
constexpr std::uint64_t restartHash = 0x5a17'c0de'9e37'79b9;

// Each step can be reversed on 64 bits, so different inputs give different results. The
// multiplications wrap around, which is well defined for unsigned values.
std::uint64_t Mix(std::uint64_t value) {
  value ^= value >> 30;
  value *= 0xbf58476d1ce4e5b9;
  value ^= value >> 27;
  value *= 0x94d049bb133111eb;
  return value ^ (value >> 31);
}

// A running digest that depends on the order of the values: each is mixed with its position and
// with everything before it.
class Fold {
 public:
  // The counter makes equal values count differently by position, so a run of zeros still changes
  // the state each time.
  void Add(std::int64_t value) { state_ = Mix(state_ ^ Mix(static_cast<std::uint64_t>(value) + ++count_)); }
  void AddDigits(std::string_view text) {
    for (const char c : text) {
      // Other characters are passed over without counting, so "1.20" and "120" add the same.
      if (c >= '0' && c <= '9') Add(c - '0');
    }
  }
  template <class Range>
  void AddAll(const Range& values) {
    // The length goes in first, so that the border between two lists counts: {1} and {2, 3} differ
    // from {1, 2} and {3}.
    Add(Count(values));
    for (const auto value : values) Add(value);
  }
  std::int64_t Value() const { return static_cast<std::int64_t>(state_); }

 private:
  std::uint64_t state_ = restartHash;
  std::uint64_t count_ = 0;
};

// Reads neither `version` nor `hash_id`. Store depends on that: it changes both between two folds,
// which must come out equal.
std::int64_t FoldOf(const SceneBattleRestartArgs& args) {
  Fold fold;
  fold.AddDigits(args.tableVersions);
  const SceneBattleArgs& start = args.battleArgs;
  for (const int value : {start.questOneId, start.eventId, start.selectDeckId, start.pvpSeasonId, start.attrIndex})
    fold.Add(value);
  if (args.wave > 0) {
    for (const int value : {args.wave, args.turn, args.autoOrder, args.timeScale}) fold.Add(value);
  }
  fold.AddAll(args.plyCard);
  // The opponent's pile counts only where the record has one.
  if (args.vssCard) fold.AddAll(*args.vssCard);
  for (const auto* side : {&args.player, &args.enemy}) {
    for (const SceneBattleRestartArgs::Chara& chr : *side) {
      fold.Add(chr.idx);
      fold.Add(chr.hp);
    }
  }
  for (const int value : {args.errPlayer, args.errEnemy, args.errVersus}) fold.Add(value);
  return fold.Value();
}

// False when the disk refuses the snapshot; it stays among the preferences in memory, for the next save.
bool Store(SceneBattleRestartArgs& args) {
  // The version takes in the start record's `hash_id` before the next line clears it for the
  // stored text. With hash 6 and fold 3 the version is 5, and getHash later gives 5 ^ 3 = 6 again.
  args.version = args.getVersion();
  args.battleArgs.hash_id = 0;
  bool stored = true;
  // A tutorial battle is not written, and that counts as success.
  if (args.battleArgs.tutorialSequence == TutorialUtil::Sequence::INVALID) {
    platform::Preferences::Current().SetString(std::string(battleRestartKey), ToJson(args));
    stored = platform::Preferences::Current().TrySave();
  }
  // Brings the hash back into the record in memory after the text was written with 0. During a
  // tutorial the result differs from the hash before, as getHash mixes the sequence in.
  args.battleArgs.hash_id = args.getHash();
  return stored;
}

// The part common to both kinds of fighter. `reuse` holds only the counters, without their keys,
// so it can be read back only against the same order of abilities.
SceneBattleRestartArgs::Chara SavedOf(const Chara& chr) {
  return {.idx = chr.idx,
          .hp = chr.nowHp,
          .kp = chr.nowKp,
          .reuse = ValuesOf(chr.abilityBuff),
          .buff = omitRestartParam(chr.buff),
          .guts = chr.guts,
          .recover = chr.recover};
}

SceneBattleRestartArgs::Chara FriendOf(const Friends& member) {
  SceneBattleRestartArgs::Chara saved = SavedOf(member);
  saved.inBack = member.inBack;
  saved.wait = member.isWaitAct;
  saved.waitCount = member.waitCount;
  return saved;
}

SceneBattleRestartArgs::Chara EnemyOf(const Enemy& enemy) {
  SceneBattleRestartArgs::Chara saved = SavedOf(enemy);
  saved.actCount = enemy.actCount;
  // For an enemy this is a mark, not a row: -1 means that its HP is below the flee threshold, and
  // RestoreRestart turns a negative value into `death`.
  saved.inBack = enemy.nowHp < enemy.escapeHp ? -1 : 1;
  return saved;
}

// Packs a count and a flag into one number by the sign. A count of 3 is 3 with tactics and -4
// without; 0 becomes -1, so the flag survives even then, which a plain minus would lose. The count
// must not be negative.
int Encode(int giveups, bool tactics) { return tactics ? giveups : ~giveups; }

// Searches by `idx` instead of using it as a position, and gives null when there is none.
template <class T>
T* ByIdx(const std::vector<T*>& side, int idx) {
  return FirstWhere(side, [idx](const T* chr) { return chr->idx == idx; });
}

// Every card of a side, once, by its `cid`.
std::map<int, Shared<CardInfo>> CardsOf(const std::vector<const CardPile*>& piles,
                                        const std::vector<Friends*>& members) {
  std::map<int, Shared<CardInfo>> cards;
  for (const CardPile* pile : piles) {
    // `emplace` keeps the first card of a cid and ignores later ones.
    for (const Shared<CardInfo>& card : *pile) cards.emplace(card->cid, card);
  }
  // A card that a member holds is in neither pile, so it would be lost without this step.
  for (const Friends* member : members) {
    if (member->card) cards.emplace(member->card->cid, member->card);
  }
  return cards;
}

// Must hold before RestorePile runs, whose `at` throws on an unknown cid.
bool KnowsAll(const std::map<int, Shared<CardInfo>>& cards, const std::vector<int>& pile) {
  return std::ranges::all_of(pile, [&cards](int cid) { return cards.contains(cid); });
}

// The pile in the saved order; every other card of the side waits in the discards.
void RestorePile(const std::map<int, Shared<CardInfo>>& cards, const std::vector<int>& order, CardPile& stack,
                 CardPile& discards, std::vector<Friends*>& members) {
  // The piles can be emptied because `cards` shares ownership of the cards.
  stack.clear();
  discards.clear();
  // Held cards go back too; otherwise one card could be with a member and in a pile at once.
  for (Friends* member : members) member->card = nullptr;
  for (const int cid : order) stack.push_back(cards.at(cid));
  // The map is sorted, so the discards come back in order of cid and not in the order they were
  // thrown.
  for (const auto& [cid, card] : cards) {
    if (!Contains(stack, card)) discards.push_back(card);
  }
}

void RestoreChara(Chara& chr, const SceneBattleRestartArgs::Chara& saved) {
  chr.nowHp = chr.newHp = saved.hp;
  chr.nowKp = chr.newKp = saved.kp;
  // The k-th counter belongs to the k-th registered ability. The loop stops at the shorter list,
  // so surplus counters are ignored and surplus abilities keep theirs.
  for (int k = 0; k < Count(saved.reuse) && k < Count(chr.abilityBuffKey); ++k)
    chr.abilityBuff[chr.abilityBuffKey[k]] = saved.reuse[k];
  chr.buff = Select(saved.buff, [](const Buff& buff) { return Share(buff); });
  // Cloned, so that a change to a buff in one list does not show in the other. The remaining pairs
  // of current and new values start out equal as well.
  chr.newBuff = Select(chr.buff, [](const Shared<Buff>& buff) { return buff->clone(); });
  chr.guts = chr.newGuts = saved.guts;
  chr.recover = chr.newRecover = saved.recover;
}

void RestoreFriend(Friends& member, const SceneBattleRestartArgs::Chara& saved) {
  RestoreChara(member, saved);
  member.inBack = saved.inBack;
  member.isWaitAct = saved.wait;
  member.waitCount = saved.waitCount;
}

template <class T>
bool AllKnown(const std::vector<T*>& side, const std::vector<SceneBattleRestartArgs::Chara>& saved) {
  return std::ranges::all_of(
      saved, [&side](const SceneBattleRestartArgs::Chara& chr) { return ByIdx(side, chr.idx) != nullptr; });
}

// A buff names the fighter that gave it by side and place, which the turns look up.
bool GiversKnown(const Battle& b, const std::vector<SceneBattleRestartArgs::Chara>& saved) {
  const auto known = [&b](const Buff& buff) {
    // FRIENDS and INVALID are the types that NewMember gives to the two parties; any other type is
    // looked up among the enemies.
    if (buff.chrTyp == CharaDef::Type::FRIENDS) return HasIndex(b.player, buff.chrIdx);
    if (buff.chrTyp == CharaDef::Type::INVALID) return HasIndex(b.versus, buff.chrIdx);
    return HasIndex(b.enemy, buff.chrIdx);
  };
  return std::ranges::all_of(
      saved, [&known](const SceneBattleRestartArgs::Chara& chr) { return std::ranges::all_of(chr.buff, known); });
}

}  // namespace

// Writes the record at once, so a battle can be resumed before its first save. Store folds over
// `tableVersions`, which the initializer list has set by then.
SceneBattleRestartArgs::SceneBattleRestartArgs(const SceneBattleArgs& args, std::string tableVersions)
    : battleArgs(args), tableVersions(std::move(tableVersions)) {
  Store(*this);
}

// Xor lets getHash undo this with the same fold, as long as no folded field changes in between.
std::int64_t SceneBattleRestartArgs::getVersion() const { return battleArgs.hash_id ^ FoldOf(*this); }

std::int64_t SceneBattleRestartArgs::getHash() const {
  std::int64_t hash = version ^ FoldOf(*this);
  if (battleArgs.tutorialSequence != TutorialUtil::Sequence::INVALID) {
    Fold tutorial;
    tutorial.Add(ToInt(battleArgs.tutorialSequence));
    // Setting the lowest bit keeps this term from being 0, so a tutorial's hash always differs
    // from the plain one.
    hash ^= tutorial.Value() | 1;
  }
  return hash;
}

// Gives copies of the buffs for the record, without the action effect of a scheduled buff.
std::vector<Buff> omitRestartParam(const BuffList& buffs) {
  return Select(buffs, [](const Shared<Buff>& live) {
    Buff stored = *live;
    if (stored.scheduledBuffParam) {
      // Copying a buff copies only the pointer to its parameters. They are copied here before the
      // effect is emptied, or the live buff would lose its effect too.
      CharaBuffParam param = *stored.scheduledBuffParam;
      param.actionEffect = {};
      stored.scheduledBuffParam = Share(param);
    }
    return stored;
  });
}

SceneBattleRestartArgs SetRestart(const SceneBattleArgs& args, std::string tableVersions) {
  return SceneBattleRestartArgs(args, std::move(tableVersions));
}

// Fills an existing record: the start record and the table versions are not set here and must
// already be in `args`.
bool SaveRestart(const Battle& b, SceneBattleRestartArgs& args) {
  args.autoOrder = b.autoOrder;
  args.timeScale = b.timeScale;
  args.wave = b.currentWave;
  args.turn = b.turnCount;
  args.waveTurn = b.waveTurn;
  args.masterSkill = b.playerSkillCount;
  args.wildPower = b.wildPower;
  args.wildPowerVersus = b.wildPowerVersus;
  args.addAction = b.addAction;
  args.addActionVersus = b.addActionVersus;
  args.addActionMax = b.addActionMax;
  args.addActionVersusMax = b.addActionVersusMax;
  args.lastDamageFriends = b.lastDamageFriends;
  args.maxChain = b.maxChain;
  args.maxChainBeat = b.maxChainBeat;
  args.maxChainAction = b.maxChainAction;
  args.maxChainTry = b.maxChainTry;
  args.chainExec = b.chainExec;
  args.statusError = b.statusError;
  args.okawari = b.okawari;
  args.artsCount = b.artsCount;
  args.continueCount = b.continueCount;
  args.maxDmg = b.maxDmg;
  args.trainingRevive = b.trainingRevive;
  args.trainingScore = b.trainingScore;
  args.pvpTrainingScorePlayer = b.pvpTrainingScorePlayer;
  args.pvpTrainingScoreVersus = b.pvpTrainingScoreVersus;
  // The give-up count and the tactics flag share one number; RestoreRestart splits them again.
  args.giveupPlayer = Encode(b.giveupPlayer, b.tacticsPlayer);
  args.giveupVersus = Encode(b.giveupVersus, b.tacticsVersus);
  args.ticklingPlayer = b.ticklingPlayer;
  args.ticklingVersus = b.ticklingVersus;
  const auto ids = [](const CardPile& pile) {
    return Select(pile, [](const Shared<CardInfo>& card) { return card->cid; });
  };
  // Only the draw pile is saved. RestorePile puts the side's other cards into the discards.
  args.plyCard = ids(b.stackCard);
  const bool versus = b.pvpBattle || b.friendsBattle;
  // Outside a versus battle the field keeps what it had.
  if (versus) args.vssCard = ids(b.vssCard);
  args.target = b.playerTarget ? b.playerTarget->idx : -1;
  args.player = Select(b.player, [](const Friends* member) { return FriendOf(*member); });
  // `enemy` holds the opposing party in a versus battle, otherwise the enemies of all waves, not
  // just the current one.
  args.enemy = versus ? Select(b.versus, [](const Friends* member) { return FriendOf(*member); })
                      : Select(b.enemy, [](const Enemy* enemy) { return EnemyOf(*enemy); });
  args.errPlayer = b.errPlayer;
  args.errEnemy = b.errEnemy;
  args.errVersus = b.errVersus;
  // Comes last, because the check value is folded over the fields set above.
  return Store(args);
}

// Gives nothing when the key is missing, the text cannot be parsed or it lacks a start record. The
// stored text stays as it is.
std::optional<SceneBattleRestartArgs> ReadRestart() {
  platform::Preferences& store = platform::Preferences::Current();
  const std::string key(battleRestartKey);
  if (!store.HasKey(key)) return std::nullopt;
  try {
    const std::string text = store.GetString(key);
    // Without the battle's start record, a record holds no battle to resume.
    if (FromJson<StartRecordProbe>(text).battleArgs) return FromJson<SceneBattleRestartArgs>(text);
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Removes a record that cannot be read, so that IsRestart does not go on reporting it.
std::optional<SceneBattleRestartArgs> GetRestart() {
  std::optional<SceneBattleRestartArgs> stored = ReadRestart();
  if (!stored) DeleteRestart();
  return stored;
}

// Looks only at the key, so it can be true for a record that GetRestart then rejects.
bool IsRestart() { return platform::Preferences::Current().HasKey(std::string(battleRestartKey)); }

void DeleteRestart() { platform::Preferences::Current().DeleteKey(std::string(battleRestartKey)); }

// Needs a battle whose parties, cards and waves are already built. On false the battle is
// unchanged, since all tests come before the first assignment.
bool RestoreRestart(Battle& b, const SceneBattleRestartArgs& args) {
  const bool versus = b.pvpBattle || b.friendsBattle;
  // Gathered before the piles are cleared; from then on these maps keep the cards alive.
  const auto playerCards = CardsOf({&b.stackCard, &b.disCard}, b.player);
  const auto versusCards = CardsOf({&b.vssCard, &b.vdsCard}, b.versus);
  // These tests carry the code below: without them ByIdx could give null where its result is
  // dereferenced, and `at` could throw with the battle half restored. A negative target means none
  // and needs no match.
  const bool known = AllKnown(b.player, args.player) &&
                     (versus ? AllKnown(b.versus, args.enemy) : AllKnown(b.enemy, args.enemy)) &&
                     KnowsAll(playerCards, args.plyCard) && (!args.vssCard || KnowsAll(versusCards, *args.vssCard)) &&
                     (args.target < 0 ||
                      (versus ? ByIdx(b.versus, args.target) != nullptr : ByIdx(b.enemy, args.target) != nullptr)) &&
                     GiversKnown(b, args.player) && GiversKnown(b, args.enemy) && args.wave <= b.numberWave &&
                     ByIdx(b.player, args.lastDamageFriends) != nullptr;
  if (!known) return false;

  b.autoOrder = args.autoOrder;
  b.timeScale = args.timeScale;
  b.currentWave = args.wave;
  b.turnCount = args.turn;
  b.waveTurn = args.waveTurn;
  b.playerSkillCount = args.masterSkill;
  b.wildPower = args.wildPower;
  b.wildPowerVersus = args.wildPowerVersus;
  b.addAction = args.addAction;
  b.addActionVersus = args.addActionVersus;
  // A saved maximum below `actionMax` is raised to it; a higher one is kept.
  b.addActionMax = std::max(args.addActionMax, actionMax);
  b.addActionVersusMax = std::max(args.addActionVersusMax, actionMax);
  b.lastDamageFriends = args.lastDamageFriends;
  b.maxChain = args.maxChain;
  b.maxChainBeat = args.maxChainBeat;
  b.maxChainAction = args.maxChainAction;
  b.maxChainTry = args.maxChainTry;
  b.chainExec = args.chainExec;
  b.statusError = args.statusError;
  b.okawari = args.okawari;
  b.artsCount = args.artsCount;
  b.continueCount = args.continueCount;
  b.maxDmg = args.maxDmg;
  b.trainingRevive = args.trainingRevive;
  b.trainingScore = args.trainingScore;
  b.pvpTrainingScorePlayer = args.pvpTrainingScorePlayer;
  b.pvpTrainingScoreVersus = args.pvpTrainingScoreVersus;
  // Undoes Encode: 3 means tactics and 3 give-ups, -4 means no tactics and also 3, since ~-4 is 3.
  b.tacticsPlayer = args.giveupPlayer >= 0;
  b.giveupPlayer = b.tacticsPlayer ? args.giveupPlayer : ~args.giveupPlayer;
  b.tacticsVersus = args.giveupVersus >= 0;
  b.giveupVersus = b.tacticsVersus ? args.giveupVersus : ~args.giveupVersus;
  b.ticklingPlayer = args.ticklingPlayer;
  b.ticklingVersus = args.ticklingVersus;
  RestorePile(playerCards, args.plyCard, b.stackCard, b.disCard, b.player);
  if (args.vssCard) RestorePile(versusCards, *args.vssCard, b.vssCard, b.vdsCard, b.versus);
  // AllKnown has found each saved idx, so the pointer is not null here or in the loop below.
  for (const SceneBattleRestartArgs::Chara& saved : args.player) RestoreFriend(*ByIdx(b.player, saved.idx), saved);
  for (const SceneBattleRestartArgs::Chara& saved : args.enemy) {
    if (versus) {
      RestoreFriend(*ByIdx(b.versus, saved.idx), saved);
    } else {
      Enemy& enemy = *ByIdx(b.enemy, saved.idx);
      RestoreChara(enemy, saved);
      enemy.actCount = saved.actCount;
      enemy.death = saved.inBack < 0;
    }
  }
  b.errPlayer = args.errPlayer;
  b.errEnemy = args.errEnemy;
  b.errVersus = args.errVersus;
  b.playerTarget = nullptr;
  if (args.target >= 0) {
    // The cast gives both arms a common type, as pointers to two different fighter classes do not
    // convert to each other.
    b.playerTarget = versus ? static_cast<Chara*>(ByIdx(b.versus, args.target)) : ByIdx(b.enemy, args.target);
  }
  return true;
}

}  // namespace battle

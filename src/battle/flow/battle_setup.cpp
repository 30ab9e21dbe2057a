/*
 * Prepares one battle from its start arguments: it settles the arguments, parties and quest,
 * writes the rules and fighters into the Battle, and requests the stage, effects and productions.
 * LoadParameters must have ended before Build, which reads the battle parameters and the authored
 * parties, and ChooseArgs must have set the arguments. Build's steps pass their results on through
 * the Battle and `quest`, so their order matters. Assets are only requested there; Loaded tells
 * when they have arrived. Release gives back what one battle and its waves took, while the scene's
 * own effects stay.
 */
#include "battle/flow/battle_setup.h"

#include <algorithm>

#include "assets/asset_manager.h"
#include "battle/flow/setup_rules.h"
#include "battle/rules/setup/enemy_waves.h"
#include "battle/rules/setup/party_building.h"
#include "battle/rules/state/status.h"
#include "battle/view/voice/battle_voice.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_quest.h"
#include "data/parameter_assets.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/pvp/pvp_pack_data.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "render/effects/effect_manager.h"

namespace battle {
namespace {

// Requests and releases must name the same owner, or a release would not find its hold.
constexpr auto kOwner = AssetManager::OWNER::Battle;
// Effects that live with the scene, with one battle, and with one wave.
constexpr int kSceneLevel = 0;
constexpr int kBattleLevel = 1;
constexpr int kWaveLevel = 2;
// The partner of every party, whom a quest without the partner leaves out.
constexpr int kPartnerCharaId = 1;

constexpr std::string_view kBattleParamPath = "Charas/Parameter/BattleParam";

const std::vector<std::string> kVersusEffects{"Ef_info_pvp_barrier_lp", "Ef_info_pvp_hit", "Ef_info_pvp_barrier_break",
                                              "Ef_info_pvp_barrier_appear"};
const std::vector<std::string> kTrainingEffects{"Ef_info_pvp_barrier_halcy_lp", "Ef_info_pvp_halcy_hit",
                                                "Ef_info_pvp_barrier_halcy_break", "Ef_info_pvp_halcy_appear"};

// The authored party at `path`, which the parameter bundles hold.
Shared<DebugParty> FixedParty(const std::string& path) {
  // A missing party is reported here and comes back null, so callers test it before they read it.
  const auto party = ParameterAssets::Current().Record<DebugParty>(path);
  if (!party) Report(Problem::Kind::kMissingAsset, path);
  return party;
}

// A missing party becomes an empty deck, and the setup goes on.
DeckInfo DeckOf(const Shared<DebugParty>& party) { return party ? DeckInfo(*party) : DeckInfo(); }

// Null when the quest has no static data; the callers then fall back to an empty stage name, zero
// gold and no special category.
Shared<QuestStaticQuestOne> QuestOneOf(const QuestInfo& quest) {
  return quest.staticOneData ? quest.staticOneData->questOne : nullptr;
}

QuestStaticChapter::Category CategoryOf(const QuestInfo& quest) {
  return quest.staticOneData && quest.staticOneData->questChapter ? quest.staticOneData->questChapter->category
                                                                  : QuestStaticChapter::Category::INVALID;
}

// The player's switches are stored by chapter category. A category past the end of the list reads
// as off, and so would a negative one, as the conversion turns it into a huge index.
bool StoredSwitch(const std::vector<bool>& flags, QuestStaticChapter::Category category) {
  const auto at = static_cast<std::size_t>(category);
  return at < flags.size() && flags[at];
}

// A tactics side acts only in a tactics duel, with a skill and a trigger.
bool HasTactics(const DeckInfo& deck) {
  return deck.tacticsSkill && deck.tacticsType != TacticsParam::Tactics::Type::INVALID;
}

// The attacks, arts and waiting skill of a member, and its entry effect, which battles against a party do not play.
void LoadMemberEffects(EffectList& effects, const Battle& b, const Friends& member) {
  for (const EnemyAttackData::Param& attack : member.normalAttack) effects.LoadEffect(attack.param.Get(), kBattleLevel);
  effects.LoadEffect(member.specialAttack.Get(), kBattleLevel);
  effects.LoadEffect(member.arts.Get(), kBattleLevel);
  if (member.waitAction) {
    effects.LoadEffect(member.waitAction->charaEffectName, kBattleLevel);
    for (const CharaBuffParam& buff : member.waitAction->buffList) effects.LoadEffect(&buff.actionEffect, kBattleLevel);
  }
  // Both parties of such a battle come through this function, so leaving here keeps the entry
  // effects out for either side.
  if (b.pvpBattle || b.friendsBattle || b.trainingBattle) return;
  if (const auto data = DataManager::DmChara().GetCharaStaticData(member.charaId))
    effects.LoadEffect(data->baseData.entryEffect, kBattleLevel);
}

// Requests every asset, then waits for each.
Routine LoadAll(std::vector<std::string> paths) {
  // All requests go out before the first wait, so that one slow asset does not hold back the
  // request for the next. The routine owns its list, as it runs on over several frames.
  for (const std::string& path : paths) AssetManager::LoadAssetData(path, kOwner);
  for (const std::string& path : paths) co_await Until([path] { return AssetManager::IsLoadFinishAssetData(path); });
}

}  // namespace

// For battles against another player and for wild-release battles; a plain battle against a party
// does without them.
const std::vector<std::string> pvpEffName{"Ef_info_pvp_launch",          "Ef_info_pvp_tamselman_blue",
                                          "Ef_info_pvp_tamselman_green", "Ef_info_pvp_tamselman_orange",
                                          "Ef_info_pvp_tamselman_pink",  "Ef_info_pvp_tamselman_yellow"};

const std::vector<std::string> kBattleTemplates{
    "SceneBattle/GUI/Prefab/GUI_BattleFront",
    "SceneBattle/GUI/Prefab/GUI_BattleBack",
    "SceneBattle/GUI/Prefab/Battle_OrderDeck_Tokui",
    "SceneBattle/GUI/Prefab/Battle_OrderDeck_Tameru",
    "SceneBattle/GUI/Prefab/Battle_OrderDeck_Yasei",
    "SceneBattle/GUI/Prefab/Battle_OrderDeck_Unknown",
    "SceneBattle/GUI/Prefab/Battle_Order_Tokui",
    "SceneBattle/GUI/Prefab/Battle_Order_Tameru",
    "SceneBattle/GUI/Prefab/Battle_Order_Yasei",
    "SceneBattle/GUI/Prefab/Battle_Order_Arts",
    "SceneBattle/GUI/Prefab/Battle_Order_Unknown",
    "SceneBattle/GUI/Prefab/Battle_OrderMini_Tokui",
    "SceneBattle/GUI/Prefab/Battle_OrderMini_Tameru",
    "SceneBattle/GUI/Prefab/Battle_OrderMini_Yasei",
    "SceneBattle/GUI/Prefab/Battle_OrderMini_Arts",
    "SceneBattle/GUI/Prefab/Battle_Order_Eff_Chain",
    "SceneBattle/GUI/Prefab/Battle_OrderMini_Eff_Chain",
    "SceneBattle/GUI/Prefab/Battle_InfoOrderCard_Tokui",
    "SceneBattle/GUI/Prefab/Battle_InfoOrderCard_Tameru",
    "SceneBattle/GUI/Prefab/Battle_InfoOrderCard_Yasei",
    "SceneBattle/GUI/Prefab/Battle_HPGage",
    "SceneBattle/GUI/Prefab/Battle_HPGage_Boss",
    "SceneBattle/GUI/Prefab/Battle_HPGage_PvP",
    "SceneBattle/GUI/Prefab/Battle_StatusInfo",
    "SceneBattle/GUI/Prefab/Battle_StatusIcon",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Normal",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Break",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Plus",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Minus",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Per",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Arts",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Arts_Plus",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Arts_Minus",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Arts_Break",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Tortal_Normal",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Tortal_Plus",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Tortal_Minus",
    "SceneBattle/GUI/Prefab/Battle_Num_Damage_Tortal_Break",
    "SceneBattle/GUI/Prefab/Battle_Num_Heal",
    "SceneBattle/GUI/Prefab/Battle_PopUpInfo",
    "SceneBattle/GUI/Prefab/GUI_BattleMenu_CharaInfoWindow",
    "SceneBattle/GUI/Prefab/GUI_BattleMenu_Window",
    "SceneBattle/GUI/Prefab/GUI_BattleContinue_Window",
    "SceneBattle/GUI/Prefab/Tutorial_alpha",
    "SceneBattle/FieldSceneBattle",
};

// The list hands the names it wants loaded to this function. Releasing works the other way round:
// the list returns the names, and the caller unloads them.
BattleSetup::BattleSetup() : effects([](const std::string& eff) { EffectManager::ReqLoadEffect(eff, kOwner); }) {}

// Gives back the paths that were not found, and keeps the templates that were. Clearing first
// stops a second call from keeping each template twice.
std::vector<std::string> BattleSetup::CreateScene() {
  std::vector<std::string> missing;
  templates_.clear();
  for (const std::string& path : kBattleTemplates) {
    if (auto found = Resources::Load<Template>(path))
      templates_.push_back(std::move(found));
    else
      missing.push_back(path);
  }
  // These are at the scene's level, which Release leaves alone, so the next battle finds them
  // loaded.
  for (const std::string& eff : kCommonEffects) effects.LoadEffect(eff, kSceneLevel);
  return missing;
}

// Loaded does not ask about this level, so the scene's effects need this wait of their own.
bool BattleSetup::SceneEffectsLoaded() const { return effects.Loaded(kSceneLevel, EffectManager::IsLoadFinishEffect); }

// Loads in three rounds, as each record can be read only after its round has ended. The last one
// depends on the second: the authored party names its wave set by `waveId`, where 0 means none.
Routine BattleSetup::LoadParameters() {
  std::vector<std::string> parties{FixedPartyPath(false), FixedPartyPath(true), std::string(kFixedOpponentPath)};
  for (int tier = 0; tier < 3; ++tier) parties.push_back(FixedOpponentPath(tier));
  co_await LoadAll({std::string(kBattleParamPath)});
  battleParam_ = ParameterAssets::Current().Record<BattleParam>(std::string(kBattleParamPath));
  // The setup goes on without the record; SetRules then leaves the Battle's own parameters as they
  // are.
  if (!battleParam_) Report(Problem::Kind::kMissingAsset, std::string(kBattleParamPath));
  co_await LoadAll(parties);
  // The wave sets that the authored parties name, and the one of a training battle.
  std::vector<std::string> waves{FixedWavePath(kFixedTrainingWaveId)};
  if (const auto party = ParameterAssets::Current().Record<DebugParty>(FixedPartyPath(false)); party && party->waveId)
    waves.push_back(FixedWavePath(party->waveId));
  co_await LoadAll(waves);
}

// Null arguments mean a resume from the stored snapshot; otherwise the given arguments start a new
// battle and a new snapshot. In every case `battleArgs` is set afterwards, which Build relies on.
void BattleSetup::ChooseArgs(const Shared<SceneArgs>& args) {
  restart = !args;
  if (args) {
    battleArgs = args.As<SceneBattleArgs>();
    // Arguments of another scene's type are replaced by default ones.
    if (!battleArgs) battleArgs = MakeShared<SceneBattleArgs>();
    battleRestartArgs = SceneBattleRestartArgs(*battleArgs);
    return;
  }
  // A resume only reads the snapshot: the title's check has settled what is stored.
  if (std::optional<SceneBattleRestartArgs> stored = ReadRestart()) {
    // The order of these steps matters: `hash_id` must be filled in before `battleArgs` is made
    // from the record. With a `hash_id` of 0, Build would take the resumed battle for a debug
    // start.
    battleRestartArgs = std::move(*stored);
    // The snapshot keeps the session too, as its next save folds it into the check value.
    battleRestartArgs.battleArgs.hash_id = battleRestartArgs.getHash();
    battleArgs = Share(battleRestartArgs.battleArgs);
  } else {
    // Nothing is stored, so the battle starts from default arguments.
    battleRestartArgs = SceneBattleRestartArgs();
    battleArgs = MakeShared<SceneBattleArgs>();
  }
}

// Fills `deck`, `quest` and `helper`, and `pvpDeck` only when there is an opponent. SetFlags takes
// the mere presence of `pvpDeck` as the sign of a versus battle.
void BattleSetup::ChooseParties(DeckInfo& deck, std::optional<DeckInfo>& pvpDeck) {
  SceneBattleArgs& args = *battleArgs;
  const bool hasOpponent = static_cast<bool>(args.oppUser);
  // The last battle's helper and quest are dropped, as some of the branches below set neither.
  helper = nullptr;
  quest = QuestInfo();
  switch (KindOf(args.hash_id, args.trainingTurn, hasOpponent)) {
    case StartKind::kVersus:
      deck = DeckInfo(args.selectDeckId, nullptr, 0);
      // An opponent without characters is played by an authored party, and its `friend_id` then
      // serves as the tier in the path.
      pvpDeck = !args.oppUser->opp_chara_list.empty() ? DeckInfo(*args.oppUser)
                                                      : DeckOf(FixedParty(FixedOpponentPath(args.oppUser->friend_id)));
      break;
    case StartKind::kQuest:
      if (args.helper) {
        helper = args.tutorialSequence != TutorialUtil::Sequence::INVALID
                     ? HelperPackData::MakeTutorialDummy(args.helper->friend_id, "")
                     : MakeShared<HelperPackData>(args.helper);
      }
      deck = DeckInfo(args.selectDeckId, helper, args.attrIndex);
      if (args.tutorialSequence != TutorialUtil::Sequence::INVALID) {
        quest = QuestInfo(args.questOneId, {});
        // A tutorial's first drop is the one that the server drew.
        if (!args.dropItemList.empty() && !quest.wavePackDataList.empty() &&
            !quest.wavePackDataList.front().dropItemList.empty()) {
          // Only the first drop of the first wave is replaced, and only when both lists have one;
          // otherwise the quest's own drop stays.
          const DrewItem& drew = args.dropItemList.front();
          quest.wavePackDataList.front().dropItemList.front() = ItemData(drew.item_id, drew.item_num);
        }
      } else {
        quest = QuestInfo(args.questOneId, args.waveEnemiesIdList, args.dropItemList);
      }
      break;
    case StartKind::kTraining:
      deck = DeckInfo(args.selectDeckId, nullptr, args.attrIndex);
      quest = QuestInfo(args.questOneId, args.waveEnemiesIdList, args.dropItemList);
      break;
    case StartKind::kFixed: {
      const Shared<DebugParty> party = FixedParty(FixedPartyPath(hasOpponent));
      if (party) {
        // The authored party overrides the arguments, which SetRules, ChooseSwitches and
        // FillScreen read later on.
        args.tutorialSequence = party->tutorial;
        if (args.trainingTurn > 0) {
          // A training battle has at least one turn: a `training` of 0 gives 1, and 5 gives 5. A
          // result of 0 would make SetFlags treat it as an ordinary battle.
          args.trainingTurn = std::max(party->training, 1);
          args.trainingMission = party->trainingMission;
          args.trainingMissionList = party->trainingMissionList;
          args.trainingHp = party->trainingHp;
          args.trainingAtk = party->trainingAtk;
          args.trainingDef = party->trainingDef;
          args.trainingScore = kFixedTrainingScore;
        }
        if (hasOpponent) {
          // Against an opponent the same `training` field sets the kind of season instead: 0 looks
          // for a NORMAL season, 1 and up for a SPECIAL one.
          args.pvpTraining = party->training;
          args.pvpSeasonId = DataManager::DmPvp().GetSeasonIdByNow(
              TimeManager::Now(), args.pvpTraining < 1 ? PvpStaticData::Type::NORMAL : PvpStaticData::Type::SPECIAL);
        }
      }
      deck = DeckOf(party);
      if (hasOpponent) {
        // Set even when the opponent's party is missing, as an empty deck, so the battle still
        // counts as versus.
        pvpDeck = DeckOf(FixedParty(std::string(kFixedOpponentPath)));
      } else if (party) {
        // A training battle always takes the training wave set, whatever the party names. Without
        // a party the quest stays empty.
        quest =
            QuestInfo::MakeDebugQuestInfo(party->quest, args.trainingTurn >= 1 ? kFixedTrainingWaveId : party->waveId);
      }
      break;
    }
  }
}

// Settles what kind of battle this is. Versus, friends and training exclude one another and are
// decided in that order, each test relying on the flags set before it.
void BattleSetup::SetFlags(Battle& b, DeckInfo& deck, const std::optional<DeckInfo>& pvpDeck) {
  const SceneBattleArgs& args = *battleArgs;
  const auto questOne = QuestOneOf(quest);
  using QuestOneCategory = QuestStaticQuestOne::QuestOneCategory;
  b.noCaptain = questOne && questOne->QuestCategory == QuestOneCategory::NoPlayer;
  b.noTavi = questOne && questOne->QuestCategory == QuestOneCategory::NoTavi;
  if (b.noTavi) {
    for (std::size_t i = 0; i < deck.deckData.size(); ++i) {
      const Shared<CharaPackData>& chara = deck.deckData[i];
      if (!chara || !DataManager::DmChara().CheckSameChara(chara->id, kPartnerCharaId)) continue;
      // The slot is emptied, not removed, so the other members keep their positions and still
      // match their photos by index. The photo list may be shorter than the deck, hence the check
      // below.
      deck.deckData[i] = nullptr;
      if (i < deck.equipPhotoList.size()) deck.equipPhotoList[i] = {};
    }
  }
  b.pvpBattle = pvpDeck.has_value();
  // The totals stay 0 outside a versus battle with `pvpTraining` above 0. PvpTrainingOf takes
  // both, so they must be known before it is called.
  b.plyPlasm = b.vssPlasm = 0;
  if (b.pvpBattle && args.pvpTraining > 0) {
    b.plyPlasm = deck.CalcTotalPlasmPoint();
    b.vssPlasm = pvpDeck->CalcTotalPlasmPoint();
  }
  b.pvpTraining = PvpTrainingOf(b.pvpBattle, args.pvpTraining, b.plyPlasm, b.vssPlasm);
  // A friends battle is a quest of exactly one wave that carries an opponent's party; with two
  // waves it is fought as an ordinary quest.
  b.friendsBattle =
      !b.pvpBattle && quest.wavePackDataList.size() == 1 && quest.wavePackDataList.front().vsFriends.has_value();
  // The event is looked up for a friends battle only, so `friendWild` is false in any other.
  const auto event = b.friendsBattle ? DataManager::DmEvent().GetEventData(args.eventId) : nullptr;
  b.friendWild = event && event->eventCategory == EventCategory::WildRelease;
  b.trainingBattle = !b.pvpBattle && !b.friendsBattle && args.trainingTurn > 0;
}

// A versus battle has no quest of its own, so one is put together from the season. The later steps
// can then read stage, category and missions from `quest` as they do for any battle.
void BattleSetup::BuildPvpQuest() {
  const SceneBattleArgs& args = *battleArgs;
  Shared<PvpPackData> season = DataManager::DmPvp().GetPvpPackDataBySeasonID(args.pvpSeasonId);
  // An unknown season is replaced by a dummy. Its static data may still be missing, in which case
  // the stage name is empty and the rewards are 0.
  if (!season) season = PvpPackData::MakeDummy(args.pvpTraining > 0 ? 100 : 1);
  const auto base = season->staticData ? season->staticData->baseData : nullptr;
  QuestOnePackData one{
      .questChapter = MakeShared<QuestStaticChapter>(
          ORVFW::Mst::MstQuestChapterData{.category = static_cast<int>(QuestStaticChapter::Category::PVP)}),
      .questGroup = MakeShared<QuestStaticQuestGroup>(ORVFW::Mst::MstQuestQuestgroupData{}),
      .questOne = QuestStaticQuestOne::ForPvp(base ? base->stagePresetId : std::string(),
                                              base ? base->winAcquireExp : 0, base ? base->winAcquireKizuna : 0),
      .questDynamicOne = MakeShared<QuestDynamicQuestOne>()};
  quest = QuestInfo();
  quest.staticOneData = Share(std::move(one));
  quest.battleMissionPack = MakeShared<BattleMissionPack>();
}

// ChooseParties must come before SetFlags, which reads both decks and the quest. SetRules and
// LoadStage need the flags, and LoadProductions does too. FillScreen is last, as it counts the
// party that BuildFighters made and shows the missions that SetRules chose.
void BattleSetup::Build(Battle& b) {
  SceneBattleArgs& args = *battleArgs;
  // A start without a session counts as a debug start, which the choice of stage and of switches
  // takes into account.
  debug = args.hash_id == 0;
  DeckInfo deck;
  std::optional<DeckInfo> pvpDeck;
  ChooseParties(deck, pvpDeck);
  SetFlags(b, deck, pvpDeck);
  // Has to stand between SetFlags, which finds out that the battle is versus, and LoadStage, which
  // reads the stage from the quest made here.
  if (b.pvpBattle) BuildPvpQuest();
  SetRules(b, deck, pvpDeck);
  LoadStage(b);
  BuildFighters(b, deck, pvpDeck);
  ChooseSwitches(b);
  LoadProductions(b);
  FillScreen(b);
}

void BattleSetup::SetRules(Battle& b, const DeckInfo& deck, const std::optional<DeckInfo>& pvpDeck) {
  const SceneBattleArgs& args = *battleArgs;
  if (battleParam_) b.battleParam = *battleParam_;
  // With `pvpTraining` set there is no master skill, and the tactics of the two decks can apply
  // instead. `playerSkillMax` is then 0 as well.
  b.masterSkill = b.pvpTraining != 0 ? nullptr : deck.masterSkill;
  b.playerSkillMax = b.masterSkill && b.masterSkill->staticData ? b.masterSkill->staticData->maxChangeNum : 0;
  b.tutorialStep = TutorialStepOf(args.tutorialSequence);
  b.tacticsPlayer = b.pvpTraining != 0 && HasTactics(deck);
  b.tacticsVersus = b.pvpTraining != 0 && pvpDeck && HasTactics(*pvpDeck);
  b.trainingHp = args.trainingHp;
  b.trainingAtk = args.trainingAtk;
  b.trainingDef = args.trainingDef;
  // The mission number is never below 1, even when the arguments hold 0.
  b.trainingMissionNum = std::max(args.trainingMission, 1);
  b.trainingMissionList =
      b.trainingBattle ? ActiveMissionBonuses(args.trainingMissionList) : std::vector<DebugParty::TrainingMission>{};
}

// Chooses the stage from the kind of battle, the quest's preset and the enemies of all waves, not
// just the first. The name is kept in a field, since Loaded and Release need the same path.
void BattleSetup::LoadStage(Battle& b) {
  const auto questOne = QuestOneOf(quest);
  StageChoice stage{.trainingBattle = b.trainingBattle,
                    .pvpBattle = b.pvpBattle,
                    .friendsBattle = b.friendsBattle,
                    .debug = debug,
                    .questStage = questOne ? questOne->stagePresetId : std::string()};
  for (const WavePackData& wave : quest.wavePackDataList)
    for (const EnemyDynamicData& enemy : wave.enemyList) stage.enemyIds.push_back(enemy.id);
  stageName = std::string(kStagePackPrefix) + StageNameOf(stage);
  AssetManager::LoadAssetData(stageName, kOwner);

  if (questOne) {
    b.traitsTerrain = questOne->traitsType;
    b.traitsTimezone = questOne->traitsType2;
  }
}

void BattleSetup::BuildFighters(Battle& b, const DeckInfo& deck, const std::optional<DeckInfo>& pvpDeck) {
  const SceneBattleArgs& args = *battleArgs;
  // A negative event id means that no event applies, and no character gets a bonus.
  bonusCharaData = args.eventId < 0 ? std::vector<BonusCharaData>{}
                                    : DataManager::DmChara().GetBonusCharaDataList(args.eventId, args.startTime);

  // The board's bonus is looked up through this callback, by the attribute that BuildParty passes
  // in.
  BuildParty(b, deck, bonusCharaData, [](CharaDef::AttributeType attribute) {
    return DataManager::DmPelkaBoard().BonusOf(attribute).innerpelkaStatus();
  });
  b.chainCount = 0;
  // The music names are listed by wave, the first wave's at index 0, as SetupWave expects.
  bgmName = BuildEnemyWaves(b, quest, [](int id) { return DataManager::DmChara().GetEnemyStaticData(id); });
  if (pvpDeck) {
    BuildVersus(b, *pvpDeck, bonusCharaData, args.pvpBoard);
  } else if (b.friendsBattle) {
    BuildVersus(b, *quest.wavePackDataList.front().vsFriends, bonusCharaData);
    // Has to be added before SetupWave runs below, as that picks the music from this list.
    bgmName.push_back(quest.wavePackDataList.front().bgmName);
  } else {
    // Without an opponent's party there is nobody to play cleverly.
    b.vsStupid = true;
  }
  bgm.clear();
  // A versus battle does not go through SetupWave, so its single piece of music is started here
  // and the mask of its opponents is added here.
  if (b.pvpBattle) {
    bgmName = {std::string(PvpBgmOf(b.pvpTraining))};
    PlayMusic(bgmName.front());
    b.waveEnemy = b.waveEnemy | CharaDef::EnemyMask::FRIENDS;
  } else {
    SetupWave(b, 1);
  }
  ResetStatus(b);
  b.bleedChr.clear();
  b.burnedChr.clear();
  // Comes last, since it goes through the fighters of both sides that were built above.
  RequestEffects(b);
}

// Gathers what decides auto play and speed. A part of the quest that is missing counts as 0, and
// options that are missing count as off. The stored switches go by the quest's category, which
// BuildPvpQuest has set to PVP for a versus battle.
void BattleSetup::ChooseSwitches(Battle& b) {
  const SceneBattleArgs& args = *battleArgs;
  const auto& options = DataManager::DmUserInfo().optionData;
  const auto category = CategoryOf(quest);
  const SwitchChoice switches{.tutorialSequence = args.tutorialSequence,
                              .pvpBattle = b.pvpBattle,
                              .debug = debug,
                              .autoModeEnable = quest.staticOneData && quest.staticOneData->questGroup
                                                    ? quest.staticOneData->questGroup->autoModeEnable
                                                    : 0,
                              .clearNum = quest.staticOneData && quest.staticOneData->questDynamicOne
                                              ? quest.staticOneData->questDynamicOne->clearNum
                                              : 0,
                              .storedAuto = options && StoredSwitch(options->battleAutoFlag, category),
                              .storedSpeed = options && StoredSwitch(options->battleSpeedFlag, category)};
  b.autoOrder = AutoOrderOf(switches);
  b.timeScale = TimeScaleOf(switches);
  // The chosen speed takes over once the battle has entered.
  TimeManager::SetTimeScale(1);
}

// Requests the productions and notes their paths for Loaded and Release. The training voice is
// only marked as wanted; LoadTrainingVoice fetches it.
void BattleSetup::LoadProductions(Battle& b) {
  pvpAuthName = ProductionPaths(b.pvpBattle, b.friendsBattle, b.friendWild, b.trainingBattle);
  for (const std::string& path : pvpAuthName) AssetManager::LoadAssetData(path, kOwner);
  trainingVoice_ = b.trainingBattle;
}

// Starts wave `wav`, counted from 1. The last wave's effects are released first, as the new ones
// go under the same level and would otherwise be released with them.
void BattleSetup::SetupWave(Battle& b, int wav) {
  for (const std::string& eff : effects.Release(kWaveLevel)) EffectManager::UnloadEffect(eff, kOwner);
  InitWave(b, wav);
  // Wave 2 plays `bgmName[1]`. A wave without a name in the list leaves the present music running.
  if (wav > 0 && wav <= static_cast<int>(bgmName.size())) PlayMusic(bgmName[static_cast<std::size_t>(wav - 1)]);
  for (const Enemy* enemy : b.emyWave) {
    // An enemy with `body` set requests nothing but its death effect.
    if (!enemy->body) {
      for (const EnemyAttackData::Param& attack : enemy->normalAttack)
        effects.LoadEffect(attack.param.Get(), kWaveLevel);
      effects.LoadEffect(enemy->arts.Get(), kWaveLevel);
      if (enemy->arts && !enemy->arts->authParam.authName.empty()) {
        const std::string path = authPath(enemy->arts->authParam.authName);
        AssetManager::LoadAssetData(path, kOwner);
        // One entry is added for each hold: if two enemies share a production, its path is listed
        // twice and released twice. These productions stay held across waves until Release.
        waveAuthName.push_back(path);
      }
      if (enemy->huge > 0) effects.LoadEffect("Ef_info_drovian_glowmote", kWaveLevel);
    }
    effects.LoadEffect(enemy->deathEffect, kWaveLevel);
  }
}

// Requests the effects that last for the whole battle; those of single enemies come with their
// wave in SetupWave.
void BattleSetup::RequestEffects(const Battle& b) {
  for (const Friends* member : b.player) LoadMemberEffects(effects, b, *member);
  if (!b.enemy.empty()) {
    effects.LoadEffect("Ef_info_monster_appear", kBattleLevel);
    effects.LoadEffect("Ef_info_boss_appear", kBattleLevel);
  }
  for (const Friends* member : b.versus) LoadMemberEffects(effects, b, *member);
  // The conditions overlap: a versus battle gets this list and the next one, a friends battle gets
  // the next one only if it is a wild release.
  if (b.pvpBattle || b.friendsBattle)
    for (const std::string& eff : kVersusEffects) effects.LoadEffect(eff, kBattleLevel);
  if (b.pvpBattle || b.friendWild)
    for (const std::string& eff : pvpEffName) effects.LoadEffect(eff, kBattleLevel);
  if (b.trainingBattle)
    for (const std::string& eff : kTrainingEffects) effects.LoadEffect(eff, kBattleLevel);
}

// Collects the texts and numbers the screen starts with. It starts from a fresh record, so nothing
// of the last battle's missions remains.
void BattleSetup::FillScreen(const Battle& b) {
  const SceneBattleArgs& args = *battleArgs;
  screen = ScreenStart();
  if (b.trainingBattle) {
    screen.waveCaption = "擊倒數";
    screen.missionTitle = "道場任務";
    screen.missionLines = TrainingMissionLines(b.trainingMissionNum, b.trainingMissionList);
  } else {
    screen.waveCaption = "WAVE";
    screen.missionTitle = "任務";
    if (quest.battleMissionPack)
      for (const BattleMissionOneStatic& mission : quest.battleMissionPack->staticData.mission)
        screen.missionLines.push_back(mission.text);
  }
  // A limit of 0 stands for a battle that is neither training nor versus training. A training
  // battle with `trainingTurn` 5 gets 5, and the caption is made for turn 1 of 5.
  screen.turnLimit = b.trainingBattle ? args.trainingTurn : b.pvpTraining != 0 ? args.pvpTraining : 0;
  screen.turnCaption = TurnCaption(1, screen.turnLimit);
  screen.menuIconSpacing = MenuIconSpacing(static_cast<int>(b.player.size()));
  screen.showWaveNumber = !b.pvpBattle && !b.trainingBattle;
  const auto questOne = QuestOneOf(quest);
  screen.goldNum = questOne ? questOne->goldNum : 0;
}

// The name is kept in `bgm`, so that it can be seen which music was started last.
void BattleSetup::PlayMusic(std::string name) {
  bgm = std::move(name);
  SoundManager::PlayBGM(bgm);
}

// Outside a training battle there is no routine to run. LoadProductions must have set the mark
// before this is called.
Routine BattleSetup::LoadTrainingVoice() const {
  return trainingVoice_ ? SoundManager::LoadCueSheetWithDownload(BattleVoice::trainingVoiceSheet) : nullptr;
}

// Covers the stage, the productions and the effects of the battle and of the present wave, so it
// can also be asked after a later SetupWave. The training voice is not included and needs its own
// wait.
bool BattleSetup::Loaded() const {
  const auto assetLoaded = [](const std::string& path) { return AssetManager::IsLoadFinishAssetData(path); };
  return (stageName.empty() || assetLoaded(stageName)) && std::ranges::all_of(pvpAuthName, assetLoaded) &&
         std::ranges::all_of(waveAuthName, assetLoaded) &&
         effects.Loaded(kBattleLevel, EffectManager::IsLoadFinishEffect) &&
         effects.Loaded(kWaveLevel, EffectManager::IsLoadFinishEffect);
}

// Gives back the holds of one battle, path by path, under the owner that took them. Effects of the
// scene's level are left out on purpose of the loop's two levels.
void BattleSetup::Release() {
  for (const int lvl : {kBattleLevel, kWaveLevel})
    for (const std::string& eff : effects.Release(lvl)) EffectManager::UnloadEffect(eff, kOwner);
  if (!stageName.empty()) AssetManager::UnloadAssetData(stageName, kOwner);
  for (const std::string& path : pvpAuthName) AssetManager::UnloadAssetData(path, kOwner);
  for (const std::string& path : waveAuthName) AssetManager::UnloadAssetData(path, kOwner);
  // The list grows with each wave, so it is emptied here; otherwise the next battle's release
  // would count these paths again.
  waveAuthName.clear();
  // Reading and clearing the mark in one step means that the sheet is unloaded once, however often
  // Release is called.
  if (std::exchange(trainingVoice_, false)) SoundManager::UnloadCueSheet(BattleVoice::trainingVoiceSheet);
}

}  // namespace battle

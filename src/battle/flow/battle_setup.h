// BattleSetup: the first collaborator of the battle scene. From the scene's arguments, or from the stored snapshot on
// a resume, it decides what kind of battle this is, whose parties meet which waves on which stage, builds a new
// Battle with the rules of setup/, and requests what that battle loads: the stage pack, the effects of both sides and
// the productions. Once per scene it also takes the battle's templates and the effects that every battle shares.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/flow/effect_list.h"
#include "battle/rules/setup/quest_info.h"
#include "battle/rules/snapshot/restart_args.h"
#include "data/chara/bonus_chara_data.h"
#include "data/helper/helper_pack_data.h"
#include "engine/base/routine_host.h"
#include "engine/base/shared.h"
#include "engine/templates/template.h"

namespace battle {

// The templates of the battle scene, each found by its path; the battle cannot be built without any of them.
extern const std::vector<std::string> kBattleTemplates;
// The effects of the PvP productions, which PvP battles and a wild release's party battles load.
extern const std::vector<std::string> pvpEffName;

class BattleSetup {
 public:
  // The screen's starting values that depend on the battle.
  struct ScreenStart {
    std::string waveCaption;  // the menu's caption beside the wave number
    std::string missionTitle;
    std::vector<std::string> missionLines;
    std::string turnCaption;
    int turnLimit = 0;  // the training's or the tactics duel's last turn; 0 for none
    int menuIconSpacing = 0;
    bool showWaveNumber = true;
    int goldNum = 0;
  };

  BattleSetup();

  // Scene creation: every template and the shared effects at level 0. Gives the paths of the templates that are
  // missing, which the caller reports as one error.
  std::vector<std::string> CreateScene();
  // The rest of the scene's creation, which the scene's creation waits for: the battle's tuning, and the authored
  // parties with their wave sets.
  Routine LoadParameters();
  // Scene creation's wait: the effects at level 0 are loaded.
  bool SceneEffectsLoaded() const;

  // The start record: `args` when it is one (another object counts as empty arguments), the stored snapshot when
  // there are none. Writes the snapshot for a start from arguments, as the rules of the snapshot say.
  void ChooseArgs(const Shared<SceneArgs>& args);
  // A new battle from the chosen record: the decks, the helper and the quest, the mode flags, both parties, every
  // wave and the first, the switches; and the stage, effect and production requests.
  void Build(Battle& b);
  // The dojo hosts' cue sheet of a training battle, which the battle's entry waits for; nothing for another battle.
  Routine LoadTrainingVoice() const;
  // The battle's own loads have finished: the stage pack, the level 1 and 2 effects and the productions.
  bool Loaded() const;
  // Releases what the battle loaded, when the scene is disabled.
  void Release();

  // Sets up wave `wav`: its enemies become the current ones and their effects are requested at level 2, after the
  // previous wave's were released; the wave's music starts, unless the quest names none for it.
  void SetupWave(Battle& b, int wav);

  Shared<SceneBattleArgs> battleArgs;
  SceneBattleRestartArgs battleRestartArgs;
  // Enabled without arguments.
  bool restart = false;
  // No server session: the authored parties.
  bool debug = false;
  Shared<HelperPackData> helper;
  QuestInfo quest;
  std::string stageName;
  std::vector<std::string> bgmName;
  // The music that the battle plays now, the PvP battle's or its wave's, which the result record takes.
  std::string bgm;
  std::vector<std::string> pvpAuthName;
  // The productions of the enemies' arts, requested wave by wave.
  std::vector<std::string> waveAuthName;
  std::vector<BonusCharaData> bonusCharaData;
  ScreenStart screen;
  EffectList effects;

 private:
  void ChooseParties(DeckInfo& deck, std::optional<DeckInfo>& pvpDeck);
  void SetFlags(Battle& b, DeckInfo& deck, const std::optional<DeckInfo>& pvpDeck);
  // The parts of Build, in its order: the rules' settings from the decks and the start record, the stage, the
  // fighters with the waves and the music, the auto and speed switches, the productions' loads.
  void SetRules(Battle& b, const DeckInfo& deck, const std::optional<DeckInfo>& pvpDeck);
  void LoadStage(Battle& b);
  void BuildFighters(Battle& b, const DeckInfo& deck, const std::optional<DeckInfo>& pvpDeck);
  void ChooseSwitches(Battle& b);
  void LoadProductions(Battle& b);
  void BuildPvpQuest();
  void RequestEffects(const Battle& b);
  void FillScreen(const Battle& b);
  void PlayMusic(std::string name);

  std::vector<Shared<Template>> templates_;
  // This battle holds the dojo hosts' cue sheet, downloaded for a training battle.
  bool trainingVoice_ = false;
  Shared<BattleParam> battleParam_;
};

}  // namespace battle

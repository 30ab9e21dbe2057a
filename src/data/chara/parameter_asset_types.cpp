// Makes the authored records of characters, enemies and the battle loadable by their type names.
#include "data/battle/battle_param.h"
#include "data/battle/debug_party.h"
#include "data/battle/enemy_static_base.h"
#include "data/battle/scenario_party.h"
#include "data/chara/chara_static_ability.h"
#include "data/chara/chara_static_action.h"
#include "data/chara/chara_static_alpha_base.h"
#include "data/master_skill/master_static_skill.h"
#include "data/quest/quest_static_wave.h"
#include "data/quest/tactics.h"
#include "engine/templates/record_asset.h"

// Consists of registrations alone, one macro use per record type, with no state or control flow of
// its own. The entries are sorted by type name, and each type has to be declared by one of the
// headers included above.
REGISTER_RECORD_ASSET(BattleParam);
REGISTER_RECORD_ASSET(CharaStaticAbility);
REGISTER_RECORD_ASSET(CharaStaticAction);
REGISTER_RECORD_ASSET(CharaStaticAlphaBase);
// No header above carries this name; the type comes in through one of the others.
REGISTER_RECORD_ASSET(CharaStaticWaitSkill);
REGISTER_RECORD_ASSET(DebugParty);
REGISTER_RECORD_ASSET(EnemyStaticBase);
REGISTER_RECORD_ASSET(MasterStaticSkill);
REGISTER_RECORD_ASSET(QuestStaticWave);
REGISTER_RECORD_ASSET(ScenarioParty);
REGISTER_RECORD_ASSET(TacticsParam);
REGISTER_RECORD_ASSET(TacticsStaticSkill);

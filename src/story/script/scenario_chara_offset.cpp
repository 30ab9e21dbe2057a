/*
 * Registers the stage placement records with the engine's record assets.
 */
#include "story/script/scenario_chara_offset.h"

#include "engine/templates/record_asset.h"

REGISTER_RECORD_ASSET(ScenarioCharaOffset);

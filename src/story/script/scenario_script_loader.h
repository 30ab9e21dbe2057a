// ScenarioScriptLoader: brings a story script asset in by its story name and hands out its records.
//
//   Shared<ScenarioScriptData> script = co_await ScenarioScriptLoader::Load(scenarioName, OWNER::Scenario);
//
// Scripts come from the server, so a missing, damaged or foreign asset gives no script (and is reported), and each
// row that the player cannot follow is logged once here; the player passes such a row (ScenarioScriptCheck).
#pragma once

#include <string>

#include "assets/asset_manager.h"
#include "engine/base/routine.h"
#include "engine/base/shared.h"
#include "story/script/scenario_script_data.h"

namespace ScenarioScriptLoader {

// Loads the asset under ScenarioDefine::LOAD_PATH for the owner, then reads it.
Task<Shared<ScenarioScriptData>> Load(std::string scenarioName, AssetManager::OWNER owner);

// The script of an asset that is loaded already; empty, and reported, when there is none.
Shared<ScenarioScriptData> Read(const std::string& scenarioName);

}  // namespace ScenarioScriptLoader

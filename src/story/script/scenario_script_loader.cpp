/*
 * Loads a story script asset, reads its record and checks each row once. Load awaits the asset and
 * leaves the rest to Read, which can also be called alone once the asset is loaded. Callers must
 * expect an empty result.
 */
#include "story/script/scenario_script_loader.h"

#include "core/log/prj_log.h"
#include "engine/base/diagnostics.h"
#include "engine/templates/record_asset.h"
#include "story/script/scenario_script_check.h"

namespace ScenarioScriptLoader {

// The name is taken by value because it is used again after the co_await, when a caller's string
// might be gone.
Task<Shared<ScenarioScriptData>> Load(std::string scenarioName, AssetManager::OWNER owner) {
  co_await AssetManager::Load(ScenarioScriptData::PathOf(scenarioName), owner);
  co_return Read(scenarioName);
}

Shared<ScenarioScriptData> Read(const std::string& scenarioName) {
  const std::string path = ScenarioScriptData::PathOf(scenarioName);
  Shared<RecordAsset<ScenarioScriptData>> asset;
  try {
    asset = AssetManager::GetAssetData<RecordAsset<ScenarioScriptData>>(path);
  } catch (const std::exception& failure) {
    Report(Problem::Kind::kMissingAsset, fmt::format("the story \"{}\" is damaged: {}", scenarioName, failure.what()));
    return nullptr;
  }
  if (!asset) {
    AssetManager::ReportMissing(path);
    return nullptr;
  }
  const Shared<ScenarioScriptData> script = RecordOf(asset);
  for (int row = 0; row < std::ssize(script->rowDatas); ++row) {
    const std::string fault = ScenarioScriptCheck::FaultOf(*script, row);
    // A faulty row is logged but stays in the script, so row indexes, and with them jump targets,
    // keep their meaning.
    if (!fault.empty()) PrjLog::LogWarningFormat("story {} row {} is passed: {}", scenarioName, row, fault);
  }
  return script;
}

}  // namespace ScenarioScriptLoader

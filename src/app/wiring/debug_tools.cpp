// What the developers' asset checker and scenario test read of the start-up and of the story player.
#include "app/start_up/data_initialize_resolver.h"
#include "app/wiring.h"
#include "core/upcall.h"
#include "debug/assets/asset_check_sources.h"
#include "debug/story/scenario_test_player.h"
#include "engine/templates/resources.h"
#include "story/player/scenario_scene.h"
#include "story/script/scenario_script_loader.h"

namespace {

class StoryAssetSources final : public AssetCheckSources {
 public:
  Routine InitializeActionAfterTitle() override { return DataInitializeResolver::InitializeActionAfterTitle(); }

  std::optional<ScriptNeeds> ReadScript(const std::string& scenarioName) override {
    const Shared<ScenarioScriptData> script = ScenarioScriptLoader::Read(scenarioName);
    if (!script) return std::nullopt;
    ScriptNeeds needs{.effects = script->effectSheetList};
    for (const auto& cast : script->charaDatas) needs.charas.push_back({cast.model, cast.name});
    return needs;
  }
};

// The player reads its story in its first frame, so it is told which before that frame comes.
class StoryTestPlayer final : public ScenarioTestPlayer {
 public:
  Ref<Node> Play(const std::string& scenarioName, int movieMode, int skipScript) override {
    Node& node = Resources::Instantiate("SceneScenario/ScenarioPrefab");
    ScenarioScene& player = node.Require<ScenarioScene>();
    player.scenarioName = scenarioName;
    player.movieMode = movieMode;
    player.skipScript = skipScript;
    return node;
  }
  bool IsFinished(const Node& player) const override { return player.Require<ScenarioScene>().IsFinishPlay(); }
  int ScriptCount(const Node& player) const override { return player.Require<ScenarioScene>().play.mScriptCnt; }
};

WIRE_ROOM() {
  Upcall<AssetCheckSources>::Wire<StoryAssetSources>();
  Upcall<ScenarioTestPlayer>::Wire<StoryTestPlayer>();
}

}  // namespace

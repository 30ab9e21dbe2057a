// AssetCheckSources: what the asset checker needs of later rooms, which app/ wires: the data initialisation after the
// title, and what a loaded story script asks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/routine.h"

class AssetCheckSources {
 public:
  struct ScriptNeeds {
    struct Cast {
      std::string model;
      std::string name;
    };
    std::vector<Cast> charas;
    std::vector<std::string> effects;
  };

  virtual ~AssetCheckSources() = default;
  // Builds the master tables when they are not built yet. Without the start-up there is nothing to run.
  virtual Routine InitializeActionAfterTitle() { co_return; }
  // The needs of a loaded script, by its name below the scripts' folder; none when it is not one. Without the story
  // player there are no scripts.
  virtual std::optional<ScriptNeeds> ReadScript(const std::string& /*scenarioName*/) { return std::nullopt; }
};

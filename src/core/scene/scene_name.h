// How one screen asks for another: the scene's name and a record of arguments.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/shared.h"

// Also known as SceneManager::SceneName. A scene's class has the name of its member.
NAMED_ENUM(SceneName, None, SceneBoot, SceneAdvertise, SceneDataInitialize, SceneTitle, SceneBattle, SceneBattleResult,
           SceneBattleSelector, SceneGacha, SceneHome, SceneQuest, SceneScenario, SceneFriend, SceneCharaEdit,
           SceneMission, SceneOption, ScenePresent, ScenePvp, SceneShop, SceneTutorialFirst, SceneProfile,
           SceneOtherMenuTop, SceneTutorialEnd, SceneItemView, ScenePvpDeck, SceneOpening, SceneStoryView, ScenePicnic,
           SceneAccountTransfer, SceneTraining, ScenePelkaBoard, ScenePhotoAlbum, SceneTreeHouse, SceneRanking,
           SceneBind);

// Base of every argument record; they live in data/ and list stored fields with FIELDS. A scene is registered with the
// kind that it takes (SceneTable::Add), and is handed a record of that kind or none (scene_args.h).
struct SceneArgs {
  virtual ~SceneArgs() = default;
};

struct SceneRequest {
  // For a caller that hands on, on purpose, a record that was made for another scene: the scene takes it as none
  // without a word in the log.
  static SceneRequest HandingOnArgsOfAnotherKind(SceneName name, Shared<SceneArgs> args) {
    return {name, std::move(args), true};
  }

  SceneName name = SceneName::None;
  Shared<SceneArgs> args;
  bool argsOfAnotherKind = false;
};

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

// Base of every argument record; they live in data/ and list stored fields with FIELDS. A scene takes its own kind with
// `args.As<SceneQuestArgs>()` and treats anything else as no arguments.
struct SceneArgs {
  virtual ~SceneArgs() = default;
};

struct SceneRequest {
  SceneName name = SceneName::None;
  Shared<SceneArgs> args;
};

// TestScenarioScene: plays any story script of the project's content folder outside the game: a button for each story
// kind, the kind's scripts, the movie and auto switches and the rows to skip; while a story plays, its row counter
// leaves it and the hidden RST button plays it again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "debug/assets/asset_check_rules.h"
#include "engine/ui/dev_gui.h"

class TestScenarioScene final : public ui::DevGui {
 public:
  using EpisodeType = AssetCheckRules::EpisodeType;

  // 0 without the movie, 1 with it, 2 with it and the automatic advance.
  static int MovieModeOf(bool movie, bool autoAdvance);
  // A skip text that is no whole number skips nothing.
  static int SkipOf(std::string_view typed);
  static std::string ScenarioNameOf(EpisodeType kind, const std::string& fileNumber);

  void OnCreate() override { isInit = false; }
  void OnStart() override;
  void Update() override;
  void OnGui() override;
  void MakeFileList();

  int textSpeed = 1;
  int autoSpeed = 1;
  EpisodeType episodeType = EpisodeType::MAIN;
  std::string fileNumber;
  std::vector<std::string> mFileList;
  bool mRequest = false;
  bool mReset = false;
  bool mMovie = false;
  bool mAuto = false;
  int mSkip = 0;
  Ref<Node> mPrefabObj;
  bool isInit = false;
  FIELDS(textSpeed, autoSpeed);

 private:
  void DrawPlaying();
  void DrawList();

  std::string skipText_ = "0";
};

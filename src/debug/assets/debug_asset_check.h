// DebugAssetCheck: loads every story script, character, enemy and costume model and voice sheet that the master tables
// or the catalogue name, so that a build can be tested for missing or broken files. Each check writes an info and an
// error log, shows its progress and error count, and the logs can be copied. The checks send no server command.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "debug/assets/asset_check_rules.h"
#include "engine/base/routine_host.h"
#include "engine/scene/component.h"

class CguiButtonCtrl;
class CguiTextCtrl;
struct ToolButtonView;

class DebugAssetCheck final : public Component {
 public:
  using EpisodeType = AssetCheckRules::EpisodeType;
  MEMBER_ENUM(CheckTargetType, QuestOne, AssetBundle, LocalFile);
  MEMBER_ENUM(CheckLogStatus, Info, Warning, Error);
  MEMBER_ENUM(ModelCheckTarget, AssetListChara, AssetListEnemy, QuestOneEnemy, CharaClothes);

  // The panel, from copies of the template button and of its label.
  void CreateGui(CguiButtonCtrl& baseBtn);
  void OnStart() override;

  void SwitchEpisode(CguiTextCtrl& label, EpisodeType episodeType);
  // The start buttons; each is ignored while a check runs.
  void ExecuteCheckMasterQuestOne() { ExecuteScenarioCheck(CheckTargetType::QuestOne); }
  void ExecuteCheckAssetBundleList() { ExecuteScenarioCheck(CheckTargetType::AssetBundle); }
  void ExecuteCheckLocalFile() { ExecuteScenarioCheck(CheckTargetType::LocalFile); }
  void ExecuteCharaModelAssetCheck() { ExecuteModelCheck(ModelCheckTarget::AssetListChara); }
  void ExecuteEnemyAssetCheck() { ExecuteModelCheck(ModelCheckTarget::AssetListEnemy); }
  void ExecuteMasterEnemyAssetCheck() { ExecuteModelCheck(ModelCheckTarget::QuestOneEnemy); }
  void ExecuteMasterCharaClothesAssetCheck() { ExecuteModelCheck(ModelCheckTarget::CharaClothes); }
  void ExecuteCVCheck();
  void AddCheckLog(const std::string& log, CheckLogStatus logStatus);
  void ResetCheckLog();
  void CopyCheckLog() const;

  std::string AssetCheckInfoLog;
  std::string AssetCheckWarningLog;
  std::string AssetCheckErrorLog;
  bool NowCheking = false;
  int progressCount = 0;
  int errorCount = 0;
  std::map<std::string, std::string> LoadedCharaMap;
  CheckTargetType CheckTarget = CheckTargetType::QuestOne;
  AssetCheckRules::EnabledMap epsodeTypeEnableMap;
  std::map<int, std::vector<std::string>> questEnemyPrefabList;

 private:
  ToolButtonView DuplicateButton(CguiButtonCtrl& baseBtn, Node& parentObj, const std::string& btnName,
                                 const std::string& btnText, Vec2 pos);
  Ref<CguiTextCtrl> DuplicateText(const CguiTextCtrl& baseText, Node& parentObj, const std::string& textName,
                                  const std::string& textmsg, Vec2 pos, float scale);

  void ExecuteScenarioCheck(CheckTargetType target);
  void ExecuteModelCheck(ModelCheckTarget target);
  Routine ScenarioAssetCheck();
  Routine ModelCheck(ModelCheckTarget checkTarget);
  Routine CVCheck();
  void ScenarioCheck(const std::string& scenarioIdPath);
  // Pauses by the time slice while it reads the quests' enemies and the costumes.
  Task<std::vector<std::string>> ModelPaths(ModelCheckTarget checkTarget);

  // The frame of every check.
  Routine StartCheck();
  void Progress(int total);
  // True when this frame's share of time is spent; the check then waits a frame.
  bool SliceSpent();
  Routine EndCheck();

  Ref<CguiButtonCtrl> CopyBtn;
  Ref<CguiTextCtrl> ProgressText;
  Ref<CguiTextCtrl> ErrorCountText;
  Ref<CguiTextCtrl> AssetBundleInfoText;
  std::int64_t sliceStart_ = 0;
  RoutineHandle check_;
};

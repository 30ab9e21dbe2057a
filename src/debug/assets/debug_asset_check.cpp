/*
 * Builds a debug panel from copies of one template button and runs asset checks from it, one at a
 * time. A button starts a scenario, model or voice routine, each of which goes through StartCheck,
 * collects its targets, loads them one after another, logs the outcome and finishes with EndCheck.
 * NowCheking, set between those two calls, makes the buttons that start checks or switch episodes
 * do nothing. The counters and the three logs belong to the current or last check, and the copy
 * button puts the logs on the clipboard.
 */
#include "debug/assets/debug_asset_check.h"

#include <set>

#include <fmt/format.h>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_static_data.h"
#include "data/quest/quest_static_quest_one.h"
#include "debug/assets/asset_check_sources.h"
#include "debug/debug_tool_settings.h"
#include "engine/base/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/service.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

REGISTER_COMPONENT(DebugAssetCheck);

// A button of the tool, the template's or a copy of it, with its label.
struct ToolButtonView : View<ToolButtonView> {
  static constexpr ViewPlace kPlaces[] = {{"prefab/DebugAssetCheck", "Tool/Btn_Template"}};
  using View::View;
  Ref<CguiButtonCtrl> button = root->Require<CguiButtonCtrl>();
  Ref<CguiTextCtrl> label = Bind<CguiTextCtrl>("BaseImage/Txt_Name");
};

namespace {

// The tool, whose buttons and labels are copies of its template button.
struct AssetCheckView : View<AssetCheckView> {
  static constexpr ViewPlace kPlaces[] = {{"prefab/DebugAssetCheck", "Tool"}};
  using View::View;
  ToolButtonView templateButton = BindView<ToolButtonView>("Btn_Template");
};

using namespace AssetCheckRules;
using OWNER = AssetManager::OWNER;

// How much clock time a check may use before it gives way to the next frame, in the ticks of
// LocalTicks; see SliceSpent.
constexpr std::int64_t kSliceTicks = 333'333;
constexpr std::string_view kCharaOffset = "Scenario/ScenarioCharaOffset.asset";

// Copies the names, so the result stays valid while a check is suspended between frames. Empty
// entries of the catalogue are skipped.
std::vector<std::string> CatalogueNames() {
  std::vector<std::string> names;
  for (const auto& entry : ORVFW::Ab::Manager::DataList()) {
    if (entry) names.push_back(entry->name);
  }
  return names;
}

std::int64_t LocalTicks() { return TimeManager::SystemNow().ticks; }

// Whole seconds on the device's clock since `start`.
std::int64_t SecondsSince(std::int64_t start) { return (LocalTicks() - start) / kTicksPerSecond; }

// Waits each frame while the asset loads and the limit has not passed.
Routine WaitForLoad(std::string path, int limitSeconds) {
  // The path is a by-value parameter, so the coroutine keeps its own copy while suspended. Seconds
  // are counted whole and compared with <=, so a limit of 1 ends the wait when 2 full seconds have
  // passed. Running out of time is not reported here; the caller notices when it tries to use the
  // asset.
  const std::int64_t start = LocalTicks();
  while (!AssetManager::IsLoadFinishAssetData(path) && SecondsSince(start) <= limitSeconds) co_await NextFrame();
}

bool TablesBuilt() {
  const Shared<QuestStaticData>& quests = DataManager::DmQuest().QuestStaticData;
  // An existing but empty table also counts as not built.
  return quests && !quests->oneDataList.empty();
}

}  // namespace

void DebugAssetCheck::OnStart() { CreateGui(*AssetCheckView(GetNode()).templateButton.button); }

void DebugAssetCheck::CreateGui(CguiButtonCtrl& baseBtn) {
  // The panel becomes a sibling of the template, so hiding the template at the end does not hide
  // the panel.
  Node& panel = Node::CreatePanel("ScenarioAssetCheck", baseBtn.GetNode().Parent());
  panel.GetRect().SetSize({1280, 720});
  panel.Add<ui::Image>().SetColor({0.2F, 0.2F, 0.2F, 0.9F});
  // Each kind gets an explicit entry, which matches the ON labels below and makes the scenario
  // check, which loops over this map, log all four kinds.
  for (const EpisodeType kind : EnumValues<EpisodeType>()) epsodeTypeEnableMap[kind] = true;

  const auto episode = [&](const std::string& name, EpisodeType kind, Vec2 at) {
    const ToolButtonView button = DuplicateButton(baseBtn, panel, name, SwitchLabel(kind, true), at);
    // Taken out of the local view so that the listener can hold the label by value; the view
    // itself is gone once this lambda returns.
    const Ref<CguiTextCtrl> label = button.label;
    button.button->AddOnClickListener(Callback<>{this, [this, label, kind] { SwitchEpisode(*label, kind); }});
  };
  episode("mainScenarioButton", EpisodeType::MAIN, {200, 240});
  episode("friendsScenarioButton", EpisodeType::CHAR, {200, 140});
  episode("eventScenarioButton", EpisodeType::EVENT, {200, 40});
  episode("anotherScenarioButton", EpisodeType::ANOTHER, {200, -60});

  const auto start = [&](const std::string& name, const std::string& text, Vec2 at, Callback<> run) {
    DuplicateButton(baseBtn, panel, name, text, at).button->AddOnClickListener(std::move(run));
  };
  start("localFileButton", "ローカルファイルから\nパスを取得", {450, 240},
        {this, &DebugAssetCheck::ExecuteCheckLocalFile});
  start("assetBundleButton", "AssetListから\nパスを取得", {450, 140},
        {this, &DebugAssetCheck::ExecuteCheckAssetBundleList});
  start("chaeckQuestOneButton", "QuestOneから\nパスを取得", {450, 40},
        {this, &DebugAssetCheck::ExecuteCheckMasterQuestOne});
  start("enemyModelCheckButton", "AssetListから\nエネミーのパスを取得", {-480, 240},
        {this, &DebugAssetCheck::ExecuteEnemyAssetCheck});
  start("friendsModelCheckButton", "AssetListから\nキャラのパスを取得", {-480, 140},
        {this, &DebugAssetCheck::ExecuteCharaModelAssetCheck});
  start("QuestEnemyModelCheckButton", "QuestOneから\nエネミーのパスを取得", {-260, 240},
        {this, &DebugAssetCheck::ExecuteMasterEnemyAssetCheck});
  start("charaClothesModelCheckButton", "CharaClothesから\nキャラのパスを取得", {-260, 140},
        {this, &DebugAssetCheck::ExecuteMasterCharaClothesAssetCheck});
  start("CVCheckButton", "AssetListから\nCVのパスを取得", {-480, 40}, {this, &DebugAssetCheck::ExecuteCVCheck});
  // Its action is empty.
  DuplicateButton(baseBtn, panel, "closeButton", "重啟", {-450, -240});
  CopyBtn = DuplicateButton(baseBtn, panel, "copyButton", "複製結果", {450, -240}).button;
  CopyBtn->AddOnClickListener(Callback<>{this, &DebugAssetCheck::CopyCheckLog});
  // There is nothing to copy yet. EndCheck enables the button after the first check.
  CopyBtn->SetActEnable(false);

  // The texts are copies of the template button's own label, which gives them its look.
  const CguiTextCtrl& label = *ToolButtonView(baseBtn.GetNode()).label;
  ProgressText = DuplicateText(label, panel, "progressText", "0 / 0", {450, -180}, 0.8F);
  ErrorCountText = DuplicateText(label, panel, "errorCountText", "0", {450, -300}, 0.8F);
  DuplicateText(label, panel, "titleText", "アセットチェック", {0, -280}, 1);
  AssetBundleInfoText =
      DuplicateText(label, panel, "assetBundleInfoText", "AssetBundle<color=#f00>有効</color>", {-480, 320}, 0.8F);
  DuplicateText(label, panel, "assetCheckInfoText", "マスターからチェック", {-260, 320}, 0.8F);
  DuplicateText(label, panel, "ScenarioCheckText", "シナリオチェック\n　検索対象　　　　　　　ファイルパス", {325, 320},
                0.8F);
  // Just hidden, now that all copies are made; DuplicateButton activates each copy by itself, so
  // the copies do not depend on this state.
  baseBtn.GetNode().SetActive(false);
}

ToolButtonView DebugAssetCheck::DuplicateButton(CguiButtonCtrl& baseBtn, Node& parentObj, const std::string& btnName,
                                                const std::string& btnText, Vec2 pos) {
  Node& copy = baseBtn.GetNode().Clone(parentObj);
  copy.SetName(btnName);
  copy.SetActive(true);
  copy.GetRect().SetAnchoredPosition(pos);
  copy.SetLocalScale(Vec3(0.8F));
  // The view is built on the copy, so the label and button it returns are the copy's and the
  // template keeps its text.
  ToolButtonView view(copy);
  view.label->SetText(btnText);
  return view;
}

Ref<CguiTextCtrl> DebugAssetCheck::DuplicateText(const CguiTextCtrl& baseText, Node& parentObj,
                                                 const std::string& textName, const std::string& textmsg, Vec2 pos,
                                                 float scale) {
  // Clones the label's node alone, without the button around it, so the copy is plain text that
  // cannot be pressed.
  Node& copy = baseText.GetNode().Clone(parentObj);
  copy.SetName(textName);
  copy.GetRect().SetAnchoredPosition(pos);
  copy.SetLocalScale(Vec3(scale));
  auto& text = copy.Require<CguiTextCtrl>();
  text.SetText(textmsg);
  return text;
}

void DebugAssetCheck::SwitchEpisode(CguiTextCtrl& label, EpisodeType episodeType) {
  // Ignored during a check, so the labels go on showing the kinds that the running check uses.
  if (NowCheking) return;
  const bool on = !AssetCheckRules::IsEnabled(epsodeTypeEnableMap, episodeType);
  epsodeTypeEnableMap[episodeType] = on;
  label.SetText(SwitchLabel(episodeType, on));
}

void DebugAssetCheck::ExecuteScenarioCheck(CheckTargetType target) {
  // The guard has to come before CheckTarget is written: the running routine reads that member
  // after StartCheck, and a second click could otherwise change its target.
  if (NowCheking) return;
  CheckTarget = target;
  check_ = StartRoutine(ScenarioAssetCheck());
}

void DebugAssetCheck::ExecuteModelCheck(ModelCheckTarget target) {
  if (NowCheking) return;
  // The target travels as a coroutine parameter, so unlike the scenario check this one needs no
  // member for it.
  check_ = StartRoutine(ModelCheck(target));
}

void DebugAssetCheck::ExecuteCVCheck() {
  if (NowCheking) return;
  check_ = StartRoutine(CVCheck());
}

void DebugAssetCheck::AddCheckLog(const std::string& log, CheckLogStatus logStatus) {
  // Each severity has its own text, so entries keep their order within a severity but not across
  // the three.
  std::string& target = logStatus == CheckLogStatus::Error     ? AssetCheckErrorLog
                        : logStatus == CheckLogStatus::Warning ? AssetCheckWarningLog
                                                               : AssetCheckInfoLog;
  target += log + "\n";
}

void DebugAssetCheck::ResetCheckLog() {
  AssetCheckInfoLog.clear();
  AssetCheckWarningLog.clear();
  AssetCheckErrorLog.clear();
}

void DebugAssetCheck::CopyCheckLog() const {
  platform::Service<platform::Desktop>().SetClipboard(
      ClipboardText(AssetCheckInfoLog, AssetCheckWarningLog, AssetCheckErrorLog));
}

Routine DebugAssetCheck::StartCheck() {
  CopyBtn->SetActEnable(false);
  ProgressText->SetText("0 / 0");
  // Set before the first co_await below, so clicks made while the tables are being built are
  // already refused.
  NowCheking = true;
  ResetCheckLog();
  progressCount = 0;
  errorCount = 0;
  // The quest and model checks read the master tables, so they are built first if they are
  // missing. Once they exist, later checks go straight on.
  if (!TablesBuilt()) co_await Upcall<AssetCheckSources>::Get().InitializeActionAfterTitle();
  // Comes last, so the time spent on building the tables is not charged to the first slice.
  sliceStart_ = LocalTicks();
}

void DebugAssetCheck::Progress(int total) {
  // Counts finished targets whether they passed or failed. Call it after the target's errors have
  // been added, because it also refreshes the error text.
  ++progressCount;
  ProgressText->SetText(fmt::format("{} / {}", progressCount, total));
  ErrorCountText->SetText(fmt::format("errorCount = {}", errorCount));
}

bool DebugAssetCheck::SliceSpent() {
  // True when more than kSliceTicks have passed, 333,334 but not 333,333, and the next slice
  // begins with that answer. A caller that gets true must therefore wait for the next frame
  // itself, since asking again at once gives false.
  if (LocalTicks() - sliceStart_ <= kSliceTicks) return false;
  sliceStart_ = LocalTicks();
  return true;
}

// Each check has to end here: until NowCheking is cleared, no other check starts and the episode
// switches do not react. The frame in between comes after the release of unused resources and
// before the tool accepts clicks again.
Routine DebugAssetCheck::EndCheck() {
  Resources::ReleaseUnused();
  co_await NextFrame();
  NowCheking = false;
  CopyBtn->SetActEnable(true);
}

Routine DebugAssetCheck::ScenarioAssetCheck() {
  co_await StartCheck();
  // The map spans all scripts of one run, so a model is set up once per run, and clearing it lets
  // the next run test the models again.
  LoadedCharaMap.clear();
  AddCheckLog("TimeManager.Now:" + TimeManager::FormattedTime(TimeManager::Now(), TimeManager::Format::yyyyMMdd_hhmmss),
              CheckLogStatus::Info);
  std::vector<std::string> paths;
  // The number of seconds that WaitForLoad gives each script; paths taken from the catalogue get
  // 5.
  int limit = 1;
  switch (CheckTarget) {
    case CheckTargetType::QuestOne: {
      std::vector<QuestStories> quests;
      // The table can be read without a null check because StartCheck has had it built.
      for (const auto& quest : DataManager::DmQuest().QuestStaticData->oneDataList) {
        quests.push_back({quest->scenarioBeforeId, quest->scenarioAfterId});
      }
      paths = QuestScenarioPaths(quests, epsodeTypeEnableMap);
      break;
    }
    case CheckTargetType::AssetBundle:
      paths = ScenarioPathsOfNames(CatalogueNames(), epsodeTypeEnableMap);
      limit = 5;
      break;
    case CheckTargetType::LocalFile:
      paths = LocalScenarioPaths(DebugTools().contentFolder, epsodeTypeEnableMap);
      break;
  }
  AddCheckLog("AssetCheck() CheckTarget:" + std::string(EnumName(CheckTarget)), CheckLogStatus::Info);
  constexpr std::array<std::string_view, 4> kLabels = {"メイン　:", "キャラ:", "イベント:", "その他　:"};
  for (const auto& [kind, on] : epsodeTypeEnableMap) {
    AddCheckLog(std::string(kLabels.at(ToInt(kind))) + (on ? "True" : "False"), CheckLogStatus::Info);
  }
  AddCheckLog(fmt::format("AssetCheck() CheckSampleNum:{}", paths.size()), CheckLogStatus::Info);

  // Loaded before the first script and released after the last, so it stays loaded for all the
  // models that ScenarioCheck sets up in between.
  AssetManager::LoadAssetData(std::string(kCharaOffset), OWNER::Scenario);
  while (!AssetManager::IsLoadFinishAssetData(std::string(kCharaOffset))) co_await NextFrame();
  progressCount = 0;
  errorCount = 0;
  for (const std::string& path : paths) {
    AssetManager::LoadAssetData(path, OWNER::Scenario);
    co_await WaitForLoad(path, limit);
    // Called even when the wait ran out. ScenarioCheck then finds no script and logs the path as
    // an error, so a timeout needs no handling of its own.
    ScenarioCheck(path);
    Progress(Count(paths));
    if (SliceSpent()) co_await NextFrame();
  }
  AssetManager::UnloadAssetData(std::string(kCharaOffset), OWNER::Scenario);
  co_await EndCheck();
}

void DebugAssetCheck::ScenarioCheck(const std::string& scenarioIdPath) {
  // Cuts the 22 characters of kLoadPath: "Scenario/ScenarioData/Main/Scenario_M_0001" becomes
  // "Main/Scenario_M_0001". The min keeps substr from throwing on a shorter path, which gives an
  // empty name instead.
  const std::string name = scenarioIdPath.substr(std::min(scenarioIdPath.size(), kLoadPath.size()));
  const std::optional<AssetCheckSources::ScriptNeeds> script = Upcall<AssetCheckSources>::Get().ReadScript(name);
  if (!script) {
    AddCheckLog("ScenarioData not found error!! scenario : " + scenarioIdPath, CheckLogStatus::Error);
    ++errorCount;
    return;
  }
  AddCheckLog("Asset is Loaded. name:" + scenarioIdPath, CheckLogStatus::Info);
  // The script can go now, because the needs read above are copies of its strings and are still
  // used below.
  AssetManager::UnloadAssetData(scenarioIdPath, OWNER::Scenario);
  const std::vector<std::string> catalogue = CatalogueNames();
  // Each cast member's model is set up as the story player sets it up, which requests all that it loads, and then
  // let go again.
  int modelsMade = 0;
  for (const auto& cast : script->charas) {
    // Skips members without a model and models that an earlier script or cast member has already
    // tried. A skipped one does not raise modelsMade, so the numbers in the object names have no
    // gaps.
    if (cast.model.empty() || LoadedCharaMap.contains(cast.model)) continue;
    Node& model = Node::Create(CastModelObjectName(modelsMade++, cast.model), GetNode());
    // An unregistered model is counted as an error but still set up, and it enters the map too, so
    // it is reported once per run and not once per script.
    if (!IsRegisteredModel(catalogue, cast.model)) {
      AddCheckLog("enemyPrefab is not Registered in AssetList. data.model:" + cast.model, CheckLogStatus::Error);
      ++errorCount;
    }
    CharaModelParam param(cast.model, false, false);
    // Set before Initialize, which receives the parameters, so the handle is set up with voices
    // disabled.
    param.isDisableVoice = true;
    model.Add<CharaModelHandle>().Initialize(param);
    LoadedCharaMap[cast.model] = cast.name;
    model.Destroy();
  }
  // The effects are requested and not waited for, so their outcome does not enter the error count.
  for (const std::string& effect : script->effects) EffectManager::ReqLoadEffect(effect, OWNER::Scenario);
}

// Collects the prefab paths to test. A table row without any catalogue entry is logged and counted
// here, since it yields no path that ModelCheck could try later. It is a coroutine because the
// table loops may spread over several frames.
Task<std::vector<std::string>> DebugAssetCheck::ModelPaths(ModelCheckTarget checkTarget) {
  const std::vector<std::string> catalogue = CatalogueNames();
  std::vector<std::string> paths;
  const MstManager& mst = *MstManager::Instance();
  switch (checkTarget) {
    case ModelCheckTarget::AssetListChara:
      // The catalogue checks tell the two groups apart by the length of the id: "ch_0001_a" is
      // taken here, "ch_10001_a" in the enemy case.
      co_return CharaModelPaths(catalogue, 4);
    case ModelCheckTarget::AssetListEnemy:
      co_return CharaModelPaths(catalogue, 5);
    case ModelCheckTarget::QuestOneEnemy: {
      // The quests' enemies, each once, in the order in which the table first names them.
      std::vector<int> ids;
      std::set<int> seen;
      for (const auto& row : mst.GetMst<MstQuestEnemyData>()) {
        const int id = row->enemyCharaId;
        // The second member of insert's result is true for a new id alone; the set filters repeats
        // while the vector keeps the order.
        if (ItemDef::Id2Kind(id) == ItemDef::Kind::ENEMY_CHARA && seen.insert(id).second) ids.push_back(id);
        if (SliceSpent()) co_await NextFrame();
      }
      for (const int id : ids) {
        if (questEnemyPrefabList.contains(id)) continue;
        const std::vector<std::string> found = EnemyModelPaths(catalogue, id);
        if (found.empty()) {
          AddCheckLog(fmt::format("enemyPrefab is not Registered in AssetList. enemyId:{}", id), CheckLogStatus::Error);
          ++errorCount;
          continue;
        }
        // Filled here and cleared by ModelCheck before each run, so it holds the enemies of the
        // latest run with the prefabs found for them.
        questEnemyPrefabList[id] = found;
        Append(paths, found);
      }
      co_return paths;
    }
    case ModelCheckTarget::CharaClothes:
      for (const auto& row : mst.GetMst<MstCharaClothesData>()) {
        // One model name per costume row: preset 1 with image 0 looks for names starting with
        // "ch_0001_a". Rows that give the same name add the same paths again.
        const std::string model = CostumeModelName(row->clothesPresetId, row->imgId);
        const std::vector<std::string> found = CostumeModelPaths(catalogue, model);
        if (found.empty()) {
          AddCheckLog("charaPrefab is not Registered in AssetList. enemyId:" + model, CheckLogStatus::Error);
          ++errorCount;
        }
        Append(paths, found);
        // A large table is built over several frames, each of which tells how many paths it has given so far.
        if (SliceSpent()) {
          // Shows 0 as the count because no prefab has been loaded yet; the total grows until
          // ModelCheck takes over the text.
          ProgressText->SetText(fmt::format("0 / {}", paths.size()));
          co_await NextFrame();
        }
      }
      co_return paths;
  }
  co_return paths;
}

Routine DebugAssetCheck::ModelCheck(ModelCheckTarget checkTarget) {
  co_await StartCheck();
  AddCheckLog("Model Check Target:" + std::string(EnumName(checkTarget)), CheckLogStatus::Info);
  // Has to happen before ModelPaths, which skips the enemies already in this map and would
  // otherwise return nothing for them on a second run.
  questEnemyPrefabList.clear();
  const std::vector<std::string> paths = co_await ModelPaths(checkTarget);
  AddCheckLog(fmt::format("target count:{}", paths.size()), CheckLogStatus::Info);
  // The counters are not reset at this point, so the errors that ModelPaths found stay in the
  // total shown by Progress.
  for (const std::string& path : paths) {
    AssetManager::LoadAssetData(path, OWNER::CharaModel);
    co_await WaitForLoad(path, 5);
    // Making an instance is the actual test: a prefab that is missing or not loaded in time gives
    // null. The instance is destroyed at once, as nothing but its existence matters.
    if (const Ref<Node> instance = AssetManager::InstantiateAssetData(path, GetNode())) {
      AddCheckLog("Asset is Loaded. name:" + path, CheckLogStatus::Info);
      instance->Destroy();
    } else {
      AddCheckLog("prefab not found error!! name:" + path, CheckLogStatus::Error);
      ++errorCount;
    }
    Progress(Count(paths));
    if (SliceSpent()) co_await NextFrame();
  }
  co_await EndCheck();
}

// Loads each voice sheet of the catalogue by itself, waiting for one to finish or run out of time
// before the next is started.
Routine DebugAssetCheck::CVCheck() {
  co_await StartCheck();
  const std::vector<std::string> sheets = VoiceSheets(CatalogueNames());
  AddCheckLog(fmt::format("target count:{}", sheets.size()), CheckLogStatus::Info);
  progressCount = 0;
  errorCount = 0;
  for (const std::string& sheet : sheets) {
    // Taken anew for each sheet, so the limit applies to a single load and not to the whole run.
    // Seconds are whole here too, so > 5 becomes true at 6 full seconds.
    const std::int64_t start = LocalTicks();
    // Advanced once a frame; dropped unfinished when the limit passes first.
    const bool loaded = co_await FinishedBefore(SoundManager::LoadCueSheetWithDownload(sheet),
                                                [start] { return SecondsSince(start) > 5; });
    if (loaded) {
      AddCheckLog("cvFile(_acb_info.xml, .awb, .acb) Load success. name:" + sheet, CheckLogStatus::Info);
      // Unloaded right after the success is logged, so the sheets do not pile up in memory over
      // the run.
      SoundManager::UnloadCueSheet(sheet);
    } else {
      AddCheckLog("cvFile not Loaded error!! name:" + sheet, CheckLogStatus::Error);
      ++errorCount;
    }
    Progress(Count(sheets));
  }
  Resources::ReleaseUnused();
  co_await EndCheck();
}

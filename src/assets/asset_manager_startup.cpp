// The facade's start-up and teardown, its background check of the cache, and the lists of the bulk downloads.
#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "assets/asset_shell.h"
#include "core/scene/scene_manager.h"
#include "core/upcall.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/base/waits.h"

namespace {

using ORVFW::Ab::Data;
using ORVFW::Ab::Manager;

// Entries checked in one frame, by abCheckType.
constexpr std::array checkSpeed = {99999, 3, 30, 300};

// Hashing files must not compete with play or with transfers.
bool IsGoodTimeToCheck() {
  using enum SceneName;
  // A scene manager that does not exist yet counts as idle, so then only the transfers decide.
  constexpr std::array kBusyScenes = {SceneBattle, SceneBattleResult, SceneGacha, ScenePresent};
  const auto scenes = SceneManager::Instance();
  return Manager::IsDone() &&
         (!scenes || (!scenes->IsSceneChange() && !Contains(kBusyScenes, scenes->CurrentSceneName())));
}

// Picks the entries of one bulk download. INVALID takes the default branch and selects nothing, so
// its download info is built from an empty list.
bool IsPartOf(AssetManager::DownloadType type, const Data& entry) {
  switch (type) {
    case AssetManager::DownloadType::NEED_ONLY:
      return entry.category == AssetManager::ASSET_CATEGORY_FACE_PACK ||
             entry.category == AssetManager::ASSET_CATEGORY_PARAMETER ||
             entry.category == AssetManager::ASSET_CATEGORY_QUESTPARAM || entry.name == "ch_1000_a_mot.prefab" ||
             EqualsIgnoringCase(entry.name, "AssetPathParameter.asset");
    case AssetManager::DownloadType::FULL:
      return entry.category != AssetManager::ASSET_CATEGORY_MOVIE;
    case AssetManager::DownloadType::OP_MOVIE:
      // Catalogue names are lower case, so the constant is lowered before the comparison:
      // "OpeningMovie_M" and ".enc" become "openingmovie_m.enc".
      return entry.name == ToLower(AssetManager::ASSET_OP_MOVIE + AssetManager::ASSET_MOVIE_EXT);
    default:
      return false;
  }
}

void AskRetry(Callback<> tryAgain) { Upcall<AssetShell>::Get().AskRetry(std::move(tryAgain)); }
void AskToMakeRoom(Callback<> tryAgain) { Upcall<AssetShell>::Get().AskToMakeRoom(std::move(tryAgain)); }

}  // namespace

void AssetManager::Initialize() {
  abCheckList_.clear();
  StopAllRoutines();
  StartRoutine(LoadInitialize());
}

// Asks for the catalogue until one round ends without a failure. Nothing else sets
// `isFinishInitialize_` to true, so whoever polls IsFinishInitialize keeps waiting through the
// retries.
Routine AssetManager::LoadInitialize() {
  isFinishInitialize_ = false;
  for (const OWNER owner : EnumValues<OWNER>()) loadAssetListByOwner_[owner].clear();
  Manager::Events().askRetry = &AskRetry;
  Manager::Events().askToMakeRoom = &AskToMakeRoom;

  for (;;) {
    // Both flags are new in each round. A flag kept from the last round would already be set, and
    // the next wait would end at once or fail again.
    const Pending<> completed;
    const Pending<> failed;
    Manager::LoadInitializeData(true, completed.SetterOf(true),
                                Unowned([failed](const auto&...) { failed.Set(true); }));
    co_await completed.Get();
    if (!failed.IsSet()) break;

    // What the failed round left behind is dropped before the player is asked, so that the next
    // round starts from an empty manager.
    Manager::Clear();
    const Pending<> yes;
    AskRetry(yes.SetterOf(true));
    co_await yes.Get();
  }
  co_await NextFrame();

  abChkTyp = abCheckType::LOW;
  // The queue can be filled only here, once the catalogue is known.
  abCheckList_.assign(Manager::DataList().begin(), Manager::DataList().end());
  isFinishInitialize_ = true;
}

// The routines stop first, as a start-up still under way could otherwise refill the check queue
// after it was emptied.
void AssetManager::Destroy() {
  StopAllRoutines();
  abCheckList_.clear();
  Manager::Exit();
  Manager::UnloadAll();
  Manager::Clear();
  loadAssetListByOwner_.clear();
}

// OFF throws the queue away rather than pausing it, so a later switch to another speed checks
// nothing until the next start-up. At LOW, 3 entries go in one frame: a queue of 10 takes four
// suitable frames, the last with one entry.
void AssetManager::Update() {
  if (abChkTyp == abCheckType::OFF) abCheckList_.clear();
  if (abCheckList_.empty() || !IsGoodTimeToCheck()) return;
  for (int left = checkSpeed.at(ToInt(abChkTyp)); left > 0 && !abCheckList_.empty(); --left) {
    Manager::CheckState(abCheckList_.front());
    abCheckList_.pop_front();
  }
}

ORVFW::Ab::Utility::DownloadInfo AssetManager::CreateDownloadInfo(DownloadType type) {
  return ORVFW::Ab::Utility::GetDownloadInfo(
      Where(Manager::DataList(), [type](const Shared<Data>& entry) { return IsPartOf(type, *entry); }));
}

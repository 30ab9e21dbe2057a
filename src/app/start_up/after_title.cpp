/*
 * Takes the client from the title into the game. InitializeActionAfterTitle works through
 * downloads, master data, face packs, effects, preloaded bundles and the player's data in turn,
 * then subscribes to the push topics. UpdateUserData logs in, sends the table of user requests one
 * at a time and puts this device's display settings over the server's; InitializeActionDataManager
 * reuses it after setting the data up again. The steps share their results through the data
 * managers, so later ones rely on earlier ones having been answered.
 */
#include "account/login_way/login_way_flags.h"
#include "app/start_up/data_initialize_resolver.h"
#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/shop/data_manager_shop.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/push_messaging.h"
#include "net/login/answer.h"
#include "net/login/login_manager.h"
#include "net/net_settings.h"
#include "render/chara/face_pack_data.h"
#include "render/effects/effect_manager.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/asset_download_resolver.h"
#include "ui/sort/sort_window_ctrl.h"

namespace DataInitializeResolver {
namespace {

using ORVFW::Login::LoginManager;

constexpr const char* kPreloadedBundles[] = {"ch_1000_a_mot.prefab", "assetpathparameter.asset"};

// UpdateUserData sends these in this order, each after the one before has been answered. A lambda
// here can't capture, since it must convert to a plain function pointer.
constexpr void (*kUserDataRequests[])() = {
    [] { DataManager::DmUserInfo().RequestGetLoanPackList(); },
    [] { DataManager::DmUserInfo().RequestGetUserOption(); },
    [] { DataManager::DmPurchase().RequestGetPurchaseInternalList(); },
    [] { DataManager::DmQuest().RequestGetUserQuestInfo(); },
    [] { DataManager::DmMission().RequestGetMissionList(); },
    [] { DataManager::DmChMission().RequestGetMissionList(); },
    [] { DataManager::DmItem().RequestGetNewFlag(); },
    [] { DataManager::DmShop().RequestGetShopList(); },
    [] { DataManager::DmHome().RequestGetFriendInviteUrl(); },
    [] { DataManager::DmHome().RequestGetCollaboUrl(); },
};

// The token would let its reader send to this device, so it stays out of the log.
void OnTokenReceived(const std::string& /*token*/) { LogLine("Received Registration Token: ***"); }

void OnMessageReceived(const platform::PushMessage& message) {
  LogLine("Received a new message from: " + message.topic);
}

Routine LoadFacePacks() {
  for (const std::string& name : AssetManager::LoadAssetDataByCategory(AssetManager::ASSET_CATEGORY_FACE_PACK,
                                                                       AssetManager::OWNER::DataInitialize)) {
    // Waits for one pack at a time. The lambda may hold name by reference because both live in the
    // coroutine's frame until the wait ends.
    co_await Until([&] { return AssetManager::IsLoadFinishAssetData(AssetManager::PREFIX_PATH_FACE_PACK + name); });
  }
  // Reads the packs as a whole, so it comes after the last one has loaded.
  FacePackData::GetAllPackData(true);
}

// The name is taken by value: a coroutine keeps its parameters in its own frame, so the string
// outlasts the caller's temporary across the wait.
Routine Preload(std::string name) {
  namespace Ab = ORVFW::Ab;
  const Shared<Ab::Data> entry = Ab::Manager::GetData(name);
  // A bundle the manager has no entry for is skipped, and start-up goes on without it.
  if (!entry) co_return;
  Ab::Manager::Load({entry});
  co_await Until([&] {
    Ab::Manager::CheckState(entry);
    return entry->IsLoaded();
  });
}

void SubscribeToPushTopics() {
  auto& push = platform::Service<platform::PushMessaging>();
  // Start-up may have run before.
  push.tokenReceived.Remove(&OnTokenReceived);
  push.tokenReceived.Add(&OnTokenReceived);
  push.messageReceived.Remove(&OnMessageReceived);
  push.messageReceived.Add(&OnMessageReceived);
  push.Subscribe("/topics/all_force");
  platform::Preferences::Current().SetString("FirebaseMessaging_all", "registed");
  const Shared<UserOptionData> option = DataManager::DmUserInfo().optionData;
  // Missing option data counts as consent; the topic is left out only when the option is there and
  // switched off.
  if (!option || option->PushNotifyInfomation) push.Subscribe("/topics/all");
}

// After an error that the player has answered, the scene is about to go: nothing may be built on the missing data.
Routine Answered() {
  // The predicate is never true, so the caller stays suspended at its co_await and goes no further
  // until the routine is dropped.
  if (!co_await RequestsAnswered()) co_await Until([] { return false; });
}

bool IsServiceClosed() { return LoginManager::serviceCloseData().IsServiceClose(); }

}  // namespace

Routine InitializeActionAfterTitle() {
  co_await LoginWayFlags::FetchFromBindCentre();
  co_await AssetDownloadResolver::ResolveActionNeedOndly();
  co_await DataManager::Instance()->InitializeMstData();
  co_await LoadFacePacks();
  co_await EffectManager::Instance()->MappingSePackData();
  for (const char* name : kPreloadedBundles) co_await Preload(name);
  co_await UpdateUserData();
  // Comes after the user data because it reads the player's option. It is also reached when
  // UpdateUserData returned early for a closed service, when the option may be missing.
  SubscribeToPushTopics();
}

Routine UpdateUserData() {
  // The server's copy is about to overwrite them.
  const SceneManager::Option onDevice = SceneManager::GetOption();

  const Answer<LoginCmd> login;
  LoginManager::Login(login.Listener(), ORVFW::Http::NetSettings::Get().login_salt);
  DataManager::UpdateUserAssetByLogin(*co_await login.Get());
  // On a closed service none of the requests below are sent.
  if (IsServiceClosed()) co_return;

  co_await Answered();
  for (const auto request : kUserDataRequests) {
    request();
    co_await Answered();
  }
  // Needs the option data that RequestGetUserOption in the table asks for, so it can't move above
  // the loop.
  SoundManager::SetCategoryVolume(DataManager::DmUserInfo().optionData->VolumeList());
  CanvasManager::HdlOpenWindowSortFilter().Initialize();
  // Tested again after the requests: on a closed service the device's settings are not sent back
  // either.
  if (IsServiceClosed()) co_return;

  // The edits go to a copy, not to the shared option data. Direction and quality come from the
  // values saved before the login, while the volumes remain the server's.
  UserOptionData option = DataManager::DmUserInfo().optionData->Clone();
  option.DisplayDirection = onDevice[ToInt(UserOptionData::ServerDataIndex::DISPLAY_DIRECTION)];
  option.Quality = onDevice[ToInt(UserOptionData::ServerDataIndex::QUALITY)];
  DataManager::DmUserInfo().RequestActionUpdateUserOption(option);
  co_await Answered();
  DataManager::DmUserInfo().optionData->SetDisplayDirection();
  DataManager::DmUserInfo().optionData->SetDisplayQuality();
}

Routine InitializeActionDataManager() {
  DataManager::Instance()->Initialize();
  DataManager::DmServerMst().RequestDownloadServerTime();
  co_await DataManager::Instance()->InitializeMstData();
  co_await UpdateUserData();
}

// Without a co_await this is a plain function that hands on the routine of ReInitializeMstData. It
// does not call UpdateUserData.
Routine InitializeActionDataManagerForDebug() { return DataManager::Instance()->ReInitializeMstData(); }

}  // namespace DataInitializeResolver

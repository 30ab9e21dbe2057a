/*
 * Takes a data world through a whole login, running frames until each stage is over before the
 * next begins: server address, account, asset bundles, master data, static tables and last the
 * player's own assets.
 */
#include "tests/support/data/sample_world.h"

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "engine/platform/folders.h"
#include "net/commands_in_flight.h"
#include "net/login/login_manager.h"
#include "net/manager.h"
#include "net/net_settings.h"

using ORVFW::Http::NetSettings;
using ORVFW::Login::LoginManager;

void SampleWorld::Enter(const std::string& player) {
  constexpr int kPlatform = 2;
  const auto isIdle = [] { return !ORVFW::Http::IsCmdProcessing(); };
  // Moved first, so that files written to the device folders from here on land in this fixture's
  // temporary folder.
  platform::Folders::Current().MoveTo(dataFolder.Path());
  sandbox.emplace(std::vector<std::string>{"--player", player});

  LoginManager::GetUrl(nullptr, "1.0.0", 0, kPlatform);
  ASSERT_TRUE(RunUntil(isIdle));
  Shared<Protocol::LoginResponse> login;
  LoginManager::LoadAccountData();
  LoginManager::Login({this, [&](const LoginCmd& cmd) { login = cmd.GetResponse(); }}, NetSettings::Get().login_salt);
  // Only the callback fills `login`, so going idle without an answer fails here too.
  ASSERT_TRUE(RunUntil(isIdle) && login);

  root.GetNode().Add<ORVFW::Ab::Manager>();
  ORVFW::Ab::Manager::Initialize(LoginManager::AssetBundleURL(), LoginManager::AssetBundleVersion(),
                                 ORVFW::Ab::Define::Language::ja);
  root.GetNode().Add<AssetManager>().Initialize();
  ASSERT_TRUE(RunUntil(&AssetManager::IsFinishInitialize));

  mst.Refresh();
  ASSERT_TRUE(RunUntil([this] {
    if (shell.window) shell.Press(1);  // Yes to the download.
    return mst.IsLoadFinish();
  }));
  // A fatal failure inside BuildTables leaves only that function; this check stops Enter as well.
  ASSERT_NO_FATAL_FAILURE(BuildTables());
  DataManager::UpdateUserAssetByLogin(*login);
}

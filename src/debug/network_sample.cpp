/*
 * Draws an immediate-mode screen whose state picks the form for each frame. Picking a server leads
 * through the address request to the login form, and a login leads to the menu of commands; the
 * master data load and the two transfer forms branch off and come back. Presses start the
 * requests, and callbacks move the state on when the answers come. The requests rely on managers
 * that OnStart puts on this node where none exists yet, so it has to run before a form is drawn.
 */
#include "debug/network_sample.h"

#include <imgui.h>

#include "core/framework/server_constants.h"
#include "core/log/prj_log.h"
#include "core/screen/fit_gui.h"
#include "core/thread/thread_pool.h"
#include "data/data_manager.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_manager.h"
#include "engine/platform/settings.h"
#include "net/login/login_manager.h"
#include "net/manager.h"
#include "net/net_settings.h"
#include "net/protocol/chara.h"
#include "net/protocol/deck.h"
#include "net/protocol/gacha.h"
#include "net/protocol/helper.h"
#include "net/protocol/home.h"
#include "net/protocol/item.h"
#include "net/protocol/mission.h"
#include "net/protocol/photo.h"
#include "net/protocol/player.h"
#include "net/protocol/present.h"
#include "net/protocol/purchase.h"
#include "net/protocol/quest.h"
#include "net/protocol/shop.h"
#include "net/typed_command.h"
#include "net/verbose.h"

REGISTER_COMPONENT(NetworkSample);

namespace {

using ORVFW::Http::Manager;
using ORVFW::Login::LoginManager;
using ORVFW::Mst::MstManager;
namespace FitGUI = ORVFW::Common::FitGUI;

constexpr const char* sampleTitle_ = "Network Sample";
constexpr FitGUI::Metrics kMetrics{1080, 1920, 24, 24, 32};
constexpr float kWidth = 960;
constexpr float kButtonHeight = 150;
constexpr float kFieldHeight = 80;
// Shared by QuestStart, QuestEnd and HelperBattleList, so that all three name the same quest.
constexpr int kQuestId = 10010101;

// One choice of the first form: the name is the button's text and the url becomes the root
// server's address. An empty proxy leaves the proxy setting untouched.
struct SampleServer {
  std::string name;
  std::string url;
  std::string proxy;
  RECORD(name, url, proxy);
};

// With an empty list the first form draws no button, and the screen cannot get past it.
struct SampleSettings {
  static constexpr std::string_view kSection = "network_sample";
  std::vector<SampleServer> servers;
  RECORD(servers);
};

bool Button(const std::string& text) { return FitGUI::Button(text, kWidth, kButtonHeight); }

// Edits the text in place. The label also serves as the ImGui id, so two fields of one form need
// different labels; "Password" can stand in both transfer forms because only one of them is drawn
// in a frame.
void Field(const std::string& label, std::string& text) {
  ImGui::PushID(label.c_str());
  text = FitGUI::TextFieldLabel(label, text, kWidth, kFieldHeight);
  ImGui::PopID();
}

// A second manager would destroy the node.
template <class T>
void AddIfAbsent(Node& node) {
  if (!T::Instance()) node.Add<T>();
}

}  // namespace

void NetworkSample::OnStart() {
  FitGUI::Initialize(kMetrics);
  AddIfAbsent<Manager>(GetNode());
  AddIfAbsent<DataManager>(GetNode());
  // Runs whether the manager was added just now or was there before.
  DataManager::Instance()->Initialize();
  AddIfAbsent<LoginManager>(GetNode());
  AddIfAbsent<ORVFW::Thread::ThreadPool>(GetNode());
  AddIfAbsent<MstManager>(GetNode());
  ORVFW::Http::ApplyBuildSettings();
  // Both switches are global and nothing here turns them back, so the extra logging outlasts this
  // screen.
  ORVFW::Http::Verbose::Enabled = true;
  PrjLog::Enabled = true;
  stateStr_ = "サーバ選択";
}

void NetworkSample::OnGui() {
  ImGui::Begin(sampleTitle_, nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  FitGUI::LabelFit(fmt::format("{} {}", sampleTitle_, stateStr_));
  // A form may change the state while it is drawn. The case is already chosen by then, so the new
  // form first appears in the next frame.
  switch (state_) {
    case State::SelectServer:
      DrawServers();
      break;
    // Nothing can be pressed while the addresses are on their way; the callback in DrawServers
    // moves on to the login form.
    case State::GetUrl:
      break;
    case State::Login:
      DrawLogin();
      break;
    case State::GetMstDataWait:
      // The refresh is started without a callback, so its end is polled once a frame. The title
      // needs no change, as it still names the login form from which the load was started.
      if (MstManager::Instance()->IsLoadFinish()) state_ = State::Login;
      break;
    case State::AccountTransfer:
      DrawTransfer();
      break;
    case State::AccountTransferPass:
      DrawTransferPassword();
      break;
    case State::Menu:
      DrawMenu();
      break;
  }
  ImGui::End();
}

void NetworkSample::DrawServers() {
  namespace Define = ORVFW::Common::Server::Define;
  const auto onUrls = [this](const GetUrlCmd& /*cmd*/) {
    state_ = State::Login;
    stateStr_ = "ログイン";
    account_ = LoginManager::GetAccount();
  };
  for (const SampleServer& server : platform::SettingsOf<SampleSettings>().servers) {
    // Skipping instead of leaving the loop keeps the remaining buttons on screen in the frame of a
    // press.
    if (!Button(server.name)) continue;
    // The address and proxy go in first, so that the request below is made with the server just
    // picked.
    Manager::SetServerRoot(ORVFW::Http::kRootServer, server.url);
    if (!server.proxy.empty()) Manager::SetProxy(server.proxy);
    // Set before the request: if the answer came within the call, a later assignment would
    // overwrite the Login state that the callback had set.
    state_ = State::GetUrl;
    LoginManager::GetUrl({this, onUrls}, "1.0.0", Define::LANGUAGE_JA, Define::PLATFORM_ANDROID);
  }
}

void NetworkSample::DrawLogin() {
  if (Button("LOGIN")) {
    const auto onLogin = [this](const LoginCmd& /*cmd*/) {
      state_ = State::Menu;
      stateStr_ = "ログイン完了";
    };
    // Loaded first, because the login call itself is given only the callback and the salt, not an
    // account.
    LoginManager::LoadAccountData();
    LoginManager::Login({this, onLogin}, ORVFW::Http::NetSettings::Get().login_salt);
  }
  if (Button("CLEAR ACCOUNT")) LoginManager::DeleteAccountData();
  if (Button("DEBUG LOAD ACCOUNT FILE")) LoginManager::DbgLoadAccountFile();
  if (Button("ACCOUNT_TRANCEFER")) state_ = State::AccountTransfer;
  if (Button("STATUS CHECK")) {
    LoginManager::LoadAccountData();
    LoginManager::StatusCheck(nullptr);
  }
  if (Button("Mst Data Get")) {
    MstManager::Instance()->Refresh();
    state_ = State::GetMstDataWait;
  }
  if (Button("Mst Data Delete")) MstManager::RemoveMstDataCaches();
  if (Button("Mst Data Client Ex")) {
    // The row count of one table shows whether the master data can be read, for instance after a
    // get or a delete.
    LogLine(fmt::format("the level table has {} rows", MstManager::Instance()->GetMst<MstLevelData>().size()));
  }
  if (Button("ServerConfig")) ServerConfigCmd::Create(0);
}

void NetworkSample::DrawTransfer() {
  // The typed texts live in members because the form is drawn anew each frame and would lose them
  // as locals.
  Field("TransferId", transferId_);
  Field("Password", password_);
  if (Button("EXEC ACCOUNT TRANCEFER")) {
    // The form stays up with its texts until the answer comes; only then does the callback clear
    // it and go back to the login.
    LoginManager::AccountTransfer({this, [this](const auto& /*cmd*/) { LeaveForm(State::Login); }}, transferId_,
                                  password_);
  }
  if (Button("BACK")) LeaveForm(State::Login);
}

// Opened from the menu and returns there. It shares password_ with the other transfer form, and
// both leave through LeaveForm, which empties it.
void NetworkSample::DrawTransferPassword() {
  Field("Password", password_);
  if (Button("SET ACCOUNT TRANCEFER PASSWORD")) {
    LoginManager::AccountTransferPassword({this, [this](const auto& /*cmd*/) { LeaveForm(State::Menu); }}, password_);
  }
  if (Button("BACK")) LeaveForm(State::Menu);
}

// Drops the typed id and password, so that they do not show up when a form is opened again. The
// title is left alone: each form goes back to the state it was opened from, whose title still
// stands.
void NetworkSample::LeaveForm(State next) {
  transferId_.clear();
  password_.clear();
  state_ = next;
}

// A command is queued by its creation. The arguments are test values without a meaning.
void NetworkSample::DrawMenu() {
  // The buttons scroll in a child three quarters as high as the display, for example 1500 of 2000
  // pixels. ImGui wants EndChild called whatever BeginChild returns, so the result is not tested.
  ImGui::BeginChild("Menu", {FitGUI::GetWidth(kWidth), ImGui::GetIO().DisplaySize.y * 0.75F});
  if (Button("Gacha")) GachaCmd::Create();
  if (Button("GachaExe")) GachaExecCmd::Create(1, 1, 0);
  if (Button("setTransferPsss")) state_ = State::AccountTransferPass;
  if (Button("Photo")) PhotoCmd::Create();
  if (Button("PhotoGrow")) PhotoGrowCmd::Create(1, {2, 3});
  if (Button("PhotoLock")) PhotoLockCmd::Create({1}, {2});
  if (Button("PhotoSell")) PhotoSellCmd::Create({4});
  if (Button("Chara")) CharaCmd::Create();
  if (Button("CharaLevelUp")) CharaLevelUpCmd::Create(1, {{13001, 50}});
  if (Button("CharaFavoriteFlag")) CharaFavoriteFlagCmd::Create(1);
  if (Button("CharaWildRel")) CharaWildRelCmd::Create(1, 1, {1}, 0);
  if (Button("CharaArtsUp")) CharaArtsUpCmd::Create(1, 2);
  if (Button("CharaRankUp")) CharaRankUpCmd::Create(1, 4);
  if (Button("CharaPpRel")) CharaPpRelCmd::Create(1, 1);
  if (Button("CharaChangeClothes")) CharaChangeClothesCmd::Create(1, 0);
  if (Button("CharaPxChange")) CharaPxChangeCmd::Create(1, 1);
  if (Button("CharaSpxChange")) CharaSpxChangeCmd::Create(1, 1);
  if (Button("Quest")) QuestCmd::Create(0);
  if (Button("QuestStart")) {
    // Goes through DataManager, unlike the menu's other commands, because its answer is needed:
    // the hash_id is kept for QuestEnd.
    DataManager::ServerRequest(
        QuestStartCmd::Create(kQuestId, 1, 0, 0, 0, {}),
        {this, [this](const QuestStartCmd& cmd) { questStartHash_ = cmd.GetResponse()->hash_id; }});
  }
  // Press it after a QuestStart has been answered; until then the hash is still 0. Another start
  // overwrites the hash, so only the latest battle can be ended from here.
  if (Button("QuestEnd")) QuestEndCmd::Create(kQuestId, 1, 1, 1, questStartHash_, 1, 0, 0, 0, 0, 0);
  if (Button("DeckList")) DeckListCmd::Create(1);
  if (Button("DeckUpdate")) DeckUpdateCmd::Create({});
  if (Button("PresentBox")) PresentBoxCmd::Create(0, 100);
  if (Button("PresentGet")) PresentGetCmd::Create({1}, 0, 100, 0, 100);
  if (Button("ItemReceiveHistory")) ReceiveHistoryCmd::Create(0, 100);
  if (Button("PurcaseInfo")) PurchaseInfoCmd::Create();
  if (Button("Purcase")) PurchaseCmd::Create("sample", "", "", 0, "");
  if (Button("Shop List")) ShopListCmd::Create();
  if (Button("Shop Buy")) ShopBuyCmd::Create(1, 1);
  if (Button("Option Get")) OptionGetCmd::Create();
  if (Button("Option Set")) OptionSetCmd::Create({1, 2, 3, 4});
  if (Button("HelperBattleList")) HelperBattleListCmd::Create(kQuestId);
  if (Button("HelperMineExcec")) HelperMineExcecCmd::Create(1, {1});
  if (Button("HelperSearch")) HelperSearchCmd::Create(1);
  if (Button("MyHelperList")) MyHelperListCmd::Create();
  if (Button("MyHelperChange")) MyHelperChangeCmd::Create({});
  if (Button("PlayerInfo")) PlayerInfoCmd::Create();
  if (Button("PlayerInfoChange")) PlayerInfoChangeCmd::Create({});
  if (Button("HomeCheckAction")) HomeCheckCmd::Create(0);
  if (Button("FunitureChangeAction")) FurnitureChangeCmd::Create({});
  if (Button("Recovery")) RecoveryCmd::Create(1, 1, 1);
  if (Button("MissionList")) MissionListCmd::Create({1, 2, 3, 4});
  if (Button("MissionBonusAccept")) MissionBonusAcceptCmd::Create(std::vector{1}, std::nullopt);
  if (Button("FriendsData")) FriendsDataCmd::Create({});
  if (Button("NewFlgGetList")) NewFlgGetListCmd::Create(1);
  if (Button("NewFlgUpdate")) NewFlgUpdateCmd::Create({});
  if (Button("ItemSell")) ItemSellCmd::Create({{13001, 1}});
  ImGui::EndChild();
}

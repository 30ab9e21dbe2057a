// DataManager: the data root. It owns one manager for each domain, hands them what the server's answers carry, and is
// the gate through which every command is sent.
#pragma once

#include <optional>
#include <vector>

#include "core/singleton.h"
#include "data/new_flg_category.h"
#include "data/request_gate.h"

// Each lives in data/<domain>/data_manager_<domain>.h.
class DataManagerCampaign;
class DataManagerChara;
class DataManagerCharaAccessory;
class DataManagerCharaMission;
class DataManagerDeck;
class DataManagerEvent;
class DataManagerGacha;
class DataManagerGameStatus;
class DataManagerHelper;
class DataManagerHome;
class DataManagerItem;
class DataManagerMasterSkill;
class DataManagerMission;
class DataManagerMonthlyPack;
class DataManagerPelkaBoard;
class DataManagerPhoto;
class DataManagerPicnic;
class DataManagerPresent;
class DataManagerPurchase;
class DataManagerPvp;
class DataManagerQuest;
class DataManagerServerMst;
class DataManagerShop;
class DataManagerTraining;
class DataManagerTreeHouse;
class DataManagerUserInfo;

namespace ORVFW::HttpRequest::Protocol {
struct Assets;
struct LoginResponse;
struct NewFlg;
struct PlayerInfo;
}  // namespace ORVFW::HttpRequest::Protocol

class DataManager : public ORVFW::Common::Singleton<DataManager> {
 public:
  using NewFlgCategory = ::NewFlgCategory;

  // Initialize replaces the managers: ask for one each time, and keep no reference across frames.
  static DataManagerUserInfo& DmUserInfo() { return *Instance()->dmUserInfo_; }
  static DataManagerMasterSkill& DmMasterSkill() { return *Instance()->dmMasterSkill_; }
  static DataManagerGameStatus& DmGameStatus() { return *Instance()->dmGameStatus_; }
  static DataManagerMonthlyPack& DmMonthlyPack() { return *Instance()->dmMonthlyPack_; }
  static DataManagerItem& DmItem() { return *Instance()->dmItem_; }
  static DataManagerChara& DmChara() { return *Instance()->dmChara_; }
  static DataManagerGacha& DmGacha() { return *Instance()->dmGacha_; }
  static DataManagerDeck& DmDeck() { return *Instance()->dmDeck_; }
  static DataManagerPhoto& DmPhoto() { return *Instance()->dmPhoto_; }
  static DataManagerCharaAccessory& DmChAccessory() { return *Instance()->dmChAcc_; }
  static DataManagerQuest& DmQuest() { return *Instance()->dmQuest_; }
  static DataManagerHelper& DmHelper() { return *Instance()->dmHelper_; }
  static DataManagerPresent& DmPresent() { return *Instance()->dmPresent_; }
  static DataManagerEvent& DmEvent() { return *Instance()->dmEvent_; }
  static DataManagerCampaign& DmCampaign() { return *Instance()->dmCampaign_; }
  static DataManagerPicnic& DmPicnic() { return *Instance()->dmPicnic_; }
  static DataManagerMission& DmMission() { return *Instance()->dmMission_; }
  static DataManagerCharaMission& DmChMission() { return *Instance()->dmChMission_; }
  static DataManagerPurchase& DmPurchase() { return *Instance()->dmPurchase_; }
  static DataManagerShop& DmShop() { return *Instance()->dmShop_; }
  static DataManagerHome& DmHome() { return *Instance()->dmHome_; }
  static DataManagerPvp& DmPvp() { return *Instance()->dmPvp_; }
  static DataManagerTraining& DmTraining() { return *Instance()->dmTraining_; }
  static DataManagerPelkaBoard& DmPelkaBoard() { return *Instance()->dmPelkaBoard_; }
  static DataManagerTreeHouse& DmTreeHouse() { return *Instance()->dmTreeHouse_; }
  static DataManagerServerMst& DmServerMst() { return *Instance()->dmServerMst_; }

  // Opens the gate again and replaces every manager by an empty one.
  void Initialize();
  // Builds every manager's static tables from the loaded master data.
  Routine InitializeMstData();
  // For development battles: only items, characters, photos, accessories and quests.
  Routine ReInitializeMstData();
  static bool IsFinishCreateByMst();

  // Sends a command that was created in this frame. The callback gets only an answer: the gate deals with every
  // failure.
  //   DataManager::ServerRequest(OptionGetCmd::Create(), {this, &DataManagerUserInfo::CbOptionGetCmd});
  template <class Cmd>
  static void ServerRequest(const Shared<Cmd>& cmd, typename Cmd::Answered cb = nullptr) {
    Send(cmd, Cmd::AsHandler(std::move(cb)));
  }
  // For a command whose answer holds nothing of interest but its assets. They are applied while `sender` lives.
  template <class Cmd>
  static void RequestAssets(const Shared<Cmd>& cmd, const Tracked* sender) {
    ServerRequest(cmd, {sender, [](const Cmd& answered) { UpdateUserAssetByAssets(answered.GetResponse()->assets); }});
  }
  // False does not mean success: a routine awaits RequestsAnswered instead.
  static bool IsServerRequesting();
  // The type of the REFRESH error that the player has just answered; none again at the next request.
  static ORVFW::Http::ActionTypeMask GetServerErrorType() { return Gate().ActionType(); }
  static RequestGate& Gate() { return Instance()->gate_; }

  static void UpdateUserAssetByAssets(const Protocol::Assets& assets);
  static void UpdateUserAssetByLogin(const Protocol::LoginResponse& res);
  // Without a list, of every character.
  static void UpdateSumUserAllCharaPelkaStatus(
      const std::optional<std::vector<int>>& updatePelkaStatusCharaIdList = std::nullopt);
  static void UpdateUserOption(const std::vector<int>& optionList);
  // Hands the server's flags to the managers, ordered by category and id.
  static void InsertNewList(std::vector<Protocol::NewFlg> newFlagList);
  static Protocol::PlayerInfo MakeProtocolByPlayerInfo();

  void Update() override;

  bool lockByDebug = false;
  bool lockByPurchase = false;
  // While either is set, the queue refuses new commands.
  bool DisableServerRequestByTutorial = false;
  bool DisableServerRequestByDebug = false;
  // The login's user data have been applied.
  bool IsSetupData = false;

 private:
  void OnSingletonAwake() override;
  static void Send(const Shared<ORVFW::Http::Command>& cmd, ORVFW::Http::Command::Handler cb);
  static void UpdatePlayerInfo(const Protocol::PlayerInfo& info);
  template <class Manager>
  void Create(Shared<Manager>& manager);
  void CreateManagers();
  void ReleaseParameterAssets();

  RequestGate gate_;
  Shared<DataManagerUserInfo> dmUserInfo_;
  Shared<DataManagerMasterSkill> dmMasterSkill_;
  Shared<DataManagerGameStatus> dmGameStatus_;
  Shared<DataManagerMonthlyPack> dmMonthlyPack_;
  Shared<DataManagerItem> dmItem_;
  Shared<DataManagerChara> dmChara_;
  Shared<DataManagerGacha> dmGacha_;
  Shared<DataManagerDeck> dmDeck_;
  Shared<DataManagerPhoto> dmPhoto_;
  Shared<DataManagerCharaAccessory> dmChAcc_;
  Shared<DataManagerQuest> dmQuest_;
  Shared<DataManagerHelper> dmHelper_;
  Shared<DataManagerPresent> dmPresent_;
  Shared<DataManagerEvent> dmEvent_;
  Shared<DataManagerCampaign> dmCampaign_;
  Shared<DataManagerPicnic> dmPicnic_;
  Shared<DataManagerMission> dmMission_;
  Shared<DataManagerCharaMission> dmChMission_;
  Shared<DataManagerPurchase> dmPurchase_;
  Shared<DataManagerShop> dmShop_;
  Shared<DataManagerHome> dmHome_;
  Shared<DataManagerPvp> dmPvp_;
  Shared<DataManagerTraining> dmTraining_;
  Shared<DataManagerPelkaBoard> dmPelkaBoard_;
  Shared<DataManagerTreeHouse> dmTreeHouse_;
  Shared<DataManagerServerMst> dmServerMst_;
};

// Waits until no request is running, and tells whether all that were running have been answered. When it is false the
// player has seen the error, and the scene is about to be reloaded or the game restarted. Await it in the step that
// sends. With nothing sent, as while the tutorial keeps requests back, it is true at once.
Task<bool> RequestsAnswered();

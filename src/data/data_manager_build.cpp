// How DataManager makes its managers and builds their static tables.
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/master_skill/data_manager_master_skill.h"
#include "data/mst/mst_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"

template <class Manager>
void DataManager::Create(Shared<Manager>& manager) {
  manager = MakeShared<Manager>(*this);
}

void DataManager::CreateManagers() {
  Create(dmUserInfo_);
  Create(dmMasterSkill_);
  Create(dmGameStatus_);
  Unbuilt("DataManagerMonthlyPack");  // Create(dmMonthlyPack_);
  Create(dmItem_);
  Create(dmChara_);
  Unbuilt("DataManagerGacha");  // Create(dmGacha_);
  Create(dmDeck_);
  Create(dmPhoto_);
  Create(dmChAcc_);
  Create(dmQuest_);
  Unbuilt("DataManagerHelper");  // Create(dmHelper_);
  Create(dmServerMst_);
  Unbuilt("DataManagerPresent");       // Create(dmPresent_);
  Unbuilt("DataManagerEvent");         // Create(dmEvent_);
  Unbuilt("DataManagerCampaign");      // Create(dmCampaign_);
  Unbuilt("DataManagerPicnic");        // Create(dmPicnic_);
  Unbuilt("DataManagerMission");       // Create(dmMission_);
  Unbuilt("DataManagerCharaMission");  // Create(dmChMission_);
  Unbuilt("DataManagerPurchase");      // Create(dmPurchase_);
  Unbuilt("DataManagerShop");          // Create(dmShop_);
  Unbuilt("DataManagerHome");          // Create(dmHome_);
  Unbuilt("DataManagerPvp");           // Create(dmPvp_);
  Unbuilt("DataManagerTraining");      // Create(dmTraining_);
  Unbuilt("DataManagerPelkaBoard");    // Create(dmPelkaBoard_);
  Unbuilt("DataManagerTreeHouse");     // Create(dmTreeHouse_);
}

void DataManager::ReleaseParameterAssets() {
  if (dmChara_) dmChara_->Destory();
  if (dmQuest_) dmQuest_->Destory();
}

// The order matters: nearly everything registers with the item tables, and the quests need the characters' enemies.
Routine DataManager::InitializeMstData() {
  const Ref<MstManager> mst = MstManager::Instance();
  dmItem_->InitializeMstData(*mst);
  dmServerMst_->InitializeMstData(*mst);
  co_await dmChara_->InitializeMstData(mst);
  dmPhoto_->InitializeMstData(*mst);
  dmChAcc_->InitializeMstData(*mst);
  Unbuilt("DataManagerGacha");  // dmGacha_->InitializeMstData(*mst);
  co_await dmQuest_->InitializeMstData(mst, dmChara_->GetEnemyStaticMap());
  Unbuilt("DataManagerShop");          // dmShop_->InitializeMstData(*mst);
  Unbuilt("DataManagerPurchase");      // dmPurchase_->InitializeMstData(*mst);
  Unbuilt("DataManagerMonthlyPack");   // dmMonthlyPack_->InitializeMstData(*mst);
  Unbuilt("DataManagerEvent");         // dmEvent_->InitializeMstData(*mst);
  Unbuilt("DataManagerCampaign");      // dmCampaign_->InitializeMstData(*mst);
  Unbuilt("DataManagerPicnic");        // dmPicnic_->InitializeMstData(*mst);
  Unbuilt("DataManagerHome");          // dmHome_->InitializeMstData(*mst);
  Unbuilt("DataManagerMission");       // dmMission_->InitializeMstData(*mst);
  Unbuilt("DataManagerCharaMission");  // dmChMission_->InitializeMstData(*mst);
  Unbuilt("DataManagerPvp");           // dmPvp_->InitializeMstData(*mst);
  Unbuilt("DataManagerTraining");      // dmTraining_->InitializeMstData(*mst);
  Unbuilt("DataManagerPelkaBoard");    // dmPelkaBoard_->InitializeMstData(*mst);
  dmItem_->InitializeMstDataByItemEndTime(*mst);
  Unbuilt("DataManagerTreeHouse");  // dmTreeHouse_->InitializeMstData(*mst);
  dmMasterSkill_->InitializeMstData(*mst);
  dmQuest_->SetMstDataByEvent();
}

Routine DataManager::ReInitializeMstData() {
  ReleaseParameterAssets();
  Create(dmItem_);
  Create(dmChara_);
  Create(dmPhoto_);
  Create(dmQuest_);
  const Ref<MstManager> mst = MstManager::Instance();
  dmItem_->InitializeMstData(*mst);
  co_await dmChara_->InitializeMstData(mst);
  dmPhoto_->InitializeMstData(*mst);
  dmChAcc_->InitializeMstData(*mst);
  co_await dmQuest_->InitializeMstData(mst, dmChara_->GetEnemyStaticMap());
}

bool DataManager::IsFinishCreateByMst() {
  return Instance() && Instance()->dmItem_ && !DmItem().GetItemStaticMap().empty();
}

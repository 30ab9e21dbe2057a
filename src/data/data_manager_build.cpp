// How DataManager makes its managers and builds their static tables.
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/master_skill/data_manager_master_skill.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/mst/mst_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/shop/data_manager_shop.h"
#include "data/tree_house/data_manager_tree_house.h"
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
  Create(dmMonthlyPack_);
  Create(dmItem_);
  Create(dmChara_);
  Create(dmGacha_);
  Create(dmDeck_);
  Create(dmPhoto_);
  Create(dmChAcc_);
  Create(dmQuest_);
  Unbuilt("DataManagerHelper");  // Create(dmHelper_);
  Create(dmServerMst_);
  Unbuilt("DataManagerPresent");   // Create(dmPresent_);
  Unbuilt("DataManagerEvent");     // Create(dmEvent_);
  Unbuilt("DataManagerCampaign");  // Create(dmCampaign_);
  Create(dmPicnic_);
  Unbuilt("DataManagerMission");       // Create(dmMission_);
  Unbuilt("DataManagerCharaMission");  // Create(dmChMission_);
  Create(dmPurchase_);
  Create(dmShop_);
  Create(dmHome_);
  Unbuilt("DataManagerPvp");         // Create(dmPvp_);
  Unbuilt("DataManagerTraining");    // Create(dmTraining_);
  Unbuilt("DataManagerPelkaBoard");  // Create(dmPelkaBoard_);
  Create(dmTreeHouse_);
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
  dmGacha_->InitializeMstData(*mst);
  co_await dmQuest_->InitializeMstData(mst, dmChara_->GetEnemyStaticMap());
  dmShop_->InitializeMstData(*mst);
  dmPurchase_->InitializeMstData(*mst);
  dmMonthlyPack_->InitializeMstData(*mst);
  Unbuilt("DataManagerEvent");     // dmEvent_->InitializeMstData(*mst);
  Unbuilt("DataManagerCampaign");  // dmCampaign_->InitializeMstData(*mst);
  dmPicnic_->InitializeMstData(*mst);
  dmHome_->InitializeMstData(*mst);
  Unbuilt("DataManagerMission");       // dmMission_->InitializeMstData(*mst);
  Unbuilt("DataManagerCharaMission");  // dmChMission_->InitializeMstData(*mst);
  Unbuilt("DataManagerPvp");           // dmPvp_->InitializeMstData(*mst);
  Unbuilt("DataManagerTraining");      // dmTraining_->InitializeMstData(*mst);
  Unbuilt("DataManagerPelkaBoard");    // dmPelkaBoard_->InitializeMstData(*mst);
  dmItem_->InitializeMstDataByItemEndTime(*mst);
  dmTreeHouse_->InitializeMstData(*mst);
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

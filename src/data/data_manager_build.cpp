// How DataManager makes its managers and builds their static tables.
#include "data/accessory/data_manager_accessory.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/event/data_manager_event.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/helper/data_manager_helper.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/master_skill/data_manager_master_skill.h"
#include "data/mission/data_manager_mission.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/mst/mst_manager.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/photo/data_manager_photo.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/present/data_manager_present.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/shop/data_manager_shop.h"
#include "data/training/data_manager_training.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"

// The new manager gets a reference to this data root, and the assignment gives up the root's hold
// on the manager before it. The body is visible in this source file alone, so a call from another
// one would find no definition to instantiate.
template <class Manager>
void DataManager::Create(Shared<Manager>& manager) {
  manager = MakeShared<Manager>(*this);
}

// Puts new managers in place of the old ones, whose static tables go with them. InitializeMstData
// has to run afterwards before the tables can be read.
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
  Create(dmHelper_);
  Create(dmServerMst_);
  Create(dmPresent_);
  Create(dmEvent_);
  Create(dmCampaign_);
  Create(dmPicnic_);
  Create(dmMission_);
  Create(dmChMission_);
  Create(dmPurchase_);
  Create(dmShop_);
  Create(dmHome_);
  Create(dmPvp_);
  Create(dmTraining_);
  Create(dmPelkaBoard_);
  Create(dmTreeHouse_);
}

// Only the assets are released here; the managers stay until Create replaces them. The checks
// cover the first Initialize, when neither manager exists yet.
void DataManager::ReleaseParameterAssets() {
  if (dmChara_) dmChara_->Destory();
  if (dmQuest_) dmQuest_->Destory();
}

// The order matters: nearly everything registers with the item tables, and the quests need the characters' enemies.
Routine DataManager::InitializeMstData() {
  // The two awaited builders take the Ref itself, as they can be suspended half-way; the others
  // finish within their call and take a plain reference.
  const Ref<MstManager> mst = MstManager::Instance();
  dmItem_->InitializeMstData(*mst);
  dmServerMst_->InitializeMstData(*mst);
  co_await dmChara_->InitializeMstData(mst);
  dmPhoto_->InitializeMstData(*mst);
  dmChAcc_->InitializeMstData(*mst);
  dmGacha_->InitializeMstData(*mst);
  // The characters' routine has been awaited to its end by now, so the enemy map passed on here is
  // complete.
  co_await dmQuest_->InitializeMstData(mst, dmChara_->GetEnemyStaticMap());
  dmShop_->InitializeMstData(*mst);
  dmPurchase_->InitializeMstData(*mst);
  dmMonthlyPack_->InitializeMstData(*mst);
  dmEvent_->InitializeMstData(*mst);
  dmCampaign_->InitializeMstData(*mst);
  dmPicnic_->InitializeMstData(*mst);
  dmHome_->InitializeMstData(*mst);
  dmMission_->InitializeMstData(*mst);
  dmChMission_->InitializeMstData(*mst);
  dmPvp_->InitializeMstData(*mst);
  dmTraining_->InitializeMstData(*mst);
  dmPelkaBoard_->InitializeMstData(*mst);
  // The items' second pass comes after the managers above have had their turn to register with the
  // item tables.
  dmItem_->InitializeMstDataByItemEndTime(*mst);
  dmTreeHouse_->InitializeMstData(*mst);
  dmMasterSkill_->InitializeMstData(*mst);
  // The quests are built before the events, so the part of them that depends on events waits for
  // this last step.
  dmQuest_->SetMstDataByEvent();
}

// Four managers are made anew, while the accessory manager is kept and only builds its tables
// again. User data held by the four are lost with the old objects. The other managers are not
// touched.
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

// Looks at the item table alone, which InitializeMstData builds first, so true does not tell that
// the later tables are ready. The tests go from left to right, so it can be called before the root
// or its managers exist.
bool DataManager::IsFinishCreateByMst() {
  return Instance() && Instance()->dmItem_ && !DmItem().GetItemStaticMap().empty();
}

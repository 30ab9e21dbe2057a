#include "data/pelka_board/data_manager_pelka_board.h"

#include "data/data_manager.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_pelka_board.h"
#include "engine/base/collections.h"
#include "net/typed_command.h"

using CharaDef::AttributeType;

namespace {

AttributeType AttributeOf(int panelId) {
  return static_cast<AttributeType>(panelId / DataManagerPelkaBoard::kPanelsPerArea);
}

}  // namespace

void DataManagerPelkaBoard::InitializeMstData(const MstManager& mstManager) {
  pelkaBoardAreaStaticDataList_ = Select(mstManager.GetMst<MstPelkaboardAreaData>(), [](const auto& row) {
    return PelkaBoardAreaData{row->id, static_cast<AttributeType>(row->attribute), row->resetStoneNum, row->resetItemId,
                              row->resetItemNum};
  });
  pelkaBoardPanelStaticDataList_.clear();
  panelsById_.clear();
  for (const auto& row : mstManager.GetMst<MstPelkaboardPanelData>()) {
    const auto* area = FindWhere(pelkaBoardAreaStaticDataList_, [&row](const auto& a) { return a.Id == row->areaId; });
    const auto panel = Share(PelkaBoardPanelData{.Id = row->id % kPanelsPerArea,
                                                 .AreaId = row->areaId,
                                                 .Attr = area ? area->Attr : AttributeType::ALL,
                                                 .ParentId = row->parentId % kPanelsPerArea,
                                                 .bonusType = static_cast<BonusType>(row->bonusType),
                                                 .BonusValue = row->bonusVal,
                                                 .BonusItemId = row->bonusId,
                                                 .UseItemList = FilledSlots({{row->useItemId00, row->useItemNum00},
                                                                             {row->useItemId01, row->useItemNum01},
                                                                             {row->useItemId02, row->useItemNum02}})});
    pelkaBoardPanelStaticDataList_.push_back(panel);
    panelsById_.try_emplace(panel->AreaId * kPanelsPerArea + panel->Id, panel);
  }
}

Shared<DataManagerPelkaBoard::PelkaBoardPanelData> DataManagerPelkaBoard::FindPanel(int panelId) const {
  return ValueOr(panelsById_, panelId);
}

void DataManagerPelkaBoard::UpdateUserDataByServer(const std::vector<int>& pelkaPanelIDList) {
  pelkaBoardBonusParamMap_ = PelkaBoardBonusParam::MakeMap();
  for (const AttributeType attribute : KeysOf(pelkaBoardBonusParamMap_)) releasePelkoPanelMap_[attribute].clear();
  releasePelkaPanelSet_.clear();
  for (const int id : pelkaPanelIDList) Open(id);
}

void DataManagerPelkaBoard::UpdatePelkaboardBonusParam(PelkaBoardBonusParam::Map& map, int pelkaPanelId) {
  if (const auto found = map.find(AttributeOf(pelkaPanelId)); found != map.end()) found->second.AddPanel(pelkaPanelId);
}

void DataManagerPelkaBoard::Open(int panelId) {
  const auto area = releasePelkoPanelMap_.find(AttributeOf(panelId));
  // A panel that is reported twice gives its bonus once.
  if (area == releasePelkoPanelMap_.end() || !releasePelkaPanelSet_.insert(panelId).second) return;
  area->second.insert(panelId % kPanelsPerArea);
  UpdatePelkaboardBonusParam(pelkaBoardBonusParamMap_, panelId);
}

void DataManagerPelkaBoard::RequestOpenPelkaBoard(AttributeType attr, int id) {
  RequestOpenPelkaBoard(ToInt(attr) * kPanelsPerArea + id);
}

void DataManagerPelkaBoard::RequestOpenPelkaBoard(int panelId) {
  DataManager::ServerRequest(PelkaboardOpenCmd::Create(panelId), {this, &DataManagerPelkaBoard::CbOpenPelkaBoardCmd});
}

void DataManagerPelkaBoard::CbOpenPelkaBoardCmd(const PelkaboardOpenCmd& cmd) {
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
  Open(cmd.GetRequest().panel_id);
  DataManager::UpdateSumUserAllCharaPelkaStatus();
}

void DataManagerPelkaBoard::RequestResetPelkaBoard(AttributeType attr, bool useStone) {
  DataManager::ServerRequest(PelkaboardResetCmd::Create(ToInt(attr), useStone),
                             {this, &DataManagerPelkaBoard::CbResetPelkaBoardCmd});
}

void DataManagerPelkaBoard::CbResetPelkaBoardCmd(const PelkaboardResetCmd& cmd) {
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
  const auto attribute = static_cast<AttributeType>(cmd.GetRequest().area_id);
  const auto isInArea = [attribute](int panelId) { return AttributeOf(panelId) == attribute; };
  releasePelkoPanelMap_[attribute].clear();
  std::erase_if(releasePelkaPanelSet_, isInArea);
  pelkaBoardBonusParamMap_[attribute] = {attribute};
  for (const int id : Where(cmd.GetResponse()->pelkaboard_panels, isInArea)) Open(id);
  DataManager::UpdateSumUserAllCharaPelkaStatus();
}

// DataManagerPelkaBoard: the bonus board, with one area of panels for each attribute, and the panels opened so far.
#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "data/domain_manager.h"
#include "data/item/item_data.h"
#include "data/pelka_board/pelka_board_bonus_param.h"
#include "net/protocol/pelka_board.h"

// A panel id is attribute * 1000 + the panel's index in its area. An area's id is the number of its attribute.
class DataManagerPelkaBoard : public DomainManager {
 public:
  using BonusType = PelkaBoardBonusType;
  using PelkaBoardBonusParam = ::PelkaBoardBonusParam;

  struct PelkaBoardAreaData {
    int Id = 0;
    CharaDef::AttributeType Attr{};
    int ResetStoneNum = 0;
    int ResetItemId = 0;
    int ResetItemNum = 0;
  };

  struct PelkaBoardPanelData {
    int bonusTypeNum() const { return ToInt(bonusType); }

    int Id = 0;  // The index within the area, from 1.
    int AreaId = 0;
    CharaDef::AttributeType Attr{};  // ALL for a panel without an area.
    int ParentId = 0;                // The index of the panel to open first; 0 or less for the start point.
    BonusType bonusType{};
    int BonusValue = 0;
    int BonusItemId = 0;
    std::vector<ItemInput> UseItemList;
  };

  static constexpr int kPanelsPerArea = 1000;

  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);

  const std::vector<PelkaBoardAreaData>& PelkaBoardAreaDataList() const { return pelkaBoardAreaStaticDataList_; }
  const std::vector<Shared<PelkaBoardPanelData>>& PelkaBoardPanelDataList() const {
    return pelkaBoardPanelStaticDataList_;
  }
  Shared<PelkaBoardPanelData> FindPanel(int panelId) const;

  const PelkaBoardBonusParam::Map& PelkaBoardBonusParamMap() const { return pelkaBoardBonusParamMap_; }
  PelkaBoardBonusParam BonusOf(CharaDef::AttributeType attribute) const {
    return PelkaBoardBonusParam::Of(pelkaBoardBonusParamMap_, attribute);
  }
  // The opened panels: by attribute their indices, and all their ids.
  const std::map<CharaDef::AttributeType, std::set<int>>& ReleasePelkoPanelMap() const { return releasePelkoPanelMap_; }
  const std::set<int>& ReleasePelkaPanelSet() const { return releasePelkaPanelSet_; }

  void UpdateUserDataByServer(const std::vector<int>& pelkaPanelIDList);
  // Adds a panel to anyone's totals. One of an attribute that the map lacks is ignored.
  static void UpdatePelkaboardBonusParam(PelkaBoardBonusParam::Map& map, int pelkaPanelId);

  // Sends nothing: the board comes with the login and with the answers to the commands below.
  void RequestGetPelkaBoard() {}
  void RequestOpenPelkaBoard(CharaDef::AttributeType attr, int id);
  void RequestOpenPelkaBoard(int panelId);
  void RequestResetPelkaBoard(CharaDef::AttributeType attr, bool useStone);

 private:
  void Open(int panelId);
  void CbOpenPelkaBoardCmd(const PelkaboardOpenCmd& cmd);
  void CbResetPelkaBoardCmd(const PelkaboardResetCmd& cmd);

  std::vector<PelkaBoardAreaData> pelkaBoardAreaStaticDataList_;
  std::vector<Shared<PelkaBoardPanelData>> pelkaBoardPanelStaticDataList_;
  std::unordered_map<int, Shared<PelkaBoardPanelData>> panelsById_;
  PelkaBoardBonusParam::Map pelkaBoardBonusParamMap_;
  std::map<CharaDef::AttributeType, std::set<int>> releasePelkoPanelMap_;
  std::set<int> releasePelkaPanelSet_;
};

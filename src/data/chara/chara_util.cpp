#include "data/chara/chara_util.h"

#include <algorithm>

#include "core/prj_util.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/utf16.h"

int CharaUtil::SortCharaName(const CharaStaticData& a, const CharaStaticData& b) {
  return CompareUtf16(a.GetName() + a.baseData.NickName, b.GetName() + b.baseData.NickName);
}

std::vector<Shared<CharaStaticData>> CharaUtil::CreateNotHaveCharaStaticDataList(
    const std::vector<Shared<CharaStaticData>>& all, const std::vector<Shared<CharaPackData>>& haveCharaPackList) {
  std::vector<Shared<CharaStaticData>> notHave;
  for (const auto& chara : all) {
    const bool owned = std::ranges::any_of(haveCharaPackList, [&chara](const Shared<CharaPackData>& pack) {
      return pack && pack->staticData && pack->staticData->GetId() == chara->GetId();
    });
    if (!owned && !chara->baseData.notOpenDispFlg()) notHave.push_back(chara);
  }
  return notHave;
}

std::vector<Shared<CharaStaticData>> CharaUtil::CreateNotHaveCharaStaticDataList(
    const std::vector<Shared<CharaPackData>>& haveCharaPackList) {
  return CreateNotHaveCharaStaticDataList(DataManager::DmChara().CharaStaticDataList(), haveCharaPackList);
}

void CharaUtil::SortCharaStaticData(std::vector<Shared<CharaStaticData>>& charaStaticDataList,
                                    const std::optional<std::vector<CharaDef::AttributeType>>& attributes,
                                    const std::optional<std::vector<int>>& bonusCharaIds) {
  if (attributes && !attributes->empty()) {
    std::erase_if(charaStaticDataList,
                  [&](const auto& chara) { return !Contains(*attributes, chara->baseData.attribute); });
  }
  if (bonusCharaIds && !bonusCharaIds->empty()) {
    std::erase_if(charaStaticDataList, [&](const auto& chara) { return !Contains(*bonusCharaIds, chara->GetId()); });
  }
  SortBy(charaStaticDataList, [](const auto& chara) { return chara->baseData.rankLow; });
  PrjUtil::InsertionSort(charaStaticDataList, [](const auto& a, const auto& b) { return SortCharaName(*a, *b); });
}

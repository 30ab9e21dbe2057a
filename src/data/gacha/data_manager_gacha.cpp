/*
 * Sends the gacha requests and folds their answers into the manager's shared state: the listed
 * packs, the ceiling counts, the last pull and the fetched rates. Each request passes its callback
 * to `ServerRequest`, and what the server answers is stored in that callback. A list answer
 * rebuilds the packs, and a pull's answer then updates the matching pack in place. Ceiling counts
 * sit beside the packs, keyed by group, and rates are reused until a pull or a reset of a box
 * drops them.
 */
#include "data/gacha/data_manager_gacha.h"

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "net/typed_command.h"

namespace {

// The counters that a pull's answer brings up to date.
void CopyPlayCounts(const Protocol::Gacha& entry, DynamicGachaTypeData& type) {
  type.continuePlayNum = entry.continue_play_num;
  type.totalSubPlayNum = entry.total_sub_play_num;
  type.lastPlayDateTime = PrjUtil::ConvertTimeToDateTime(entry.last_play_time);
  type.lastPlayTodayDateTime = PrjUtil::ConvertTimeToDateTime(entry.today_last_play_time);
}

void MergeListEntry(const Protocol::Gacha& entry, DynamicGachaData& player) {
  if (!player.FindType(entry.gacha_type)) {
    player.gachaTypeData.push_back({.gachaType = entry.gacha_type, .boxRemainNum = entry.box_remain_num});
    SortBy(player.gachaTypeData, &DynamicGachaTypeData::gachaType);
  }
  // Looked up afresh, because the append and the sort above can both move the elements and leave
  // an earlier pointer dangling.
  DynamicGachaTypeData& type = *player.FindType(entry.gacha_type);
  CopyPlayCounts(entry, type);
  // A pull's answer does not touch these two, so they keep the values of the last list answer.
  type.discountPlayNum = entry.disc_play_num;
  type.resetNum = entry.reset_num;
}

void UseRouletteDraw() {
  const Shared<HomeCheckResult> home = DataManager::DmHome().GetHomeCheckResult();
  if (home && home->rouletteData && home->rouletteData->remainingDrawCount > 0) {
    --home->rouletteData->remainingDrawCount;
  }
}

}  // namespace

Shared<GachaStaticData> DataManagerGacha::GetGachaStaticData(int gachaId) const {
  const auto gacha = ValueOr(gachaStaticDataMap_, gachaId);
  return gacha ? gacha : MakeShared<GachaStaticData>(MstGachaData{});
}

int DataManagerGacha::GetCeilingCountNow(int gachaId) const {
  const auto gacha = ValueOr(gachaStaticDataMap_, gachaId);
  // A group without an entry yields a default record, so its count is 0 as well.
  return gacha ? ValueOr(gachaDynamicGachaGroupList_, gacha->gachaGroupId).ceilingCountNow : 0;
}

void DataManagerGacha::SetCeilingCount(const GachaStaticData& gacha, int count) {
  // The last write for a group wins: if gachas 1 and 2 share group 5, a count of 30 set through
  // gacha 1 is also what `GetCeilingCountNow(2)` returns.
  gachaDynamicGachaGroupList_[gacha.gachaGroupId] = {gacha.gachaGroupId, count};
}

Shared<ProbabilityData> DataManagerGacha::GetLastRequestRateViewData() const {
  return FirstWhere(probabilityDataList_,
                    [this](const auto& view) { return view->gachaId == lastRequestRateViewGachaId_; });
}

void DataManagerGacha::SetGachaPackDataByDirect(Shared<GachaPackData> _gachaPackData) {
  gachaPackDataList_ = {std::move(_gachaPackData)};
  // Skips `UsableGachaPacks`, so the given pack is shown whatever its counters or the player's
  // items say.
  usableGachaPackDataList_ = gachaPackDataList_;
}

Shared<GachaPackData> DataManagerGacha::FindListed(int gachaId) const {
  return FirstWhere(gachaPackDataList_, [gachaId](const auto& pack) { return pack->staticData->gachaId == gachaId; });
}

// A box's rates follow what is left in it.
void DataManagerGacha::ForgetBoxRates(int gachaId) {
  if (GetGachaStaticData(gachaId)->gachaCategory != Category::Box) return;
  std::erase_if(probabilityDataList_, [gachaId](const auto& view) { return view->gachaId == gachaId; });
}

void DataManagerGacha::RequestGetGachaList() {
  // Only the raw list is emptied; the screen's list stays as it was until the answer replaces it.
  if (!parentData.DisableServerRequestByTutorial) gachaPackDataList_.clear();
  DataManager::ServerRequest(GachaCmd::Create(), {this, &DataManagerGacha::CbGachaCmd});
}

void DataManagerGacha::CbGachaCmd(const GachaCmd& cmd) {
  // Needed even after the clear at sending, which the tutorial skips and which a second list
  // answer would not get. Otherwise entries would merge into old packs.
  gachaPackDataList_.clear();
  for (const Protocol::Gacha& entry : cmd.GetResponse()->gachas) {
    // No screen could show a gacha that the master data lacks.
    const auto gacha = ValueOr(gachaStaticDataMap_, entry.gacha_id);
    if (!gacha) continue;
    // The answer has one entry per pull type, so several entries can belong to one pack.
    Shared<GachaPackData> pack = FindListed(entry.gacha_id);
    if (!pack) pack = gachaPackDataList_.emplace_back(Share(GachaPackData{entry.gacha_id, gacha}));
    MergeListEntry(entry, pack->dynamicData);
    SetCeilingCount(*gacha, entry.ceiling_count);
  }
  SortBy(gachaPackDataList_, [](const auto& pack) { return pack->staticData->sortIndex; });
  usableGachaPackDataList_ = UsableGachaPacks(gachaPackDataList_);
}

void DataManagerGacha::RequestActionPlayGacha(int id, int type, int useItemId) {
  ForgetBoxRates(id);
  // A new object instead of a cleared one, so a screen that still holds the previous result keeps
  // its items.
  gachaPlayResult_ = MakeShared<PlayResult>();
  DataManager::ServerRequest(GachaExecCmd::Create(id, type, useItemId), {this, &DataManagerGacha::CbGachaExecCmd});
}

void DataManagerGacha::CbGachaExecCmd(const GachaExecCmd& cmd) {
  const auto answer = cmd.GetResponse();
  *gachaPlayResult_ = PlayResult::FromAnswer(*answer);
  DataManager::UpdateUserAssetByAssets(answer->assets);

  const Protocol::Gacha& entry = answer->gacha;
  const Shared<GachaPackData> pack = FindListed(entry.gacha_id);
  // A gacha that is not listed still has its result and assets taken over; the counter updates
  // below need its pack.
  if (!pack) return;
  SetCeilingCount(*pack->staticData, entry.ceiling_count);
  // The screen's list shares these packs and so sees the new counts, but it is not filtered again
  // until the next list answer.
  if (DynamicGachaTypeData* type = pack->dynamicData.FindType(entry.gacha_type)) CopyPlayCounts(entry, *type);
  if (pack->staticData->gachaCategory == Category::Roulette) UseRouletteDraw();
  // Dropped a second time, because rates fetched while the pull was under way may describe the
  // stock before it.
  ForgetBoxRates(entry.gacha_id);
}

void DataManagerGacha::RequestActionRateView(int id) {
  // Set before the check, which looks up the rates of exactly this id.
  lastRequestRateViewGachaId_ = id;
  if (GetLastRequestRateViewData()) return;
  DataManager::ServerRequest(GachaRateViewCmd::Create(id), {this, &DataManagerGacha::CbGachaRateViewCmd});
}

void DataManagerGacha::CbGachaRateViewCmd(const GachaRateViewCmd& cmd) {
  // Another gacha's rates may have been asked for since.
  const int id = cmd.GetRequest().gacha_id;
  probabilityDataList_.push_back(Share(ProbabilityData::FromAnswer(id, *GetGachaStaticData(id), *cmd.GetResponse())));
}

void DataManagerGacha::RequestActionGachaReset(int id) {
  DataManager::ServerRequest(GachaResetCmd::Create(id), {this, &DataManagerGacha::CbGachaResetCmd});
}

// Nothing else is taken from the answer; the box's new stock and reset count come with the next
// list answer.
void DataManagerGacha::CbGachaResetCmd(const GachaResetCmd& cmd) { ForgetBoxRates(cmd.GetRequest().gacha_id); }

// Parties, the characters that a player lends, their total strength, and the master skills that lead them.
#include <array>
#include <set>

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_master_skill.h"
#include "data/mst/mst_photo.h"
#include "net/protocol/chara.h"
#include "net/protocol/master_skill.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "sandbox/rules/parties.h"
#include "sandbox/rules/versions.h"

namespace sandbox {
namespace {

// Ids 1 to 100 are of type 1, the next hundred of type 2, and so on.
constexpr int kDeckIdsPerType = 100;
// The sample world's tactics (its TacticsSkill and TacticsParam assets, which the sandbox does not read): the number
// of skills, and the thresholds of each condition.
constexpr int kTacticsSkills = 4;
const std::vector<int> kTacticsThresholds{5, 4, 4};

PartyFacts FactsOf(Call& call) {
  MasterData* master = &call.server.master;
  const Holdings* holdings = &call.GetHoldings();
  return {
      .ownsChara = [=](int charaId) { return FindBy(holdings->charas, &Chara::chara_id, charaId) != nullptr; },
      .areVersions = [=](int charaId, int otherId) { return AreVersionsOfOneCharacter(*master, charaId, otherId); },
      .heldPhotoItem = [=](std::int64_t photoId) -> std::optional<int> {
        const Photo* photo = FindWhere(
            holdings->photos, [=](const Photo& held) { return held.photo_id == photoId && held.manage_status == 0; });
        return photo ? std::optional(photo->item_id) : std::nullopt;
      },
      .kindOf =
          [=](int photoItemId) {
            const MstPhotoData* row = master->Find(&MstPhotoData::id, photoItemId);
            return row ? static_cast<PhotoKind>(row->type) : PhotoKind::kNone;
          },
      .ownsMasterSkill =
          [=](int skillId) { return FindBy(holdings->master_skills, &MasterSkill::item_id, skillId) != nullptr; },
      .tacticsSkills = kTacticsSkills,
      .tacticsThresholds = kTacticsThresholds,
  };
}

void OnDeckList(Call& call, const DeckListRequest& request, DeckListResponse& response) {
  response.decks = Where(call.GetAccount().party.decks, [&](const Decks& deck) {
    return (deck.deck_id - 1) / kDeckIdsPerType + 1 == request.deck_type;
  });
}
SERVE(DeckList);

// One refused party refuses them all; the answer carries no party, so what is stored is exactly what was sent.
void OnDeckUpdate(Call& call, const DeckUpdateRequest& request, DeckUpdateResponse& response) {
  Require(!request.decks.empty(), "找不到此隊伍");
  const PartyFacts facts = FactsOf(call);
  std::vector<Decks>& decks = call.GetAccount().party.decks;
  for (const Decks& wanted : request.decks) {
    Decks* stored = FindBy(decks, &Decks::deck_id, wanted.deck_id);
    Require(stored != nullptr, "找不到此隊伍");
    if (const auto refusal = DeckRefusal(*stored, wanted, facts)) Refuse(*refusal);
    *stored = wanted;
  }
  response.deck_result = 1;
}
SERVE(DeckUpdate);

void OnMasterSkillGrow(Call& call, const MasterSkillGrowRequest& request, MasterSkillGrowResponse& response) {
  MasterData& master = call.server.master;
  MasterSkill* skill = FindBy(call.GetHoldings().master_skills, &MasterSkill::item_id, request.master_skill_id);
  Require(skill != nullptr, "未持有此隊長技能");
  const int levelId = master.At(&MstMasterSkillData::id, request.master_skill_id).levelId;
  const std::vector<MstMasterSkillLevelData> levels = master.All(&MstMasterSkillLevelData::levelId, levelId);
  Require(!levels.empty(), "找不到資料");
  const std::int64_t topExp = std::ranges::max(levels, {}, &MstMasterSkillLevelData::exp).exp;

  std::vector<GrowthFeed> feeds;
  std::int64_t coins = 0;
  for (const UseItem& use : request.use_items) {
    const MstMasterSkillLevelItem& item = master.At(&MstMasterSkillLevelItem::itemId, use.use_item_id);
    feeds.push_back({.count = use.use_item_num, .expPerItem = item.exp});
    coins += std::int64_t{item.strengCoinNum} * use.use_item_num;
  }
  Require(MayGrowMasterSkill(feeds, skill->exp, topExp), "道具數量不正確");
  for (const UseItem& use : request.use_items) Charge(call, use.use_item_id, use.use_item_num);
  Require(coins <= CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN), "金幣不足");
  Charge(call, ItemDef::ITEM_ID_T_COIN, static_cast<int>(coins));

  for (const GrowthFeed& feed : feeds) skill->exp += feed.count * feed.expPerItem;
  skill->exp = std::min(skill->exp, topExp);
  for (const MstMasterSkillLevelData& level : levels) {
    if (level.exp <= skill->exp) skill->level = std::max(skill->level, level.level);
  }
  response.level_result = {.master_skill_id = skill->item_id, .level = skill->level, .exp = skill->exp};
}
SERVE(MasterSkillGrow);

// Empty slots and empty photo frames keep their places.
void OnMyHelperList(Call& call, const MyHelperListRequest&, MyHelperListResponse& response) {
  for (const MyHelper& loan : call.GetAccount().party.loans) {
    Chara& lent = response.helperList.emplace_back(loan.chara_id == 0 ? Chara{} : OwnedChara(call, loan.chara_id));
    for (const std::int64_t id : {loan.photo_id00, loan.photo_id01, loan.photo_id02, loan.photo_id03}) {
      lent.photo_list.push_back(id == 0 ? Photo{} : OwnedPhoto(call, id));
    }
  }
}
SERVE(MyHelperList);

constexpr int kLoanSlots = 7;
constexpr int kLoanPhotos = 4;
constexpr int kAnyAttribute = 0;

std::array<std::int64_t, kLoanPhotos> PhotosOf(const MyHelper& loan) {
  return {loan.photo_id00, loan.photo_id01, loan.photo_id02, loan.photo_id03};
}

// Seven slots, the first of any attribute and never empty, slot N of attribute N; owned characters, one version of
// each at most, and owned photos, each lent once. A request that breaks any of it changes nothing.
void OnMyHelperChange(Call& call, const MyHelperChangeRequest& request, MyHelperChangeResponse& response) {
  Require(std::ssize(request.helperList) == kLoanSlots, "協助者的欄位數不正確");
  Require(request.helperList.front().chara_id != 0, "第一個協助者不可空著");
  std::vector<int> charas;
  std::set<std::int64_t> photos;
  for (std::size_t slot = 0; slot < request.helperList.size(); ++slot) {
    const MyHelper& loan = request.helperList[slot];
    if (loan.chara_id != 0) {
      OwnedChara(call, loan.chara_id);
      const int attribute = call.server.master.At(&MstCharaData::id, loan.chara_id).attribute;
      Require(static_cast<int>(slot) == kAnyAttribute || attribute == static_cast<int>(slot), "屬性與欄位不符");
      Require(!IsAVersionOfAny(call.server.master, loan.chara_id, charas), "協助者重複");
      charas.push_back(loan.chara_id);
    }
    for (const std::int64_t photo : PhotosOf(loan)) {
      if (photo == 0) continue;
      OwnedPhoto(call, photo);
      Require(photos.insert(photo).second, "相片重複");
    }
  }
  call.GetAccount().party.loans = request.helperList;
  response.result_status = 1;
}
SERVE(MyHelperChange);

void OnUpdateTotalPelkaStatus(Call& call, const UpdateTotalPelkaStatusRequest& request,
                              UpdateTotalPelkaStatusResponse&) {
  LearnTotalStatus(call, request.pelkastatus);
  MeasureMissions(call);
}
SERVE(UpdateTotalPelkaStatus);

}  // namespace
}  // namespace sandbox

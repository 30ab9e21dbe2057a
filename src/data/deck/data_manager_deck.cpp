/*
 * Keeps the player's parties in one list for each category and merges the server's records into
 * them. The category follows from the party's id, so both lookup and update go through
 * Id2Category. Known parties are changed in place, and whoever holds one sees the change. An edit
 * is sent first and stored only when its answer arrives; the tutorial writes directly.
 */
#include "data/deck/data_manager_deck.h"

#include "data/chara/chara_dynamic_data.h"
#include "data/data_manager.h"
#include "data/pvp/data_manager_pvp.h"
#include "net/typed_command.h"

using Category = UserDeckData::Category;

namespace {

// The first photo that the tutorial makes, and the slot that shows it.
constexpr std::int64_t kTutorialPhotoId = -1;
// Counted from 0, so this is the third slot.
constexpr int kTutorialPhotoSlot = 2;

}  // namespace

bool DataManagerDeck::CheckDisableDropIcon(Category deckCategory, int pvpSeasonId) {
  // TRAINING gives true and other categories except PVP give false. For PVP the season must be
  // known and of the type NORMAL.
  if (deckCategory != Category::PVP) return deckCategory == Category::TRAINING;
  const auto season = DataManager::DmPvp().GetPvpStaticDataBySeasonID(pvpSeasonId);
  return season && season->type == PvpStaticData::Type::NORMAL;
}

const std::vector<Shared<UserDeckData>>& DataManagerDeck::GetUserDeckList(Category category) const {
  // A category without a list falls back to NORMAL, which is there from the start, so at() finds
  // its key.
  return decks_.at(decks_.contains(category) ? category : Category::NORMAL);
}

Shared<UserDeckData> DataManagerDeck::GetUserDeckById(int deckId) const {
  return FirstWhere(GetUserDeckList(UserDeckData::Id2Category(deckId)),
                    [deckId](const auto& deck) { return deck->id == deckId; });
}

void DataManagerDeck::UpdateUserDataByServer(const std::vector<Protocol::Decks>& serverDataDeck) {
  for (const Protocol::Decks& record : serverDataDeck) {
    const Category category = UserDeckData::Id2Category(record.deck_id);
    // INVALID has no list of its own: a new party of that category would make decks_.at throw
    // below.
    if (category == Category::INVALID) continue;
    auto deck = GetUserDeckById(record.deck_id);
    if (!deck) deck = decks_.at(category).emplace_back(MakeShared<UserDeckData>());
    deck->UpdateByServer(record);
  }
}

void DataManagerDeck::UpdateUserDataByTutorial(int id, std::vector<int> deckCharaList, bool isEquipPhoto,
                                               int masterSkill) {
  UserDeckData& deck = *GetUserDeckById(id);
  deck.charaIdList = std::move(deckCharaList);
  // Every slot gets a new row of zeros, which clears earlier photos before the tutorial's one is
  // put in.
  deck.equipPhotoList.assign(UserDeckData::MAX_FRAME_NUM,
                             std::vector<std::int64_t>(CharaDynamicData::kPhotoPocketCount));
  if (isEquipPhoto) deck.equipPhotoList[kTutorialPhotoSlot].front() = kTutorialPhotoId;
  deck.masterSkillId = masterSkill;
}

void DataManagerDeck::RequestActionUpdateDeck(const UserDeckData& deck) {
  DataManager::ServerRequest(DeckUpdateCmd::Create({deck.CreateByServer()}), {this, &DataManagerDeck::CbDeckUpdateCmd});
}

void DataManagerDeck::CbDeckUpdateCmd(const DeckUpdateCmd& cmd) {
  // The answer does not repeat the party: what was sent is what the server has stored.
  UpdateUserDataByServer(cmd.GetRequest().decks);
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

void DataManagerDeck::RequestActionGetPvpDeck() {
  DataManager::ServerRequest(DeckListCmd::Create(ToInt(Category::PVP)), {this, &DataManagerDeck::CbDeckListCmd});
}

// Merged by id, so a party that the answer leaves out stays as it was.
void DataManagerDeck::CbDeckListCmd(const DeckListCmd& cmd) { UpdateUserDataByServer(cmd.GetResponse()->decks); }

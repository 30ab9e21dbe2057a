// DataManagerDeck: the player's parties, by category.
#pragma once

#include <map>
#include <vector>

#include "data/deck/user_deck_data.h"
#include "data/domain_manager.h"
#include "net/protocol/deck.h"

// Parties are updated in place and never removed. An editor changes a clone and sends that.
class DataManagerDeck : public DomainManager {
 public:
  using DomainManager::DomainManager;

  static bool CheckDisableDropIcon(UserDeckData::Category deckCategory, int pvpSeasonId);

  // In the order first received. INVALID gives the normal parties.
  const std::vector<Shared<UserDeckData>>& GetUserDeckList(
      UserDeckData::Category category = UserDeckData::Category::NORMAL) const;
  Shared<UserDeckData> GetUserDeckById(int deckId) const;

  void UpdateUserDataByServer(const std::vector<Protocol::Decks>& serverDataDeck);
  // Changes an existing party without telling the server.
  void UpdateUserDataByTutorial(int id, std::vector<int> deckCharaList, bool isEquipPhoto, int masterSkill);

  void RequestActionUpdateDeck(const UserDeckData& deck);
  void RequestActionGetPvpDeck();

 private:
  void CbDeckUpdateCmd(const DeckUpdateCmd& cmd);
  void CbDeckListCmd(const DeckListCmd& cmd);

  std::map<UserDeckData::Category, std::vector<Shared<UserDeckData>>> decks_ = {
      {UserDeckData::Category::NORMAL, {}}, {UserDeckData::Category::PVP, {}}, {UserDeckData::Category::TRAINING, {}}};
};

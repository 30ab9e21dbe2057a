// PvpDynamicData: the player's side of one PvP season, as the server last reported it.
#pragma once

#include <vector>

#include "data/battle/deck_info.h"
#include "data/pelka_board/pelka_board_bonus_param.h"
#include "data/pvp/pvp_static_data.h"
#include "data/user/stamina_info.h"
#include "net/protocol/pvp.h"

struct PvpDynamicData {
  struct UserInfo {
    int pvpPoint = 0;
    int currentDeckId = 0;
    Shared<StaminaInfo> pvpStaminaInfo;  // The challenges in stock.
    int winningNum = 1;
  };

  struct EnemyInfo {
    MEMBER_ENUM(Difficulty, INVALID, HARD, NORMAL, EASY, CHAMPION);

    EnemyInfo() = default;
    // With the bonuses of the opponent's board.
    explicit EnemyInfo(const Protocol::OppUser& server);
    static Shared<EnemyInfo> MakeDummy(int id);

    Protocol::OppUser oppUser;
    Difficulty difficulty{};
    int friendId = 0;
    std::string userName;
    int userLevel = 0;
    DeckInfo deckInfo;
    PelkaBoardBonusParam::Map pelkaBoardParamMap;
  };

  // One day on which others attacked the player's party.
  struct DefenseResult {
    DateTime time;  // Of the last attack.
    int winNum = 0;
    int loseNum = 0;
    std::vector<ItemData> bonusItemList;
  };

  // What the lobby still has to tell the player about a season.
  struct SelectorEffect {
    int seasonId = 0;
    bool isHappenReset = false;
    int pvpRankBeforReset = 0;
    int pvpSeasonIdBeforReset = 0;
    bool isHappenDefenseBonus = false;
    std::vector<DefenseResult> defenseResultList;
  };

  PvpDynamicData() = default;
  PvpDynamicData(const Protocol::PvPInfo& info, const PvpStaticData& staticData);
  static Shared<PvpDynamicData> MakeDummy(int id);

  void SetEnemies(const std::vector<Protocol::OppUser>& oppUsers);
  // Champions first, then from hard to easy.
  void SortEnemyInfoList();
  SelectorEffect GetSelectorEffect() const;

  int seasonId = 0;
  UserInfo userInfo;
  std::vector<Shared<EnemyInfo>> enemyInfoList;
  bool isHappenReset = false;
  bool isHappenDefenseBonus = false;
  std::vector<DefenseResult> defenseResultList;
  int pvpRankBeforReset = 0;
  int pvpSeasonIdBeforReset = 0;
};

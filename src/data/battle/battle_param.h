// BattleParam: the battle's authored tuning values.
#pragma once

#include <vector>

#include "engine/base/record.h"

// Each ailment value comes in three variants: for characters, ordinary enemies and bosses.
struct BattleParam {
  // Kept once for each side, as mySideTickling and enemySideTickling, instead of in the three
  // variants.
  struct Tickling {
    int incidenceRate = 0;
    int successRate = 0;
    int num = 0;
    int mpDecreaseRate = 0;
    RECORD(incidenceRate, successRate, num, mpDecreaseRate);
  };

  // Both attribute values start at 1, so until they are authored a good and a bad match count the
  // same.
  float attributeGood = 1;
  float attributeBad = 1;
  // This list and the sequence and chain lists after it start empty, with no fixed length, so an
  // index has to be checked against the size.
  std::vector<float> sequenceDamage;
  std::vector<float> sequenceHeal;
  std::vector<float> chainBeat;
  std::vector<int> chainAction;
  std::vector<int> chainTry;
  std::vector<int> chainBowl;
  float poisonFriends = 0;
  float poisonEnemy = 0;
  float poisonBoss = 0;
  float sleepFriends = 0;
  float sleepEnemy = 0;
  float sleepBoss = 0;
  // A single value without variants, although it stands among the ailments.
  int defenseBase = 0;
  int iceAvoidFriends = 0;
  int iceAvoidEnemy = 0;
  int iceAvoidBoss = 0;
  // The three iceRcv values are fractional and start at 1, while the iceAvoid and iceCancel values
  // around them are whole numbers starting at 0.
  float iceRcvFriends = 1;
  float iceRcvEnemy = 1;
  float iceRcvBoss = 1;
  int iceCancelFriends = 0;
  int iceCancelEnemy = 0;
  int iceCancelBoss = 0;
  float bleedFriends = 0;
  float bleedEnemy = 0;
  float bleedBoss = 0;
  float burnedFriends = 0;
  float burnedEnemy = 0;
  float burnedBoss = 0;
  Tickling mySideTickling;
  Tickling enemySideTickling;
  int paralysisFriends = 0;
  int paralysisEnemy = 0;
  int paralysisBoss = 0;
  int focusFriends = 0;
  int focusEnemy = 0;
  int focusBoss = 0;
  // Names every field again, so a renamed or removed field must be changed here as well.
  RECORD(attributeGood, attributeBad, sequenceDamage, sequenceHeal, chainBeat, chainAction, chainTry, chainBowl,
         poisonFriends, poisonEnemy, poisonBoss, sleepFriends, sleepEnemy, sleepBoss, defenseBase, iceAvoidFriends,
         iceAvoidEnemy, iceAvoidBoss, iceRcvFriends, iceRcvEnemy, iceRcvBoss, iceCancelFriends, iceCancelEnemy,
         iceCancelBoss, bleedFriends, bleedEnemy, bleedBoss, burnedFriends, burnedEnemy, burnedBoss, mySideTickling,
         enemySideTickling, paralysisFriends, paralysisEnemy, paralysisBoss, focusFriends, focusEnemy, focusBoss);
};

// CharaStaticAlphaBase: the stat curves, order cards and presentation values authored for one character.
#pragma once

#include <string>

#include "data/chara/battler_base.h"
#include "data/chara/chara_def.h"

// Holds no character id: CharaStaticBase copies it whole and adds the master row's values. Rows
// that name the same parameter number can therefore share one asset.
struct CharaStaticAlphaBase : BattlerBase {
  int plasmPoint = 0;
  // Type n and value n together make one card. CharaStaticBuilder::Build pairs them in this order
  // into orderCardList, so the number is also the card's position. Unset, the deck is two BEAT,
  // two ACTION and one TRY card.
  CharaDef::OrderCardType orderCardType00 = CharaDef::OrderCardType::BEAT;
  CharaDef::OrderCardType orderCardType01 = CharaDef::OrderCardType::BEAT;
  CharaDef::OrderCardType orderCardType02 = CharaDef::OrderCardType::ACTION;
  CharaDef::OrderCardType orderCardType03 = CharaDef::OrderCardType::ACTION;
  CharaDef::OrderCardType orderCardType04 = CharaDef::OrderCardType::TRY;
  int orderCardValue00 = 0;
  int orderCardValue01 = 0;
  int orderCardValue02 = 0;
  int orderCardValue03 = 0;
  int orderCardValue04 = 0;
  float cameraOffsetX = 0;
  float cameraOffsetY = 0;
  float cameraOffsetZ = 0;
  float cameraRotationX = 0;
  float cameraRotationY = 0;
  float cameraRotationZ = 0;
  int entryLpNum = 0;
  std::string entryEffect;
  DERIVED_RECORD(BattlerBase, plasmPoint, orderCardType00, orderCardType01, orderCardType02, orderCardType03,
                 orderCardType04, orderCardValue00, orderCardValue01, orderCardValue02, orderCardValue03,
                 orderCardValue04, cameraOffsetX, cameraOffsetY, cameraOffsetZ, cameraRotationX, cameraRotationY,
                 cameraRotationZ, entryLpNum, entryEffect);
};

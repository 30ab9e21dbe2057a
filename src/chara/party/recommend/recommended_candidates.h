// What the automatic formation knows of the player's characters and photos: their strengths by the formation's
// measures, their attributes, open pockets and bond photos, and how an attribute fares against a quest's enemies.
#pragma once

#include <vector>

#include "data/chara/chara_def.h"
#include "data/deck/recommended_deck.h"
#include "data/pelka_board/pelka_board_bonus_param.h"

class CharaPackData;
struct PhotoPackData;

namespace RecommendedCandidates {

// Without photos or bonus characters, with the board's bonus of her attribute; an empty pack is no candidate.
RecommendedDeck::CharaCandidate OfChara(const CharaPackData& chara, const PelkaBoardBonusParam::Map& board);
// At its level; an empty photo keeps the unique id 0, which is never placed.
RecommendedDeck::PhotoCandidate OfPhoto(const PhotoPackData& photo);

// The marks of a favoured attribute against the enemies' attributes.
struct MatchMarks {
  bool good = false;  // It is strong against one of them.
  bool bad = false;   // One of them is strong against it.
  bool operator==(const MatchMarks&) const = default;
};
MatchMarks MarksAgainst(CharaDef::AttributeMask attribute, int enemyMask);

}  // namespace RecommendedCandidates

/*
 * Turns the player's character and photo packs into the plain candidate records that the automatic
 * formation ranks, and matches one attribute against an enemy mask. Nothing is kept between calls.
 * An unusable pack yields a nearly empty record instead of an error, so callers can convert whole
 * lists without filtering them first.
 */
#include "chara/party/recommend/recommended_candidates.h"

#include "data/battle/attr_match.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/stat_formulas.h"
#include "data/photo/photo_pack_data.h"

namespace RecommendedCandidates {

RecommendedDeck::CharaCandidate OfChara(const CharaPackData& chara, const PelkaBoardBonusParam::Map& board) {
  RecommendedDeck::CharaCandidate candidate{.id = chara.id};
  // Leaves before dynamicData is dereferenced, so an invalid character carries only her id, with
  // no strength and no pockets.
  if (chara.IsInvalid()) return candidate;
  if (chara.staticData) {
    candidate.attribute = chara.staticData->baseData.attribute;
    candidate.kizunaPhotoId = chara.staticData->baseData.kizunaPhotoId;
  }
  const PrjUtil::ParamPreset stats = PrjUtil::CalcParamByChara(*chara.dynamicData);
  const PelkaBoardBonusParam bonus = PelkaBoardBonusParam::Of(board, candidate.attribute);
  candidate.strength = {.total = stats.totalParam() + bonus.PelkaStatus(),
                        .hp = stats.hp + bonus.Hp,
                        .atk = stats.atk + bonus.Attack,
                        .def = stats.def + bonus.Difence};
  for (const CharaDynamicData::PPParam& pocket : chara.dynamicData->PhotoPocket())
    candidate.openPockets.push_back(pocket.Flag);
  return candidate;
}

RecommendedDeck::PhotoCandidate OfPhoto(const PhotoPackData& photo) {
  RecommendedDeck::PhotoCandidate candidate{.dataId = photo.dataId()};
  // Returns a fresh record, not the one begun above, so a photo without static data loses its
  // dataId too.
  if (photo.IsInvalid() || !photo.staticData) return {};
  const PhotoStaticBase& base = photo.staticData->baseData;
  candidate.photoId = base.id;
  candidate.type = base.type;
  candidate.isBond = base.kizunaPhotoFlg;
  const PrjUtil::ParamPreset stats = PrjUtil::CalcParamByPhoto(photo);
  candidate.strength = {.total = stats.totalParam(), .hp = stats.hp, .atk = stats.atk, .def = stats.def};
  return candidate;
}

MatchMarks MarksAgainst(CharaDef::AttributeMask attribute, int enemyMask) {
  // The first row for the attribute decides. Both marks can be true at once when the mask holds
  // several attributes, and a mask of 0 gives neither.
  for (const AttributeMatch& match : attrMatch) {
    if (match.attribute != attribute) continue;
    return {.good = (ToInt(match.strongAgainst) & enemyMask) != 0, .bad = (ToInt(match.weakAgainst) & enemyMask) != 0};
  }
  return {};
}

}  // namespace RecommendedCandidates

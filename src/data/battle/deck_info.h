// DeckInfo: one side's party as a battle uses it, whichever record it was made from.
#pragma once

#include <vector>

#include "data/chara/chara_pack_data.h"
#include "data/master_skill/master_skill_pack_data.h"
#include "data/photo/photo_pack_data.h"
#include "data/quest/tactics.h"

class CharaTables;
struct DebugParty;
struct HelperPackData;
struct ScenarioParty;

namespace ORVFW::HttpRequest::Protocol {
struct OppUser;
struct Party;
}  // namespace ORVFW::HttpRequest::Protocol

// Made from the player's party it holds the player's own packs; from any other source, new ones.
struct DeckInfo {
  using PhotoList = std::vector<Shared<PhotoPackData>>;

  DeckInfo() = default;
  // The party must exist. The helper slot takes the helper's character for that attribute, or stays empty.
  DeckInfo(int selectDeckId, const Shared<HelperPackData>& helper, int attrIndex);
  DeckInfo(int selectDeckId, const Shared<CharaPackData>& helpChara, const PhotoList& helpPhotoList);
  explicit DeckInfo(const ORVFW::HttpRequest::Protocol::OppUser& oppUser);
  explicit DeckInfo(const ORVFW::HttpRequest::Protocol::Party& party);
  // Without an asset the record is empty.
  explicit DeckInfo(const Shared<ScenarioParty>& party);
  explicit DeckInfo(const DebugParty& party);

  void SetupByCharaList(const std::vector<ORVFW::HttpRequest::Protocol::Chara>& serverCharaList);
  // Whatever the ids do not name is drawn at random. `termsValueId` counts from 1.
  void SetTactics(const CharaTables& dmChara, int typeId, int termsTypeId, int termsValueId);
  int CalcTotalPlasmPoint() const;

  // By slot, and the photos by frame; an empty handle is an empty slot or frame.
  std::vector<Shared<CharaPackData>> deckData;
  Shared<MasterSkillPackData> masterSkill;
  std::vector<PhotoList> equipPhotoList;
  int deckHelperIndex = -1;
  CharaDef::AiType aiType = CharaDef::AiType::CLEVER;
  Shared<TacticsStaticSkill> tacticsSkill;
  TacticsParam::Tactics::Type tacticsType{};
  int tacticsValue = 0;  // -1 when the condition has no thresholds.
  std::vector<bool> waitAction;
  bool isNpc = false;

 private:
  void AddSlot(Shared<CharaPackData> chara, PhotoList photos, bool waits = true);
};

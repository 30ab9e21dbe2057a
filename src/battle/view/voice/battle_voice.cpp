/*
 * Chooses a line for a fighter and, when a partner can answer, draws a pair of lines for the two.
 * The first voice plays at once; the partner's goes into the shared combiVoice_ list with the
 * first one's length as its delay, so that it follows instead of overlapping. Training cues join
 * the same list, each delayed by the lengths of those before it.
 */
#include "battle/view/voice/battle_voice.h"

#include <algorithm>

#include "battle/view/field/field_upkeep.h"
#include "battle/view/voice/voice_rules.h"
#include "core/sound/sound_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/collections.h"
#include "engine/base/random.h"

namespace battle {

BattleVoice::BattleVoice(BattleSceneState& state, std::vector<CombiVoice>& combiVoice)
    : state_(state), combiVoice_(combiVoice) {}

std::string BattleVoice::SheetOf(const Chara& chr) const {
  // A fighter without a view or a model has no sheet; the empty name tells PlayVoice to leave that
  // fighter's line out.
  const FighterView* view = state_.fighters.Find(const_cast<Chara&>(chr).ModelOwner());
  return view && view->model ? view->model->loadVoiceCueSheetName : std::string();
}

void BattleVoice::PlayVoice(const Chara& chr, SitType st, VOICE_TYPE vt) {
  if (!state_.battle) return;
  const Battle& b = state_.b();
  const std::vector<const Friends*> partners = PartnersOf(b, chr);
  std::vector<CharaVoiceCombi> pairs;
  // With no partner, or with SitType::INVALID, the pairs stay empty and the fighter speaks alone.
  if (!partners.empty() && st != SitType::INVALID)
    pairs = DataManager::DmChara().GetCharaVoiceCombiList(st, chr.charaId);

  std::vector<int> answering;
  for (const Friends* partner : partners) {
    if (CanAnswer(*partner)) answering.push_back(partner->charaId);
  }
  std::vector<int> secondIds;
  for (const CharaVoiceCombi& pair : pairs) secondIds.push_back(pair.secondCharaId());
  const std::vector<int> coming = st == SitType::CHARA_CHAIN ? ComingChainIds(b, chr) : std::vector<int>{};
  const std::vector<std::size_t> drawable = DrawablePairs(secondIds, answering, coming);

  const std::string sheet = SheetOf(chr);
  if (drawable.empty()) {
    if (!sheet.empty()) SoundManager::PlayVoice(sheet, vt);
    return;
  }
  // The draw picks a place in `drawable`, whose values index `pairs`; secondIds therefore has to
  // keep the order of `pairs`.
  const std::size_t drawn = drawable.at(static_cast<std::size_t>(GameRandom().Range(0, Count(drawable))));
  const CharaVoiceCombi& pair = pairs.at(drawn);

  std::string first = pair.firstVoiceName().value_or("");
  if (first.empty()) first = SoundManager::CreateVoiceNameByType(sheet, vt);
  // If the first line cannot play, this stays 0 and the partner's line is queued without delay.
  float length = 0;
  if (!first.empty() && !sheet.empty()) {
    SoundManager::PlayVoice(sheet, first);
    length = SoundManager::GetVoiceLength(sheet, first);
  }

  const auto partner = std::ranges::find_if(
      partners, [&pair](const Friends* member) { return member->charaId == pair.secondCharaId(); });
  if (partner == partners.end()) return;
  const std::string partnerSheet = SheetOf(**partner);
  std::string second = pair.secondVoiceName().value_or("");
  if (second.empty()) second = SoundManager::CreateVoiceNameByType(partnerSheet, vt);
  if (second.empty() || partnerSheet.empty()) return;
  combiVoice_.push_back({.delay = length, .sheet = partnerSheet, .voice = second});
}

void BattleVoice::SetTrainingVoice(int typ, float dly) {
  // A type outside the list queues nothing.
  if (typ < 0 || typ >= static_cast<int>(trainingVoiceList.size())) return;
  for (const std::string_view cue : trainingVoiceList.at(static_cast<std::size_t>(typ))) {
    combiVoice_.push_back({.delay = dly, .sheet = trainingVoiceSheet, .voice = std::string(cue)});
    // With dly at 0.3 and cues of 1.5 and 2 seconds, the queued delays are 0.3 and 1.8.
    dly += SoundManager::GetVoiceLength(trainingVoiceSheet, std::string(cue));
  }
}

void BattleVoice::SayPoisoned(const Chara& chr) { PlayVoice(chr, SitType::CHARA_POISON, VOICE_TYPE::PHD01); }

}  // namespace battle

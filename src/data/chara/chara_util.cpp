/*
 * Selects and orders characters for lists, and composes the texts of a skill panel. The list
 * functions work on shared static data: one collects what the player's packs do not cover, another
 * narrows and sorts the caller's list in place. SkillInfoOf picks the texts by kind of skill and
 * hands the miracle, the one kind whose text depends on the owner's level, to FillMiracle. Nothing
 * is remembered between calls.
 */
#include "data/chara/chara_util.h"

#include <algorithm>

#include "core/prj_util.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/utf16.h"

int CharaUtil::SortCharaName(const CharaStaticData& a, const CharaStaticData& b) {
  // The two parts are joined before comparing, so "Ann" with nickname "a" equals "Anna" without
  // one.
  return CompareUtf16(a.GetName() + a.baseData.NickName, b.GetName() + b.baseData.NickName);
}

std::vector<Shared<CharaStaticData>> CharaUtil::CreateNotHaveCharaStaticDataList(
    const std::vector<Shared<CharaStaticData>>& all, const std::vector<Shared<CharaPackData>>& haveCharaPackList) {
  std::vector<Shared<CharaStaticData>> notHave;
  for (const auto& chara : all) {
    // Empty packs and packs without static data match no character, so they hide none from the
    // result. Each character scans the whole pack list.
    const bool owned = std::ranges::any_of(haveCharaPackList, [&chara](const Shared<CharaPackData>& pack) {
      return pack && pack->staticData && pack->staticData->GetId() == chara->GetId();
    });
    if (!owned && !chara->baseData.notOpenDispFlg()) notHave.push_back(chara);
  }
  return notHave;
}

std::vector<Shared<CharaStaticData>> CharaUtil::CreateNotHaveCharaStaticDataList(
    const std::vector<Shared<CharaPackData>>& haveCharaPackList) {
  return CreateNotHaveCharaStaticDataList(DataManager::DmChara().CharaStaticDataList(), haveCharaPackList);
}

void CharaUtil::SortCharaStaticData(std::vector<Shared<CharaStaticData>>& charaStaticDataList,
                                    const std::optional<std::vector<CharaDef::AttributeType>>& attributes,
                                    const std::optional<std::vector<int>>& bonusCharaIds) {
  // The two filters add up: a character must pass each one that is set. Entries are erased from
  // the caller's own list, so pass a copy if the full list is still needed.
  if (attributes && !attributes->empty()) {
    std::erase_if(charaStaticDataList,
                  [&](const auto& chara) { return !Contains(*attributes, chara->baseData.attribute); });
  }
  if (bonusCharaIds && !bonusCharaIds->empty()) {
    std::erase_if(charaStaticDataList, [&](const auto& chara) { return !Contains(*bonusCharaIds, chara->GetId()); });
  }
  // The order of the two sorts matters. Stars are sorted first, ascending, and the name sort must
  // then be a stable one, or characters of equal name would lose that order.
  SortBy(charaStaticDataList, [](const auto& chara) { return chara->baseData.rankLow; });
  PrjUtil::InsertionSort(charaStaticDataList, [](const auto& a, const auto& b) { return SortCharaName(*a, *b); });
}

namespace CharaUtil {
namespace {

// The miracle shows at its top level in max display.
constexpr int kMaxDispMiracleLevel = CharaStaticData::MaxArtsLevelLimit;
constexpr std::string_view kNone = "－";

// The switch has no default, so a compiler can warn when a new kind has no label; a value outside
// the enum gives an empty text.
std::string KindLabel(SkillType type) {
  switch (type) {
    case SkillType::PelkanoMiracle:
      return "奇蹟";
    case SkillType::SpecialtyAttack:
      return "特技";
    case SkillType::WaitAction:
      return "待機技能";
    case SkillType::Ability:
      return "特性";
    case SkillType::SpecialtyAbility:
      return "奇蹟特性";
  }
  return {};
}

// The card of a miracle that works with others of a kind.
std::optional<int> OrderCardSprite(CharaDef::OrderCardType synergy) {
  switch (synergy) {
    case CharaDef::OrderCardType::TRY:
      return 2;
    case CharaDef::OrderCardType::ACTION:
      return 3;
    case CharaDef::OrderCardType::BEAT:
      return 1;
    default:
      return std::nullopt;
  }
}

// Needs static data, which SkillInfoOf has checked; dynamic data may be absent. The name must be
// filled in before the call, because the unavailable case overwrites it.
void FillMiracle(SkillInfoTexts& texts, const CharaPackData& cpd, bool maxDisp, int offset) {
  const CharaStaticData& s = *cpd.staticData;
  const CharaDynamicData* d = cpd.dynamicData.Get();
  const bool available = d && d->miracleAvailable();
  // An artsLevel of 3 with offset 1 shows level 4. Without dynamic data the level counts from 0,
  // and max display ignores both numbers.
  const int level = maxDisp ? kMaxDispMiracleLevel : (d ? d->artsLevel : 0) + offset;
  if (available && s.artsData) {
    texts.info = s.artsData->MakeSkillText(level);
    texts.level = std::to_string(level);
    // Here d is set, since available is true only with dynamic data. Outside max display the card
    // waits until the character's own arts maximum is enabled.
    const bool cardShown = maxDisp || d->isArtsMaxEnable();
    if (cardShown) texts.orderCardSprite = OrderCardSprite(s.artsData->authParam.SynergyFlag);
  } else {
    texts.name = kNone;
    texts.info = "※無法獲得奇蹟點數";
    texts.level = std::string(kNone);
  }
  // Written in both cases, so the points show even for a miracle that is unavailable.
  texts.mp = std::to_string(s.baseData.maxStockMp);
}

}  // namespace

SkillInfoTexts SkillInfoOf(SkillType type, const CharaPackData& cpd, bool maxDisp, int offsetPelkanoMiracleLv) {
  SkillInfoTexts texts;
  texts.kind = KindLabel(type);
  // Without static data the panel keeps its kind label alone, and shown stays true.
  if (!cpd.staticData) return texts;
  const CharaStaticData& s = *cpd.staticData;
  // Every character has an ability; the tables check that.
  const CharaStaticAbility* ability = s.abilityData.empty() ? nullptr : s.abilityData.front().Get();
  switch (type) {
    case SkillType::PelkanoMiracle:
      if (s.artsData) texts.name = s.artsData->actionName;
      FillMiracle(texts, cpd, maxDisp, offsetPelkanoMiracleLv);
      break;
    case SkillType::SpecialtyAttack:
      if (s.specialAttackData) {
        texts.name = s.specialAttackData->actionName;
        // A special attack has one level, whose values fill its description.
        texts.info = s.specialAttackData->MakeSkillText(1);
      }
      break;
    case SkillType::WaitAction:
      if (s.waitActionData) {
        texts.name = s.waitActionData->skillName;
        texts.info = s.waitActionData->skillEffect;
      }
      break;
    case SkillType::Ability:
      if (ability) {
        texts.name = ability->abilityName;
        texts.info = ability->abilityEffect;
      }
      break;
    case SkillType::SpecialtyAbility:
      // Both the pack's right to the ability and its data are needed; otherwise the panel is
      // marked hidden and its name and info stay empty.
      texts.shown = cpd.IsHaveSpAbility() && s.spAbilityData;
      if (texts.shown) {
        texts.name = s.spAbilityData->abilityName;
        texts.info = s.spAbilityData->abilityEffect;
      }
      break;
  }
  return texts;
}

}  // namespace CharaUtil

// The rules of the character detail window, as plain functions: which buttons show, whether a character is shown with
// static values, paging, the status pages for the caller's context, the face icons and the skill panels' heights.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/chara/bonus_chara_data.h"
#include "data/chara/detail_param_setting.h"

class CharaPackData;

namespace CharaWindowRules {

// Own is the very pack that the player's character map holds: never a copy, a helper's or one made for display.
bool IsOwnChara(const Shared<CharaPackData>& cpd);

struct Buttons {
  bool paging = false;
  bool grow = false;
  bool scenario = false;
  bool view = false;
  bool dressUp = false;
};
Buttons ButtonsFor(const DetailParamSetting& setting, bool own, bool hasList);

// Static values stand in for a pack that nobody owns, and for any under DISPLAY.
bool IsMaxDisplay(const CharaPackData& cpd, const DetailParamSetting& setting);

// The character after `current` of `count` on a press of an arrow; paging wraps.
int PagedIndex(int current, int count, bool toLeft);
// The status page after an arrow: the left one goes on, the right one back; both wrap.
int StatusPageAfterArrow(int current, int count, bool leftArrow);

// The status pages: a page without bonus is empty. Two pages are shown twice, as [a, b, a, none].
struct BonusPages {
  std::vector<std::optional<BonusCharaData>> list;
  bool isSpecial = false;
};
// The event whose bonuses count: the caller's, or that of its quest; -1 for none.
struct BonusContext {
  int eventId = -1;
  int pvpSeasonId = 0;
  int selectEventId = 0;
  UserDeckData::Category deckCategory{};
};
// `candidates` are the records valid now: of every event and of none when there is no event, else of the event and of
// none; a PvP party without an event has none.
BonusPages MakeBonusPages(const std::vector<BonusCharaData>& candidates, int charaId, const BonusContext& context);

// The face icons: the stored id is 0 for the first slot and the slot's index + 1 for the others.
int SelectIconIndexOf(int selectFaceIconId);
int FaceIconIdOf(int selectIconIndex);
// The first is always open; the others need as many promotions as their number.
bool IsFaceIconOpen(int slot, int promoteNum);
std::string FaceIconLockText(int slot);
std::string FaceIconConditionText(int slot);

// The miracle's and the special attack's panels grow by a line's height for each line beyond three.
float SkillPanelHeight(float defaultHeight, const std::string& text);

}  // namespace CharaWindowRules

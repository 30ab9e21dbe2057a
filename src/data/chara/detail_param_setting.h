// DetailParamSetting: how a screen wants the character detail window opened (CharaWindowCtrl::DetailParamSetting).
#pragma once

#include <optional>
#include <vector>

#include "data/deck/user_deck_data.h"
#include "engine/base/callback.h"
#include "engine/base/shared.h"

// Describes one opening of the character detail window as plain data: a preset, an optional list
// to page through, callbacks, and the ids that select season, event, quest and deck category. The
// window asks the Disp methods what to show, and their answers are derived from UIPreset on each
// call, so changing the preset later changes them too.
class CharaPackData;

struct DetailParamSetting {
  MEMBER_ENUM(Preset, MINE_EASY, MINE_DETAIL, OTHER, DISPLAY, HOME, HOME_LIST, HOME_DRESS, MINE_EASY_NO_GROW,
              MINE_EASY_NO_SCENARIO, NO_VIEW, GACHA_RESULT, MINE_EASY_NO_PELKABOARD, OTHER_WITH_PELKABOARD);
  using CharaList = std::vector<Shared<CharaPackData>>;

  DetailParamSetting() = default;
  explicit DetailParamSetting(Preset preset, std::optional<CharaList> dispList = {})
      : cpdList(std::move(dispList)), UIPreset(preset) {}

  // NO_VIEW loses the change and camera buttons but still passes IsMine, so DispClothBtn stays
  // true for it.
  bool DispChangeBtn() const { return IsMine() && UIPreset != Preset::NO_VIEW; }
  bool DispCameraBtn() const { return DispChangeBtn(); }
  bool DispClothBtn() const { return IsMine(); }
  bool DispGrowBtn() const { return IsMine(); }
  bool DispScenarioBtn() const { return IsMine(); }
  bool DispMaxInfo() const { return UIPreset == Preset::DISPLAY; }
  // Does not go through IsMine: GACHA_RESULT and OTHER_WITH_PELKABOARD fail that test and still
  // answer true here.
  bool DispPelkaBordInfo() const {
    return UIPreset != Preset::OTHER && UIPreset != Preset::DISPLAY && UIPreset != Preset::MINE_EASY_NO_PELKABOARD;
  }

  // The characters to page through; absent for a single one.
  std::optional<CharaList> cpdList;
  Callback<> openCB;
  Callback<> openPrevCB;
  Preset UIPreset = Preset::MINE_EASY;
  int pvpSeasonId = 0;
  // The event whose bonuses apply; without one, that of the quest.
  int selectEventId = 0;
  int selectQuestOneId = 0;
  UserDeckData::Category deckCategory{};

 private:
  // Works by exclusion, so a preset added to the enumeration counts as the player's own until it
  // is listed here.
  bool IsMine() const {
    return UIPreset != Preset::OTHER && UIPreset != Preset::DISPLAY && UIPreset != Preset::GACHA_RESULT &&
           UIPreset != Preset::OTHER_WITH_PELKABOARD;
  }
};

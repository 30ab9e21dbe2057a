/*
 * Decides from a mode and the visit's record how the character scene opens, what its menu bar says
 * and where its return leads. The functions keep no state and change nothing: the flow calls them
 * and acts on the answers. The record pointer may be null, which stands for a visit without one.
 */
#include "chara/edit/chara_edit_modes.h"

namespace chara_edit {
namespace {

// A null record gives false, so a caller that tests this first with && may then dereference the
// record.
bool NamesBackScene(const SceneCharaEditArgs* args) { return args && args->menuBackSceneName != SceneName::None; }

bool OnRecordPage(Mode mode, const SceneCharaEditArgs& args, int currentSubMode) {
  // True only while the screen is on the sub-page that the record asked for. If the player has
  // moved to another page, the return is left to the screen instead of leading out of the scene.
  if (mode == Mode::PHOTO_GROW) return currentSubMode == ToInt(args.requestSubMode);
  if (mode == Mode::ACCESSORY_GROW) return currentSubMode == ToInt(args.requestAccessoryGrowSubMode);
  return false;
}

}  // namespace

// The first match wins, with the guides ahead of everything else. Both guides leave requestMode at
// TOP, so they begin on the top menu. A record with requestMode DECK and growCharaId 5 opens the
// party screen, because the explicit mode is tested before the ids.
Opening OpeningOf(const SceneCharaEditArgs* args) {
  Opening opening;
  if (!args) {
    opening.growTutorial = Opening::GrowTutorial::kClear;
  } else if (args->tutorialSequence == TutorialUtil::Sequence::CHARA_GROW) {
    opening.growTutorial = Opening::GrowTutorial::kSet;
    opening.tutorial = Tutorial::kCharaGrow;
  } else if (args->tutorialSequence == TutorialUtil::Sequence::PARTY_EDIT) {
    opening.tutorial = Tutorial::kPartyEdit;
  } else if (args->requestMode != Mode::INVALID) {
    opening.requestMode = args->requestMode;
  } else if (args->growCharaId != 0) {
    opening.requestMode = Mode::CHARA_GROW;
  } else if (args->detailCharaId != 0) {
    opening.requestMode = Mode::CHARA_PHOTO_ALL;
  } else if (args->growPhotoId != 0 || args->detailPhotoId != 0) {
    opening.requestMode = Mode::PHOTO_GROW;
  } else if (args->growAccessoryId != 0) {
    opening.requestMode = Mode::ACCESSORY_GROW;
  } else {
    // Reached only when no field above chose anything; it needs the accessory's id and the flag
    // together.
    opening.reopenAccessoryWindow = args->detailAccessoryId != 0 && args->openDetailWindow;
  }
  // Derived from the result, not from the branch taken: a record that asks for TOP explicitly
  // still counts as having chosen no screen.
  opening.recordChose = opening.requestMode != Mode::TOP;
  return opening;
}

MenuTitle MenuTitleOf(Mode mode) {
  switch (mode) {
    case Mode::DECK:
      return {"隊伍", ""};
    case Mode::CHARA_GROW:
      return {"朋友成長", ""};
    case Mode::PHOTO_GROW:
      return {"相片強化", "請選擇要進行強化的相片"};
    case Mode::CHARA_PHOTO_ALL:
      // The no-break space belongs to the title.
      return {"朋友・相片・時尚飾品一覽\u00A0", ""};
    case Mode::PHOTO_SELL:
      return {"相片整理（販賣）", ""};
    case Mode::MASTER_SKILL_GROW:
      return {"隊長技能成長", ""};
    case Mode::ACCESSORY_GROW:
      return {"時尚飾品強化", ""};
    case Mode::ACCESSORY_SELL:
      return {"時尚飾品販賣", ""};
    default:
      return {"朋友", ""};
  }
}

bool EntersAtOnce(Mode mode, const SceneCharaEditArgs* args) {
  // Comes before the null test, so these two enter at once even without a record.
  if (mode == Mode::TOP || mode == Mode::ACCESSORY_SELL) return true;
  if (!args) return false;
  const bool requested = args->requestMode != Mode::INVALID;
  switch (mode) {
    case Mode::DECK:
    case Mode::CHARA_PHOTO_ALL:
    case Mode::PHOTO_SELL:
      // The record stays in force for the whole visit, not just its opening. With growCharaId 5
      // the visit opens on the growth screen, and a later tap on the party button also skips the
      // closing.
      return requested || args->growCharaId != 0 || args->detailCharaId != 0;
    case Mode::CHARA_GROW:
      return requested || args->growCharaId != 0;
    case Mode::PHOTO_GROW:
      // detailPhotoId does not count here, although OpeningOf opens photo growth for it as well.
      return requested || args->growPhotoId != 0;
    case Mode::ACCESSORY_GROW:
      return requested || args->growAccessoryId != 0;
    default:
      return requested;
  }
}

MenuReturn MenuReturnOf(Mode mode, const SceneCharaEditArgs* args, int currentSubMode) {
  switch (mode) {
    case Mode::TOP:
    case Mode::INVALID:
      return MenuReturn::kHome;
    case Mode::CHARA_GROW:
    case Mode::PHOTO_SELL:
    case Mode::MASTER_SKILL_GROW:
      return NamesBackScene(args) ? MenuReturn::kBackScene : MenuReturn::kScreen;
    case Mode::PHOTO_GROW:
    case Mode::ACCESSORY_GROW:
      // Both conditions are needed: with a return scene named but another page on show, the screen
      // handles the return itself.
      return NamesBackScene(args) && OnRecordPage(mode, *args, currentSubMode) ? MenuReturn::kBackScene
                                                                               : MenuReturn::kScreen;
    default:
      return MenuReturn::kScreen;
  }
}

SceneName ReturnSceneNameOf(Mode mode, const SceneCharaEditArgs* args, int currentSubMode) {
  // OnRecordPage is false for modes other than photo and accessory growth, so those give None
  // whatever the record says.
  return NamesBackScene(args) && OnRecordPage(mode, *args, currentSubMode) ? args->menuBackSceneName : SceneName::None;
}

}  // namespace chara_edit

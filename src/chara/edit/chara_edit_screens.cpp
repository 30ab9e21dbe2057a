/*
 * Builds the scene's screens, keyed by mode, and names the class behind each mode. MakeScreens
 * hands the caller ownership through the map, while ScreenClassOf needs no screen to exist and so
 * can answer for a mode that the map lacks. The two lists are written separately, so a new mode
 * has to be entered in both.
 */
#include "chara/edit/chara_edit_screens.h"

#include "chara/accessory_grow/accessory_grow_screen.h"
#include "chara/accessory_sale/accessory_sale_screen.h"
#include "chara/edit/deck_screen.h"
#include "chara/edit/master_skill/master_skill_screen.h"
#include "chara/grow/chara_grow_screen.h"
#include "chara/photo_grow/photo_grow_screen.h"
#include "chara/photo_list/photo_all_screen.h"
#include "chara/photo_sale/photo_sell_screen.h"

namespace chara_edit {

// The screens are only constructed here; each still needs its Init before its first Enter. Look a
// mode up with find: operator[] would insert a null screen for one without an entry.
std::map<CharaEditMode, std::unique_ptr<CharaEditScreen>> MakeScreens() {
  std::map<CharaEditMode, std::unique_ptr<CharaEditScreen>> screens;
  screens[CharaEditMode::DECK] = std::make_unique<DeckScreen>();
  screens[CharaEditMode::CHARA_GROW] = MakeCharaGrowScreen();
  screens[CharaEditMode::MASTER_SKILL_GROW] = MakeMasterSkillScreen();
  screens[CharaEditMode::PHOTO_GROW] = MakePhotoGrowScreen();
  screens[CharaEditMode::PHOTO_SELL] = MakePhotoSellScreen();
  screens[CharaEditMode::CHARA_PHOTO_ALL] = MakePhotoAllScreen();
  screens[CharaEditMode::ACCESSORY_GROW] = MakeAccessoryGrowScreen();
  screens[CharaEditMode::ACCESSORY_SELL] = MakeAccessorySaleScreen();
  return screens;
}

// The default answers for TOP and INVALID, and for a mode without a case of its own.
std::string_view ScreenClassOf(CharaEditMode mode) {
  switch (mode) {
    case CharaEditMode::DECK:
      return "SelCharaDeckCtrl";
    case CharaEditMode::CHARA_GROW:
      return "SelCharaGrowCtrl";
    case CharaEditMode::PHOTO_GROW:
      return "SelPhotoGrowCtrl";
    case CharaEditMode::CHARA_PHOTO_ALL:
      return "SelCharaPhotoAllCtrl";
    case CharaEditMode::PHOTO_SELL:
      return "SelPhotoSellCtrl";
    case CharaEditMode::MASTER_SKILL_GROW:
      return "SelMasterSkillCtrl";
    case CharaEditMode::ACCESSORY_GROW:
      return "SelAccessoryGrowCtrl";
    case CharaEditMode::ACCESSORY_SELL:
      return "SelAccessorySellCtrl";
    default:
      return "SceneCharaEdit";
  }
}

}  // namespace chara_edit

// The profile and picture tabs of the character detail window: who she is, the face icons to choose from, and the
// animal behind her with its conservation status.
#include "assets/asset_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/red_list.h"
#include "data/data_manager.h"
#include "engine/templates/resources.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

constexpr std::string_view kIconTemplate = "CmnIconFrame/GUI/Prefab/Icon_Chara";
constexpr std::string_view kDefaultAnimalPicture = "Texture2D/AnimalPicture/animalpicture_default";
constexpr std::string_view kNormal = "NORMAL";
constexpr std::string_view kActive = "ACTIVE";

// Looks up one colour set by name in both of the mark's colour controls, so the base and the
// letters change together; each control must hold a set of that name.
void Colour(const CharaWindowCtrl::RedListIconView& icon, std::string_view set) {
  icon.image->GetImage().SetColor(icon.imageColors->GetGameObjectById(std::string(set)));
  const Color color = icon.textColors->GetGameObjectById(std::string(set));
  icon.text->SetTextColor(color);
}

}  // namespace

// Takes the icon already under the anchor if the layout has one, and otherwise makes one there
// from the template. The three marks are switched off here once, and SetupFaceIcons leaves them
// alone.
CharaWindowCtrl::GUIIconChara::GUIIconChara(views::PartNode slot) : View(slot) {
  Node& parent = *iconAnchor;
  Icon_Chara = parent.ChildCount() > 0 ? parent.Child(0).Require<IconCharaCtrl>()
                                       : Resources::Instantiate(kIconTemplate, parent).Require<IconCharaCtrl>();
  Remove->SetActive(false);
  selected->SetActive(false);
  disable->SetActive(false);
}

// Reads static data only, so it also works for a character without dynamicData.
void CharaWindowCtrl::SetupProfile() {
  const CharaStaticBase& base = currentCharaPackData->staticData->baseData;
  guiData->ProfileTextList.at(0)->SetText(base.flavorText);
  guiData->ProfileTextList.at(1)->SetText(base.castName);
}

// Refills all the face slots for the current character. It runs on the same views for each
// character, so both branches set the lock mark and the click listener again, whatever an earlier
// setup left there.
void CharaWindowCtrl::SetupFaceIcons() {
  const CharaPackData& chara = *currentCharaPackData;
  // Without dynamicData she counts as having no promotions, and 0 stands in for her stored face id
  // below.
  const int promoteNum = chara.dynamicData ? chara.dynamicData->promoteNum : 0;
  selectIconIndex = CharaWindowRules::SelectIconIndexOf(chara.dynamicData ? chara.dynamicData->selectFaceIconId : 0);
  const bool others = openParam->UIPreset == Preset::OTHER || openParam->UIPreset == Preset::OTHER_WITH_PELKABOARD;
  // Faces can be chosen neither in the maxDispChangeChara display nor under the two OTHER presets.
  const bool choosable = !maxDispChangeChara && !others;
  for (int slot = 0; slot < Count(guiData->guiIconCharaList); ++slot) {
    GUIIconChara& face = guiData->guiIconCharaList[slot];
    IconCharaCtrl& icon = *face.Icon_Chara;
    const bool open = CharaWindowRules::IsFaceIconOpen(slot, promoteNum);
    // Slots count from 0 and icon ids from 1: slot 0 shows icon 1, slot 3 icon 4.
    icon.SetupPrm({.cpd = currentCharaPackData, .sortType = {}, .isEnableMask = !open, .iconId = slot + 1});
    icon.DispRarity(false);
    icon.DispAttribute(false);
    icon.DispAttributeMark({});
    icon.DispWakeUp(false);
    icon.DispMarkEvent(false, false);
    icon.DispMarkAccessory(false);
    face.Current->SetActive(slot == selectIconIndex && !maxDispChangeChara);
    if (!choosable) {
      face.Mark_Lock->GetNode().SetActive(false);
      // Replaces the mask given to SetupPrm above: with maxDispChangeChara even a face that is not
      // open shows unmasked, while under the OTHER presets it keeps its mask.
      icon.IsEnableMask(!maxDispChangeChara && !open);
      icon.AddOnClickListener(nullptr);
      continue;
    }
    face.Mark_Lock->GetNode().SetActive(true);
    // The condition callback holds a copy of `open`, so the mark answers with the promotions known
    // at this setup until SetupFaceIcons runs again.
    face.Mark_Lock->Setup({.releaseFlag = true,
                           .tagetObject = face.Mark_Lock->GetNode(),
                           .text = CharaWindowRules::FaceIconLockText(slot),
                           .updateConditionCallback = {this, [open] { return open; }}});
    if (open) {
      icon.AddOnClickListener({this, [this, slot](IconCharaCtrl&) { OnTouchFaceIcon(slot); }});
    } else {
      // Touching a locked face only explains its condition; selectIconIndex and the Current marks
      // stay as they are.
      icon.AddOnClickListener({this, [slot](IconCharaCtrl&) {
                                 CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open(
                                     "「頭像」解放條件", {{CharaWindowRules::FaceIconConditionText(slot), false}});
                               }});
    }
  }
}

// Moves the choice on screen only. The character's record changes when CharaChangeIcon reads
// selectIconIndex.
void CharaWindowCtrl::OnTouchFaceIcon(int index) {
  selectIconIndex = index;
  for (int slot = 0; slot < Count(guiData->guiIconCharaList); ++slot) {
    guiData->guiIconCharaList[slot].Current->SetActive(slot == index);
  }
}

// Writes the chosen face to the record at once, then sends the request and leaves StoreFaceIcon to
// undo the write on a refusal. Nothing happens without dynamicData, for a character who is not the
// player's own, or in the maxDispChangeChara display.
void CharaWindowCtrl::CharaChangeIcon() {
  if (!currentCharaPackData || !currentCharaPackData->dynamicData) return;
  if (!CharaWindowRules::IsOwnChara(currentCharaPackData) || maxDispChangeChara) return;
  CharaDynamicData& chara = *currentCharaPackData->dynamicData;
  const int faceIconId = CharaWindowRules::FaceIconIdOf(selectIconIndex);
  // An unchanged face sends no request.
  if (faceIconId == chara.selectFaceIconId) return;
  const int old = std::exchange(chara.selectFaceIconId, faceIconId);
  DataManager::DmChara().RequestActoinCharaChangeIcon(currentCharaPackData->id, faceIconId);
  requests_.Start(StoreFaceIcon(currentCharaPackData, faceIconId, old));
}

// Takes the character by value, so the coroutine keeps her alive and corrects the right record
// even after the window has moved on to another. For example, with old face 1 and requested face
// 3, a refusal restores 1 if the record still says 3, but leaves a 2 chosen in between.
Routine CharaWindowCtrl::StoreFaceIcon(Shared<CharaPackData> chara, int faceIconId, int oldFaceIconId) {
  if (co_await RequestsAnswered()) co_return;
  // A refused face is not hers: put back the one she had, unless the player has chosen again meanwhile.
  CharaDynamicData& record = *chara->dynamicData;
  if (record.selectFaceIconId == faceIconId) record.selectFaceIconId = oldFaceIconId;
}

void CharaWindowCtrl::SetupPicture() {
  const GUI& gui = *guiData;
  const CharaStaticBase& base = currentCharaPackData->staticData->baseData;
  const std::string picture = base.animalImagePath();
  // A character whose picture asset does not exist gets the default picture.
  gui.Texture_Animal->SetRawImage(AssetManager::IsExsistAssetData(picture) ? picture
                                                                           : std::string(kDefaultAnimalPicture));
  gui.Txt_CopyLight->SetText(base.animalImageProvider);
  gui.Txt_Tabitat->SetText(base.animalTabitat);
  gui.Txt_DistributionArea->SetText(base.animalDistributionArea);
  gui.Txt_FlavorText->SetText(base.animalFlavorText);

  const int redList = base.animalRedList;
  // Only the box's visibility depends on the id; its texts and marks are filled either way.
  gui.Box04->SetActive(CharaDef::IsExistRedListId(redList));
  gui.Txt_Current->SetText(CharaDef::GetRedListWording(redList));
  gui.Txt_Info->SetText(CharaDef::GetRedListInformationSource(redList));
  const std::vector<std::string> codes = CharaDef::GetIconArrangement(redList);
  // Every mark goes back to the normal colours first, as the one lit for the previous character
  // would otherwise stay lit. Marks beyond the end of `codes` get an empty text.
  for (int icon = 0; icon < GUI::RED_LIST_NUM; ++icon) {
    Colour(gui.redList.at(icon), kNormal);
    gui.redList.at(icon).text->SetText(HasIndex(codes, icon) ? codes[icon] : "");
  }
  const int level = ToInt(CharaDef::GetRedListLevel(redList));
  // Levels count from 1 and marks from 0: level 1 lights mark 0 and level 7 mark 6, while a level
  // outside 1 to 7 lights none.
  if (level - 1 >= 0 && level - 1 < GUI::RED_LIST_NUM) {
    const int icon = level - 1;
    Colour(gui.redList.at(icon), kActive);
  }
}

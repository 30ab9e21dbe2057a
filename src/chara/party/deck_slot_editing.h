// DeckSlotEditing: how the party editor changes the party it edits: characters from the owned list into the slots,
// slots exchanged or emptied, the views, the waiting skills, the tabs, the name, and every photo removed at once.
// Every change is made on the clone and marks it unsaved.
#pragma once

#include <array>
#include <optional>

#include "chara/party/chara_deck_gui.h"
#include "data/chara/detail_param_setting.h"
#include "data/sort_filter/sort_target.h"
#include "ui/scroll/typed_grid.h"

class SelCharaDeckCtrl;
class CguiToggleButtonCtrl;

class DeckSlotEditing : public Tracked {
 public:
  using IconChara = CharaDeckGUI::IconChara;
  using FrameType = CharaDeckGUI::FrameType;

  explicit DeckSlotEditing(SelCharaDeckCtrl& editor);

  void Init();
  // The party tabs of a set-up.
  void SetupTabs();
  // The owned list with the shared sort window.
  void Register();

  void OnTouchCharaIcon(FrameType type, IconChara& icon, int photo);
  // Forgets the pending choice and its frame.
  void CancelSelect();
  void SetupSelectDisable();

  // The view toggles; the answer tells the toggle whether to move on.
  bool OnClickToggle(CguiToggleButtonCtrl& toggle, int index);
  bool OnClickToggleStaySkill(CguiToggleButtonCtrl& toggle, int index);
  void OnClickStaySkillSetting();
  void SetStaySkillAnim();
  bool OnSelectDeckTab(int index);
  void SetTabName(int index, const std::string& name);
  int TabIndexOf(int deckId) const;
  void SelectTab(int index);
  void OpenPartyName();
  void SetPartyName(const std::string& name);
  void AskRemovePhoto();
  void RemovePhoto();
  bool HasRemovablePhoto() const;
  void UpdatePhotoRemovePanel();
  void HidePhotoRemovePanel();

  // The owned list: rebuilt from the owned characters, sorted again, drawn again.
  void RebuildCharaList();
  void ApplySort();
  void RefreshCharaList();

  // The character's detail window as the slots and the list open it.
  Shared<DetailParamSetting> DetailOf(DetailParamSetting::Preset preset) const;
  // Each empty slot's own invalid character.
  const Shared<CharaPackData>& EmptySlotChara(int slot) const { return emptySlotCharaData_.at(slot); }

  // The photo panel, which photos are equipped in.
  void OpenPhotoEdit(int slot, int pocket);
  void ClosePhotoEdit();
  void HidePhotoEdit(bool quick);
  void RefreshPhotoEdit();
  bool IsPhotoEditChanged() const;
  void ClearPhotoEditChange();

 private:
  DeckSlotRules::Icon RuleIconOf(FrameType type, const Shared<CharaPackData>& chara) const;
  void ApplyMarks(IconChara& icon, FrameType type) const;
  void OnStartItemChara(IconChara& icon);
  void OnUpdateItemChara(IconChara& icon, int index);
  void ShowSortedList(const SortTarget& sorted);
  SortFilterDefine::RegisterType RegisterType() const;
  void PlayChange(const DeckSlotRules::Icon& icon) const;
  void SetupPhotoEdit();
  bool OnClickPhotoArrow(CguiButtonCtrl& button);
  void SwitchView(CharaDeckGUI::IconChara& icon, const char* clip, Callback<> atEnd) const;

  SelCharaDeckCtrl& editor_;
  TypedGrid<IconChara> reserveGrid_;
  std::array<Shared<CharaPackData>, UserDeckData::MAX_FRAME_NUM> emptySlotCharaData_;
  // The slot whose pockets the photo panel shows.
  int photoSlot_ = 0;
};

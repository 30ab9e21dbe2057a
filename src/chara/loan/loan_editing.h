// LoanEditing: the profile's editing of the seven characters that the player lends to others, one per attribute slot,
// each with up to four photos, over the party editor's panel. It edits a working copy of the stored list, sends the
// whole list when an edit is confirmed, and asks before leaving with changes that were not sent.
#pragma once

#include <optional>
#include <vector>

#include "core/scene/scene_name.h"
#include "data/sort_filter/sort_filter_define.h"
#include "data/sort_filter/sort_target.h"
#include "data/user/loan_rules.h"
#include "engine/base/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/party/chara_deck.h"
#include "ui/scroll/typed_grid.h"
#include "ui/shell/loan_editor.h"

class CguiButtonCtrl;
class CguiToggleButtonCtrl;
class CharaPackData;
class SelPhotoEditCtrl;

class LoanEditing final : public Tracked, public LoanEditor::Part {
 public:
  using HelperMode = LoanEditor::HelperMode;
  using IconChara = CharaDeckGUI::IconChara;
  using FrameType = CharaDeckGUI::FrameType;

  // The editing's own node of the profile's template; the party panel binds the rest.
  struct PanelView : View<PanelView> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_Menu_Profile", "HelperChange/All"}};
    using View::View;
    Ref<Node> DeckSelect = Bind("DeckSelect");
  };

  // `root` is the editing's node of the profile's template, the place of PanelView.
  LoanEditing(LoanEditor::Host host, Node& root);
  LoanEditing(const LoanEditing&) = delete;
  LoanEditing& operator=(const LoanEditing&) = delete;

  // Wires the panel, once.
  void InitByHelperDeck();
  // Prepares the editing from the stored list, on the character tab or the one asked for.
  void SetupDeckTop(bool selectPhoto, bool selectAccessory) override;
  void SetShown(bool shown) const override;

  // The settlement on the back button, or on the menu shortcut `moveTo` that waits for it.
  Routine RequestUpdateLoanPack(std::optional<SceneRequest> moveTo) override;
  // The photo-remove holder follows the sub-mode; each frame.
  void UpdatePhotoRemovePanel() const override;

  bool IsChangeHelpers() const;
  HelperMode currentHelperMode() const override { return currentHelperMode_; }
  const LoanRules::LoanList& cloneLoanPackList() const { return cloneLoanPackList_; }
  // The send that runs, if any: the scene's disable wait holds the change until it ends.
  bool IsSending() const override { return bool(requestActionUpdateLoanPackList_); }

 private:
  bool OnClickCharaButton(CguiToggleButtonCtrl& toggle, int index);
  bool OnClickPhotoButton(CguiToggleButtonCtrl& toggle, int index);
  bool OnClickAccessoryButton(CguiToggleButtonCtrl& toggle, int index);
  void SelectPhoto();
  void SelectAccessory();
  void PlaySlotClips(const char* clip, Callback<void(int)> atEnd);

  void OnTouchCharaIcon(FrameType type, IconChara& icon, int selPhoto);
  void SelectCharaIcon(FrameType type, IconChara& icon);
  void RefreshReserveFrame(int slot);
  int GetIconCharaIndex(const IconChara& icon) const;
  void OnStartItemChara(IconChara& icon);
  void OnUpdateItemChara(IconChara& icon, int index);
  void ShowSortedList(const SortTarget& sorted);
  SortTarget CandidateBase() const;
  LoanRules::Marks MarksOf(const IconChara& candidate) const;

  void RefreshDeckFrame();
  void DrawSlot(int slot, IconChara& icon);
  void ResetCurrentIcon();

  void OnClickButtonHelper(CguiButtonCtrl& button);
  void RemovePhoto();
  void OpenPhotoEdit(int slot, int selPhoto);
  void SetupPhotoEdit();
  bool OnClickPhotoArrow(CguiButtonCtrl& button);

  // On the scene manager's runner, so that the menu bar stays enabled while they send.
  static Routine RequestCharaDeck(Ref<LoanEditing> self);
  static Routine RequestPhotoDeck(Ref<LoanEditing> self);
  // Sends the decided copy and waits for it.
  void StartSend();
  static Routine RequestActionUpdateLoanPackList(Ref<LoanEditing> self, LoanRules::LoanList list);
  // Until the send has ended; one that went unanswered puts the stored list back into the editing.
  Routine AwaitSend();
  Routine CloseSlotEditing();

  LoanEditor::Host host_;
  Ref<Node> baseObj_;
  CharaDeckGUI::CharaDeck charaDeck_;
  TypedGrid<IconChara> reserveGrid_;
  std::vector<IconChara*> reserveCharaIcon_;

  LoanRules::LoanList cloneLoanPackList_;
  LoanRules::LoanList disideLoanPackList_;
  bool isChangeHelpers_ = false;
  HelperMode currentHelperMode_ = HelperMode::INVALID;
  // The slot whose candidates are listed, and which a candidate goes into.
  std::optional<int> selectedSlot_;
  int currentLoanAttribute_ = 0;
  std::vector<Shared<CharaPackData>> dispLoanCharaList_;
  SortFilterDefine::SortType sortTypeLoan_ = SortFilterDefine::SortType::LEVEL;
  Shared<CharaPackData> removeButtonCharaData_;
  // Each empty slot shows an invalid character of its own.
  std::vector<Shared<CharaPackData>> emptySlotCharaData_;
  Ref<SelPhotoEditCtrl> selPhotoEditCtrl_;
  int photoSlot_ = 0;
  RoutineHandle requestActionUpdateLoanPackList_;
  bool lastSendAnswered_ = false;
};

// The maker that app/ wires for the profile.
class PartyPanelLoanEditor final : public LoanEditor {
 public:
  std::unique_ptr<Part> Make(Host host, Node& root) override;
};

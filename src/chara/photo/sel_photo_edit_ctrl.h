// SelPhotoEditCtrl: the photo equip panel, where the player puts photos into the four pockets of one character of a
// party, swaps them between pockets and takes them out. It edits the host's working copy of the party through the
// callbacks of its set-up and never saves it; the host decides when to.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/deck/deck_slot_rules.h"
#include "data/deck/user_deck_data.h"
#include "data/sort_filter/sort_filter_define.h"
#include "data/sort_filter/sort_target.h"
#include "data/user/user_option_data.h"
#include "engine/base/callback.h"
#include "engine/base/shared.h"
#include "engine/scene/component.h"
#include "ui/lists/size_change_btn_gui.h"
#include "ui/widgets/cgui_button_ctrl.h"

class CguiAECtrl;
class IconPhotoCtrl;
class Node;
class CharaPackData;
struct PhotoPackData;

class SelPhotoEditCtrl : public Component {
 public:
  // Only chooses the option field that keeps the list's icon size.
  MEMBER_ENUM(Type, Party, Asistant);
  using FrameType = DeckSlotRules::FrameType;

  // The result is not used.
  using OnClickButtonCallback = Callback<bool(CguiButtonCtrl&)>;
  // The current character's pocket list in the host's working copy itself, which the panel edits in place; none when
  // the host has none. The host's copies are replaced by saves, discards and tabs, so it is fetched anew each time.
  using OnGetEquipPhoto = Callback<std::vector<std::int64_t>*()>;
  // Every photo data id other than 0 in the working party, each once.
  using OnGetAllEquipPhoto = Callback<std::vector<std::int64_t>()>;
  using OnGetCharaPackData = Callback<Shared<CharaPackData>()>;
  // The id of the character whose pockets hold the photo, 0 for none.
  using OnIsEquipPhoto = Callback<int(std::int64_t)>;
  using OnSetString = Callback<std::string()>;
  // Takes the photo out of every pocket of the working party; the result is not used.
  using OnResignEquipPhotoByDataId = Callback<bool(std::int64_t)>;
  // The character ids of the party's slots.
  using CurrentUerPartyId = Callback<std::vector<int>()>;

  static constexpr int kAnyQuest = -1;
  static constexpr int kNoEvent = -1;
  static constexpr int kNoPocket = -1;
  static constexpr int kPocketCount = 4;

  // What the host gives for one character; every callback may be missing.
  struct SetupParam {
    OnClickButtonCallback cbButtonEditOk;
    // Either arrow: the host moves to the neighbouring character and has the panel redraw.
    OnClickButtonCallback cbButtonArrow;
    OnGetEquipPhoto cbGetEquipPhoto;
    OnGetAllEquipPhoto cbGetAllEquipPhoto;
    // The party slot shown; kept for the host.
    int indexByDeckChara = 0;
    OnGetCharaPackData cbGetCharaPackData;
    OnIsEquipPhoto cbIsEquipPhoto;
    OnSetString cbSetPartyName;
    OnResignEquipPhotoByDataId cbResignEquipPhotoByDataId;
    CurrentUerPartyId CurrentUserPartyId;
    // The photo icons take no touches of their own and the character icon opens no detail window.
    bool isTutorial = false;
    UserDeckData::Category deckCategory = UserDeckData::Category::NORMAL;
    int pvpSeasonId = 0;
    int EventId = kNoEvent;
    // The quest the party is prepared for: its drop marks, and the photo-bonus filter.
    int PlayQuestOneId = kAnyQuest;
    // The photos are shown as a helper's.
    bool isHelper = false;
  };

  // The current selection: a pocket or an entry of the list, by the photo object its icon shows (the empty pack of an
  // empty pocket, or the list's remove entry).
  struct SelectPhotoData {
    FrameType type = FrameType::DECK;
    Shared<PhotoPackData> photo;
    // The touched icon showed a disabled text.
    bool textDisable = false;
  };

  struct GUI;
  struct IconPhotoSet;

  SelPhotoEditCtrl();
  ~SelPhotoEditCtrl() override;

  // Builds the panel once, on the FRONT canvas unless its host has put it under itself; later calls do nothing.
  void Init(Type type);
  // Begins the editing of one character and shows the panel with its opening.
  void Setup(const SetupParam& param);
  // Redraws the character, the party name and the pockets; a pocket index then acts as a touch on that pocket.
  void ChangePhotoInfo(int selPhoto);
  // After the host has saved: the lists again, and no unsaved mark.
  void Reload();
  void ResetCurrentIcon();
  // Binds the list's rows again, as after the host moved to another character; with `marksOnly`, cells that show the
  // same photo only take their marks anew.
  void RefreshList(bool marksOnly = false);
  void SetActive(bool val, bool quick);
  void NotActive(Callback<> cb = {});
  bool IsPlayingdAnim() const;

  // Read and clear: a pocket or a list photo was touched.
  bool TouchRect();
  void TouchRect(bool touched) { touchRect_ = touched; }

  // The icon cell that shows the photo of that data id or card id in the list (RESERVE) or a pocket (DECK); none when
  // the id is 0 or no cell shows it.
  const IconPhotoSet* SearchIconPhoto(FrameType type, std::int64_t dataId) const;
  const IconPhotoSet* SearchIconPhoto(FrameType type, int photoId) const;
  // The touch area of a cell's icon, and the icon's horizontal scale, for the tutorials that point at it.
  static Ref<Node> IconBase(const IconPhotoSet& cell);
  static float IconScale(const IconPhotoSet& cell);
  // The first pocket's icon; none before Init.
  Ref<Node> MainPhotoIconBase() const;

  const SetupParam& GetSetupParam() const { return setupParam_; }
  // The list's current sort key.
  SortFilterDefine::SortType GetSortType() const { return sortType_; }
  // None before Init.
  const GUI& Gui() const { return *guiData_; }
  bool IsInit() const { return isInit_; }

  // The working party was changed by the panel; the host reads and resets it.
  bool isChangeClone = false;

 private:
  struct PocketState;

  void ReloadDeckData();
  // The player's options, when they have arrived.
  void CopyUserOptions();
  CguiButtonCtrl::OnClick ButtonListener() { return {this, &SelPhotoEditCtrl::OnClickButton}; }
  void OnClickButton(CguiButtonCtrl& button);
  Routine PlayOpening();
  // Touches on the cell's icon and on the area around it.
  void ListenToCell(FrameType type, const IconPhotoSet& cell);

  // The list (photo_edit_list.cpp).
  int& IconSizeOption(UserOptionData& options) const;
  int IconsPerRow() const;
  void SetupSizeChange();
  void OnSizeChanged(const SizeChangeBtnGUI::ResultParam& result);
  void ResetScrollView();
  SortFilterDefine::RegisterType SortRegisterType() const;
  void RegisterSort();
  SortTarget SortTargetList();
  void OnDecideSort(const SortTarget& sorted);
  void OnStartItemPhoto(int row, Node& rowObject);
  void OnUpdateItemPhoto(int row, Node& rowObject);
  void OnUpdateLock(IconPhotoCtrl& icon);

  // The pockets and the information box (photo_edit_pockets.cpp).
  Shared<CharaPackData> CurrentChara() const;
  std::vector<std::int64_t>* PocketList() const;
  PocketState CurrentPockets() const;
  void ApplyPocketMarks(const PhotoPackData& touched);
  void TouchUpPocketsAfterList();
  void SetPhotoInfo(const Shared<PhotoPackData>& ppd, int selectIndex);
  void SetupIconPhoto(IconPhotoCtrl& icon, const Shared<PhotoPackData>& ppd, SortFilterDefine::SortType sortType,
                      bool touchable) const;

  // A touch (photo_edit_touch.cpp).
  void OnTouchPhotoIcon(FrameType type, const Ref<Node>& cell);
  void SelectPhotoIcon(const SelectPhotoData& newSelectPhoto, const std::optional<SelectPhotoData>& oldSelectPhoto);
  IconPhotoSet* SearchIconPhoto(const std::optional<SelectPhotoData>& selection);
  IconPhotoSet* CellOf(FrameType type, const Ref<Node>& cell);
  int PocketShowing(const Shared<PhotoPackData>& photo) const;
  void PlayChange(const Ref<CguiAECtrl>& change);

  bool isInit_ = false;
  bool isSetup_ = false;
  Type type_ = Type::Party;
  std::unique_ptr<GUI> guiData_;
  SortFilterDefine::SortType sortType_ = SortFilterDefine::SortType::LEVEL;
  SetupParam setupParam_;
  std::optional<SelectPhotoData> selectPhotoData_;
  std::vector<Shared<PhotoPackData>> havePhotoPackList_;
  // The list's first entry, an empty pack.
  Shared<PhotoPackData> removeButttonPhotoData_;
  // What an empty pocket shows, one for each pocket, so that a selection finds its pocket again.
  std::array<Shared<PhotoPackData>, kPocketCount> emptyPocketPhotos_;
  Shared<CharaPackData> emptyChara_;
  // Every photo in the working party.
  std::vector<std::int64_t> deckPhotoDataId_;
  // As shown: the remove entry first, then the sorted and filtered photos.
  std::vector<Shared<PhotoPackData>> dispPhotoPackList_;
  UserOptionData cloneUserOptionData_;
  bool touchRect_ = false;
  RoutineHandle openRoutine_;
  // The list's size button, with its table of sizes and their row objects.
  std::unique_ptr<SizeChangeBtnGUI> sizeChangeBtnGUI;
  bool marksOnly_ = false;
};

// PhotoFilterWindowCtrl: the window in which the player chooses the filters of a photo list.
//
// Rarity and photo type always show; the special effects, the album's registration and the level frame by the kind
// of list; the characteristic frame is built anew at every opening from the entries open then.
#pragma once

#include <map>
#include <vector>

#include "data/photo/photo_characteristic_data.h"
#include "data/photo/photo_static_data.h"
#include "ui/shell/shared_windows.h"
#include "ui/sort/filter_frames.h"

class CguiButtonCtrl;
class CguiOpenWindowCtrl;

class PhotoFilterWindowCtrl : public Component, public SharedWindow {
 public:
  using Entry = PhotoCharacteristicData;
  using EntryList = std::vector<Shared<Entry>>;
  using AndOrState = SortFilterDefine::AndOrState;
  using Category = SortFilterDefine::CharacteristicFilterCategory;
  using FilterType = SortFilterDefine::PhotoFilterType;

  using BuffFrameGUI = FilterFrames::BuffFrameGUI<Entry>;

  struct WindowGUI : FilterFrames::WindowParts {
    FilterFrames::FrameGUI frameRarity;
    FilterFrames::FrameGUI framePhotoType;
    FilterFrames::FrameGUI frameSpecial;
    FilterFrames::FrameGUI frameAlbum;
    FilterFrames::FrameGUI frameLevel;
    std::optional<BuffFrameGUI> frameBuff;
    FilterFrames::AndOrSwitch frameEffect;
    FilterFrames::AndOrSwitch frameEffectAbnormal;
    FilterType filterType{};
  };

  void Initialize();
  CguiOpenWindowCtrl& Window() const;
  bool IsWindowOpen() const override;

  // Shows the frames of the kind of list and builds the characteristic frame, lighting the named entries.
  void SetupWindow(FilterType type, const std::vector<std::string>& enableNames, AndOrState effect,
                   AndOrState abnormal);
  void SetupRarity(const std::vector<ItemDef::Rarity>& rarities);
  void SetUpPhotoType(const std::vector<PhotoDef::Type>& types);
  void SetupAlbum(const std::vector<SortFilterDefine::PhotoAlbumRegistrationStatus>& statuses);
  void SetupSpecial(bool bonus, bool limit);
  void SetAndOrButtonBuff(AndOrState state) const { winGUI_.frameEffect.Set(state); }
  void SetAndOrButtonBuffAbnormal(AndOrState state) const { winGUI_.frameEffectAbnormal.Set(state); }
  void Open() const;
  // 決定 hands the choice to the sort window; the window closes in every case.
  bool OnClickWindowButton(int index);

  std::vector<ItemDef::Rarity> GetRarityButtonstatus() const;
  std::vector<PhotoDef::Type> GetPhotoTypeButtonstatus() const;
  std::vector<SortFilterDefine::PhotoAlbumRegistrationStatus> GetPhotoAlbumButtonstatus() const;
  bool GetInvalidBonus() const;
  bool GetInvalidLimit() const;
  AndOrState GetAndORStatus() const { return winGUI_.frameEffect.State(); }
  AndOrState GetAndORStatusAbnormal() const { return winGUI_.frameEffectAbnormal.State(); }
  EntryList GetBuffConditionsDataList() const { return Chosen(Category::Conditions); }
  EntryList GetBuffTargetDataList() const { return Chosen(Category::Target); }
  EntryList GetBuffEffectDataList() const { return Chosen(Category::Effect); }
  EntryList GetBuffAbnormalDataList() const { return Chosen(Category::Abnormal); }

  void OnClickReset();

  const WindowGUI& GUI() const { return winGUI_; }

 private:
  void CreateBuffButtonFrame(const std::vector<std::string>& enableNames);
  EntryList Chosen(Category category) const;
  // Adds or takes away the entry as its button turns on or off.
  bool OnClickEntry(Category category, const Shared<Entry>& entry, int current);

  WindowGUI winGUI_;
  // The chosen entries of each group, in the order of choosing.
  std::map<Category, EntryList> buffCategoryEnableListMap_;
};

// SelPhotoAlbumCtrl: the photo album's screen: every released or registered photo of the game in a sortable grid at
// four icon sizes, each marked by its registration status; a tap opens the photo window in album mode, or, for a photo
// that must have been owned once, tells how to obtain it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "chara/photo/photo_edit_gui.h"
#include "chara/photo_album/photo_album_rules.h"
#include "chara/photo_list/sel_chara_photo_all_ctrl.h"
#include "data/sort_filter/sort_target.h"
#include "data/user/user_option_data.h"

class ExAnimator;
class SizeChangeBtnGUI;

class SelPhotoAlbumCtrl : public Component {
 public:
  using IconPhotoSet = SelPhotoEditCtrl::IconPhotoSet;
  using PhotoList = std::vector<Shared<PhotoPackData>>;

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"ScenePhotoAlbum/GUI/Prefab/GUI_PhotoAlbum", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("PhotoAlbum_Top/All/WindowAll/PhotoWindow/ScrollView");
    Ref<ExAnimator> SelCmn_AllInOut = Bind<ExAnimator>("PhotoAlbum_Top");
    SelCharaPhotoAllCtrl::SortFilterBtnGUI sortFilterBtnGUI =
        BindView<SelCharaPhotoAllCtrl::SortFilterBtnGUI>("PhotoAlbum_Top/All/WindowAll/SortFilterBtnsAll");
    Ref<Node> Btn_SizeChange = Bind("PhotoAlbum_Top/All/WindowAll/SortFilterBtnsAll/Btn_SizeChange");
    Ref<Node> Txt_None = Bind("PhotoAlbum_Top/All/WindowAll/PhotoWindow/Txt_None");
  };

  SelPhotoAlbumCtrl();
  ~SelPhotoAlbumCtrl() override;

  void Init();
  void Setup();
  // Once the album request has been answered.
  void SetupAlbumData();

  const PhotoList& Shown() const { return dispPhotoPackList; }
  PhotoAlbumRules::Status StatusOf(int photoId) const;

 private:
  void OnStartItemPhotoSelect(int index, Node& row);
  void OnUpdateItemPhotoSelect(int index, Node& row);
  void OnTouchPhotoIcon(IconPhotoCtrl& icon);
  void OnDecideSort(const SortTarget& sorted);
  int IconsPerRow() const;

  std::optional<GUI> guiData;
  PhotoList dispPhotoPackList;
  PhotoList entries_;
  SortTarget::AlbumStatusMap photoAlbumRegistStatusMap;
  UserOptionData cloneUserOptionData;
  SortFilterDefine::SortType sortType = SortFilterDefine::SortType::LEVEL;
  std::vector<IconPhotoSet> cells_;
  std::unique_ptr<SizeChangeBtnGUI> sizeChangeBtnGUI;
};

// FavoriteList: the profile's list of the owned characters, three a row, from which the player picks the favourite
// (the assistant, 助手) that the card shows in 3D. The list only tells which icon was chosen; the controller asks and
// sends.
#pragma once

#include <string>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/sort_filter/sort_filter_define.h"
#include "data/sort_filter/sort_target.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"

class CharaPackData;
class IconCharaCtrl;

// The profile's panel "Favorite".
struct FavoriteListView : View<FavoriteListView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_Menu_Profile", "Favorite"}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<ExAnimator> animation = root->Get<ExAnimator>();
  Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_FilterOnOff");
  Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_Sort");
  Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_SortUpDown");
  Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("All/WindowAll/ScrollView");
  Ref<Node> Txt_None = Bind("All/WindowAll/Txt_None");
};

namespace FavoriteRules {

// The confirmation's message: the nickname on its own line when there is one, then the question.
std::string ConfirmMessage(const std::string& nickName, const std::string& name);

}  // namespace FavoriteRules

class FavoriteList : public Tracked {
 public:
  static constexpr int kColumns = 3;

  // `onChoose` hears the character of a touched icon.
  FavoriteList(const FavoriteListView& view, Callback<void(const Shared<CharaPackData>&)> onChoose);
  FavoriteList(const FavoriteList&) = delete;
  FavoriteList& operator=(const FavoriteList&) = delete;

  // Once: the list and its sort registration.
  void Init();
  // On every visit: all owned characters, in the saved sort and filter.
  void Rebuild();
  // The icon of this character shows its current frame.
  void Redraw(int requestFavoriteCharaId);
  void SetShown(bool shown) const { baseObj_->SetActive(shown); }

  Ref<ExAnimator> favoriteAnimation;

 private:
  void OnStartCharaTop(int index, Node& row);
  void OnUpdateCharaTop(int index, Node& row);
  void OnDecide(const SortTarget& sorted);
  void ResizeScrollView(int count, int resize);

  Ref<Node> baseObj_;
  Ref<CguiButtonCtrl> Btn_FilterOnOff;
  Ref<CguiButtonCtrl> Btn_Sort;
  Ref<CguiButtonCtrl> Btn_SortUpDown;
  Ref<ReuseScroll> ScrollView;
  Ref<Node> Txt_None;
  Callback<void(const Shared<CharaPackData>&)> onChoose_;
  // The rows of the list, with the buttons made in each as it started and their icons.
  struct Row {
    Ref<Node> row;
    std::vector<Ref<Node>> cells;
    std::vector<Ref<IconCharaCtrl>> icons;
  };
  std::vector<Row> rows_;
  std::vector<Shared<CharaPackData>> dispFavoriteCharaList_;
  SortFilterDefine::SortType sortType_ = SortFilterDefine::SortType::LEVEL;
  int requestFavoriteCharaId_ = 0;
};

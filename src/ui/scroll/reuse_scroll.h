// ReuseScroll: a list of any length, drawn with a small pool of items that are moved and bound anew as it scrolls.
#pragma once

#include <deque>
#include <optional>

#include "engine/templates/template.h"
#include "ui/scroll/scroll_axis.h"

namespace ORVFW::uGUI {

// It sits beside a ScrollView. TypedGrid (typed_grid.h) spares a screen most of the calls below.
class ReuseScroll : public Component {
 public:
  using Direction = uGUI::Direction;
  using Padding = uGUI::Padding;

  // Builds the pool, in place of any earlier one, and tells onStartItem of each item. Nothing is bound until Resize or
  // Refresh is called, or the list scrolls.
  void Setup(int itemNum, int focusIndex = 0);
  void Setup(int itemNum, const Node& go, int focusIndex);
  void Setup(int itemNum, const std::vector<Ref<Node>>& goArray, int focusIndex);
  void Resize(int itemNum, int focusIndex = 0);
  void ResizeFocesNoMove(int itemNum);
  void Refresh();
  // Destroys the pool.
  void Clear();

  void Focus(int focusIndex) { FocusBetween(static_cast<float>(focusIndex)); }
  void ForceFocus(int focusIndex) { Focus(focusIndex); }
  // The item in view; a horizontal list counts it from the far end.
  int CalcCurrentFocusIndex() const;
  // Glides to the next page of a carousel.
  void NextFocusIndex(float moveTime);
  // Lengthens the content.
  void ForceSetScrollRect(float sizeDelta);
  void SetParameterByCgui(Shared<Template> item, float itemSize, float paddingStart, float paddingEnd, bool isVertical);

  // The pitch.
  float Size() const;
  void SetSize(float size);
  int ItemNum() const { return itemNum_; }
  // The index that the first item of the pool shows.
  int CurrentItemIdx() const { return currentItem_; }
  // The pool, in the order in which it is shown.
  const std::deque<Ref<Node>>& Items() const { return itemList_; }
  // The index that the item at or above a node shows.
  std::optional<int> IndexOf(const Node& node) const;
  // How many items Setup makes.
  int PoolSize() const;
  bool IsScroll() const { return isScroll_; }
  bool IsAutoScroll() const { return autoScroll_.has_value(); }
  bool IsLoop() const { return loop; }
  ui::ScrollView& RefScrollRect() const { return GetNode().Require<ui::ScrollView>(); }
  Node& ContentRoot() const { return *RefScrollRect().content; }
  // Ever more negative towards the later items.
  float AnchoredPosition() const { return -Axis().Scrolled(ContentRoot()); }
  void SetAnchoredPosition(float position) { Axis().SetScrolled(ContentRoot(), -position); }

  void InitForce();
  void OnCreate() override { InitForce(); }
  void Update() override;
  // The view coasts in its late update; without this a fast flick would show a gap.
  void LateUpdate() override { Recycle(); }

  // With the item's place in the pool.
  Event<int, Node&> onStartItem;
  // With the index of the data, which in a looping list may be negative or past the end.
  Event<int, Node&> onUpdateItem;
  Event<int> onChangeIndex;

  Shared<Template> itemTemplate;
  Direction direction = Direction::Vertical;
  // As many as the view needs, when 0.
  int reuseItemNum = 0;
  // While `size` is 0, the pitch is the template's own length and this.
  float spacing = 0;
  Padding padding;
  bool loop = false;
  FIELDS(itemTemplate, direction, reuseItemNum, size_, spacing, padding, loop);

 private:
  struct AutoScroll {
    int from = 0;
    int to = 0;
    float seconds = 0;
    float elapsed = 0;
  };

  ScrollAxis Axis() const { return direction; }
  void FocusBetween(float index);
  void SetCount(int itemNum);
  void Glide();
  void Recycle();
  void Place(Node& item, int index) const;
  bool Shows(int index) const { return loop || (index >= 0 && index < itemNum_); }
  void Bind(int position);

  float size_ = 0;
  std::deque<Ref<Node>> itemList_;
  int currentItem_ = 0;
  int itemNum_ = 0;
  int nowIndex_ = -1;
  std::optional<AutoScroll> autoScroll_;
  bool isScroll_ = true;
  bool isInit_ = false;
};

}  // namespace ORVFW::uGUI

using ORVFW::uGUI::ReuseScroll;

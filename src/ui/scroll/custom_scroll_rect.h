// CustomScrollRect: a recycling list that keeps one item in focus, glides to an item and snaps to the nearest one.
#pragma once

#include <optional>

#include "engine/templates/template.h"
#include "ui/scroll/scroll_axis.h"

// It sits beside a ScrollView.
class CustomScrollRect : public Component {
 public:
  using Direction = ORVFW::uGUI::Direction;
  using Margin = ORVFW::uGUI::Padding;

  // Builds the items anew and focuses the first. They are bound when they move, or after Refresh.
  void Initialize(int itemnum);
  // At once with `force`, otherwise by a glide. The focus is reported again even if it stays.
  void ChangeFocusItem(int index, bool force);
  // Binds every item in the next update.
  void Refresh() { requestReflesh_ = true; }

  bool IsMoving() const { return IsAutoMove() || View().velocity != Vec2(0); }
  bool IsAutoMove() const { return autoMove_.has_value(); }
  bool IsInit() const { return isInit_; }
  int ItemNum() const { return itemNum_; }
  int NowHeadIndex() const { return nowHeadIndex_; }
  int NowFocusedIndex() const { return nowFocusedIndex_; }
  // Item i shows the indices that leave the remainder i.
  const std::vector<Ref<Node>>& ItemObjectList() const { return items_; }

  void OnCreate() override;
  void Update() override;

  Event<int, Node&> onStartItem;
  Event<int, Node&> onUpdateItem;
  Event<int, Node&> onChangeFocusItem;

  Shared<Template> itemTemplate;
  int itemSize = 100;
  Direction direction = Direction::Vertical;
  // From the view's leading edge to that of the focused item.
  int focusOffset = 0;
  Margin ScrollMargin;
  bool isAutoSnap = true;
  // It snaps once it is slower than this, taking `snapSpeed` seconds for the length of an item.
  float lowLimitVelocity = 200;
  float snapSpeed = 0.2F;
  // Only lets the view scroll past its ends.
  bool isLoop = false;
  float autoMoveTime = 0.2F;
  // Draws the focused item over the others.
  bool targetMoveFront = false;
  FIELDS(itemTemplate, itemSize, direction, focusOffset, ScrollMargin, isAutoSnap, lowLimitVelocity, snapSpeed, isLoop,
         autoMoveTime, targetMoveFront);

 private:
  struct AutoMove {
    int targetIndex = 0;
    float start = 0;
    float elapsed = 0;
  };

  ORVFW::uGUI::ScrollAxis Axis() const { return direction; }
  ui::ScrollView& View() const { return GetNode().Require<ui::ScrollView>(); }
  float Scrolled() const { return Axis().Scrolled(*View().content); }
  void ScrollTo(float distance) const { Axis().SetScrolled(*View().content, distance); }
  float SlotStart(int index) const { return ScrollMargin.start + static_cast<float>(index * itemSize); }
  float FocusTarget(int index) const { return SlotStart(index) - static_cast<float>(focusOffset); }
  // An empty node that holds the room before the first item or after the last, its centre that far along.
  Node& MakeMargin(std::string name, float length, float centre);
  void Place(int item, int index);
  void UpdateView();
  void UpdateAutoMove();
  void UpdateFocus();
  void Snap();

  std::vector<Ref<Node>> items_;
  Ref<Node> endMargin_;
  std::vector<int> shownIndices_;
  std::optional<AutoMove> autoMove_;
  int itemNum_ = 0;
  int nowHeadIndex_ = -1;
  int nowFocusedIndex_ = -1;
  bool isInit_ = false;
  bool requestReflesh_ = false;
};

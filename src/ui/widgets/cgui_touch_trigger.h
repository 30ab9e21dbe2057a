// CguiTouchTrigger: gives any graphic click, press and long-press events, with a release that cannot be lost.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/pointer_event.h"

namespace ORVFW::Touch {
struct Info;
}

// A list that snaps to pages. While it is dragged, a press inside it stays open.
class PagingScroll {
 public:
  virtual ~PagingScroll() = default;
  virtual bool IsDrag() const = 0;
};

// A press raises onPressStart, perhaps onLongPressStart, then onPressEnd and, after a long one, onLongPressEnd; only a
// short one that ends normally is a click.
class CguiTouchTrigger : public Component,
                         public ui::PointerDownHandler,
                         public ui::PointerUpHandler,
                         public ui::PointerClickHandler {
 public:
  // Also makes the node's graphic catch touches.
  void AddListener(Callback<> click, Callback<> longstart = nullptr, Callback<> longend = nullptr,
                   Callback<> pressstart = nullptr, Callback<> pressend = nullptr);
  // Forgets a press under way.
  void Refresh();

  void OnCreate() override { Refresh(); }
  void Update() override;
  void OnDisable() override { Cancel(); }
  void OnPause(bool paused) override;
  void OnDestroy() override;
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void OnPointerClick(const ui::PointerEvent& event) override;

  Event<> onClickStart;
  Event<> onPressStart;
  Event<> onPressEnd;
  Event<> onLongPressStart;
  Event<> onLongPressEnd;
  // The last place of the pointer, on the screen.
  Vec2 CurrentPosition;

 private:
  void OnLongPress(const ORVFW::Touch::Info& info);
  void Release();
  void Cancel();
  void SetCatching(bool catching) const;
  bool IsScrollDragged() const;

  bool drag_ = false;
  // Frames of this press without any touch on the screen.
  int chk_ = 0;
  bool m_callEventLongPress_ = false;
  bool m_callEventPress_ = false;
  bool m_callEventClick_ = false;
};

// Hands a click, with its node, to one callback.
class ClickEventTrigger : public Component, public ui::PointerClickHandler {
 public:
  void OnPointerClick(const ui::PointerEvent& /*event*/) override { callback(GetNode()); }

  Callback<void(Node&)> callback;
};

namespace PrjUtil {
// Makes the node catch touches, and replaces the callback for its clicks.
void AddTouchEventTrigger(Node& obj, Callback<void(Node&)> callback);
void RemoveTouchEventTrigger(const Node& obj);
}  // namespace PrjUtil

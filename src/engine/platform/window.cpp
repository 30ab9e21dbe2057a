/*
 * Translates SDL's events into calls on the current world's Input, Screen and pause state. Poll
 * drains the event queue through Handle, which passes window, finger and key events on to their
 * own methods, and then brings text entry and the screen saver into line with what the world asks
 * for. Positions come in three units: window points from the mouse, drawable pixels, and the
 * screen points of Screen; Points, Pixels and ToScreen convert between them. The text events set
 * composing_, which HandleKey reads to leave keys to the input method.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/base/diagnostics.h"
#include "engine/base/numbers.h"
#include "engine/platform/desktop_opener.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace platform {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

// Both shift keys give the one Key::Shift here; kToolKeys tells them apart.
const std::map<SDL_Keycode, Key> kKeys = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},      {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift}};
// Besides the key above, for the developers' tools.
const std::map<SDL_Keycode, Key> kToolKeys = {{SDLK_LSHIFT, Key::LeftShift},
                                              {SDLK_RSHIFT, Key::RightShift},
                                              {SDLK_LALT, Key::LeftAlt},
                                              {SDLK_LGUI, Key::LeftCommand},
                                              {SDLK_i, Key::I},
                                              {SDLK_r, Key::R}};
// The left button is absent because Handle reports it as a touch.
const std::map<std::uint8_t, Key> kMouseKeys = {{SDL_BUTTON_MIDDLE, Key::MiddleButton},
                                                {SDL_BUTTON_RIGHT, Key::RightButton}};
// Looked up in place of kKeys while Ctrl is held.
const std::map<SDL_Keycode, Key> kControlKeys = {
    {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}, {SDLK_a, Key::SelectAll}};

class SdlDesktop final : public Desktop {
 public:
  std::string Clipboard() override {
    // SDL hands over a copy of the text that the caller must release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }
  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

 private:
  // SDL starts the desktop's opener with the address as its one argument; no shell sees it. It cannot tell whether the
  // opener started, so a desktop without one is told here.
  bool Browse(const std::string& url) override {
    if (!FindProgram(kDesktopOpener)) {
      LogLine(fmt::format("No browser opens {}: this desktop has no {}", url, kDesktopOpener));
      return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
  }
};

// Passes the size through so that it can run inside the initializer of surface_, which puts the
// hints in place before the window is made. Without the first one a finger would also arrive as a
// mouse press, and so count as two touches. The second lets the click that focuses the window
// reach the game too, and the third makes SDL send long compositions whole, as
// SDL_TEXTEDITING_EXT.
Vec2Int WithHints(Vec2Int size) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return size;
}

}  // namespace

Window::Window(Vec2Int size) : surface_(SdlSurface::Kind::kShown, "", WithHints(size)) {
  SDL_SetWindowMinimumSize(surface_.Handle(), kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
  // SDL can start with text input switched on; it stays off until FollowTextEntry finds a field to
  // type into.
  SDL_StopTextInput();
}

void Window::Attach(const std::string& title) {
  SDL_SetWindowTitle(surface_.Handle(), title.c_str());
  Screen::Current().SetWindowPixels(Pixels());
  Provide<Desktop>(std::make_shared<SdlDesktop>());
}

void Window::Poll() {
  // Given null, SDL_WaitEvent leaves the event in the queue, so the loop below still handles it,
  // including the one that ends the pause.
  if (World::Current().IsPaused()) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  FollowTextEntry();
  if (std::exchange(neverSleep_, Screen::Current().neverSleep) != neverSleep_) {
    neverSleep_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

void Window::Present() { SDL_GL_SwapWindow(surface_.Handle()); }

void Window::Handle(const SDL_Event& event) {
  Input& input = Input::Current();
  switch (event.type) {
    case SDL_QUIT:
      return World::Current().RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PressTouch(ToScreen(event.button.x, event.button.y));
      if (kMouseKeys.contains(event.button.button)) input.PressKey(kMouseKeys.at(event.button.button));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.ReleaseTouch(ToScreen(event.button.x, event.button.y));
      if (kMouseKeys.contains(event.button.button)) input.ReleaseKey(kMouseKeys.at(event.button.button));
      return;
    case SDL_MOUSEMOTION:
      return input.MoveTouch(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return input.TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_TEXTINPUT:
      // Finished text ends the composition, so keys go to the game again.
      composing_ = false;
      return input.Type(event.text.text);
    case SDL_TEXTEDITING:
      // An empty text means that the composition was emptied or called off.
      composing_ = event.edit.text[0] != '\0';
      return input.Compose(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      composing_ = event.editExt.text[0] != '\0';
      input.Compose(event.editExt.text);
      // The extended event owns its text on the heap and leaves the freeing to the receiver, so
      // this comes after Compose has read it.
      return SDL_free(event.editExt.text);
    default:
      return;
  }
}

void Window::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Screen::Current().SetWindowPixels(Pixels());
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The releases may go to another window, so all input is cancelled. Fingers still down are
      // forgotten, and HandleFinger ignores them until they touch anew.
      touchOfFinger_.clear();
      return Input::Current().CancelAll();
    case SDL_WINDOWEVENT_MINIMIZED:
      return World::Current().SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return World::Current().SetPaused(false);
    default:
      return;
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A touch pad reports its fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives a finger's place as a fraction of the window: 0.5 across 1920 pixels is pixel 960.
  const Vec2 position = Screen::Current().FromWindow(Vec2(finger.x, finger.y) * Vec2(Pixels()));
  if (event.type == SDL_FINGERDOWN) {
    // Takes the lowest id above the mouse's that no finger holds. With kMouseTouch + 1 and + 3 in
    // use, the next finger gets + 2.
    int id = kMouseTouch + 1;
    while (std::ranges::any_of(touchOfFinger_, [id](const auto& entry) { return entry.second == id; })) ++id;
    touchOfFinger_[finger.fingerId] = id;
    return Input::Current().PressTouch(position, id);
  }
  const auto found = touchOfFinger_.find(finger.fingerId);
  // The finger went down before the focus was lost, or its press was never seen.
  if (found == touchOfFinger_.end()) return;
  if (event.type == SDL_FINGERMOTION) return Input::Current().MoveTouch(position, found->second);
  Input::Current().ReleaseTouch(position, found->second);
  touchOfFinger_.erase(found);
}

void Window::HandleKey(const SDL_Event& event) {
  const SDL_Keysym& symbol = event.key.keysym;
  const bool isDown = event.type == SDL_KEYDOWN;
  // Sent in addition to the ordinary key: the left shift presses LeftShift here and Shift further
  // down.
  if (const auto tool = kToolKeys.find(symbol.sym); tool != kToolKeys.end() && !composing_) {
    if (isDown && !event.key.repeat) Input::Current().PressKey(tool->second);
    if (!isDown) Input::Current().ReleaseKey(tool->second);
  }
  // A release counts as the shortcut's even without Ctrl, since Ctrl may be let go first;
  // otherwise Copy would stay pressed after Ctrl+C. A plain C is in neither case a key of kKeys,
  // and reaches the game as typed text.
  const bool isShortcut = kControlKeys.contains(symbol.sym) && (!isDown || (symbol.mod & KMOD_CTRL) != 0);
  const auto& keys = isShortcut ? kControlKeys : kKeys;
  const auto found = keys.find(symbol.sym);
  if (found == keys.end()) return;
  const Key key = found->second;
  // Releases go out before the check for composing, so a key pressed earlier cannot stick when a
  // composition begins.
  if (!isDown) return Input::Current().ReleaseKey(key);
  // Keys belong to the input method while it composes, and holding Escape must not back out of screen after screen.
  if (composing_ || (event.key.repeat && (key == Key::Back || key == Key::Enter))) return;
  Input::Current().PressKey(key);
}

void Window::FollowTextEntry() {
  const std::optional<Rect>& area = Input::Current().TextEntryArea();
  // Poll calls this each time, but SDL hears of it only when the area has changed.
  if (std::exchange(textArea_, area) == area) return;
  if (!area) {
    // With text input stopped, no further event may come to clear this, and keys would stay
    // blocked.
    composing_ = false;
    return SDL_StopTextInput();
  }
  const Vec2 scale = Vec2(Points()) / Vec2(Pixels());
  // The area's y grows upward and the window's downward, so the upper left corner comes from the
  // area's Max().y and the lower right from its y. SDL wants points, hence the scale: 800 points
  // over 1600 pixels gives 0.5.
  const Vec2 corner = Screen::Current().ToWindow({area->x, area->Max().y}) * scale;
  const Vec2 size = Screen::Current().ToWindow({area->Max().x, area->y}) * scale - corner;
  const SDL_Rect rect{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  SDL_SetTextInputRect(&rect);
}

// At least 1 each way, because ToScreen divides by it.
Vec2Int Window::Points() const {
  Vec2Int size;
  SDL_GetWindowSize(surface_.Handle(), &size.x, &size.y);
  return glm::max(size, Vec2Int(1));
}

Vec2Int Window::Pixels() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(surface_.Handle(), &size.x, &size.y);
  return glm::max(size, Vec2Int(1));
}

// Aims at the middle of the point. With 800 points over 1600 pixels, x = 10 becomes (10 + 0.5) *
// 1600 / 800 = pixel 21.
Vec2 Window::ToScreen(int x, int y) const {
  return Screen::Current().FromWindow((Vec2(x, y) + 0.5F) * Vec2(Pixels()) / Vec2(Points()));
}

}  // namespace platform

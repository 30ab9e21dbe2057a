/*
 * Moves a camera round a focus node that becomes its parent, so that shifting or turning the focus
 * carries the camera along. Each frame handles the keys, then the wheel, then the pointer's
 * movement since the last frame. The held buttons and modifiers are reduced to one kind of drag,
 * which acts on the focus node or on the model. OnStart has to come first, as it provides the
 * focus node and records the pose for a reset.
 */
#include "debug/overlays/debug_camera.h"

#include <array>

#include <imgui.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(DebugCamera);

namespace {

using platform::Input;
using platform::Key;

// Shorter offsets would put the camera onto the focus.
constexpr float kNearestZoom = 0.01F;
// Pan and rotate skip a frame in which the pointer has rested.
constexpr float kLeastDrag = 0.00001F;
// A hundred pixels of drag move the focus by one unit.
constexpr float kPixelsPerUnit = -100;

// The offsets count from the right and bottom edges: a box 300 wide placed 310 from the right
// leaves a margin of 10, and 160 high placed 180 from the bottom leaves 20.
constexpr float kBoxWidth = 300;
constexpr float kBoxHeight = 160;
constexpr float kBoxRight = 310;
constexpr float kBoxBottom = 180;
constexpr float kLabelRight = 300;
constexpr float kTitleInset = 100;

// fromBottom runs from the screen's lower edge up to the top of the text, so a larger number
// stands higher.
struct HelpLine {
  float fromBottom;
  const char* text;
};
constexpr std::array kHelp = {HelpLine{160, "Iキー / ヘルプ表示非表示"}, HelpLine{140, "ホイールドラッグ / 平行移動"},
                              HelpLine{120, "ホイール回転     / 拡大縮小"}, HelpLine{100, "右ドラッグ　　　 / 回転"},
                              HelpLine{80, "Rキー　　　 / カメラリセット"}};
// These rows lie below the last one of kHelp at 80, so the box keeps its size with or without a
// model.
constexpr std::array kModelHelp = {HelpLine{60, "L Shift + 右ドラッグ / モデル横回転"},
                                   HelpLine{40, "R Shift + 右ドラッグ / モデル縦回転"}};

// The left button arrives as a touch, while the middle and right ones are keys. A touch that has
// ended may still be listed, hence the IsOver test.
bool LeftHeld() {
  const auto& touches = Input::Current().Touches();
  return std::ranges::any_of(
      touches, [](const platform::Touch& touch) { return touch.id == platform::kMouseTouch && !touch.IsOver(); });
}

bool LeftWentDown() {
  return std::ranges::any_of(Input::Current().Touches(), [](const platform::Touch& touch) {
    return touch.id == platform::kMouseTouch && touch.phase == platform::TouchPhase::Began;
  });
}

Vec3 MousePosition() {
  const Vec2 pointer = Input::Current().PointerPosition();
  return {pointer.x, pointer.y, 0};
}

}  // namespace

// Left goes before middle and middle before right, even when the result is None: holding left
// without Alt blocks a right drag. With both Shift keys held, the left one decides.
DebugCamera::Drag DebugCamera::ChooseDrag(const Held& held, bool enableMiddle) {
  if (held.left) {
    if (held.leftAlt && held.leftCommand) return Drag::Pan;
    return held.leftAlt ? Drag::Rotate : Drag::None;
  }
  if (held.middle) return enableMiddle ? Drag::Pan : Drag::None;
  if (held.right) {
    if (held.leftShift) return Drag::ModelYaw;
    if (held.rightShift) return Drag::ModelPitch;
    return Drag::Rotate;
  }
  return Drag::None;
}

// Scales the camera's offset from the focus by 1 + wheel: from 10 units away, 0.1 leads to 11 and
// -0.1 to 9. A wheel of -1 would leave no offset, so there is no result and the camera stays.
std::optional<Vec3> DebugCamera::Zoomed(Vec3 camera, Vec3 focus, float wheel) {
  const Vec3 offset = (camera - focus) * (1 + wheel);
  if (glm::length(offset) <= kNearestZoom) return std::nullopt;
  return focus + offset;
}

void DebugCamera::setupFocusObject(const std::string& name) {
  // Beside the camera, so that the focus goes with the scene that holds both.
  Node& made = Node::Create(name, GetNode().Parent());
  // Placed first, since LookAt aims from where the node stands.
  made.SetPosition(focus);
  made.LookAt(GetNode().Position());
  focusObj = &made;
}

void DebugCamera::OnStart() {
  if (!focusObj) setupFocusObject("CameraFocusObject");
  // Keeps the camera's place in the world; only its local values become relative to the focus.
  GetNode().SetParent(focusObj, Keep::kWorld);
  GetNode().LookAt(focus);
  resetFocus = focus;
  resetFocusPostion = focusObj->Position();
  // Taken after the change of parent, because CameraReset puts back a position relative to the
  // focus.
  resetPostion = GetNode().LocalPosition();
  resetFocusRotation = focusObj->LocalRotation();
}

void DebugCamera::Update() {
  keyEvent();
  mouseEvent();
}

void DebugCamera::keyEvent() {
  const Input& input = Input::Current();
  if (input.WasPressed(Key::R)) CameraReset();
  if (input.WasPressed(Key::I)) showInstWindow = !showInstWindow;
}

void DebugCamera::mouseEvent() {
  const Input& input = Input::Current();
  if (const float wheel = input.Wheel(); wheel != 0) mouseWheelEvent(wheel);
  if (LeftWentDown() || input.WasPressed(Key::MiddleButton) || input.WasPressed(Key::RightButton)) {
    // Makes the movement zero in the frame of the press, so a drag starts where the button went
    // down.
    oldPos = MousePosition();
  }
  mouseDragEvent(MousePosition());
}

void DebugCamera::mouseWheelEvent(float delta) {
  // The middle button's switch turns off the zoom as well as the middle drag.
  if (!enableMouseButtonDownMiddle) return;
  if (const std::optional<Vec3> place = Zoomed(GetNode().Position(), focus, delta)) GetNode().SetPosition(*place);
}

void DebugCamera::mouseDragEvent(Vec3 mousePosition) {
  const Input& input = Input::Current();
  const Vec3 d = mousePosition - oldPos;
  const Held held{.left = LeftHeld(),
                  .middle = input.IsHeld(Key::MiddleButton),
                  .right = input.IsHeld(Key::RightButton),
                  .leftAlt = input.IsHeld(Key::LeftAlt),
                  .leftCommand = input.IsHeld(Key::LeftCommand),
                  .leftShift = input.IsHeld(Key::LeftShift),
                  .rightShift = input.IsHeld(Key::RightShift)};
  const bool moved = glm::length(d) > kLeastDrag;
  switch (ChooseDrag(held, enableMouseButtonDownMiddle)) {
    case Drag::Pan:
      if (moved) cameraTranslate(d.x / kPixelsPerUnit, d.y / kPixelsPerUnit, d.z / kPixelsPerUnit);
      break;
    case Drag::Rotate:
      // Vertical movement turns about x and horizontal about y, hence the swapped order.
      if (moved) cameraRotate(d.y, d.x, 0);
      break;
    case Drag::ModelYaw:
      // Needs no test for movement, as a resting pointer adds zero angles.
      modelRotate(0, d.x, 0);
      break;
    case Drag::ModelPitch:
      modelRotate(d.y, 0, 0);
      break;
    case Drag::None:
      break;
  }
  // Updated without a held button too, so the difference is one frame's movement and not the whole
  // drag.
  oldPos = mousePosition;
}

// A drag of 100 pixels in x arrives as -1 and is negated again, so the focus moves one unit along
// its Right. In y there is no second negation, and 100 pixels move it one unit against its Up.
void DebugCamera::cameraTranslate(float x, float y, float /*z*/) {
  Node& node = *focusObj;
  node.SetPosition(node.Position() + node.Right() * -x);
  node.SetPosition(node.Position() + node.Up() * y);
  // The next zoom scales about this point, so it must follow the node.
  focus = node.Position();
}

void DebugCamera::cameraRotate(float x, float y, float z) {
  focusObj->SetLocalEuler(focusObj->LocalEuler() + Vec3(x, y, z));
}

void DebugCamera::modelRotate(float x, float y, float z) {
  if (modelObj) modelObj->SetLocalEuler(modelObj->LocalEuler() + Vec3(x, y, z));
}

// The camera's own rotation needs no restoring, since the drags turn only its parent. A turned
// model stays as it is.
void DebugCamera::CameraReset() {
  focus = resetFocus;
  focusObj->SetPosition(resetFocusPostion);
  GetNode().SetLocalPosition(resetPostion);
  focusObj->SetLocalRotation(resetFocusRotation);
}

void DebugCamera::OnGui() {
  if (!showInstWindow) return;
  const Vec2 screen = platform::Screen::Current().Size();
  // Set each frame, so the box keeps to its corner when the screen's size changes.
  ImGui::SetNextWindowPos({screen.x - kBoxRight, screen.y - kBoxBottom});
  ImGui::SetNextWindowSize({kBoxWidth, kBoxHeight});
  // The title is the box's own first line, as the labels below keep to their places.
  ImGui::Begin("Camera Operations", nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoSavedSettings);
  ImGui::SetCursorScreenPos({screen.x - kBoxRight + kTitleInset, screen.y - kBoxBottom});
  ImGui::TextUnformatted("Camera Operations");
  // Each line keeps to its own 30-pixel row, from the bottom of the screen up.
  const auto label = [&](const HelpLine& line) {
    ImGui::SetCursorScreenPos({screen.x - kLabelRight, screen.y - line.fromBottom});
    ImGui::TextUnformatted(line.text);
  };
  for (const HelpLine& line : kHelp) label(line);
  if (modelObj) {
    for (const HelpLine& line : kModelHelp) label(line);
  }
  ImGui::End();
}

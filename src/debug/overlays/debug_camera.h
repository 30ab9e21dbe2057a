// DebugCamera: makes a camera orbit a focus point by mouse and keys, for looking at models, with a help box.
#pragma once

#include <optional>

#include "engine/base/enums.h"
#include "engine/base/geometry.h"
#include "engine/ui/dev_gui.h"

class DebugCamera final : public ui::DevGui {
 public:
  MEMBER_ENUM(Drag, None, Pan, Rotate, ModelYaw, ModelPitch);

  // What the mouse and keys held in this frame ask of a drag; exactly one branch, the left button first.
  struct Held {
    bool left = false;
    bool middle = false;
    bool right = false;
    bool leftAlt = false;
    bool leftCommand = false;
    bool leftShift = false;
    bool rightShift = false;
  };
  static Drag ChooseDrag(const Held& held, bool enableMiddle);
  // Where the wheel puts the camera, or nothing when it would come too near the focus.
  static std::optional<Vec3> Zoomed(Vec3 camera, Vec3 focus, float wheel);

  void OnStart() override;
  void Update() override;
  void OnGui() override;

  void setupFocusObject(const std::string& name);
  void keyEvent();
  void mouseEvent();
  void mouseWheelEvent(float delta);
  void mouseDragEvent(Vec3 mousePosition);
  void cameraTranslate(float x, float y, float z);
  void cameraRotate(float x, float y, float z);
  void modelRotate(float x, float y, float z);
  void CameraReset();

  Vec3 focus{};
  Ref<Node> focusObj;
  bool showInstWindow = false;
  Ref<Node> modelObj;
  bool enableMouseButtonDownMiddle = true;
  FIELDS(focus, focusObj, showInstWindow, modelObj, enableMouseButtonDownMiddle);

  Vec3 oldPos{};
  Vec3 resetFocus{};
  Vec3 resetFocusPostion{};
  Vec3 resetPostion{};
  Quat resetFocusRotation{};
};

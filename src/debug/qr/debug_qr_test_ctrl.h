// DebugQrTestCtrl: a panel that shows the plain QR code of one test photo card.
#pragma once

#include "engine/scene/component.h"

class CguiRawImageCtrl;
class QrCodeEncoder;

class DebugQrTestCtrl final : public Component {
 public:
  static constexpr int kTestPhotoId = 123;

  void OnStart() override;
  // Encodes the test card and shows it.
  void Setup();

  Ref<QrCodeEncoder> encoder;
  Ref<CguiRawImageCtrl> dispRawImage;
  FIELDS(dispRawImage);
};

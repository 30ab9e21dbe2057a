/*
 * Shows the code of one fixed photo card when its button is clicked. OnStart takes the shared
 * encoder, or adds one to this node if there is none, and Setup encodes through it and hands its
 * texture to the image. Whether the code is enciphered depends on the encoder's options at that
 * moment.
 */
#include "debug/qr/debug_qr_test_ctrl.h"

#include "data/qr_code_def.h"
#include "debug/qr/qr_code_encoder.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

REGISTER_COMPONENT(DebugQrTestCtrl);

namespace {

// The tool's own button, which a debug layout may leave out.
struct SetupButtonView : View<SetupButtonView> {
  static constexpr ViewPlace kPlaces[] = {{"prefab/DebugQrTestCtrl", ""}};
  using View::View;
  Ref<CguiButtonCtrl> button = BindOptional<CguiButtonCtrl>("Btn_Setup");
};

}  // namespace

void DebugQrTestCtrl::OnStart() {
  encoder = QrCodeEncoder::Instance();
  if (!encoder) encoder = &GetNode().Add<QrCodeEncoder>();
  const Ref<CguiButtonCtrl> button = SetupButtonView(GetNode()).button;
  if (button) button->AddOnClickListener({this, [this] { Setup(); }});
}

void DebugQrTestCtrl::Setup() {
  if (!encoder) return;
  // The second argument asks for the changed version of the photo, like isChange in DebugQrPhoto.
  encoder->Encode(QRCodeDef::QRMobileCard::CreateByteData(kTestPhotoId, true));
  if (dispRawImage) dispRawImage->SetTexture(encoder->QrTexture());
}

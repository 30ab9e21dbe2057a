// DebugQrPhoto: writes the QR picture of every photo and changed photo that the picture folder lacks, one a frame step.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class CguiTextCtrl;
class CguiRawImageCtrl;
class ImageCapture;
class QrCodeEncoder;

class DebugQrPhoto final : public Component {
 public:
  // Day 0 of a card's print date.
  static inline const DateTime StandardDate = DateTime::Of(2019, 1, 1);

  // The developer file's lines: each ends at CR LF, and a backslash escapes n, r and t (and drops anything else).
  // Each byte is the character of its code.
  static std::vector<std::string> SplitLines(std::string_view bytes);

  // Every photo master whose picture (false) or changed picture (true) is missing.
  void MakePhotoList();

  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  // From the build's settings; a test may point them elsewhere.
  std::string QrPath;
  std::string qrCodeFile;

  int step = 0;
  Ref<CguiTextCtrl> nam;
  Ref<CguiRawImageCtrl> img;
  Rect rect;
  Ref<ImageCapture> capture;
  Ref<QrCodeEncoder> encoder;
  std::optional<std::vector<std::pair<int, bool>>> photo;
  std::string path;

 private:
  // False when the developer file does not hold the three lines.
  bool SetupEncoder();
  void Step();
  std::string PicturePath(int photoId, bool isChange) const;
};

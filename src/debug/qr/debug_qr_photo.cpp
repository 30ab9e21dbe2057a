/*
 * Exports the missing QR pictures by showing each code on a panel and capturing it from the
 * screen. A click on the button fills the list of photos to do, which is what sets Update to work.
 * Update finds the widgets, sets up the shared encoder once from the developer file and then runs
 * one Step a frame. Step keeps its place in a counter and takes the front entry of the list
 * through encoding, capture and writing. An entry leaves the list only after its file has been
 * written.
 */
#include "debug/qr/debug_qr_photo.h"

#include <filesystem>

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/qr_code_def.h"
#include "debug/debug_tool_settings.h"
#include "debug/qr/qr_code_encoder.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/view.h"
#include "render/camera/image_capture.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

REGISTER_COMPONENT(DebugQrPhoto);

namespace {

// The panel's button that starts the export, beside the tool; a debug layout may leave it out.
struct MakeListButtonView : View<MakeListButtonView> {
  static constexpr ViewPlace kPlaces[] = {{"prefab/DebugQrPhoto", ""}};
  using View::View;
  Ref<CguiButtonCtrl> button = BindOptional<CguiButtonCtrl>("Btn_MakeList");
};

constexpr int kDeveloperLines = 3;
// Base counts: the header bytes that MakePayload draws add up to 15 iterations and up to 3 rounds.
constexpr int kIterationCount = 1000;
constexpr int kStretchCount = 3;
// The shown name leaves out "qr_photo_".
constexpr std::size_t kShownNameFrom = 9;

// The values of the step counter. After Write it stands at 3, which Step turns back to 0, so a
// picture takes at least four frames.
enum class PhotoStep : std::uint8_t { Encode, Capture, Write };

// A character of code 0 to 255, in UTF-8.
void AppendCode(std::string& text, unsigned char code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
    return;
  }
  // Codes from 0x80 take two bytes: 0xE9 becomes 0xC3 0xA9.
  text += static_cast<char>(0xC0 | (code >> 6));
  text += static_cast<char>(0x80 | (code & 0x3F));
}

// What the cards keep of a text of codes up to 255: ASCII, and "?" for the rest.
std::string AsciiOf(std::string_view utf8) {
  std::string ascii;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto code = static_cast<unsigned char>(utf8[i]);
    if (code < 0x80) {
      ascii += static_cast<char>(code);
    } else {
      // The continuation bytes are skipped with their lead byte, so one character gives one "?"
      // and the characters after it keep their positions.
      ascii += '?';
      while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
    }
  }
  return ascii;
}

QrCodeUtil::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

std::vector<std::string> DebugQrPhoto::SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char byte = bytes[i];
    const bool hasNext = i + 1 < bytes.size();
    // Only the pair ends a line; a lone CR or LF falls through to the last branch and stays in the
    // text.
    if (byte == '\r' && hasNext && bytes[i + 1] == '\n') {
      lines.push_back(std::exchange(line, {}));
      ++i;
    } else if (byte == '\\') {
      // A backslash as the last byte has nothing to escape and is dropped.
      if (!hasNext) continue;
      const char escaped = bytes[++i];
      if (escaped == 'n') line += '\n';
      if (escaped == 'r') line += '\r';
      if (escaped == 't') line += '\t';
    } else {
      AppendCode(line, static_cast<unsigned char>(byte));
    }
  }
  // A file that ends in CR LF gets no extra empty line, while a last line without an ending still
  // counts.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void DebugQrPhoto::OnCreate() {
  QrPath = DebugTools().qrPhotoFolder;
  qrCodeFile = DebugTools().qrCodeFile;
}

void DebugQrPhoto::OnStart() {
  const Ref<Node> parent = GetNode().Parent();
  const Ref<CguiButtonCtrl> button = parent ? MakeListButtonView(*parent).button : nullptr;
  if (button) button->AddOnClickListener({this, [this] { MakePhotoList(); }});
}

std::string DebugQrPhoto::PicturePath(int photoId, bool isChange) const {
  const Shared<PhotoStaticData> data = DataManager::DmPhoto().GetPhotoStaticData(photoId);
  // The folder is joined without a separator, so QrPath must end in one. The id must be one the
  // photo master holds; MakePhotoList takes its ids from there.
  return QrPath + data->GetQrImageName() + (isChange ? "_2" : "") + ".png";
}

void DebugQrPhoto::MakePhotoList() {
  // Even an empty list counts as a request: Update goes on to Step, which shows "END". A new click
  // replaces the earlier list.
  photo.emplace();
  // Opened on its own, the tool has no master data and nothing to write.
  if (!DataManager::Instance()) return;
  for (const auto& [id, data] : DataManager::DmPhoto().GetPhotoStaticMap()) {
    for (const bool isChange : {false, true}) {
      // Pictures already on disk are left out, so an export that was broken off goes on where it
      // stopped.
      if (!std::filesystem::exists(PicturePath(id, isChange))) photo->emplace_back(id, isChange);
    }
  }
}

bool DebugQrPhoto::SetupEncoder() {
  const std::optional<std::string> file = ReadFile(qrCodeFile);
  const std::vector<std::string> lines = file ? SplitLines(*file) : std::vector<std::string>{};
  // Checked before the encoder is touched, so on a failure it stays null and the next request
  // reads the file again.
  if (std::ssize(lines) != kDeveloperLines) return false;
  // There is one encoder; a second would take this node down with it.
  encoder = QrCodeEncoder::Instance();
  if (!encoder) encoder = &GetNode().Add<QrCodeEncoder>();
  QrCodeEncoder::EncodeOptions& options = encoder->Options();
  // The file's lines are password, salt and card id in this order. SplitLines has made two bytes
  // of each byte from 0x80 up, and the salt takes both. The whole record is replaced, which also
  // holds for other users of the shared encoder.
  options = {.Encrypt = true,
             .DisplayTexture = false,
             .DisplayDebug = false,
             .Password = lines[0],
             .Salt = BytesOf(lines[1]),
             .IsHeaderSalt = true,
             .IterationCount = kIterationCount,
             .StretchCount = kStretchCount};
  QRCodeDef::QRCardGameIDInfo info;
  const std::string cardId = AsciiOf(lines[2]);
  // A longer id is cut to the field; a shorter one leaves the remaining bytes at their initial
  // values.
  for (std::size_t i = 0; i < info.CardID.size() && i < cardId.size(); ++i) {
    info.CardID[i] = static_cast<std::uint8_t>(cardId[i]);
  }
  // Whole days since StandardDate, so the day after it gives 1.
  info.PrintDate = static_cast<std::uint16_t>((Clock::Current().LocalNow() - StandardDate).Days());
  info.GameVersion = 0;
  const auto header = info.ToBytes();
  options.Header.assign(header.begin(), header.end());
  return true;
}

void DebugQrPhoto::Update() {
  Node* parent = GetNode().RawParent();
  const Node& panel = parent != nullptr ? *parent : GetNode();
  if (!nam) {
    nam = panel.GetInChildren<CguiTextCtrl>();
    if (nam) nam->SetText("START");
  }
  if (!photo) return;
  if (!img) {
    img = panel.GetInChildren<CguiRawImageCtrl>();
    if (!img) return;
    // Measured once, when the image is found; a later move of the image is not followed.
    rect = ui::ScreenRect(img->GetNode());
    const Ref<gfx::Camera> camera = panel.GetInChildren<gfx::Camera>();
    if (camera) capture = &camera->GetNode().GetOrAdd<ImageCapture>();
  }
  if (!encoder && !SetupEncoder()) {
    // Drops the request, or the file would be read again in every frame; the next click makes a
    // new one.
    photo.reset();
    return;
  }
  Step();
}

void DebugQrPhoto::Step() {
  switch (static_cast<PhotoStep>(step)) {
    case PhotoStep::Encode: {
      // The counter stays at 0 here, so a later click starts with the encoding of its first entry.
      if (photo->empty()) {
        if (nam) nam->SetText("END");
        return;
      }
      const auto [id, isChange] = photo->front();
      path = PicturePath(id, isChange);
      const std::string name = std::filesystem::path(path).stem().string();
      // A stem of "qr_photo_12_2" is shown as "12_2". The length check matters because substr
      // throws when its start lies beyond the end.
      if (nam) nam->SetText(name.size() > kShownNameFrom ? name.substr(kShownNameFrom) : std::string());
      encoder->Encode(QRCodeDef::QRMobileCard::CreateByteData(id, isChange));
      img->SetTexture(encoder->QrTexture());
      break;
    }
    case PhotoStep::Capture: {
      const Vec2Int screen = platform::Screen::Current().Size();
      // This runs an Update later than SetTexture, because the capture takes what the screen shows
      // inside the image's rect.
      if (capture) capture->capture(rect, screen.x, screen.y);
      break;
    }
    case PhotoStep::Write:
      // Returning without advancing the counter makes this step wait until the capture has
      // delivered its data.
      if (!capture || !capture->data) return;
      WriteFile(path, *capture->data);
      // Cleared so that the next entry's Write waits for its own capture instead of taking this
      // one.
      capture->data.reset();
      photo->erase(photo->begin());
      break;
    default:
      step = 0;
      return;
  }
  ++step;
}

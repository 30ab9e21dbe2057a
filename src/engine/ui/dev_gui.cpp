/*
 * Runs Dear ImGui for the developer tools of a world and draws the result over everything else.
 * Enabled DevGui components put themselves on the list of one DevGuiLayer. In the layout phase its
 * RunPass feeds ImGui the input, calls each running tool and renders to draw lists; the display
 * later calls Collect and Draw, which send those lists to the device. ImGui counts y from the top
 * and the engine from the bottom, so positions are turned over for the pointer, the vertices and
 * the clip rectangles.
 */
#include "engine/ui/dev_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/base/frame_time.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/service.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/ui/font.h"

namespace ui {
namespace {

using platform::Key;

// The engine has keys for the editing commands, not for their letters, so Copy stands for C, Cut
// for X, Paste for V and SelectAll for A. FeedInput reports Ctrl as held along with them, which
// completes the shortcut.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},     {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},  {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},     {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter}, {ImGuiKey_Escape, Key::Back},    {ImGuiKey_C, Key::Copy},
    {ImGuiKey_X, Key::Cut},       {ImGuiKey_V, Key::Paste},        {ImGuiKey_A, Key::SelectAll}};

// With a screen height of 720, a vertex at y 20 from the top lands at 700 from the bottom. The
// vertex stage also multiplies the colour by its alpha.
const gfx::Shader kDevGuiShader({.name = "dev gui",
                                 .vertex = R"(
uniform mat4 uViewProjection;
uniform float uScreenHeight;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  gl_Position = uViewProjection * vec4(aPosition.x, uScreenHeight - aPosition.y, 0.0, 1.0);
})",
                                 .fragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; })",
                                 .state = gfx::kPaintOver});

class DevGuiLayer final : public Tracked, public gfx::Drawable {
 public:
  DevGuiLayer() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a file.
    io.IniFilename = nullptr;
    // KeyMap tells ImGui which slot of KeysDown belongs to a key. The slots are the engine's own
    // key values, and FeedInput must fill the same ones.
    for (const auto& [imguiKey, key] : kKeys) io.KeyMap[imguiKey] = ToInt(key);
    io.ClipboardUserData = &clipboard_;
    io.SetClipboardTextFn = [](void*, const char* text) { platform::Service<platform::Desktop>().SetClipboard(text); };
    io.GetClipboardTextFn = [](void* held) {
      // ImGui gets a bare pointer, so the text is kept in `clipboard_`, which outlives this call.
      return (*static_cast<std::string*>(held) = platform::Service<platform::Desktop>().Clipboard()).c_str();
    };
    // The font atlas must be built before the first NewFrame.
    LoadFont(*io.Fonts);
    gfx::Display::Get().Add(*this);
    World::Current().On(FramePhase::kLayout).Add(this, &DevGuiLayer::RunPass);
  }
  DevGuiLayer(const DevGuiLayer&) = delete;
  DevGuiLayer& operator=(const DevGuiLayer&) = delete;
  ~DevGuiLayer() {
    gfx::Display::Get().Remove(*this);
    ImGui::DestroyContext(context_);
  }

  void Collect(const gfx::View& view, std::vector<gfx::DrawItem>& items) override {
    // Only the view without a camera takes the layer, at the highest order, which puts it above
    // the canvases there. While `shown_` is false there may be no draw data for Draw to use.
    if (!view.camera && shown_) items.push_back({.drawable = this, .sortingOrder = std::numeric_limits<int>::max()});
  }

  void Draw(const gfx::View& view, int /*part*/) override {
    using Type = gfx::VertexField::Type;
    static constexpr gfx::VertexField kFields[] = {
        {gfx::Attribute::kPosition, 2, Type::kFloat, offsetof(ImDrawVert, pos)},
        {gfx::Attribute::kUv, 2, Type::kFloat, offsetof(ImDrawVert, uv)},
        {gfx::Attribute::kColor, 4, Type::kByte, offsetof(ImDrawVert, col)}};
    const ImDrawData& data = *ImGui::GetDrawData();
    const gfx::Program& program = kDevGuiShader.Use();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uScreenHeight", data.DisplaySize.y);
    gfx::SetDrawState(gfx::kPaintOver);
    // From logical units to pixels: a view 1440 pixels high on a screen of 720 gives 2.
    const float scale = static_cast<float>(view.pixels.size.y) / data.DisplaySize.y;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
      buffer_.SetVertices<ImDrawVert>({list->VtxBuffer.begin(), list->VtxBuffer.end()}, kFields);
      buffer_.SetIndices(std::vector<std::uint32_t>(list->IdxBuffer.begin(), list->IdxBuffer.end()));
      for (const ImDrawCmd& command : list->CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        // A clip rectangle holds left, top, right and bottom. With a height of 720 and a scale of
        // 2, a clip from 100 to 300 starts at (720 - 300) * 2 = 840 and is 400 high.
        gfx::SetScissor(
            {Vec2(clip.x, data.DisplaySize.y - clip.w) * scale, Vec2(clip.z - clip.x, clip.w - clip.y) * scale});
        // LoadFont stores a texture pointer as the id, so a tool that shows a picture of its own
        // must pass a gfx::Texture pointer too.
        static_cast<gfx::Texture*>(command.TextureId)->Bind(0);
        buffer_.Draw(static_cast<int>(command.IdxOffset), static_cast<int>(command.ElemCount));
      }
    }
    // Gives the whole view back to whatever is drawn next.
    gfx::SetScissor(view.pixels);
  }

  std::vector<Ref<DevGui>> tools;

 private:
  void LoadFont(ImFontAtlas& fonts) {
    ImFontConfig config;
    config.FontNo = Font::kFaceIndex;
    // The full Chinese range has thousands of letters; a single sample across keeps their texture
    // smaller.
    config.OversampleH = 1;
    // Checked first because ImGui answers a missing font file with an assertion, not an error that
    // can be caught.
    if (!std::filesystem::exists(Font::File(true))) Fail("cannot open {}", Font::File(true));
    fonts.AddFontFromFileTTF(Font::File(true), DevGui::kFontSize, &config, fonts.GetGlyphRangesChineseFull());
    unsigned char* coverage = nullptr;
    Vec2Int size;
    // This call builds the atlas. The pixels still belong to it, so they are copied into the
    // texture before ClearTexData frees them.
    fonts.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    letters_ = MakeShared<gfx::Texture>(gfx::Picture{size, 1, {coverage, coverage + std::ptrdiff_t{size.x} * size.y}});
    fonts.SetTexID(letters_.Get());
    fonts.ClearTexData();
  }

  static void FeedInput(ImGuiIO& io) {
    const platform::Input& input = platform::Input::Current();
    const Vec2 screen = platform::Screen::Current().Size();
    constexpr float kShortestFrame = 1e-4F;
    io.DisplaySize = {screen.x, screen.y};
    // ImGui demands a time step above zero, which a frame without measurable time would not give.
    io.DeltaTime = std::max(FrameTime::UnscaledDelta(), kShortestFrame);
    io.MousePos = {input.PointerPosition().x, screen.y - input.PointerPosition().y};
    // Only the first touch acts as the mouse button.
    io.MouseDown[0] = !input.Touches().empty() && !input.Touches().front().IsOver();
    io.MouseWheel = input.Wheel();
    io.KeyShift = input.IsHeld(Key::Shift);
    io.KeyCtrl = std::ranges::any_of(std::array{Key::Copy, Key::Cut, Key::Paste, Key::SelectAll},
                                     [&](Key key) { return input.IsHeld(key); });
    for (const auto& [imguiKey, key] : kKeys) io.KeysDown[ToInt(key)] = input.IsHeld(key);
    io.AddInputCharactersUTF8(input.TypedText().c_str());
  }

  void RunPass() {
    shown_ = !tools.empty();
    if (shown_) {
      FeedInput(ImGui::GetIO());
      ImGui::NewFrame();
      // Goes through a copy, since a tool may enable or disable others in OnGui and so change the
      // list.
      for (const Ref<DevGui>& held : std::vector(tools)) {
        DevGui* tool = held.Get();
        // An earlier tool in this same pass may have destroyed or stopped this one.
        if (!tool || !tool->IsRunning()) continue;
        // A tool that throws leaves its windows open, which ImGui would answer by aborting.
        if (!Guarded([&] { tool->OnGui(); }, [&] { return tool->Describe(); }))
          ImGui::ErrorCheckEndFrameRecover(nullptr);
      }
      ImGui::Render();
    }
    // False as soon as no tool is left, so that closing the last one also ends its text entry.
    const bool typing = shown_ && ImGui::GetIO().WantTextInput;
    // Text entry begins or ends only when the wish changes, not in every frame.
    if (std::exchange(typing_, typing) == typing) return;
    platform::Input& input = platform::Input::Current();
    typing ? input.BeginTextEntry(Rect::Between(input.PointerPosition(), input.PointerPosition()))
           : input.EndTextEntry();
  }

  ImGuiContext* context_;
  // ImGui holds only a bare pointer to this texture, so the layer keeps it alive.
  Shared<gfx::Texture> letters_;
  gfx::TriangleBuffer buffer_;
  std::string clipboard_;
  bool shown_ = false;
  bool typing_ = false;
};

}  // namespace

void DevGui::OnEnable() { World::System<DevGuiLayer>().tools.emplace_back(this); }

void DevGui::OnDisable() { RemoveFirst(World::System<DevGuiLayer>().tools, Ref(this)); }

}  // namespace ui

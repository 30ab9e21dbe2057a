/*
 * Wraps ImGui widgets so that their sizes, given for a reference screen, are scaled to the real
 * one. Initialize stores the metrics and the two screen ratios in one Fit per world, which every
 * size and font calculation reads. Widgets keep no values: each takes the current value, draws,
 * and returns or writes back the result, so the caller must pass it in again in the next frame.
 * Font and Row hand out guards that undo their ImGui state when the scope ends.
 */
#include "core/screen/fit_gui.h"

#include <imgui.h>

#include "engine/base/scope_guard.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/dev_gui.h"

namespace ORVFW::Common::FitGUI {
namespace {

constexpr float kSmallButtonWidth = 50;
constexpr float kSmallButtonHeight = 30;
constexpr float kRowHeight = 40;
// Added to the text's present length in each frame, terminator included: a text of 10 bytes gets a
// buffer of 266 and can grow to 265.
constexpr std::size_t kRoomToType = 256;

// Until Initialize has run, the ratios are 1 and sizes pass through unscaled.
struct Fit {
  Metrics metrics;
  Vec2 ratios{1};
};

Fit& State() { return World::System<Fit>(); }

ImVec2 Size(float w, float h) { return {GetWidth(w), GetHeight(h)}; }

// Cuts the scaled size to whole pixels: 15 at a ratio of 1.5 is 22.5, so 22. The caller must keep
// the guard in a variable while it draws. The guard sets the scale to 1, not to what it was
// before, so an inner Font also ends the outer one's size.
auto Font(int Metrics::* size = &Metrics::fontSize) {
  ImGui::SetWindowFontScale(std::trunc(GetLength(static_cast<float>(State().metrics.*size))) / ui::DevGui::kFontSize);
  return ScopeGuard([] { ImGui::SetWindowFontScale(1); });
}

// Begins a row with its label, which also tells its widgets from those of other rows.
auto Row(const std::string& label) {
  ImGui::PushID(label.c_str());
  LabelFit(label);
  ImGui::SameLine();
  return ScopeGuard(ImGui::PopID);
}

// Gives what `draw` draws at least this much room.
template <class Draw>
void Sized(float w, float h, Draw draw) {
  // The dummy is laid over the drawing from the same start, so the group grows to the larger of
  // the two in each direction. A width or height of 0 thus leaves the widget its own size.
  ImGui::BeginGroup();
  const ImVec2 start = ImGui::GetCursorPos();
  draw();
  ImGui::SetCursorPos(start);
  ImGui::Dummy(Size(std::max(w, 0.0F), h));
  ImGui::EndGroup();
}

void DrawLabel(const std::string& text, float w, float h, int Metrics::* size) {
  const auto font = Font(size);
  Sized(w, h, [&] { ImGui::TextUnformatted(text.c_str()); });
}

bool DrawButton(const std::string& text, float w, float h, int Metrics::* size) {
  const auto font = Font(size);
  return ImGui::Button(text.c_str(), Size(w, h));
}

}  // namespace

void Initialize(const Metrics& metrics) {
  // On a screen of 1280 x 1136 the default metrics give ratios of 2 and 1: widths double, while
  // heights and fonts stay.
  State() = {metrics, Vec2(platform::Screen::Current().Size()) / Vec2(metrics.orgWidth, metrics.orgHeight)};
}

// The argument refers into the very state that is overwritten; this works because the new Fit is
// built whole before it is assigned.
void Initialize() { Initialize(State().metrics); }

int width() { return State().metrics.orgWidth - State().metrics.marginWidth; }
int height() { return State().metrics.orgHeight - State().metrics.marginHeight; }
float GetLength(float l) { return std::max(std::min(State().ratios.x, State().ratios.y), 1.0F) * l; }
float GetWidth(float w) { return State().ratios.x * w; }
float GetHeight(float h) { return State().ratios.y * h; }

Color BoxStyle(std::string_view colorName) {
  static const std::map<std::string_view, Color> colors = {{"blue", {0.4375F, 0.5703125F, 0.7421875F}},
                                                           {"red", {1, 0, 0}},
                                                           {"gray", {0.49609375F, 0.49609375F, 0.49609375F}},
                                                           {"pink", {0.99609375F, 0.6796875F, 0.78515625F}},
                                                           {"green", {0.15234375F, 0.69140625F, 0.30859375F}}};
  return ValueOr(colors, colorName, colors.at("blue"));
}

// `index` is a position in the list, not a key.
int GetDictionaryKey(const Items& dic, int index) { return dic.values_container().at(index).first; }
const std::string& GetDictionaryValue(const Items& dic, int index) { return dic.values_container().at(index).second; }

void Label(const std::string& text, float w, float h) { DrawLabel(text, w, h, &Metrics::fontSize); }
void LabelLarge(const std::string& text, float w) { DrawLabel(text, w, 0, &Metrics::fontSizeLarge); }

void Separator(float height, bool noBar) {
  ImGui::Dummy(Size(0, height / 2));
  if (!noBar) ImGui::Separator();
  ImGui::Dummy(Size(0, height / 2));
}

bool Toggle(bool value, const std::string& text, float w, float h) {
  const auto font = Font();
  // The checkbox writes into the parameter, which is this function's own copy; the caller sees the
  // change only in the result.
  Sized(w, h, [&] { ImGui::Checkbox(text.c_str(), &value); });
  return value;
}

bool Button(const std::string& text, float w, float h) { return DrawButton(text, w, h, &Metrics::fontSizeLarge); }
bool ButtonSmall(const std::string& text, float w, float h) { return DrawButton(text, w, h, &Metrics::fontSizeSmall); }

bool ButtonLeft(const std::string& text, float w, float h) {
  ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, {0, 0.5F});
  const bool pressed = Button(text, w, h);
  ImGui::PopStyleVar();
  return pressed;
}

bool ButtonLabel(const std::string& label, const std::string& text, float w, float h) {
  const auto row = Row(label);
  return Button(text, w, h);
}

void ButtonLabel(const std::string& label, bool& flag, float w) {
  const Color red = BoxStyle("red");
  // Both colours are pushed even when the flag is off, then with their current values, so that the
  // pop of two below always matches.
  for (const ImGuiCol part : {ImGuiCol_Button, ImGuiCol_ButtonHovered}) {
    ImGui::PushStyleColor(part, flag ? ImVec4(red.r, red.g, red.b, red.a) : ImGui::GetStyleColorVec4(part));
  }
  // ImGui makes the id only from what follows `###`, so the button stays the same widget when its
  // caption changes between ON and OFF.
  flag ^= Button((flag ? "ON###" : "OFF###") + label, kSmallButtonWidth, kRowHeight);
  ImGui::PopStyleColor(2);
  ImGui::SameLine();
  Label(label, w);
}

std::string TextField(std::string text, float w, float h) {
  const auto font = Font();
  text.resize(text.size() + kRoomToType);
  Sized(w, h, [&] {
    ImGui::SetNextItemWidth(GetWidth(w));
    ImGui::InputText("##text", text.data(), text.size());
  });
  // The buffer's unused tail is zeros; cutting at the first one restores the true length.
  text.resize(text.find('\0'));
  return text;
}

std::string TextFieldLabel(const std::string& label, std::string text, float w, float h) {
  const auto row = Row(label);
  return TextField(std::move(text), w, h);
}

int SelectionGrid(int selected, const std::vector<std::string>& texts, int xCount) {
  const auto font = Font();
  // At least one column, as the count is a divisor below.
  const int columns = std::max(xCount, 1);
  // Leaves room for the gap after each cell: 400 wide with 4 columns and a spacing of 8 gives 92.
  const ImVec2 cell(ImGui::GetContentRegionAvail().x / static_cast<float>(columns) - ImGui::GetStyle().ItemSpacing.x,
                    0);
  for (int i = 0; i < Count(texts); ++i) {
    if (i % columns != 0) ImGui::SameLine();
    // The index after `##` does not show, but keeps entries with equal texts apart.
    if (ImGui::Selectable(fmt::format("{}##{}", texts[i], i).c_str(), i == selected, 0, cell)) selected = i;
  }
  return selected;
}

std::vector<bool> SelecMulitList(const std::string& label, std::vector<bool> selectList, const Items& itemDic, float w,
                                 int xCount) {
  const auto row = Row(label);
  // Both buttons act before the toggles are drawn, so these show the new state in the same frame.
  // `selectList` needs an entry for each item, or `at` throws below.
  if (ButtonSmall("AllON", kSmallButtonWidth, kSmallButtonHeight)) selectList.assign(selectList.size(), true);
  ImGui::SameLine();
  if (ButtonSmall("AllOFF", kSmallButtonWidth, kSmallButtonHeight)) selectList.assign(selectList.size(), false);
  for (int i = 0; i < Count(itemDic); ++i) {
    // The two buttons take two places of the first row.
    if (xCount < 1 || (i + 2) % xCount != 0) ImGui::SameLine();
    selectList.at(i) = Toggle(selectList.at(i), fmt::format("{}##{}", GetDictionaryValue(itemDic, i), i), w);
  }
  return selectList;
}

int SelectLR(const std::string& label, int index, const Items& itemDic, float w) {
  bool push = false;
  return SelectLRPush(label, index, itemDic, push, w);
}

int SelectLRPush(const std::string& label, int index, const Items& itemDic, bool& push, float w) {
  const auto row = Row(label);
  // Wraps at the front: with 3 items, index 0 goes to 3 - 1 = 2. It comes before the item's
  // button, which therefore already shows the new choice.
  if (Button("＜", kSmallButtonWidth, kSmallButtonHeight)) index = (index > 0 ? index : Count(itemDic)) - 1;
  ImGui::SameLine();
  push = Button(GetDictionaryValue(itemDic, index), w, kRowHeight);
  ImGui::SameLine();
  // Wraps at the end: with 3 items, 2 goes to 3 % 3 = 0. The item is already drawn by then, so the
  // step shows in the next frame.
  return Button("＞", kSmallButtonWidth, kSmallButtonHeight) ? (index + 1) % Count(itemDic) : index;
}

float HorizontalSlider(float value, float minValue, float maxValue) {
  const auto font = Font();
  ImGui::SliderFloat("##slider", &value, minValue, maxValue);
  return value;
}

}  // namespace ORVFW::Common::FitGUI

// FitGUI: widgets for developer screens, sized relative to a reference screen. Call them from DevGui::OnGui.
#pragma once

#include <string>
#include <vector>

#include "engine/base/collections.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

// Sizes are those at the reference size; 0 leaves a size to the widget.
namespace ORVFW::Common::FitGUI {

struct Metrics {
  int orgWidth = 640;
  int orgHeight = 1136;
  int fontSize = 15;
  int fontSizeSmall = 10;
  int fontSizeLarge = 20;
  int marginWidth = 24;
  int marginHeight = 0;
};

// Both measure the screen, whose later changes do not count.
void Initialize(const Metrics& metrics);
void Initialize();

int width();
int height();
// By the smaller of the two ratios, which is at least 1.
float GetLength(float l);
float GetWidth(float w);
float GetHeight(float h);
// The background of "blue", "red", "gray", "pink" or "green"; blue for any other name.
Color BoxStyle(std::string_view colorName);

// The choices of a list: each key with the text that shows for it. Both throw for an index outside it.
using Items = OrderedMap<int, std::string>;
int GetDictionaryKey(const Items& dic, int index);
const std::string& GetDictionaryValue(const Items& dic, int index);

void Label(const std::string& text, float w = 0, float h = 0);
inline void LabelFit(const std::string& text) { Label(text); }
void LabelLarge(const std::string& text, float w);
void Separator(float height, bool noBar = false);

// Each gives what the user has made of it. Widgets without a text of their own are told apart by ImGui::PushID.

bool Toggle(bool value, const std::string& text, float w = 0, float h = 0);
bool Button(const std::string& text, float w, float h);
bool ButtonSmall(const std::string& text, float w, float h);
bool ButtonLeft(const std::string& text, float w, float h);
bool ButtonLabel(const std::string& label, const std::string& text, float w, float h);
// A switch that reads ON or OFF.
void ButtonLabel(const std::string& label, bool& flag, float w);
std::string TextField(std::string text, float w, float h);
std::string TextFieldLabel(const std::string& label, std::string text, float w, float h);
int SelectionGrid(int selected, const std::vector<std::string>& texts, int xCount);
std::vector<bool> SelecMulitList(const std::string& label, std::vector<bool> selectList, const Items& itemDic, float w,
                                 int xCount);
// Steps through the items, round and round. `push` tells whether the item itself was pressed.
int SelectLR(const std::string& label, int index, const Items& itemDic, float w);
int SelectLRPush(const std::string& label, int index, const Items& itemDic, bool& push, float w);
float HorizontalSlider(float value, float minValue, float maxValue);

}  // namespace ORVFW::Common::FitGUI

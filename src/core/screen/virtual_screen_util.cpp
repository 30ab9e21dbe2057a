/*
 * Works out a virtual height from the constraint, scales the node by it, and notes the ratio of
 * virtual units to pixels for the static conversions.
 */
#include "core/screen/virtual_screen_util.h"

#include "engine/base/numbers.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace Project::Lib {
namespace {

Vec2 RawSize() { return platform::Screen::Current().Size(); }

}  // namespace

REGISTER_COMPONENT(VirtualScreenUtil);

int VirtualScreenUtil::ScreenWidth() {
  return TruncateToInt(static_cast<float>(ScreenHeight()) / RawSize().y * RawSize().x);
}

int VirtualScreenUtil::ActiveHeight() const {
  // The height at which `manualWidth` just fills the screen: 1280 on 1920 x 1080 gives 720.
  const int byWidth = RoundToInt(static_cast<float>(manualWidth) / (RawSize().x / RawSize().y));
  if (constraint == Constraint::Fit) return std::max(byWidth, manualHeight);
  if (constraint == Constraint::Fill) return std::min(byWidth, manualHeight);
  return constraint == Constraint::FitWidth ? byWidth : manualHeight;
}

void VirtualScreenUtil::OnCreate() {
  // Must come first, since ScreenWidth and ScreenHeight below read through it.
  instance_ = this;
  if (const int height = ActiveHeight(); height > 0) GetNode().SetLocalScale(Vec3(2 / static_cast<float>(height)));
  pixel2Screen_ = Vec2(ScreenWidth(), ScreenHeight()) / RawSize();
}

}  // namespace Project::Lib

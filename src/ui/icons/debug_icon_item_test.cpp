/*
 * Fills a row of sample icons, then writes a picture of each item's icon to a folder. UpdateIcon
 * does the first part and starts Export, which runs on over many frames. Export reuses a single
 * icon for all items, so each picture must be taken before the next item is set up.
 */
#include "ui/icons/debug_icon_item_test.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/files.h"
#include "engine/base/waits.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "render/camera/image_capture.h"

REGISTER_COMPONENT(DebugIconItemTest);

namespace {

// One of each kind of item.
constexpr std::array kSamples = {2,     4,     2001,  2002,  10002, 11002, 12001, 13001,
                                 14001, 30001, 30101, 30102, 31001, 54001, 70020};

}  // namespace

void DebugIconItemTest::UpdateIcon() {
  // The flag is set by the first call, whatever comes of it, so a call before the item data are
  // ready would use up the one run.
  if (std::exchange(started_, true)) return;
  for (int index = 0; index < std::min(Count(iconItemList), Count(kSamples)); ++index) {
    iconItemList[index]->Setup(DataManager::DmItem().GetItemStaticBase(kSamples.at(index)));
  }
  StartRoutine(Export());
}

Routine DebugIconItemTest::Export() {
  const Ref<IconItemCtrl> icon = IconItemCtrl::Create(GetNode());
  const Ref<ImageCapture> capture = GetNode().GetInParents<ui::Canvas>()->camera->GetNode().GetOrAdd<ImageCapture>();
  for (const Shared<ItemStaticBase>& item : ValuesOf(DataManager::DmItem().GetItemStaticMap())) {
    icon->Setup(item);
    co_await NextFrame();
    // Pictures load over several frames; a capture taken earlier would show the icon unfinished.
    co_await While([&] {
      return std::ranges::any_of(icon->GetNode().GetAllInChildren<CguiRawImageCtrl>(),
                                 [](const auto& picture) { return picture->IsLoading(); });
    });
    const Vec2Int screen = platform::Screen::Current().Size();
    capture->capture(ui::ScreenRect(icon->GetNode()), screen.x, screen.y);
    // The capture delivers its data later, and the file is written from them: item 2001 becomes
    // itemicon_2001.png.
    co_await Until([&] { return capture->data.has_value(); });
    WriteFile(std::filesystem::path(folder) / fmt::format("itemicon_{}.png", item->GetId()), *capture->data);
  }
  icon->Clear();
}

/*
 * Shows textures that are handed over, loaded as assets or fetched as banners. Each request first
 * goes through DestroyLoadingData, which stops the running routine and hides the image; then a new
 * routine starts, or the texture is shown at once. Fetched banners go into a cache shared through
 * the world, while the paths of loaded assets are noted in each control for unloading in
 * OnDestroy.
 */
#include "ui/widgets/cgui_raw_image_ctrl.h"

#include <filesystem>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "engine/base/clock.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/platform/http.h"
#include "engine/scene/world.h"
#include "engine/ui/shaders.h"

REGISTER_COMPONENT(CguiColorChangeCtrl);
REGISTER_COMPONENT(CguiRawImageCtrl);

namespace {

// Loading and unloading must name the same owner.
constexpr auto kOwner = AssetManager::OWNER::CguiWrapper;
constexpr TimeSpan kBannerPatience = TimeSpan::FromSeconds(3);

struct BannerCache {
  std::map<std::string, Shared<gfx::Texture>> bannerImage;
};

// Banners lie beside the folder of the bundles. The time keeps any cache on the way from answering.
std::string BannerUrl(const std::string& path, DateTime now) {
  const std::string bundles = ORVFW::Ab::Manager::DownloadUrl();
  // The slash before the marker is kept: "a/AssetBundles/b" gives "a/". If the marker is not
  // found, npos + 1 wraps to 0 and the prefix is empty.
  return fmt::format("{}{}.png?tim={}", bundles.substr(0, bundles.find("/AssetBundles/") + 1), path, now.ticks);
}

Task<Shared<gfx::Texture>> FetchBanner(std::string path) {
  const DateTime start = Clock::Current().LocalNow();
  const auto transfer = platform::Http::Current().Get(BannerUrl(path, start));
  co_await Until([&] { return transfer->IsDone() || Clock::Current().LocalNow() - start >= kBannerPatience; });
  // An error, or a transfer still unfinished after three seconds, gives null, which sends
  // ShowBanner to the asset instead.
  co_return transfer->IsDone() && !transfer->IsError() ? gfx::Texture::FromFile(transfer->TakeBody()) : nullptr;
}

}  // namespace

void CguiRawImageCtrl::SetRawImage(std::string imageName, bool isLoadAsset, bool native,
                                   Callback<> loadFinishCallBack) {
  DestroyLoadingData();
  load_ = loading_.Start(ShowAsset(std::move(imageName), isLoadAsset, native, std::move(loadFinishCallBack)));
}

void CguiRawImageCtrl::SetTexture(const Shared<gfx::Texture>& tex, bool native) {
  DestroyLoadingData();
  Show(tex, native);
}

void CguiRawImageCtrl::SetBanner(std::string banner) {
  DestroyLoadingData();
  load_ = loading_.Start(ShowBanner(std::move(banner)));
}

void CguiRawImageCtrl::ClearBanner() {
  // The cache is emptied in any case, but memory is released only if it held something.
  if (!std::exchange(World::System<BannerCache>().bannerImage, {}).empty()) PrjUtil::ReleaseMemory(1);
}

void CguiRawImageCtrl::DestroyLoadingData() {
  loading_.StopAll();
  Show(nullptr, false);
}

void CguiRawImageCtrl::OnDestroy() {
  loading_.StopAll();
  for (const std::string& path : loadAssetNames_) AssetManager::UnloadAssetData(path, kOwner);
  if (!loadAssetNames_.empty()) PrjUtil::ReleaseMemory(1);
}

Routine CguiRawImageCtrl::ShowAsset(std::string path, bool isLoadAsset, bool native, Callback<> onShown) {
  if (isLoadAsset && AssetManager::IsExsistAssetData(path)) {
    // A restart closes everything, so a path that this control has loaded before may need it again.
    if (loadAssetNames_.insert(path).second || !AssetManager::IsLoadFinishAssetData(path))
      AssetManager::LoadAssetData(path, kOwner);
    co_await Until([&] { return AssetManager::IsLoadFinishAssetData(path); });
    // A control that was never shown has no OnDestroy to stop its load: once destroyed, it has nowhere to show.
    if (IsDoomed()) co_return;
  }
  // Without `isLoadAsset` this is a plain lookup, which finds only what is already loaded. An
  // empty path is a way to show nothing, so it is not reported.
  const auto texture = AssetManager::GetAssetData<gfx::Texture>(path);
  if (!texture && !path.empty()) AssetManager::ReportMissing(path);
  Show(texture, native);
  // Runs even when no texture was found, so a caller waiting for the end of the load is told
  // either way.
  onShown();
}

Routine CguiRawImageCtrl::ShowBanner(std::string path) {
  const std::string key = std::filesystem::path(path).stem();
  // A path outside the texture prefix, or one without a file name, ends here with the image still
  // hidden.
  if (!path.starts_with(AssetManager::PREFIX_PATH_TEX2D) || key.empty()) co_return;

  Shared<gfx::Texture> texture = ValueOr(World::System<BannerCache>().bannerImage, key);
  if (!texture) texture = co_await FetchBanner(path);
  // The control may have been destroyed during the fetch, so this check must come before its image
  // is used.
  if (IsDoomed()) co_return;
  if (texture) {
    Show(World::System<BannerCache>().bannerImage[key] = texture, false);
  } else {
    // A failed fetch leaves no entry in the cache, so the next request for this banner tries the
    // server again.
    co_await ShowAsset(path, true, false, nullptr);
  }
}

// Without a texture the toolkit would draw a plain rectangle.
void CguiRawImageCtrl::Show(const Shared<gfx::Texture>& texture, bool native) const {
  ui::RawImage& image = GetRawImage();
  image.SetTexture(texture);
  image.SetEnabled(static_cast<bool>(texture));
  if (native && texture) image.SetNativeSize();
}

void CguiColorChangeCtrl::SetEnable(bool sw) const {
  auto* image = GetNode().Peek<ui::RawImage>();
  if (!image) return;
  // Each switching on makes a new material, so the colour set below is not shared with other
  // images.
  image->material = sw ? MakeShared<gfx::Material>(ui::kColorChangeShader) : nullptr;
  if (sw) image->material->SetColor("_Color", m_Color);
}

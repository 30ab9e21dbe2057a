// AssetBundleRequest: the result of an asynchronous load from a catalogue entry, which a routine can wait on.
#pragma once

#include <vector>

#include "engine/base/asset.h"
#include "engine/base/frame_time.h"
#include "engine/base/geometry.h"
#include "engine/base/shared.h"

namespace ORVFW::Ab {

class AssetBundleRequest {
 public:
  explicit AssetBundleRequest(std::vector<Shared<Asset>> assets) : assets_(std::move(assets)) {}
  virtual ~AssetBundleRequest() = default;

  virtual bool isDone() const = 0;
  virtual float progress() const = 0;
  Shared<Asset> asset() const { return assets_.empty() ? nullptr : assets_.front(); }
  const std::vector<Shared<Asset>>& allAssets() const { return assets_; }

  int priority = 0;

 private:
  std::vector<Shared<Asset>> assets_;
};

// From an open bundle. That is in memory and the engine decodes pictures at their first use, so nothing is left to do.
class AssetBundleRequestEngine final : public AssetBundleRequest {
 public:
  using AssetBundleRequest::AssetBundleRequest;

  bool isDone() const override { return true; }
  float progress() const override { return 1; }
};

// Stands in where the bundle is not open.
class AssetBundleRequestMock final : public AssetBundleRequest {
 public:
  static constexpr double LOAD_TIME = 0.1;

  explicit AssetBundleRequestMock(std::vector<Shared<Asset>> assets = {}) : AssetBundleRequest(std::move(assets)) {}

  bool isDone() const override { return FrameTime::Real() - startTime_ > LOAD_TIME; }
  float progress() const override { return Clamp01(static_cast<float>((FrameTime::Real() - startTime_) / LOAD_TIME)); }

 private:
  double startTime_ = FrameTime::Real();
};

}  // namespace ORVFW::Ab

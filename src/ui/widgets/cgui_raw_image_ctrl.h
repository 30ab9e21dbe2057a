// CguiRawImageCtrl: shows a whole texture: an asset by its logical path, a banner from the content server, or any
// other.
#pragma once

#include <set>
#include <string>

#include "engine/ui/raw_image.h"
#include "ui/widgets/cgui_behaviour.h"

// Every way of showing first hides the old picture and cancels a load under way, so a late one never replaces a newer.
class CguiRawImageCtrl : public CguiBehaviour {
 public:
  // The raw image on the same node.
  ui::RawImage& GetRawImage() const { return GetNode().Require<ui::RawImage>(); }

  // `native` takes the texture's size. Loading goes on while the node is hidden, and what was loaded is held until the
  // control is destroyed. A path without a texture is reported, and shows nothing.
  void SetRawImage(std::string imageName, bool isLoadAsset = true, bool native = false,
                   Callback<> loadFinishCallBack = nullptr);
  void SetTexture(const Shared<gfx::Texture>& tex, bool native = false);
  // A path below "Texture2D/", fetched by its address once for all controls; the asset of that path is the fallback.
  void SetBanner(std::string banner);
  static void ClearBanner();

  void SetRaycastTarget(bool enabled) const { GetRawImage().raycast = enabled; }
  bool IsLoading() const { return static_cast<bool>(load_); }
  void DestroyLoadingData();
  void OnDestroy() override;

 private:
  Routine ShowAsset(std::string path, bool isLoadAsset, bool native, Callback<> onShown);
  Routine ShowBanner(std::string path);
  void Show(const Shared<gfx::Texture>& texture, bool native) const;

  std::set<std::string> loadAssetNames_;
  RoutineHandle load_;
  RoutineHost loading_;
};

// Fills the shape of the raw image on the same node with one colour, or leaves it as it is.
class CguiColorChangeCtrl : public CguiBehaviour {
 public:
  void SetEnable(bool sw) const;

  Color m_Color;
  FIELDS(m_Color);
};

// SourceClip: a keyframed 2D animation, as compositions of layers over footage that lies in one texture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/asset.h"
#include "engine/base/shared.h"

// Times are seconds. Composition space is in pixels from the upper left corner, y down.
namespace AEAuth3 {

class FootageSheet;

namespace BlendingMode {
inline constexpr std::uint8_t Normal = 0, Multiply = 4, Add = 9;
}
namespace LayerType {
inline constexpr std::uint8_t AV = 0, Light = 1, Camera = 2, Text = 3, Vector = 4;
}
namespace LayerFlag {
inline constexpr std::uint32_t VideoActive = 1, AudioActive = 2, AdjustmentLayer = 512, LookAtCamera = 4096,
                               LookAtPOI = 8192, NullLayer = 65536, GuideLayer = 262144;
}
namespace ItemType {
inline constexpr std::uint8_t Folder = 0, Comp = 1, Footage = 2;
}
namespace ItemFlag {
inline constexpr std::uint32_t HasVideo = 16, HasAudio = 32, Still = 64;
}

struct AnimCurve {
  struct Key {
    float time = 0;
    float value = 0;
    // Arriving at the key, and leaving it, in value per second.
    float lslope = 0;
    float rslope = 0;
  };
  // By rising time.
  std::vector<Key> keys;
};

// Named stretches of a timeline.
struct AnimMarker {
  struct Key {
    float time = 0;
    float duration = 0;
    std::string comment;
  };
  std::vector<Key> keys;
};

struct Layer {
  std::string name;
  std::uint8_t layerType = LayerType::AV;
  std::uint32_t layerFlags = LayerFlag::VideoActive | LayerFlag::AudioActive;
  std::uint8_t blendingMode = BlendingMode::Normal;
  std::uint8_t sourceType = ItemType::Footage;
  int sourceIndex = -1;
  // In the same composition. Only the parent's transform is inherited.
  int parentIndex = -1;
  float inPoint = 0;
  // A negative one reaches back from the in point.
  float duration = 0;
  float offsetTime = 0;
  float stretchTime = 1;
  AnimCurve anchorX, anchorY, anchorZ;
  AnimCurve positionX, positionY, positionZ;
  // In radians.
  AnimCurve orientationX, orientationY, orientationZ;
  AnimCurve rotateX, rotateY, rotateZ;
  AnimCurve scaleX, scaleY, scaleZ;
  AnimCurve opacity;
  AnimCurve timeRemap;
};

struct CompItem {
  std::string name;
  float duration = 0;
  float frameRate = 30;
  int width = 0;
  int height = 0;
  AnimMarker marker;
  // The topmost first.
  std::vector<Layer> layers;
};

// From the picture's upper left corner to its lower right one; u0 above u1 marks a picture that is stored turned.
struct FileSource {
  int id = 0;
  float u0 = 0;
  float v0 = 1;
  float u1 = 1;
  float v1 = 0;
};

// A still picture, or a looping sequence of them.
struct FootageItem {
  std::string name;
  std::uint32_t itemFlags = ItemFlag::HasVideo;
  float frameRate = 0;
  // The tint, 0xRRGGBB.
  std::uint32_t color = 0xFFFFFF;
  int width = 0;
  int height = 0;
  std::vector<FileSource> files;
};

// Authored as a ClipScript; see clip_script.h.
class SourceClip : public Asset {
 public:
  // The first one is played.
  std::vector<CompItem> compositions;
  std::vector<FootageItem> footages;
  // The texture of the footage, unless the player is given another.
  Shared<FootageSheet> sheet;
};

}  // namespace AEAuth3

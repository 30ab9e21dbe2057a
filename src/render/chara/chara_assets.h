// CharaAssets: the holds of one character on asset files and on its voice, which end with this object.
#pragma once

#include <string>
#include <vector>

#include "engine/base/routine.h"
#include "engine/scene/node.h"

class CharaAssets {
 public:
  CharaAssets() = default;
  CharaAssets(const CharaAssets&) = delete;
  CharaAssets& operator=(const CharaAssets&) = delete;
  ~CharaAssets();

  // Reports a template that cannot be had, and gives nothing.
  static Ref<Node> Instantiate(const std::string& path, const Ref<Node>& parent);

  // An empty path or name is passed over.
  void Request(const std::string& path);
  void RequestEffect(const std::string& effectName);
  void Release(const std::string& path);
  // Also when some of them cannot be had.
  bool AreLoaded() const;

  // Does nothing for a sheet that the catalogue lacks.
  Routine LoadVoice(std::string sheetName);

 private:
  std::vector<std::string> paths_;
  std::vector<std::string> effects_;
  std::string voiceSheet_;
};

// Asset: base of everything that is loaded by name from the built-in resources or from a bundle.
#pragma once

#include <string>

class Asset {
 public:
  virtual ~Asset() = default;

  // The file name without folders or extension.
  std::string name;
};

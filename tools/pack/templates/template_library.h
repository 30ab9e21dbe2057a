// TemplateLibrary: every authored template by its bare name, for `use`.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "tools/pack/yaml.h"

inline constexpr std::string_view kSeveralTemplates = ".templates.yaml";
inline constexpr std::string_view kKitTemplates = ".kit.yaml";

class TemplateLibrary {
 public:
  // Reads the two asset trees, unless it has done so already. A file that cannot be read is left to its own job.
  void Load(const std::filesystem::path& contentFolder);

  // Throws for a name that no template has, or that several have.
  const Yaml& Find(const Yaml& name) const;

 private:
  bool loaded_ = false;
  std::multimap<std::string, Yaml> templates_;
};

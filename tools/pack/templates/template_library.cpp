/*
 * Gathers the templates of two asset trees into one multimap, then answers lookups by bare name
 * from it. Load has to run before Find, whose result refers into the map. Load keeps templates
 * that share a name, and the clash becomes an error only when Find is asked for that name.
 */
#include "tools/pack/templates/template_library.h"

#include "engine/base/files.h"

void TemplateLibrary::Load(const std::filesystem::path& contentFolder) {
  if (std::exchange(loaded_, true)) return;
  for (const char* tree : {"builtin", "sample/assets"}) {
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder / tree, absent)) {
      const std::string name = entry.path().filename();
      // The suffix starts at the first dot: "a.kit.yaml" gives ".kit.yaml", and a name without a
      // dot gives an empty suffix.
      const std::string suffix = name.substr(std::min(name.find('.'), name.size()));
      if (suffix != ".yaml" && suffix != kSeveralTemplates && suffix != kKitTemplates) continue;
      try {
        const Yaml file =
            Yaml::Parse(ReadFile(entry).value_or(""), "content" / entry.path().lexically_relative(contentFolder));
        if (suffix == ".yaml") {
          templates_.emplace(entry.path().stem(), file);
        } else {
          for (const Yaml& definition : file.Entries()) templates_.emplace(definition.key, definition);
        }
      } catch (const Error&) {
        // Parse and Entries throw before the file has stored anything, so no half-read file stays
        // in the map.
        continue;
      }
    }
  }
}

const Yaml& TemplateLibrary::Find(const Yaml& name) const {
  const auto [first, end] = templates_.equal_range(name.Text());
  if (first == end) name.Fail("there is no template \"{}\"", name.text);
  if (const auto second = std::next(first); second != end) {
    name.Fail("\"{}\" is the name of both {} and {}", name.text, first->second.Origin(), second->second.Origin());
  }
  return first->second;
}

// Converters turn one authored file into assets; steps write what is not an asset. Both register themselves.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "tools/pack/scope.h"

struct PackedAsset {
  // The logical path, such as "Charas/Model/ch_0001_a". "Owner/Path#name" puts an asset into another one's bundle.
  std::string path;
  // Of a registered AssetType. The server hands out an asset of the extension kRawFile as it is, without a bundle.
  std::string extension;
  std::string bytes;
  // The other assets that this one names, from which the dependencies between bundles follow.
  std::set<std::string> uses;
  // The authored file, for messages.
  std::string source;
};

inline constexpr std::string_view kRawFile = "raw";

// What an asset names in its text rather than in a field of an asset's type, which the packer looks for once every
// file is converted. Only light converters may have needs: the cache of the costly ones does not keep them.
struct Need {
  // Logical paths, of which one must be made; a name without a folder stands for any asset of that last part.
  std::vector<std::string> anyOf;
  // When set, the asset found must hold this text, as a cue sheet's listing holds the names of its cues.
  std::string holding;
  // "content/file:line: there is no background bg_sea".
  std::string fault;
};
inline constexpr std::string_view kThemeFile = "builtin/theme.yaml";

// One authored file under content/builtin/ or content/sample/assets/, and the assets made from it.
class Job {
 public:
  Job(std::filesystem::path contentFolder, std::string file, std::string path, const Theme& theme);

  // "builtin/prefab/Window.yaml": from the content folder, as messages show it.
  const std::string& File() const { return file_; }
  bool IsBuiltIn() const { return file_.starts_with("builtin/"); }
  // "prefab/Window": the logical path, without any suffix. Folder() is "prefab/".
  const std::string& Path() const { return path_; }
  std::string Folder() const { return path_.substr(0, path_.rfind('/') + 1); }
  const Theme& GetTheme() {
    filesRead.emplace(kThemeFile);
    return theme_;
  }
  const std::filesystem::path& ContentFolder() const { return contentFolder_; }

  std::string Bytes() { return Read(file_); }
  Yaml ReadYaml() { return ReadYaml(file_); }
  // Another file, named from the content folder; a change to it converts this job again.
  std::string Read(const std::string& file);
  Yaml ReadYaml(const std::string& file) { return Yaml::Parse(Read(file), "content/" + file); }

  void Add(std::string path, std::string_view extension, std::string bytes, std::set<std::string> uses = {});
  void Need(std::vector<std::string> anyOf, std::string fault, std::string holding = {});

  std::vector<PackedAsset> assets;
  std::vector<::Need> needs;
  std::set<std::string> filesRead;

 private:
  std::filesystem::path contentFolder_;
  std::string file_;
  std::string path_;
  const Theme& theme_;
};

struct Converter {
  // Costly converters run side by side on several threads, and only when a file that they read or their own
  // folder's code has changed. The others depend on the client's types and run every time.
  enum class Cost { kLight, kCostly };

  static bool Register(Converter converter);
  // The one with the longest suffix that ends the name, or null.
  static const Converter* For(std::string_view fileName);

  std::string_view suffix;
  Cost cost;
  void (*convert)(Job& job);
  std::string_view codeFile;
};

// For what lies outside the two asset trees, such as the master tables. It runs every time.
struct PackStep {
  static bool Register(PackStep step);
  static const std::vector<PackStep>& All();

  void (*run)(const std::filesystem::path& contentFolder, const std::filesystem::path& outputFolder,
              const Theme& theme);
};

// Runs work(0) to work(count - 1) side by side on the machine's processors, for the long parts of a costly converter
// that do not depend on each other, such as a movie's frames. Each call may touch only what is its own index's. Of
// the faults thrown, the one of the lowest index is thrown again once all have ended.
void SideBySide(std::size_t count, const std::function<void(std::size_t index)>& work);

// Leaves a file alone that has these bytes already.
void WriteIfChanged(const std::filesystem::path& path, std::string_view bytes);

#define QUORREL_PACK_JOIN(a, b) a##b
#define QUORREL_PACK_REGISTER(line, ...) \
  [[maybe_unused]] static const bool QUORREL_PACK_JOIN(kRegistered, line) = __VA_ARGS__

// REGISTER_CONVERTER(".svg", kCostly, &ConvertPicture);
#define REGISTER_CONVERTER(suffix, cost, convert) \
  QUORREL_PACK_REGISTER(__LINE__, Converter::Register({suffix, Converter::Cost::cost, convert, __FILE__}))
#define REGISTER_PACK_STEP(run) QUORREL_PACK_REGISTER(__LINE__, PackStep::Register({run}))

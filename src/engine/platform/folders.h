// Folders: where the game keeps its files.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Until it is told otherwise it uses a temporary folder, which goes with the world. The folders exist once asked for;
// folders that cannot be made yet are made at a later question, so that the game can ask the player to make room or
// to let it write, and then go on.
class Folders {
 public:
  static Folders& Current();
  Folders() = default;
  Folders(const Folders&) = delete;
  ~Folders();

  // What must survive: the preferences, and whatever the game calls persistent.
  const std::filesystem::path& Data();
  // What can be fetched or made again.
  const std::filesystem::path& Cache();
  // Whether a path, with its links and ".." followed, lies in one of the two.
  bool Holds(const std::filesystem::path& path);

  // $XDG_DATA_HOME/<application> and $XDG_CACHE_HOME/<application>, or their defaults under the home folder.
  void UseUserFolders(std::string_view application);
  // <root>/data and <root>/cache.
  void MoveTo(const std::filesystem::path& root);

 private:
  void Use(const std::filesystem::path& data, const std::filesystem::path& cache);
  void EnsurePlaced();
  void TryToMake();

  std::filesystem::path data_;
  std::filesystem::path cache_;
  std::filesystem::path temporary_;
  bool made_ = false;
  bool toldUnmade_ = false;
};

}  // namespace platform

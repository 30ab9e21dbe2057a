// ShotRecords: the records that a journey's shots make, compared as they are made with the approved ones that lie
// beside the journeys, and the pictures that are compared too.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

class ShotRecords {
 public:
  ShotRecords() = default;
  // Empties `made`, where this run's records go.
  ShotRecords(std::filesystem::path approved, std::filesystem::path made);

  bool IsKept() const { return !made_.empty(); }
  // The record of the shot saved as `shot`, named as the shot is but for its ending. A name that an earlier shot of
  // the run had is numbered on: a shot repeated in a loop is compared each time.
  void Take(const std::filesystem::path& shot, std::string_view record);
  // The shot itself, made small, against its approved picture.
  void TakePicture(const std::filesystem::path& shot);

  // Writes what differs, and the scenes that the run entered, beside the records; empty when every record and picture
  // is as approved. An approved record that no shot made counts only when every step has run.
  std::string Finish(bool allStepsRan, const std::set<std::string>& scenes);

 private:
  std::filesystem::path NameOf(const std::filesystem::path& shot, bool picture);
  void Differs(const std::filesystem::path& name, std::string headline, std::vector<std::string> lines = {});

  struct Difference {
    std::string name;
    std::string headline;
    std::vector<std::string> lines;
  };

  std::filesystem::path approved_;
  std::filesystem::path made_;
  std::set<std::filesystem::path> names_;
  std::vector<Difference> differences_;
  bool finished_ = false;
};

}  // namespace drive

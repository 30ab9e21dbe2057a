#include "tools/drive/record_difference.h"

#include <optional>

#include "engine/base/text.h"
#include "tools/drive/record.h"

namespace drive {
namespace {

enum class Edit { kKept, kGone, kNew };

struct Step {
  Edit edit;
  std::size_t before;
  std::size_t after;
};

// The shortest way from one list to the other, by their longest common subsequence.
template <class Key>
std::vector<Step> EditsBetween(const std::vector<Key>& before, const std::vector<Key>& after) {
  const std::size_t rows = before.size();
  const std::size_t columns = after.size();
  // common[i][j]: the longest common subsequence of before[i..] and after[j..].
  std::vector<std::vector<int>> common(rows + 1, std::vector<int>(columns + 1, 0));
  for (std::size_t i = rows; i-- > 0;) {
    for (std::size_t j = columns; j-- > 0;) {
      common[i][j] = before[i] == after[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::vector<Step> steps;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < rows || j < columns) {
    if (i < rows && j < columns && before[i] == after[j]) {
      steps.push_back({Edit::kKept, i++, j++});
    } else if (j < columns && (i == rows || common[i][j + 1] >= common[i + 1][j])) {
      steps.push_back({Edit::kNew, i, j++});
    } else {
      steps.push_back({Edit::kGone, i++, j});
    }
  }
  return steps;
}

using Lines = std::vector<RecordLine>;
using Picked = std::vector<const RecordLine*>;

// Between two kept lines, a line gone and a line new of the same node are one line changed.
void TellHunk(const Picked& gone, const Picked& added, std::vector<std::string>& told) {
  std::vector<bool> paired(added.size(), false);
  std::vector<std::optional<std::size_t>> partner(gone.size());
  for (std::size_t g = 0; g < gone.size(); ++g) {
    for (std::size_t a = 0; a < added.size(); ++a) {
      if (!paired[a] && gone[g]->path == added[a]->path) {
        paired[a] = true;
        partner[g] = a;
        break;
      }
    }
  }
  std::size_t nextAdded = 0;
  const auto tellAddedUpTo = [&](std::size_t end) {
    for (; nextAdded < end; ++nextAdded) {
      if (!paired[nextAdded])
        told.push_back(fmt::format("{}: new: {}", added[nextAdded]->path, added[nextAdded]->words));
    }
  };
  for (std::size_t g = 0; g < gone.size(); ++g) {
    if (partner[g]) {
      tellAddedUpTo(*partner[g]);
      told.push_back(fmt::format("{}: {} -> {}", gone[g]->path, gone[g]->words, added[*partner[g]]->words));
    } else {
      told.push_back(fmt::format("{}: gone: {}", gone[g]->path, gone[g]->words));
    }
  }
  tellAddedUpTo(added.size());
}

// Kept keys whose lines differ are lines changed; between them, lines gone and new.
template <class Key>
std::vector<std::string> Told(const Lines& before, const Lines& after, const std::vector<Key>& beforeKeys,
                              const std::vector<Key>& afterKeys) {
  std::vector<std::string> told;
  Picked gone;
  Picked added;
  const auto tell = [&] {
    TellHunk(gone, added, told);
    gone.clear();
    added.clear();
  };
  for (const Step& step : EditsBetween(beforeKeys, afterKeys)) {
    if (step.edit == Edit::kGone) {
      gone.push_back(&before[step.before]);
    } else if (step.edit == Edit::kNew) {
      added.push_back(&after[step.after]);
    } else {
      tell();
      const RecordLine& was = before[step.before];
      if (was != after[step.after])
        told.push_back(fmt::format("{}: {} -> {}", was.path, was.words, after[step.after].words));
    }
  }
  tell();
  return told;
}

std::vector<std::string_view> PathsOf(const Lines& lines) {
  std::vector<std::string_view> paths;
  for (const RecordLine& line : lines) paths.emplace_back(line.path);
  return paths;
}

}  // namespace

// Lined up by their paths, values that changed in place read as such (two rows' names swapped are two names changed);
// lined up by whole lines, a row gone from a list is its own lines gone and not every later row changed. The shorter
// tale wins.
std::vector<std::string> RecordDifference(std::string_view approved, std::string_view made) {
  const Lines before = ReadRecord(approved);
  const Lines after = ReadRecord(made);
  std::vector<std::string> byPaths = Told(before, after, PathsOf(before), PathsOf(after));
  std::vector<std::string> byLines = Told(before, after, before, after);
  return byLines.size() < byPaths.size() ? byLines : byPaths;
}

}  // namespace drive

/*
 * Keeps what one run made of its shots in a folder and compares each with its approved counterpart
 * as it comes. Take and TakePicture get a name from NameOf, write their file, compare, and leave
 * any mismatch with Differs. Finish turns the gathered differences into a file and a shorter text
 * for the failure. The names handed out are remembered for the whole run, both to number repeats
 * and to find approved files that no shot made.
 */
#include "tools/drive/shot_records.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "tools/drive/picture_comparison.h"
#include "tools/drive/record_difference.h"

namespace drive {
namespace {

// The lines of a record's difference that the failure shows; the file of differences holds them all.
constexpr std::size_t kToldLines = 12;

// Gives paths relative to the folder, so that they can be looked up among the run's names, and
// sorted, since a directory is walked in no set order. A folder that does not exist gives an empty
// list through the error code instead of throwing.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view ending) {
  std::vector<std::filesystem::path> files;
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file() && entry.path().extension() == ending) {
      files.push_back(entry.path().lexically_relative(folder));
    }
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace

ShotRecords::ShotRecords(std::filesystem::path approved, std::filesystem::path made)
    : approved_(std::move(approved)), made_(std::move(made)) {
  // Whatever the folder held is deleted, so a file left by an earlier run cannot pass for one of
  // this run.
  std::filesystem::remove_all(made_);
  std::filesystem::create_directories(made_);
}

std::filesystem::path ShotRecords::NameOf(const std::filesystem::path& shot, bool picture) {
  // A shot is named from the pictures' folder; one given by its whole path keeps only its file name.
  std::filesystem::path name = shot.is_absolute() ? shot.filename() : shot.lexically_normal();
  name.replace_extension(picture ? ".png" : ".txt");
  const std::filesystem::path first = name;
  // A shot "shop" taken three times gives shop.txt, shop-2.txt and shop-3.txt. Each try starts
  // again from the first name, or the third would be shop-2-3.txt. The numbers follow the order of
  // the shots, so a reordered journey compares them with other approved files.
  for (int repeat = 2; names_.contains(name); ++repeat) {
    name = first;
    name.replace_filename(fmt::format("{}-{}{}", first.stem().string(), repeat, first.extension().string()));
  }
  names_.insert(name);
  return name;
}

void ShotRecords::Differs(const std::filesystem::path& name, std::string headline, std::vector<std::string> lines) {
  differences_.push_back({name.string(), std::move(headline), std::move(lines)});
}

void ShotRecords::Take(const std::filesystem::path& shot, std::string_view record) {
  if (!IsKept()) return;
  const std::filesystem::path name = NameOf(shot, false);
  std::filesystem::create_directories((made_ / name).parent_path());
  // Written before the comparison, so that a shot with nothing approved yet still leaves a file to
  // approve.
  WriteFile(made_ / name, record);
  const std::optional<std::string> approved = ReadFile(approved_ / name);
  if (!approved) return Differs(name, "no approved record yet");
  if (std::vector<std::string> told = RecordDifference(*approved, record); !told.empty()) {
    Differs(name, "differs from its approved record:", std::move(told));
  }
}

void ShotRecords::TakePicture(const std::filesystem::path& shot) {
  if (!IsKept()) return;
  const std::filesystem::path name = NameOf(shot, true);
  const std::optional<gfx::Picture> whole = gfx::Picture::Decode(ReadFile(shot).value_or(""));
  if (!whole) Fail("cannot read the picture {}", shot.string());
  // The small picture is both stored and compared; the approved one is decoded as it is and not
  // shrunk again.
  const gfx::Picture made = Shrunk(*whole);
  WriteFile(made_ / name, made.EncodePng());
  const std::optional<gfx::Picture> approved = gfx::Picture::Decode(ReadFile(approved_ / name).value_or(""));
  if (!approved) return Differs(name, "no approved picture yet");
  const PictureDifference difference = CompareShrunk(*approved, made);
  if (!difference.IsWithinTolerance()) Differs(name, "differs from its approved picture: " + difference.Told());
}

std::string ShotRecords::Finish(bool allStepsRan, const std::set<std::string>& scenes) {
  if (!IsKept() || std::exchange(finished_, true)) return "";
  // A run that stopped early never reached its later shots, so their approved files are not held
  // against it.
  if (allStepsRan) {
    for (const char* ending : {".txt", ".png"}) {
      for (const std::filesystem::path& name : FilesIn(approved_, ending)) {
        if (!names_.contains(name)) Differs(name, "approved, but no shot of this run made it");
      }
    }
  }
  WriteFile(made_ / "scenes", Join(std::vector(scenes.begin(), scenes.end()), "\n") + "\n");
  // The approving command reads from the first line whether the run went to its end.
  std::string all = allStepsRan ? "ran to the end\n" : "stopped on the way\n";
  std::string some;
  for (const Difference& difference : differences_) {
    all += fmt::format("{}: {}\n", difference.name, difference.headline);
    some += fmt::format("\n  {}: {}", difference.name, difference.headline);
    for (std::size_t line = 0; line < difference.lines.size(); ++line) {
      all += fmt::format("    {}\n", difference.lines[line]);
      if (line < kToldLines) some += "\n    " + difference.lines[line];
      // Of 15 lines, those at 0 to 11 are shown and the one at 12 becomes "and 3 more"; exactly 12
      // lines get no such ending.
      if (line == kToldLines) some += fmt::format("\n    and {} more", difference.lines.size() - kToldLines);
    }
  }
  WriteFile(made_ / "differences", all);
  if (differences_.empty()) return "";
  return fmt::format(
      "{} {} not as approved:{}\nTo see every difference of the run and approve those that are meant: "
      "tools/scripts/approve-records {} {}",
      differences_.size(), differences_.size() == 1 ? "shot is" : "shots are", some,
      made_.parent_path().parent_path().string(), made_.filename().string());
}

}  // namespace drive

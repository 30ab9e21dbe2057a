/*
 * Turns a content folder into packed output in stages: files become jobs, jobs are converted into
 * assets in memory, their needs are checked against the names of all assets, and the registered
 * steps run. The assets are bundled, test-loaded and written last, and only while no fault is
 * known. Exceptions become lines in a shared set, so that one run can report many faults. The list
 * of jobs must not grow once worker threads read it.
 */
#include "tools/pack/packer.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "engine/templates/bundle.h"
#include "engine/templates/resources.h"
#include "tools/pack/catalogue.h"
#include "tools/pack/job_cache.h"

namespace {

namespace fs = std::filesystem;

class Packer {
 public:
  explicit Packer(const PackOptions& options) : options_(options) {}

  std::vector<std::string> Run() {
    Attempt([this] {
      const World world;
      const std::string themeFile(kThemeFile);
      // A missing theme file counts as empty text. The theme must be set before FindJobs, which
      // hands it to each job.
      theme_ = Theme(Yaml::Parse(ReadFile(options_.contentFolder / themeFile).value_or(""), "content/" + themeFile));
      FindJobs("builtin");
      FindJobs("sample/assets");
      Convert();
      CheckNeeds();
      for (const PackStep& step : PackStep::All()) {
        // A step has an Attempt of its own, so one that throws does not stop the next. Steps run
        // even when faults are already known.
        Attempt([&] { step.run(options_.contentFolder, options_.outputFolder, theme_); });
      }
      if (faults_.empty()) WriteAssets();
    });
    return {faults_.begin(), faults_.end()};
  }

 private:
  // The prefix tells which file failed, unless the message already starts with one: "no size" at
  // builtin/a.svg becomes "content/builtin/a.svg: no size". Workers may fail at the same time,
  // hence the lock around the insertion.
  template <class Work>
  void Attempt(Work work, std::string_view place = {}) {
    try {
      work();
    } catch (const std::exception& failure) {
      const std::string_view what = failure.what();
      const std::scoped_lock lock(mutex_);
      faults_.insert(place.empty() || what.starts_with("content/") ? std::string(what)
                                                                   : fmt::format("content/{}: {}", place, what));
    }
  }

  void FindJobs(const fs::path& tree) {
    const fs::path root = options_.contentFolder / tree;
    if (!fs::exists(root)) return;
    // Directory iteration has no set order; sorting fixes the order of the jobs and so of their
    // assets.
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root));
    }
    for (const fs::path& file : files) {
      const std::string name = file.filename();
      // A name that starts with an underscore marks a file that only other files read.
      if (name.starts_with('_') || name.starts_with('.') || tree / file == kThemeFile) continue;
      // Ends the run through the outer Attempt. Convert dereferences what For gives without a
      // test, so a file of unknown kind must not become a job.
      if (!Converter::For(name)) Fail("content/{}: the packer knows no such kind of file", (tree / file).string());
      // The name is cut at its first dot, so ui/icons.pictures.yaml gives the path ui/icons.
      jobs_.emplace_back(options_.contentFolder, tree / file, file.parent_path() / name.substr(0, name.find('.')),
                         theme_);
    }
  }

  void Convert() {
    const JobCache cache(options_.outputFolder / "cache", options_.codeFiles);
    std::atomic<std::size_t> next = 0;
    const auto convertCostly = [&] {
      // The shared counter gives an index to one worker alone, and workers skip light jobs as the
      // loop below skips costly ones, so no two threads convert the same job.
      for (std::size_t i = 0; (i = next++) < jobs_.size();) {
        const Converter& converter = *Converter::For(jobs_[i].File());
        if (converter.cost == Converter::Cost::kCostly)
          Attempt([&] { cache.Run(converter, jobs_[i]); }, jobs_[i].File());
      }
    };
    // Declared after the counter and the cache, so the threads are joined before those are
    // destroyed, and before Convert returns.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i)
      workers.emplace_back(convertCostly);
    for (Job& job : jobs_) {
      const Converter& converter = *Converter::For(job.File());
      if (converter.cost == Converter::Cost::kLight) Attempt([&] { converter.convert(job); }, job.File());
    }
  }

  void CheckNeeds() {
    std::map<std::string, std::vector<const PackedAsset*>> byName;
    for (const Job& job : jobs_) {
      for (const PackedAsset& asset : job.assets) {
        // An asset can be found by its whole path or by the last part: UI/Icons#Home is entered as
        // ui/icons/home and as home.
        const std::string path = ToLower(Replace(asset.path, "#", "/"));
        byName[path].push_back(&asset);
        byName[path.substr(path.rfind('/') + 1)].push_back(&asset);
      }
    }
    // One asset under one of the names is enough, but that same asset must also contain the text
    // in holding, if there is one.
    const auto met = [&](const Need& need) {
      return std::ranges::any_of(need.anyOf, [&](const std::string& name) {
        const auto found = byName.find(ToLower(name));
        return found != byName.end() && std::ranges::any_of(found->second, [&](const PackedAsset* asset) {
                 return need.holding.empty() || HasText(asset->bytes, need.holding);
               });
      });
    };
    for (const Job& job : jobs_) {
      for (const Need& need : job.needs) {
        if (!met(need)) faults_.insert(need.fault);
      }
    }
  }

  void WriteAssets() {
    std::vector<const PackedAsset*> builtIn;
    std::vector<const PackedAsset*> loose;
    std::vector<PackedAsset> served;
    for (const Job& job : jobs_) {
      for (const PackedAsset& asset : job.assets) {
        if (!job.IsBuiltIn()) served.push_back(asset);
        if (job.IsBuiltIn()) (asset.extension == kRawFile ? loose : builtIn).push_back(&asset);
      }
    }
    const std::string builtInBytes = BundleBytes(builtIn);
    const std::vector<ServerFile> files = GroupIntoFiles(served);
    Verify(builtInBytes, files);
    // Verify may have added faults. No asset has been written yet, so the earlier ones stay whole.
    if (!faults_.empty()) return;

    WriteIfChanged(options_.outputFolder / "builtin.zip", builtInBytes);
    WriteLooseFiles(loose);
    const fs::path server = options_.outputFolder / "server/assets";
    fs::create_directories(server / "assets");
    // Starts as all that lies in the folder; what this run writes is struck out, and the rest is
    // deleted after the new list is in place.
    std::set<fs::path> stale(fs::directory_iterator(server / "assets"), fs::directory_iterator());
    for (const ServerFile& file : files) {
      WriteIfChanged(server / "assets" / file.name, file.bytes);
      stale.erase(server / "assets" / file.name);
    }
    WriteIfChanged(server / "ab_list.txt", CatalogueText(files));
    for (const fs::path& file : stale) fs::remove(file);
  }

  // Built-in files that are read by path, such as cue sheets.
  void WriteLooseFiles(const std::vector<const PackedAsset*>& files) const {
    const fs::path folder = options_.outputFolder / "builtin";
    fs::create_directories(folder);
    std::set<fs::path> stale(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator{});
    for (const PackedAsset* file : files) {
      WriteIfChanged(folder / file->path, file->bytes);
      stale.erase(folder / file->path);
    }
    for (const fs::path& file : stale) {
      if (!fs::is_directory(file)) fs::remove(file);
    }
  }

  // Loads every asset as the client will, which finds the names and node paths that lead nowhere.
  void Verify(const std::string& builtInBytes, const std::vector<ServerFile>& files) {
    std::vector<Shared<Bundle>> bundles;
    // Files that are no bundle keep a null place, so that an index in dependencies means the same
    // file in both lists. Linking needs a second pass, because a dependency may come later in the
    // list.
    for (const ServerFile& file : files) bundles.push_back(file.isBundle ? MakeShared<Bundle>(file.bytes) : nullptr);
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (bundles[i])
        bundles[i]->SetDependencies(Select(files[i].dependencies, [&](int index) { return bundles[index]; }));
    }
    // Added after the linking and at the end, where it shifts no index.
    Resources::MountAlone(bundles.emplace_back(MakeShared<Bundle>(builtInBytes)));
    for (const Shared<Bundle>& bundle : bundles) {
      if (!bundle) continue;
      for (const Bundle::Entry& entry : bundle->Entries())
        Attempt([&] { bundle->Load(entry.path, *entry.type->info); });
    }
  }

  const PackOptions& options_;
  Theme theme_;
  std::vector<Job> jobs_;
  std::mutex mutex_;
  std::set<std::string> faults_;
};

}  // namespace

std::vector<std::string> Pack(const PackOptions& options) { return Packer(options).Run(); }

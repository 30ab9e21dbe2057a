// JobCache: keeps what the costly converters made, so that only changed files are converted again.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/converter.h"

class JobCache {
 public:
  // `codeFiles` are the packer's object files; with none, the program itself stands for all its code.
  JobCache(std::filesystem::path folder, const std::vector<std::string>& codeFiles);

  // Fills the job from the cache or by its converter. Several threads may call it, each with its own job.
  void Run(const Converter& converter, Job& job) const;

 private:
  std::string Stamp(const Converter& converter, const Job& job, const std::set<std::string>& files) const;

  std::filesystem::path folder_;
  std::vector<std::pair<std::string, std::string>> codeDigests_;
};

// Zip archives in memory, the container of bundles and of the built-in resources.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

class ZipArchive {
 public:
  // Throws for bytes that are no archive, or whose entries unpack to more than `limit` bytes together.
  ZipArchive(std::string bytes, std::uint64_t limit);
  ZipArchive(const ZipArchive&) = delete;

  const std::vector<std::string>& Names() const { return names_; }
  // Throws for an entry that is damaged or longer than it claims.
  std::string Read(std::size_t index) const;

  // The same files always give the same bytes.
  static std::string Write(const std::map<std::string, std::string>& files);

 private:
  std::string bytes_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::vector<std::string> names_;
  std::vector<std::uint64_t> sizes_;
};

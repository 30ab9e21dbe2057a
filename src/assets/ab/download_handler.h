// DownloadHandler: writes a body to a file as it arrives, and works out its checksum on the way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "assets/ab/crc32.h"
#include "assets/ab/define.h"
#include "engine/base/callback.h"

namespace ORVFW::Ab {

class DownloadHandler {
 public:
  static constexpr int BUFFER_SIZE = 131072;

  explicit DownloadHandler(std::filesystem::path path) : path_(std::move(path)) {}

  // False only for an empty block: a failed write is told to `onFailedWrite`, and the transfer goes on.
  bool ReceiveData(std::string_view data);
  void ReceiveContentLength(std::int64_t contentLength) { length_ = contentLength; }
  void CompleteContent();
  float GetProgress() const { return length_ == 0 ? 0 : static_cast<float>(value_) / static_cast<float>(length_); }
  // Final once the content is complete.
  std::uint32_t Hash() const { return hash_; }

  Callback<void(const std::filesystem::path&, const Exception&)> onFailedWrite;
  Callback<> onFinished;

 private:
  std::filesystem::path path_;
  std::ofstream fs_;
  std::int64_t value_ = 0;
  std::int64_t length_ = 0;
  std::uint32_t hash_ = CRC32::MASK;
};

}  // namespace ORVFW::Ab

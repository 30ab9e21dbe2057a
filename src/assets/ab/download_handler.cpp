/*
 * Writes each block to the file and adds it to a running checksum, which CompleteContent finishes.
 */
#include "assets/ab/download_handler.h"

namespace ORVFW::Ab {

bool DownloadHandler::ReceiveData(std::string_view data) {
  if (data.empty()) return false;
  if (value_ == 0) {
    std::error_code shownByTheOpen;
    std::filesystem::create_directories(path_.parent_path(), shownByTheOpen);
    fs_.open(path_, std::ios::binary);
  }
  value_ += std::ssize(data);
  if (fs_.write(data.data(), static_cast<std::streamsize>(data.size())).flush()) {
    hash_ = CRC32::GetHash(data, hash_);
  } else {
    // Later blocks fail too, and each calls onFailedWrite again.
    fs_.close();
    onFailedWrite(path_, Exception(Exception::Code::FileIO, "cannot write " + path_.string()));
  }
  return true;
}

void DownloadHandler::CompleteContent() {
  hash_ = CRC32::GetHashUint(hash_);
  fs_.close();
  onFinished();
}

}  // namespace ORVFW::Ab

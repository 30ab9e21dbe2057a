/*
 * Reads and writes zip archives held in memory, through libzip. The constructor opens the bytes
 * and notes the name and unpacked size of each entry, Read unpacks one entry by its index and
 * checks it against that size, and Write packs a map of files into new bytes. Much of the care
 * goes into who frees a libzip source: an archive takes it over only when the call that receives
 * it succeeds.
 */
#include "engine/templates/zip_archive.h"

#include <zip.h>

#include "engine/base/error.h"
#include "engine/base/scope_guard.h"
#include "engine/base/text.h"

ZipArchive::ZipArchive(std::string bytes, std::uint64_t limit)
    : bytes_(std::move(bytes)), archive_(nullptr, &zip_discard) {
  // The source reads straight from `bytes_` without owning it. That member is declared before
  // `archive_`, so it is destroyed after it.
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
  if (source && !bytes_.empty()) archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
  if (!archive_) {
    zip_source_free(source);
    Fail("not a zip archive");
  }
  for (zip_int64_t i = 0, count = zip_get_num_entries(archive_.get(), 0); i < count; ++i) {
    zip_stat_t entry;
    if (zip_stat_index(archive_.get(), i, ZIP_FL_ENC_RAW, &entry) != 0) Fail("a damaged zip archive");
    if (entry.size > limit) Fail("the archive unpacks to too many bytes");
    // Subtracting from the limit avoids a sum that could overflow. With a limit of 100, an entry
    // of 60 leaves 40, and a next one of 50 is refused.
    limit -= entry.size;
    names_.emplace_back(entry.name);
    sizes_.push_back(entry.size);
  }
}

std::string ZipArchive::Read(std::size_t index) const {
  // Asking for one byte more reaches the end of the entry, which is where its checksum is tested.
  std::string content(sizes_.at(index) + 1, '\0');
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), index, 0), &zip_fclose);
  char beyond = 0;
  if (!file || zip_fread(file.get(), content.data(), content.size()) != static_cast<zip_int64_t>(sizes_[index]) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    Fail("the entry {} is damaged", names_[index]);
  }
  // Drops the extra byte: an entry of 5 bytes is read into 6.
  content.pop_back();
  return content;
}

std::string ZipArchive::Write(const std::map<std::string, std::string>& files) {
  // Month 1, from bit 5 up, and day 1. A fixed date keeps the time of packing out of the bytes.
  constexpr zip_uint16_t kFirstDosDay = (1 << 5) | 1;
  constexpr zip_uint32_t kQuickLevel = 3;
  // The length is given because the text contains zero bytes, where a plain literal would be cut
  // off.
  constexpr std::string_view kEmptyArchive("PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);
  if (files.empty()) return std::string(kEmptyArchive);
  const auto require = [](bool succeeded) {
    if (!succeeded) Fail("cannot write a zip archive");
  };

  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  require(archive);
  // zip_close gives up the archive's hold on the buffer; this second one keeps the written bytes
  // readable afterwards.
  zip_source_keep(buffer);
  const ScopeGuard release([buffer] { zip_source_free(buffer); });
  ScopeGuard discard([archive] { zip_discard(archive); });

  for (const auto& [name, content] : files) {
    // The content is not copied, and libzip reads it only in zip_close, so `files` must stay
    // unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    require(source);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // A source that the archive refused, for a name that is not UTF-8, is still ours to free.
    if (index < 0) zip_source_free(source);
    require(index >= 0 && zip_file_set_dostime(archive, index, 0, kFirstDosDay, 0) == 0);
    const std::string_view head = std::string_view(content).substr(0, 128);
    const bool compressed = HasText(head, "\x89PNG") || HasText(head, "OggS");
    zip_set_file_compression(archive, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, compressed ? 0 : kQuickLevel);
  }
  require(zip_close(archive) == 0);
  // A successful close has freed the archive already; after a failed one it must still be
  // discarded.
  discard.Dismiss();

  zip_stat_t written;
  require(zip_source_stat(buffer, &written) == 0 && zip_source_open(buffer) == 0);
  std::string bytes(written.size, '\0');
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  return bytes;
}

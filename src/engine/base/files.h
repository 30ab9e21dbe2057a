// Whole files, read and written as byte strings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

struct WriteOptions {
  bool ownerOnly = false;
  // Waits for the disk, for a file that must survive a power cut and not only a crash.
  bool durable = false;
};

// Writes a temporary file and renames it, so the path holds the old content or the new and never a mixture. Creates
// the folders on the way. Throws an Error that names the path and the reason.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, WriteOptions options = {});

// Deletes the temporary files of writes that a crash cut short, directly in the folder. Only while nothing else
// writes there.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

// Whether a name from outside stays inside the folder it is joined to: not empty or ".", no separator, "..", or NUL.
bool IsPlainFileName(std::string_view name);

// The folder of the running program.
std::filesystem::path ProgramFolder();

// The revision that a developer's tools have noted in the folder "Temp" beside the program; -1 when they have not.
#pragma once

#include <filesystem>

#include "engine/base/files.h"

namespace ORVFW::Common {

namespace Git::ClientRevision {
// Read until there is one.
int No(const std::filesystem::path& project = ProgramFolder());
}  // namespace Git::ClientRevision

namespace SVNRevision::ClientRevision {
// Read at every call.
int No(const std::filesystem::path& project = ProgramFolder());
}  // namespace SVNRevision::ClientRevision

}  // namespace ORVFW::Common

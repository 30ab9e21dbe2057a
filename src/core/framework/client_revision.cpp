/*
 * Reads each tool's revision from a small text file and keeps it in the world's Revisions.
 */
#include "core/framework/client_revision.h"

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"

namespace ORVFW::Common {
namespace {

struct Revisions {
  int git = -1;
  int svn = -1;
};

int Refresh(int& no, const std::filesystem::path& file) {
  // "12 3\n" becomes 123 and text without a number 0; a missing file leaves the earlier value.
  if (const auto text = ReadFile(file)) no = ParseInt(Replace(Replace(*text, "\n", ""), " ", "")).value_or(0);
  return no;
}

}  // namespace

int Git::ClientRevision::No(const std::filesystem::path& project) {
  int& no = World::System<Revisions>().git;
  // A 0 counts as read and is kept.
  return no == -1 ? Refresh(no, project / "Temp/gitinfo.txt") : no;
}

int SVNRevision::ClientRevision::No(const std::filesystem::path& project) {
  return Refresh(World::System<Revisions>().svn, project / "Temp/svninfo.txt");
}

}  // namespace ORVFW::Common

/*
 * Sends each message to a route chosen by how its path begins, and gives the routes the time and
 * the random tokens they ask for. The routes stand in one table for the whole process, which
 * AddRoute fills and Answer searches. A server is built from its options first, since its
 * generators, stores and id all depend on them.
 */
#include "sandbox/frame/server.h"

#include <random>

#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/base/files.h"

namespace sandbox {
namespace {

constexpr int kServerIdLength = 8;

// A static inside a function is made at its first use, so the table exists whichever source file's
// initialiser calls AddRoute first. The keys are views: the text of a prefix must outlive the
// table.
std::map<std::string_view, Server::Route>& Routes() {
  static std::map<std::string_view, Server::Route> routes;
  return routes;
}

// Sets the stream of identities apart from the game's under the same seed.
constexpr std::uint64_t kIdentityStream = 0x5851f42d4c957f2d;

std::uint64_t UnforeseeableSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

Reply Finished(Reply reply) {
  // Clearing the flag as it is read keeps a reply that passes here twice from being compressed
  // twice.
  if (std::exchange(reply.isToCompress, false)) reply.body = Gzip(reply.body);
  return reply;
}

// A prefix that is already taken keeps its first route, and the result is false.
bool Server::AddRoute(std::string_view prefix, Route route) { return Routes().emplace(prefix, route).second; }

// The parameter is moved from at once, so the later initialisers read this->options. The id comes
// last because LoadServerId needs both the options and the identities.
Server::Server(Options options, std::string rootUrl)
    : options(std::move(options)),
      rootUrl(std::move(rootUrl)),
      random(this->options.seed.value_or(UnforeseeableSeed())),
      identities(this->options.seed ? *this->options.seed + kIdentityStream : UnforeseeableSeed()),
      accounts(this->options.stateFolder),
      master(this->options.contentFolder / "server/mst"),
      serverId(LoadServerId()) {}

std::string Server::LoadServerId() {
  const std::filesystem::path file = options.stateFolder / "server_id";
  // Only a folder without an id draws one, which takes eight characters from identities; under the
  // same seed, later tokens therefore differ between a first start and a restart.
  if (auto stored = ReadFile(file)) return *stored;
  const std::string id = "sandbox_" + NewToken(kServerIdLength);
  WriteFile(file, id);
  return id;
}

Reply Server::Answer(const Message& message) {
  if (options.logRequests) LogLine(fmt::format("sandbox: asked {}", message.path));
  // The map is sorted, so a shorter prefix is met before a longer one that begins with it: with
  // "a/" and "a/b/", the path "a/b/c" goes to "a/" with the rest "b/c".
  for (const auto& [prefix, route] : Routes()) {
    if (message.path.starts_with(prefix)) {
      return route(*this, message, std::string_view(message.path).substr(prefix.size()));
    }
  }
  return {Reply::kNotFound};
}

std::int64_t Server::Now() const {
  if (options.clockFile.empty()) {
    return (Clock::Current().UtcNow() - DateTime::UnixEpoch()).ticks / kTicksPerMillisecond;
  }
  // Read anew at each call, so that another process can move the time on. The number ends at the
  // first character that is no digit, such as a line break; a text without a number throws.
  const auto text = ReadFile(options.clockFile);
  if (!text) Fail("cannot read the clock file {}", options.clockFile.string());
  return std::stoll(*text);
}

std::string Server::NewToken(int length, std::string_view alphabet) {
  std::string token;
  for (int i = 0; i < length; ++i) token += alphabet[identities.Range(0, Count(alphabet))];
  return token;
}

}  // namespace sandbox

// Endpoint: where and how one command travels, and the macro that declares a command in one line.
#pragma once

#include <string_view>

#include "net/protocol/payload.h"

namespace ORVFW::Http {

// The keys of the server roots: the build's environment, and the game server that the environment names.
inline constexpr const char* kRootServer = "root";
inline constexpr const char* kGameServer = "sim";

// Which key enters the request's digest. With none, the request goes out as plain JSON.
enum class Key { kAccount, kDefault, kNone };
enum class Method { kPost, kGet };

struct Endpoint {
  std::string_view url;
  std::string_view server = kGameServer;
  Key key = Key::kAccount;
  float timeout = 10;  // Seconds.
  Method method = Method::kPost;
};

// Defined in net/typed_command.h, so that only code that sends or reads a command pays for it.
template <class Descriptor, class Fields = typename Descriptor::Request::OwnFields>
class TypedCommand;

}  // namespace ORVFW::Http

namespace ORVFW::HttpRequest::Protocol {
using Http::Key;
using Http::kRootServer;
using Http::Method;
using Http::Request;
using Http::Response;
}  // namespace ORVFW::HttpRequest::Protocol

namespace Protocol = ORVFW::HttpRequest::Protocol;

// Joins NameRequest, NameResponse and the fields of an Endpoint into Protocol::NameDescriptor, and declares the
// client's Protocol::NameCmd, which also goes by NameCmd alone.
#define PROTOCOL_COMMAND(Name, ...)                         \
  namespace ORVFW::HttpRequest::Protocol {                  \
  struct Name##Descriptor {                                 \
    using Request = Name##Request;                          \
    using Response = Name##Response;                        \
    static constexpr std::string_view kName = #Name;        \
    static constexpr Http::Endpoint kEndpoint{__VA_ARGS__}; \
  };                                                        \
  using Name##Cmd = Http::TypedCommand<Name##Descriptor>;   \
  }                                                         \
  using ORVFW::HttpRequest::Protocol::Name##Cmd

/*
 * Makes the two host nodes on demand and keeps a reference to each in the world. The host with the
 * EventHelper is made even while the application is quitting; a new scene host is then refused
 * with a warning, though an existing one is still handed out.
 */
#include "Modules/Framework/Common/singleton.h"

#include "Modules/Foundation/Loggers/share_logger.h"

namespace HX::Framework::Common {
namespace {

struct Hosts {
  Ref<EventHelper> helper;
  Ref<Node> scene;
};

}  // namespace

void WarnOfUseAfterQuit(std::string_view kind, std::string_view typeName) {
  Foundation::Loggers::ShareLogger::Instance()->Warn(
      "[{}] Instance '{}' already destroyed on application quit. Won't create again - returning null.", kind, typeName);
}

EventHelper& Singleton<>::Helper() {
  Ref<EventHelper>& helper = World::System<Hosts>().helper;
  if (!helper) helper = Node::Create(std::string(kName)).Add<EventHelper>();
  return *helper;
}

Ref<Node> SceneSingleton<>::Instance() {
  Ref<Node>& host = World::System<Hosts>().scene;
  if (host) return host;
  if (Singleton<>::ApplicationIsQuitting()) {
    WarnOfUseAfterQuit(kName, "");
  } else {
    host = Node::Create(std::string(kName));
  }
  return host;
}

}  // namespace HX::Framework::Common

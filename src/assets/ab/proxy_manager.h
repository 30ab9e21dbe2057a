// ProxyManager: shares one load among all the components that want the asset of the same file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/ab/manager.h"

namespace ORVFW::Ab {

// A component's place in the queue for one file.
class LoadProxy : public Component {
 public:
  // What the proxies of one file share.
  struct Wrap {
    MEMBER_ENUM(State, None, Running);

    // Calls the proxies, the latest first.
    void Complete() const;
    void ClearLoadedCallback() const;

    Shared<Asset> obj;
    std::vector<Ref<LoadProxy>> proxies;
    State state = State::None;
  };

  // Leaves any other file's queue first.
  void Insert(Shared<Wrap> root);
  void Remove();
  void OnDestroy() override { Remove(); }

  Callback<void(const Shared<Asset>&, LoadProxy&)> onLoaded;

 private:
  Shared<Wrap> wrap_;
};

class ProxyManager : public Common::Singleton<ProxyManager> {
 public:
  static constexpr int UNLOAD_EXEC_DATA_NUM = 32;
  static constexpr int UNLOAD_DATA_NUM = 16;

  // Waits until the proxy's node is shown.
  void Load(std::string file, LoadProxy& proxy);
  // Forgets the assets whose entries hold nothing any more and, unless forced, that no proxy wants.
  void Purge(bool force);
  void ClearLoadedCallback() const;

  Event<> onFinished;
  FailureEvent onError;
  FailureEvent onFailedWrite;
  // Whether to purge after a load is started.
  Callback<bool()> purgePolicy;

  float downloadTimeout = Manager::TIMEOUT;
  int downloadRetryNum = Manager::RETRY_NUM;
  // When this many entries are held, the next load first releases the oldest `unloadDataNum`.
  int unloadExecDataNum = UNLOAD_EXEC_DATA_NUM;
  int unloadDataNum = UNLOAD_DATA_NUM;
  FIELDS(downloadTimeout, downloadRetryNum, unloadExecDataNum, unloadDataNum);

 private:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;
  Routine LoadWhenShown(std::string file, Ref<LoadProxy> proxy);
  void StartLoad(const std::string& file, const Shared<LoadProxy::Wrap>& wrap);

  std::map<std::string, Shared<LoadProxy::Wrap>> bank_;
  Ref<Loader> loader_;
  DataList unloadList_;
};

}  // namespace ORVFW::Ab

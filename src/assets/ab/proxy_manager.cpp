#include "assets/ab/proxy_manager.h"

#include "engine/base/collections.h"
#include "engine/base/waits.h"

namespace ORVFW::Ab {

using Wrap = LoadProxy::Wrap;

void Wrap::Complete() const {
  for (const Ref<LoadProxy>& proxy : std::vector(proxies)) {
    if (proxy) proxy->onLoaded(obj, *proxy);
  }
}

void Wrap::ClearLoadedCallback() const {
  for (const Ref<LoadProxy>& proxy : proxies) proxy->onLoaded = nullptr;
}

void LoadProxy::Insert(Shared<Wrap> root) {
  Remove();
  wrap_ = std::move(root);
  wrap_->proxies.emplace(wrap_->proxies.begin(), this);
}

void LoadProxy::Remove() {
  if (wrap_) RemoveFirst(std::exchange(wrap_, nullptr)->proxies, Ref(this));
}

void ProxyManager::OnSingletonAwake() {
  loader_ = Loader::Create(GetNode(), downloadTimeout, downloadRetryNum);
  loader_->onFinished.Add(this, [this] { onFinished(); });
  loader_->onError.Add(this, [this](const std::string& url, const Shared<Data>& entry, const Exception& exception) {
    loader_->Retry();
    if (const auto wrap = ValueOr(bank_, entry->name)) wrap->state = Wrap::State::None;
    onError(url, entry, exception);
  });
  loader_->onFailedWrite.Add(this, [this](const auto&... failure) {
    loader_->Exit();
    onFailedWrite(failure...);
  });
}

void ProxyManager::OnSingletonDestroy() {
  Manager::Unload(std::exchange(unloadList_, {}));
  if (loader_) loader_->GetNode().Destroy();
}

void ProxyManager::Load(std::string file, LoadProxy& proxy) { StartRoutine(LoadWhenShown(std::move(file), proxy)); }

Routine ProxyManager::LoadWhenShown(std::string file, Ref<LoadProxy> proxy) {
  co_await Until([&] { return !proxy || proxy->GetNode().IsActiveInHierarchy(); });
  if (!proxy) co_return;

  const Shared<Wrap> wrap = bank_.try_emplace(file, MakeShared<Wrap>()).first->second;
  proxy->Insert(wrap);
  if (wrap->obj) {
    proxy->onLoaded(wrap->obj, *proxy);
    co_return;
  }
  StartLoad(file, wrap);
  if (purgePolicy()) Purge(false);
}

void ProxyManager::StartLoad(const std::string& file, const Shared<Wrap>& wrap) {
  const Shared<Data> entry = Manager::GetData(file);
  if (!entry || wrap->state == Wrap::State::Running) return;
  if (Count(unloadList_) >= unloadExecDataNum) {
    const auto oldestEnd = unloadList_.begin() + Clamp(unloadDataNum, 0, Count(unloadList_));
    Manager::Unload(DataList(unloadList_.begin(), oldestEnd));
    unloadList_.erase(unloadList_.begin(), oldestEnd);
  }

  wrap->state = Wrap::State::Running;
  const Completed onLoaded(this, [this, wrap](const Shared<Data>& loaded) {
    wrap->state = Wrap::State::None;
    if (!loaded->IsLoaded()) return;
    wrap->obj = Manager::LoadAsset(loaded);
    unloadList_.push_back(loaded);
    wrap->Complete();
  });
  loader_->Request(entry, onLoaded, false);
}

void ProxyManager::Purge(bool force) {
  std::erase_if(bank_, [force](const auto& banked) {
    const auto& [file, wrap] = banked;
    const Shared<Data> entry = Manager::GetData(file);
    const bool unwanted = wrap->obj && (force || wrap->proxies.empty()) && entry && entry->refcount == 0;
    if (unwanted) wrap->obj = nullptr;
    return unwanted;
  });
}

void ProxyManager::ClearLoadedCallback() const {
  for (const auto& [file, wrap] : bank_) wrap->ClearLoadedCallback();
}

}  // namespace ORVFW::Ab

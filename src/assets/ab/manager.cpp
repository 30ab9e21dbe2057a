#include "assets/ab/manager.h"

#include "engine/base/collections.h"
#include "engine/scene/world.h"

namespace ORVFW::Ab {
namespace {

std::string WithSlash(const std::string& text) { return text.ends_with('/') ? text : text + "/"; }

DataList Joined(const std::unordered_map<std::string, DataList>& lists, const std::vector<std::string>& keys) {
  DataList entries;
  for (const std::string& key : keys) Append(entries, ValueOr(lists, key));
  return entries;
}

std::vector<Ref<Loader>> Working(const std::vector<Ref<Loader>>& loaders) {
  return Where(loaders, [](const Ref<Loader>& loader) { return loader && !loader->IsDone(); });
}

}  // namespace

Manager::State& Manager::Own() { return World::System<State>(); }

Manager::Listeners& Manager::Events() { return Own().listeners; }

void Manager::Initialize(std::string url, std::string version, Define::Language lang) {
  Own().hostUrl = std::move(url);
  Own().dataVersion = std::move(version);
  Own().language = lang;
}

void Manager::LoadInitializeData(bool redownload, Callback<> completed, Initializer::ErrorCallback error) {
  const Shared<Initializer> initializer = Own().initializer = MakeShared<Initializer>();
  initializer->onCompleted = std::move(completed);
  initializer->onError = std::move(error);
  initializer->Load(redownload);
  ReadHashList();
  Own().initialized = true;
}

bool Manager::Initialized() { return Own().initialized; }

const std::string& Manager::HostUrl() { return Own().hostUrl; }

const std::string& Manager::DataVersion() { return Own().dataVersion; }

Define::Language Manager::Language() { return Own().language; }

std::string Manager::DownloadUrl() {
  return WithSlash(HostUrl()) + WithSlash(PlatformString()) + WithSlash(DataVersion()) + WithSlash(LanguageString());
}

Pack& Manager::PackData() { return Own().packData; }

DataList Manager::StorageSaveDataList() {
  return Where(DataList(), [](const Shared<Data>& entry) { return entry->save; });
}

Shared<Data> Manager::GetData(const std::string& name) { return ValueOr(PackData().dataDic, name); }

DataList Manager::GetData(const std::vector<std::string>& names) {
  Ab::DataList entries = Select(names, [](const std::string& name) { return GetData(name); });
  std::erase(entries, nullptr);
  return entries;
}

DataList Manager::GetDataCategory(const std::vector<std::string>& categories) {
  return Joined(PackData().categoryDic, categories);
}

DataList Manager::GetDataTag(const std::vector<std::string>& tags) { return Joined(PackData().tagDic, tags); }

DataList Manager::GetDataCategoryTag(const std::string& category, const std::string& tag) {
  return Where(GetDataTag({tag}), [&](const Shared<Data>& entry) { return entry->category == category; });
}

DataList Manager::GetDependencyData(const Shared<Data>& entry) {
  Ab::DataList entries;
  if (!entry) return entries;
  for (const int index : entry->dependencies) {
    if (HasIndex(DataList(), index)) entries.push_back(DataList()[index]);
  }
  return entries;
}

Loader& Manager::GetLoader() {
  auto& loaders = Own().loaderList;
  if (auto idle = FirstWhere(loaders, [](const Ref<Loader>& loader) { return loader && !loader->IsBusy(); }))
    return *idle;

  Loader& loader = Loader::Create(Instance()->GetNode(), Instance()->downloadTimeout, Instance()->downloadRetryNum);
  loader.onFinished.Add(&OnLoaderFinished);
  loader.onError.Add(&loader, [&loader](const std::string& url, const Shared<Data>& entry, const Exception& exception) {
    // The catalogue's own fetch tells its own caller.
    if (Events().askRetry && entry->name != Define::LIST_FILENAME) {
      Events().askRetry({&loader, &Loader::TryAgain});
    } else {
      loader.Exit();
    }
    Events().onLoadError(url, entry, exception);
  });
  loader.onFailedWrite.Add(&loader, [&loader](const auto&... failure) {
    if (Events().askToMakeRoom) {
      Events().askToMakeRoom({&loader, &Loader::TryAgain});
    } else {
      loader.Exit();
    }
    Events().onFailedWrite(failure...);
  });
  loaders.emplace_back(loader);
  return loader;
}

void Manager::OnLoaderFinished() {
  WriteHashList();
  if (IsDone()) Events().onLoadFinished();
}

Loader& Manager::Download(const Ab::DataList& entries, const Completed& callback) {
  Loader& loader = GetLoader();
  loader.Request(entries, callback, true);
  return loader;
}

Loader& Manager::Load(const Ab::DataList& entries, const Completed& callback) {
  Loader& loader = GetLoader();
  loader.Request(entries, callback, false);
  return loader;
}

void Manager::Abort() {
  for (const Ref<Loader>& loader : Working(Own().loaderList)) loader->Abort();
}

void Manager::Retry() {
  for (const Ref<Loader>& loader : Working(Own().loaderList)) loader->Retry();
}

void Manager::Exit() { Abort(); }

bool Manager::IsDone() { return Working(Own().loaderList).empty(); }

int Manager::LoadDataNum() {
  int count = 0;
  for (const Ref<Loader>& loader : Working(Own().loaderList)) count += loader->DataNum();
  return count;
}

float Manager::LoadProgress() {
  const auto working = Working(Own().loaderList);
  float sum = 0;
  for (const Ref<Loader>& loader : working) sum += loader->Progress();
  return sum / static_cast<float>(std::max(Count(working), 1));
}

void Manager::OnSingletonDestroy() {
  Exit();
  UnloadAll();
}

}  // namespace ORVFW::Ab

// Data: one entry of the asset catalogue, with where its file is and how many requests hold it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/ab/define.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/numbers.h"
#include "engine/base/shared.h"

class Bundle;

namespace ORVFW::Ab {

struct Data {
  MEMBER_ENUM(State, Unknown = -1, NotExists, Downloading, Exists, Loading, Loaded);

  bool IsUnknown() const { return state == State::Unknown; }
  bool IsNeedDownload() const { return state == State::NotExists; }
  bool IsDownloading() const { return state == State::Downloading; }
  bool IsExists() const { return state == State::Exists; }
  bool IsLoading() const { return state == State::Loading; }
  bool IsLoaded() const { return state == State::Loaded; }
  bool IsOnHand() const { return IsExists() || IsLoading() || IsLoaded(); }
  // Such entries are opened as bundles; all others are kept as bytes.
  bool IsAsset() const { return type == Define::EntryType::Asset || type == Define::EntryType::Pack; }

  std::string FullPath() const { return path + name; }
  std::string DownloadPath() const { return FullPath(); }
  int DownloadedSize() const {
    return IsOnHand() ? size : IsDownloading() ? TruncateToInt(downloadProgress * static_cast<float>(size)) : 0;
  }
  // Whether these are the bytes that the catalogue promises.
  bool Accepts(std::string_view content) const;

  // Throws for a text that is neither a kind's name nor a number.
  void SetType(std::string_view text);
  void SetSave(std::string_view text);

  Define::EntryType type = Define::EntryType::Asset;
  std::string path = "assets/";
  std::string name;
  // Whether the file is kept in the cache.
  bool save = false;
  std::string category;
  std::vector<std::string> tags;
  std::uint32_t hash = 0;
  bool isHashCheck = false;
  // Indices into the catalogue.
  std::vector<int> dependencies;
  Shared<Bundle> asset;
  std::optional<std::string> bytes;
  State state = State::Unknown;
  int refcount = 0;
  int size = 0;
  float downloadProgress = 0;
};

using DataList = std::vector<Shared<Data>>;
using Completed = Callback<void(const Shared<Data>&)>;
// The address or path, the entry (none for the hash list), and what went wrong.
using FailureEvent = Event<const std::string&, const Shared<Data>&, const Exception&>;

}  // namespace ORVFW::Ab

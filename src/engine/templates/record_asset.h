// RecordAsset<T>: a plain record as an asset, and BytesAsset: a file as it is.
#pragma once

#include <string>

#include "engine/templates/asset_types.h"

template <class T>
class RecordAsset : public Asset {
 public:
  template <class List>
  auto ListFields(List& list) {
    data.ListFields(list);
    return this;
  }

  T data{};
};

// The record itself, sharing its asset's life; empty for an empty asset.
template <class T>
Shared<T> RecordOf(const Shared<RecordAsset<T>>& asset) {
  return asset ? std::shared_ptr<T>(asset.Pointer(), &asset->data) : nullptr;
}

// In a source file, for a record with an unqualified name. It is authored as "<name>.<Record>.yaml".
#define REGISTER_RECORD_ASSET(Record) REGISTER_ASSET_WITH_FIELDS(RecordAsset<Record>, #Record)

// Entries with the extension "bytes": texts, and whatever else has no type of its own.
class BytesAsset : public Asset {
 public:
  std::string bytes;
};

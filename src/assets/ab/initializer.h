// Initializer: fetches the catalogue and reads it into the manager's pack.
#pragma once

#include <string>

#include "assets/ab/loader.h"

namespace ORVFW::Ab {

class Initializer : public Tracked {
 public:
  // Gets the address or file name.
  using ErrorCallback = Callback<void(const std::string&, const Exception&)>;

  // Without `redownload` a cached catalogue of the right version will do. `onCompleted` follows an error too.
  void Load(bool redownload);

  Callback<> onCompleted;
  ErrorCallback onError;

 private:
  void Request(bool redownload);
  void Parse(const Shared<Data>& entry, bool redownload);
  void OnLoaderError(const std::string& url, const Shared<Data>& entry, const Exception& exception);
  void OnLoaderFinished();

  Ref<Loader> loader_;
};

}  // namespace ORVFW::Ab

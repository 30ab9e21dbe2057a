/*
 * Queues the catalogue on the manager's loader like any other entry and parses it into the
 * manager's pack once it is loaded. A version mismatch leads to one more request, past the cached
 * copy; a second mismatch goes to onError. Completion hangs on the loader's onFinished, not on the
 * parse.
 */
#include "assets/ab/initializer.h"

#include "assets/ab/manager.h"

namespace ORVFW::Ab {

void Initializer::Load(bool redownload) {
  loader_ = Manager::GetLoader();
  loader_->onError.Add(this, &Initializer::OnLoaderError);
  loader_->onFinished.Add(this, &Initializer::OnLoaderFinished);
  Request(redownload);
}

void Initializer::Request(bool redownload) {
  // The empty path makes FullPath equal LIST_FILENAME, by which AnswerLimit knows the catalogue
  // and disregards this size.
  const auto catalogue = Share(Data{.type = Define::EntryType::Raw,
                                    .path = "",
                                    .name = std::string(Define::LIST_FILENAME),
                                    .save = true,
                                    .state = redownload ? Data::State::NotExists : Data::State::Unknown,
                                    .size = std::numeric_limits<int>::max()});
  loader_->Request(catalogue, {this, [this, redownload](const Shared<Data>& entry) { Parse(entry, redownload); }},
                   false);
}

void Initializer::Parse(const Shared<Data>& entry, bool redownload) {
  try {
    if (entry->bytes) Manager::PackData().ReadCatalogue(*entry->bytes, Manager::DataVersion());
  } catch (const Exception& exception) {
    if (exception.code == Exception::Code::Version && !redownload) {
      Request(true);
    } else {
      onError(entry->name, exception);
    }
  }
  // Needed after a failure as well, since queueing the entry as a load raised its refcount.
  Manager::Unload(entry);
}

void Initializer::OnLoaderError(const std::string& url, const Shared<Data>&, const Exception& exception) {
  loader_->Exit();
  onError(url, exception);
}

void Initializer::OnLoaderFinished() {
  // Removed before onCompleted, or a listener that calls Load again would lose its new
  // subscriptions.
  loader_->onError.RemoveAll(this);
  loader_->onFinished.RemoveAll(this);
  onCompleted();
}

}  // namespace ORVFW::Ab

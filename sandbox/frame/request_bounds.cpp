#include "sandbox/frame/request_bounds.h"

#include <algorithm>
#include <vector>

namespace sandbox {
namespace {

// Beside the longest list: the envelope's fields and the command's own.
constexpr std::size_t kValuesBesideTheList = 1024;
constexpr std::size_t kValuesOfAFlag = 4;

constexpr std::string_view kBlanks = " \t\r\n";

// One pass over the JSON, which counts what it holds as it goes and stops at the first bound that it passes. Text that
// is no JSON is let through, for the reader to refuse.
class Tally {
 public:
  explicit Tally(const RequestBounds& bounds) : bounds_(bounds) {}

  bool GoesBeyond(std::string_view json) {
    for (const char c : json) {
      if (!(isInText_ ? InText(c) : Outside(c))) return true;
    }
    return false;
  }

 private:
  bool InText(char c) {
    if (isEscaped_) {
      isEscaped_ = false;
    } else if (c == '\\') {
      isEscaped_ = true;
    } else if (c == '"') {
      isInText_ = false;
      if (isName_) return run_ <= kLongestName;
      text_ += run_;
      return run_ <= kLongestText && text_ <= kMostTextInAll;
    }
    ++run_;
    return run_ <= kLongestText;
  }

  bool Outside(char c) {
    const bool isNumber = c != '"' && c != '{' && c != '[' && c != '}' && c != ']' && c != ',' && c != ':' &&
                          kBlanks.find(c) == std::string_view::npos;
    if (!isNumber) run_ = 0;
    switch (c) {
      case '"':
        isInText_ = true;
        isName_ = expectsName_;
        expectsName_ = false;
        return isName_ || Begins();
      case '{':
      case '[':
        if (!Begins()) return false;
        lists_.push_back(c == '[' ? std::size_t{0} : kObject);
        expectsName_ = c == '{';
        return lists_.size() <= kDeepest;
      case '}':
      case ']':
        if (!lists_.empty()) lists_.pop_back();
        expectsName_ = false;
        return true;
      case ',':
        expectsName_ = !lists_.empty() && lists_.back() == kObject;
        return true;
      case ':':
        expectsName_ = false;
        return true;
      default:
        if (!isNumber) return true;
        if (run_++ == 0 && !Begins()) return false;
        return run_ <= kLongestNumber;
    }
  }

  // A value begins: one more in all, and one more item of the list that holds it.
  bool Begins() {
    if (++values_ > bounds_.values) return false;
    if (lists_.empty() || lists_.back() == kObject) return true;
    return ++lists_.back() <= bounds_.items;
  }

  // What `lists_` holds for an object, which counts no items.
  static constexpr std::size_t kObject = static_cast<std::size_t>(-1);

  const RequestBounds& bounds_;
  // The items of each list that holds the place, from the outermost; kObject for an object.
  std::vector<std::size_t> lists_;
  std::size_t values_ = 0;
  std::size_t text_ = 0;
  // The length of the text, name or number under way.
  std::size_t run_ = 0;
  bool isInText_ = false;
  bool isEscaped_ = false;
  bool isName_ = false;
  bool expectsName_ = false;
};

}  // namespace

std::size_t MostFlags(MasterData& master) { return master.RowCount() + kLastFlagCategory * kFixedFlagsOfACategory; }

RequestBounds BoundsOf(MasterData& master) {
  const std::size_t items = MostFlags(master);
  return {.items = items, .values = items * kValuesOfAFlag + kValuesBesideTheList};
}

bool HoldsMoreThanTheGame(std::string_view json, const RequestBounds& bounds) { return Tally(bounds).GoesBeyond(json); }

ReadingBudget::Share::Share(ReadingBudget& budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {
  std::unique_lock lock(budget_.mutex_);
  // A reading longer than the whole budget waits until it is alone.
  budget_.freed_.wait(lock, [&] { return budget_.inUse_ == 0 || budget_.inUse_ + bytes_ <= kBytes; });
  budget_.inUse_ += bytes_;
}

ReadingBudget::Share::~Share() {
  {
    const std::scoped_lock lock(budget_.mutex_);
    budget_.inUse_ -= bytes_;
  }
  budget_.freed_.notify_all();
}

}  // namespace sandbox

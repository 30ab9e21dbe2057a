// The constants, enumerations and error type of the asset layer.
#pragma once

#include <string>
#include <string_view>

#include "core/log/verbose.h"
#include "engine/base/enums.h"
#include "engine/base/error.h"

namespace ORVFW::Ab {

struct Verbose : Common::Verbose<Verbose> {};

namespace Define {

inline constexpr std::string_view LIST_FILENAME = "ab_list.txt";
inline constexpr std::string_view ENV_FILENAME = "ab_env.txt";
inline constexpr std::string_view GUID_FILENAME = "ab_guid.txt";
inline constexpr std::string_view FILE_SIZE_FILENAME = "filesize.csv";
inline constexpr std::string_view STREAMING_ASSETS_PATH = "Assets/StreamingAssets/contents";

// The names of platforms and languages go into addresses as they stand.
NAMED_ENUM(EntryType, None = -1, Asset, Raw, AssetDirectory, RawDirectory, Pack, PackEnd);
NAMED_ENUM(Platform, None = -1, All, Windows, OSX, Android, iOS, PSP2);
NAMED_ENUM(Language, All = -1, ja, en, zh_hans, zh_hant, fr, it, de, es, nl, ko, pt, ru);

}  // namespace Define

// Handed to listeners; the asset layer does not throw it at its callers.
class Exception : public Error {
 public:
  MEMBER_ENUM(Code, Unknown, FileIO, FileEOF, Timeout, Hash, Parse, Version);

  explicit Exception(Code code, const std::string& message = "") : Error(message), code(code) {}

  std::string ToString() const { return fmt::format("ORVFW.Ab.Exception [code:{}] {}", code, what()); }

  Code code;
};

}  // namespace ORVFW::Ab

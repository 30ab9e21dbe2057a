// The bytes of a card's QR symbol as the developer tools take them: a header turned into the key's derivation, bytes
// from outside deciphered, and any bytes drawn as a symbol. None may crash them; what is deciphered enciphers back to
// the same bytes, a header's derivation keeps the password and the salt it was given, and a drawn symbol fills its
// picture.
//
// Input: "header\n<password>\n<salt>\n<header bytes>", "decrypt\n<header bytes>\n<enciphered bytes>" (under a fixed
// password and salt, as a reader holds them) or "encode\n<bytes>".

#include <string>

#include "debug/qr/qr_code_util.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using QrCodeUtil::Bytes;
using QrCodeUtil::Encription;

// What a reader is set up with; a derivation of few iterations keeps the runs fast, the rule is the same.
const std::string kPassword = "quorrel-card";
const Bytes kSalt = {0x51, 0x75, 0x6f, 0x72, 0x72, 0x65, 0x6c, 0x2d, 0x73, 0x61, 0x6c, 0x74};
constexpr int kIterations = 2;
constexpr int kRounds = 1;
constexpr int kSymbolSize = 128;

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Splits at the first line break; all of it, and nothing after, without one.
std::pair<std::string_view, std::string_view> Split(std::string_view text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), text.substr(end + 1)};
}

void Header(std::string_view rest) {
  const auto [password, more] = Split(rest);
  const auto [salt, header] = Split(more);
  const Bytes saltBytes = BytesOf(salt);
  const auto param = QrCodeUtil::convertHeaderToParam(BytesOf(header), std::string(password), saltBytes);
  if (!param) return;
  FuzzExpect(param->password.size() > password.size(), "a header adds nothing to the password");
  FuzzExpect(param->saltCopy.size() == saltBytes.size(), "a header changes the length of the salt");
  FuzzExpect(param->extraIterations >= 0 && param->extraRounds >= 0, "a header takes iterations or rounds away");
}

void Decrypt(std::string_view rest) {
  const auto [header, sealed] = Split(rest);
  std::string password = kPassword;
  Bytes salt = kSalt;
  int iterations = kIterations;
  int rounds = kRounds;
  if (const auto param = QrCodeUtil::convertHeaderToParam(BytesOf(header), kPassword, kSalt)) {
    password = param->password;
    salt = param->saltCopy;
    iterations += param->extraIterations;
    rounds += param->extraRounds;
  }
  const Bytes source = BytesOf(sealed);
  const auto opened = Encription::DecryptBuffer(source, password, salt, iterations, rounds);
  if (!opened) return;
  const auto again = Encription::EncryptBuffer(*opened, password, salt, iterations, rounds);
  FuzzExpect(again.has_value(), "deciphered bytes do not encipher again");
  FuzzExpect(*again == source, "deciphered bytes encipher to others");
}

void Encode(std::string_view rest) {
  const auto symbol = QrCodeUtil::EncodeImage(BytesOf(rest), kSymbolSize, kSymbolSize);
  if (!symbol) return;
  FuzzExpect(symbol->size.x == kSymbolSize && symbol->size.y == kSymbolSize, "a symbol is drawn at another size");
  FuzzExpect(symbol->bytes.size() == static_cast<std::size_t>(kSymbolSize) * kSymbolSize * symbol->channels,
             "a symbol does not fill its picture");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetLogEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input(data, size);
  if (input.kind == "header") {
    Header(input.rest);
  } else if (input.kind == "decrypt") {
    Decrypt(input.rest);
  } else if (input.kind == "encode") {
    Encode(input.rest);
  } else {
    return -1;
  }
  return 0;
}

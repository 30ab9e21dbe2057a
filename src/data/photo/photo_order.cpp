// The name order and the type order of photos.
#include <algorithm>

#include "data/photo/data_manager_photo.h"
#include "engine/base/utf16.h"

namespace {

// The order of the enumerators is the sort order of CompareTexts, so moving one reorders the photo
// list.
enum class LetterClass { kOther, kDigit, kLatin, kHiragana };

// Half-width and full-width forms share a class. Katakana and kanji fall under kOther and so come
// before digits, Latin letters and hiragana.
LetterClass ClassOf(char16_t unit) {
  const auto within = [unit](char16_t first, char16_t last) { return first <= unit && unit <= last; };
  if (within(u'0', u'9') || within(u'０', u'９')) return LetterClass::kDigit;
  if (within(u'A', u'Z') || within(u'a', u'z') || within(u'Ａ', u'Ｚ') || within(u'ａ', u'ｚ'))
    return LetterClass::kLatin;
  return within(u'ぁ', u'ん') ? LetterClass::kHiragana : LetterClass::kOther;
}

// At the first difference the higher code comes first, and a prefix comes before what extends it.
int CompareTexts(const std::string& textA, const std::string& textB, bool classesFirst) {
  const std::u16string a = ToUtf16(textA);
  const std::u16string b = ToUtf16(textB);
  const auto [unitA, unitB] = std::ranges::mismatch(a, b);
  // Must precede the dereferences below, as one text has run out here. Equal texts give 0.
  if (unitA == a.end() || unitB == b.end()) return Count(a) - Count(b);
  const int byClass = classesFirst ? ToInt(ClassOf(*unitA)) - ToInt(ClassOf(*unitB)) : 0;
  // A negative result puts textA first. For あ (0x3042) against い (0x3044) the classes match and
  // the result is 2, so い comes first.
  return byClass != 0 ? byClass : *unitB - *unitA;
}

}  // namespace

// Element 0 is the reading and element 1 the name. The name decides only between equal readings,
// and then by code alone, without the letter classes.
int DataManagerPhoto::ComparePhotoPackDataNyName(const NamePair& dataA, const NamePair& dataB) {
  const int byReading = CompareTexts(dataA[0], dataB[0], true);
  return byReading != 0 ? byReading : CompareTexts(dataA[1], dataB[1], false);
}

int DataManagerPhoto::ComparePhotoPackDataNyName(const PhotoPackData& a, const PhotoPackData& b) {
  const auto names = [](const PhotoStaticBase& photo) { return NamePair{photo.Reading, photo.photoName}; };
  return ComparePhotoPackDataNyName(names(a.staticData->baseData), names(b.staticData->baseData));
}

// The flag decides only when neither photo is OTHER, so two such photos of different types still
// compare as equal if their flags match.
int DataManagerPhoto::ComparePhotoPackDataByType(const PhotoPackData& a, const PhotoPackData& b) {
  const PhotoStaticBase& first = a.staticData->baseData;
  const PhotoStaticBase& second = b.staticData->baseData;
  const bool firstIsOther = first.type == PhotoDef::Type::OTHER;
  const bool secondIsOther = second.type == PhotoDef::Type::OTHER;
  if (firstIsOther && secondIsOther) return ToInt(second.expPhotoType) - ToInt(first.expPhotoType);
  if (firstIsOther || secondIsOther) return ToInt(second.type) - ToInt(first.type);
  // Gives 1 when only the second photo has the flag, which puts flagged photos first.
  return int{second.kizunaPhotoFlg} - int{first.kizunaPhotoFlg};
}

#pragma once
// The converter's rules for one character, shared by the GBK and the UTF-8
// readers so that a character converts alike from either. Inline: they are
// the inner loop of both.
#include <cstdint>
#include <string>
#include <string_view>

#include "netname/GreekLetterNames.h"
#include "netname/NumberFormDigits.h"
#include "netname/PinyinIndex.h"
#include "netname/PinyinOptions.h"
#include "netname/PinyinSyllables.h"
#include "text/Ascii.h"

namespace qorvane::pinyin_pieces {

inline bool IsAsciiDigitOrLetter(unsigned char c) {
  return IsAsciiDigit(static_cast<char>(c)) || IsAsciiLetter(static_cast<char>(c));
}

// A single-byte character: kept upper-cased when it is a digit or a letter,
// or when every byte is kept; else dropped.
inline void AppendSingleByte(std::string& out, unsigned char b, std::int32_t flags) {
  if ((flags & PinyinAllBytes) || IsAsciiDigitOrLetter(b)) out.push_back(AsciiUpper(static_cast<char>(b)));
}

inline void AppendUpper(std::string& out, std::string_view piece) {
  for (char c : piece) out.push_back(AsciiUpper(c));
}

inline void AppendUnmapped(std::string& out, std::int32_t flags) {
  if (flags & PinyinMarkUnmapped) out.push_back('?');
}

// Row 0xA2: the number forms; codes between them give nothing, even marked.
inline void AppendNumberForm(std::string& out, unsigned char trail, std::int32_t flags) {
  if (trail >= 0xA1 && trail <= 0xFE) {
    out.append(NumberFormDigits[trail - 0xA1].Text());
  } else {
    AppendUnmapped(out, flags);
  }
}

// Row 0xA3: the full-width forms of ASCII, kept in their own case.
inline void AppendFullWidth(std::string& out, unsigned char trail, const PinyinOptions& options) {
  const auto ascii = static_cast<unsigned char>(trail - 0x80);
  if ((options.flags & PinyinAllBytes) || IsAsciiDigitOrLetter(ascii)) {
    out.push_back(static_cast<char>(ascii));
  } else if (options.markFullWidthPunctuation) {
    AppendUnmapped(out, options.flags);
  }
}

// Row 0xA6: capital and small Greek letters share one transliteration.
inline void AppendGreekLetter(std::string& out, unsigned char trail, std::int32_t flags) {
  if (trail >= 0xA1 && trail <= 0xB8) {
    AppendUpper(out, GreekLetterNames[trail - 0xA1].Text());
  } else if (trail >= 0xC1 && trail <= 0xD8) {
    AppendUpper(out, GreekLetterNames[trail - 0xC1].Text());
  } else {
    AppendUnmapped(out, flags);
  }
}

// Syllable `number` of PinyinSyllables, 0 or one beyond the table meaning
// none.
inline void AppendSyllableNumber(std::string& out, int number, std::int32_t flags) {
  if (number == 0 || number > kPinyinSyllableCount) {
    AppendUnmapped(out, flags);
    return;
  }
  const SyllableRecord& syllable = UpperPinyinSyllables[static_cast<std::size_t>(number - 1)];
  // One letter is pushed rather than appended: append copies through memcpy.
  if (flags & PinyinWhole) {
    out.append(syllable.Text());
  } else if (syllable.length > 0) {
    out.push_back(syllable.text[0]);
  }
}

inline void AppendSyllable(std::string& out, unsigned char lead, unsigned char trail, std::int32_t flags) {
  const int position = PinyinIndexPosition(lead, trail);
  AppendSyllableNumber(out, position < 0 ? 0 : PinyinIndex[static_cast<std::size_t>(position)], flags);
}

inline void AppendDoubleByte(std::string& out, unsigned char lead, unsigned char trail, const PinyinOptions& options) {
  switch (lead) {
    case 0xA2: AppendNumberForm(out, trail, options.flags); break;
    case 0xA3: AppendFullWidth(out, trail, options); break;
    case 0xA6: AppendGreekLetter(out, trail, options.flags); break;
    default: AppendSyllable(out, lead, trail, options.flags); break;
  }
}

}  // namespace qorvane::pinyin_pieces

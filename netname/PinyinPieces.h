#pragma once
// The converter's rules for one character, shared by the GBK and the UTF-8
// readers so that a character converts alike from either. Inline: they are
// the inner loop of both.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "netname/GreekLetterNames.h"
#include "netname/NumberFormDigits.h"
#include "netname/PinyinIndex.h"
#include "netname/PinyinOptions.h"
#include "netname/PinyinSyllables.h"
#include "text/Ascii.h"

namespace qorvane::pinyin_pieces {

// Writes the result into a string sized beforehand for the longest result
// the input can give, plus kSlack bytes, and trims it at the end: the inner
// loop then writes without a capacity check per byte, and a syllable is
// copied as its record's six bytes at once, of which only its length counts.
// Measured with BM_GbkToPinyin (10 MB of GBK, Release build): whole
// syllables 36 ms before, 15 ms after; initials 16.5 ms before, 14 ms after.
class PinyinWriter {
 public:
  static constexpr std::size_t kSlack = 16;

  // `longest`: no input of this reader gives more; the writer stops being
  // written to once `written()` reaches the cut, and a piece is at most
  // six bytes long, so the slack covers the last one.
  PinyinWriter(std::string& out, std::size_t longest) : out_(out) {
    out_.resize(longest + kSlack);
    begin_ = out_.data();
    at_ = begin_;
  }

  std::size_t written() const { return static_cast<std::size_t>(at_ - begin_); }

  void Put(char c) { *at_++ = c; }
  void Put(std::string_view piece) {
    std::memcpy(at_, piece.data(), piece.size());
    at_ += piece.size();
  }
  // A syllable record: its six bytes are copied whole, its length counts.
  void PutRecord(const SyllableRecord& record, std::size_t length) {
    std::memcpy(at_, record.text, sizeof record.text);
    at_ += length;
  }

  // Ends the result at what was written, cut to `limit` bytes.
  void Finish(std::size_t limit) { out_.resize(written() < limit ? written() : limit); }

 private:
  std::string& out_;
  char* begin_;
  char* at_;
};

inline bool IsAsciiDigitOrLetter(unsigned char c) {
  return IsAsciiDigit(static_cast<char>(c)) || IsAsciiLetter(static_cast<char>(c));
}

// A single-byte character: kept upper-cased when it is a digit or a letter,
// or when every byte is kept; else dropped.
inline void AppendSingleByte(PinyinWriter& out, unsigned char b, std::int32_t flags) {
  if ((flags & PinyinAllBytes) || IsAsciiDigitOrLetter(b)) out.Put(AsciiUpper(static_cast<char>(b)));
}

inline void AppendUnmapped(PinyinWriter& out, std::int32_t flags) {
  if (flags & PinyinMarkUnmapped) out.Put('?');
}

// Row 0xA2: the number forms; codes between them give nothing, even marked.
inline void AppendNumberForm(PinyinWriter& out, unsigned char trail, std::int32_t flags) {
  if (trail >= 0xA1 && trail <= 0xFE) {
    out.Put(NumberFormDigits[trail - 0xA1].Text());
  } else {
    AppendUnmapped(out, flags);
  }
}

// Row 0xA3: the full-width forms of ASCII, kept in their own case.
inline void AppendFullWidth(PinyinWriter& out, unsigned char trail, const PinyinOptions& options) {
  const auto ascii = static_cast<unsigned char>(trail - 0x80);
  if ((options.flags & PinyinAllBytes) || IsAsciiDigitOrLetter(ascii)) {
    out.Put(static_cast<char>(ascii));
  } else if (options.markFullWidthPunctuation) {
    AppendUnmapped(out, options.flags);
  }
}

// Row 0xA6: capital and small Greek letters share one transliteration.
inline void AppendGreekLetter(PinyinWriter& out, unsigned char trail, std::int32_t flags) {
  const bool capital = trail >= 0xA1 && trail <= 0xB8;
  const bool small = trail >= 0xC1 && trail <= 0xD8;
  if (!capital && !small) {
    AppendUnmapped(out, flags);
    return;
  }
  for (char c : GreekLetterNames[trail - (capital ? 0xA1 : 0xC1)].Text()) out.Put(AsciiUpper(c));
}

// Syllable `number` of PinyinSyllables, 0 or one beyond the table meaning
// none.
inline void AppendSyllableNumber(PinyinWriter& out, int number, std::int32_t flags) {
  if (number == 0 || number > kPinyinSyllableCount) {
    AppendUnmapped(out, flags);
    return;
  }
  const SyllableRecord& syllable = UpperPinyinSyllables[static_cast<std::size_t>(number - 1)];
  out.PutRecord(syllable, (flags & PinyinWhole) ? syllable.length : (syllable.length > 0 ? 1 : 0));
}

// Syllable `number`, known to be one of PinyinSyllables.
inline void AppendKnownSyllable(PinyinWriter& out, int number, std::int32_t flags) {
  const SyllableRecord& syllable = UpperPinyinSyllables[static_cast<std::size_t>(number - 1)];
  out.PutRecord(syllable, (flags & PinyinWhole) ? syllable.length : (syllable.length > 0 ? 1 : 0));
}

inline void AppendSyllable(PinyinWriter& out, unsigned char lead, unsigned char trail, std::int32_t flags) {
  const int position = PinyinIndexPosition(lead, trail);
  AppendSyllableNumber(out, position < 0 ? 0 : PinyinIndex[static_cast<std::size_t>(position)], flags);
}

inline void AppendDoubleByte(PinyinWriter& out, unsigned char lead, unsigned char trail,
                             const PinyinOptions& options) {
  switch (lead) {
    case 0xA2: AppendNumberForm(out, trail, options.flags); break;
    case 0xA3: AppendFullWidth(out, trail, options); break;
    case 0xA6: AppendGreekLetter(out, trail, options.flags); break;
    default: AppendSyllable(out, lead, trail, options.flags); break;
  }
}

}  // namespace qorvane::pinyin_pieces

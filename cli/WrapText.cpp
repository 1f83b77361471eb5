#include "cli/WrapText.h"

#include <span>
#include <vector>

#include "cli/DisplayWidth.h"

namespace qorvane::cli {

namespace {

// Marks that a line may not start with, and marks that it may not end with.
constexpr std::string_view kClosingMarks[] = {"，", "。", "、", "；", "：", "！", "？", "）", "”", "’", "》", "」", "』"};
constexpr std::string_view kOpeningMarks[] = {"（", "“", "‘", "《", "「", "『"};

bool IsOneOf(std::string_view character, std::span<const std::string_view> marks) {
  for (std::string_view mark : marks) {
    if (character == mark) return true;
  }
  return false;
}

std::size_t CharacterLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return lead >= 0xC0 ? 2 : 1;
}

// A piece that stays on one line, and whether a blank stood before it.
struct Piece {
  std::string text;
  bool blankBefore = false;
};

// The pieces between which a line may break: words between blanks, split
// further between wide (Chinese) characters.
std::vector<Piece> Pieces(std::string_view text) {
  std::vector<Piece> pieces;
  bool blank = false;
  std::string_view previous;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view character = text.substr(i, CharacterLength(static_cast<unsigned char>(text[i])));
    i += character.size();
    if (character == " " || character == "\n") {
      blank = true;
      previous = {};
      continue;
    }
    const bool wide = DisplayWidth(character) == 2 || (!previous.empty() && DisplayWidth(previous) == 2);
    const bool mayBreak = pieces.empty() || blank ||
                          (wide && !IsOneOf(character, kClosingMarks) && !IsOneOf(previous, kOpeningMarks));
    if (mayBreak) pieces.push_back({std::string(), blank && !pieces.empty()});
    pieces.back().text += character;
    blank = false;
    previous = character;
  }
  return pieces;
}

}  // namespace

std::string WrapToColumns(std::string_view text, std::string_view first, std::string_view indent, int width) {
  std::string out;
  std::string line(first);
  int lineWidth = DisplayWidth(first);
  bool lineHasPiece = false;
  for (const Piece& piece : Pieces(text)) {
    const int pieceWidth = DisplayWidth(piece.text);
    const int gap = lineHasPiece && piece.blankBefore ? 1 : 0;
    if (lineHasPiece && lineWidth + gap + pieceWidth > width) {
      out += line + "\n";
      line = indent;
      lineWidth = DisplayWidth(indent);
      lineHasPiece = false;
    } else if (gap != 0) {
      line += ' ';
      lineWidth += 1;
    }
    line += piece.text;
    lineWidth += pieceWidth;
    lineHasPiece = true;
  }
  return out + line + "\n";
}

}  // namespace qorvane::cli

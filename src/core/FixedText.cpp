/*
 * Converts text between UTF-16 and Windows-1252 bytes, and trims, cuts or pads it. Encoding and
 * decoding share one table, so they undo each other for every byte. `EncodeAnsi` and `FitToLength`
 * both step by `UnitsAt`, so a field cut to a number of characters encodes to as many bytes.
 */
#include "core/FixedText.h"

#include <string_view>

namespace parvenzo {
namespace {

// Windows-1252 is Latin-1 but for these 32 bytes. Its five unassigned ones stand for themselves,
// so that any stored byte survives a load and a save.
constexpr char16_t FirstSpecialByte = 0x80;
constexpr std::u16string_view SpecialBytes = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// A character's position gives its byte: the euro sign at 0 is 0x80. One character too few or too
// many would shift those after it.
static_assert(SpecialBytes.size() == 32);

bool IsSpecialByte(char16_t code) {
  return code >= FirstSpecialByte && code < FirstSpecialByte + SpecialBytes.size();
}

// Codes 0x80 to 0x9F go through the table too: 0x81 finds itself there, but 0x80 is absent and
// becomes `?`.
char EncodeCharacter(char16_t code) {
  if (code <= 0xFF && !IsSpecialByte(code)) return static_cast<char>(code);
  const size_t index = SpecialBytes.find(code);
  return index == SpecialBytes.npos ? '?' : static_cast<char>(FirstSpecialByte + index);
}

/// How many UTF-16 units the character at `index` takes.
qsizetype UnitsAt(QStringView text, qsizetype index) {
  const bool pair =
      text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

}  // namespace

QString TrimSpaces(QStringView text) {
  while (text.startsWith(u' ')) text = text.sliced(1);
  while (text.endsWith(u' ')) text.chop(1);
  return text.toString();
}

bool IsBlankText(QStringView text) {
  for (const QChar character : text) {
    // The first character that isn't a space decides, whatever follows it.
    if (character != u' ') return character < u' ';
  }
  return true;
}

QByteArray EncodeAnsi(QStringView text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype index = 0; index < text.size(); index += UnitsAt(text, index)) {
    bytes += EncodeCharacter(text[index].unicode());
  }
  return bytes;
}

QString DecodeAnsi(QByteArrayView bytes) {
  QString text = QString::fromLatin1(bytes);
  for (QChar& character : text) {
    const char16_t code = character.unicode();
    if (IsSpecialByte(code)) character = SpecialBytes[code - FirstSpecialByte];
  }
  return text;
}

QString FitToLength(QStringView text, int length) {
  qsizetype end = 0;
  int characters = 0;
  for (; characters < length && end < text.size(); ++characters) end += UnitsAt(text, end);

  QString fitted = text.first(end).toString();
  // `end` counts UTF-16 units and `characters` counts characters. For length 5, a surrogate pair
  // and "ab" take 4 units but 3 characters, so the result has 4 + 5 - 3 = 6 units.
  fitted.resize(end + length - characters, u' ');
  return fitted;
}

}  // namespace parvenzo

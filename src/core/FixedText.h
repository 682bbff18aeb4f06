#pragma once

#include <QByteArray>
#include <QString>

namespace parvenzo {

/// Without the spaces at both ends. Unlike `QString::trimmed`, it leaves other white space.
QString TrimSpaces(QStringView text);

/// Whether a text is empty, all spaces, or begins with a control character such as the zeros of a
/// field that was never assigned.
bool IsBlankText(QStringView text);

/// Windows-1252, one byte for each character; `?` for a character that it lacks.
QByteArray EncodeAnsi(QStringView text);
QString DecodeAnsi(QByteArrayView bytes);

/// Cut, or padded with spaces, to `length` characters.
QString FitToLength(QStringView text, int length);

/// A text field of the project data file: always `N` characters, all zeros until it is assigned.
/// It keeps every character while the program runs; only the file is limited to the code page.
template <int N>
class FixedText {
 public:
  static constexpr int Length = N;

  FixedText() = default;
  FixedText(const QString& text) : Characters(FitToLength(text, N)) {}
  FixedText(const char* text) : FixedText(QString(text)) {}

  bool IsBlank() const { return IsBlankText(Characters); }

  /// The content without its padding.
  QString Text() const { return IsBlank() ? QString() : TrimSpaces(Characters); }

  /// What `Text` gives after a save and a load. Compare this wherever one side may have been
  /// through the file and the other not.
  QString StoredText() const { return FixedText(DecodeAnsi(Bytes())).Text(); }

  QByteArray Bytes() const {
    return Characters.isNull() ? QByteArray(N, '\0') : EncodeAnsi(Characters);
  }

 private:
  QString Characters;
};

}  // namespace parvenzo

#pragma once

#include <QByteArray>
#include <QString>

/// Code page 936 (GBK), the encoding of the suite's 8-bit files.
///
/// The second byte of a Chinese character can be any of `\ [ ] { } | @ ^ _ ~` or a letter, so
/// decode before searching for those. Digits, blanks, line ends and `, ; = . :` are always themselves.
namespace platform {

/// A byte that begins no character becomes U+FFFD and takes nothing after it along.
[[nodiscard]] QString DecodeCp936(QByteArrayView bytes);

/// Only the code page's standard characters, as the C library's converter reads them: the characters of
/// the user-defined areas and the bytes that begin no character are left out.
[[nodiscard]] QString DecodeStandardCp936(QByteArrayView bytes);

/// Whether that converter reads every byte: standard characters only, save perhaps the first byte of a
/// character that the end cuts off.
[[nodiscard]] bool IsStandardCp936(QByteArrayView bytes);

/// A character that the code page lacks becomes '?'.
[[nodiscard]] QByteArray EncodeCp936(QStringView text);

/// Whether the code page has the character; a surrogate it never has.
[[nodiscard]] bool HasCp936Code(QChar character);

/// As many whole characters as fit into `maxBytes`.
[[nodiscard]] QByteArray EncodeCp936(QStringView text, qsizetype maxBytes);

/// Blanks before (`AlignRight`) or after the text, until it is at least `width` encoded bytes long.
[[nodiscard]] QString AlignRight(const QString& text, qsizetype width);
[[nodiscard]] QString AlignLeft(const QString& text, qsizetype width);

} // namespace platform

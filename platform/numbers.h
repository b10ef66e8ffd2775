#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

/// Decimal numbers to and from text, with a decimal point whatever the locale.
///
/// The C library's conversions follow the user's locale once QApplication exists, so nothing in the
/// suite calls them. "nan", "inf", hexadecimal and values out of range are no numbers here.
namespace platform {

/// The number that is the whole text, blanks around it aside.
[[nodiscard]] std::optional<double> ParseNumber(QByteArrayView text);
[[nodiscard]] std::optional<double> ParseNumber(QStringView text);
[[nodiscard]] std::optional<int> ParseInteger(QByteArrayView text);
[[nodiscard]] std::optional<int> ParseInteger(QStringView text);

/// A field of a file that is read as a number: the number that fills it, blanks around it aside, or 0
/// when it is empty. "45abc" and "abc" are no numbers.
[[nodiscard]] std::optional<double> ParseFieldNumber(QStringView field);

/// The number with which the text begins after any blanks, or 0: "12.5m" is 12.5.
[[nodiscard]] double LeadingNumber(QByteArrayView text);
[[nodiscard]] double LeadingNumber(QStringView text);
[[nodiscard]] int LeadingInteger(QByteArrayView text);
[[nodiscard]] int LeadingInteger(QStringView text);

/// The same, but empty when the text does not begin with a number.
[[nodiscard]] std::optional<double> ParseLeadingNumber(QByteArrayView text);

/// The whole number nearest to `value` times `scale` as if the product had no rounding error, half-way
/// cases to the even one: the rounding of `AppendFixed`. For products from 0 below 2^52.
[[nodiscard]] double RoundedProduct(double value, double scale);

/// With exactly that many decimals. `AppendFixed` is for writers of long files, and takes up to 100.
[[nodiscard]] QString FixedText(double value, int decimals);
void AppendFixed(QByteArray& bytes, double value, int decimals);

/// With up to 15 significant digits: whatever a user typed comes back as it was typed.
[[nodiscard]] QString NumberText(double value);

} // namespace platform

#pragma once

#include <QString>

#include <fmt/format.h>
#include <string_view>
#include <utility>

/// Lets a QString be an argument of fmt. For columns in files use `AlignLeft` and `AlignRight`.
template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view> {
    template <typename Context>
    auto format(const QString& text, Context& context) const
    {
        return fmt::formatter<std::string_view>::format(text.toStdString(), context);
    }
};

namespace platform {

/// `fmt::format` into a QString, the same in every locale: `Format("{},{:.4f}", name, north)`.
template <typename... Arguments>
[[nodiscard]] QString Format(fmt::format_string<Arguments...> pattern, Arguments&&... arguments)
{
    return QString::fromStdString(fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

} // namespace platform

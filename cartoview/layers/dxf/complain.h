#pragma once

#include <cstdio>
#include <fmt/format.h>
#include <utility>

namespace cartoview::dxf {

/// Writes a line to the standard error stream. Unlike `fmt::print`, it does not throw when that is a log
/// on a full disk.
template <typename... Arguments>
void Complain(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    std::fputs((fmt::format(format, std::forward<Arguments>(arguments)...) + '\n').c_str(), stderr);
}

} // namespace cartoview::dxf

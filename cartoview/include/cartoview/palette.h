#pragma once

#include "cartoview/color.h"
#include "cartoview/export.h"

#include <functional>

namespace cartoview {

/// The 256 colours from which new layers get theirs.
class CARTOVIEW_EXPORT CDefine_Map {
public:
    /// Gives numbers from 0 to 32767.
    using Generator = std::function<unsigned()>;

    /// Draws from one generator for the whole process, which gives the same sequence in every run.
    CDefine_Map();
    explicit CDefine_Map(Generator generator) : generator_(std::move(generator)) {}

    /// Any entry but the last, white included.
    [[nodiscard]] ColorRef GetRandColor() const;

private:
    Generator generator_;
};

} // namespace cartoview

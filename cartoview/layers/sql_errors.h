#pragma once

#include "cartoview/sql.h"
#include "platform/cp936.h"
#include "platform/prompts.h"

namespace cartoview {

/// How a layer tells the user of an error in one of its databases, whose texts are in code page 936.
[[nodiscard]] inline platform::Message MessageFor(const CSqlException& error)
{
    return {platform::DecodeCp936(error.errorMessage()), "Error", platform::Icon::Error};
}

} // namespace cartoview

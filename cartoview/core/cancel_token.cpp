#include "cartoview/core/cancel_token.h"

#include "cartoview/core/draw_lock.h"

namespace cartoview {

bool CancelToken::IsCancelled() const noexcept
{
    return latest_ != nullptr && (IsOvertaken() || IsWindowWaiting());
}

} // namespace cartoview

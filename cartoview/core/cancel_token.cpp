#include "cartoview/core/cancel_token.h"

#include "cartoview/core/draw_lock.h"

namespace cartoview {

bool CancelToken::IsCancelled() const noexcept
{
    if (latest_ == nullptr) {
        return false;
    }
    RunWaitingErrands();
    return IsOvertaken() || IsWindowWaiting() || (changed_ != nullptr && *changed_);
}

} // namespace cartoview

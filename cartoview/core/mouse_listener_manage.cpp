#include "cartoview/mouse_listener.h"

#include <algorithm>
#include <utility>

namespace cartoview {

std::unique_ptr<CMouseListenerView>
CMouseListenerManage::AddMouseListener(int key, std::unique_ptr<CMouseListenerView> listener)
{
    return listener ? std::exchange(listeners_[key], std::move(listener)) : nullptr;
}

std::unique_ptr<CMouseListenerView>
CMouseListenerManage::RemoveMouseListener(const CMouseListenerView* listener)
{
    const auto found =
        std::ranges::find(listeners_, listener, [](const auto& entry) { return entry.second.get(); });
    return found == listeners_.end() ? nullptr : std::move(listeners_.extract(found).mapped());
}

int CMouseListenerManage::SetMouseListenerKey(int key, MouseTool tool)
{
    tool_ = tool;
    return std::exchange(key_, key);
}

CMouseListenerView* CMouseListenerManage::Find(int key) const
{
    const auto found = listeners_.find(key);
    return found == listeners_.end() ? nullptr : found->second.get();
}

} // namespace cartoview

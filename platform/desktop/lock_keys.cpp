#include "platform/desktop/lock_keys.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace platform {

bool IsLocked(LockKey key)
{
    if (QGuiApplication::platformName() != "xcb") {
        return false;
    }
    xcb_connection_t* server = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const std::unique_ptr<xcb_get_keyboard_control_reply_t, void (*)(void*)> keyboard(
        xcb_get_keyboard_control_reply(server, xcb_get_keyboard_control(server), nullptr), std::free);
    return keyboard && (keyboard->led_mask & 1U << static_cast<unsigned>(key)) != 0;
}

} // namespace platform

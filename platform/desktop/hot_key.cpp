#include "platform/desktop/hot_key.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QShortcut>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace platform {
namespace {

/// A grab names every modifier, so one is needed for each state of Caps Lock and Num Lock.
constexpr std::uint16_t allLocks = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;
constexpr std::array<std::uint16_t, 4> lockStates{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, allLocks};

xcb_keysym_t KeySymbolOf(Qt::Key key)
{
    constexpr xcb_keysym_t symbolF1 = 0xFFBE;
    constexpr xcb_keysym_t symbolLeft = 0xFF51; // up, right and down follow, as in Qt
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return symbolF1 + (key - Qt::Key_F1);
    }
    if (key >= Qt::Key_Left && key <= Qt::Key_Down) {
        return symbolLeft + (key - Qt::Key_Left);
    }
    return XCB_NO_SYMBOL;
}

xcb_keycode_t KeyCodeOf(xcb_connection_t* connection, Qt::Key key)
{
    const xcb_keysym_t symbol = KeySymbolOf(key);
    if (symbol == XCB_NO_SYMBOL) {
        return 0;
    }
    const std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(connection), xcb_key_symbols_free);
    const std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(
        xcb_key_symbols_get_keycode(symbols.get(), symbol), std::free);
    return codes ? *codes : 0;
}

std::uint16_t ModifierMaskOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? XCB_MOD_MASK_SHIFT : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? XCB_MOD_MASK_CONTROL : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? XCB_MOD_MASK_1 : 0);
}

} // namespace

/// Asks the X server for every press of the keys and fires the shortcut with them. When the server
/// refuses, the presses that still reach the window fire the shortcut in Qt's usual way.
class HotKey::Grab : public QAbstractNativeEventFilter {
public:
    Grab(xcb_connection_t* connection, QKeyCombination keys, QShortcut& shortcut)
        : connection_(connection), root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
          code_(KeyCodeOf(connection, keys.key())), modifiers_(ModifierMaskOf(keys.keyboardModifiers())),
          shortcut_(shortcut)
    {
        if (code_ == 0) {
            return;
        }
        for (const std::uint16_t locks : lockStates) {
            const xcb_void_cookie_t request = xcb_grab_key_checked(
                connection_, 0, root_, modifiers_ | locks, code_, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            std::free(xcb_request_check(connection_, request));
        }
        qGuiApp->installNativeEventFilter(this);
    }

    ~Grab() override
    {
        if (code_ == 0) {
            return;
        }
        for (const std::uint16_t locks : lockStates) {
            xcb_ungrab_key(connection_, code_, root_, modifiers_ | locks);
        }
        xcb_flush(connection_);
    }

    bool nativeEventFilter(const QByteArray& /*eventType*/, void* message, qintptr* /*result*/) override
    {
        constexpr std::uint8_t eventKindBits = 0x7F;
        constexpr std::uint16_t keyboardBits = 0xFF;
        if ((static_cast<const xcb_generic_event_t*>(message)->response_type & eventKindBits) !=
            XCB_KEY_PRESS) {
            return false;
        }
        const auto* press = static_cast<const xcb_key_press_event_t*>(message);
        if (press->event != root_ || press->detail != code_ ||
            (press->state & keyboardBits & ~allLocks) != modifiers_) {
            return false;
        }
        // Queued, because the action may run a dialog.
        QMetaObject::invokeMethod(&shortcut_, &QShortcut::activated, Qt::QueuedConnection);
        return true;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_keycode_t code_;
    std::uint16_t modifiers_;
    QShortcut& shortcut_;
};

HotKey::HotKey(QWidget* window, QKeyCombination keys, std::function<void()> action)
    : shortcut_(std::make_unique<QShortcut>(QKeySequence(keys), window))
{
    QObject::connect(shortcut_.get(), &QShortcut::activated, window, std::move(action));
    if (QGuiApplication::platformName() == "xcb") { // Qt 6.4 crashes when asked for X11 on another platform
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        grab_ = std::make_unique<Grab>(x11->connection(), keys, *shortcut_);
    }
}

HotKey::~HotKey() = default;

} // namespace platform

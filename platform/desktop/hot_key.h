#pragma once

#include <QKeyCombination>

#include <functional>
#include <memory>

class QShortcut;
class QWidget;

namespace platform {

/// Calls an action when a key combination is pressed, for as long as the object lives.
///
/// On X11 a function or arrow key works system-wide. Where the key cannot be had (another program
/// owns it, or there is no X11), it still works while `window` is active.
class HotKey {
public:
    /// `window` must outlive the hot key.
    HotKey(QWidget* window, QKeyCombination keys, std::function<void()> action);
    ~HotKey();
    Q_DISABLE_COPY_MOVE(HotKey)

private:
    class Grab;

    std::unique_ptr<QShortcut> shortcut_;
    std::unique_ptr<Grab> grab_;
};

} // namespace platform

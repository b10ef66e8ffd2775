#include "fieldcalc/app/ui/hot_keys.h"

namespace fieldcalc {

HotKeys::HotKeys(QWidget& window, const std::function<void(Command)>& run)
{
    const auto add = [&](QKeyCombination keys, Command command) {
        keys_.emplace_back(&window, keys, [run, command] { run(command); });
    };
    // Linux usually takes Ctrl+Alt with a function key to switch consoles, so Ctrl+Shift works as well.
    for (const Qt::KeyboardModifier second : {Qt::AltModifier, Qt::ShiftModifier}) {
        const Qt::KeyboardModifiers modifiers = Qt::ControlModifier | second;
        add(modifiers | Qt::Key_F5, Command::CopyTargetToSource);
        add(modifiers | Qt::Key_F6, Command::DocumentOutput);
        add(modifiers | Qt::Key_F7, Command::NoOperation);
    }
    add(Qt::AltModifier | Qt::Key_F9, Command::CaptureScreen);
}

} // namespace fieldcalc

#pragma once

#include "fieldcalc/app/ui/command.h"
#include "platform/desktop/hot_key.h"

#include <functional>
#include <list>

namespace fieldcalc {

/// The main dialog's system-wide keys, held for the lifetime of this object.
class HotKeys {
public:
    HotKeys(QWidget& window, const std::function<void(Command)>& run);

private:
    std::list<platform::HotKey> keys_;
};

} // namespace fieldcalc

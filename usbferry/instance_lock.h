#pragma once

#include <QFile>

namespace usbferry {

/// Marks the user's one running UsbFerry. The system drops the mark however the program ends.
class InstanceLock {
public:
    InstanceLock();

    /// False also when no lock can be had at all, which is no reason not to start.
    [[nodiscard]] bool HeldByAnother() const { return heldByAnother_; }

private:
    QFile file_;
    bool heldByAnother_ = false;
};

} // namespace usbferry

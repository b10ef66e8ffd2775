#include "usbferry/instance_lock.h"

#include "platform/environment.h"

#include <cerrno>
#include <sys/file.h>

namespace usbferry {

InstanceLock::InstanceLock()
    : file_(platform::CurrentFolders().runtime + "Usb_Ferry_4B32497C_E89A_4210_8334_CE34D5517C47")
{
    heldByAnother_ = file_.open(QIODevice::Append) && flock(file_.handle(), LOCK_EX | LOCK_NB) != 0 &&
                     errno == EWOULDBLOCK;
}

} // namespace usbferry

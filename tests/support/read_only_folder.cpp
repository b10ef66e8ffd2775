#include "tests/support/read_only_folder.h"

#include <QFile>

#include <array>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {
namespace {

/// Root's right to ignore permissions, which each thread can lay down and take up again by itself.
void SetPermissionOverride(bool wanted)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    ASSERT_EQ(syscall(SYS_capget, &header, sets.data()), 0);
    __user_cap_data_struct& set = sets[CAP_TO_INDEX(CAP_DAC_OVERRIDE)];
    constexpr unsigned bit = CAP_TO_MASK(CAP_DAC_OVERRIDE);
    set.effective = wanted ? set.effective | (set.permitted & bit) : set.effective & ~bit;
    ASSERT_EQ(syscall(SYS_capset, &header, sets.data()), 0);
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(QString path) : path_(std::move(path))
{
    EXPECT_TRUE(QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner));
    SetPermissionOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    SetPermissionOverride(true);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace support

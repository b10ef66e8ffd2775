#include "usbferry/ui/main_dialog.h"

#include "platform/cp936.h"
#include "platform/desktop/guarded_application.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "usbferry/copy_file.h"
#include "usbferry/ui/about_dialog.h"
#include "usbferry/ui/device_file_list.h"
#include "usbferry/ui/log_control.h"
#include "usbferry/ui/pc_file_list.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace usbferry {
namespace {

using platform::DecodeCp936;

namespace ink {

constexpr QColor banner(0, 162, 232);
constexpr QColor step(16, 80, 248);
constexpr QColor error(255, 0, 0);
constexpr QColor hint(220, 5, 150);
constexpr QColor allCopied(128, 0, 255);
constexpr QColor allDeleted(52, 62, 250);
constexpr QColor fileError(190, 190, 12);
constexpr QColor warning(115, 0, 57);
constexpr QColor closed(181, 230, 29);

} // namespace ink

constexpr auto bannerText = "USB 文件传输工具1.0.0\n" USBFERRY_WEB_ADDRESS "\n";
constexpr auto allDoneText = "O(∩_∩)O~全部命令执行完毕";

constexpr auto warningExplanation =
    "警告的信息可能是如下原因: \n"
    " 1. "
    "如果是对文件的操作，可能是前面已经对其进行了删除命令，但是之后重复执行了拷贝命令，可以直接无视此信息。\n"
    " 2. 可能在文件的打开失败，更多详细请看前面返回的字符串信息。\n";

constexpr auto usbErrorExplanation =
    "USB异常可能是以下问题所致:\n"
    " 1. 由于别的软件打开了USB导致无法收到数据或数据异常导致, 解决办法是关闭对应的软件。\n"
    " 2. 传输途中USB设置断开连接或连接线路不稳定，请重新连接电脑。\n"
    " 3. 驱动的异常，只能重启驱动即可, 在\"我的电脑-->右键属性-->高级系统设置-->硬件-->设备管理器\""
    "，在通用串行总线控制器里面找到对应的驱动\n"
    "\t\t\t--Velmor Usb Driver, 右键禁用，之后再启动，即可。";

/// In lines of the dialog's font.
constexpr QSize startSize(72, 46);

QGroupBox* MakeGroup(const QString& title, QWidget* view, const QList<QPushButton*>& buttons)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    layout->addWidget(view);
    layout->addLayout(row);
    for (QPushButton* button : buttons) {
        row->addWidget(button);
    }
    row->addStretch();
    return group;
}

} // namespace

CUsbFerryDlg::CUsbFerryDlg(Pipe& pipe) : notify_(*this), transport_(pipe, notify_)
{
    setWindowTitle("UsbFerry");
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    setWindowFlags(Qt::Window);

    auto* layout = new QGridLayout(this);
    layout->addWidget(MakeDeviceGroup(), 0, 0);
    layout->addWidget(MakePcGroup(), 0, 1);
    layout->addWidget(MakeLogGroup(), 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 3);
    layout->setRowStretch(1, 2);
    resize(startSize * fontMetrics().height());

    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction("关于 UsbFerry(&A)...", this, [this] { AboutDialog(*this).exec(); });

    log_->AppendText(bannerText, ink::banner);
    SetState(State::Idle);
}

QGroupBox* CUsbFerryDlg::MakeDeviceGroup()
{
    deviceFiles_ = new DeviceFileList;
    deviceFiles_->setObjectName("deviceFiles");
    deviceFiles_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(deviceFiles_, &QWidget::customContextMenuRequested, this, &CUsbFerryDlg::OnUsbListRightClick);

    connect_ = MakeButton("connect", "连接", "连接USB", [this] { OnConnect(); });
    disconnect_ = MakeButton("disconnect", "断开", "断开USB", [this] { OnDisconnect(); });
    fileButtons_ = {
        MakeButton("copy", "复制", "拷贝文件到电脑", [this] { OnCopy(); }),
        MakeButton("delete", "删除", "永久删除USB文件", [this] { OnDelete(); }),
        MakeButton("refreshDevice", "刷新USB列表", "刷新USB文件列表", [this] { OnRefreshUsbList(); }),
    };
    return MakeGroup("USB文件列表", deviceFiles_, QList{connect_, disconnect_} + fileButtons_);
}

QGroupBox* CUsbFerryDlg::MakePcGroup()
{
    pcFiles_ = new PcFileList;
    pcFiles_->setObjectName("pcFiles");
    return MakeGroup("PC文件列表", pcFiles_,
                     {MakeButton("up", "上一级", "返回上一级目录", [this] { pcFiles_->ShowParent(); }),
                      MakeButton("refreshPc", "刷新", "刷新当前目录", [this] { pcFiles_->Refresh(); })});
}

QGroupBox* CUsbFerryDlg::MakeLogGroup()
{
    log_ = new CQelRicheditCtrlEx;
    log_->setObjectName("log");
    progress_ = new QProgressBar;
    progress_->setObjectName("progress");
    progress_->setValue(0);

    auto* group = new QGroupBox("日志");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(log_);
    layout->addWidget(progress_);
    return group;
}

QPushButton* CUsbFerryDlg::MakeButton(const char* name, const QString& text, const QString& toolTip,
                                      std::function<void()> action)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, platform::Guarded(std::move(action)));
    return button;
}

void CUsbFerryDlg::SetState(State state)
{
    state_ = state;
    connect_->setEnabled(state == State::Idle);
    disconnect_->setEnabled(state != State::Idle);
    for (QPushButton* button : std::as_const(fileButtons_)) {
        button->setEnabled(state == State::Ready);
    }
}

void CUsbFerryDlg::OnConnect()
{
    AppendLog("正在打开USB句柄", ink::step);
    if (!transport_.Connect()) {
        AppendLog("打开USB数据源失败", ink::error);
        return;
    }
    AppendLog("正在获取USB文件列表...", ink::step);
    SetState(State::AwaitingList);
    transport_.QueueBatch({{CommandKind::List}});
}

void CUsbFerryDlg::OnDisconnect()
{
    transport_.Close();
}

void CUsbFerryDlg::OnRefreshUsbList()
{
    deviceFiles_->clear();
    AppendLog("正在重新获取文件列表中", ink::step);
    transport_.QueueBatch({{CommandKind::List}});
}

void CUsbFerryDlg::OnCopy()
{
    const QByteArrayList names = deviceFiles_->SelectedNames();
    if (names.isEmpty()) {
        AppendLog("请您至少选择一项，方可执行拷贝文件命令", ink::hint);
        return;
    }

    QSet<QString> reserved = transport_.QueuedTargets();
    std::vector<TransferCommand> copies;
    for (const QByteArray& name : names) {
        const QString target = FreeTargetPath(pcFiles_->Folder(), name, reserved);
        reserved.insert(target);
        copies.push_back({CommandKind::Copy, name, target});
        AppendLog(platform::Format("拷贝文件从： USB({}) 到 电脑({})", DecodeCp936(name), target), ink::step);
    }
    AppendLog("开始执行拷贝命令,等待命令的完成...", ink::step);
    transport_.QueueBatch(copies);
    deviceFiles_->clearSelection();
}

void CUsbFerryDlg::OnDelete()
{
    const QByteArrayList names = deviceFiles_->SelectedNames();
    if (names.isEmpty()) {
        AppendLog("请您至少选择一项，方可执行删除文件命令", ink::hint);
        return;
    }

    const QString question = "是否删除选中的文件?\n" + DecodeCp936(names.join('\n')) + u'\n';
    const bool confirmed = platform::AskYesNo(question, "提示", platform::Icon::Warning);
    if (!confirmed || state_ != State::Ready) { // the connection can end while the question is up
        AppendLog("取消删除文件命令", ink::step);
        return;
    }

    std::vector<TransferCommand> deletions;
    for (const QByteArray& name : names) {
        deletions.push_back({CommandKind::Delete, name});
        AppendLog("删除USB文件: " + DecodeCp936(name), ink::step);
    }
    AppendLog("开始执行删除命令,等待命令的完成...", ink::step);
    transport_.QueueBatch(deletions);
}

void CUsbFerryDlg::OnUsbListRightClick(const QPoint& position)
{
    const bool ready = state_ == State::Ready;
    const bool hasFiles = ready && !deviceFiles_->selectedItems().isEmpty();

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](QStyle::StandardPixmap icon, const QString& text, auto handler, bool enabled) {
        menu->addAction(style()->standardIcon(icon), text, this,
                        platform::Guarded(std::bind_front(handler, this)))
            ->setEnabled(enabled);
    };
    add(QStyle::SP_DialogSaveButton, "复制", &CUsbFerryDlg::OnCopy, hasFiles);
    add(QStyle::SP_TrashIcon, "删除", &CUsbFerryDlg::OnDelete, hasFiles);
    menu->addSeparator();
    add(QStyle::SP_BrowserReload, "刷新列表", &CUsbFerryDlg::OnRefreshUsbList, ready);
    menu->popup(deviceFiles_->viewport()->mapToGlobal(position));
}

// A failure that lasts ends in OnUsbError, which the user does see.
void CUsbFerryDlg::OnErrorText(const QString& /*text*/) {}

void CUsbFerryDlg::OnListComplete(const std::vector<UsbFileEntry>& files)
{
    SetState(State::Ready);
    AppendLog("文件列表获取完成", ink::step);
    deviceFiles_->SetFiles(files);
}

void CUsbFerryDlg::OnTransferComplete(const QByteArray& usbName, Remaining remaining)
{
    AppendLog(DecodeCp936(usbName) + " --文件传输完成", ink::step);
    if (remaining == Remaining::None) {
        AppendLog(allDoneText, ink::allCopied);
        pcFiles_->Refresh();
    }
}

void CUsbFerryDlg::OnDeleted(const QByteArray& usbName, Remaining remaining)
{
    deviceFiles_->RemoveFile(usbName);
    AppendLog(DecodeCp936(usbName) + " --从USB删除", ink::step);
    if (remaining == Remaining::None) {
        AppendLog(allDoneText, ink::allDeleted);
    }
}

void CUsbFerryDlg::OnWarning(const QString& text, Warning code, const QByteArray& usbName)
{
    if (code == Warning::File) {
        AppendLog(text, ink::fileError);
    }
    // The explanation invites the user to ignore it, so a file that did not arrive is named first.
    if (!usbName.isEmpty()) {
        AppendLog(DecodeCp936(usbName) + " --文件传输失败", ink::error);
    }
    log_->AppendText(warningExplanation, ink::warning);
}

void CUsbFerryDlg::OnUsbError()
{
    AppendLog("USB数据源出错, 关闭USB", ink::error);
    AppendLog(usbErrorExplanation, ink::error);
}

void CUsbFerryDlg::OnClosed()
{
    SetState(State::Idle);
    deviceFiles_->clear();
    AppendLog("USB已关闭", ink::closed);
}

void CUsbFerryDlg::OnProgress(int percent)
{
    progress_->setValue(percent);
}

void CUsbFerryDlg::AppendLog(const QString& text, const QColor& colour)
{
    const QString time = platform::CurrentClock().Now().toString(u"yyyy-MM-dd HH:mm:ss");
    log_->AppendText(time + "  " + text + u'\n', colour);
}

} // namespace usbferry

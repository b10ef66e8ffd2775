#include "terrabook/ui/terrabook_doc.h"

#include "platform/desktop/wait_cursor.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFileInfo>

namespace terrabook {
namespace {

QString NameOf(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

} // namespace

CTerrabookDoc::CTerrabookDoc(StatusSink& status, const ConfigSettings& settings,
                             std::function<void(Change)> onChanged)
    : status_(status), project_(status, settings), onChanged_(std::move(onChanged))
{
}

PropertyRecord CTerrabookDoc::Summary() const
{
    return isOpen_ ? ProjectProperties(name_, project_.CreationTime(), project_.Entities())
                   : BlankProperties();
}

void CTerrabookDoc::OpenAnew(const QString& path)
{
    loadedNames_.clear();
    if (Load(path)) {
        loadedNames_.append(name_);
        status_.SetProgress(100);
    }
}

void CTerrabookDoc::OpenProject(const QString& path)
{
    status_.BeginStep("正在读取工程文件...", 20);
    if (Load(path)) {
        status_.BeginStep("读取工程文件成功！", 100);
    }
}

bool CTerrabookDoc::Load(const QString& path)
{
    const platform::WaitCursor waitCursor;
    name_ = NameOf(path);
    isOpen_ = project_.OpenProject(path);
    onChanged_(Change::Project);
    if (!isOpen_ && !QFileInfo(path).isFile()) {
        Finish("文件不存在!", "文件不存在!\n" + QDir::toNativeSeparators(path));
    } else if (!isOpen_) {
        Finish("文件中包含非法数据！", "文件中包含非法数据！");
    } else {
        TellLeftOut();
    }
    return isOpen_;
}

void CTerrabookDoc::Import(const QString& path)
{
    const bool isProject = platform::HasExtension(path, u"tgs");
    if (!(isProject || platform::HasExtension(path, u"trk")) || !ConfirmImport(path)) {
        return;
    }
    const platform::WaitCursor waitCursor;
    const int told = CountLeftOut(project_.Entities());
    if (!(isProject ? project_.ImportProject(path) : project_.LoadTrackFile(path))) {
        const QString failure = isProject ? "导入工程文件失败！" : "导入航迹文件失败！";
        Finish(failure, failure);
        return;
    }
    name_ = NameOf(path);
    loadedNames_.append(name_);
    isOpen_ = true;
    onChanged_(isProject ? Change::Project : Change::Track);
    status_.SetProgress(100);
    TellLeftOut(told);
}

bool CTerrabookDoc::ConfirmImport(const QString& path) const
{
    if (!loadedNames_.contains(NameOf(path), Qt::CaseInsensitive)) {
        return true;
    }
    return platform::AskYesNo(platform::HasExtension(path, u"tgs")
                                  ? "在打开的工程文件中存在与之同名的工程，是否继续进行导入？"
                                  : "在打开的航迹文件中存在与之同名的航迹，是否继续进行导入？",
                              "导入提示", platform::Icon::Question);
}

void CTerrabookDoc::ExportData(const QString& path, ExportType type, const ExcelOptions& options)
{
    const platform::WaitCursor waitCursor;
    const ExportOutcome outcome = WriteExport(project_, path, type, options, status_);
    const QString leftOut =
        outcome.entitiesLeftOut > 0
            ? platform::Format("\n有{}个要素超出投影带范围,未导出", outcome.entitiesLeftOut)
            : QString();
    if (!outcome.written) {
        Finish("数据转换失败！",
               leftOut.isEmpty() ? "创建文件或者数据转换过程中出现错误！" : "数据转换失败！" + leftOut);
        return;
    }
    const QString lostCharacters =
        outcome.labelsWithLostCharacters > 0
            ? platform::Format("\n有{}个标注含有无法写入的字符，已用“\uFFFD”代替。",
                               outcome.labelsWithLostCharacters)
            : QString();
    Finish("数据转换成功！", "数据转换成功！" + lostCharacters + leftOut);
}

void CTerrabookDoc::DeleteEntity(const RecordSource& source)
{
    FinishEdit(project_.DeleteEntityFromFile(source));
}

void CTerrabookDoc::UpdateEntity(const RecordSource& source, const EditRequest& request)
{
    FinishEdit(project_.UpdateEntityInFile(source, request));
}

void CTerrabookDoc::FinishEdit(EditResult result)
{
    // A file that was changed but then cannot be read again leaves nothing open.
    if (result == EditResult::Done || (result == EditResult::FileChanged && project_.Path().isEmpty())) {
        isOpen_ = result == EditResult::Done;
        name_ = NameOf(project_.Path());
        loadedNames_ = {name_};
        onChanged_(Change::Project);
        status_.SetProgress(100);
    }
    if (result != EditResult::Done) {
        platform::ShowError(MessageFor(result));
    }
}

void CTerrabookDoc::SetCoordinateSystem(const ConfigSettings& settings, bool reopen)
{
    project_.SetCoordinateSystem(settings);
    onChanged_(Change::Project);
    if (const QString path = project_.Path(); reopen && !path.isEmpty()) {
        OpenAnew(path);
    } else {
        TellLeftOut();
    }
}

void CTerrabookDoc::TellLeftOut(int told) const
{
    if (const int count = CountLeftOut(project_.Entities()) - told; count > 0) {
        platform::ShowMessage(QString("%1个要素超出投影带范围,未显示").arg(count));
    }
}

void CTerrabookDoc::Finish(const QString& statusText, const QString& message)
{
    status_.BeginStep(statusText, 100);
    platform::ShowMessage(message);
}

} // namespace terrabook

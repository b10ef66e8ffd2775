#include "fieldcalc/engine/workspace.h"

#include "fieldcalc/engine/ellipsoid_file.h"
#include "fieldcalc/engine/job_file.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>

namespace fieldcalc {
namespace {

constexpr int projectionTypeCount = 8;
constexpr int transformPageCount = 2;
constexpr int heightFitTypeCount = 2;

int InRangeOrZero(int index, std::ptrdiff_t count)
{
    return index >= 0 && index < count ? index : 0;
}

void ResetUnknownIndexes(JobParameter& job, std::ptrdiff_t ellipsoidCount)
{
    for (int* row :
         {&job.nCoord, &job.nsCoord, &job.settings.sourceEllipsoid, &job.settings.targetEllipsoid}) {
        *row = InRangeOrZero(*row, ellipsoidCount);
    }
    job.nTouYin = InRangeOrZero(job.nTouYin, projectionTypeCount);
    job.nNiheType = InRangeOrZero(job.nNiheType, heightFitTypeCount);
    job.settings.convertType = InRangeOrZero(job.settings.convertType, transformPageCount);
}

int IndexAfterDeletion(int index, int deleted)
{
    if (index == deleted) {
        return 0;
    }
    return index > deleted ? index - 1 : index;
}

} // namespace

Workspace::Workspace() : ellipsoids_(LoadEllipsoidTable()) {}

QString Workspace::JobFolder() const
{
    return HasJob() ? platform::FolderOf(jobPath_) : QString();
}

QString Workspace::JobFileName() const
{
    return QFileInfo(jobPath_).fileName();
}

QString Workspace::NewJobPath(const QString& folder)
{
    const QString path = QDir::cleanPath(folder);
    return path + u'/' + QFileInfo(path).fileName() + ".PRJ";
}

bool Workspace::NewJob(const QString& folder)
{
    jobPath_ = NewJobPath(folder);
    job_ = {};
    LoadFormats();
    return QDir().mkpath(folder) && WriteJob();
}

bool Workspace::OpenJob(const QString& path)
{
    // What an older file lacks must not be inherited from the job that was open before.
    JobParameter job;
    if (!CJobFile::ReadJob(path, job)) {
        return false;
    }
    ResetUnknownIndexes(job, std::ssize(ellipsoids_));
    job_ = job;
    jobPath_ = path;
    LoadFormats();
    RestoreChoices();
    return true;
}

bool Workspace::WriteJob()
{
    StoreChoices();
    return HasJob() && CJobFile::WriteJob(jobPath_, job_);
}

void Workspace::SetSourceType(CoordinateType type)
{
    sourceType_ = type;
    if (type != CoordinateType::Plane) {
        job_.settings.zoneChange = 0;
    }
}

void Workspace::SetTargetType(CoordinateType type)
{
    targetType_ = type;
    if (type == CoordinateType::Cartesian) {
        job_.settings.zoneChange = 0;
    }
}

void Workspace::SetSourceEllipsoid(int row)
{
    sourceEllipsoid_ = InRangeOrZero(row, std::ssize(ellipsoids_));
}

void Workspace::SetTargetEllipsoid(int row)
{
    targetEllipsoid_ = InRangeOrZero(row, std::ssize(ellipsoids_));
}

void Workspace::SetSourceFormat(int index)
{
    sourceFormat_ = InRangeOrZero(index, std::ssize(formats_));
    job_.settings.sourceFormat = sourceFormat_;
}

void Workspace::SetTargetFormat(int index)
{
    targetFormat_ = InRangeOrZero(index, std::ssize(formats_));
    job_.settings.targetFormat = targetFormat_;
}

void Workspace::StoreChoices()
{
    JobSettings& settings = job_.settings;
    settings.sourceType = sourceType_;
    settings.targetType = targetType_;
    settings.sourceEllipsoid = sourceEllipsoid_;
    settings.targetEllipsoid = targetEllipsoid_;
    settings.sourceFormat = sourceFormat_;
    settings.targetFormat = targetFormat_;
}

void Workspace::RestoreChoices()
{
    const JobSettings& settings = job_.settings;
    const bool changesZone = settings.zoneChange != 0;
    sourceType_ = changesZone ? CoordinateType::Plane : settings.sourceType;
    targetType_ = changesZone ? CoordinateType::Plane : settings.targetType;
    SetSourceEllipsoid(settings.sourceEllipsoid);
    SetTargetEllipsoid(settings.targetEllipsoid);
    SetSourceFormat(settings.sourceFormat);
    SetTargetFormat(settings.targetFormat);
}

QStringList Workspace::EllipsoidLongNames() const
{
    QStringList names;
    for (const EllipsoidEntry& row : ellipsoids_) {
        names.append(row.longName);
    }
    return names;
}

bool Workspace::IsUserEllipsoid(int row) const
{
    return row == std::ssize(ellipsoids_) - 1;
}

EllipsoidEntry Workspace::EllipsoidAt(int row) const
{
    row = InRangeOrZero(row, std::ssize(ellipsoids_));
    EllipsoidEntry entry = ellipsoids_[row];
    if (IsUserEllipsoid(row)) {
        entry.semiMajorAxis = job_.szdDa;
        entry.inverseFlattening = job_.szdDf;
    }
    return entry;
}

void Workspace::LoadFormats()
{
    formats_ = ReadFormatFile();
    sourceFormat_ = InRangeOrZero(sourceFormat_, std::ssize(formats_));
    targetFormat_ = InRangeOrZero(targetFormat_, std::ssize(formats_));
}

bool Workspace::AddFormat(const PointFileFormat& format)
{
    if (!AppendToFormatFile(format)) {
        return false;
    }
    LoadFormats();
    return true;
}

bool Workspace::ReplaceFormat(int index, const PointFileFormat& format)
{
    if (!IsEditableFormat(index)) {
        return false;
    }
    std::vector<PointFileFormat> formats = formats_;
    formats[index] = format;
    return SaveFormats(formats);
}

bool Workspace::DeleteFormat(int index)
{
    if (!IsEditableFormat(index)) {
        return false;
    }
    std::vector<PointFileFormat> formats = formats_;
    formats.erase(formats.begin() + index);
    if (!SaveFormats(formats)) {
        return false;
    }
    for (int* chosen :
         {&sourceFormat_, &targetFormat_, &job_.settings.sourceFormat, &job_.settings.targetFormat}) {
        *chosen = IndexAfterDeletion(*chosen, index);
    }
    return true;
}

bool Workspace::IsEditableFormat(int index) const
{
    return index >= fixedFormatCount && index < std::ssize(formats_);
}

bool Workspace::SaveFormats(const std::vector<PointFileFormat>& formats)
{
    if (!WriteFormatFile(formats)) {
        return false;
    }
    formats_ = formats;
    return true;
}

} // namespace fieldcalc

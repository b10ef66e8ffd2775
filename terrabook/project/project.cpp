#include "terrabook/project/project.h"

#include "geodesy/angles.h"
#include "platform/files.h"
#include "terrabook/project/project_reader.h"
#include "terrabook/project/track_reader.h"

#include <QFileInfo>

namespace terrabook {

cartoview::ProjectParameter SurveyProjection(const ConfigSettings& settings)
{
    return {.type = cartoview::ProjectionType::GaussKruger,
            .centralMeridian = geodesy::Radians(settings.dMeridian),
            .falseEasting = 500000,
            .scale = 1};
}

Project::Project(StatusSink& status, const ConfigSettings& settings) : status_(status)
{
    SetCoordinateSystem(settings);
}

void Project::SetCoordinateSystem(const ConfigSettings& settings)
{
    transform_.SetSouceEllipsoid(settings.dSouceA, settings.dSouceF);
    transform_.SetDestinationEllipsoid(settings.da, settings.df);
    transform_.SetProjection(SurveyProjection(settings));
    ProjectAll(entities_);
}

bool Project::OpenProject(const QString& path)
{
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    entities_.Clear();
    creationTime_ = 0;
    path_.clear();
    if (!LoadProjectFile(absolutePath, "正在读取工程文件...")) {
        return false;
    }
    path_ = absolutePath;
    return true;
}

bool Project::ImportProject(const QString& path)
{
    return LoadProjectFile(QFileInfo(path).absoluteFilePath(), "正在导入工程文件...");
}

bool Project::LoadTrackFile(const QString& path)
{
    const std::optional<QByteArray> bytes = platform::ReadFile(path);
    if (!bytes) {
        return false;
    }
    status_.BeginStep("正在导入航迹...", 30);
    std::optional<CTrackInfo> track = ParseTrackData(*bytes);
    if (!track) {
        return false;
    }
    CEntityData loaded;
    loaded.tracks.push_back(std::move(*track));
    ProjectAll(loaded);
    entities_.Append(std::move(loaded));
    return true;
}

EditResult Project::DeleteEntityFromFile(const RecordSource& source)
{
    return Owns(source) ? ReloadAfter(MarkRecordDeleted(source)) : EditResult::NotInProject;
}

EditResult Project::UpdateEntityInFile(const RecordSource& source, const EditRequest& request)
{
    return Owns(source) ? ReloadAfter(UpdateRecord(source, request)) : EditResult::NotInProject;
}

bool Project::Owns(const RecordSource& source) const
{
    return !path_.isEmpty() && source.path == path_;
}

std::vector<CoorXyh> Project::PlaneCoordinates() const
{
    const CEntityData shown = WithoutLeftOut(entities_);
    std::vector<CoorXyh> coordinates;
    ForEachPosition(shown, [&](const Position& position) {
        if (position.HasPlane()) {
            coordinates.push_back(position.plane);
        }
    });
    return coordinates;
}

bool Project::LoadProjectFile(const QString& path, const QString& statusText)
{
    const std::optional<QByteArray> bytes = platform::ReadFile(path);
    if (!bytes) {
        return false;
    }
    status_.BeginStep(statusText, 30);
    std::optional<ProjectContent> content = ParseProjectData(*bytes, path, status_);
    if (!content) {
        return false;
    }
    ProjectAll(content->entities);
    entities_.Append(std::move(content->entities));
    creationTime_ = content->creationTime;
    return true;
}

EditResult Project::ReloadAfter(EditResult result)
{
    if (result == EditResult::Done && !OpenProject(path_)) {
        return EditResult::FileChanged;
    }
    return result;
}

void Project::ProjectAll(CEntityData& data) const
{
    ForEachPosition(data, [this](Position& position) {
        const cartoview::CoordinateBLH place{geodesy::Radians(position.latitude),
                                             geodesy::Radians(position.longitude), position.height};
        cartoview::CoordinateXYH plane;
        position.plane = transform_.BLHToxyh(place, plane) ? CoorXyh{plane.x, plane.y, plane.h} : CoorXyh{};
    });
}

} // namespace terrabook

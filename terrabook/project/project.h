#pragma once

#include "cartoview/coordinate_transform.h"
#include "terrabook/project/entities.h"
#include "terrabook/project/project_edits.h"
#include "terrabook/project/status_sink.h"
#include "terrabook/settings/config_settings.h"

#include <vector>

namespace terrabook {

/// The Gauss-Krüger projection that the settings describe.
[[nodiscard]] cartoview::ProjectParameter SurveyProjection(const ConfigSettings& settings);

/// The open project and whatever was imported into it. Every position that it holds has its plane
/// coordinates in the current coordinate system. It shows no messages, and leaves progress 100 to
/// its caller.
class Project {
public:
    /// `status` must outlive the project.
    explicit Project(StatusSink& status, const ConfigSettings& settings = {});

    /// Takes over the ellipsoids and the meridian, and projects everything loaded anew.
    void SetCoordinateSystem(const ConfigSettings& settings);

    /// Replaces everything by the project file; on failure nothing is open.
    [[nodiscard]] bool OpenProject(const QString& path);

    /// These add to what is loaded, and change nothing on failure.
    [[nodiscard]] bool ImportProject(const QString& path);
    [[nodiscard]] bool LoadTrackFile(const QString& path);

    /// These change the open project's file and then open it again, which drops imports and tracks and
    /// ends every reference to an entity. On failure nothing changes, in the file or here.
    [[nodiscard]] EditResult DeleteEntityFromFile(const RecordSource& source);
    [[nodiscard]] EditResult UpdateEntityInFile(const RecordSource& source, const EditRequest& request);

    /// The entity comes from the open project's own file, and so can be edited.
    [[nodiscard]] bool Owns(const RecordSource& source) const;

    /// Absolute; empty when no project is open, though some may be imported.
    [[nodiscard]] const QString& Path() const { return path_; }

    /// Of the project file last opened or imported.
    [[nodiscard]] std::int32_t CreationTime() const { return creationTime_; }

    [[nodiscard]] const CEntityData& Entities() const { return entities_; }

    /// Of every entity, vertex and track point that has a plane position, leaving out what the view
    /// leaves out.
    [[nodiscard]] std::vector<CoorXyh> PlaneCoordinates() const;

private:
    [[nodiscard]] bool LoadProjectFile(const QString& path, const QString& statusText);
    [[nodiscard]] EditResult ReloadAfter(EditResult result);
    void ProjectAll(CEntityData& data) const;

    StatusSink& status_;
    cartoview::CCoordinateTransform transform_;
    QString path_;
    std::int32_t creationTime_ = 0;
    CEntityData entities_;
};

} // namespace terrabook

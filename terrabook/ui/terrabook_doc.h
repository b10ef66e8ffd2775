#pragma once

#include "terrabook/export/exports.h"
#include "terrabook/project/project.h"
#include "terrabook/project/property_record.h"

#include <QStringList>

#include <functional>

namespace terrabook {

/// The loaded data as the user deals with it: each call does its work on the project, shows its progress
/// and tells how it went.
class CTerrabookDoc {
public:
    enum class Change {
        Project, ///< opened, imported, edited, projected anew, or lost by a failed opening
        Track,
    };

    /// `onChanged` comes after every change of the entities.
    CTerrabookDoc(StatusSink& status, const ConfigSettings& settings, std::function<void(Change)> onChanged);

    [[nodiscard]] const Project& Data() const { return project_; }

    /// A project or a track is loaded.
    [[nodiscard]] bool IsOpen() const { return isOpen_; }

    [[nodiscard]] PropertyRecord Summary() const;

    /// Opens a project and starts the list of loaded names afresh.
    void OpenAnew(const QString& path);

    /// For a project that is dropped, recent or named on the command line.
    void OpenProject(const QString& path);

    /// A project or a track, by its extension. Asks first when one of that name is loaded.
    void Import(const QString& path);

    void ExportData(const QString& path, ExportType type, const ExcelOptions& options);

    void DeleteEntity(const RecordSource& source);
    void UpdateEntity(const RecordSource& source, const EditRequest& request);

    /// Projects everything anew, or opens the project's file anew if `reopen`.
    void SetCoordinateSystem(const ConfigSettings& settings, bool reopen = false);

private:
    bool Load(const QString& path);
    [[nodiscard]] bool ConfirmImport(const QString& path) const;
    void FinishEdit(EditResult result);
    void Finish(const QString& statusText, const QString& message);

    /// Tells how many entities the view leaves out beyond those that the user has been told of already.
    void TellLeftOut(int told = 0) const;

    StatusSink& status_;
    Project project_;
    std::function<void(Change)> onChanged_;
    bool isOpen_ = false;
    QString name_;            ///< of the file opened or imported last
    QStringList loadedNames_; ///< to warn of importing the same file twice
};

} // namespace terrabook

#pragma once

#include "terrabook/project/project.h"
#include "tests/support/sandbox.h"
#include "tests/terrabook/builder/field_files.h"

#include <QStringList>

#include <vector>

namespace terrabook {

struct RecordingStatus : StatusSink {
    void SetStatusText(const QString& text) override { texts.append(text); }
    void SetProgress(int percent) override { percents.push_back(percent); }

    QStringList texts;
    std::vector<int> percents;
};

/// A sandbox with a project under the factory settings.
class ProjectFixture : public support::Sandbox {
protected:
    /// Returns the path of the file that it makes and opens. What the opening reported is forgotten.
    QString Open(const std::vector<support::Feature>& features)
    {
        const QString path = Write("工地.tgs", support::ProjectFileBytes(features));
        EXPECT_TRUE(project.OpenProject(path));
        status = {};
        return path;
    }

    RecordingStatus status;
    Project project{status};
    const CEntityData& data = project.Entities();
};

template <typename Info>
[[nodiscard]] QStringList NamesOf(const std::vector<Info>& entities)
{
    QStringList names;
    for (const Info& entity : entities) {
        names.append(entity.name);
    }
    return names;
}

} // namespace terrabook

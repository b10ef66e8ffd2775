#pragma once

#include "fieldcalc/engine/job_parameter.h"

#include <QStringList>

#include <optional>

namespace fieldcalc {

/// A job file (*.PRJ), or another program's file with the same keys. See docs/formats/fieldcalc-job.md.
class CJobFile {
public:
    /// On failure an earlier file stays as it was.
    [[nodiscard]] static bool WriteJob(const QString& path, const JobParameter& job);

    /// Fields that the file lacks keep their values, and so does `Version`. False, with nothing
    /// changed, when the file cannot be read or is no job: other programs use the extension too.
    [[nodiscard]] static bool ReadJob(const QString& path, JobParameter& job);

    /// Empty when the file cannot be read.
    [[nodiscard]] static std::optional<CJobFile> OpenRead(const QString& path);

    /// The index of the first line that holds the name.
    [[nodiscard]] std::optional<qsizetype> FindSection(const QString& name) const;

    /// The value of the key anywhere after the start of the section. Failing the key itself, a longer
    /// one that contains it will do, unless that has a meaning of its own in a job.
    [[nodiscard]] std::optional<QString> ReadString(const QString& section, const QString& key) const;

private:
    explicit CJobFile(QStringList lines) : lines_(std::move(lines)) {}

    QStringList lines_;
};

} // namespace fieldcalc

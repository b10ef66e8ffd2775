#pragma once

#include "fieldcalc/engine/field_software_job.h"

namespace fieldcalc {

/// A missing key leaves its field as it was, except `ProjectLat`, which becomes 0.
[[nodiscard]] bool ReadJobPar(const QString& path, FieldJobParameter& job);

/// A missing key takes its default. Port 5 is read as 0, and port 3 as 1.
[[nodiscard]] bool ReadSystemPar(const QString& path, FieldSystemParameter& system);

/// Creates the file if need be, and keeps whatever else it holds.
[[nodiscard]] bool WriteSystemPar(const QString& path, FieldSystemParameter system);

/// The *.ini file that belongs to a *.PAR file, whether it exists or not; empty for an empty path.
[[nodiscard]] QString SystemParPath(const QString& parPath);

/// Reads a *.PAR file and its *.ini file, and tells the user of each that cannot be read.
void ImportFieldJob(const QString& parPath, FieldSoftwareJob& job);

} // namespace fieldcalc

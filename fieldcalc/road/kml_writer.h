#pragma once

#include <QString>

#include <string>
#include <vector>

namespace fieldcalc {

struct KmlPointData {
    QString name{};
    double latitude = 0; ///< decimal degrees, like the longitude
    double longitude = 0;
    double altitude = 0;
};

struct KmlLineData {
    KmlPointData start;
    KmlPointData end;
};

/// Writes named points and two-point lines as one KML 2.1 folder, in UTF-8.
class CKmlWriter {
public:
    void SetFolderName(const QString& name) { folderName_ = name; }
    void SetFileName(const QString& path) { fileName_ = path; }

    /// False when the file cannot be written; an earlier one then stays as it was.
    [[nodiscard]] bool Write() const;

    /// What `Write` writes.
    [[nodiscard]] std::string Document() const;

    std::vector<KmlPointData> points;
    std::vector<KmlLineData> lines;

private:
    QString folderName_;
    QString fileName_;
};

} // namespace fieldcalc

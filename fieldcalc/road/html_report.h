#pragma once

#include "fieldcalc/road/stake_data.h"

#include <QString>

#include <vector>

namespace fieldcalc {

/// Writes points as a page with one table: name, code, north, east and height. In code page 936.
class CHtmlReport {
public:
    void SetFileName(const QString& path) { fileName_ = path; }

    /// False when the file cannot be written; an earlier one then stays as it was.
    [[nodiscard]] bool Write() const;

    /// What `Write` writes.
    [[nodiscard]] QByteArray Document() const;

    QString title;
    std::vector<StakeData> rows;

private:
    QString fileName_;
};

} // namespace fieldcalc

#pragma once

#include "cartoview/layers/shape/feature_file.h"
#include "cartoview/palette.h"
#include "cartoview/shape_fill_colors.h"
#include "platform/progress.h"

#include <QByteArrayView>

#include <vector>

namespace cartoview {

/// A value of a field as a .shc table holds it, in code page 936, and its colour.
struct ValueColor {
    QByteArrayView text;
    FillColor color = noFillColor;
};

/// Every field's distinct values in a feature file. A large file that can start anywhere is cut into runs
/// of features, which several threads take in turn, the calling thread among them. It alone tells of
/// progress, which counts a field of a feature as one.
class FieldValues {
public:
    /// In so many runs; 0 for as many as pay.
    [[nodiscard]] static FieldValues Read(const FeatureFile& file, platform::PercentCounter& percent,
                                          int runs = 0);

    /// One field's values in the order of its table, that of their UTF-16 code units, each with a colour
    /// drawn in the order in which the values first came in the file. The texts are borrowed from this.
    [[nodiscard]] std::vector<ValueColor> Colored(int field, const CDefine_Map& palette) const;

    /// What a run of features gives, one for each field.
    struct Run;

    explicit FieldValues(std::vector<Run> runs);
    FieldValues(FieldValues&&) noexcept;
    ~FieldValues();

private:
    std::vector<Run> runs_; ///< in file order, up to the first that ran out
};

} // namespace cartoview

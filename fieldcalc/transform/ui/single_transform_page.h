#pragma once

#include "fieldcalc/transform/point_transform.h"
#include "fieldcalc/transform/ui/transform_page.h"

namespace fieldcalc {

/// Transforms one typed point. It changes neither the workspace nor the job.
class CSingleTransformPage : public TransformPage {
public:
    explicit CSingleTransformPage(const Workspace& workspace);

    void ShowJob() override;
    [[nodiscard]] bool CheckEntries() const override;
    void StoreInto(JobSettings& settings) const override;
    void ApplyLanguage(platform::Language language) override;
    void LabelSource(const QStringList& labels) override;
    void LabelTarget(const QStringList& labels) override;

    /// The texts as they stand; nothing is converted.
    void CopyTargetToSource();

private:
    class PointGroup;

    void OnTransform();

    const Workspace& workspace_;
    PointGroup* source_;
    PointGroup* target_;
};

} // namespace fieldcalc

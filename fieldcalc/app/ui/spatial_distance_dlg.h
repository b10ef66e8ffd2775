#pragma once

#include "fieldcalc/app/spatial_distance.h"
#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// Distances in space on the job's ellipsoid, for one pair of points or for two files of them.
class CSpatialDistanceDlg : public FormDialog {
public:
    explicit CSpatialDistanceDlg(const JobParameter& job, QWidget* parent = nullptr);

    /// Computes the pair that is shown. The dialog stays open.
    void accept() override;

private:
    /// The source or the target: a file's points, and the one that is shown.
    struct Side {
        std::vector<SurveyedPoint> set;
        QLineEdit* path = nullptr;
        QComboBox* names = nullptr;
        NumberEdit* longitude = nullptr;
        NumberEdit* latitude = nullptr;
        NumberEdit* height = nullptr;

        void Load();
        void ShowPoint(int index);
        [[nodiscard]] SurveyedPoint ShownPoint() const;
    };

    void AddPointRows(Side& side, const QString& name, const QString& setLabel);
    QLineEdit* AddFileRow(const QString& label, const QString& name, std::function<void()> browse);
    void OnResultBrowse();
    void OnBatch();
    void Record(std::span<const PairDistance> pairs);

    geodesy::Ellipsoid ellipsoid_;
    Side source_;
    Side target_;
    QLineEdit* resultPath_ = nullptr;
    QLineEdit* distance_ = nullptr;
};

} // namespace fieldcalc

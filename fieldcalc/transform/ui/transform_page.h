#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "platform/desktop/language.h"

#include <QStringList>
#include <QWidget>

namespace fieldcalc {

/// What the main dialog asks of a page in its tab sheet.
class TransformPage : public QWidget {
public:
    using QWidget::QWidget;

    /// The workspace has opened a job: show what its settings hold for this page.
    virtual void ShowJob() = 0;

    /// Whether what the page holds may be saved in the job. If not, the user is told and taken to the
    /// field.
    [[nodiscard]] virtual bool CheckEntries() const { return true; }

    /// The job is about to be saved.
    virtual void StoreInto(JobSettings& settings) const = 0;

    /// Called at start-up too.
    virtual void ApplyLanguage(platform::Language language) = 0;

    /// The names of a source or target point's three coordinates, for a page that shows points.
    virtual void LabelSource(const QStringList& /*labels*/) {}
    virtual void LabelTarget(const QStringList& /*labels*/) {}
};

} // namespace fieldcalc

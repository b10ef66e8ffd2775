#pragma once

#include "platform/desktop/language.h"

#include <QWidget>

#include <vector>

class QCheckBox;

namespace fieldcalc {

class Workspace;

/// The check boxes that switch the job's parameter sets on and off. A click writes the job.
class ParameterSwitches : public QWidget {
public:
    explicit ParameterSwitches(Workspace& workspace);

    void ShowJob();
    void ApplyLanguage(platform::Language language);

private:
    void OnClick(int& flag, bool checked);

    Workspace& workspace_;
    std::vector<QCheckBox*> boxes_;
};

} // namespace fieldcalc

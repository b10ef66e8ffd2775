#include "fieldcalc/app/ui/parameter_switches.h"

#include "fieldcalc/engine/ui/bilingual.h"
#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/workspace.h"

#include <QBoxLayout>
#include <QCheckBox>

#include <array>

namespace fieldcalc {
namespace {

struct Switch {
    const char* name;
    Bilingual text;
    int JobParameter::*flag;
    bool (Workspace::*isOn)() const;
};

constexpr std::array<Switch, 6> switches = {{
    {"useFour", {"四参数", "4 par."}, &JobParameter::nDifang, &Workspace::UseFour},
    {"useShifts", {"校正参数", "Adjust. par."}, &JobParameter::nUseCorr, &Workspace::UseShifts},
    {"useFit", {"拟合参数", "Interp. par."}, &JobParameter::nUseNihe, &Workspace::UseFit},
    {"useSeven", {"七参数", "7 par."}, &JobParameter::nSevenPar, &Workspace::UseSeven},
    {"usePlane", {"平面参数", "平面参数"}, &JobParameter::nPlanCheck, &Workspace::UsePlane},
    {"useHeight", {"高程参数", "高程参数"}, &JobParameter::nHeightCheck, &Workspace::UseHeight},
}};

} // namespace

ParameterSwitches::ParameterSwitches(Workspace& workspace) : workspace_(workspace)
{
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins({});
    for (const Switch& entry : switches) {
        auto* box = new QCheckBox;
        box->setObjectName(entry.name);
        connect(box, &QCheckBox::clicked, this,
                [this, flag = entry.flag](bool checked) { OnClick(workspace_.Job().*flag, checked); });
        line->addWidget(box);
        boxes_.push_back(box);
    }
}

void ParameterSwitches::ShowJob()
{
    for (std::size_t index = 0; index < switches.size(); ++index) {
        boxes_[index]->setChecked((workspace_.*switches[index].isOn)());
    }
}

void ParameterSwitches::ApplyLanguage(platform::Language language)
{
    for (std::size_t index = 0; index < switches.size(); ++index) {
        boxes_[index]->setText(switches[index].text.In(language));
    }
}

void ParameterSwitches::OnClick(int& flag, bool checked)
{
    if (RequireJob(workspace_)) {
        flag = checked ? 1 : 0;
        WriteJobOrReport(workspace_, JobWording::Ini);
    }
    ShowJob(); // a refused click must not leave a tick on a set that is not applied
}

} // namespace fieldcalc

#include "fieldcalc/transform/ui/single_transform_page.h"

#include "fieldcalc/engine/ui/bilingual.h"
#include "fieldcalc/engine/ui/buttons.h"
#include "fieldcalc/engine/ui/number_edit.h"
#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/ui/page_edits.h"
#include "fieldcalc/transform/ui/refusal_message.h"
#include "platform/environment.h"
#include "platform/numbers.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace fieldcalc {
namespace {

using Decimals = std::array<int, 3>;

constexpr Decimals metreDecimals = {3, 3, 3};
constexpr Decimals geodeticDecimals = {10, 10, 4};

Decimals StoredDecimals(CoordinateType type)
{
    return type == CoordinateType::Geodetic ? geodeticDecimals : metreDecimals;
}

Decimals ResultDecimals(CoordinateType source, CoordinateType target)
{
    Decimals decimals = StoredDecimals(target);
    if (source != CoordinateType::Cartesian) {
        decimals.back() = metreDecimals.back();
    }
    return decimals;
}

void ShowRefusal(TransformRefusal refusal)
{
    const platform::Message message = RefusalMessage(refusal);
    if (refusal == TransformRefusal::NoJob) {
        platform::ShowMessage(message.text);
    } else {
        platform::CurrentPrompts().Show(message);
    }
}

} // namespace

/// Three labelled edits, named `name` + "Value0" to "Value2"; their labels are `name` + "Label0" and so on.
class CSingleTransformPage::PointGroup : public QGroupBox {
public:
    PointGroup(const QString& name, const QColor& colour)
    {
        constexpr int fontHeight = 18;
        setObjectName(name + "Point");
        auto* form = new QFormLayout(this);
        form->setFormAlignment(Qt::AlignVCenter);
        form->setVerticalSpacing(fontHeight);
        for (std::size_t i = 0; i < edits_.size(); ++i) {
            labels_[i] = new QLabel;
            labels_[i]->setObjectName(name + "Label" + QString::number(i));
            edits_[i] = NewPageEdit(name + "Value" + QString::number(i), colour, fontHeight);
            edits_[i]->setMinimumWidth(edits_[i]->fontMetrics().horizontalAdvance("-000.00000000000"));
            form->addRow(labels_[i], edits_[i]);
        }
    }

    /// Whether the three texts are numbers of that type; if not, the first that is not is refused.
    [[nodiscard]] bool CheckPoint(CoordinateType type) const
    {
        const NumberRule angle{.dms = type == CoordinateType::Geodetic};
        const std::array<NumberRule, 3> rules{angle, angle, NumberRule{}};
        for (std::size_t i = 0; i < edits_.size(); ++i) {
            if (!CheckEntry(*edits_[i], rules[i])) {
                return false;
            }
        }
        return true;
    }

    /// The texts must have passed `CheckPoint`.
    [[nodiscard]] Coordinates Point() const
    {
        Coordinates point{};
        for (std::size_t i = 0; i < edits_.size(); ++i) {
            point[i] = platform::ParseNumber(edits_[i]->text()).value_or(0);
        }
        return point;
    }

    void ShowPoint(const Coordinates& point, const Decimals& decimals)
    {
        for (std::size_t i = 0; i < edits_.size(); ++i) {
            edits_[i]->setText(platform::FixedText(point[i], decimals[i]));
        }
    }

    void Clear()
    {
        for (CEditEx* edit : edits_) {
            edit->clear();
        }
    }

    void CopyTexts(const PointGroup& other)
    {
        for (std::size_t i = 0; i < edits_.size(); ++i) {
            edits_[i]->setText(other.edits_[i]->text());
        }
    }

    void Label(const QStringList& texts)
    {
        for (int i = 0; i < std::ssize(labels_); ++i) {
            labels_[i]->setText(texts.value(i));
        }
    }

private:
    std::array<QLabel*, 3> labels_{};
    std::array<CEditEx*, 3> edits_{};
};

CSingleTransformPage::CSingleTransformPage(const Workspace& workspace)
    : workspace_(workspace), source_(new PointGroup("source", inputColour)),
      target_(new PointGroup("target", resultColour))
{
    constexpr Decimals startingDecimals = {7, 7, 3};
    source_->ShowPoint({}, startingDecimals);
    target_->ShowPoint({}, metreDecimals);

    auto* line = new QHBoxLayout(this);
    line->addWidget(source_, 1);
    line->addWidget(NewButton("-->", "transformPoint", [this] { OnTransform(); }));
    line->addWidget(target_, 1);

    // The way back is taken by swapping the two types; this button has no action and stays hidden.
    auto* back = new QPushButton("<--", this);
    back->hide();
}

void CSingleTransformPage::ShowJob()
{
    const JobSettings& settings = workspace_.Job().settings;
    source_->ShowPoint(settings.sourcePoint, StoredDecimals(settings.sourceType));
    target_->ShowPoint(settings.targetPoint, StoredDecimals(settings.targetType));
}

bool CSingleTransformPage::CheckEntries() const
{
    return source_->CheckPoint(workspace_.SourceType()) && target_->CheckPoint(workspace_.TargetType());
}

void CSingleTransformPage::StoreInto(JobSettings& settings) const
{
    settings.sourcePoint = source_->Point();
    settings.targetPoint = target_->Point();
}

void CSingleTransformPage::ApplyLanguage(platform::Language language)
{
    source_->setTitle(Bilingual{"转换前坐标", "Coordnate before"}.In(language));
    target_->setTitle(Bilingual{"转换后坐标", "Coordnate after"}.In(language));
}

void CSingleTransformPage::LabelSource(const QStringList& labels)
{
    source_->Label(labels);
}

void CSingleTransformPage::LabelTarget(const QStringList& labels)
{
    target_->Label(labels);
}

void CSingleTransformPage::CopyTargetToSource()
{
    source_->CopyTexts(*target_);
}

void CSingleTransformPage::OnTransform()
{
    if (!source_->CheckPoint(workspace_.SourceType())) {
        target_->Clear(); // an earlier result must not pass for the new input's
        return;
    }
    if (const std::optional<TransformRefusal> refusal = RefusalOf(workspace_)) {
        ShowRefusal(*refusal);
        return;
    }
    PointTransform transform(workspace_);
    if (const auto result = transform.TransformRecord(source_->Point())) {
        target_->ShowPoint(*result, ResultDecimals(workspace_.SourceType(), workspace_.TargetType()));
    } else if (const std::optional<double> distance = transform.BeyondZone()) {
        target_->Clear(); // an earlier result must not pass for this point's
        platform::ShowError(BeyondZoneText(*distance), "信息提示:");
    } else {
        platform::ShowError("坐标转换失败,请检查坐标和参数!", "信息提示:");
    }
}

} // namespace fieldcalc

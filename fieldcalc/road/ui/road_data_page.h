#pragma once

#include "fieldcalc/road/batch_conversion.h"
#include "fieldcalc/road/road_calc.h"
#include "fieldcalc/road/road_sheet.h"
#include "platform/prompts.h"

#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace fieldcalc {

class NumberEdit;

/// What the two pages for entering a road share: the road file, the list of its lines, the spacing of the
/// stakes and the batch conversions. Only saving writes the lines to the file.
class RoadDataPage : public QWidget {
public:
    /// As it was last computed.
    [[nodiscard]] const CRoadCalc& Road() const { return road_; }

    /// Whether the newer computation was chosen when the page last read its controls.
    [[nodiscard]] virtual bool UsesNewAlgorithm() const { return false; }

protected:
    struct Column {
        QString title;
        int width = 0; ///< in pixels, with a small font
    };

    struct Traits {
        RoadFileKind kind = RoadFileKind::Element;
        std::vector<Column> columns;
        platform::FileRequest openRequest;
        platform::FileRequest newRequest;
        QString batchCoordinatesText;
        double interval = 0;
    };

    /// The job must outlive the page.
    RoadDataPage(Traits traits, const JobParameter& job, QWidget* parent);

    /// For the derived constructor: its own controls go after the road name and after the interval.
    void LayOut(const QWidgetList& headerControls, const QWidgetList& stakeControls);
    [[nodiscard]] static QCheckBox* NewCheckBox(const QString& text, const QString& name);

    /// Rebuilds the list from the lines, through `ShowCells`.
    virtual void FillList() = 0;

    /// Asks for a new line, or for one in place of a row's. Empty when the user cancels.
    [[nodiscard]] virtual std::optional<QString> EnterLine(std::optional<int> row) = 0;

    /// The road file to be edited when the user opens `path`. Empty, after a message, when there is none.
    [[nodiscard]] virtual std::optional<QString> FileToEdit(const QString& path) { return path; }

    virtual void ShowHeader(const RoadSheet& sheet);

    /// False, after a message, when a control's content is of no use.
    [[nodiscard]] virtual bool ReadControls();

    /// These run only with a road file and usable controls.
    virtual void OnSave() = 0;
    virtual void OnCompute() = 0;
    virtual void OnCogo() = 0;

    [[nodiscard]] const QString& RoadFile() const { return roadFile_; }
    [[nodiscard]] const QStringList& Lines() const { return lines_; }
    [[nodiscard]] const JobParameter& Job() const { return job_; }
    [[nodiscard]] StakeLayout Spacing(double offset) const;

    /// Forgets the computed road and hands it out to be computed anew.
    [[nodiscard]] CRoadCalc& ResetRoad();

    /// Writes the road file and then takes its lines. False after a message.
    [[nodiscard]] bool Save(const QString& title, double startChainage, const QStringList& lines);

    void ShowCells(const std::vector<QStringList>& rows);
    void SetCurrentRow(int row);

private:
    void AddEditButtons(QBoxLayout& line);
    void AddBatchLine(QBoxLayout& line, BatchKind kind);
    void SetRoadFile(const QString& path);
    void SetLines(const QStringList& lines);
    [[nodiscard]] int PlaceOfNewLine() const;

    void OnInsert();
    void OnModify();
    void OnDelete();
    void OnOpen();
    void OnNew();
    void OnBatch(BatchKind kind, QLineEdit& pathBox);

    Traits traits_;
    const JobParameter& job_;
    QString roadFile_;
    QStringList lines_;
    CRoadCalc road_;

    QLineEdit* roadFileBox_;
    QLineEdit* roadName_;
    QTableWidget* list_;
    QRadioButton* wholeChainage_;
    QRadioButton* wholeInterval_;
    NumberEdit* interval_;
};

} // namespace fieldcalc

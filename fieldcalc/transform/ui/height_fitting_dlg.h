#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/transform/height_table.h"

class QTableWidget;

namespace fieldcalc {

/// Fits a surface to the levelled rows of a grid and converts the heights of all. The job plays no part.
/// The grid's last row is for typing the next point, and is never computed with.
class CHeightFittingDlg : public FormDialog {
public:
    explicit CHeightFittingDlg(QWidget* parent = nullptr);

private:
    void OnOpenPointFile();
    void OnComputeFit();
    void OnConvertHeights();
    void OnFitParamInput();
    void OnCellChanged();

    enum class Use { Fit, Conversion };

    /// Whether the cells that the use reads hold numbers; if not, the first that does not is refused.
    [[nodiscard]] bool CheckCells(Use use) const;
    [[nodiscard]] HeightTable Table() const;
    [[nodiscard]] HeightTableRow RowAt(int row) const;
    void ShowTable(const HeightTable& table);
    void AppendRow(const HeightTableRow& texts);

    QTableWidget* grid_;
    QLineEdit* path_;
};

} // namespace fieldcalc

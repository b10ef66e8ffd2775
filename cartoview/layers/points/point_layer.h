#pragma once

#include "cartoview/core/layer_source.h"
#include "cartoview/layers/degree_convert.h"

#include <optional>
#include <vector>

namespace cartoview {

/// One line of a point file.
class CMap_DATPoint {
public:
    /// From "name,x,y,h,code". What is missing or no number is empty or 0.
    explicit CMap_DATPoint(const QString& line);

    [[nodiscard]] const QString& GetPointName() const { return name_; }
    [[nodiscard]] const QString& GetPointMark() const { return code_; }

    /// In the file's units.
    [[nodiscard]] const Coordinate& GetPoint() const { return position_; }
    [[nodiscard]] bool IsPointInRange(const Extent& range) const
    {
        return range.Contains(position_.x, position_.y);
    }

    /// The name for label field 0, the code for 1, and nothing for any other.
    [[nodiscard]] QString Label(int field) const;

private:
    QString name_;
    QString code_;
    Coordinate position_;
};

/// A text file of named points, in survey coordinates or, when all are small enough for that, in degrees.
///
/// The item's width is half the side of a mark, and `fill` joins and numbers the points in file order.
class CMap_DAT final : public LayerSource {
public:
    enum class Search { NameOrCode, Name, Code };

    explicit CMap_DAT(LayerContext context);

    void SetSurveySystem(const SurveySystem& system) override { degrees_.SetSurveySystem(system); }

    /// Also fails for points in degrees that the survey system cannot take.
    [[nodiscard]] bool Load(const LoadProgress& progress) override;

    /// Replaces the points, unless the file cannot be opened.
    [[nodiscard]] bool ImportData(const LoadProgress& progress = {});

    [[nodiscard]] Extent GetExtent() const override;

    /// One point as a box in survey coordinates; empty for a bad index.
    [[nodiscard]] Extent GetRangeByID(int index) const;

    /// Null for a bad index.
    [[nodiscard]] const CMap_DATPoint* GetPointData(int index) const;

    /// The index of the first point from `start` on that contains the text, in that very case.
    [[nodiscard]] std::optional<int> FindData(const QString& text, int start, Search search) const;

    void Draw(QPainter& painter) override;

    void SelectEntity(QPoint press, QPoint release) override;
    void DrawSelectEntity(QPainter& painter) override;
    void ClearSelectEntity() override { selection_.clear(); }

    /// The selection holds indexes of points. Bad ones are kept, and never drawn.
    void AddSelectFID(int index) { selection_.push_back(index); }
    [[nodiscard]] const std::vector<int>& GetSelectFIDArray() const { return selection_; }

private:
    void Release();
    void AddPoint(CMap_DATPoint point);

    [[nodiscard]] bool IsGeographic() const;
    [[nodiscard]] Coordinate ToSurvey(const Coordinate& position) const;

    /// A box on the map in the file's units, by its top-left and bottom-right corners.
    [[nodiscard]] Extent ToFileUnits(const Extent& box) const;

    std::vector<CMap_DATPoint> points_;
    Extent extent_; ///< in the file's units
    std::vector<int> selection_;
    DegreeConvert degrees_;
};

} // namespace cartoview

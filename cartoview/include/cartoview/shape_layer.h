#pragma once

#include "cartoview/coordinates.h"
#include "cartoview/export.h"
#include "cartoview/map_config.h"
#include "cartoview/progress.h"

#include <optional>
#include <vector>

class GDALDataset;
class OGRPolygon;
class OGRSpatialReference;

namespace cartoview {

class CAnalyseResult;
class CMap_ShapeConvert;
class CShapeConfigFillColor;

/// A shapefile or MapInfo TAB layer of a map, which owns it: see `CMapManage::GetShapeLayer`.
///
/// Features are known by their FIDs. "Shape" coordinates are those of the file, x north and y east;
/// an OGR polygon has the same coordinates as X east and Y north. The drawing thread uses the layer too,
/// so hold `CMapManage::LockLayers` while working with it.
class CARTOVIEW_EXPORT CMap_Shape {
public:
    /// The geometry type stays that of the file, and a label height outside 10..250 becomes 13.
    virtual void SetMapItem(const MapConfigItem& item) = 0;
    [[nodiscard]] virtual MapConfigItem GetMapItem() const = 0;
    [[nodiscard]] QString GetLayerName() const { return GetMapItem().name; }
    [[nodiscard]] QString GetFullPathNameW() const { return GetMapItem().path; }

    /// False when the file cannot be read or has a projection that we cannot compute. Loading the layer
    /// onto a map fails also when the survey system cannot place the corners of the file's extent: beyond
    /// the reach of its Gauss-Krüger projection, say.
    [[nodiscard]] virtual bool Open(const LoadProgress& progress) = 0;

    /// Reads the open file's features. A layer that is invisible now has nothing to draw or pick until it
    /// is loaded again. False when there are no features, or when `StopLoading` cut it short.
    virtual bool LoadShapeData(const LoadProgress& progress) = 0;

    /// From any thread, and without the lock.
    virtual void StopLoading() = 0;

    /// Frees what was loaded for drawing.
    virtual void Clear() = 0;

    /// Null unless the file is open.
    [[nodiscard]] virtual GDALDataset* GetDataSource() = 0;
    [[nodiscard]] virtual int GetEntityCount() const = 0;

    /// Changed colours show after the next load.
    [[nodiscard]] virtual CShapeConfigFillColor& GetShapeConfigFillColor() = 0;
    [[nodiscard]] virtual CMap_ShapeConvert& GetShapeConvert() = 0;

    /// A survey range is made of the converted south-west and north-east corners.
    [[nodiscard]] virtual RangeData GetRange_Shape() const = 0;
    [[nodiscard]] virtual RangeData GetRange_Survey() const = 0;
    [[nodiscard]] virtual std::optional<RangeData> GetRangeShapeByID(int fid) const = 0;
    /// Empty also for a feature that the survey system places nowhere.
    [[nodiscard]] virtual std::optional<RangeData> GetRangeSurveyByID(int fid) const = 0;

    /// The selection, in the order in which it was made.
    [[nodiscard]] virtual std::vector<int> GetSelectFIDArray() const = 0;
    virtual void AddSelectFID(int fid) = 0;
    virtual void ClearSelectEntity() = 0;

    /// The features that share some area with the polygon's outer ring; empty unless polygons were loaded.
    [[nodiscard]] virtual std::optional<std::vector<int>>
    GetIntersectEntity(const OGRPolygon& polygon) const = 0;

    /// Reports the same features with their attributes, "FillColor" and the shared "JoinArea". A field
    /// beyond the mask's end is reported. Outlines are those of the whole feature, with x east and y north.
    [[nodiscard]] virtual bool RedLineAnalyse(const OGRPolygon& redLine, CAnalyseResult& result,
                                              bool withOutlines,
                                              const std::vector<bool>& fieldMask) const = 0;

    /// Gives the converter the file's coordinate system again; false for one that we cannot compute.
    virtual bool ReadPROJParameter() = 0;

    /// The converter's shape system. The layer keeps the object and rebuilds it on every call.
    [[nodiscard]] virtual const OGRSpatialReference& GetSpatialRef() = 0;

    /// Writes that system as the shapefile's .prj. After a failure an earlier one is still there. Survey
    /// coordinates need to be given a projection first.
    virtual bool SavePROJParameter() = 0;

protected:
    CMap_Shape() = default;
    virtual ~CMap_Shape() = default;
    Q_DISABLE_COPY_MOVE(CMap_Shape)
};

} // namespace cartoview

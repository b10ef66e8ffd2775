#include "cartoview/layers/shape/feature_file.h"

#include "cartoview/layers/ogr_geometry.h"
#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/numbers.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cpl_conv.h>
#include <limits>
#include <mutex>
#include <ogrsf_frmts.h>
#include <string_view>

namespace cartoview {
namespace {

GDALDataset* OpenDataset(const QString& path, bool namesItsEncoding)
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        RegisterOGRShape();
        RegisterOGRTAB();
    });

    // Left to itself, GDAL takes the usual language mark of a Chinese .dbf for Latin-1. Its own recoding
    // costs more than the rest of a pass over the attributes, so the texts come as stored and are
    // decoded here as code page 936, as that recoding read them.
    const std::array<const char*, 2> options{namesItsEncoding ? nullptr : "@ENCODING=", nullptr};
    constexpr std::array<const char*, 3> drivers{"ESRI Shapefile", "MapInfo File", nullptr};
    return GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers.data(),
                             options.data());
}

/// GDAL recodes a shapefile's texts only where it can recode all its field names.
bool NamesAreStandardCp936(OGRLayer& layer)
{
    const OGRFeatureDefn& fields = *layer.GetLayerDefn();
    for (int field = 0; field < fields.GetFieldCount(); ++field) {
        if (!platform::IsStandardCp936(fields.GetFieldDefn(field)->GetNameRef())) {
            return false;
        }
    }
    return true;
}

/// A damaged header can claim any number, but no file has more features than bytes.
int CountFeatures(GDALDataset& dataset, OGRLayer& layer)
{
    const CPLStringList files(dataset.GetFileList());
    qint64 bytes = 0;
    for (int i = 0; i < files.size(); ++i) {
        bytes += QFileInfo(QString::fromUtf8(files[i])).size();
    }
    const qint64 limit = std::min<qint64>(bytes, std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp<qint64>(layer.GetFeatureCount(TRUE), 0, limit));
}

/// Only where every pass reads every row, which a cut-down count would not.
bool CanStartAtAnyRow(GDALDataset& dataset, OGRLayer& layer, int featureCount)
{
    return std::string_view(dataset.GetDriverName()) == "ESRI Shapefile" &&
           layer.TestCapability(OLCFastSetNextByIndex) != 0 && layer.GetFeatureCount(TRUE) == featureCount;
}

bool HasGeometry(const OGRFeature& feature)
{
    return feature.GetGeometryRef() != nullptr && feature.GetGeometryRef()->IsEmpty() == 0;
}

GeometryType GeometryTypeOf(const OGRGeometry& geometry)
{
    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPolygon:
    case wkbMultiPolygon:
        return GeometryType::Polygon;
    case wkbLineString:
    case wkbMultiLineString:
        return GeometryType::Line;
    default:
        return GeometryType::Point;
    }
}

QString ShortDecimal(double value)
{
    QString text = platform::FixedText(value, 6);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) {
        text.chop(1);
    }
    return text;
}

} // namespace

void FeatureFile::Closer::operator()(GDALDataset* dataset) const
{
    GDALClose(dataset);
}

std::unique_ptr<FeatureFile> FeatureFile::Open(const QString& path)
{
    const QuietGdal quiet;

    // Only the numbers of a .prj count, and searching PROJ's catalogue for them takes longer than most loads.
    const CPLConfigOptionSetter noSearch("USE_OSR_FIND_MATCHES", "NO", false);
    const bool namesItsEncoding = platform::FindCompanion(path, u"cpg").has_value();
    Dataset dataset(OpenDataset(path, namesItsEncoding));
    if (!dataset || dataset->GetLayer(0) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<FeatureFile>(new FeatureFile(path, std::move(dataset), namesItsEncoding));
}

std::unique_ptr<FeatureFile> FeatureFile::Reopen() const
{
    std::unique_ptr<FeatureFile> other = Open(path_);
    const bool isAlike =
        other && other->FeatureCount() == FeatureCount() && other->FieldCount() == FieldCount();
    return isAlike ? std::move(other) : nullptr;
}

std::vector<std::unique_ptr<FeatureFile>> FeatureFile::ReopenMany(int count) const
{
    std::vector<std::unique_ptr<FeatureFile>> readers;
    for (int reader = 0; reader < count; ++reader) {
        readers.push_back(Reopen());
        if (!readers.back()) {
            return {};
        }
    }
    return readers;
}

FeatureFile::FeatureFile(const QString& path, Dataset dataset, bool namesItsEncoding)
    : path_(path), dataset_(std::move(dataset)), layer_(*dataset_->GetLayer(0)),
      reference_(layer_.GetSpatialRef()), featureCount_(CountFeatures(*dataset_, layer_)),
      canStartAnywhere_(CanStartAtAnyRow(*dataset_, layer_, featureCount_))
{
    if (layer_.TestCapability(OLCStringsAsUTF8) != 0) {
        decode_ = [](const char* text) { return QString::fromUtf8(text); };
    } else if (!namesItsEncoding && std::string_view(dataset_->GetDriverName()) == "ESRI Shapefile" &&
               NamesAreStandardCp936(layer_)) {
        decode_ = [](const char* text) { return platform::DecodeStandardCp936(text); };
    } else {
        decode_ = [](const char* text) { return platform::DecodeCp936(text); };
    }

    OGREnvelope envelope;
    if (featureCount_ > 0 && layer_.GetExtent(&envelope, TRUE) == OGRERR_NONE) {
        extent_ = {envelope.MinY, envelope.MinX, envelope.MaxY, envelope.MaxX};
    }
}

std::optional<GeometryType> FeatureFile::FindGeometryType() const
{
    std::optional<GeometryType> type;
    ForEachFeature({}, [&](const OGRFeature& feature) {
        const bool decides = HasGeometry(feature);
        type = decides ? GeometryTypeOf(*feature.GetGeometryRef()) : GeometryType::Point;
        return !decides;
    });
    return type;
}

void FeatureFile::IgnoreAllBut(Wanted wanted) const
{
    for (int field = 0; field < FieldCount(); ++field) {
        const bool isWanted = field == wanted.field || wanted.field == Wanted::everyField;
        layer_.GetLayerDefn()->GetFieldDefn(field)->SetIgnored(isWanted ? FALSE : TRUE);
    }
    layer_.GetLayerDefn()->SetGeometryIgnored(wanted.geometry ? FALSE : TRUE);
}

void FeatureFile::Pass(Wanted wanted, const std::function<void()>& read) const
{
    const QuietGdal quiet;
    IgnoreAllBut(wanted);
    const auto readAllAgain = qScopeGuard([this] {
        layer_.SetIgnoredFields(nullptr);
        layer_.ResetReading();
    });
    layer_.ResetReading();
    read();
}

void FeatureFile::ForEachFeature(Wanted wanted, const Visitor& visit) const
{
    Pass(wanted, [&] {
        for (int read = 0; read < featureCount_; ++read) {
            const OGRFeatureUniquePtr feature(layer_.GetNextFeature());
            if (!feature || !visit(*feature)) {
                break;
            }
        }
    });
}

bool FeatureFile::ForEachFeatureIn(FidRange range, Wanted wanted, const Visitor& visit) const
{
    bool ranOut = false;
    Pass(wanted, [&] {
        ranOut = layer_.SetNextByIndex(range.first) != OGRERR_NONE;
        while (!ranOut) {
            const OGRFeatureUniquePtr feature(layer_.GetNextFeature());
            ranOut = !feature;
            if (ranOut || feature->GetFID() >= range.end || !visit(*feature)) {
                break;
            }
        }
    });
    return !ranOut;
}

OGRFeatureUniquePtr FeatureFile::Fetch(int fid) const
{
    const QuietGdal quiet;
    OGRFeatureUniquePtr feature(fid < 0 ? nullptr : layer_.GetFeature(fid));
    return feature && HasGeometry(*feature) ? std::move(feature) : nullptr;
}

int FeatureFile::FieldCount() const
{
    return layer_.GetLayerDefn()->GetFieldCount();
}

QString FeatureFile::FieldName(int field) const
{
    return Decode(layer_.GetLayerDefn()->GetFieldDefn(field)->GetNameRef());
}

OGRFieldType FeatureFile::TypeOf(int field) const
{
    const OGRFieldType type = layer_.GetLayerDefn()->GetFieldDefn(field)->GetType();
    return type == OFTInteger64 ? OFTInteger : type;
}

QString FeatureFile::FieldText(const OGRFeature& feature, int field) const
{
    return Decode(feature.GetFieldAsString(field));
}

QString FeatureFile::ValueText(const OGRFeature& feature, int field) const
{
    const OGRFieldType type = TypeOf(field);
    if (type == OFTReal) {
        return ShortDecimal(feature.GetFieldAsDouble(field));
    }
    if (type == OFTInteger && feature.IsFieldSetAndNotNull(field) != 0) {
        return QString::number(feature.GetFieldAsInteger64(field)); // as OGR prints it, without its buffer
    }
    return FieldText(feature, field).remove(u' ');
}

QString FeatureFile::Decode(const char* text) const
{
    return decode_(text);
}

} // namespace cartoview

#pragma once

#include <QString>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <stdexcept>
#include <vector>

namespace terrabook {

/// A file as OGR reads it.
class ReadBack {
public:
    ReadBack(const QString& path, const char* driver)
    {
        GDALAllRegister();
        const char* drivers[] = {driver, nullptr};
        dataset_.reset(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR, drivers));
        if (!dataset_) {
            throw std::runtime_error("OGR cannot open " + path.toStdString());
        }
    }

    /// Of the layer with that name, or else of the first.
    [[nodiscard]] std::vector<OGRFeatureUniquePtr> Features(const char* layerName = nullptr) const
    {
        OGRLayer* layer = layerName != nullptr ? dataset_->GetLayerByName(layerName) : dataset_->GetLayer(0);
        if (layer == nullptr) {
            throw std::runtime_error("no such layer");
        }
        std::vector<OGRFeatureUniquePtr> features;
        while (OGRFeature* feature = layer->GetNextFeature()) {
            features.emplace_back(feature);
        }
        return features;
    }

private:
    GDALDatasetUniquePtr dataset_;
};

} // namespace terrabook

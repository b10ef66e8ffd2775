#pragma once

#include "cartoview/layers/dxf/dxf_layer.h"
#include "tests/cartoview/layers/dxf/groups.h"
#include "tests/support/sandbox.h"

namespace cartoview {

class DxfLayerFixture : public support::Sandbox {
protected:
    bool LoadFile(const QString& path)
    {
        layer.SetMapItem({.path = path, .visible = true});
        return layer.Load({});
    }

    /// A drawing of those groups, whose header has it reach 100 east and 50 north.
    void Load(const QString& groups)
    {
        const QString header = "9 $DIMTXT;40 3;9 $EXTMIN;10 0;20 0;9 $EXTMAX;10 100;20 50;0 ENDSEC;";
        ASSERT_TRUE(LoadFile(Write("drawing.dxf", DxfBytes(header + groups + ";0 EOF"))));
    }

    /// An empty one when there is none of that colour.
    [[nodiscard]] const CMap_DXFLayer& Bucket(int color = DxfAttributes::colorByLayer) const
    {
        static const CMap_DXFLayer none(0);
        for (int index = 0; index < layer.GetLayerCount(); ++index) {
            if (layer.GetDXFLayer(index)->GetLayerName() == color) {
                return *layer.GetDXFLayer(index);
            }
        }
        return none;
    }

    CMapConvert view;
    QStringList reports;
    CMap_DXF layer{{&view, [this](const platform::Message& message) { reports.append(message.text); }}};
};

/// For a point of a record, which has north first.
MATCHER_P2(IsAt, east, north, "")
{
    *result_listener << "which is at east " << arg.y << ", north " << arg.x;
    return arg.distanceTo(CVector(north, east)) < 1e-9;
}

} // namespace cartoview

#include "tests/cartoview/layers/layer_fixture.h"

#include "geodesy/angles.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace cartoview {

LayerFixture::LayerFixture()
{
    window.resize(mapSize);
    map.SetOwnerView(&window);
    map.SetClientRect(ClientRect::From(window.rect()));
    map.SetNorthPointerSize(0);
    map.SetSurveyDestinationEllipsoid(6378245, 298.3);
    map.SetSurveyProjection({.centralMeridian = geodesy::Radians(114), .falseEasting = 500000, .scale = 1});
}

MapConfigItem LayerFixture::Item(LayerKind kind, const QString& path)
{
    return {.path = path,
            .kind = kind,
            .width = 1,
            .fill = true,
            .lineColor = blue,
            .fillColor = green,
            .labelColor = black,
            .labelHeight = 13,
            .labelField = MapConfigItem::noLabels,
            .visible = true,
            .selectable = true};
}

bool LayerFixture::Show(const MapConfigItem& item)
{
    captions.clear();
    percents.clear();
    CMapConfig config{item};
    failures = map.SetMapConfig(config, {[this](const QString& caption) { captions.append(caption); },
                                         [this](int percent) { percents.push_back(percent); }});
    return map.GetLayerCount() == 1;
}

void LayerFixture::ViewFrom(const Coordinate& start, double metresPerPixel)
{
    map.SetStartCorAndScale(start, metresPerPixel, true);
}

void LayerFixture::ViewAround(const Coordinate& centre, double metresPerPixel)
{
    const QSizeF half = QSizeF(mapSize) * metresPerPixel / 2;
    ViewFrom({centre.x - half.height(), centre.y - half.width()}, metresPerPixel);
}

std::optional<RangeData> LayerFixture::MapRange() const
{
    RangeData range;
    const auto lock = CMapManage::LockLayers();
    return map.GetMapRect(range.xMin, range.yMin, range.xMax, range.yMax, false) ? std::optional(range)
                                                                                 : std::nullopt;
}

void LayerFixture::Pick(QPoint press, QPoint release)
{
    CMouseListenerView& tools = *map.GetMouseListenerManage()->Find(CMouseListenerManage::viewKey);
    tools.OnLButtonDown({&map, press, 0, MouseTool::BoxSelect});
    tools.OnLButtonUp({&map, release, 0, MouseTool::BoxSelect});
}

QImage LayerFixture::Picture()
{
    EXPECT_TRUE(support::WaitUntil([this] { return !map.IsThreadDraw(); }));
    QImage picture(mapSize, QImage::Format_RGB32);
    picture.fill(ToQColor(map.convert.GetBackGroundColor()));
    QPainter painter(&picture);
    map.OnDraw(&painter);
    map.DrawSelect(&painter);
    painter.end();
    return picture;
}

ColorRef LayerFixture::ColorAt(QPoint pixel)
{
    return ToColorRef(Picture().pixelColor(pixel));
}

ColorRef LayerFixture::ColorAt(const Coordinate& position)
{
    return ColorAt(map.convert.WorldToClient(position));
}

QRect LayerFixture::BoundsOf(ColorRef color)
{
    const QImage picture = Picture();
    const QRgb wanted = ToQColor(color).rgb();
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == wanted) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

void LayerFixture::Screenshot(const QString& name)
{
    QLabel label;
    label.setPixmap(QPixmap::fromImage(Picture()));
    support::Screenshot(label, name);
}

LayerContext LayerFixture::Context()
{
    return {&map.convert, [this](const platform::Message& message) { prompts.Show(message); }};
}

void LayerFixture::Exercise(const MapConfigItem& item)
{
    const std::unique_ptr<LayerSource> source = CreateLayerSource(item.kind, Context());
    source->SetMapItem(item);
    source->SetSurveySystem({map.GetSurveyDestinationEllipsoid(), map.GetSurveyProjection()});
    if (!source->Load({})) {
        return;
    }
    const Extent extent = source->GetExtent();
    EXPECT_TRUE(extent.IsEmpty() ||
                std::isfinite(extent.minNorth + extent.minEast + extent.maxNorth + extent.maxEast));

    QImage picture(mapSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    source->Draw(painter);
    source->SelectEntity({0, 0}, {mapSize.width(), mapSize.height()});
    source->DrawSelectEntity(painter);
}

} // namespace cartoview

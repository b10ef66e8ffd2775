#include "tests/cartoview/core/scripted_source.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include <thread>

namespace cartoview {
namespace {

class ScriptedSource : public LayerSource {
public:
    using LayerSource::LayerSource;
    ~ScriptedSource() override { --Script().liveSources; }

    void SetMapItem(const MapConfigItem& item) override
    {
        MapConfigItem own = item;
        own.geometryType = GeometryType::Polygon;
        LayerSource::SetMapItem(own);
    }

    void SetSurveySystem(const SurveySystem& system) override { Script().system = system; }

    bool Load(const LoadProgress& progress) override
    {
        progress.Begin(GetMapItem().path);
        ++Script().loads;
        ++Script().liveSources;
        Say(Script().messageOnLoad);
        return Script().opens;
    }

    Extent GetExtent() const override { return Script().extent; }
    std::optional<double> CoarsestCellSize() const override { return Script().cellSize; }

    void Draw(QPainter& painter) override
    {
        ++Script().draws;
        Say(Script().messageOnDraw);
        if (Script().onDraw) {
            Script().onDraw(*this);
        }
        if (!DrawSlowEntities()) {
            ++Script().cancelledDraws;
            return;
        }
        const Extent box = GetExtent();
        painter.fillRect(QRectF(View().WorldToClient({box.maxNorth, box.minEast}),
                                View().WorldToClient({box.minNorth, box.maxEast})),
                         ToQColor(GetMapItem().fillColor));
    }

    /// Always the pixel in the corner.
    void DrawSelectEntity(QPainter& painter) override { painter.fillRect(0, 0, 1, 1, Qt::magenta); }

private:
    SourceScript& Script() const { return SourceScripts().at(GetMapItem().path); }

    /// False when told to stop.
    bool DrawSlowEntities() const
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            return true;
        }
        for (int entity = 0; entity < Script().slowEntities; ++entity) {
            if (Cancellation().IsCancelled()) {
                return false;
            }
            std::this_thread::sleep_for(Script().entityTime);
        }
        return true;
    }

    void Say(const QString& text) const
    {
        if (!text.isEmpty()) {
            Report({text, {}});
        }
    }
};

} // namespace

std::map<QString, SourceScript>& SourceScripts()
{
    static std::map<QString, SourceScript> scripts;
    return scripts;
}

std::unique_ptr<LayerSource> CreateLayerSource(LayerKind kind, const LayerContext& context)
{
    return kind == LayerKind::None ? nullptr : std::make_unique<ScriptedSource>(context);
}

} // namespace cartoview

#include "cartoview/map_manage.h"

#include "cartoview/core/draw_lock.h"
#include "cartoview/core/layer_stack.h"
#include "cartoview/core/mailbox.h"
#include "cartoview/core/pointer_track.h"
#include "cartoview/core/renderer.h"
#include "cartoview/core/window_overlay.h"

namespace cartoview {

CMapManage::CMapManage()
    : pointer_(std::make_unique<PointerTrack>()),
      mailbox_(std::make_unique<Mailbox>([this] { OnRendered(); })),
      layers_(std::make_unique<LayerStack>(std::bind_front(&Mailbox::PostMessage, mailbox_.get()))),
      renderer_(std::make_unique<Renderer>(*layers_, std::bind_front(&Mailbox::PostRendered, mailbox_.get())))
{
    listeners_.AddMouseListener(CMouseListenerManage::viewKey, std::make_unique<CMouseListenerView>());
}

CMapManage::~CMapManage()
{
    delete overlay_;
}

void CMapManage::SetOwner(QWidget* owner, bool isDialog, bool invalidate)
{
    delete overlay_;
    owner_ = owner;
    ownerIsDialog_ = isDialog;
    invalidateOwner_ = invalidate;
}

void CMapManage::SetOwnerView(QWidget* view, bool invalidate)
{
    SetOwner(view, false, invalidate);
}

void CMapManage::SetOwnerDialog(QWidget* dialog, bool invalidate)
{
    SetOwner(dialog, true, invalidate);
}

std::vector<LayerFailure> CMapManage::SetMapConfig(CMapConfig& config, const LoadProgress& progress)
{
    renderer_->Cancel();
    std::vector<LayerFailure> failures = layers_->Configure(config, progress);
    RequestRender();
    mailbox_->ShowMessages();
    return failures;
}

CMapConfig CMapManage::GetMapConfig() const
{
    CMapConfig config;
    for (int index = 0; index < GetLayerCount(); ++index) {
        config.push_back(GetMapLayer(index)->GetMapItem());
    }
    return config;
}

int CMapManage::GetLayerCount() const
{
    return layers_->Count();
}

const CMapLayer* CMapManage::GetMapLayer(int index) const
{
    return layers_->Layer(index);
}

const CMapLayer* CMapManage::GetMapLayer(const QString& path) const
{
    for (int index = GetLayerCount() - 1; index >= 0; --index) {
        if (GetMapLayer(index)->GetMapItem().path == path) {
            return GetMapLayer(index);
        }
    }
    return nullptr;
}

CMap_Shape* CMapManage::GetShapeLayer(int index) const
{
    return layers_->ShapeLayer(index);
}

CMap_Shape* CMapManage::GetShapeLayer(const QString& path) const
{
    for (int index = GetLayerCount() - 1; index >= 0; --index) {
        if (GetMapLayer(index)->GetMapItem().path == path && GetShapeLayer(index) != nullptr) {
            return GetShapeLayer(index);
        }
    }
    return nullptr;
}

std::unique_lock<std::recursive_mutex> CMapManage::LockLayers()
{
    return LockForWindow();
}

void CMapManage::SelectEntity(QPoint press, QPoint release)
{
    layers_->Select(press, release, convert.GetGraphPar());
}

void CMapManage::ClearSelect()
{
    layers_->ClearSelection();
    UncoverOwner();
}

void CMapManage::SetSurveyDestinationEllipsoid(double a, double inverseFlattening)
{
    SetSurveyDestinationEllipsoid({{}, a, inverseFlattening});
}

void CMapManage::SetSurveyDestinationEllipsoid(const EllipsoidParameter& ellipsoid)
{
    layers_->SetSurveySystem({ellipsoid, GetSurveyProjection()});
}

EllipsoidParameter CMapManage::GetSurveyDestinationEllipsoid() const
{
    return layers_->GetSurveySystem().ellipsoid;
}

void CMapManage::SetSurveyProjection(ProjectionType type, double falseNorthing, double falseEasting,
                                     double centralMeridian, double scale, double standardParallel1,
                                     double standardParallel2, double originLatitude, double projectionHeight)
{
    SetSurveyProjection({.type = type,
                         .centralMeridian = centralMeridian,
                         .falseNorthing = falseNorthing,
                         .falseEasting = falseEasting,
                         .scale = scale,
                         .projectionHeight = projectionHeight,
                         .originLatitude = originLatitude,
                         .standardParallel1 = standardParallel1,
                         .standardParallel2 = standardParallel2});
}

void CMapManage::SetSurveyProjection(const ProjectParameter& projection)
{
    layers_->SetSurveySystem({GetSurveyDestinationEllipsoid(), projection});
}

ProjectParameter CMapManage::GetSurveyProjection() const
{
    return layers_->GetSurveySystem().projection;
}

} // namespace cartoview

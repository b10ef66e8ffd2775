#include "cartoview/layers/gcd/gcd_layer.h"

#include "cartoview/core/load_reasons.h"
#include "cartoview/layer_failure.h"
#include "cartoview/layers/gcd/gcd_tables.h"
#include "cartoview/layers/layer_database.h"
#include "cartoview/palette.h"
#include "platform/progress.h"

#include <QFileInfo>

#include <algorithm>

namespace cartoview {
namespace {

/// An underscore after the first character marks an entity that is not for the map.
bool IsShown(const QString& id)
{
    return id.indexOf(u'_', 1) < 0;
}

GcdPath* FindPath(const CMap_GCDEntity& entity, const QString& id)
{
    return dynamic_cast<GcdPath*>(entity.GetEntityData(id));
}

} // namespace

CMap_GCD::CMap_GCD(LayerContext context) : LayerSource(std::move(context))
{
    const CDefine_Map palette;
    LayerSource::SetMapItem({.kind = LayerKind::Gcd,
                             .width = 1,
                             .lineColor = palette.GetRandColor(),
                             .fillColor = palette.GetRandColor(),
                             .labelColor = palette.GetRandColor(),
                             .visible = true,
                             .selectable = true,
                             .blendFill = true});
}

template <typename Work>
bool CMap_GCD::Reporting(const Work& work) const
{
    try {
        work();
        return true;
    } catch (const CSqlException& error) {
        Report(MessageFor(error));
        return false;
    }
}

void CMap_GCD::SetMapItem(const MapConfigItem& item)
{
    const bool restyled = item.path == GetMapItem().path && item.stylePath != GetMapItem().stylePath;
    LayerSource::SetMapItem(item);
    if (restyled) {
        UpdateDrawStyle();
    }
}

// Loading

bool CMap_GCD::Load(const LoadProgress& progress)
{
    if (!QFileInfo(GetMapItem().path).isFile()) {
        return Fail(reasons::missingFile);
    }
    if (!OpenFile()) {
        return Fail(reasons::unreadableFile);
    }
    entities_.clear();
    try {
        ReadEntities(progress);
    } catch (const CSqlException& error) {
        entities_.clear();
        return Fail(ReasonFor(error, file_, gcd_tables::TablesRead(file_)));
    }
    return true;
}

bool CMap_GCD::OpenFile()
{
    try {
        return OpenExisting(file_, GetMapItem().path);
    } catch (const CSqlException&) {
        file_.close();
        return false;
    }
}

bool CMap_GCD::LoadEntityData(const LoadProgress& progress)
{
    entities_.clear();
    if (!file_.isopen()) {
        return false;
    }
    return Reporting([&] { ReadEntities(progress); });
}

void CMap_GCD::ReadEntities(const LoadProgress& progress)
{
    for (CMap_GCDEntity& entity : gcd_tables::ReadEntityTypes(file_)) {
        AddLayer(std::move(entity));
    }
    UpdateDrawStyle();

    long long rowCount = 0;
    for (const CMap_GCDEntity& entity : entities_) {
        rowCount += gcd_tables::CountEntities(file_, entity.GetEntityName());
    }
    if (rowCount > 0) {
        LoadItems(rowCount, progress);
    }
}

void CMap_GCD::AddLayer(CMap_GCDEntity entity)
{
    // Planes go beneath the lines and points.
    const auto place = entity.GetType() >= GcdType::Plane ? entities_.begin() : entities_.end();
    entities_.insert(place, std::move(entity));
}

void CMap_GCD::LoadItems(long long rowCount, const LoadProgress& progress)
{
    progress.Begin(GetMapItem().path);
    gcd_tables::Positions positions = gcd_tables::ReadPositions(file_);

    platform::PercentCounter percent(progress.onPercent, rowCount);
    long long rowsRead = 0;
    for (CMap_GCDEntity& entity : entities_) {
        const auto addItem = [&](QByteArrayView storedId, const QString& id, const GcdLabels& labels) {
            const std::span<const Coordinate> vertices = positions.Of(storedId);
            if (!vertices.empty() && IsShown(id)) {
                entity.AddData(GcdItem::Create(entity.GetType(), id, labels, vertices));
            }
            percent.Reach(++rowsRead);
        };
        try {
            gcd_tables::ForEachEntity(file_, entity.GetEntityName(), addItem);
        } catch (const CSqlException& error) {
            const QString reason =
                ReasonFor(error, file_, {gcd_tables::TableOf(file_, entity.GetEntityName())});
            Report({DescribeFailure({GetMapItem().path, reason}), "Error", platform::Icon::Error});
        }
    }
    percent.Reach(rowCount);
}

// Styles

void CMap_GCD::UpdateDrawStyle()
{
    CSqlDatabase styles;
    if (!OpenStyles(styles)) {
        MapConfigItem item = GetMapItem();
        item.stylePath.clear();
        LayerSource::SetMapItem(item);
        DropIcons();
        return;
    }
    const bool read = Reporting([&] {
        for (CMap_GCDEntity& entity : entities_) {
            entity.Style().Read(styles, entity.GetType(), entity.GetEntityName());
        }
    });
    if (!read) {
        DropIcons();
    }
}

bool CMap_GCD::OpenStyles(CSqlDatabase& styles) const
{
    try {
        if (!OpenExisting(styles, GetMapItem().stylePath)) {
            return false;
        }
        CSqlQuery names = styles.execQuery("select Name from Entity;");
        while (!names.eof() && gcd_tables::HasEntityType(file_, TextField(names, 0))) {
            names.nextRow();
        }
        return names.eof();
    } catch (const CSqlException&) {
        return false;
    }
}

void CMap_GCD::DropIcons()
{
    for (CMap_GCDEntity& entity : entities_) {
        entity.Style().iconFontName.clear();
        entity.Style().iconIndex = GcdStyle::noIcon;
    }
}

// Following changes to the file

CMap_GCDEntity* CMap_GCD::GetEntityLayer(const QString& name)
{
    const auto found = std::ranges::find_if(entities_, [&](const CMap_GCDEntity& entity) {
        return entity.GetEntityName().compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == entities_.end() ? nullptr : &*found;
}

GcdItem* CMap_GCD::GetEntityData(const QString& typeName, const QString& id)
{
    const CMap_GCDEntity* entity = GetEntityLayer(typeName);
    return entity == nullptr ? nullptr : entity->GetEntityData(id);
}

bool CMap_GCD::AddLoadEntity(const QString& id, const Coordinate& position, bool isNew)
{
    bool accepted = false;
    if (file_.isopen() && IsShown(id)) {
        Reporting([&] { accepted = AddPosition(id, position, isNew); });
    }
    return accepted;
}

bool CMap_GCD::AddPosition(const QString& id, const Coordinate& position, bool isNew)
{
    const std::optional<QString> typeName = gcd_tables::FindEntityTypeOf(file_, id);
    CMap_GCDEntity* entity = typeName ? GetEntityLayer(*typeName) : nullptr;
    if (entity == nullptr) {
        return typeName.has_value();
    }
    if (isNew) {
        const GcdLabels labels = gcd_tables::ReadLabels(file_, entity->GetEntityName(), id);
        entity->AddData(GcdItem::Create(entity->GetType(), id, labels, {&position, 1}));
        return true;
    }
    if (GcdPath* path = FindPath(*entity, id)) {
        path->AddPoint(position);
        entity->UpdateData(*path);
    }
    return entity->GetType() != GcdType::Point;
}

void CMap_GCD::RemoveEntity(const QString& id)
{
    for (CMap_GCDEntity& entity : entities_) {
        if (entity.RemoveEntity(id)) {
            return;
        }
    }
}

void CMap_GCD::RemoveEntityCoor(const QString& id, int index)
{
    for (const CMap_GCDEntity& entity : entities_) {
        if (GcdPath* path = FindPath(entity, id)) {
            path->RemovePoint(index);
            return;
        }
    }
}

// Drawing and picking

Extent CMap_GCD::GetExtent() const
{
    Extent extent;
    for (const CMap_GCDEntity& entity : entities_) {
        extent.Add(entity.GetRange());
    }
    return extent;
}

void CMap_GCD::Draw(QPainter& painter)
{
    if (!GetMapItem().visible) {
        return;
    }
    for (const CMap_GCDEntity& entity : entities_) {
        if (!entity.OnDraw(painter, View(), GetMapItem(), Cancellation(), Glyphs())) {
            return;
        }
    }
}

void CMap_GCD::SelectEntity(QPoint press, QPoint release)
{
    ClearSelectEntity();
    if (!GetMapItem().visible || !GetMapItem().selectable) {
        return;
    }
    for (CMap_GCDEntity& entity : entities_) {
        selectedIds_ += entity.SelectEntity(press, release, View());
    }
}

void CMap_GCD::DrawSelectEntity(QPainter& painter)
{
    if (!GetMapItem().visible) {
        return;
    }
    for (const CMap_GCDEntity& entity : entities_) {
        entity.DrawSelected(painter, View());
    }
}

void CMap_GCD::ClearSelectEntity()
{
    selectedIds_.clear();
    for (CMap_GCDEntity& entity : entities_) {
        entity.ClearSelection();
    }
}

} // namespace cartoview

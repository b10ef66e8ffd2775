#pragma once

#include "cartoview/dxf_record_sink.h"
#include "cartoview/layers/dxf/collectors.h"
#include "cartoview/layers/dxf/group_table.h"

namespace cartoview::dxf {

/// Group 0 names an object and group 9 a header variable.
[[nodiscard]] constexpr bool BeginsObject(int code)
{
    return code == 0 || code == 9;
}

/// Gathers the groups of one object at a time, and delivers its record when the next object begins.
class ObjectReader {
public:
    /// Forgets the object in progress.
    void Restart(DxfObjectType type = DxfObjectType::Unknown);

    /// True when the group ended an object. The value need not outlive a call of the sink.
    bool Take(CDxfRecordSink& sink, int code, QByteArrayView value);

    [[nodiscard]] DxfObjectType Type() const { return type_; }

private:
    void NoteComment(QByteArrayView comment);

    /// Whether the group is one of those that repeat in the current object.
    bool Collect(CDxfRecordSink& sink, int code, QByteArrayView value);
    bool handleLWPolylineData(int code, QByteArrayView value);
    bool handleSplineData(int code, QByteArrayView value);
    static bool handleMTextData(CDxfRecordSink& sink, int code, QByteArrayView value);
    bool handleLeaderData(int code, QByteArrayView value);
    bool handleHatchData(int code, QByteArrayView value);

    void Deliver(CDxfRecordSink& sink) const;
    void addPolyline(CDxfRecordSink& sink) const;
    void addSpline(CDxfRecordSink& sink) const;
    void addDimension(CDxfRecordSink& sink) const;
    void addLeader(CDxfRecordSink& sink) const;
    void addHatch(CDxfRecordSink& sink) const;

    DxfObjectType type_ = DxfObjectType::Unknown;
    GroupTable groups_;
    VertexCollector vertices_;
    LoopCollector loops_;
    int announcedKnots_ = 0;
    int knotCount_ = 0;
    bool mTextAnglesAreRadians_ = false;
};

} // namespace cartoview::dxf

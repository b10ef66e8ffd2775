#include "fieldcalc/app/dc_import.h"

#include "fieldcalc/engine/job_parameter.h"
#include "geodesy/angles.h"
#include "platform/files.h"
#include "platform/numbers.h"

#include <QFileInfo>

#include <array>
#include <optional>
#include <vector>

namespace fieldcalc {
namespace {

struct Record {
    int flag = 0;
    std::vector<double> values;
};

void TakeProjection(const Record& record, JobParameter& job)
{
    constexpr int transverseMercator = 2;
    job.nTouYin = transverseMercator;
    job.szdCenter = record.values[1];
    job.szlTx = record.values[3];
    job.szlTy = record.values[4];
    job.szdHigh = record.values[5];
    job.szdTk = record.values[6];
}

void TakeDatum(const Record& record, JobParameter& job)
{
    if (record.flag == 2 || record.flag == 3) {
        job.nSevenPar = 1;
    }
    job.szdDa = record.values[0];
    job.szdDf = record.values[1];
    job.szdWx = geodesy::Radians(record.values[2]);
    job.szdWy = geodesy::Radians(record.values[3]);
    job.szdWz = geodesy::Radians(record.values[4]);
    job.szddx = record.values[5];
    job.szddy = record.values[6];
    job.szddz = record.values[7];
    job.szddK = record.values[8];
}

void TakePlaneCorrection(const Record& record, JobParameter& job)
{
    job.nPlanCheck = 1;
    job.szOriginNorth = record.values[0];
    job.szOriginEast = record.values[1];
    job.szOffsetNorth = record.values[2];
    job.szOffsetEast = record.values[3];
    job.szRotateAngle = geodesy::Radians(record.values[4]);
    job.szPlanScale = record.values[5];
}

void TakeHeightCorrection(const Record& record, JobParameter& job)
{
    constexpr double ppm = 1e6;
    job.nHeightCheck = 1;
    job.nHeightMode = record.flag;
    job.szHOriginNorth = record.values[0];
    job.szHOriginEast = record.values[1];
    job.szHeightConst = record.values[2];
    job.szHNorthSlope = record.values[3] * ppm;
    job.szHEastSlpe = record.values[4] * ppm;
}

/// A record is its tag, perhaps a flag, and fields of one width. Widths count bytes.
struct RecordKind {
    const char* tag;
    qsizetype flagWidth;
    qsizetype fieldCount;
    void (*take)(const Record&, JobParameter&);
};

constexpr qsizetype tagWidth = 4;
constexpr qsizetype fieldWidth = 16;

constexpr std::array<RecordKind, 4> recordKinds{{
    {"64TM", 1, 7, TakeProjection},
    {"49TM", 1, 9, TakeDatum},
    {"50TM", 0, 6, TakePlaneCorrection},
    {"81TM", 1, 5, TakeHeightCorrection},
}};

/// Nothing when there is none, or when the file ends inside it.
std::optional<Record> FirstRecord(const QByteArray& bytes, const RecordKind& kind)
{
    const qsizetype tag = bytes.indexOf(kind.tag);
    const qsizetype flag = tag + tagWidth;
    const qsizetype fields = flag + kind.flagWidth;
    if (tag < 0 || fields + kind.fieldCount * fieldWidth > bytes.size()) {
        return std::nullopt;
    }
    Record record;
    record.flag = platform::LeadingInteger(bytes.sliced(flag, kind.flagWidth));
    for (qsizetype index = 0; index < kind.fieldCount; ++index) {
        record.values.push_back(
            platform::LeadingNumber(bytes.sliced(fields + index * fieldWidth, fieldWidth)));
    }
    return record;
}

} // namespace

DcImport ImportDcFile(const QString& path, JobParameter& job)
{
    const auto bytes = platform::ReadFile(path);
    if (!bytes) {
        return QFileInfo::exists(path) ? DcImport::Failed : DcImport::Missing;
    }
    DcImport outcome = DcImport::Failed;
    for (const RecordKind& kind : recordKinds) {
        if (const auto record = FirstRecord(*bytes, kind)) {
            kind.take(*record, job);
            outcome = DcImport::Done;
        }
    }
    return outcome;
}

} // namespace fieldcalc

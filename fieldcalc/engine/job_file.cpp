#include "fieldcalc/engine/job_file.h"

#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace fieldcalc {
namespace {

constexpr char projectionSection[] = "TouYin Par";

struct Real {
    double* value;
    int decimals;
};

using Field = std::variant<int*, Real, CoordinateType*, QString*>;

/// A key whose value is its fields joined by commas. A text comes last, so it may hold commas itself.
struct Key {
    QString name;
    std::vector<Field> fields;
};

struct Section {
    QString name;
    std::vector<Key> keys;
};

Section ProjectionSection(JobParameter& job)
{
    return {projectionSection,
            {
                {"nsCoord", {&job.nsCoord}},
                {"nCoord", {&job.nCoord}},
                {"nTouYin", {&job.nTouYin}},
                {"nDifang", {&job.nDifang}},
                {"nSevenPar", {&job.nSevenPar}},
                {"szdDa", {Real{&job.szdDa, 10}}},
                {"szdDf", {Real{&job.szdDf, 10}}},
                {"szdDa1", {Real{&job.szdDa1, 10}}},
                {"szdDf1", {Real{&job.szdDf1, 10}}},
                {"szdCenter", {Real{&job.szdCenter, 8}}},
                {"szlTx", {Real{&job.szlTx, 3}}},
                {"szlTy", {Real{&job.szlTy, 3}}},
                {"szdTk", {Real{&job.szdTk, 8}}},
                {"szdHigh", {Real{&job.szdHigh, 8}}},
                {"szdProjectLat", {Real{&job.szdProjectLat, 8}}},
                {"szdParallel1", {Real{&job.szdParallel1, 10}}},
                {"szdParallel2", {Real{&job.szdParallel2, 10}}},
                {"szdCenter1", {Real{&job.szdCenter1, 8}}},
                {"szlTx1", {Real{&job.szlTx1, 3}}},
                {"szlTy1", {Real{&job.szlTy1, 3}}},
                {"szdTk1", {Real{&job.szdTk1, 8}}},
                {"szdHigh1", {Real{&job.szdHigh1, 8}}},
                {"szdProjectLat1", {Real{&job.szdProjectLat1, 8}}},
            }};
}

Section SevenParameterSection(JobParameter& job)
{
    return {"Seven Par",
            {
                {"szddx", {Real{&job.szddx, 12}}},
                {"szddy", {Real{&job.szddy, 12}}},
                {"szddz", {Real{&job.szddz, 12}}},
                {"szdWx", {Real{&job.szdWx, 12}}},
                {"szdWy", {Real{&job.szdWy, 12}}},
                {"szdWz", {Real{&job.szdWz, 12}}},
                {"szddK", {Real{&job.szddK, 20}}},
            }};
}

Section FourParameterSection(JobParameter& job)
{
    return {"Four Par",
            {
                {"szdCx1", {Real{&job.szdCx1, 12}}},
                {"szdCy1", {Real{&job.szdCy1, 12}}},
                {"szdCa1", {Real{&job.szdCa1, 12}}},
                {"szdCk1", {Real{&job.szdCk1, 12}}},
                {"szdCx2", {Real{&job.szdCx2, 12}}},
                {"szdCy2", {Real{&job.szdCy2, 12}}},
                {"szdCa2", {Real{&job.szdCa2, 12}}},
                {"szdCk2", {Real{&job.szdCk2, 12}}},
                {"szdRx0", {Real{&job.szdRx0, 12}}},
                {"szdRy0", {Real{&job.szdRy0, 12}}},
            }};
}

Section BaseSection(JobParameter& job)
{
    return {"Base Coordinate",
            {
                {"szdBaseX", {Real{&job.szdBaseX, 8}}},
                {"szdBaseY", {Real{&job.szdBaseY, 8}}},
                {"szdBaseH", {Real{&job.szdBaseH, 8}}},
                {"nBLH", {&job.nBLH}},
                {"nRadioFormat", {&job.nRadioFormat}},
                {"szdBaseAntH", {Real{&job.szdBaseAntH, 8}}},
                {"nRadioRate", {&job.nRadioRate}},
                {"nUseCorr", {&job.nUseCorr}},
                {"szdCorrX", {Real{&job.szdCorrX, 12}}},
                {"szdCorrY", {Real{&job.szdCorrY, 12}}},
                {"szdCorrH", {Real{&job.szdCorrH, 12}}},
            }};
}

Section PlaneCorrectionSection(JobParameter& job)
{
    return {"PlaneCheck Par",
            {
                {"nPlanCheck", {&job.nPlanCheck}},
                {"szOffsetNorth", {Real{&job.szOffsetNorth, 12}}},
                {"szOffsetEast", {Real{&job.szOffsetEast, 12}}},
                {"szOriginNorth", {Real{&job.szOriginNorth, 12}}},
                {"szOriginEast", {Real{&job.szOriginEast, 12}}},
                {"szRotateAngle", {Real{&job.szRotateAngle, 12}}},
                {"szPlanScale", {Real{&job.szPlanScale, 12}}},
            }};
}

Section HeightCorrectionSection(JobParameter& job)
{
    return {"HeightCheck Par",
            {
                {"nHeightCheck", {&job.nHeightCheck}},
                {"szHeightConst", {Real{&job.szHeightConst, 12}}},
                {"szHOriginNorth", {Real{&job.szHOriginNorth, 12}}},
                {"szHOriginEast", {Real{&job.szHOriginEast, 12}}},
                {"szHNorthSlope", {Real{&job.szHNorthSlope, 12}}},
                {"szHEastSlpe", {Real{&job.szHEastSlpe, 12}}},
                {"nHeightMode", {&job.nHeightMode}},
                {"szGeoidFile", {&job.szGeoidFile}},
            }};
}

Section HeightFitSection(JobParameter& job)
{
    return {"Nihe Par",
            {
                {"nUseNihe", {&job.nUseNihe}},
                {"szA0", {Real{&job.szA0, 12}}},
                {"szA1", {Real{&job.szA1, 12}}},
                {"szA2", {Real{&job.szA2, 12}}},
                {"szA3", {Real{&job.szA3, 12}}},
                {"szA4", {Real{&job.szA4, 12}}},
                {"szA5", {Real{&job.szA5, 12}}},
                {"szX0", {Real{&job.szX0, 12}}},
                {"szY0", {Real{&job.szY0, 12}}},
                {"szB0", {Real{&job.szB0, 12}}},
                {"szL0", {Real{&job.szL0, 12}}},
                {"nNiheType", {&job.nNiheType}},
            }};
}

std::vector<Field> PointFields(std::array<double, 3>& point)
{
    auto& [first, second, third] = point;
    return {Real{&first, 8}, Real{&second, 8}, Real{&third, 8}};
}

Section SettingsSection(JobParameter& job)
{
    JobSettings& settings = job.settings;
    return {"Job Par",
            {
                {"Ellipsoid", {&settings.sourceEllipsoid, &settings.targetEllipsoid}},
                {"AngleType", {&settings.angleType}},
                {"ConvertType", {&settings.convertType}},
                {"DataType", {&settings.sourceType, &settings.targetType}},
                {"Change",
                 {&settings.zoneChange, Real{&settings.zoneSourceMeridian, 8},
                  Real{&settings.zoneTargetMeridian, 8}}},
                {"SourcePoint", PointFields(settings.sourcePoint)},
                {"TargetPoint", PointFields(settings.targetPoint)},
                {"SourceFilename", {&settings.sourceFormat, &settings.sourceFilename}},
                {"TargetFilename", {&settings.targetFormat, &settings.targetFilename}},
                {"OutputFormat", {&settings.outputFormat}},
                {"OutputTitle", {&settings.outputTitle}},
                {"nLanguageID", {&job.nLanguageID}},
            }};
}

/// The whole file in order, pointing into `job`.
std::vector<Section> Layout(JobParameter& job)
{
    return {
        {"Version Information", {{"Version", {&job.Version}}}},
        ProjectionSection(job),
        SevenParameterSection(job),
        FourParameterSection(job),
        BaseSection(job),
        PlaneCorrectionSection(job),
        HeightCorrectionSection(job),
        HeightFitSection(job),
        SettingsSection(job),
    };
}

const QStringList& KeyNames()
{
    static const QStringList names = [] {
        JobParameter job;
        QStringList found;
        for (const Section& section : Layout(job)) {
            for (const Key& key : section.keys) {
                found.append(key.name);
            }
        }
        return found;
    }();
    return names;
}

/// "szdCenter1" contains "szdCenter", but is the other projection's.
bool MayStandFor(QStringView name, const QString& key)
{
    return name.contains(key) && std::ranges::none_of(KeyNames(), [&](const QString& other) {
               return other != key && other.contains(key) && name.contains(other);
           });
}

/// Removes blanks only; tabs belong to the value.
QString Trim(QStringView text)
{
    while (text.startsWith(u' ')) {
        text = text.sliced(1);
    }
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    return text.toString();
}

struct FieldPrinter {
    QString operator()(const int* value) const { return QString::number(*value); }
    QString operator()(Real real) const { return platform::FixedText(*real.value, real.decimals); }
    QString operator()(const CoordinateType* type) const { return QString::number(static_cast<int>(*type)); }

    /// A line break would cut the text and turn its rest into a key.
    QString operator()(const QString* text) const
    {
        return QString(*text).replace(u'\r', u' ').replace(u'\n', u' ');
    }
};

struct FieldParser {
    QString rest; ///< the value from this field on

    void operator()(int* value) const { *value = platform::LeadingInteger(rest); }
    void operator()(Real real) const { *real.value = platform::LeadingNumber(rest); }
    void operator()(QString* text) const { *text = rest; }

    void operator()(CoordinateType* type) const
    {
        const auto stored = static_cast<CoordinateType>(platform::LeadingInteger(rest));
        const bool known = stored >= CoordinateType::Cartesian && stored <= CoordinateType::Plane;
        *type = known ? stored : CoordinateType::Cartesian;
    }
};

QString PrintValue(const Key& key)
{
    QStringList parts;
    for (const Field& field : key.fields) {
        parts.append(std::visit(FieldPrinter{}, field));
    }
    return parts.join(u',');
}

void ParseValue(const Key& key, QString value)
{
    for (const Field& field : key.fields) {
        std::visit(FieldParser{value}, field);
        value = value.section(u',', 1);
    }
}

} // namespace

bool CJobFile::WriteJob(const QString& path, const JobParameter& job)
{
    JobParameter written = job;
    platform::OutputFile file(path);
    for (const Section& section : Layout(written)) {
        file.WriteLine({});
        file.WriteLine(u'[' + section.name + u']');
        for (const Key& key : section.keys) {
            file.WriteLine(key.name + u'=' + PrintValue(key));
        }
    }
    return file.Commit();
}

bool CJobFile::ReadJob(const QString& path, JobParameter& job)
{
    const std::optional<CJobFile> file = OpenRead(path);
    if (!file || !file->FindSection(projectionSection)) {
        return false;
    }
    const QString ownVersion = job.Version;
    for (const Section& section : Layout(job)) {
        for (const Key& key : section.keys) {
            if (const auto value = file->ReadString(section.name, key.name)) {
                ParseValue(key, *value);
            }
        }
    }
    job.Version = ownVersion;
    return true;
}

std::optional<CJobFile> CJobFile::OpenRead(const QString& path)
{
    std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return std::nullopt;
    }
    return CJobFile(std::move(*lines));
}

std::optional<qsizetype> CJobFile::FindSection(const QString& name) const
{
    const auto line = std::ranges::find_if(lines_, [&](const QString& text) { return text.contains(name); });
    if (line == lines_.end()) {
        return std::nullopt;
    }
    return line - lines_.begin();
}

std::optional<QString> CJobFile::ReadString(const QString& section, const QString& key) const
{
    const std::optional<qsizetype> start = FindSection(section);
    if (!start) {
        return std::nullopt;
    }
    std::optional<QString> nearMatch;
    for (qsizetype index = *start + 1; index < lines_.size(); ++index) {
        const QStringView line = lines_[index];
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            continue;
        }
        const QStringView name = line.first(equals).trimmed();
        if (name == key) {
            return Trim(line.sliced(equals + 1));
        }
        if (!nearMatch && !name.contains(u'[') && MayStandFor(name, key)) {
            nearMatch = Trim(line.sliced(equals + 1));
        }
    }
    return nearMatch;
}

} // namespace fieldcalc

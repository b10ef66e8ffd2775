#include "fieldcalc/app/field_job_import.h"

#include "fieldcalc/app/profile_file.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/prompts.h"

#include <QFileInfo>

#include <variant>
#include <vector>

namespace fieldcalc {
namespace {

constexpr char systemSection[] = "System Par";

struct Key {
    QString name;
    std::variant<int*, double*, QString*> field;
};

std::vector<Key> ProjectionKeys(FieldJobParameter& job)
{
    return {
        {"nCoord", &job.nCoord},       {"nTouYin", &job.nTouYin},     {"nDifang", &job.nDifang},
        {"nSevenPar", &job.nSevenPar}, {"szdCenter", &job.szdCenter}, {"szlTx", &job.szlTx},
        {"szlTy", &job.szlTy},         {"szdTk", &job.szdTk},         {"szdTHigh", &job.szdTHigh},
        {"szdDa", &job.szdDa},         {"szdDf", &job.szdDf},         {"ProjectLat", &job.ProjectLat},
    };
}

std::vector<Key> SevenParameterKeys(FieldJobParameter& job)
{
    return {
        {"szddx", &job.szddx}, {"szddy", &job.szddy}, {"szddz", &job.szddz}, {"szdWx", &job.szdWx},
        {"szdWy", &job.szdWy}, {"szdWz", &job.szdWz}, {"szddK", &job.szddK},
    };
}

std::vector<Key> FourParameterKeys(FieldJobParameter& job)
{
    return {
        {"szdCx1", &job.szdCx1},       {"szdCy1", &job.szdCy1},       {"szdCa1", &job.szdCa1},
        {"szdCk1", &job.szdCk1},       {"nNiheMode", &job.nNiheMode}, {"szdNiheA0", &job.szdNiheA0},
        {"szdNiheA1", &job.szdNiheA1}, {"szdNiheA2", &job.szdNiheA2}, {"szdNiheA3", &job.szdNiheA3},
        {"szdNiheA4", &job.szdNiheA4}, {"szdNiheA5", &job.szdNiheA5}, {"szdNiheX0", &job.szdNiheX0},
        {"szdNiheY0", &job.szdNiheY0}, {"szConF", &job.szConF},
    };
}

std::vector<Key> BaseKeys(FieldJobParameter& job)
{
    return {
        {"szdBasePX", &job.szdBasePX},
        {"szdBasePY", &job.szdBasePY},
        {"szdBasePH", &job.szdBasePH},
        {"szdBaseLat", &job.szdBaseLat},
        {"szdBaseLon", &job.szdBaseLon},
        {"szdBaseHgt", &job.szdBaseHgt},
        {"szdBaseX", &job.szdBaseX},
        {"szdBaseY", &job.szdBaseY},
        {"szdBaseH", &job.szdBaseH},
        {"szBaseStationID", &job.szBaseStationID},
        {"UseNum", &job.UseNum},
        {"szdCorrectionX", &job.szdCorrectionX},
        {"szdCorrectionY", &job.szdCorrectionY},
        {"szdCorrectionH", &job.szdCorrectionH},
    };
}

std::vector<Key> PointKeys(FieldJobParameter& job)
{
    std::vector<Key> keys;
    for (std::size_t point = 0; point < job.szdSx.size(); ++point) {
        keys.push_back({platform::Format("szdSx{}", point), &job.szdSx[point]});
        keys.push_back({platform::Format("szdSy{}", point), &job.szdSy[point]});
        keys.push_back({platform::Format("szdSh{}", point), &job.szdSh[point]});
    }
    return keys;
}

/// In the order in which they are written.
std::vector<Key> SystemKeys(FieldSystemParameter& system)
{
    return {
        {"Port", &system.Port},
        {"nFixLevel", &system.nFixLevel},
        {"nRadioFormat", &system.nRadioFormat},
        {"nGAngle", &system.nGAngle},
        {"nUseAntHgt", &system.nUseAntHgt},
        {"szdRoverAntH", &system.szdRoverAntH},
        {"nSaveType", &system.nSaveType},
        {"nAutoSaveTime", &system.nAutoSaveTime},
        {"nSmoothSecond", &system.nSmoothSecond},
        {"szdAutoSaveDis", &system.szdAutoSaveDis},
        {"nShowSurveyPoint", &system.nShowSurveyPoint},
        {"nAsCondition", &system.nAsCondition},
        {"nDisplayType", &system.nDisplayType},
        {"CodeSaveType", &system.CodeSaveType},
        {"AsMode", &system.AsMode},
        {"nAntHgtType", &system.nAntHgtType},
        {"szdSourceAntHgt", &system.szdSourceAntHgt},
        {"GSMMODE", &system.GSMMODE},
        {"GSMSendTimeInterval", &system.GSMSendTimeInterval},
        {"GSMSendDisInterval", &system.GSMSendDisInterval},
        {"nLinkMode", &system.nLinkMode},
        {"nWorkMode", &system.nWorkMode},
        {"nAdjustAntType", &system.nAdjustAntType},
        {"nPlaneNihe", &system.nPlaneNihe},
        {"nCurveNihe", &system.nCurveNihe},
        {"nTimeZone", &system.nTimeZone},
        {"nBaseShowRef", &system.nBaseShowRef},
        {"dBaseShowRefx", &system.dBaseShowRefx},
        {"dBaseShowRefy", &system.dBaseShowRefy},
        {"dBaseShowRefh", &system.dBaseShowRefh},
        {"dRmshLimit", &system.dRmshLimit},
        {"dRmsvLimit", &system.dRmsvLimit},
        {"nPtNameAddNum", &system.nPtNameAddNum},
        {"nComMode", &system.nComMode},
        {"nInputCom", &system.nInputCom},
        {"strLastPtCode", &system.strLastPtCode},
    };
}

struct FieldParser {
    QString text;

    void operator()(int* field) const { *field = platform::LeadingInteger(text); }
    void operator()(double* field) const { *field = platform::LeadingNumber(text); }
    void operator()(QString* field) const { *field = text; }
};

struct FieldPrinter {
    QString operator()(const int* field) const { return QString::number(*field); }
    QString operator()(const double* field) const { return platform::FixedText(*field, 10); }
    QString operator()(const QString* field) const { return *field; }
};

void ReadKeys(const CProfileFile& file, const QString& section, const std::vector<Key>& keys)
{
    for (const Key& key : keys) {
        if (const std::optional<QString> value = file.FindValue(section, key.name)) {
            std::visit(FieldParser{*value}, key.field);
        }
    }
}

int MapPort(int stored)
{
    switch (stored) {
    case 5:
        return 0;
    case 3:
        return 1;
    default:
        return stored;
    }
}

} // namespace

bool ReadJobPar(const QString& path, FieldJobParameter& job)
{
    CProfileFile file;
    if (!file.Load(path)) {
        return false;
    }
    job.ProjectLat = 0;
    ReadKeys(file, "TouYin Par", ProjectionKeys(job));
    ReadKeys(file, "Seven Par", SevenParameterKeys(job));
    ReadKeys(file, "Four Par", FourParameterKeys(job));
    ReadKeys(file, "Base Coordinate", BaseKeys(job));
    ReadKeys(file, "szdSourceC", PointKeys(job));
    return true;
}

bool ReadSystemPar(const QString& path, FieldSystemParameter& system)
{
    CProfileFile file;
    if (!file.Load(path)) {
        return false;
    }
    system = {};
    ReadKeys(file, systemSection, SystemKeys(system));
    system.Port = MapPort(system.Port);
    return true;
}

bool WriteSystemPar(const QString& path, FieldSystemParameter system)
{
    CProfileFile file;
    if (QFileInfo::exists(path) && !file.Load(path)) {
        return false;
    }
    for (const Key& key : SystemKeys(system)) {
        file.SetValue(systemSection, key.name, std::visit(FieldPrinter{}, key.field));
    }
    return file.Save(path);
}

QString SystemParPath(const QString& parPath)
{
    if (parPath.isEmpty()) {
        return {};
    }
    return platform::FindCompanion(parPath, u"ini").value_or(platform::WithExtension(parPath, u"ini"));
}

void ImportFieldJob(const QString& parPath, FieldSoftwareJob& job)
{
    job.path = parPath;
    if (!ReadJobPar(parPath, job.parameters)) {
        platform::ShowMessage("Read Par file failed!");
        platform::ShowInformation("读取参数文件错误!");
    }
    if (!ReadSystemPar(SystemParPath(parPath), job.system)) {
        platform::ShowMessage("Read Status Par file failed!");
        platform::ShowInformation("读取配置文件错误!");
    }
}

} // namespace fieldcalc

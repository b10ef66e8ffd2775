#pragma once

#include <QString>

#include <array>

/// What the Quilix field software stores about a job. Fields are named after their keys.
namespace fieldcalc {

/// The parameters of a *.PAR file.
struct FieldJobParameter {
    // Ellipsoid and projection.
    int nCoord = 0;
    int nTouYin = 0;
    int nDifang = 0;
    int nSevenPar = 0;
    double szdCenter = 0;
    int szlTx = 0;
    int szlTy = 0;
    double szdTk = 0;
    double szdTHigh = 0;
    double szdDa = 0;
    double szdDf = 0;
    double ProjectLat = 0;

    // Seven parameters.
    double szddx = 0;
    double szddy = 0;
    double szddz = 0;
    double szdWx = 0;
    double szdWy = 0;
    double szdWz = 0;
    double szddK = 0;

    // Four parameters and height fit.
    double szdCx1 = 0;
    double szdCy1 = 0;
    double szdCa1 = 0;
    double szdCk1 = 0;
    int nNiheMode = 0;
    double szdNiheA0 = 0;
    double szdNiheA1 = 0;
    double szdNiheA2 = 0;
    double szdNiheA3 = 0;
    double szdNiheA4 = 0;
    double szdNiheA5 = 0;
    double szdNiheX0 = 0;
    double szdNiheY0 = 0;
    QString szConF;

    // Base station and shifts.
    double szdBasePX = 0;
    double szdBasePY = 0;
    double szdBasePH = 0;
    double szdBaseLat = 0;
    double szdBaseLon = 0;
    double szdBaseHgt = 0;
    double szdBaseX = 0;
    double szdBaseY = 0;
    double szdBaseH = 0;
    QString szBaseStationID;
    int UseNum = 0;
    double szdCorrectionX = 0;
    double szdCorrectionY = 0;
    double szdCorrectionH = 0;

    // Five points: the keys szdSx0, szdSy0, szdSh0 to szdSx4, szdSy4, szdSh4.
    std::array<double, 5> szdSx{};
    std::array<double, 5> szdSy{};
    std::array<double, 5> szdSh{};

    bool operator==(const FieldJobParameter&) const = default;
};

/// The [System Par] section of the *.ini file beside a *.PAR file, starting with the values of missing
/// keys. FieldCalc uses `nPlaneNihe` and `nCurveNihe`, the site calibration's choices, and only keeps the
/// rest.
struct FieldSystemParameter {
    int Port = 1;
    int nFixLevel = 0;
    int nRadioFormat = 0;
    int nGAngle = 0;
    int nUseAntHgt = 1;
    double szdRoverAntH = 0;
    int nSaveType = 0;
    int nAutoSaveTime = 2;
    int nSmoothSecond = 1;
    double szdAutoSaveDis = 2;
    int nShowSurveyPoint = 0;
    int nAsCondition = 1;
    int nDisplayType = 1;
    int CodeSaveType = 0;
    int AsMode = 0;
    int nAntHgtType = 0;
    double szdSourceAntHgt = 0;
    int GSMMODE = 0;
    int GSMSendTimeInterval = 5;
    double GSMSendDisInterval = 1000;
    int nLinkMode = 1;
    int nWorkMode = 0;
    int nAdjustAntType = 0;
    int nPlaneNihe = 1;
    int nCurveNihe = 1;
    int nTimeZone = 8;
    int nBaseShowRef = 0;
    double dBaseShowRefx = 0;
    double dBaseShowRefy = 0;
    double dBaseShowRefh = 0;
    double dRmshLimit = 0;
    double dRmsvLimit = 0;
    int nPtNameAddNum = 1;
    int nComMode = 0;
    int nInputCom = 7;
    QString strLastPtCode = QStringLiteral("0");

    bool operator==(const FieldSystemParameter&) const = default;
};

/// The field job that was imported last. It has no bearing on FieldCalc's own job.
struct FieldSoftwareJob {
    QString path; ///< of the *.PAR file; empty before the first import
    FieldJobParameter parameters;
    FieldSystemParameter system;
};

} // namespace fieldcalc

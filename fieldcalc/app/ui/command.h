#pragma once

namespace fieldcalc {

/// Everything that the main dialog can be told to do.
enum class Command {
    // The job menu.
    NewJob,
    OpenJob,
    SaveJob,
    ImportDc,
    Exit,

    // The parameter menu.
    SourceEllipsoid,
    TargetEllipsoid,
    Projection,
    FourParameters,
    CorrectionParameters,
    FitParameters,
    SevenParameters,
    ZoneChange,
    LanguageEnglish,
    LanguageChinese,
    PlaneCorrection,
    HeightCorrection,
    HeightMode,
    EditEllipsoidFile,

    // The tool menu.
    FourParameterCalc,
    SevenParameterCalc,
    HeightFitXY,
    HeightFitBL,
    RoadElementMode,
    RoadIntersectionMode,
    GeoidModel,
    SpatialDistance,
    PowerSave,
    NetworkTime,
    ExportKml,
    CorrectionCalc,
    ExcelRoadTable,
    FiveParamCalc,
    LeicaTextToTgf,
    LeicaTextToGgf,
    OutToTgf,
    GeoToText,
    GriToGgf,
    GriToTgf,
    SiteCalibration,
    PostProcess,
    GgfToTgf,
    WaterDepth,
    GeoidSplit,
    CsvToGgf,

    // The help menu.
    AppAbout,
    Help,

    // The hot keys.
    CopyTargetToSource,
    DocumentOutput,
    CaptureScreen,

    // In no menu.
    ControlPointLibrary,
    EggCurve,
    Egm96,
    FieldJobReport,
    FileConvert,
    HeightFitting,
    JobCheck,
    MergeRawData,
    NoOperation,
    PlaneOnlyToggle,
    ProjectionSelfTest,
    RoadIntersectionModeNoJob,
    RtkFormatConvert,
    WriteRoadFormats,
    WriteTestFile,

    Last = WriteTestFile,
};

} // namespace fieldcalc

#pragma once

namespace support {

/// Albers' equal-area conic for northern Asia, as a .prj file of a common GIS package states it.
inline constexpr char albersSystem[] =
    R"(PROJCS["Asia_North_Albers_Equal_Area_Conic",GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",)"
    R"(SPHEROID["WGS_1984",6378137.0,298.257223563]],PRIMEM["Greenwich",0.0],)"
    R"(UNIT["Degree",0.0174532925199433]],PROJECTION["Albers"],PARAMETER["False_Easting",0.0],)"
    R"(PARAMETER["False_Northing",0.0],PARAMETER["Central_Meridian",95.0],)"
    R"(PARAMETER["Standard_Parallel_1",15.0],PARAMETER["Standard_Parallel_2",65.0],)"
    R"(PARAMETER["Latitude_Of_Origin",30.0],UNIT["Meter",1.0]])";

} // namespace support

#include "fieldcalc/engine/ellipsoid_entry.h"

#include "platform/format.h"
#include "platform/output_file.h"

namespace fieldcalc {

const std::vector<EllipsoidEntry>& StandardEllipsoids()
{
    static const std::vector<EllipsoidEntry> rows = {
        {"北京54", "北京54(krass)", 6378245.0, 298.3},
        {"国家80", "国家80", 6378140.0, 298.257},
        {"WGS84", "WGS 84", 6378137.0, 298.257223563},
        {"Clarke 1866", "Clarke 1866", 6378206.4, 294.9787},
        {"MERIT", "MERIT 1983", 6378137.0, 298.257},
        {"SGS85", "Soviet Geodetic System 85", 6378136.0, 298.257},
        {"GRS80", "GRS 1980(IUGG, 1980)", 6378137.0, 298.257222101},
        {"IAU76", "IAU 1976", 6378140.0, 298.257},
        {"APL4.9", "Appl. Physics. 1965", 6378137.0, 298.25},
        {"NWL9D", "Naval Weapons Lab., 1965", 6378145.0, 298.25},
        {"andrae", "Andrae 1876 (Den., Iclnd.)", 6377104.43, 300.0},
        {"aust_SA", "Australian Natl & S. Amer. 1969", 6378160.0, 298.25},
        {"GRS67", "GRS 67(IUGG 1967)", 6378160.0, 298.247167427},
        {"bessel", "Bessel 1841", 6377397.155, 299.1528128},
        {"bess_nam", "Bessel 1841 (Namibia)", 6377483.865, 299.1528128},
        {"clrk80", "Clarke 1880 mod.", 6378249.145, 293.4663},
        {"CPM", "Comm. des Poids et Mesures 1799", 6375738.7, 334.29},
        {"delmbr", "Delambre 1810 (Belgium)", 6376428.0, 311.5},
        {"engelis", "Engelis 1985", 6378136.05, 298.2566},
        {"evrst30", "Everest 1830", 6377276.345, 300.8017},
        {"evrst48", "Everest 1948", 6377304.063, 300.8017},
        {"evrst56", "Everest 1956", 6377301.243, 300.8017},
        {"evrst69", "Everest 1969", 6377295.664, 300.8017},
        {"evrstSS", "Everest (Sabah & Sarawak)", 6377298.556, 300.8017},
        {"fschr60", "Fischer (Mercury Datum) 1960", 6378166.0, 298.3},
        {"fschr60m", "Modified Fischer 1960", 6378155.0, 298.3},
        {"fschr68", "Fischer 1968", 6378150.0, 298.3},
        {"helmert", "Helmert 1906", 6378200.0, 298.3},
        {"hough", "Hough", 6378270.0, 297.0},
        {"intl", "International 1909 (Hayford)", 6378388.0, 297.0},
        {"krass", "Krassovsky, 1942", 6378245.0, 298.3},
        {"kaula", "Kaula 1961", 6378163.0, 298.24},
        {"lerch", "Lerch 1979", 6378139.0, 298.257},
        {"mprts", "Maupertius 1738", 6397300.0, 191.0},
        {"WGS60", "WGS 60", 6378165.0, 298.3},
        {"WGS66", "WGS 66", 6378145.0, 298.25},
        {"WGS72", "WGS 72", 6378135.0, 298.26},
    };
    return rows;
}

bool WriteEllipsoidFile(const QString& path, const std::vector<EllipsoidEntry>& rows)
{
    platform::OutputFile file(path);
    for (const EllipsoidEntry& row : rows) {
        // The shortest text that reads back as the same number, so that a table read from the file
        // computes as the built-in one does.
        file.WriteLine(platform::Format("{},{},{},{}", row.name, row.semiMajorAxis, row.inverseFlattening,
                                        row.longName));
    }
    return file.Commit();
}

} // namespace fieldcalc

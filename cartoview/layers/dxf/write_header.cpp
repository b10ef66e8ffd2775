#include "cartoview/dxf_codec.h"

#include <algorithm>
#include <array>

namespace cartoview {
namespace {

constexpr std::array versionNames{"AC1009", "AC1012", "AC1014", "AC1015"};

constexpr std::array variablesOfAc1009{
    "$ACADVER",     "$ANGBASE",   "$ANGDIR",    "$ATTDIA",      "$ATTMODE",    "$ATTREQ",     "$AUNITS",
    "$AUPREC",      "$AXISMODE",  "$AXISUNIT",  "$BLIPMODE",    "$CECOLOR",    "$CELTYPE",    "$CHAMFERA",
    "$CHAMFERB",    "$CLAYER",    "$COORDS",    "$DIMALT",      "$DIMALTD",    "$DIMALTF",    "$DIMAPOST",
    "$DIMASO",      "$DIMASZ",    "$DIMBLK",    "$DIMBLK1",     "$DIMBLK2",    "$DIMCEN",     "$DIMCLRD",
    "$DIMCLRE",     "$DIMCLRT",   "$DIMDLE",    "$DIMDLI",      "$DIMEXE",     "$DIMEXO",     "$DIMGAP",
    "$DIMLFAC",     "$DIMLIM",    "$DIMPOST",   "$DIMRND",      "$DIMSAH",     "$DIMSCALE",   "$DIMSE1",
    "$DIMSE2",      "$DIMSHO",    "$DIMSOXD",   "$DIMSTYLE",    "$DIMTAD",     "$DIMTFAC",    "$DIMTIH",
    "$DIMTIX",      "$DIMTM",     "$DIMTOFL",   "$DIMTOH",      "$DIMTOL",     "$DIMTP",      "$DIMTSZ",
    "$DIMTVP",      "$DIMTXT",    "$DIMZIN",    "$DWGCODEPAGE", "$DRAGMODE",   "$ELEVATION",  "$EXTMAX",
    "$EXTMIN",      "$FILLETRAD", "$FILLMODE",  "$HANDLING",    "$HANDSEED",   "$INSBASE",    "$LIMCHECK",
    "$LIMMAX",      "$LIMMIN",    "$LTSCALE",   "$LUNITS",      "$LUPREC",     "$MAXACTVP",   "$MENU",
    "$MIRRTEXT",    "$ORTHOMODE", "$OSMODE",    "$PDMODE",      "$PDSIZE",     "$PELEVATION", "$PEXTMAX",
    "$PEXTMIN",     "$PLIMCHECK", "$PLIMMAX",   "$PLIMMIN",     "$PLINEGEN",   "$PLINEWID",   "$PSLTSCALE",
    "$PUCSNAME",    "$PUCSORG",   "$PUCSXDIR",  "$PUCSYDIR",    "$QTEXTMODE",  "$REGENMODE",  "$SHADEDGE",
    "$SHADEDIF",    "$SKETCHINC", "$SKPOLY",    "$SPLFRAME",    "$SPLINESEGS", "$SPLINETYPE", "$SURFTAB1",
    "$SURFTAB2",    "$SURFTYPE",  "$SURFU",     "$SURFV",       "$TDCREATE",   "$TDINDWG",    "$TDUPDATE",
    "$TDUSRTIMER",  "$TEXTSIZE",  "$TEXTSTYLE", "$THICKNESS",   "$TILEMODE",   "$TRACEWID",   "$UCSNAME",
    "$UCSORG",      "$UCSXDIR",   "$UCSYDIR",   "$UNITMODE",    "$USERI1",     "$USERR1",     "$USRTIMER",
    "$VISRETAIN",   "$WORLDVIEW", "$FASTZOOM",  "$GRIDMODE",    "$GRIDUNIT",   "$SNAPANG",    "$SNAPBASE",
    "$SNAPISOPAIR", "$SNAPMODE",  "$SNAPSTYLE", "$SNAPUNIT",    "$VIEWCTR",    "$VIEWDIR",    "$VIEWSIZE",
};

} // namespace

std::unique_ptr<CDxfTextGroupWriter> CDxfCodec::out(const QString& path, DxfCodes::version version)
{
    version_ = version;
    auto writer = std::make_unique<CDxfTextGroupWriter>(path, version);
    return writer->openFailed() ? nullptr : std::move(writer);
}

void CDxfCodec::writeHeader(CDxfGroupWriter& writer)
{
    const char* versionName = versionNames.at(static_cast<std::size_t>(writer.Version()));
    writer.Write({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, versionName}});
    if (writer.Version() == DxfCodes::version::AC1015) {
        writer.dxfString(9, "$HANDSEED");
        writer.dxfHandleSeed();
    }
}

bool CDxfCodec::checkVariable(QByteArrayView name, DxfCodes::version version)
{
    if (version == DxfCodes::version::AC1009) {
        return std::ranges::any_of(variablesOfAc1009, [name](QByteArrayView known) { return known == name; });
    }
    return version == DxfCodes::version::AC1015;
}

std::optional<QByteArray> CDxfCodec::StrnCpy(QStringView text, qsizetype start, qsizetype count)
{
    if (start < 0 || count < 0 || count > text.size() - start) {
        return std::nullopt;
    }
    QByteArray bytes;
    for (const QChar character : text.sliced(start, count)) {
        bytes.append(static_cast<char>(character.cell()));
    }
    return bytes;
}

} // namespace cartoview

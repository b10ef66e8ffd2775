#include "fieldcalc/engine/geoid/egm96_model.h"

#include "fieldcalc/engine/dms.h"
#include "geodesy/angles.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {
namespace {

using Coefficient = CEgm96Model::Coefficient;

constexpr int maxDegree = 360;

// WGS84, in the digits with which the model was published.
constexpr double semiMajorAxis = 6378137;
constexpr double eccentricitySquared = 0.00669437999013;
constexpr double earthGm = 3.986004418e14;
constexpr double equatorialGravity = 9.7803253359;
constexpr double gravityFormulaConstant = 0.00193185265246;
constexpr double heightOffset = -0.53; // from the model's ideal ellipsoid to WGS84's

constexpr std::size_t IndexOf(int degree, int order)
{
    return degree * (degree + 1) / 2 + order;
}

constexpr std::size_t tableSize = IndexOf(maxDegree, maxDegree) + 1;

struct CoefficientLine {
    int degree = 0;
    int order = 0;
    Coefficient value;
};

std::optional<CoefficientLine> ParseLine(const QByteArrayList& words)
{
    const std::optional<int> degree = platform::ParseInteger(words[0]);
    const std::optional<int> order = platform::ParseInteger(words[1]);
    const auto isNumber = [](const QByteArray& word) { return platform::ParseNumber(word).has_value(); };
    if (!degree || !order || *order < 0 || *order > *degree || !std::ranges::all_of(words, isNumber)) {
        return std::nullopt;
    }
    return CoefficientLine{
        *degree, *order, {platform::LeadingNumber(words[2]), platform::LeadingNumber(words[3])}};
}

struct CoefficientFile {
    std::vector<Coefficient> table = std::vector<Coefficient>(tableSize);
    bool hasOblateness = false; ///< a line of degree 2 and order 0
};

std::optional<CoefficientFile> ReadCoefficients(const QString& path, qsizetype wordsPerLine)
{
    platform::LineReader reader(platform::FindIgnoringCase(path).value_or(path));
    CoefficientFile file;
    while (const auto text = reader.Next()) {
        const QByteArrayList words = platform::Words(*text);
        if (words.isEmpty()) {
            continue;
        }
        const auto line = words.size() == wordsPerLine ? ParseLine(words) : std::nullopt;
        if (!line) {
            return std::nullopt;
        }
        if (line->degree <= maxDegree) {
            file.table[IndexOf(line->degree, line->order)] = line->value;
        }
        file.hasOblateness |= line->degree == 2 && line->order == 0;
    }
    return reader.Failed() ? std::nullopt : std::optional(std::move(file));
}

void RemoveNormalField(std::vector<Coefficient>& potential)
{
    potential[IndexOf(2, 0)].c += 0.00108262982131 / std::sqrt(5);
    potential[IndexOf(4, 0)].c -= 7.9030373351e-07;
    potential[IndexOf(6, 0)].c += 6.08346498882e-09 / std::sqrt(13);
    potential[IndexOf(8, 0)].c -= 1.4268108792e-11 / std::sqrt(17);
    potential[IndexOf(10, 0)].c += 1.21439275882e-14 / std::sqrt(21);
}

/// A point on the ellipsoid, seen from the earth's centre.
struct SurfacePoint {
    double radius = 0;
    double latitude = 0; ///< geocentric, in radians
    double gravity = 0;
};

SurfacePoint SurfacePointAt(double latitude)
{
    const double sine = std::sin(latitude);
    const double root = std::sqrt(1 - eccentricitySquared * sine * sine);
    const double fromAxis = semiMajorAxis / root * std::cos(latitude);
    const double fromEquator = semiMajorAxis / root * (1 - eccentricitySquared) * sine;
    return {.radius = std::hypot(fromAxis, fromEquator),
            .latitude = std::atan2(fromEquator, fromAxis),
            .gravity = equatorialGravity * (1 + gravityFormulaConstant * sine * sine) / root};
}

/// The fully normalised associated Legendre functions of every degree and order.
std::vector<double> LegendreTable(double latitude)
{
    const double sine = std::sin(latitude);
    const double cosine = std::cos(latitude);
    std::vector<double> table(tableSize);
    double sectoral = 1;
    for (int m = 0; m <= maxDegree; ++m) {
        if (m > 0) {
            sectoral *= std::sqrt(m == 1 ? 3 : (2.0 * m + 1) / (2 * m)) * cosine;
        }
        table[IndexOf(m, m)] = sectoral;
        for (int n = m + 1; n <= maxDegree; ++n) {
            double sum = std::sqrt(2 * n - 1) * sine * table[IndexOf(n - 1, m)];
            if (n > m + 1) {
                sum -= std::sqrt((n + m - 1.0) * (n - m - 1) / (2 * n - 3)) * table[IndexOf(n - 2, m)];
            }
            table[IndexOf(n, m)] = std::sqrt((2.0 * n + 1) / ((n + m) * (n - m))) * sum;
        }
    }
    return table;
}

/// The surface harmonics at one point.
class Harmonics {
public:
    Harmonics(double latitude, double longitude) : legendre_(LegendreTable(latitude))
    {
        for (int m = 0; m <= maxDegree; ++m) {
            waves_.push_back({std::cos(m * longitude), std::sin(m * longitude)});
        }
    }

    /// The series from a degree on, each degree n weighted by `ratio` to the power of n.
    [[nodiscard]] double Sum(const std::vector<Coefficient>& table, int firstDegree, double ratio) const
    {
        double total = 0;
        for (int n = firstDegree; n <= maxDegree; ++n) {
            double ofDegree = 0;
            for (int m = 0; m <= n; ++m) {
                const std::size_t k = IndexOf(n, m);
                ofDegree += legendre_[k] * (table[k].c * waves_[m].c + table[k].s * waves_[m].s);
            }
            total += std::pow(ratio, n) * ofDegree;
        }
        return total;
    }

private:
    std::vector<double> legendre_;
    std::vector<Coefficient> waves_; ///< cosine and sine of each multiple of the longitude
};

} // namespace

bool CEgm96Model::Load(const QString& folder)
{
    *this = {};
    auto correction = ReadCoefficients(folder + "CORRDTOE", 4);
    auto potential = ReadCoefficients(folder + "EGM96", 6);
    if (!correction || !potential || !potential->hasOblateness) {
        return false;
    }
    correction_ = std::move(correction->table);
    potential_ = std::move(potential->table);
    RemoveNormalField(potential_);
    return true;
}

std::optional<double> CEgm96Model::Undulation(double latitude, double longitude) const
{
    constexpr double poleTolerance = 1e-9;
    if (potential_.empty() || std::abs(latitude) > 90 + poleTolerance) {
        return std::nullopt;
    }
    const SurfacePoint point = SurfacePointAt(geodesy::Radians(latitude));
    const Harmonics harmonics(point.latitude, geodesy::Radians(std::fmod(longitude, 360)));
    const double disturbance =
        earthGm / point.radius * harmonics.Sum(potential_, 2, semiMajorAxis / point.radius);
    return disturbance / point.gravity + harmonics.Sum(correction_, 0, 1) / 100 + heightOffset;
}

double CEgm96Model::DmsToDegrees(double dms)
{
    return fieldcalc::DmsToDegrees(dms);
}

} // namespace fieldcalc

#pragma once

namespace fieldcalc {

class GridFile;

/// Over 2 x 2, 3 x 3 and 9 x 9 nodes. A grid smaller than that uses the next simpler method.
enum class GridMethod { Bilinear, Biquadratic, Spline };

struct GridValue {
    enum class Status { Done, Unreadable, Outside };

    Status status = Status::Unreadable;
    double value = 0; ///< outside the grid, the value that its header gives for that
};

/// At a point in decimal degrees. Its longitude may be a whole turn away from the grid's.
[[nodiscard]] GridValue InterpolateGrid(GridFile& grid, double latitude, double longitude, GridMethod method);

} // namespace fieldcalc

#pragma once

#include "geodesy/matrix.h"

#include <utility>

namespace cartoview {

/// The dense matrix, for numbers of about unit size: a pivot that is lost when added to 1 makes it
/// singular. Fits to control points need the relative test instead, and go through "geodesy/solvers.h".
class CCoordinateMatrix : public geodesy::Matrix {
public:
    using Matrix::Matrix;
    CCoordinateMatrix(Matrix matrix) : Matrix(std::move(matrix)) {}

    /// Drops the contents. No rows are refused; no columns leave it empty.
    bool Resize(std::size_t rows, std::size_t cols)
    {
        if (rows > 0) {
            *this = Matrix(rows, cols);
        }
        return rows > 0;
    }

    /// Without rows when there is none.
    [[nodiscard]] CCoordinateMatrix Inverse() const
    {
        return Inverted(geodesy::PivotTest::Absolute).value_or(Matrix());
    }
};

} // namespace cartoview

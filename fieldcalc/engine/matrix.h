#pragma once

#include "geodesy/matrix.h"

#include <utility>

namespace fieldcalc {

/// Tells the user that a matrix, such as the normal matrix of a solver, has no inverse.
void ReportSingularMatrix();

/// The matrix whose inversion reports its own failure.
class CMatrix : public geodesy::Matrix {
public:
    using Matrix::Matrix;
    CMatrix(Matrix matrix) : Matrix(std::move(matrix)) {} // implicit, for products and transposes

    void CopyFrom(const Matrix& other) { Matrix::operator=(other); }

    /// A singular matrix gives one without rows, after the message.
    [[nodiscard]] CMatrix Inverse() const;
};

} // namespace fieldcalc

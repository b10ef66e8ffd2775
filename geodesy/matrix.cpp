#include "geodesy/matrix.h"

#include <cmath>
#include <utility>

namespace geodesy {
namespace {

/// Scaled normal equations of collinear points reach 2e-16, those of a 20 km by 200 m corridor 7e-12.
constexpr double smallestRelativePivot = 1e-14;

bool IsUsable(double pivot, double firstPivot, PivotTest test)
{
    return test == PivotTest::Relative ? pivot > smallestRelativePivot * firstPivot : pivot + 1 > 1;
}

} // namespace

bool Matrix::SetAt(std::size_t row, std::size_t col, double value)
{
    if (row >= rows_ || col >= cols_) {
        return false;
    }
    At(row, col) = value;
    return true;
}

bool Matrix::Resize(std::size_t rows, std::size_t cols)
{
    if (rows == 0 || cols == 0) {
        return false;
    }
    elements_.assign(rows * cols, 0);
    rows_ = rows;
    cols_ = cols;
    return true;
}

Matrix Matrix::Transpose() const
{
    Matrix result(cols_, rows_);
    for (std::size_t i = 0; i < rows_; ++i) {
        for (std::size_t j = 0; j < cols_; ++j) {
            result.At(j, i) = GetAt(i, j);
        }
    }
    return result;
}

Matrix Matrix::Scale(double factor) const
{
    Matrix result = *this;
    for (double& element : result.elements_) {
        element *= factor;
    }
    return result;
}

Matrix Matrix::Multiply(const Matrix& right) const
{
    if (cols_ != right.rows_) {
        return right;
    }
    Matrix result(rows_, right.cols_);
    for (std::size_t i = 0; i < rows_; ++i) {
        for (std::size_t j = 0; j < right.cols_; ++j) {
            for (std::size_t k = 0; k < cols_; ++k) {
                result.At(i, j) += GetAt(i, k) * right.GetAt(k, j);
            }
        }
    }
    return result;
}

std::optional<Matrix> Matrix::Inverted(PivotTest test) const
{
    if (rows_ != cols_) {
        return std::nullopt;
    }
    Matrix work = *this;
    std::vector<Position> pivots(rows_);
    double firstPivot = 0;
    for (std::size_t stage = 0; stage < rows_; ++stage) {
        pivots[stage] = work.FindPivot(stage);
        work.Swap({stage, stage}, pivots[stage]);
        const double pivot = std::abs(work.GetAt(stage, stage));
        if (stage == 0) {
            firstPivot = pivot;
        }
        if (!IsUsable(pivot, firstPivot, test)) {
            return std::nullopt;
        }
        work.Eliminate(stage);
    }
    // Exchanged rows of a matrix are exchanged columns of its inverse.
    for (std::size_t stage = rows_; stage-- > 0;) {
        work.Swap({stage, stage}, {pivots[stage].col, pivots[stage].row});
    }
    return work;
}

Matrix::Position Matrix::FindPivot(std::size_t stage) const
{
    Position best{stage, stage};
    for (std::size_t i = stage; i < rows_; ++i) {
        for (std::size_t j = stage; j < cols_; ++j) {
            if (std::abs(GetAt(i, j)) > std::abs(GetAt(best.row, best.col))) {
                best = {i, j};
            }
        }
    }
    return best;
}

void Matrix::Swap(Position first, Position second)
{
    for (std::size_t j = 0; j < cols_; ++j) {
        std::swap(At(first.row, j), At(second.row, j));
    }
    for (std::size_t i = 0; i < rows_; ++i) {
        std::swap(At(i, first.col), At(i, second.col));
    }
}

void Matrix::Eliminate(std::size_t stage)
{
    const double reciprocal = 1 / std::exchange(At(stage, stage), 1);
    for (std::size_t j = 0; j < cols_; ++j) {
        At(stage, j) *= reciprocal;
    }
    for (std::size_t i = 0; i < rows_; ++i) {
        if (i == stage) {
            continue;
        }
        const double factor = std::exchange(At(i, stage), 0);
        for (std::size_t j = 0; j < cols_; ++j) {
            At(i, j) -= factor * At(stage, j);
        }
    }
}

} // namespace geodesy

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace geodesy {

/// When a pivot is too small to divide by.
enum class PivotTest {
    Relative, ///< below 1e-14 of the first pivot
    Absolute, ///< lost when added to 1
};

/// A small dense matrix, zero when new. With no rows or no columns it has neither.
class Matrix {
public:
    Matrix() = default;
    explicit Matrix(std::size_t rows, std::size_t cols = 1) { Resize(rows, cols); }

    [[nodiscard]] std::size_t GetRows() const { return rows_; }
    [[nodiscard]] std::size_t GetCols() const { return cols_; }

    /// The caller stays within the shape.
    [[nodiscard]] double GetAt(std::size_t row, std::size_t col) const
    {
        return elements_[row * cols_ + col];
    }

    /// False outside the shape.
    bool SetAt(std::size_t row, std::size_t col, double value);

    /// Drops the contents. A zero in either place is refused and changes nothing.
    bool Resize(std::size_t rows, std::size_t cols);

    [[nodiscard]] Matrix Transpose() const;
    [[nodiscard]] Matrix Scale(double factor) const;

    /// Shapes that do not match give a copy of `right`.
    [[nodiscard]] Matrix Multiply(const Matrix& right) const;

    /// By Gauss-Jordan elimination with full pivoting; empty for a matrix that is singular or not square.
    [[nodiscard]] std::optional<Matrix> Inverted(PivotTest test = PivotTest::Relative) const;

private:
    struct Position {
        std::size_t row = 0;
        std::size_t col = 0;
    };

    double& At(std::size_t row, std::size_t col) { return elements_[row * cols_ + col]; }
    [[nodiscard]] Position FindPivot(std::size_t stage) const;
    void Swap(Position first, Position second);
    void Eliminate(std::size_t stage);

    std::vector<double> elements_;
    std::size_t rows_ = 0;
    std::size_t cols_ = 0;
};

} // namespace geodesy

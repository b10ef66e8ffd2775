#pragma once

#include "cartoview/dxf_records.h"
#include "cartoview/layers/dxf/drawing_records.h"

#include <array>
#include <functional>
#include <vector>

namespace cartoview {

/// A block definition: the records that each insert copies. It exists only during an import.
class CMap_DXFBlock {
public:
    /// Takes a copy and its entity's own colour number, by-block and by-layer included. False stops.
    using Receiver = std::function<bool(int color, dxf::Record copy)>;

    CMap_DXFBlock(const DxfBlockData& definition, int color) : definition_(definition), color_(color) {}

    [[nodiscard]] const QString& GetBlockName() const { return definition_.name; }
    [[nodiscard]] DxfVector Base() const { return definition_.base; }

    /// The colour of the contents that go by block.
    [[nodiscard]] int GetColor() const { return color_; }
    void SetColor(int color) { color_ = color; }

    void AddData(int color, dxf::Record record);

    /// Scales and turns the contents about the base point, and puts that at the insert's position.
    /// Texts keep their height, and an array of copies is one copy.
    void Insert(const DxfInsertData& insert, const Receiver& receive) const;

private:
    struct Template {
        int color;
        dxf::Record record;
    };

    DxfBlockData definition_;
    int color_;
    std::array<std::vector<Template>, std::variant_size_v<dxf::Record>> templatesByKind_;
};

} // namespace cartoview

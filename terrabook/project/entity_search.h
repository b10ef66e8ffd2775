#pragma once

#include "terrabook/project/project_edits.h"
#include "terrabook/settings/config_settings.h"

#include <QStringList>

#include <optional>

namespace terrabook {

/// In the order of the search bar's list.
enum class SearchFilter { All, Points, Lines, Surfaces, Tracks };

/// A copy of what was found, so it outlives the entity.
struct SearchHit {
    QStringList lines{};   ///< describe it to the user
    RecordSource source{}; ///< empty for a track
    EditRequest values{};
    bool wholeDirection = false; ///< as a line or surface has
};

/// The first point, else line, else surface, else track of that name, case and outer blanks aside.
[[nodiscard]] std::optional<SearchHit> FindEntity(const CEntityData& data, const QString& name,
                                                  SearchFilter filter, const ConfigSettings& units);

/// Has the map show the kinds that the filter admits, and no others.
void ShowOnly(SearchFilter filter, ConfigSettings& settings);

} // namespace terrabook

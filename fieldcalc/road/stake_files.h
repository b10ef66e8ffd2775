#pragma once

#include "fieldcalc/road/centre_line.h"
#include "fieldcalc/road/road_result.h"
#include "fieldcalc/road/stake_data.h"

#include <QStringList>

namespace platform {
class OutputFile;
}

#include <span>

namespace fieldcalc {

/// A stake file, in the form of the older and of the newer computation.
void WriteStakeTable(platform::OutputFile& file, std::span<const StakeData> stakes);
void WriteAlignmentStakes(platform::OutputFile& file, std::span<const StakeData> stakes);

/// Adds one computed point to the road's "-pk.dat" file, which nothing ever shortens.
RoadResult AppendAddedStake(const QString& roadPath, Station station, geodesy::NorthEast point);

} // namespace fieldcalc

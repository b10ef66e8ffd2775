#pragma once

#include "terrabook/project/property_record.h"

#include <QTreeWidget>

namespace terrabook {

/// The read-only page of the right side bar: the project's summary, or the entity last clicked.
class CBarProperty : public QTreeWidget {
public:
    CBarProperty();

    void ShowProperties(const PropertyRecord& record);
};

} // namespace terrabook

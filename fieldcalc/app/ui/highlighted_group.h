#pragma once

#include <QGroupBox>

namespace fieldcalc {

/// A frame whose caption has the desktop's highlight colour.
class HighlightedGroup : public QGroupBox {
public:
    explicit HighlightedGroup(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fieldcalc

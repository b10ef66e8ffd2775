#pragma once

#include <QLabel>

namespace fieldcalc {

/// A label that can be clicked like a link.
class CStaticEx : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    /// A click opens this address; once it has, the text takes the colour of a visited link.
    void SetLink(const QString& target) { link_ = target; }

    /// A click shows or hides this window, which must outlive the label.
    void SetToggledWindow(QWidget* window) { toggled_ = window; }

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OpenLink();

    QString link_;
    QWidget* toggled_ = nullptr;
};

} // namespace fieldcalc

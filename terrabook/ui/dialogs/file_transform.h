#pragma once

#include "terrabook/project/text_point_converter.h"

#include <QDialog>

class QLineEdit;

namespace terrabook {

/// Makes a project file on the desktop from text files of points.
class CFileTransform : public QDialog {
public:
    explicit CFileTransform(QWidget* parent = nullptr);

private:
    void ReadTextPointFile();
    void WriteProjectFile();

    TextPointConverter converter_;
    QLineEdit* sourcePath_;
    QLineEdit* projectPath_;
};

} // namespace terrabook

// Tips on choosing the installation folder, shown modally from the folder page.
#pragma once

#include <QDialog>

namespace korv::setup {

class TFordnertipps : public QDialog {
    Q_OBJECT
public:
    explicit TFordnertipps(QWidget* Eltern);
};

} // namespace korv::setup

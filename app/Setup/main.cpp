// The setup wizard: installs the programs on a new computer.
#include "platform/os/WhatString.h"

#include <QApplication>
#include <QWidget>

KORV_WHAT_STRING("Setup");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "Setup"))
        return 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Setup");
    window.show();
    return app.exec();
}

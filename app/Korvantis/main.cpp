// The main program: the shop's daily business.
#include "platform/os/WhatString.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

KORV_WHAT_STRING("Korvantis");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "Korvantis"))
        return 0;
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setObjectName("Frahmen");
    frame.setWindowTitle("Korvantis");
    frame.resize(1024, 700);
    frame.show();
    return app.exec();
}

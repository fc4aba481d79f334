// The page reader: loads route pages with the browser engine for the main program, which talks to
// it through standard input and output and starts it only when a distance is measured.
#include "platform/os/WhatString.h"
#include "platform/webengine/EngineSandbox.h"
#include "platform/webengine/PageTextService.h"

#include <QGuiApplication>

KORV_WHAT_STRING("KorvantisSeitenleser");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "KorvantisSeitenleser"))
        return 0;
    // The engine's page processes run sandboxed wherever the sandbox can work for this user; as
    // root the engine would end at the first page instead.
    korv::web::prepareEngineSandbox();
    QGuiApplication app(argc, argv);
    korv::web::PageTextService service;
    return app.exec();
}

// What any window of a Designer form costs, whatever drives it: the form built on a plain widget,
// shown, its events processed, and deleted. The raw side of a window's opening.
#pragma once

#include <QCoreApplication>
#include <QWidget>

namespace korv::bench {

template <typename Form>
void NurDasFormular()
{
    auto* w = new QWidget;
    Form f;
    f.setupUi(w);
    w->show();
    QCoreApplication::processEvents();
    delete w;
}

} // namespace korv::bench

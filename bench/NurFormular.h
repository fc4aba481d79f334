// What any window of a Designer form costs, whatever drives it: the form built on a plain widget,
// what it shows put into its controls by plain means (the caller's part), shown, its events
// processed, and deleted. The raw side of a window's opening.
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <functional>

namespace korv::bench {

template <typename Form>
void NurDasFormular(const std::function<void(Form&)>& zeigen = {})
{
    auto* w = new QWidget;
    Form f;
    f.setupUi(w);
    if (zeigen)
        zeigen(f);
    w->show();
    QCoreApplication::processEvents();
    delete w;
}

} // namespace korv::bench

// Opens a topic of the cockpit as its user does: a click on its entry in the function tree, then
// a double-click. The test fails when the tree does not hold the topic exactly once.
#pragma once

#include "shell/Cockpit.h"

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace korv::test {

inline void ImCockpitDoppelklicken(TFcockpit* Cockpit, const QString& Thema)
{
    const QList<QTreeWidgetItem*> treffer = Cockpit->TV->findItems(Thema, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(treffer.size(), 1) << Thema.toStdString();
    Cockpit->TV->scrollToItem(treffer[0]);
    const QPoint mitte = Cockpit->TV->visualItemRect(treffer[0]).center();
    QTest::mouseClick(Cockpit->TV->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(Cockpit->TV->viewport(), Qt::LeftButton, {}, mitte);
}

} // namespace korv::test

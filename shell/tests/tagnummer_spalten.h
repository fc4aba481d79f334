// The date columns of a window's lists, as its user reads them: each shows a date, not the day
// number it stores. One line per column that shows something else.
#pragma once

#include "core/Datenfelder.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"

#include <QStringList>
#include <QTableView>
#include <QWidget>

namespace korv::test {

inline QStringList TagnummerSpalten(QWidget* Fenster)
{
    QStringList f;
    for (QTableView* g : Fenster->findChildren<QTableView*>()) {
        auto* m = qobject_cast<data::DatasetModel*>(g->model());
        if (!m)
            continue;
        for (int c = 0; c < m->columnCount(); ++c) {
            const data::Field* Feld = m->fieldAt(c);
            if (!Feld || g->isColumnHidden(c))
                continue;
            TFeldRec r;
            for (const TFeldRec& e : FeldRecs)
                if (!e.FeldName.isEmpty() && e.FeldName.compare(Feld->fieldName(), Qt::CaseInsensitive) == 0)
                    r = e;
            const TFeldAnzeige Art = FeldAnzeigeArt(r);
            if (Art != TFeldAnzeige::Tag && Art != TFeldAnzeige::DatumZeit)
                continue;
            const QString Text = Feld->format(QVariant(46374.0));
            if (Text != QStringLiteral("18.12.2026"))
                f << g->objectName() + QStringLiteral(": Spalte ") + Feld->fieldName() + QStringLiteral(" zeigt \"")
                        + Text + QStringLiteral("\"");
        }
    }
    return f;
}

} // namespace korv::test

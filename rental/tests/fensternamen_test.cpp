// Every window the cockpit opens, opened as its user opens it (a double-click in the function
// tree), with each name its description gives resolved against the data dictionary and its form:
// the tables, the bound fields and their lookups, the computed columns, the columns its lists
// keep or hide, the lists, actions, buttons and menu items; and the names of the menu items made
// from their captions keep the captions' umlauts. A misspelt name fails here, naming the window
// and the name, instead of being found by a user.
#include "masterdata/tests/erster_tag_fixture.h"

#include "core/Benutzerrechte.h"
#include "database/settings/Einstellungen.h"
#include "documents/Belegfenster.h"
#include "rental/Mietfenster.h"
#include "rental/MietheadFenster.h"

#include <QAction>
#include <QPointer>
#include <QRegularExpression>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// A menu item named after its caption keeps the caption's umlauts in its name: "Rechnungen ohne
// Zuständigen" is RechnungenohneZuständigen1, not RechnungenohneZustndigen1. Empty when the
// name is right or not made from the caption.
QString NameOhneUmlaute(const QAction* a)
{
    QString Text = a->text();
    Text.remove(u'&');
    QString Kompakt;
    for (QChar c : std::as_const(Text))
        if (c.isLetterOrNumber())
            Kompakt += c;
    QString Ohne = Kompakt;
    Ohne.remove(QRegularExpression(u"[äöüÄÖÜß]"_s));
    QString Name = a->objectName();
    while (!Name.isEmpty() && Name.back().isDigit())
        Name.chop(1);
    if (Ohne == Kompakt || Name.compare(Ohne, Qt::CaseInsensitive) != 0)
        return {};
    return u"Menüeintrag "_s + a->objectName() + u" hat die Umlaute von \""_s + Text + u"\" verloren"_s;
}

TEST_F(ErsterTagTest, JederNameDerFensterbeschreibungenIstAufgeloest)
{
    BelegfensterAnmelden();
    MietfensterAnmelden();
    NeuStarten();
    // The first start shows the rental order's window from the recent list; closed as its user
    // closes it, its cockpit entry brings it up again like any other window's.
    if (auto* m = FensterRegister::Offen<TFmiethead>(); m && m->isVisible())
        m->close();
    QApplication::processEvents();
    // Without a VAT rate the quote and order windows only say so and stay closed.
    FDatConn->FDConn->execute(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent",
        "UST_Standard") VALUES ('voll', 40000, 1900, TRUE))"_s);
    const auto Sichtbar = [] {
        QList<QWidget*> l;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowType() != Qt::Popup && t->windowType() != Qt::ToolTip)
                l << t;
        return l;
    };
    QStringList Fehler;
    QStringList Beschrieben;
    for (const TProgFuncZeile& z : ProgFuncTabelle()) {
        if (z.Art != ProgFuncArt::Fenster || !ProgFuncZielVorhanden(z.Thema))
            continue;
        if (FensterRegister::Offen<TFcockpit>()->TV->findItems(z.Thema, Qt::MatchExactly | Qt::MatchRecursive).size() != 1)
            continue;
        dialoge->clear();
        if (z.Thema == u"Benutzer-Rechte"_s)
            dialoge->answerText(StandardAdminPasswort);
        const QList<QWidget*> Vorher = Sichtbar();
        ImCockpitDoppelklicken(FensterRegister::Offen<TFcockpit>(), z.Thema);
        QList<QPointer<QWidget>> Neu;
        // Some windows come up a moment after the click; a topic that opens no window (a
        // function that sends) is passed over.
        const bool Offen = QTest::qWaitFor([&] {
            for (QWidget* t : Sichtbar())
                if (!Vorher.contains(t))
                    Neu << t;
            return !Neu.isEmpty();
        }, 3000);
        if (!Offen && !dialoge->asked().isEmpty())
            Fehler << z.Thema + u": Meldung \""_s + dialoge->asked().constFirst().text + u"\""_s;
        for (const QPointer<QWidget>& w : Neu) {
            QList<TDatenfensterForm*> Formen = w->findChildren<TDatenfensterForm*>();
            if (auto* f = qobject_cast<TDatenfensterForm*>(w.data()))
                Formen.prepend(f);
            for (const TDatenfensterForm* f : std::as_const(Formen)) {
                if (!Beschrieben.contains(f->objectName()))
                    Beschrieben << f->objectName();
                for (const QString& e : f->BeschreibungsFehler())
                    Fehler << z.Thema + u" ("_s + f->objectName() + u"): "_s + e;
                for (const QAction* a : f->findChildren<QAction*>())
                    if (const QString e = NameOhneUmlaute(a); !e.isEmpty())
                        Fehler << z.Thema + u" ("_s + f->objectName() + u"): "_s + e;
            }
        }
        dialoge->clear();
        for (const QPointer<QWidget>& w : Neu)
            delete w.data();
        QApplication::processEvents();
    }
    // The windows of the master data, the documents and the rental desk are all among them, the
    // rental order's too.
    for (const QString& Name : {u"F_Artikel"_s, u"F_Angebot"_s, u"FDebRech"_s, u"FMietobjekt"_s, u"FFahrzeug"_s,
                                u"Fmiethead"_s})
        EXPECT_TRUE(Beschrieben.contains(Name)) << Name.toStdString() << " in " << Beschrieben.join(u", "_s).toStdString();
    EXPECT_TRUE(Fehler.isEmpty()) << Fehler.join(u'\n').toStdString();
}

} // namespace
} // namespace korv::test

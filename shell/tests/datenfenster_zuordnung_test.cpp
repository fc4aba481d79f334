// How a data window's components find each other by name: grid, query and action list of one
// table pair by the part after their last "_" in any case, the quick-search field serves one or
// every table, and a name part that is no table or a list outside a window is reported.
#include "shell/tests/schema_fixture.h"

#include "controls/Komponenten.h"
#include "controls/ShellZuordnung.h"
#include "database/datenfenster/Datenfenster.h"
#include "platform/data/Dataset.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class DatenfensterZuordnungTest : public SchemaTest {};

template <typename T, typename... A>
T* Neu(QWidget* Eltern, const QString& Name, A... a)
{
    auto* o = new T(a..., Eltern);
    o->setObjectName(Name);
    return o;
}

TEST_F(DatenfensterZuordnungTest, GridQueryUndListePaarenNachNamensteil)
{
    QWidget f;
    auto* dbgLohn = Neu<TDBGrid_plus>(&f, u"DBG_Entlohnung"_s);
    auto* dbgMa = Neu<TDBGrid_plus>(&f, u"DBG_Mitarbeiter"_s);
    auto* fdqLohn = Neu<data::Dataset>(&f, u"FDQ_ENTLOHNUNG"_s, nullptr);
    auto* fdqMa = Neu<data::Dataset>(&f, u"FDQ_Mitarbeiter"_s, nullptr);
    auto* alLohn = new ui::ActionList(u"AL_entlohnung"_s, &f);
    auto* alMa = new ui::ActionList(u"AL_Mitarbeiter"_s, &f);
    // A list outside a data window states its actions' roles where it is built.
    AktionsRolleFestlegen(alMa->addAction(u"A_Suchen"_s, u"Suche"_s), TAktionsRolle::Suchen);

    EXPECT_EQ(DBGzuKomponente(&f, alLohn, true), dbgLohn);
    EXPECT_EQ(DBGzuKomponente(&f, fdqMa, true), dbgMa);
    EXPECT_EQ(FDQzuKomponente(&f, dbgLohn), fdqLohn);
    EXPECT_EQ(FDQzuKomponente(&f, nullptr), fdqLohn) << "the window's first query";
    EXPECT_EQ(DBGzuFDQ(&f, fdqMa), dbgMa);
    EXPECT_EQ(DBGzuFDQ(&f, nullptr), dbgLohn);
    EXPECT_EQ(ALzuDBG(&f, dbgLohn), alLohn);
    EXPECT_EQ(ALzuDBG(&f, dbgMa), alMa);
    EXPECT_EQ(ALzuTabelle(&f, u"ENTLOHNUNG"_s), alLohn);
    EXPECT_EQ(DBGzuTabelle(&f, u"Entlohnung"_s, true), dbgLohn);
    EXPECT_EQ(HauptGrid(&f), dbgMa);
    QString t;
    TabelleZuKomponente(alLohn, t);
    EXPECT_EQ(t, u"ENTLOHNUNG"_s);
    EXPECT_TRUE(Meldungen().isEmpty());

    // Missing partners: nothing, with the messages that name what is missing.
    EXPECT_EQ(DBGzuTabelle(&f, u"ARTIKEL"_s, true), nullptr);
    EXPECT_EQ(DBGzuTabelle(&f, u"ARTIKEL"_s, false), nullptr);
    auto* alArt = new ui::ActionList(u"AL_Artikel"_s, &f);
    EXPECT_EQ(DBGzuKomponente(&f, alArt, true), nullptr);
    EXPECT_EQ(FDQzuKomponente(&f, alArt), nullptr);
    EXPECT_EQ(ALzuDBG(&f, nullptr), nullptr);
    auto* alFalsch = new ui::ActionList(u"AL_Lohnzettel"_s, &f);
    TabelleZuKomponente(alFalsch, t);
    EXPECT_EQ(t, u"LOHNZETTEL"_s) << "the table as found is handed back";
    EXPECT_EQ(Meldungen(),
              (QStringList{u"Kein DBG zu _artikel gefunden!"_s, u"Kein DBG zu AL_Artikel gefunden!"_s,
                           u"Kein FDQ zu AL_Artikel gefunden!"_s,
                           u"Programmfehler. Diese Meldung sollten Sie nie sehen. Bitte informieren "
                           u"Sie den Entwickler.\r\nInterne Meldung: Tabellendefinition falsch\r\n"
                           u"Zu dem Suchtext  AL_Lohnzettel  wurde die Tabelle  LOHNZETTEL  "
                           u"ermittelt. Diese ist aber nicht definiert."_s}));
}

TEST_F(DatenfensterZuordnungTest, SchnellsuchfeldFuerEineOderAlleTabellen)
{
    QWidget einFeld;
    auto* e = Neu<QLineEdit>(&einFeld, u"ESchnellsuche"_s);
    Neu<QLineEdit>(&einFeld, u"E_Schnellsuche_Entlohnung"_s);
    auto* alLohn = new ui::ActionList(u"AL_Entlohnung"_s, &einFeld);
    EXPECT_EQ(SchnellsuchEdit(&einFeld, u"MITARBEITER"_s), e);
    EXPECT_EQ(SchnellsuchEdit(&einFeld, u"ENTLOHNUNG"_s), e);
    EXPECT_EQ(SchnellsuchEditZuAL(&einFeld, alLohn), e);

    QWidget jeTabelle;
    auto* ma = Neu<QLineEdit>(&jeTabelle, u"E_Schnellsuche_Mitarbeiter"_s);
    auto* alMa = new ui::ActionList(u"AL_Mitarbeiter"_s, &jeTabelle);
    auto* alLohn2 = new ui::ActionList(u"AL_Entlohnung"_s, &jeTabelle);
    EXPECT_EQ(SchnellsuchEdit(&jeTabelle, u"MITARBEITER"_s), ma);
    EXPECT_EQ(SchnellsuchEdit(&jeTabelle, u"ENTLOHNUNG"_s), nullptr);
    EXPECT_EQ(SchnellsuchEditZuAL(&jeTabelle, alMa), ma);
    EXPECT_EQ(SchnellsuchEditZuAL(&jeTabelle, alLohn2), nullptr);
    EXPECT_EQ(SchnellsuchEditZuAL(&jeTabelle, nullptr), nullptr);
    EXPECT_TRUE(Meldungen().isEmpty());
}

// An action list must belong to a window: its own look is set, then the fault is reported and
// no grid or other list is touched.
TEST_F(DatenfensterZuordnungTest, ListeAusserhalbEinesFenstersIstEinDesignfehler)
{
    QWidget f;
    auto* panel = Neu<QWidget>(&f, u"Panel1"_s);
    auto* al = new ui::ActionList(u"AL_Mitarbeiter"_s, panel);
    QAction* neu = al->addAction(u"A_Neu"_s, u"Neu"_s);
    auto* andere = new ui::ActionList(u"AL_Entlohnung"_s, &f);
    QAction* andereNeu = andere->addAction(u"A_neu_Lohn"_s, u"Neu"_s);
    AktionsRolleFestlegen(neu, TAktionsRolle::Neu);
    AktionsRolleFestlegen(andereNeu, TAktionsRolle::Neu);
    ActionStatusSetzen(al, AQ_Neu);
    EXPECT_EQ(neu->text(), u"Speichern"_s);
    EXPECT_EQ(andereNeu->text(), u"Neu"_s);
    EXPECT_TRUE(andereNeu->isEnabled());
    // The list has no query beside it either, which its lookup reports first.
    EXPECT_EQ(Meldungen(), (QStringList{u"Kein FDQ zu AL_Mitarbeiter gefunden!"_s,
                                        u"Designfehler: Der Owner von AL_Mitarbeiter muss eine "
                                        u"Tcustomform sein. (Es ist Panel1)"_s}));
}

TEST_F(DatenfensterZuordnungTest, TabelleEinesBearbeitungsfelds)
{
    TDatContRecArray recs{TDatControlRec{}};
    TDatControlRec r;
    r.Tabelle = u"ENTLOHNUNG"_s;
    r.FeldName = u"ENL_Betrag"_s;
    r.EditCtrl = u"E_Betrag"_s;
    recs << r;
    QString t = u"alt"_s;
    TabelleZuEditCtrl(recs, u" e_betrag "_s, t);
    EXPECT_EQ(t, u"ENTLOHNUNG"_s);
    TabelleZuEditCtrl(recs, QString(), t);
    EXPECT_TRUE(t.isEmpty()) << "the empty slot 0 matches nothing";
}

} // namespace
} // namespace korv::test

// A newcomer's first day: the program started on a new database, then each of the first program
// windows opened from the cockpit by a double-click. Nothing but the one set-up message of the
// first start, and the administrator password before the rights window, may be shown.
#include "shell/tests/start_fixture.h"
#include "controls/FensterRegister.h"

#include "shell/tests/cockpit_klick.h"

#include "core/Benutzerrechte.h"
#include "shell/Cockpit.h"
#include "shell/OffeneFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/einstellungen/EinstellungenBasis.h"
#include "shell/fenster/ShellFenster.h"

#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class Neuling : public StartTest {
protected:
    void TearDown() override
    {
        for (const TProgFuncZeile& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        TFEin_Basis::TeilErzeugerLeeren();
        StartTest::TearDown();
    }
};

TEST_F(Neuling, OeffnetDieErstenFensterAusDemCockpitOhneMeldung)
{
    ShellFensterAnmelden();
    Ini(ordner());
    LeereDatenbank();
    ASSERT_EQ(start.Starten(*qApp, Verbindung()), StartOk) << Meldungen().join(u'|').toStdString();
    RahmenZeigen();
    ASSERT_EQ(dialoge->asked().size(), 1) << Meldungen().join(u'|').toStdString();
    ASSERT_TRUE(FensterRegister::Offen<TFcockpit>() && FensterRegister::Offen<TFcockpit>()->isVisible());

    struct Fall {
        QString Thema;
        QString Fenster;
    };
    const std::vector<Fall> faelle = {
        {u"Postleitzahlen"_s, u"F_Postleitzahlen"_s},  {u"Umsatzsteuer"_s, u"FUST"_s},
        {u"Bilder"_s, u"FBilder"_s},                   {u"Texte"_s, u"FTexte"_s},
        {u"Kasse"_s, u"FKasse"_s},                     {u"Globale Einstellungen"_s, u"FEin_Basis"_s},
        {u"Benutzer-Rechte"_s, u"FBenutzerRechte"_s},
    };
    QList<QWidget*> geoeffnet;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Thema.toStdString());
        dialoge->clear();
        const bool mitPasswort = f.Thema == u"Benutzer-Rechte"_s;
        if (mitPasswort)
            dialoge->answerText(StandardAdminPasswort);
        ImCockpitDoppelklicken(FensterRegister::Offen<TFcockpit>(), f.Thema);
        QApplication::processEvents();
        QWidget* w = OffenesFenster(f.Fenster);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        geoeffnet << w;
        ASSERT_EQ(dialoge->asked().size(), mitPasswort ? 1 : 0) << Meldungen().join(u'|').toStdString();
        if (mitPasswort) {
            EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Password);
        }
    }
    for (QWidget* w : geoeffnet)
        delete w;
}

} // namespace
} // namespace korv::test

// One new state for all shown orders through the dialog "Zustandswechsel": what it offers, the
// refusal of mixed lists, a booked order left as it is, the cancel, and the list of exactly the
// changed orders afterwards, also for more orders than the database takes in one list.
#include "documents/tests/belegliste_fixture.h"

#include <QRegularExpression>

namespace korv::test {
namespace {

class BelegListeZustand : public BelegListeTest {
protected:
    void SetUp() override
    {
        BelegListeTest::SetUp();
        Einstellen({{u"Basis_WSA_Zustand"_s, u"angelegt\r\nin Arbeit\r\nOK abholbereit\r\nERLEDIGT\r\nGEBUCHT"_s}});
    }
    // Orders first … last, each of type "Reparatur" in that state, without a responsible one.
    static void Auftraege(int Erster, int Letzter, const QString& Zustand)
    {
        db().exec(uR"(EXECUTE BLOCK AS DECLARE i INTEGER; BEGIN i = %1; WHILE (i <= %2) DO BEGIN
            INSERT INTO AUFTRAG ("WSA_ID", "WSA_Typ", "WSA_Zustand", "WSA_Kunde_Name", "WSA_BasisStundenlohnBrutto",
            "WSA_Arbeiten_UStProzent") VALUES (:i, 'Reparatur', '%3', 'Kunde ' || :i, 60, 19); i = i + 1; END END)"_s
                      .arg(Erster)
                      .arg(Letzter)
                      .arg(Zustand));
    }
    // The dialog answered: its offered states kept, the state chosen and "OK" clicked, or
    // "Abbrechen" clicked when none is given.
    void DialogBeantworten(const QString& Zustand = {})
    {
        ImDialog([this, Zustand](QDialog* d) {
            auto* Box = d->findChild<QComboBox*>(u"Cob_NeuerZustand"_s);
            auto* OK = d->findChild<QPushButton*>(u"B_OK"_s);
            ASSERT_TRUE(Box && OK);
            EXPECT_EQ(d->windowTitle(), u"Zustandswechsel"_s);
            Angeboten.clear();
            for (int i = 0; i < Box->count(); ++i)
                Angeboten << Box->itemText(i);
            EXPECT_FALSE(OK->isEnabled());
            if (Zustand.isEmpty()) {
                QTest::mouseClick(d->findChild<QPushButton*>(u"B_abbrechen"_s), Qt::LeftButton);
                return;
            }
            // The entry found by typing its name, as in any list box.
            Box->setFocus();
            QTest::keyClicks(Box, Zustand);
            ASSERT_EQ(Box->currentText(), Zustand);
            EXPECT_TRUE(OK->isEnabled());
            QTest::mouseClick(OK, Qt::LeftButton);
        });
    }
    // The window's states without "GEBUCHT", the empty entry and the orders' own.
    static QStringList Auswahl(TF_Auftrag* f, const QString& Eigener)
    {
        QStringList l;
        for (int i = 0; i < f->ui.Cob_Zustand->count(); ++i)
            if (const QString z = f->ui.Cob_Zustand->itemText(i); !z.isEmpty() && z != u"GEBUCHT"_s && z != Eigener)
                l << z;
        return l;
    }
    static QStringList Zustaende() { return Zeilen(uR"(SELECT "WSA_Zustand" FROM AUFTRAG ORDER BY "WSA_ID")"_s); }
    QStringList Angeboten;
};

// One shown order: the dialog offers the window's states without "GEBUCHT", the empty entry and
// the order's own; "OK" is enabled by the choice and writes it; the window shows it.
TEST_F(BelegListeZustand, EinAuftragBekommtDenGewaehltenZustand)
{
    Auftraege(1, 2, u"angelegt"_s);
    TF_Auftrag* f = Gezeigt(TF_Auftrag::AuftragAnzeigen(u"2"_s));
    ASSERT_NE(f, nullptr);
    DialogBeantworten(u"OK abholbereit"_s);
    MenueKlicken(f, u"ZustandwechselnAuswahl1"_s);
    EXPECT_EQ(DialogeBedient, 1);
    EXPECT_EQ(Angeboten, Auswahl(f, u"angelegt"_s));
    EXPECT_TRUE(Angeboten.contains(u"OK abholbereit"_s));
    EXPECT_EQ(Zustaende(), (QStringList{u"angelegt"_s, u"OK abholbereit"_s}));
    EXPECT_EQ(Liste(f), QList<qint64>{2});
    EXPECT_EQ(f->ui.Cob_Zustand->currentText(), u"OK abholbereit"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Shown orders that differ in state or in type are refused before any dialog; nothing changes
// and the clicked order stays shown.
TEST_F(BelegListeZustand, VerschiedeneZustaendeOderTypenVerweigert)
{
    const struct {
        const char* Feld;
        const char* Wert;
    } Faelle[] = {{"WSA_Zustand", "in Arbeit"}, {"WSA_Typ", "Verkauf"}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Feld);
        db().exec(u"DELETE FROM AUFTRAG"_s);
        Auftraege(1, 3, u"angelegt"_s);
        AuftragSetzen(3, {{QString::fromUtf8(c.Feld), u"'%1'"_s.arg(QString::fromUtf8(c.Wert))}});
        const QStringList Vorher = Zustaende();
        TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
        MenueKlicken(f, u"AufträgeohneMonteurohneabholbereiterledigt1"_s);
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"2"_s);
        dialoge->clear();
        MenueKlicken(f, u"ZustandwechselnAuswahl1"_s);
        EXPECT_EQ(Meldungen(), QStringList{u"Alle Datensätze müssen zunächst den gleichen Typ und den gleichen Zustand haben."_s});
        EXPECT_EQ(DialogeBedient, 0);
        EXPECT_EQ(Zustaende(), Vorher);
        EXPECT_EQ(Liste(f), (QList<qint64>{1, 2, 3}));
        EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Kunde 2"_s);
        delete f;
    }
}

// Twenty orders in work: "Abbrechen" changes nothing; one of them is then booked at another
// workstation while the list shows it in work, and "OK" moves the nineteen, leaves the booked one and counts it; the list shows the same
// twenty with what they hold now, the clicked one still current.
TEST_F(BelegListeZustand, GebuchterBleibtGebuchtAbbrechenAendertNichts)
{
    Auftraege(1, 20, u"in Arbeit"_s);
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    MenueKlicken(f, u"AufträgeohneMonteurohneabholbereiterledigt1"_s);
    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"7"_s);
    const QStringList Vorher = Zustaende();

    DialogBeantworten();
    MenueKlicken(f, u"ZustandwechselnAuswahl1"_s);
    EXPECT_EQ(DialogeBedient, 1);
    EXPECT_EQ(Angeboten, Auswahl(f, u"in Arbeit"_s));
    EXPECT_EQ(Zustaende(), Vorher);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Liste(f).size(), 20);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Kunde 7"_s);

    AuftragSetzen(13, {{u"WSA_Zustand"_s, u"'GEBUCHT'"_s}});
    DialogBeantworten(u"OK abholbereit"_s);
    MenueKlicken(f, u"ZustandwechselnAuswahl1"_s);
    EXPECT_EQ(DialogeBedient, 2);
    QStringList Erwartet(20, u"OK abholbereit"_s);
    Erwartet[12] = u"GEBUCHT"_s;
    EXPECT_EQ(Zustaende(), Erwartet);
    EXPECT_EQ(Meldungen(), QStringList{u"1 gebuchte Datensätze wurden nicht verändert."_s});
    QList<qint64> Alle = Liste(f);
    std::sort(Alle.begin(), Alle.end());
    ASSERT_EQ(Alle.size(), 20);
    EXPECT_EQ(Alle.first(), 1);
    EXPECT_EQ(Alle.last(), 20);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Kunde 7"_s);
    EXPECT_EQ(f->ui.Cob_Zustand->currentText(), u"OK abholbereit"_s);
    EXPECT_EQ(Zelle(f->ui.DBG_Auftrag, 13, u"WSA_Zustand"_s), u"GEBUCHT"_s);
}

// 3,000 listed orders change together and are listed again: exactly those, not the orders of
// another employee between them, by a statement without a list of keys beyond what the database
// takes. The next list the window opens shows all its rows again.
TEST_F(BelegListeZustand, DreitausendAuftraegeNeuGeladen)
{
    Auftraege(1, 3030, u"in Arbeit"_s);
    db().exec(uR"(UPDATE AUFTRAG SET "WSA_MitarbeiterZustaendig" = 'Rolf' WHERE MOD("WSA_ID", 101) = 0)"_s);
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    MenueKlicken(f, u"AufträgeohneMonteurohneabholbereiterledigt1"_s);
    QList<qint64> Erwartet = Liste(f);
    ASSERT_EQ(Erwartet.size(), 3000);
    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"2"_s);
    DialogBeantworten(u"ERLEDIGT"_s);
    MenueKlicken(f, u"ZustandwechselnAuswahl1"_s);
    EXPECT_EQ(DialogeBedient, 1);
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_Zustand", COUNT(*) FROM AUFTRAG GROUP BY 1 ORDER BY 1)"_s),
              (QStringList{u"ERLEDIGT|3000"_s, u"in Arbeit|30"_s}));
    QList<qint64> Alle = Liste(f);
    std::sort(Alle.begin(), Alle.end());
    EXPECT_EQ(Alle, Erwartet);
    EXPECT_EQ(Zelle(f->ui.DBG_Auftrag, 3029, u"WSA_Zustand"_s), u"ERLEDIGT"_s);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Kunde 2"_s);
    const QRegularExpression InListe(uR"(\bin\s*\(([^)]*)\))"_s, QRegularExpression::CaseInsensitiveOption);
    for (auto it = InListe.globalMatch(f->Kopf().FDQ->sql()); it.hasNext();)
        EXPECT_LE(it.next().captured(1).count(u',') + 1, 1500);

    EXPECT_EQ(TF_Auftrag::AuftragAnzeigen(u"101"_s), f);
    EXPECT_EQ(Liste(f), QList<qint64>{101});
    MenueKlicken(f, u"AufträgeF5"_s);
    EXPECT_EQ(Liste(f).size(), 30);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test

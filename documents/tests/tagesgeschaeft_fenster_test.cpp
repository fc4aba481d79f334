// The daily-business window worked as its user works it, on a real database: the first list and
// its amounts, the refusals of booked cases, the state-change stamp, the cases shown for other
// windows and the bulk state change with the list of exactly the changed cases.
#include "documents/tests/tagesgeschaeft_fixture.h"

#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class TagesgeschaeftFenster : public TagesgeschaeftFensterTest {
protected:
    static QString Zelle(TFTagesgeschaeft* f, qint64 ID, const QString& Feld)
    {
        data::Dataset* q = f->Kopf().FDQ;
        q->fetchAll();
        const int k = q->fieldByName(u"TG_ID"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, k).toLongLong() == ID)
                return q->value(r, q->fieldByName(Feld)->index()).toString();
        ADD_FAILURE() << "kein Fall " << ID;
        return {};
    }
};

// The first list leaves out done cases and the types the shop hides at first; the window offers
// its fixed and configured lists, and each row's amounts follow its surcharge type and deposit.
TEST_F(TagesgeschaeftFenster, ErsteListeMitListenUndBetraegen)
{
    Einstellen({{u"Basis_TG_TypenZunaechstNichtZeigen"_s, u"Intern"_s},
                {u"Basis_TG_Typ"_s, u"Bestellung\r\nRückruf\r\nIntern"_s},
                {u"Basis_TG_Zustand"_s, u"Bestellt|1|2\r\nwartet|3|4"_s}});
    const QString Posten = u"'Bestellung', 'angelegt', 3, 10, 2, 19, 5, '%1', 'Schlauch'"_s;
    const QString Namen = u"TG_Typ,TG_Zustand,TG_Menge,TG_VK1_Grund,TG_Aufpreis,TG_USt_ProzentZahl,TG_Anzahlung,TG_AufpreisTyp,TG_ArtText_Eigen1"_s;
    const auto Mit = [&](const QString& Typ) {
        QList<std::pair<QString, QString>> l;
        const QStringList n = Namen.split(u',');
        const QStringList w = Posten.arg(Typ).split(u", "_s);
        for (int i = 0; i < n.size(); ++i)
            l.append({n[i], w[i]});
        return l;
    };
    Fall(1, Mit(u"Stück"_s));
    Fall(2, Mit(u"Gesamtmenge"_s));
    Fall(3, {{u"TG_Typ"_s, u"'Bestellung'"_s}, {u"TG_Zustand"_s, u"'ERLEDIGT'"_s}});
    Fall(4, {{u"TG_Typ"_s, u"'Intern'"_s}, {u"TG_Zustand"_s, u"'angelegt'"_s}});
    Fall(5, {{u"TG_Typ"_s, u"'Rückruf'"_s}, {u"TG_Zustand"_s, u"'wartet'"_s}, {u"TG_ErledigenBis_DT"_s, u"0"_s}});

    TFTagesgeschaeft* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Tagesgeschäft"_s);
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    EXPECT_EQ(Liste(f), (QList<qint64>{1, 2, 5}));

    QStringList Zeiten;
    for (int i = 0; i < f->ui.CoBdeadlineUhrzeit->count(); ++i)
        Zeiten << f->ui.CoBdeadlineUhrzeit->itemText(i);
    EXPECT_EQ(Zeiten.first(), u"08:00"_s);
    EXPECT_EQ(Zeiten.mid(Zeiten.size() - 4), (QStringList{u"20:45"_s, u"21:00"_s, u"21:30"_s, u"22:00"_s}));
    QStringList Typen, Zustaende;
    for (int i = 0; i < f->ui.CoB_Typ->count(); ++i)
        Typen << f->ui.CoB_Typ->itemText(i);
    for (int i = 0; i < f->ui.CoB_Zustand->count(); ++i)
        Zustaende << f->ui.CoB_Zustand->itemText(i);
    EXPECT_EQ(Typen, (QStringList{QString(), u"Bestellung"_s, u"Rückruf"_s, u"Intern"_s}));
    EXPECT_TRUE(Zustaende.contains(u"wartet"_s));
    EXPECT_TRUE(Zustaende.contains(u"Zahlung offen"_s));
    EXPECT_FALSE(Zustaende.contains(u"GEBUCHT"_s));

    // Gross 10,00 by 3 with a surcharge of 2,00: per unit 36,00, once 32,00; less 5,00 deposit.
    const struct {
        qint64 ID;
        QString Total, Zahlbetrag;
    } Faelle[] = {{1, u"36,00 €"_s, u"31,00 €"_s}, {2, u"32,00 €"_s, u"27,00 €"_s}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.ID);
        ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, QString::number(c.ID));
        EXPECT_EQ(f->ui.E_Art_Brutto_Total->text(), c.Total);
        EXPECT_EQ(f->ui.E_VK_Zahlbetrag->text(), c.Zahlbetrag);
        EXPECT_TRUE(f->ui.E_Art_Brutto_Aufpreis->isVisible());
    }
    EXPECT_EQ(Zelle(f, 1, u"TG_VK_Total"_s).toDouble(), 36.0);
    EXPECT_EQ(Zelle(f, 2, u"TG_VK_Total"_s).toDouble(), 32.0);
    // Without a deadline (day 0) the deadline column stays empty.
    EXPECT_EQ(Zelle(f, 5, u"TG_ErledigenBis_DT_Text"_s), QString());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();

    // "Neu" empties the amounts of the case shown before, the amount to pay among them.
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_NE(f->ui.E_VK_Zahlbetrag->text(), u"27,00 €"_s);
    EXPECT_NE(f->ui.E_Art_Brutto_Total->text(), u"32,00 €"_s);
    Klicken(f->ui.Babbrechen);
}

// "Datei" / "Angezeigte Vorfälle in die Zwischenablage kopieren": the list as it is shown, with its
// titles, one case a line.
TEST_F(TagesgeschaeftFenster, AngezeigteVorfaelleInDieZwischenablage)
{
    Fall(1, {{u"TG_Typ"_s, u"'Bestellung'"_s}, {u"TG_Zustand"_s, u"'angelegt'"_s}, {u"TG_ArtText_Eigen1"_s, u"'Schlauch'"_s}});
    Fall(2, {{u"TG_Typ"_s, u"'Rückruf'"_s}, {u"TG_Zustand"_s, u"'angelegt'"_s}, {u"TG_ArtText_Eigen1"_s, u"'Klingel'"_s}});
    TFTagesgeschaeft* f = Oeffnen();
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(MenueWaehlen(f, {u"Datei"_s, u"Angezeigte Vorfälle in die Zwischenablage kopieren"_s}));
    const QStringList Zeilen = QGuiApplication::clipboard()->text().split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(Zeilen.size(), 3) << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(Zeilen[0].contains(u"Typ"_s)) << Zeilen[0].toStdString();
    EXPECT_TRUE(Zeilen.mid(1).join(u'|').contains(u"Schlauch"_s));
    EXPECT_TRUE(Zeilen.mid(1).join(u'|').contains(u"Klingel"_s));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A save that changes the state stamps the moment of the change; a save of another field keeps
// the stamp as it was.
TEST_F(TagesgeschaeftFenster, ZustandswechselWirdBeimSpeichernGestempelt)
{
    Fall(1, {{u"TG_Typ"_s, u"'Bestellung'"_s}, {u"TG_Zustand"_s, u"'angelegt'"_s}, {u"TG_Prio"_s, u"'normal'"_s}});
    TFTagesgeschaeft* f = Oeffnen();
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"1"_s);
    const QString Wechsel = uR"(SELECT "TG_ZustandsWechsel" FROM TAGESGESCHAEFT WHERE "TG_ID" = 1)"_s;
    ASSERT_EQ(Zeilen(Wechsel), QStringList{u"NULL"_s});

    Klicken(f->ui.Baendern);
    Tippen(f->ui.E_Art_Hersteller, u"Schwalbe"_s);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_Hersteller" FROM TAGESGESCHAEFT)"_s), QStringList{u"Schwalbe"_s});
    EXPECT_EQ(Zeilen(Wechsel), QStringList{u"NULL"_s});

    const QDateTime Vorher = QDateTime::currentDateTime().addSecs(-1);
    Klicken(f->ui.Baendern);
    Auswaehlen(f->ui.CoB_Zustand, u"Bestellt"_s);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_Zustand" FROM TAGESGESCHAEFT)"_s), QStringList{u"Bestellt"_s});
    const QStringList Stempel = Zeilen(Wechsel);
    ASSERT_EQ(Stempel.size(), 1);
    EXPECT_NE(Stempel.first(), u"NULL"_s);
    const QString Zweiter = Stempel.first();
    // Saved again without touching the state: the stamp stays.
    Klicken(f->ui.Baendern);
    Tippen(f->ui.E_Art_Hersteller, u"Conti"_s);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(Wechsel), QStringList{Zweiter});
    (void)Vorher;
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A booked case can be neither changed nor deleted.
TEST_F(TagesgeschaeftFenster, GebuchterVorfallBleibt)
{
    Fall(1, {{u"TG_Typ"_s, u"'Bestellung'"_s}, {u"TG_Zustand"_s, u"'GEBUCHT'"_s}, {u"TG_Hersteller"_s, u"'Alt'"_s}});
    TFTagesgeschaeft* f = Oeffnen();
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"1"_s);
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Bloeschen);
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_Hersteller" FROM TAGESGESCHAEFT)"_s), QStringList{u"Alt"_s});
    const QString m = u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s;
    EXPECT_EQ(Meldungen(), (QStringList{m, m}));
}

// Deleting a case ordered for an order's material line tells that the line's link goes with it;
// a case whose line is gone is deleted without that note.
TEST_F(TagesgeschaeftFenster, LoeschenEinesAuftragsVorfalls)
{
    db().exec(QStringList{u"DELETE FROM AUFTRAGMATERIAL"_s, u"DELETE FROM AUFTRAG"_s,
                          uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Kunde_Name") VALUES (30, 'Meier'))"_s,
                          uR"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Text1") VALUES (30, 2, 'Kette'))"_s});
    const QString Herkunft = u"'Werkstatt'"_s;
    Fall(1, {{u"TG_Zustand"_s, u"'angelegt'"_s}, {u"TG_HerkunftBereich"_s, Herkunft}, {u"TG_HerkunftID"_s, u"30"_s}, {u"TG_HerkunftZeile"_s, u"2"_s}});
    Fall(2, {{u"TG_Zustand"_s, u"'angelegt'"_s}, {u"TG_HerkunftBereich"_s, u"'Auftrag'"_s}, {u"TG_HerkunftID"_s, u"30"_s}, {u"TG_HerkunftZeile"_s, u"9"_s}});
    TFTagesgeschaeft* f = Oeffnen();
    const struct {
        QString ID;
        QStringList Meldungen;
    } Faelle[] = {{u"1"_s, {u"Wenn Sie diesen Datensatz löschen, wird auch der entspreichende Verweis in der Materialzeile des Auftrag mit der ID (Auftragsnummer) 30 entfernt."_s}},
                  {u"2"_s, {}}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.ID.toStdString());
        dialoge->clear();
        ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, c.ID);
        dialoge->answer(ui::DialogButton::Yes);
        Klicken(f->ui.Bloeschen);
        EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM TAGESGESCHAEFT WHERE "TG_ID" = )"_s + c.ID), QStringList{u"0"_s});
        QStringList m = Meldungen();
        // The shared delete asks first.
        ASSERT_FALSE(m.isEmpty());
        m.removeLast();
        EXPECT_EQ(m, c.Meldungen);
    }
    db().exec(QStringList{u"DELETE FROM AUFTRAGMATERIAL"_s, u"DELETE FROM AUFTRAG"_s});
}

// Another window shows one case, or the cases of one origin; texts that are no key do nothing.
TEST_F(TagesgeschaeftFenster, VorfaelleFuerAndereFenster)
{
    Fall(1, {{u"TG_Zustand"_s, u"'angelegt'"_s}, {u"TG_HerkunftBereich"_s, u"'Auftrag'"_s}, {u"TG_HerkunftID"_s, u"7"_s}});
    Fall(2, {{u"TG_Zustand"_s, u"'ERLEDIGT'"_s}, {u"TG_HerkunftBereich"_s, u"'Werkstatt'"_s}, {u"TG_HerkunftID"_s, u"7"_s}});
    Fall(3, {{u"TG_Zustand"_s, u"'angelegt'"_s}, {u"TG_HerkunftBereich"_s, u"'Auftrag'"_s}, {u"TG_HerkunftID"_s, u"8"_s}});
    Fall(4, {{u"TG_Zustand"_s, u"'angelegt'"_s}, {u"TG_HerkunftBereich"_s, u"'Import'"_s}, {u"TG_HerkunftID"_s, u"7"_s}});
    for (const QString& t : {QString(), u"abc"_s, u"-1"_s, u"1,5"_s})
        EXPECT_EQ(TFTagesgeschaeft::VorfallAnzeigen(t), nullptr) << t.toStdString();
    EXPECT_EQ(FensterRegister::Offen<TFTagesgeschaeft>(), nullptr);

    TFTagesgeschaeft* f = TFTagesgeschaeft::VorfallAnzeigen(u" 2 "_s);
    ASSERT_NE(f, nullptr);
    Gezeigt(f);
    EXPECT_EQ(Liste(f), QList<qint64>{2});
    EXPECT_EQ(f->ui.CoB_Zustand->currentText(), u"ERLEDIGT"_s);

    const struct {
        QString Herkunft, ID;
        QList<qint64> Erwartet;
    } Faelle[] = {{u"Auftrag"_s, u"7"_s, {1, 2}}, {u"Import"_s, u"7"_s, {4}}, {u"Auftrag"_s, u"8"_s, {3}}};
    for (const auto& c : Faelle) {
        EXPECT_EQ(TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(c.Herkunft, c.ID), f);
        EXPECT_EQ(Liste(f), c.Erwartet) << c.Herkunft.toStdString() << c.ID.toStdString();
    }
    EXPECT_EQ(TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(u"Auftrag"_s, QString()), nullptr);
    EXPECT_EQ(TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(QString(), u"7"_s), nullptr);

    // Unsaved input is never thrown away by such a request.
    Klicken(f->ui.Baendern);
    Tippen(f->ui.E_Art_Hersteller, u"neu"_s);
    EXPECT_EQ(TFTagesgeschaeft::VorfallAnzeigen(u"1"_s), f);
    EXPECT_EQ(Liste(f), QList<qint64>{3});
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(u"Der Datensatz im Fenster"_s)) << Meldungen().first().toStdString();
    Klicken(f->ui.Babbrechen);
}

// The bulk change is refused over cases of two states; over cases of one state the dialog offers
// the other states only, writes the chosen one, leaves a case booked meanwhile and says so, and
// the list shows exactly the cases that were shown.
TEST_F(TagesgeschaeftFenster, ZustandWechselnAuswahl)
{
    for (int i = 1; i <= 3; ++i)
        Fall(i, {{u"TG_Typ"_s, u"'Bestellung'"_s}, {u"TG_Zustand"_s, u"'angelegt'"_s}});
    Fall(4, {{u"TG_Typ"_s, u"'Bestellung'"_s}, {u"TG_Zustand"_s, u"'Bestellt'"_s}});
    TFTagesgeschaeft* f = Oeffnen();
    QAction* Wechseln = f->MenueEintrag(u"ZustandwechselnAuswahl1"_s);
    ASSERT_NE(Wechseln, nullptr);
    Wechseln->trigger();
    ASSERT_EQ(Meldungen(),
              QStringList{u"Alle Datensätze müssen zunächst den gleichen Typ und den gleichen Zustand haben."_s});

    TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(u"x"_s, u"0"_s);
    EXPECT_TRUE(Liste(f).isEmpty());
    Wechseln->trigger();
    EXPECT_EQ(Meldungen().last(), u"Nur angezeigte Datensätze können geändert werden."_s);

    // The three new cases, one booked at the counter meanwhile.
    Einstellen({{u"Basis_TG_Zustand"_s, u"GEBUCHT|1|2"_s}, {u"Basis_ZustandGEBUCHTnichtAnbieten"_s, u"0"_s}});
    delete f;
    f = Oeffnen();
    Wechseln = f->MenueEintrag(u"ZustandwechselnAuswahl1"_s);
    ASSERT_TRUE(f->ui.CoB_Zustand->findText(u"GEBUCHT"_s) >= 0);
    f->Kopf().FDQ->close();
    db().exec(u"UPDATE TAGESGESCHAEFT SET \"TG_Zustand\" = 'ERLEDIGT' WHERE \"TG_ID\" = 4"_s);
    f->Kopf().FDQ->open();
    ASSERT_EQ(Liste(f), (QList<qint64>{1, 2, 3}));
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"2"_s);
    db().exec(u"UPDATE TAGESGESCHAEFT SET \"TG_Zustand\" = 'GEBUCHT' WHERE \"TG_ID\" = 3"_s);
    QStringList Angeboten;
    ImDialog([&](QDialog* d) {
        auto* Box = d->findChild<QComboBox*>(u"Cob_NeuerZustand"_s);
        auto* OK = d->findChild<QPushButton*>(u"B_OK"_s);
        ASSERT_TRUE(Box && OK);
        EXPECT_FALSE(OK->isEnabled());
        for (int i = 0; i < Box->count(); ++i)
            Angeboten << Box->itemText(i);
        Auswaehlen(Box, u"Bestellt"_s);
        EXPECT_TRUE(OK->isEnabled());
        QTest::mouseClick(OK, Qt::LeftButton);
    });
    Wechseln->trigger();
    EXPECT_EQ(DialogeBedient, 1);
    EXPECT_FALSE(Angeboten.contains(u"GEBUCHT"_s));
    EXPECT_FALSE(Angeboten.contains(u"angelegt"_s));
    EXPECT_FALSE(Angeboten.contains(QString()));
    EXPECT_TRUE(Angeboten.contains(u"ERLEDIGT"_s));
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_Zustand" FROM TAGESGESCHAEFT ORDER BY "TG_ID")"_s),
              (QStringList{u"Bestellt"_s, u"Bestellt"_s, u"GEBUCHT"_s, u"ERLEDIGT"_s}));
    EXPECT_FALSE(Zeilen(uR"(SELECT "TG_ZustandsWechsel" FROM TAGESGESCHAEFT WHERE "TG_ID" = 1)"_s).first().isEmpty());
    EXPECT_EQ(Meldungen().last(), u"1 gebuchte Datensätze wurden nicht verändert."_s);
    EXPECT_EQ(Liste(f), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(f->ui.CoB_Zustand->currentText(), u"Bestellt"_s);
    EXPECT_EQ(f->Kopf().FDQ->fieldByName(u"TG_ID"_s)->asLargeInt(), 2);
}

// After a bulk change over 3,000 cases the list shows exactly those, not the done cases between
// their keys, and the next list shows every case it selects again.
TEST_F(TagesgeschaeftFenster, NeuLadenNachWechselUeber3000Faellen)
{
    // Every eleventh case is done and not listed, though its key lies between the listed ones.
    db().exec(u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 3300) DO BEGIN "
              "INSERT INTO TAGESGESCHAEFT (\"TG_ID\", \"TG_Typ\", \"TG_Zustand\") VALUES (:I, 'Bestellung', "
              "IIF(MOD(:I, 11) = 0, 'ERLEDIGT', 'angelegt')); I = I + 1; END END"_s);
    TFTagesgeschaeft* f = Oeffnen();
    const QList<qint64> Vorher = Liste(f);
    ASSERT_EQ(Vorher.size(), 3000);
    ImDialog([&](QDialog* d) {
        auto* Box = d->findChild<QComboBox*>(u"Cob_NeuerZustand"_s);
        ASSERT_NE(Box, nullptr);
        Auswaehlen(Box, u"Liegt bereit"_s);
        QTest::mouseClick(d->findChild<QPushButton*>(u"B_OK"_s), Qt::LeftButton);
    });
    f->MenueEintrag(u"ZustandwechselnAuswahl1"_s)->trigger();
    EXPECT_EQ(DialogeBedient, 1);
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM TAGESGESCHAEFT WHERE "TG_Zustand" = 'Liegt bereit')"_s), QStringList{u"3000"_s});
    EXPECT_EQ(Liste(f), Vorher);
    EXPECT_EQ(Zelle(f, 3000, u"TG_Zustand"_s), u"Liegt bereit"_s);

    // The next list is no longer narrowed: it shows the done cases it selects.
    db().exec(u"UPDATE TAGESGESCHAEFT SET \"TG_MitarbeiterZustaendig\" = 'X' WHERE \"TG_ID\" > 10"_s);
    f->MenueEintrag(u"VorfaelleohneZustaendigen1"_s)->trigger();
    EXPECT_EQ(Liste(f), (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    TFTagesgeschaeft::VorfallAnzeigen(u"11"_s);
    EXPECT_EQ(Liste(f), QList<qint64>{11});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test

// The head rules of orders and quotes as the counter meets them: the due date of a new and of a
// changed order typed into its date edit, the contact data a save needs, the booked state and its
// guard in the state combo, the links that keep an order from being deleted and the removal of
// the link between a quote and its order, the defaults and the start article of a new order.
#include "documents/tests/werkstattkopf_fixture.h"

#include "core/Datum.h"
#include "platform/ui/ButtonedEdit.h"

#include <QAbstractItemView>
#include <QCalendarWidget>

#include <QPlainTextEdit>

namespace korv::test {
namespace {

using WerkstattkopfRegeln = WerkstattkopfTest;

const QString TerminVorHeute = u"Bitte wählen Sie einen Fertigstellungstermin, der nicht vor dem heutigen Datum liegt."_s;
const QString TerminHinweis = u"Hinweis: Der Fertigstellungstermin liegt vor dem heutigen Datum."_s;
const QString GebuchtWerkstattkopfRegeln = u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s;

// A new order is refused with a due day of yesterday and saved with tomorrow; a changed order with
// yesterday gets the note and is saved, one without a due day is refused, and one ready for
// pick-up is saved whatever its due day.
TEST_F(WerkstattkopfRegeln, TerminBeimNeuanlegenUndAendern)
{
    Schalten(u"Basis_WSA_TerminPruefen"_s, true);
    TF_Auftrag* f = Auftraege();
    auto& u = f->ui;
    // New: yesterday refused with the date edit focused, tomorrow saved.
    NeuMitKunde(f, u"Arnold"_s, u.E_KontaktMobil, u"0171 2345"_s);
    TerminTippen(u.DTPdeadline, Tag(-1));
    Klicken(u.Bneu);
    EXPECT_EQ(Meldungen(), QStringList{TerminVorHeute}) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(QApplication::focusWidget(), u.DTPdeadline);
    EXPECT_TRUE(Zeilen(u"SELECT \"WSA_ID\" FROM AUFTRAG"_s).isEmpty());
    dialoge->clear();
    TerminTippen(u.DTPdeadline, Tag(1));
    Klicken(u.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    // The defaults of a new order: state, priority, the hourly rate and its VAT with the percent.
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Kunde_Name\", \"WSA_Zustand\", \"WSA_Prio\", \"WSA_BasisStundenlohnBrutto\", "
                     u"\"WSA_Arbeiten_UStBezeichnung\", \"WSA_Arbeiten_UStProzent\", \"WSA_ErledigenBis_DT\" FROM AUFTRAG"_s),
              QStringList{u"Arnold|angelegt|hoch|60|voll|19|%1"_s.arg(DatumZuTagNummer(Tag(1)))});
    db().exec(u"DELETE FROM AUFTRAG"_s);

    const qint64 Heute = DatumZuTagNummer(Tag(0));
    const struct {
        const char* Fall;
        QString Zustand;
        qint64 Gespeichert;
        std::optional<QDate> Getippt;
        QStringList Meldungen;
        bool Sichert;
    } Faelle[] = {
        {"gestern getippt: nur der Hinweis", u"angelegt"_s, Heute + 5, Tag(-1), {TerminHinweis}, true},
        {"ohne Termin: abgelehnt", u"angelegt"_s, 0, std::nullopt, {TerminVorHeute}, false},
        {"abholbereit: ohne Prüfung", u"OK abholbereit"_s, Heute - 3, std::nullopt, {}, true},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        dialoge->clear();
        KundenAuftrag(1, c.Zustand, c.Gespeichert);
        TDatenfensterForm* alt = FensterRegister::Offen<TF_Auftrag>();
        delete alt;
        f = Auftraege();
        AuftragKlicken(f, 1);
        Klicken(f->ui.Baendern);
        ASSERT_EQ(f->Kopf().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
        Tippen(f->ui.E_KontaktVorname, u"Bert"_s);
        if (c.Getippt)
            TerminTippen(f->ui.DTPdeadline, *c.Getippt);
        Klicken(f->ui.Baendern);
        EXPECT_EQ(Meldungen(), c.Meldungen);
        EXPECT_EQ(f->Kopf().AQ != AQ_Aendern, c.Sichert);
        EXPECT_EQ(Zeilen(u"SELECT \"WSA_Kunde_Vorname\" FROM AUFTRAG"_s),
                  QStringList{c.Sichert ? u"Bert"_s : u"NULL"_s});
        if (!c.Sichert)
            Klicken(f->ui.Babbrechen);
        db().exec(u"DELETE FROM AUFTRAG"_s);
    }
}

// The contact data a save needs: a name and one of the four phones; the kind missing is named and
// its edit focused. An order whose area contains the text of the setting needs none.
TEST_F(WerkstattkopfRegeln, KontaktdatenReichenNichtOhneTelefon)
{
    Einstellen({{u"Basis_WSA_Bereich"_s, u"Werkstatt\r\nVerkauf intern"_s},
                {u"Basis_WSA_KontaktdatenUnnoetig_BeiTextBereich"_s, u"intern"_s}});
    const struct {
        const char* Fall;
        QString Name, Mobil, Bereich;
        QString Meldung;
        QString Fokus;
    } Faelle[] = {
        {"Name ohne Telefon", u"Arnold"_s, {}, u"Werkstatt"_s,
         u"Bitte tragen Sie ausreichende Kontaktdaten (Festnetz/Mobil) ein."_s, u"E_KontaktMobil"_s},
        {"Telefon ohne Name", {}, u"0171 1"_s, u"Werkstatt"_s,
         u"Bitte tragen Sie ausreichende Kontaktdaten (Name) ein."_s, u"E_Kontaktname"_s},
        {"gar nichts", {}, {}, u"Werkstatt"_s,
         u"Bitte tragen Sie ausreichende Kontaktdaten (Name und Festnetz/Mobil) ein."_s, u"E_Kontaktname"_s},
        {"interner Bereich", {}, {}, u"Verkauf intern"_s, {}, {}},
        {"Name und Telefon", u"Arnold"_s, u"0171 1"_s, u"Werkstatt"_s, {}, {}},
    };
    TF_Auftrag* f = Auftraege();
    auto& u = f->ui;
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        dialoge->clear();
        NeuKlicken(f);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        if (!c.Name.isEmpty())
            Tippen(u.E_Kontaktname, c.Name);
        if (!c.Mobil.isEmpty())
            Tippen(u.E_KontaktMobil, c.Mobil);
        ASSERT_TRUE(EintragWaehlen(u.Cob_Bereich, c.Bereich));
        Klicken(u.Bneu);
        if (c.Meldung.isEmpty()) {
            EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
            EXPECT_NE(f->Kopf().AQ, AQ_Neu);
        } else {
            EXPECT_EQ(Meldungen(), QStringList{c.Meldung});
            EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.Fokus);
            Klicken(u.Babbrechen);
        }
    }
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Bereich\" || '|' || COALESCE(\"WSA_Kunde_Name\", '') FROM AUFTRAG ORDER BY \"WSA_ID\""_s),
              (QStringList{u"Verkauf intern|"_s, u"Werkstatt|Arnold"_s}));
}

// Booking through the state combo: with an open task the task is named and the state restored;
// without one the user confirms and the order is booked. A booked order can be neither changed
// nor deleted.
TEST_F(WerkstattkopfRegeln, GebuchtNurOhneAufgabeUndDannUnveraenderlich)
{
    const qint64 Morgen = DatumZuTagNummer(Tag(1));
    KundenAuftrag(1, u"In Arbeit"_s, Morgen, u"\"WSA_Aufgabe\""_s, u"'Teile bestellen'"_s);
    KundenAuftrag(2, u"In Arbeit"_s, Morgen);
    TF_Auftrag* f = Auftraege();
    auto& u = f->ui;
    AuftragKlicken(f, 2);
    AuftragKlicken(f, 1);
    ASSERT_EQ(u.Cob_Aufgabe->currentText(), u"Teile bestellen"_s);
    ASSERT_TRUE(EintragWaehlen(u.Cob_Zustand, u"GEBUCHT"_s));
    EXPECT_EQ(Meldungen(), QStringList{u"Vor dem Buchen dieses Vorgangs muss noch die Aufgabe (Teile bestellen) erledigt werden."_s});
    EXPECT_EQ(u.Cob_Zustand->currentText(), u"In Arbeit"_s);
    if (f->Kopf().AQ == AQ_Aendern)
        Klicken(u.Babbrechen);
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Zustand\" FROM AUFTRAG WHERE \"WSA_ID\" = 1"_s), QStringList{u"In Arbeit"_s});

    // The other order, confirmed: booked.
    dialoge->clear();
    AuftragKlicken(f, 2);
    dialoge->answer(ui::DialogButton::Ok);
    ASSERT_TRUE(EintragWaehlen(u.Cob_Zustand, u"GEBUCHT"_s));
    EXPECT_EQ(Meldungen(), QStringList{u"Sie möchten diesen Vorgang buchen. Nach der Speicherung dieser Änderung wird "
                                       u"er endgültig weder verändert noch gelöscht werden können."_s});
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(u.Baendern);
    ASSERT_NE(f->Kopf().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Zustand\" FROM AUFTRAG WHERE \"WSA_ID\" = 2"_s), QStringList{u"GEBUCHT"_s});

    // Booked: change and delete refused, nothing changed.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(u.Baendern), static_cast<QAbstractButton*>(u.Bloeschen)}) {
        SCOPED_TRACE(b->objectName().toStdString());
        dialoge->clear();
        AuftragKlicken(f, 2);
        Klicken(b);
        EXPECT_EQ(Meldungen(), QStringList{GebuchtWerkstattkopfRegeln});
        EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    }
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_ID\", \"WSA_Zustand\" FROM AUFTRAG ORDER BY 1"_s),
              (QStringList{u"1|In Arbeit"_s, u"2|GEBUCHT"_s}));
}

// An order made from a quote cannot be deleted, nor the quote, until the link is removed in the
// quote window; afterwards both keep all their other data and the order can be deleted.
TEST_F(WerkstattkopfRegeln, AuftragAusAngebotErstNachEntfernenDerBeziehungLoeschbar)
{
    KundenAuftrag(7, u"angelegt"_s, 0, u"\"WSA_AngebotsID\""_s, u"5"_s);
    db().exec(uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name", "ANG_Kunde_Mobil", "ANG_AuftragsID")
        VALUES (5, 'angelegt', 'Arnold', '0171 1', 7))"_s);
    TF_Auftrag* f = Auftraege();
    AuftragKlicken(f, 7);
    Klicken(f->ui.Bloeschen);
    EXPECT_EQ(Meldungen(),
              QStringList{u"Dieser Auftrag wurde aus dem Angebot mit der ID (Angebotsnummer) 5 erzeugt.\r\n"
                          u"Um diesen Auftrag löschen zu können entfernen Sie im Fenster \"Angebote\" (Menüpunkt "
                          u"\"Extras\")\r\nbitte zunächst die Beziehnung zwischen Angebot und diesem Auftrag."_s});

    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    dialoge->clear();
    Klicken(a->ui.Bloeschen);
    EXPECT_EQ(Meldungen(),
              QStringList{u"Der Datensatz kann nicht gelöscht werden\r\nAus diesem Angebot wurde bereits ein Auftrag "
                          u"mit der ID (Auftragsnummer)  7  erzeugt.\r\n\r\nUm dieses Angebot löschen zu können "
                          u"entfernen Sie (Menüpunkt \"Extras\")\r\nbitte zunächst die Beziehnung zwischen diesem "
                          u"Angebot und dem daraus erzeugten Auftrag."_s});
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    ASSERT_TRUE(MenueWaehlen(a, {u"Extras"_s, u"Beziehung zwischen Angebot und Auftrag entfernen"_s}));
    EXPECT_EQ(Meldungen(),
              QStringList{u"Möchten Sie die Beziehnung zwischen diesem Angebot und dem daraus erzeugten Auftrag "
                          u"löschen?\r\n(Beide Datensätze bleiben dabei erhalten, es wird lediglich der Verweis auf "
                          u"den jeweils anderen Datensatz entfernt.)"_s});
    EXPECT_EQ(Zeilen(u"SELECT \"ANG_ID\", \"ANG_Kunde_Name\", COALESCE(\"ANG_AuftragsID\", 0) FROM ANGEBOT"_s),
              QStringList{u"5|Arnold|0"_s});
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_ID\", \"WSA_Kunde_Name\", COALESCE(\"WSA_AngebotsID\", 0) FROM AUFTRAG"_s),
              QStringList{u"7|Arnold|0"_s});
    EXPECT_TRUE(a->ui.E_AuftragsID->text().isEmpty());
    // Without a link the command is no longer offered.
    EXPECT_FALSE(MenueWaehlen(a, {u"Extras"_s, u"Beziehung zwischen Angebot und Auftrag entfernen"_s}));
    if (QWidget* p = OffenesPopup())
        p->close();

    // The order shows it without its quote and can now be deleted, after the usual question.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_TRUE(f->ui.E_AngebotsID->text().isEmpty());
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(f->ui.Bloeschen);
    EXPECT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Zeilen(u"SELECT \"WSA_ID\" FROM AUFTRAG"_s).isEmpty());
}

// Without the hourly rate or its VAT no new order starts: the user is asked to enter the missing
// setting; "Nein" leaves the window at rest.
TEST_F(WerkstattkopfRegeln, NeuOhneStundensatzFragtNachDerEinstellung)
{
    const struct {
        double Satz;
        QString USt;
        QString Titel;
    } Faelle[] = {{0, u"voll"_s, u"Neuauftrag Stundensatz"_s},
                  {60, QString(), u"Umsatzsteuersatz für Ihren Arbeitstunden-Satz"_s}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Titel.toStdString());
        StundensatzEinstellen(c.Satz, c.USt);
        TF_Auftrag* f = Auftraege();
        dialoge->clear();
        dialoge->answer(ui::DialogButton::No);
        NeuKlicken(f);
        EXPECT_EQ(Meldungen(), QStringList{u"Um diese Programm-Funktion nutzen zu können muss in \"Globale "
                                           u"Einstellungen\" ein Wert für \"%1\"  eintragen werden.      \r\nMöchten "
                                           u"Sie diesen Wert jetzt eintragen?"_s.arg(c.Titel)})
            << Meldungen().join(u'|').toStdString();
        EXPECT_NE(f->Kopf().AQ, AQ_Neu);
        delete f;
    }
}

// A new shop has no priorities yet: saving an order, whose priority is required, asks for the
// setting by its name instead of only naming the missing value, and saves nothing. Once the
// priorities are entered, the window offers them when the user comes back to it, and the order
// is saved.
TEST_F(WerkstattkopfRegeln, OhnePrioritaetenFragtDasSpeichernNachDerEinstellung)
{
    // As on a new database: no priorities, no default one.
    Einstellen({{u"Basis_Prioritaeten"_s, QString()}, {u"Basis_Prioritaet_Standard"_s, QString()}});
    TF_Auftrag* f = Auftraege();
    auto& u = f->ui;
    NeuMitKunde(f, u"Arnold"_s, u.E_KontaktFestnetz, u"0511 1"_s);
    dialoge->clear();
    dialoge->answer(ui::DialogButton::No);
    Klicken(u.Bneu);
    EXPECT_EQ(Meldungen(), QStringList{u"Um diese Programm-Funktion nutzen zu können muss in \"Globale "
                                       u"Einstellungen\" ein Wert für \"Priorität\"  eintragen werden.      \r\nMöchten "
                                       u"Sie diesen Wert jetzt eintragen?"_s})
        << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_TRUE(Zeilen(u"SELECT \"WSA_ID\" FROM AUFTRAG"_s).isEmpty());

    // The priorities entered meanwhile are offered as the user returns to the order.
    Einstellen({{u"Basis_Prioritaeten"_s, u"hoch\r\nnormal"_s}});
    QWidget Anderes;
    Anderes.show();
    Anderes.activateWindow();
    QApplication::setActiveWindow(&Anderes);
    f->activateWindow();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitFor([f] { return f->isActiveWindow(); }, 2000));
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(u.E_Kontaktname->text(), u"Arnold"_s);
    ASSERT_GE(u.Cob_Prioritaet->findText(u"normal"_s), 0);
    dialoge->clear();
    korv::test::Klicken(static_cast<QWidget*>(u.Cob_Prioritaet));
    ASSERT_TRUE(PopupEintragKlicken(u"normal"_s));
    Klicken(u.Bneu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Prio\", \"WSA_Kunde_Name\" FROM AUFTRAG"_s), QStringList{u"normal|Arnold"_s});
}

// A new order gets the shop's start article as its first material line, priced by the article's
// sale price; the button for an unanswered call notes it with the moment in the internal history.
TEST_F(WerkstattkopfRegeln, StartartikelUndAnrufNotiz)
{
    db().exec(QStringList{
        u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKEL"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_Einheit") VALUES (31, 'Sicherheitscheck', 'Stück'))"_s,
        uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbDatum", "ARTVK_Preis", "ARTVK_UStBezeichnung") VALUES (31, 1, 40000, 9.5, 'voll'))"_s,
        uR"(INSERT INTO ARTINIAUFTRAG ("ARTINIWSA_id", "ARTINIWSA_Menge") VALUES (31, 1))"_s});
    TF_Auftrag* f = Auftraege();
    auto& u = f->ui;
    NeuMitKunde(f, u"Arnold"_s, u.E_KontaktFestnetz, u"0511 1"_s);
    Klicken(u.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"WSAM_Zeile\", \"WSAM_ArtikelID\", \"WSAM_Text1\", \"WSAM_Menge\", \"WSAM_Einheit\", "
                     u"\"WSAM_Brutto_1Einheit\", \"WSAM_USt_Bezeichnung\", \"WSAM_USt_USt_ProzentZahl\" FROM AUFTRAGMATERIAL"_s),
              QStringList{u"1|31|Sicherheitscheck|1|Stück|9.5|voll|19"_s});
    EXPECT_EQ(u.E_WSA_MaterialBrutto->text(), u"9,50 €"_s) << u.E_WSA_MaterialBrutto->text().toStdString();

    const QDateTime Vorher = QDateTime::currentDateTime();
    Klicken(u.BBAnrufErfolglos);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    const QString Notiz = u.M_Info_Verlauf->toPlainText();
    EXPECT_TRUE(Notiz.startsWith(u"Kunde nicht erreicht."_s)) << Notiz.toStdString();
    const QDateTime Zeit = QDateTime::fromString(Notiz.mid(21), u"dd.MM.yyyy hh:mm"_s);
    EXPECT_LE(qAbs(Zeit.secsTo(Vorher)), 120) << Notiz.toStdString();
    Klicken(u.Baendern);
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_TextVerlauf\" FROM AUFTRAG"_s), QStringList{Notiz});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    db().exec(QStringList{u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKEL"_s});
}

// The quote follows the same head rules: a new quote takes its defaults and the start article; a
// quote whose content says the payment is open cannot be booked: the state combo shows the choice,
// but the quote keeps its state when saved.
TEST_F(WerkstattkopfRegeln, AngebotMitOffenerZahlungWirdNichtGebucht)
{
    Einstellen({{u"Basis_Angebot_Zustand"_s, u"angelegt\r\nGEBUCHT"_s},
                {u"Basis_Angebot_Zustand_Standard"_s, u"angelegt"_s},
                {u"Basis_Angebot_Inhalt"_s, u"Reparatur\r\nZahlung offen"_s}});
    db().exec(QStringList{
        u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKEL"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_Einheit") VALUES (31, 'Sicherheitscheck', 'Stück'))"_s,
        uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbDatum", "ARTVK_Preis", "ARTVK_UStBezeichnung") VALUES (31, 1, 40000, 9.5, 'voll'))"_s,
        uR"(INSERT INTO ARTINIAUFTRAG ("ARTINIWSA_id", "ARTINIWSA_Menge") VALUES (31, 2))"_s});
    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    auto& u = a->ui;
    if (a->Kopf().AQ == AQ_Suchen)
        Klicken(u.Babbrechen);
    Klicken(u.Bneu);
    ASSERT_EQ(a->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Tippen(u.E_Kontaktname, u"Czerny"_s);
    Tippen(u.E_KontaktMobil, u"0172 9"_s);
    ASSERT_TRUE(EintragWaehlen(u.CoB_Inhalt, u"Zahlung offen"_s));
    Klicken(u.Bneu);
    ASSERT_NE(a->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"ANG_Zustand\", \"ANG_Inhalt\", \"ANG_BasisStundenlohnBrutto\", \"ANG_Arbeiten_UStBezeichnung\", "
                     u"\"ANG_Arbeiten_UStProzent\" FROM ANGEBOT"_s),
              QStringList{u"angelegt|Zahlung offen|60|voll|19"_s});
    EXPECT_EQ(Zeilen(u"SELECT \"ANGM_Zeile\", \"ANGM_ArtikelID\", \"ANGM_Menge\", \"ANGM_Brutto_1Einheit\" FROM ANGEBOTMATERIAL"_s),
              QStringList{u"1|31|2|9.5"_s});
    EXPECT_EQ(u.E_Angebot_MaterialBrutto->text(), u"19,00 €"_s);

    ASSERT_TRUE(EintragWaehlen(u.Cob_Zustand, u"GEBUCHT"_s));
    EXPECT_EQ(Meldungen(), QStringList{u"Ein Vorgang kann nicht gebucht werden, wenn die Zahlung noch offen ist."_s});
    EXPECT_EQ(u.Cob_Zustand->currentText(), u"GEBUCHT"_s);
    if (a->Kopf().AQ == AQ_Aendern)
        Klicken(u.Baendern);
    EXPECT_EQ(Zeilen(u"SELECT \"ANG_Zustand\" FROM ANGEBOT"_s), QStringList{u"angelegt"_s});
    db().exec(QStringList{u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKEL"_s});
}

// The search for a range of due days: while search values are entered, an edit with a month
// calendar stands in the date picker's place; a day clicked and a second clicked with Shift make
// the range, and the search lists the orders due within it. Cancelling brings the picker back.
TEST_F(WerkstattkopfRegeln, SucheNachTerminbereich)
{
    const QDate Erster(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const struct {
        int ID;
        int Tag;
    } Auftraege_[] = {{1, 10}, {2, 15}, {3, 25}};
    for (const auto& a : Auftraege_)
        KundenAuftrag(a.ID, u"angelegt"_s, DatumZuTagNummer(Erster.addDays(a.Tag - 1)));
    TF_Auftrag* f = Auftraege();
    auto& u = f->ui;
    AuftragKlicken(f, 1);
    Klicken(u.Bsuchen);
    ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
    auto* Edit = f->findChild<ui::ButtonedEdit*>(u"BE_deadline"_s);
    auto* Kalender = f->findChild<QCalendarWidget*>(u"MC_Deadline"_s);
    ASSERT_NE(Edit, nullptr);
    ASSERT_NE(Kalender, nullptr);
    EXPECT_TRUE(Edit->isVisible());
    EXPECT_FALSE(u.DTPdeadline->isVisible());
    EXPECT_EQ(Edit->geometry(), u.DTPdeadline->geometry());
    QTest::keyClick(Edit, Qt::Key_F12);
    ASSERT_TRUE(Kalender->isVisible());
    // Opened on the shown order's due day.
    EXPECT_EQ(Kalender->selectedDate(), Erster.addDays(9));
    KalenderTagKlicken(Kalender, Erster.addDays(8));
    auto* Ansicht = Kalender->findChild<QAbstractItemView*>();
    ASSERT_NE(Ansicht, nullptr);
    // The second day, with Shift held: the cell that shows the 20th of the month.
    const int ErsteSpalte = Kalender->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    QModelIndex Zwanzig;
    // The 20th lies in the third to fifth week shown, never in the first or last.
    for (int r = 2; r < Ansicht->model()->rowCount() - 1 && !Zwanzig.isValid(); ++r)
        for (int c = ErsteSpalte; c < Ansicht->model()->columnCount(); ++c) {
            const QModelIndex i = Ansicht->model()->index(r, c);
            if (Ansicht->model()->data(i).toInt() == 20)
                Zwanzig = i;
        }
    ASSERT_TRUE(Zwanzig.isValid());
    korv::test::Klicken(Ansicht->viewport(), Ansicht->visualRect(Zwanzig).center(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Edit->text(), Erster.addDays(8).toString(u"dd.MM.yyyy"_s) + u"-"_s + Erster.addDays(19).toString(u"dd.MM.yyyy"_s));
    Klicken(u.Bsuchen);
    ASSERT_NE(f->Kopf().AQ, AQ_Suchen) << Meldungen().join(u'|').toStdString();
    data::Dataset* q = u.DBG_Auftrag->FDQ();
    q->fetchAll();
    QStringList IDs;
    for (int r = 0; r < q->recordCount(); ++r)
        IDs << q->value(r, q->fieldByName(u"WSA_ID"_s)->index()).toString();
    IDs.sort();
    EXPECT_EQ(IDs, (QStringList{u"1"_s, u"2"_s}));
    EXPECT_FALSE(Edit->isVisible());
    EXPECT_TRUE(u.DTPdeadline->isVisible());

    Klicken(u.Bsuchen);
    ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
    EXPECT_TRUE(Edit->isVisible());
    Klicken(u.Babbrechen);
    EXPECT_FALSE(Edit->isVisible());
    EXPECT_TRUE(u.DTPdeadline->isVisible());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test

// The invoice window worked through its controls on a real database: its lists from the
// settings, the amounts of the list and of the boxes, the refusals on booked invoices, the
// payment date, the new invoice's checks, the show-by-number routine, the open-amount search over
// many invoices and the removal of the link to a source document.
#include "documents/tests/debrech_fixture.h"

#include "documents/Belegfenster.h"
#include "controls/FensterDienste.h"
#include "controls/FensterRegister.h"
#include "core/ShellDienste.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/einstellungen/EinstellungenBasis.h"
#include "tests/support/Eintippen.h"

#include <QApplication>
#include <QMenu>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using DebRechFenster = DebRechTest;

const QString Gebucht = u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s;

QStringList Eintraege(const QComboBox* Box)
{
    QStringList l;
    for (int i = 0; i < Box->count(); ++i)
        l << Box->itemText(i);
    return l;
}

// The lists come from the settings, joined with the design's entries; "GEBUCHT" is offered only
// when the setting allows it; the responsible box lists the active employees of active contacts;
// the list opens with the invoices of the set period.
TEST_F(DebRechFenster, OeffnetMitListenAusEinstellungenUndZeitraum)
{
    Einstellen(u"Basis_DebRech_Zustand"_s, u"offen\r\nangemahnt"_s);
    Einstellen(u"Basis_DebRech_FormShowDSvorHeute"_s, u"30 Tage"_s);
    db().exec(QStringList{
        uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_inaktiv") VALUES (1, 'Aktiv', FALSE))"_s,
        uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_inaktiv") VALUES (2, 'Weg', TRUE))"_s,
        uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (3, 'Ruhe'))"_s,
        uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (1, 'Rolf'))"_s,
        uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (2, 'Kai'))"_s,
        uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_inaktiv") VALUES (3, 'Anna', TRUE))"_s});
    Rechnung(1, u"angelegt"_s, std::nullopt, Heute - 400);
    Rechnung(2, u"angelegt"_s, std::nullopt, Heute - 10);

    const struct {
        const char* Fall;
        QString GebuchtNichtAnbieten;
        bool MitGebucht;
    } Faelle[] = {{"Einstellung fehlt", {}, false}, {"Einstellung aus", u"False"_s, true}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        if (!c.GebuchtNichtAnbieten.isEmpty())
            Einstellen(u"Basis_ZustandGEBUCHTnichtAnbieten"_s, c.GebuchtNichtAnbieten);
        TFDebRech* f = Oeffnen();
        EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
        EXPECT_EQ(f->windowTitle(), u"Debitoren-Rechnungen"_s);
        const QStringList Zustaende = Eintraege(f->ui.CoBzustand);
        for (const QString& z : {u"offen"_s, u"angemahnt"_s, u"angelegt"_s, u"storniert"_s})
            EXPECT_TRUE(Zustaende.contains(z)) << z.toStdString() << " in " << Zustaende.join(u'|').toStdString();
        EXPECT_EQ(Zustaende.contains(u"GEBUCHT"_s), c.MitGebucht) << Zustaende.join(u'|').toStdString();
        const QStringList Bereiche = Eintraege(f->ui.CobBereich);
        for (const QString& b : {u"Werkstatt"_s, u"Verkauf"_s, u"Vermietung"_s, u"Dienstleistung"_s, u"Auftrag"_s})
            EXPECT_TRUE(Bereiche.contains(b)) << b.toStdString();
        EXPECT_EQ(Eintraege(f->ui.CoBansprechpartner), (QStringList{QString(), u"Rolf"_s}));
        EXPECT_TRUE(Eintraege(f->ui.Cob_ZahlungEingangsKonto).contains(u"Bank"_s));
        EXPECT_EQ(Eintraege(f->ui.Cob_Pos_USTBezeichnung), (QStringList{u"Ermäßigt"_s, u"Normal"_s}));
        EXPECT_EQ(Eintraege(f->ui.Cob_KontaktRgAnrede),
                  (QStringList{QString(), u"Frau"_s, u"Herr"_s, u"Firma"_s, u"Familie"_s}));
        // Only the invoice of the last 30 days.
        ASSERT_EQ(f->ui.DBG_DebRechHead->model()->rowCount(), 1);
        EXPECT_EQ(Wert(f, f->Kopftabelle(), 0, u"DRH_ID"_s), u"2"_s);
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'\n').toStdString();
}

// The amounts of an invoice, in the list and in the boxes: material lines with and without a
// surcharge per piece or for the whole quantity, labour net from the sum, payments up to an
// overpayment, a canceled invoice with payments and an empty invoice.
TEST_F(DebRechFenster, BetraegeInListeUndFeldern)
{
    Rechnung(1, u"angelegt"_s);
    Zeile(1, 1, 2, 11.90);
    Rechnung(2, u"angelegt"_s);
    Zeile(2, 1, 2, 11.90, 1.19, u"Stück"_s);
    Rechnung(3, u"angelegt"_s);
    Zeile(3, 1, 2, 11.90, 1.19, u" gesamtmenge "_s);
    Rechnung(4, u"angelegt"_s);
    Arbeit(4, 1, 50.00);
    Arbeit(4, 2, 50.00);
    Rechnung(5, u"angelegt"_s);
    Zeile(5, 1, 10, 11.90);
    Zahlung(5, 1, 50.00);
    Zahlung(5, 2, 69.00);
    Rechnung(6, u"angelegt"_s);
    Zeile(6, 1, 10, 11.90);
    Zahlung(6, 1, 119.50);
    Rechnung(7, u"storniert"_s);
    Zeile(7, 1, 10, 11.90);
    Zahlung(7, 1, 50.00);
    Rechnung(8, u"angelegt"_s);

    TFDebRech* f = Oeffnen();
    ASSERT_EQ(f->ui.DBG_DebRechHead->model()->rowCount(), 8);
    const struct {
        int ID;
        // The list's columns netto|ust|brutto|zahlungen|offen|aufpreise (empty: no value).
        QString Liste;
        // The boxes Material netto/brutto, Arbeiten netto/brutto, Netto, USt, Brutto, Gezahlt, Offen.
        QStringList Felder;
        bool Fett;
    } Faelle[] = {
        {1, u"20|3.8|23.8||23.8|false"_s, {u"20,00"_s, u"23,80"_s, u"0,00"_s, u"0,00"_s, u"20,00"_s, u"3,80"_s, u"23,80"_s, u"0,00"_s, u"23,80"_s}, true},
        {2, u"22|4.18|26.18||26.18|true"_s, {u"22,00"_s, u"26,18"_s, u"0,00"_s, u"0,00"_s, u"22,00"_s, u"4,18"_s, u"26,18"_s, u"0,00"_s, u"26,18"_s}, true},
        {3, u"21|3.99|24.99||24.99|true"_s, {u"21,00"_s, u"24,99"_s, u"0,00"_s, u"0,00"_s, u"21,00"_s, u"3,99"_s, u"24,99"_s, u"0,00"_s, u"24,99"_s}, true},
        {4, u"84.03|15.97|100||100|false"_s, {u"0,00"_s, u"0,00"_s, u"84,03"_s, u"100,00"_s, u"84,03"_s, u"15,97"_s, u"100,00"_s, u"0,00"_s, u"100,00"_s}, true},
        {5, u"100|19|119|119||false"_s, {u"100,00"_s, u"119,00"_s, u"0,00"_s, u"0,00"_s, u"100,00"_s, u"19,00"_s, u"119,00"_s, u"119,00"_s, u"0,00"_s}, false},
        {6, u"100|19|119|119.5|-0.5|false"_s, {u"100,00"_s, u"119,00"_s, u"0,00"_s, u"0,00"_s, u"100,00"_s, u"19,00"_s, u"119,00"_s, u"119,50"_s, u"-0,50"_s}, false},
        {7, u"|||50|-50|false"_s, {u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"50,00"_s, u"-50,00"_s}, false},
        {8, u"|||||false"_s, {u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s}, false},
    };
    data::Dataset* q = f->Kopftabelle().FDQ;
    q->fetchAll();
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.ID);
        int Zeile = -1;
        for (int i = 0; i < q->recordCount(); ++i)
            if (q->value(i, q->fieldByName(u"DRH_ID"_s)->index()).toInt() == c.ID)
                Zeile = i;
        ASSERT_GE(Zeile, 0);
        QStringList Liste;
        for (const QString& Feld : {u"DRH_Rechnung_Netto"_s, u"DRH_Rechnung_USt"_s, u"DRH_Rechnung_Brutto"_s,
                                    u"DRH_Rechnung_Zahlungen"_s, u"DRH_Rechnung_BetragOffen"_s,
                                    u"DRH_MaterialAufpreiseVorhanden"_s}) {
            const QVariant v = q->value(Zeile, q->fieldByName(Feld)->index());
            Liste << (v.isNull() ? QString()
                                 : v.typeId() == QMetaType::Double ? QString::number(std::round(v.toDouble() * 100) / 100)
                                                                   : v.toString());
        }
        EXPECT_EQ(Liste.join(u'|'), c.Liste);
        KopfKlicken(f, c.ID);
        const auto& u = f->ui;
        EXPECT_EQ((QStringList{u.E_RechnungMaterial_Netto->text(), u.E_RechnungMaterial_Brutto->text(),
                               u.E_RechnungArbeiten_Netto->text(), u.E_RechnungArbeiten_Brutto->text(),
                               u.E_BetragRechung_Netto->text(), u.E_BetragRechung_USt->text(),
                               u.E_BetragRechung_Brutto->text(), u.E_BetragGezahlt->text(), u.E_BetragOffen->text()}),
                  c.Felder);
        EXPECT_EQ(u.E_BetragOffen->font().bold(), c.Fett);
    }
    // The surcharge mark reads "Ja" where there are surcharges and nothing elsewhere.
    {
        const QAbstractItemModel* m = f->ui.DBG_DebRechHead->model();
        QStringList Aufpreise;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == u"Aufpreise"_s)
                for (int r = 0; r < m->rowCount(); ++r)
                    Aufpreise << m->index(r, c).data().toString();
        Aufpreise.sort();
        EXPECT_EQ(Aufpreise, (QStringList{QString(), QString(), QString(), QString(), QString(), QString(), u"Ja"_s,
                                          u"Ja"_s}));
    }
    // The labour page: each line's net from its own gross, the totals from the sum; the list
    // shows gross and net as money.
    KopfKlicken(f, 4);
    SeiteKlicken(f, f->ui.TS_Arbeiten);
    ASSERT_EQ(f->ui.DBG_DebRechArbeiten->model()->rowCount(), 2);
    EXPECT_EQ(Wert(f, f->Arbeiten(), 0, u"DRA_Netto"_s).toDouble(), 42.02);
    QStringList Arbeitsspalten;
    const QAbstractItemModel* m = f->ui.DBG_DebRechArbeiten->model();
    for (int s = 0; s < m->columnCount(); ++s)
        if (const QString Titel = m->headerData(s, Qt::Horizontal).toString();
            Titel == u"Brutto/1"_s || Titel == u"Netto"_s)
            Arbeitsspalten << Titel + u"="_s + m->data(m->index(0, s)).toString();
    Arbeitsspalten.sort();
    EXPECT_EQ(Arbeitsspalten, (QStringList{u"Brutto/1=50,00 €"_s, u"Netto=42,02 €"_s}));
    EXPECT_EQ(f->ui.E_ArbeitenTotalNetto->text(), u"84,03"_s);
    EXPECT_EQ(f->ui.E_ArbeitenTotalUSt->text(), u"15,97"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'\n').toStdString();
}

// A booked invoice takes nothing but payments: the head's change and delete (typed or clicked),
// new lines and labour lines, and changed or deleted lines, labour lines and payments are refused
// with the message, once, without reading the invoice again; what was typed gives way to the
// stored value, the amounts stay shown, and no stored row changes.
TEST_F(DebRechFenster, GebuchteRechnungVerweigertJedeAenderung)
{
    Rechnung(1, u"GEBUCHT"_s, 7);
    Zeile(1, 1, 1, 10.0);
    Arbeit(1, 1, 20.0);
    Zahlung(1, 1, 30.0);
    const QString Stand = u"SELECT (SELECT COUNT(*) FROM DEBRECHLINE), (SELECT COUNT(*) FROM DEBRECHARBEITEN), "
                          u"(SELECT COUNT(*) FROM DEBRECHZAHLUNG), (SELECT COUNT(*) FROM DEBRECHHEAD), "
                          u"(SELECT \"DRL_Menge\" FROM DEBRECHLINE) FROM RDB$DATABASE"_s;
    const QStringList Vorher = Zeilen(Stand);
    TFDebRech* f = Oeffnen();
    KopfKlicken(f, 1);
    auto& u = f->ui;
    const QString KeinLoeschen = u"Rechnungen können grundsätzlich nicht gelöscht werden, da sonst Lücken in den "
                                 u"Rechnungsnummern entstehen würden.\r\nSie können aber z.B. den Zustand auf "
                                 u"\"storniert\" setzen."_s;
    const struct {
        const char* Fall;
        QWidget* Seite;
        // The button clicked, or else the edit typed into (a change starts with the typing).
        QAbstractButton* Knopf;
        QString Meldung;
        QLineEdit* Edit = nullptr;
        // The line the user clicks first: table and key field.
        QString Tabelle = {};
        QString Feld = {};
    } Faelle[] = {
        {"Kopf ändern", u.TS_DebRechHead, u.Baendern, Gebucht},
        {"Kopf tippen", u.TS_DebRechHead, nullptr, Gebucht, u.E_KontaktRgOrt},
        {"Kopf löschen", u.TS_DebRechHead, u.Bloeschen, KeinLoeschen},
        {"Material neu", u.TS_DebRechLine, u.BzeileNeu, Gebucht},
        {"Material ändern", u.TS_DebRechLine, nullptr, Gebucht, u.E_Pos_Menge, u"DEBRECHLINE"_s, u"DRL_Zeile"_s},
        {"Material löschen", u.TS_DebRechLine, u.B_Line_Loeschen, Gebucht, nullptr, u"DEBRECHLINE"_s, u"DRL_Zeile"_s},
        {"Arbeit neu", u.TS_Arbeiten, u.B_Arbeiten_Neu, Gebucht},
        {"Arbeit ändern", u.TS_Arbeiten, nullptr, Gebucht, u.E_Arbeiten_Text, u"DEBRECHARBEITEN"_s, u"DRA_Zeile"_s},
        {"Arbeit löschen", u.TS_Arbeiten, u.B_Arbeiten_Loeschen, Gebucht, nullptr, u"DEBRECHARBEITEN"_s, u"DRA_Zeile"_s},
        {"Zahlung ändern", u.TS_Zahlungen, nullptr, Gebucht, u.E_ZahlungInfo, u"DEBRECHZAHLUNG"_s, u"DRZ_Zeile"_s},
        {"Zahlung löschen", u.TS_Zahlungen, u.B_Zahlung_Loeschen, Gebucht, nullptr, u"DEBRECHZAHLUNG"_s, u"DRZ_Zeile"_s},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        SeiteKlicken(f, c.Seite);
        if (!c.Tabelle.isEmpty())
            ZeileKlicken(f, c.Tabelle, c.Feld, u"1"_s);
        dialoge->clear();
        const QString Betrag = u.E_BetragRechung_Brutto->text();
        const QString Vorher = c.Edit ? c.Edit->text() : QString();
        if (c.Knopf) {
            ASSERT_TRUE(c.Knopf->isEnabled());
            Klicken(c.Knopf);
        } else {
            // One key typed at the end of the value, then the field left with Tab: the key is
            // refused once, and leaving the field it gave back asks nothing more.
            QTest::mouseClick(c.Edit, Qt::LeftButton, {}, QPoint(8, c.Edit->height() / 2));
            QTest::keyClick(c.Edit, Qt::Key_End);
            TextEintippen(c.Edit, u"9"_s);
            EXPECT_EQ(c.Edit->text(), Vorher);
            QTest::keyClick(c.Edit, Qt::Key_Tab);
        }
        EXPECT_EQ(Meldungen(), QStringList{c.Meldung});
        EXPECT_FALSE(Betrag.isEmpty());
        EXPECT_EQ(u.E_BetragRechung_Brutto->text(), Betrag);
        for (TDatenfensterTabelle* t : f->Kern().Tabellen()) {
            EXPECT_NE(t->AQ, AQ_Neu) << t->Tabelle.toStdString();
            EXPECT_NE(t->AQ, AQ_Aendern) << t->Tabelle.toStdString();
        }
    }
    EXPECT_EQ(Zeilen(Stand), Vorher);
}

// A customer who pays after booking: the payment of a booked invoice is saved, and its open
// amount follows.
TEST_F(DebRechFenster, GebuchteRechnungNimmtZahlungAuf)
{
    Rechnung(1, u"GEBUCHT"_s, 7);
    Zeile(1, 1, 10, 11.90);
    TFDebRech* f = Oeffnen();
    KopfKlicken(f, 1);
    auto& u = f->ui;
    SeiteKlicken(f, u.TS_Zahlungen);
    Klicken(u.BzahlungNeu);
    ASSERT_EQ(f->Zahlungen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Tippen(u.E_ZahlungBetrag, u"100"_s);
    korv::test::Klicken(u.DTP_ZahlungDatum);
    korv::test::Taste(Qt::Key_A, Qt::ControlModifier);
    korv::test::Tippen(QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    korv::test::Taste(Qt::Key_Tab);
    Klicken(u.BzahlungNeu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"DRZ_Betrag\" FROM DEBRECHZAHLUNG"_s), QStringList{u"100"_s});
    EXPECT_EQ(u.E_BetragGezahlt->text(), u"100,00"_s);
    EXPECT_EQ(u.E_BetragOffen->text(), u"19,00"_s);
    // The invoice's list row follows the saved payment at once.
    EXPECT_EQ(ListenSpalten(u.DBG_DebRechHead, {u"Zahlungen"_s, u"Betrag offen"_s}), QStringList{u"100,00 €|19,00 €"_s});
    EXPECT_EQ(Zeilen(u"SELECT \"DRH_Zustand\" FROM DEBRECHHEAD"_s), QStringList{u"GEBUCHT"_s});
}

// The main frame as far as it opens the settings window.
class EinstellungenOeffnendeShell : public FensterDienste {
public:
    void EinBasisFensterZeigen() override { TFEin_Basis::Fensterzeigen(); }
    QWidget* EinBasisFenster() const override { return FensterRegister::Offen<TFEin_Basis>(); }
};

// A new payment while the fixed list of accounts is empty: the question for the setting; "Nein"
// starts nothing and the window stays, "Ja" opens the settings on it in place of the window.
TEST_F(DebRechFenster, NeueZahlungOhneKontenFragtNachDerEinstellung)
{
    EinstellungenOeffnendeShell Shell;
    ShellDiensteSetzen(&Shell);
    const auto Zurueck = qScopeGuard([] { ShellDiensteSetzen(nullptr); });
    Einstellen(u"Basis_DebRech_ZahlungEingangskonto"_s, QString());
    Einstellen(u"Basis_DebRech_ZahlungEingangskonto_Beliebig"_s, u"0"_s);
    Rechnung(1, u"angelegt"_s);
    const QString Frage = u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein Wert für "
                          u"\"Zahlungs-Eingangskonto\"  eintragen werden.      \r\nMöchten Sie diesen Wert jetzt eintragen?"_s;
    QPointer<TFDebRech> f = Oeffnen();
    KopfKlicken(f, 1);
    SeiteKlicken(f, f->ui.TS_Zahlungen);
    ASSERT_FALSE(f->ui.Cob_ZahlungEingangsKonto->isEditable());
    dialoge->answer(ui::DialogButton::No);
    Klicken(f->ui.BzahlungNeu);
    EXPECT_EQ(Meldungen(), QStringList{Frage});
    EXPECT_NE(f->Zahlungen().AQ, AQ_Neu);
    EXPECT_TRUE(f->isVisible());

    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(f->ui.BzahlungNeu);
    EXPECT_EQ(Meldungen(), (QStringList{Frage, u"Öffnen Sie nach dem Speichern Ihrer Eingaben wieder das Fenster "
                                                 u"\"Debitoren-Rechnung\" und führen die Funktion erneut aus"_s}));
    EXPECT_TRUE(!f || !f->isVisible());
    QWidget* Einstellungen = Fensterdienste().EinBasisFenster();
    ASSERT_NE(Einstellungen, nullptr);
    EXPECT_TRUE(Einstellungen->isVisible());
    // The page of the accounts is shown.
    const QWidget* Konten = Einstellungen->findChild<QWidget*>(u"GB_DebRech_ZahlungEinganskonto"_s);
    EXPECT_TRUE(Konten && Konten->isVisible());
    delete Einstellungen;
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM DEBRECHZAHLUNG"_s), QStringList{u"0"_s});
}

// A payment dated after today is refused, new or changed; one dated today is saved.
TEST_F(DebRechFenster, ZahlungNichtNachHeute)
{
    Rechnung(1, u"angelegt"_s);
    Zeile(1, 1, 10, 11.90);
    TFDebRech* f = Oeffnen();
    KopfKlicken(f, 1);
    auto& u = f->ui;
    SeiteKlicken(f, u.TS_Zahlungen);
    Klicken(u.BzahlungNeu);
    ASSERT_EQ(f->Zahlungen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(u.Cob_ZahlungEingangsKonto->currentText(), u"Kasse"_s);
    Tippen(u.E_ZahlungBetrag, u"119"_s);
    const QDate Morgen = QDate::currentDate().addDays(1);
    // The day typed into the payment's date picker, as the user replaces what it shows.
    const auto DatumTippen = [&u](const QDate& Tag) {
        korv::test::Klicken(u.DTP_ZahlungDatum);
        korv::test::Taste(Qt::Key_A, Qt::ControlModifier);
        korv::test::Tippen(Tag.toString(u"dd.MM.yyyy"_s));
        korv::test::Taste(Qt::Key_Tab);
    };
    const QStringList NachHeute{u"Das Datum (%1) kann nicht nach dem heutigen Datum liegen."_s.arg(
        Morgen.toString(u"dd.MM.yyyy"_s))};
    DatumTippen(Morgen);
    Klicken(u.BzahlungNeu);
    EXPECT_EQ(Meldungen(), NachHeute);
    EXPECT_EQ(f->Zahlungen().AQ, AQ_Neu);
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM DEBRECHZAHLUNG"_s), QStringList{u"0"_s});

    dialoge->clear();
    DatumTippen(QDate::currentDate());
    Klicken(u.BzahlungNeu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"DRZ_Zeile\", \"DRZ_Datum\", \"DRZ_EingangsKonto\", \"DRZ_Betrag\" FROM DEBRECHZAHLUNG"_s),
              QStringList{u"1|%1|Kasse|119"_s.arg(Heute)});
    // The boxes follow the saved payment; its list shows its day as a date, in one column.
    EXPECT_EQ(u.E_BetragGezahlt->text(), u"119,00"_s);
    EXPECT_EQ(u.E_BetragOffen->text(), u"0,00"_s);
    EXPECT_EQ(ListenSpalten(u.DBG_DebRechZahlung, {u"Datum"_s, u"Betrag"_s}),
              QStringList{QDate::currentDate().toString(u"dd.MM.yyyy"_s) + u"|119,00 €"_s});

    // Changed to tomorrow: refused again, the stored day stays.
    Klicken(u.B_Zahlung_Aendern);
    ASSERT_EQ(f->Zahlungen().AQ, AQ_Aendern);
    DatumTippen(Morgen);
    Klicken(u.B_Zahlung_Aendern);
    EXPECT_EQ(Meldungen(), NachHeute);
    EXPECT_EQ(Zeilen(u"SELECT \"DRZ_Datum\" FROM DEBRECHZAHLUNG"_s), QStringList{QString::number(Heute)});
    Klicken(u.B_Zahlung_Abbrechen);
}

// "Neu" twice without a name: the message, the focus on the name edit, the new record kept open
// and nothing saved; with a name the invoice is saved with its defaults.
TEST_F(DebRechFenster, NeueRechnungBrauchtEinenNamen)
{
    TFDebRech* f = Oeffnen();
    auto& u = f->ui;
    Klicken(u.Bneu);
    ASSERT_EQ(f->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(u.CoBzustand->currentText(), u"angelegt"_s);
    EXPECT_EQ(u.E_Arbeiten_UStProzent->text(), u"19,00"_s);
    EXPECT_EQ(u.EeigeneNr->text(), QString());
    Klicken(u.Bneu);
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte Name eingeben"_s});
    EXPECT_TRUE(u.E_KontaktRgName2->hasFocus());
    EXPECT_EQ(f->Kopftabelle().AQ, AQ_Neu);
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM DEBRECHHEAD"_s), QStringList{u"0"_s});

    dialoge->clear();
    Tippen(u.E_KontaktRgName2, u"Meier"_s);
    Klicken(u.Bneu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"DRH_ID\", \"DRH_Zustand\", \"DRH_Kunde_Name2\", \"DRH_Rechnungsdatum\", "
                     u"\"DRH_Rechnung_ArbeitUSTprozent\" FROM DEBRECHHEAD"_s),
              QStringList{u"1|angelegt|Meier|%1|19"_s.arg(Heute)});
}

// An invoice made in the window: its list row shows its amounts once saved (none yet: no value
// instead of 0), and follows its payment at once, without the list being read again.
TEST_F(DebRechFenster, NeueRechnungZeigtIhreBetraegeInDerListe)
{
    TFDebRech* f = Oeffnen();
    auto& u = f->ui;
    Klicken(u.Bneu);
    ASSERT_EQ(f->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Tippen(u.E_KontaktRgName2, u"Meier"_s);
    Klicken(u.Bneu);
    ASSERT_NE(f->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    const QStringList Betraege{u"Brutto"_s, u"Zahlungen"_s, u"Betrag offen"_s};
    EXPECT_EQ(ListenSpalten(u.DBG_DebRechHead, Betraege), QStringList{u"||"_s});

    SeiteKlicken(f, u.TS_Zahlungen);
    Klicken(u.BzahlungNeu);
    ASSERT_EQ(f->Zahlungen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Tippen(u.E_ZahlungBetrag, u"20"_s);
    // The payment's day: today, as the date field offers it once entered.
    korv::test::Klicken(u.DTP_ZahlungDatum);
    korv::test::Taste(Qt::Key_Tab);
    Klicken(u.BzahlungNeu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"DRZ_Betrag\" FROM DEBRECHZAHLUNG"_s), QStringList{u"20"_s});
    EXPECT_EQ(ListenSpalten(u.DBG_DebRechHead, Betraege), QStringList{u"|20,00 €|-20,00 €"_s});
}

// A new invoice, line or payment started by keyboard (Ctrl+N in the list or in an edit, also
// right after a save by keyboard) gets the same defaults as one started by its button, and the
// invoices are saved with their state.
TEST_F(DebRechFenster, NeuPerTastaturFuelltDieVorgaben)
{
    Rechnung(1, u"angelegt"_s);
    TFDebRech* f = Oeffnen();
    auto& u = f->ui;
    KopfKlicken(f, 1);
    const struct {
        const char* Fall;
        QWidget* Start; // clicked, then Ctrl+N; none: the button
        QString Name;
    } Faelle[] = {
        {"Strg+N in der Liste", u.DBG_DebRechHead, u"Meier"_s},
        {"Strg+N im Namen gleich nach dem Speichern", u.E_KontaktRgName2, u"Nowak"_s},
        {"Knopf", nullptr, u"Ostrowski"_s},
        {"Return auf dem Knopf", u.Bneu, u"Pawlak"_s},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        if (c.Start == u.Bneu) {
            // Reached with the Tab key, then Return, as a keyboard user starts a new invoice.
            u.Bneu->setFocus(Qt::TabFocusReason);
            QTest::keyClick(u.Bneu, Qt::Key_Return);
        } else if (c.Start) {
            QTest::mouseClick(c.Start, Qt::LeftButton, {}, QPoint(8, c.Start->height() / 2));
            QTest::keyClick(c.Start, Qt::Key_N, Qt::ControlModifier);
        } else {
            Klicken(u.Bneu);
        }
        ASSERT_EQ(f->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        // Not the name of the invoice shown before.
        EXPECT_EQ(u.E_KontaktRgName2->text(), QString());
        EXPECT_EQ(u.CoBzustand->currentText(), u"angelegt"_s);
        EXPECT_EQ(u.E_Arbeiten_UStProzent->text(), u"19,00"_s);
        Tippen(u.E_KontaktRgName2, c.Name);
        QTest::keyClick(u.E_KontaktRgName2, Qt::Key_N, Qt::ControlModifier);
        EXPECT_NE(f->Kopftabelle().AQ, AQ_Neu);
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
        dialoge->clear();
    }
    EXPECT_EQ(Zeilen(u"SELECT \"DRH_Kunde_Name2\", \"DRH_Zustand\", \"DRH_Rechnungsdatum\", \"DRH_Rechnung_ArbeitUSTprozent\" "
                     u"FROM DEBRECHHEAD WHERE \"DRH_ID\" > 1 ORDER BY \"DRH_ID\""_s),
              (QStringList{u"Meier|angelegt|%1|19"_s.arg(Heute), u"Nowak|angelegt|%1|19"_s.arg(Heute),
                           u"Ostrowski|angelegt|%1|19"_s.arg(Heute), u"Pawlak|angelegt|%1|19"_s.arg(Heute)}));

    // A line and a payment of the last invoice, each started by Ctrl+N in its empty list.
    const struct {
        const char* Fall;
        QWidget* Seite;
        QWidget* Liste;
        TDatenfensterTabelle& Tabelle;
        std::function<QString()> Vorgabe;
        QString Erwartet;
    } Zeilenfaelle[] = {
        {"Zeile", u.TS_DebRechLine, u.DBG_DebRechLine, f->Positionen(),
         [&] { return u.E_Pos_Menge->text() + u'|' + u.Cob_Pos_USTBezeichnung->currentText(); }, u"1,00|Normal"_s},
        {"Zahlung", u.TS_Zahlungen, u.DBG_DebRechZahlung, f->Zahlungen(),
         [&] { return u.Cob_ZahlungEingangsKonto->currentText(); }, u"Kasse"_s},
    };
    for (const auto& c : Zeilenfaelle) {
        SCOPED_TRACE(c.Fall);
        SeiteKlicken(f, c.Seite);
        QTest::mouseClick(c.Liste, Qt::LeftButton, {}, QPoint(8, 8));
        QTest::keyClick(c.Liste, Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(c.Tabelle.AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(c.Vorgabe(), c.Erwartet);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        dialoge->clear();
    }
}

// The show routine: texts that are no number of 0 or more show nothing; a number shows that
// invoice alone; while the window holds unsaved input the request is refused with its message.
TEST_F(DebRechFenster, RechnungAnzeigenNachNummer)
{
    Rechnung(4, u"angelegt"_s);
    Rechnung(5, u"angelegt"_s);
    for (const QString& t : {QString(), u"  "_s, u"abc"_s, u"-1"_s, u"2.5"_s})
        EXPECT_EQ(TFDebRech::RechnungAnzeigen(t), nullptr) << t.toStdString();
    EXPECT_EQ(FensterRegister::Offen<TFDebRech>(), nullptr);
    TFDebRech* f = TFDebRech::RechnungAnzeigen(u" 5 "_s);
    ASSERT_NE(f, nullptr);
    Gezeigt(f);
    ASSERT_EQ(f->ui.DBG_DebRechHead->model()->rowCount(), 1);
    EXPECT_EQ(f->ui.ErgNr->text(), u"5"_s);
    EXPECT_EQ(f->ui.E_KontaktRgName2->text(), u"Kunde 5"_s);

    Klicken(f->ui.Baendern);
    ASSERT_EQ(f->Kopftabelle().AQ, AQ_Aendern);
    Tippen(f->ui.E_KontaktRgName1, u"Eva"_s);
    EXPECT_EQ(TFDebRech::RechnungAnzeigen(u"4"_s), f);
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz im Fenster Debitoren-Rechnungen kann nicht gezeigt werden, da "
                                       u"dort ein Vorgang noch abgeschlossen oder gespeichert werden muss."_s});
    EXPECT_EQ(f->ui.ErgNr->text(), u"5"_s);
    Klicken(f->ui.Babbrechen);
}

// The cockpit's topic opens the window through the dispatcher.
TEST_F(DebRechFenster, ThemaOeffnetDasFenster)
{
    BelegfensterAnmelden();
    QWidget* Form = nullptr;
    ASSERT_TRUE(ProgFunc_Ausfuehren(u"Auftragswesen"_s, u"Debitoren-Rechnungen"_s, &Form, true, false));
    EXPECT_EQ(Form, FensterRegister::Offen<TFDebRech>());
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->windowTitle(), u"Debitoren-Rechnungen"_s);
}

// "Offener Betrag vorhanden" over thousands of invoices: the search keeps those with an open
// amount, an overpaid one among them, and counts them; a canceled one with payments is a finished
// invoice the search leaves out (it would show a negative open amount).
TEST_F(DebRechFenster, OffenerBetragUeberTausendeRechnungen)
{
    constexpr int Offen = 3000;
    QStringList a;
    // 3,000 open invoices, 500 paid ones, one overpaid and one canceled with a payment.
    a << u"EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 3500) DO BEGIN "
         u"INSERT INTO DEBRECHHEAD (\"DRH_ID\", \"DRH_Zustand\", \"DRH_Rechnungsdatum\", \"DRH_Rechnung_ArbeitUSTprozent\") "
         u"VALUES (:i, 'angelegt', 45000, 19); "
         u"INSERT INTO DEBRECHARBEITEN (\"DRA_Head_Nr\", \"DRA_Zeile\", \"DRA_Text\", \"DRA_Brutto\") VALUES (:i, 1, 'A', 11.9); "
         u"IF (i > 3000) THEN INSERT INTO DEBRECHZAHLUNG (\"DRZ_HeadID\", \"DRZ_Zeile\", \"DRZ_Datum\", "
         u"\"DRZ_EingangsKonto\", \"DRZ_Betrag\") VALUES (:i, 1, 45000, 'Kasse', 11.9); i = i + 1; END END"_s;
    db().exec(a);
    Rechnung(4001, u"angelegt"_s);
    Arbeit(4001, 1, 10.0);
    Zahlung(4001, 1, 10.5);
    Rechnung(4002, u"storniert"_s);
    Arbeit(4002, 1, 10.0);
    Zahlung(4002, 1, 5.0);

    TFDebRech* f = Oeffnen();
    auto& u = f->ui;
    Klicken(u.Bsuchen);
    ASSERT_EQ(f->Kopftabelle().AQ, AQ_Suchen);
    EXPECT_TRUE(u.CB_BetragOffenVorhanden->isVisible());
    EXPECT_FALSE(u.E_BetragOffen->isVisible());
    QTest::mouseClick(u.CB_BetragOffenVorhanden, Qt::LeftButton, {}, QPoint(6, u.CB_BetragOffenVorhanden->height() / 2));
    ASSERT_TRUE(u.CB_BetragOffenVorhanden->isChecked());
    Klicken(u.Bsuchen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    data::Dataset* q = f->Kopftabelle().FDQ;
    q->fetchAll();
    EXPECT_EQ(q->recordCount(), Offen + 1);
    EXPECT_EQ(u.L_Treffer->text(), u"%1  Treffer"_s.arg(Offen + 1));
    EXPECT_FALSE(u.CB_BetragOffenVorhanden->isChecked());
    EXPECT_FALSE(u.CB_BetragOffenVorhanden->isVisible());
    EXPECT_TRUE(u.E_BetragOffen->isVisible());
    QStringList Letzte;
    for (int i = q->recordCount() - 2; i < q->recordCount(); ++i)
        Letzte << q->value(i, q->fieldByName(u"DRH_ID"_s)->index()).toString() + u"|"_s
                      + QString::number(q->value(i, q->fieldByName(u"DRH_Rechnung_BetragOffen"_s)->index()).toDouble());
    EXPECT_EQ(Letzte, (QStringList{u"3000|11.9"_s, u"4001|-0.5"_s}));

    // Ticked again with no invoice of that search open: an empty list and the count 0.
    Klicken(u.Bsuchen);
    Tippen(u.ErgNr, u"3100"_s);
    QTest::mouseClick(u.CB_BetragOffenVorhanden, Qt::LeftButton, {}, QPoint(6, u.CB_BetragOffenVorhanden->height() / 2));
    Klicken(u.Bsuchen);
    EXPECT_EQ(f->ui.DBG_DebRechHead->model()->rowCount(), 0);
    EXPECT_EQ(u.L_Treffer->text(), u"0  Treffer"_s);
}

// The list's amounts are those the per-invoice functions compute, bit for bit, across the list's
// blocks of rows: lines, labour lines and payments stored last first, so that their order on disk
// is not their line order and sums that depend on the order (0,1 + 0,2 + 0,3) come out other bits
// when they are added as read; canceled invoices spelled with blanks and case; surcharge types
// with blanks. The search "Offener Betrag vorhanden" keeps exactly the invoices of the plain search
// whose boxes would show an open amount, in the plain search's order.
TEST_F(DebRechFenster, ListenbetraegeWieDieFunktionenUeberAlleBloecke)
{
    constexpr int Anzahl = 230;
    for (int id = 1; id <= Anzahl; ++id) {
        Rechnung(id, id % 7 == 0 ? u" Storniert "_s : u"angelegt"_s, std::nullopt, Heute, id % 5 == 0 ? 7.0 : 19.0);
        for (int z = id % 4; z >= 1; --z)
            Zeile(id, z, z, 0.1 * z, id % 3 == 0 ? 0.05 : 0, z == 2 ? u" GESAMTmenge "_s : u"Stück"_s, id % 2 ? 0 : 19);
        for (int z = id % 3; z >= 1; --z)
            Arbeit(id, z, 0.1 * z);
        // Paid: nothing, part of it, or in line order exactly what the lines cost.
        for (int z = id % 4 == 3 ? 3 : id % 2; z >= 1; --z)
            Zahlung(id, z, 0.1 * z * z);
    }
    const auto Spalte = [](data::Dataset* q, int Zeile, const QString& Feld) {
        return q->value(Zeile, q->fieldByName(Feld)->index());
    };
    const auto Geld = [](const QVariant& v) {
        return v.isNull() ? std::optional<double>() : std::optional<double>(v.toDouble());
    };
    const auto OffenNachRegeln = [](qint64 id) {
        const TRechnungKopfBetraege k = RechnungKopfBetraege_AusDB(id);
        const QString Zustand =
            Zeilen(u"SELECT \"DRH_Zustand\" FROM DEBRECHHEAD WHERE \"DRH_ID\" = "_s + QString::number(id)).value(0);
        return OffenerBetragVorhanden(ZahlungsZustand(Zustand, k.Brutto, ZahlungsBetraegeSummieren_AusDB(id)).Offen);
    };

    TFDebRech* f = Oeffnen();
    data::Dataset* q = f->Kopftabelle().FDQ;
    q->fetchAll();
    ASSERT_EQ(q->recordCount(), Anzahl);
    int MitNachkommaRest = 0;
    for (int i = 0; i < q->recordCount(); ++i) {
        const qint64 id = Spalte(q, i, u"DRH_ID"_s).toLongLong();
        SCOPED_TRACE(id);
        const TRechnungKopfBetraege e = RechnungKopfBetraege_AusDB(id);
        EXPECT_EQ(Geld(Spalte(q, i, u"DRH_Rechnung_Netto"_s)), e.Netto);
        EXPECT_EQ(Geld(Spalte(q, i, u"DRH_Rechnung_USt"_s)), e.USt);
        EXPECT_EQ(Geld(Spalte(q, i, u"DRH_Rechnung_Brutto"_s)), e.Brutto);
        EXPECT_EQ(Geld(Spalte(q, i, u"DRH_Rechnung_Zahlungen"_s)), e.Zahlungen);
        EXPECT_EQ(Geld(Spalte(q, i, u"DRH_Rechnung_BetragOffen"_s)), e.BetragOffen);
        EXPECT_EQ(Spalte(q, i, u"DRH_MaterialAufpreiseVorhanden"_s).toBool(), e.MaterialAufpreiseVorhanden);
        // The fixture is what it means to be: sums whose last bits depend on the order.
        if (e.Brutto && *e.Brutto != std::round(*e.Brutto * 100) / 100)
            ++MitNachkommaRest;
    }
    EXPECT_GT(MitNachkommaRest, 10);

    auto& u = f->ui;
    Klicken(u.Bsuchen);
    Klicken(u.Bsuchen);
    q->fetchAll();
    QList<qint64> Erwartet;
    for (int i = 0; i < q->recordCount(); ++i)
        if (const qint64 id = Spalte(q, i, u"DRH_ID"_s).toLongLong(); OffenNachRegeln(id))
            Erwartet << id;
    ASSERT_GT(Erwartet.size(), 20);
    ASSERT_LT(Erwartet.size(), q->recordCount());
    Klicken(u.Bsuchen);
    QTest::mouseClick(u.CB_BetragOffenVorhanden, Qt::LeftButton, {}, QPoint(6, u.CB_BetragOffenVorhanden->height() / 2));
    Klicken(u.Bsuchen);
    q->fetchAll();
    QList<qint64> Gefunden;
    for (int i = 0; i < q->recordCount(); ++i)
        Gefunden << Spalte(q, i, u"DRH_ID"_s).toLongLong();
    EXPECT_EQ(Gefunden, Erwartet);
    EXPECT_EQ(u.L_Treffer->text(), u"%1  Treffer"_s.arg(Erwartet.size()));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// Canceling an invoice through its state: once saved, its list row shows the amounts of the state
// it now holds (no totals, the payment as a negative open amount), not those read with the list;
// taking the cancel back brings them back.
TEST_F(DebRechFenster, ListenzeileFolgtDemGespeichertenZustand)
{
    Rechnung(1, u"angelegt"_s);
    Zeile(1, 1, 10, 11.90);
    Zahlung(1, 1, 50.00);
    TFDebRech* f = Oeffnen();
    data::Dataset* q = f->Kopftabelle().FDQ;
    const auto Feldwert = [q](const QString& Feld) { return q->fieldByName(Feld)->value(); };
    KopfKlicken(f, 1);
    EXPECT_NEAR(Feldwert(u"DRH_Rechnung_Brutto"_s).toDouble(), 119.0, 1e-9);
    const struct {
        QString Zustand;
        std::optional<double> Brutto;
        double Offen;
        QString Feld;
    } Faelle[] = {{u"storniert"_s, std::nullopt, -50.0, u"-50,00"_s}, {u"angelegt"_s, 119.0, 69.0, u"69,00"_s}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Zustand.toStdString());
        Waehlen(f->ui.CoBzustand, c.Zustand);
        ASSERT_EQ(f->Kopftabelle().AQ, AQ_Aendern);
        Klicken(f->ui.Baendern);
        ASSERT_NE(f->Kopftabelle().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
        const QVariant Brutto = Feldwert(u"DRH_Rechnung_Brutto"_s);
        EXPECT_EQ(Brutto.isNull() ? std::nullopt : std::optional<double>(Brutto.toDouble()), c.Brutto);
        EXPECT_NEAR(Feldwert(u"DRH_Rechnung_BetragOffen"_s).toDouble(), c.Offen, 1e-9);
        EXPECT_EQ(f->ui.E_BetragOffen->text(), c.Feld);
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// Removing the link to the source document: of an invoice whose order was deleted without a
// question; of one whose order exists after the question, on both sides.
TEST_F(DebRechFenster, BeziehungZumAuftragEntfernen)
{
    db().exec(QStringList{
        uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_Kunde_Name2", "DRH_Herkunft_Bereich", "DRH_Herkunft_ID") VALUES (1, 'angelegt', 45000, 'A', 'Auftrag', 77))"_s,
        uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_Kunde_Name2", "DRH_Herkunft_Bereich", "DRH_Herkunft_ID") VALUES (2, 'angelegt', 45000, 'B', 'Auftrag', 78))"_s,
        uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_Kunde_Name2", "DRH_Herkunft_Bereich", "DRH_Herkunft_ID") VALUES (3, 'GEBUCHT', 45000, 'C', 'Auftrag', 78))"_s,
        uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_RechnungsID") VALUES (78, 'ERLEDIGT', 2))"_s});
    const QString Frage =
        u"Möchten Sie die Beziehnung zwischen dem Ursprungs-Auftrag und dieser daraus erzeugten Rechnung löschen?\r\n"
        u"(Beide Datensätze bleiben dabei erhalten, es wird lediglich der Verweis auf den jeweils anderen Datensatz "
        u"entfernt.)"_s;
    TFDebRech* f = Oeffnen();
    const QStringList Pfad{u"Extras"_s, u"Beziehung zwischen Auftrag und Rechnung entfernen"_s};

    // Booked: the item is disabled.
    KopfKlicken(f, 3);
    EXPECT_FALSE(MenueWaehlen(f, Pfad));
    if (QWidget* p = OffenesPopup())
        p->close();

    KopfKlicken(f, 1);
    ASSERT_TRUE(MenueWaehlen(f, Pfad));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(f->ui.E_Herkunft_Nr->text().isEmpty());

    KopfKlicken(f, 2);
    dialoge->answer(ui::DialogButton::Yes);
    ASSERT_TRUE(MenueWaehlen(f, Pfad));
    EXPECT_EQ(Meldungen(), QStringList{Frage});
    EXPECT_EQ(Zeilen(u"SELECT \"DRH_ID\", \"DRH_Herkunft_Bereich\", \"DRH_Herkunft_ID\" FROM DEBRECHHEAD ORDER BY 1"_s),
              (QStringList{u"1|NULL|NULL"_s, u"2|NULL|NULL"_s, u"3|Auftrag|78"_s}));
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_RechnungsID\" FROM AUFTRAG"_s), QStringList{u"NULL"_s});
}

// A new material line keeps the VAT rate the user chose before saving; an untouched one takes
// the standard rate.
TEST_F(DebRechFenster, NeueZeileBehaeltGewaehlteUSt)
{
    Rechnung(1, u"angelegt"_s);
    TFDebRech* f = Oeffnen();
    KopfKlicken(f, 1);
    auto& u = f->ui;
    SeiteKlicken(f, u.TS_DebRechLine);
    const struct {
        const char* Fall;
        QString Wahl;
        QString Gespeichert;
    } Faelle[] = {{"gewählt", u"Ermäßigt"_s, u"Ermäßigt|7"_s}, {"unberührt", {}, u"Normal|19"_s}};
    int Nr = 0;
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        ++Nr;
        Klicken(u.BzeileNeu);
        ASSERT_EQ(f->Positionen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(u.E_Pos_Menge->text(), u"1,00"_s);
        EXPECT_EQ(u.Cob_Pos_USTBezeichnung->currentText(), u"Normal"_s);
        Tippen(u.E_Art_Text1, u"Klingel"_s);
        Tippen(u.E_Pos_Brutto_1Einheit, u"10,70"_s);
        if (!c.Wahl.isEmpty()) {
            Waehlen(u.Cob_Pos_USTBezeichnung, c.Wahl);
            EXPECT_EQ(u.E_Pos_USt_ProzentZahl->text().left(1), u"7"_s);
        }
        Klicken(u.BzeileNeu);
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(Zeilen(u"SELECT \"DRL_USt_Bezeichnung\", \"DRL_USt_ProzentZahl\" FROM DEBRECHLINE WHERE \"DRL_Zeile\" = %1"_s
                             .arg(Nr)),
                  QStringList{c.Gespeichert});
    }
    EXPECT_EQ(u.E_PosTotal_Brutto->text(), u"21,40"_s);
}

// With the user's option "User_DebRech_NettoVerbergen" no net amount is visible: the boxes and
// edits of head, labour and material, and the net columns of the lists.
TEST_F(DebRechFenster, NettoVerbergenZeigtKeinenNettowert)
{
    Rechnung(1, u"angelegt"_s);
    Zeile(1, 1, 2, 11.90);
    Arbeit(1, 1, 50.0);
    for (const bool Verbergen : {false, true}) {
        SCOPED_TRACE(Verbergen);
        GlobConfRecordsErzeugen();
        if (Verbergen)
            EinRecWertSetzen(BereichAktuellerBenutzer, u"User_DebRech_NettoVerbergen"_s, true);
        TFDebRech* f = Oeffnen();
        KopfKlicken(f, 1);
        auto& u = f->ui;
        for (QWidget* w : {static_cast<QWidget*>(u.E_BetragRechung_Netto), static_cast<QWidget*>(u.E_RechnungArbeiten_Netto),
                           static_cast<QWidget*>(u.E_RechnungMaterial_Netto)})
            EXPECT_EQ(w->isVisible(), !Verbergen) << w->objectName().toStdString();
        // The brutto box stays.
        EXPECT_TRUE(u.E_BetragRechung_Brutto->isVisible());
        SeiteKlicken(f, u.TS_DebRechLine);
        EXPECT_EQ(u.E_Pos_Netto_1Einheit->isVisible(), !Verbergen);
        EXPECT_EQ(u.E_Pos_Zeile_Netto->isVisible(), !Verbergen);
        EXPECT_EQ(u.E_PosTotal_Netto->isVisible(), !Verbergen);
        ASSERT_EQ(u.DBG_DebRechLine->model()->rowCount(), 1);
        const int Spalte = u.DBG_DebRechLine->ColIndex(u"DRL_Netto_Zeile"_s);
        ASSERT_GE(Spalte, 0);
        EXPECT_EQ(u.DBG_DebRechLine->Spaltenbreite(Spalte) == 0, Verbergen);
        EXPECT_NE(u.DBG_DebRechLine->Spaltenbreite(u.DBG_DebRechLine->ColIndex(u"DRL_Brutto_Zeile"_s)), 0);
        SeiteKlicken(f, u.TS_Arbeiten);
        EXPECT_EQ(u.E_Arbeiten_Netto->isVisible(), !Verbergen);
        EXPECT_EQ(u.E_ArbeitenTotalNetto->isVisible(), !Verbergen);
        // Cancel shows the boxes again, the net box only without the option.
        SeiteKlicken(f, u.TS_DebRechHead);
        Klicken(u.Bsuchen);
        Klicken(u.Babbrechen);
        EXPECT_EQ(u.E_BetragRechung_Netto->isVisible(), !Verbergen);
        EXPECT_TRUE(u.E_BetragOffen->isVisible());
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'\n').toStdString();
}

// The lists of the menu "Ansicht": the invoices without a responsible employee, those of the
// employee holding a short-dial key, and all of them; finished invoices are left out.
TEST_F(DebRechFenster, ListenNachZustaendigem)
{
    db().exec(QStringList{
        uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (1, 'Rolf'))"_s,
        uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_Kurzwahl") VALUES (1, 'Rolf', 'F7'))"_s});
    const QString Kopf = uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_MitarbeiterZustaendig") VALUES (%1, '%2', 45000, %3))"_s;
    db().exec(QStringList{Kopf.arg(1).arg(u"angelegt"_s).arg(u"NULL"_s), Kopf.arg(2).arg(u"angelegt"_s).arg(u"'Rolf'"_s),
                          Kopf.arg(3).arg(u"GEBUCHT"_s).arg(u"'Rolf'"_s), Kopf.arg(4).arg(u"ERLEDIGT"_s).arg(u"NULL"_s),
                          Kopf.arg(5).arg(u"angelegt"_s).arg(u"'Kai'"_s)});
    TFDebRech* f = Oeffnen();
    const auto IDs = [f] {
        QStringList l;
        data::Dataset* q = f->Kopftabelle().FDQ;
        q->fetchAll();
        for (int i = 0; i < q->recordCount(); ++i)
            l << q->value(i, q->fieldByName(u"DRH_ID"_s)->index()).toString();
        return l;
    };
    const struct {
        QStringList Pfad;
        QStringList Erwartet;
    } Faelle[] = {
        {{u"Ansicht"_s, u"Rechnungen ohne Zuständigen"_s}, {u"1"_s}},
        {{u"Ansicht"_s, u"Rechnungen für Rolf"_s}, {u"2"_s}},
        {{u"Ansicht"_s, u"Alle"_s}, {u"1"_s, u"2"_s, u"5"_s}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Pfad.last().toStdString());
        ASSERT_TRUE(MenueWaehlen(f, c.Pfad));
        EXPECT_EQ(IDs(), c.Erwartet);
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'\n').toStdString();
}

} // namespace
} // namespace korv::test

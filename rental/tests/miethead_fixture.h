// The rental-order window on a database with the whole schema: orders around today in the states
// the lists tell apart, two employees (one holding F5), two price lines (days and hours), two
// objects, three deployment sites in two areas, two contacts, and the settings the window reads.
// Helpers type dates and times and choose list entries as the user does.
#pragma once

#include "shell/tests/fenster_fixture.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "rental/MietheadFenster.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/DateTimePicker.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korv::test {

// Read once at program start and, being inline, shared by all files that include it, so the day
// offsets in the rows and in the tests' expectations count from the same day throughout a run.
inline const int Heute = DatumZuTagNummer(QDate::currentDate());

// A derived fixture calls this SetUp first and then adds its own rows and settings. Tables that
// only the derived fixture fills are its own to empty, because Leeren does not know them.
class MietheadTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        // The IDs below are fixed, so rows left by an earlier test or an aborted run would collide
        // with them or show up in the lists.
        Leeren();
        // Start and destination day share %3, so each order lasts a single day. Only %4 is quoted
        // here; %2 and %6 arrive from Text already quoted or as NULL, and %5 and %7 are bare
        // numbers or NULL. Order 103 becomes (103, 'See', 'GEBUCHT', 'Auftrag', Heute - 5, Heute -
        // 5, 'Czerny', 501, 'Max', 900, Heute - 40).
        const QString Kopf = QStringLiteral(
            R"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Tour_Typ", "MIH_Start_Datum_Zahl", )"
            R"("MIH_Ziel_Datum_Zahl", "MIH_Kunde_Name", "MIH_Kunde_ID", "MIH_Fahrer", "MIH_RECHNUNGSID", "MIH_created_DT") )"
            R"(VALUES (%1, 'See', %2, 'Auftrag', %3, %3, '%4', %5, %6, %7, %8))");
        // Turns a null pointer into SQL NULL and other text into a quoted literal. Quotes inside
        // the text are not doubled, so the table below must do without apostrophes.
        const auto Text = [](const char* t) { return t ? u"'"_s + QString::fromUtf8(t) + u"'"_s : u"NULL"_s; };
        // Only 103 has a customer and an invoice; their IDs, 501 and 900, must match the KONTAKTE
        // and DEBRECHHEAD rows inserted below. Order 105 covers the state NULL.
        const struct {
            int ID;
            const char* Zustand;
            int Start;
            const char* Name;
            // Kept as text although it holds a number, so that nullptr can stand for NULL.
            const char* KundeID;
            const char* Fahrer;
            const char* Rechnung;
        } Auftraege[] = {
            {101, "angelegt", Heute - 3, "Arndt", nullptr, nullptr, nullptr},
            {102, "angelegt", Heute - 30, "Berger", nullptr, nullptr, nullptr},
            {103, "GEBUCHT", Heute - 5, "Czerny", "501", "Max", "900"},
            {104, "ERLEDIGT", Heute + 2, "Dorn", nullptr, nullptr, nullptr},
            {105, nullptr, Heute + 1, "Ebert", nullptr, nullptr, nullptr},
            {106, "angelegt", Heute + 1, "Fink", nullptr, "Max", nullptr},
        };
        QStringList Zeilen;
        for (const auto& a : Auftraege)
            Zeilen << Kopf.arg(a.ID)
                          .arg(Text(a.Zustand))
                          .arg(a.Start)
                          .arg(QString::fromUtf8(a.Name))
                          .arg(a.KundeID ? QString::fromUtf8(a.KundeID) : u"NULL"_s)
                          .arg(Text(a.Fahrer))
                          .arg(a.Rechnung ? QString::fromUtf8(a.Rechnung) : u"NULL"_s)
                          .arg(Heute - 40);
        // Earlier than the oldest order day, Heute - 30, so the price rows start before each of
        // the orders.
        const QString Alt = QString::number(Heute - 400);
        // Employees have no ID of their own here: MAB_Kontakt_ID points to contacts 503 and 504,
        // which is why those two exist. The price details are tied to their price line by its
        // text, so both spellings must agree.
        Zeilen << uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand") VALUES (900, 'GEBUCHT'))"_s
               << uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname") VALUES (501, 'Czerny', 'Carl'))"_s
               << uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Anrede", "KT_Name", "KT_Vorname", "KT_Adresse1", "KT_PLZ", "KT_Ort", "KT_Mobil", "KT_Info")
                      VALUES (502, 'Frau', 'Neumann', 'Eva', 'Seeweg 4', '29221', 'Celle', '0171 2345', 'Stammkundin'))"_s
               << uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (503, 'Max'))"_s
               << uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (504, 'Jo'))"_s
               << uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_Kurzwahl") VALUES (503, 'Max', 'F5'))"_s
               << uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (504, 'Jo'))"_s
               << uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Bereich", "ES_Name") VALUES (1, 'See', 'Laden'))"_s
               << uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Bereich", "ES_Name") VALUES (2, 'See', 'Ufer'))"_s
               << uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Bereich", "ES_Name") VALUES (3, 'Fluss', 'Steg'))"_s
               << uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Platzverbrauch") VALUES (1, 'Trekkingrad', 'TR', 2))"_s
               << uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Platzverbrauch") VALUES (2, 'Kanadier', 'K1', 6))"_s
               << uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_Festpreis") VALUES ('Tagesrad', FALSE))"_s
               << uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_Festpreis") VALUES ('Stundenboot', FALSE))"_s
               << uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum", "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis")
                      VALUES ('Tagesrad', 1, %1, 'Tag', 1, 15))"_s.arg(Alt)
               << uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum", "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis")
                      VALUES ('Stundenboot', 1, %1, 'Stunde', 1, 5))"_s.arg(Alt);
        db().exec(Zeilen);
        // Emptied before the settings are written, so that none from an earlier test remains
        // beside those set here.
        db().exec(u"DELETE FROM CONFIGALL"_s);
        GlobConfRecordsErzeugen();
        // The settings go to the database and are read as the program's start reads them.
        EinstellungsSpeicherEinsetzen();
        // A list setting is one string with its entries separated by CR LF. The orders above use
        // the type Auftrag and, apart from 105, states from the next list.
        Einstellen(u"Basis_Verleih_TourTypen"_s, u"(Anfrage)\r\nAuftrag"_s);
        Einstellen(u"Basis_Verleih_TourZustand"_s, u"angelegt\r\nbestätigt\r\nGEBUCHT\r\nERLEDIGT\r\nSTORNIERT"_s);
        Einstellen(u"Firma_AbkuerzungIntern"_s, u"RV"_s);
        Einstellen(u"Basis_WSA_DSabHeute"_s, u"2 Wochen"_s);
        Einstellen(u"Basis_ZustandGEBUCHTnichtAnbieten"_s, u"false"_s);
    }
    void TearDown() override
    {
        db().exec(u"DELETE FROM CONFIGALL"_s);
        // Einstellen writes through this instance, so a derived TearDown has to change settings
        // before it calls this one.
        EinstellungsZugriff::InstanzSetzen(nullptr);
        GlobConfRecordsErzeugen();
        DatenfensterTest::TearDown();
        // Runs after the base TearDown, so db() must still be usable at that point.
        Leeren();
    }
    static void Leeren()
    {
        // Rows that refer to others go first: lines before orders, orders before invoices and
        // contacts, employees before contacts, price details before price lines.
        db().exec(QStringList{u"DELETE FROM MIETLINE"_s, u"DELETE FROM MIETHEAD"_s, u"DELETE FROM DEBRECHHEAD"_s,
                              u"DELETE FROM MITARBEITER"_s, u"DELETE FROM KONTAKTE"_s, u"DELETE FROM EINSATZSTELLEN"_s,
                              u"DELETE FROM MIETOBJEKT"_s, u"DELETE FROM MIETPREISLINIENDETAILS"_s,
                              u"DELETE FROM MIETPREISLINIEN"_s});
    }
    void Einstellen(const QString& Key, const QString& Wert)
    {
        EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, Key, Wert);
        // Reads the global settings again after each write; without it the new value would stand
        // in the store while the globals kept the old one.
        GlobaleConfigsLesen();
    }

    TFmiethead* Oeffnen() { return Gezeigt(TFmiethead::Fensterzeigen(false)); }

    // The order numbers the list shows, in its order.
    static QList<int> Liste(TFmiethead* f)
    {
        QList<int> l;
        data::Dataset* q = f->Kopfzeilen().FDQ;
        // Fetches the remaining rows first, so that the count bounding the loop covers the whole
        // result.
        q->fetchAll();
        const int i = q->fieldByName(u"MIH_ID"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            l << q->value(r, i).toInt();
        // The result is ascending by order number whatever the row order in the window, so
        // expected lists must be written ascending too.
        std::sort(l.begin(), l.end());
        return l;
    }

    // Types the day into the picker as the user does and leaves it with Tab.
    static void DatumTippen(ui::DateTimePicker* p, int Tag)
    {
        p->setFocus();
        // With the old date selected, the typed one replaces it instead of mixing with it.
        p->selectAll();
        QTest::keyClicks(p, TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s));
        QTest::keyClick(p, Qt::Key_Tab);
    }
    // Types the time into the combo's edit and leaves it with Tab.
    static void ZeitTippen(QComboBox* b, const QString& Zeit)
    {
        // Needs an editable combo, since lineEdit() is null for any other.
        Tippen(b->lineEdit(), Zeit);
        QTest::keyClick(b->lineEdit(), Qt::Key_Tab);
    }
    // Chooses the entry of a drop-down list with the keyboard: the list focused, Home, then Down
    // until the entry is current.
    static void Waehlen(QComboBox* b, const QString& Eintrag)
    {
        // The match is on the whole text, and -1 means the entry is missing.
        const int Ziel = b->findText(Eintrag, Qt::MatchExactly);
        QStringList Alle;
        for (int i = 0; i < b->count(); ++i)
            Alle << b->itemText(i);
        // A failed ASSERT leaves only this helper: the test is marked as failed but its next
        // statement still runs. The message lists the entries that were there.
        ASSERT_GE(Ziel, 0) << Eintrag.toStdString() << " in " << Alle.join(u"|"_s).toStdString();
        b->setFocus();
        // An editable combo takes the text by typing, and Tab leaves the field. The resulting text
        // is not checked on this path, so a test that depends on it compares currentText itself.
        if (b->isEditable()) {
            Tippen(b->lineEdit(), Eintrag);
            QTest::keyClick(b->lineEdit(), Qt::Key_Tab);
            return;
        }
        // Home goes to entry 0, so Ziel presses of Down end on the entry: for index 2, Home and
        // two Downs. The entries in between become current on the way, and handlers of the change
        // run for them as well.
        QTest::keyClick(b, Qt::Key_Home);
        for (int i = 0; i < Ziel; ++i)
            QTest::keyClick(b, Qt::Key_Down);
        // Catches a selection that ended elsewhere, for instance because a handler changed it on
        // the way.
        ASSERT_EQ(b->currentText(), Eintrag);
    }
};

} // namespace korv::test

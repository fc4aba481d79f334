// The head editing of orders and quotes on a real database with the settings a shop has for new
// documents (hourly rate and its VAT, states with the booked one, priorities and tasks); the
// windows are worked through their widgets.
#pragma once

#include "documents/tests/auftrag_fenster_fixture.h"

#include "database/tests/query_rows.h"
// Its printers make the texts of failure messages readable.
#include "documents/tests/debrech_fixture.h"
#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "platform/ui/DateTimePicker.h"
#include "tests/support/Bedienung.h"
#include "tests/support/Eintippen.h"

#include <QTabBar>

namespace korv::test {

class WerkstattkopfTest : public WerkstattbelegTest {
protected:
    void SetUp() override
    {
        WerkstattbelegTest::SetUp();
        db().exec(QStringList{u"DELETE FROM WSOBJEKTE"_s, u"DELETE FROM KONTAKTE"_s, u"DELETE FROM ARTINIAUFTRAG"_s});
        StundensatzEinstellen(60, u"voll"_s);
        Schalten(u"Basis_ZustandGEBUCHTnichtAnbieten"_s, false);
        Einstellen({{u"Basis_WSA_Zustand"_s, u"angelegt\r\nIn Arbeit\r\nGEBUCHT"_s},
                    {u"Basis_WSA_Zustand_Standard"_s, u"angelegt"_s},
                    {u"Basis_Prioritaeten"_s, u"hoch\r\nniedrig"_s},
                    {u"Basis_Prioritaet_Standard"_s, u"hoch"_s},
                    {u"Basis_WSA_Standardaufgaben"_s, u"Teile bestellen"_s}});
    }
    void TearDown() override
    {
        db().exec(QStringList{u"DELETE FROM WSOBJEKTE"_s, u"DELETE FROM KONTAKTE"_s, u"DELETE FROM ARTINIAUFTRAG"_s});
        WerkstattbelegTest::TearDown();
    }
    // An order of a customer with a name and a phone, so that only the rule under test can refuse it.
    static void KundenAuftrag(int ID, const QString& Zustand, qint64 Termin, const QString& Extra = {}, const QString& Wert = {})
    {
        db().exec(uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Prio", "WSA_Kunde_Name", "WSA_Kunde_Mobil",
            "WSA_BasisStundenlohnBrutto", "WSA_ErledigenBis_DT"%4) VALUES (%1, '%2', 'hoch', 'Arnold', '0171 1', 60, %3%5))"_s
                      .arg(ID)
                      .arg(Zustand)
                      .arg(Termin)
                      .arg(Extra.isEmpty() ? QString() : u", "_s + Extra, Wert.isEmpty() ? QString() : u", "_s + Wert));
    }
    // A yes/no setting, stored as such and read as the program's start does.
    static void Schalten(const QString& Key, bool An)
    {
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, Key, An, Tdatentyp::b, false));
        GlobaleConfigsLesen();
    }
    static QStringList Zeilen(const QString& SQL) { return queryRows(db().connection(), SQL); }
    static QDate Tag(qint64 VonHeute) { return QDate::currentDate().addDays(VonHeute); }

    // The day typed into the due-date picker as a person types it, the old text gone first.
    static void TerminTippen(ui::DateTimePicker* p, const QDate& d)
    {
        p->setFocus();
        QTest::keyClick(p, Qt::Key_A, Qt::ControlModifier);
        TextEintippen(p, d.toString(u"dd.MM.yyyy"_s));
    }
    TF_Auftrag* Auftraege() { return Gezeigt(TF_Auftrag::Fensterzeigen(false)); }
    // "Neu" as the user presses it: an empty list opens in search entry, which is left first.
    static void NeuKlicken(TF_Auftrag* f)
    {
        if (f->Kopf().AQ == AQ_Suchen)
            Klicken(f->ui.Babbrechen);
        Klicken(f->ui.Bneu);
    }
    // A new order begun, with a customer's name and one phone typed.
    static void NeuMitKunde(TF_Auftrag* f, const QString& Name, QLineEdit* Telefon, const QString& Nummer)
    {
        NeuKlicken(f);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
        Tippen(f->ui.E_Kontaktname, Name);
        Tippen(Telefon, Nummer);
    }
    static void AuftragKlicken(TF_Auftrag* f, int ID)
    {
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, QString::number(ID));
    }
};

} // namespace korv::test

// The order and quote windows on a real database with VAT rates, employees, orders and quotes
// with labour and material lines; the windows are worked through their widgets.
#pragma once

#include "shell/tests/fenster_fixture.h"

#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "database/settings/Zustandsfarben.h"

#include <QDate>

namespace korv::test {

using namespace Qt::StringLiterals;

// Gives each test an empty set of orders, quotes, VAT rates and settings, with three VAT rates put
// back, and removes it all again afterwards. Tests first store settings with Einstellen or
// StundensatzEinstellen and insert rows with Auftrag, Arbeit and Material, joined by the order
// number, then read a list back through Zelle. The inserts go straight to the database, so a
// window has to load after them to show them.
class WerkstattbelegTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        Leeren();
        // UST_Prozent holds hundredths of a percent, 1900 for 19 %, while the order and material
        // rows below carry the plain 19. The rate starting on day 99999 lies far beyond Heute(),
        // so it is stored but not yet in force.
        db().exec(QStringList{
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', 40000, 1900, TRUE))"_s,
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent") VALUES ('ermäßigt', 40000, 700))"_s,
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent") VALUES ('künftig', 99999, 2500))"_s});
        // Leeren has emptied CONFIGALL, but a binding keeps the value of a deleted row; making the
        // bindings anew stops settings of an earlier test from showing through.
        GlobConfRecordsErzeugen();
        EinstellungsSpeicherEinsetzen();
    }
    void TearDown() override
    {
        // These lists live outside the database, so Leeren does not reach them.
        Zustandsfarben().PrioFarbenListe.clear();
        Zustandsfarben().FarbListe.clear();
        Leeren();
        EinstellungsZugriff::InstanzSetzen(nullptr);
        GlobConfRecordsErzeugen();
        // The base comes last because the steps before it still use db().
        DatenfensterTest::TearDown();
    }
    static void Leeren()
    {
        // Labour and material lines go before their order or quote, so none is left without its
        // head.
        db().exec(QStringList{u"DELETE FROM AUFTRAGARBEITEN"_s, u"DELETE FROM AUFTRAGMATERIAL"_s,
                              u"DELETE FROM AUFTRAG"_s, u"DELETE FROM ANGEBOTARBEITEN"_s,
                              u"DELETE FROM ANGEBOTMATERIAL"_s, u"DELETE FROM ANGEBOT"_s,
                              u"DELETE FROM UMSATZSTEUER"_s, u"DELETE FROM CONFIGALL"_s});
    }
    // Stores global settings and reads them as the program's start does.
    static void Einstellen(const QList<std::pair<QString, QString>>& Werte)
    {
        for (const auto& [Key, Wert] : Werte)
            ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, Key, Wert, Tdatentyp::s, false));
        // Rows written to CONFIGALL take effect in the global settings only with this read.
        GlobaleConfigsLesen();
    }
    // The hourly rate of new documents (a money setting, kept in hundredths) and its VAT name.
    static void StundensatzEinstellen(double Betrag, const QString& UStName)
    {
        // The amount is written first, since the read at the end of Einstellen then picks up both
        // settings.
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_WSA_StundensatzBetrag"_s, Betrag, Tdatentyp::r, false));
        Einstellen({{u"Basis_WSA_StundensatzUSTBezeichnung"_s, UStName}});
    }
    // Today as a day number counted from 30 December 1899, so 1 January 1900 is 2; suits
    // ErledigenBis.
    static qint64 Heute() { return QDate(1899, 12, 30).daysTo(QDate::currentDate()); }

    // An order with its rate and labour VAT.
    static void Auftrag(int ID, const QString& Name, double Stundenlohn, const QString& Zustand = u"angelegt"_s,
                        qint64 ErledigenBis = 0)
    {
        // Texts are placed between quotes as they are, so they must not contain an apostrophe.
        // Without ErledigenBis the column gets 0, not NULL.
        db().exec(uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Prio", "WSA_Kunde_Name",
            "WSA_BasisStundenlohnBrutto", "WSA_Arbeiten_UStProzent", "WSA_ErledigenBis_DT")
            VALUES (%1, '%2', 'hoch', '%3', %4, 19, %5))"_s
                      .arg(ID)
                      .arg(Zustand, Name)
                      .arg(Stundenlohn)
                      .arg(ErledigenBis));
    }
    static void Arbeit(int Auftrag, int Zeile, const QString& Text, int Sekunden, const QString& Hebesatz = u"NULL"_s,
                       const QString& Festpreis = u"NULL"_s)
    {
        // Hebesatz and Festpreis stand unquoted, so the default becomes a real SQL NULL and a
        // number needs a decimal point. Half an hour is 1800 Sekunden.
        db().exec(uR"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden",
            "WSAA_Hebesatz", "WSAA_Festpreis") VALUES (%1, %2, '%3', %4, %5, %6))"_s
                      .arg(Auftrag)
                      .arg(Zeile)
                      .arg(Text)
                      .arg(Sekunden)
                      .arg(Hebesatz, Festpreis));
    }
    static void Material(int Auftrag, int Zeile, const QString& Text, double Menge, double Brutto1,
                         const QString& Aufpreis = u"NULL"_s, const QString& Typ = u"Stück"_s)
    {
        // Typ fills the quoted %6 and Aufpreis the unquoted %7, the reverse of their parameter
        // order.
        db().exec(uR"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Text1", "WSAM_Menge",
            "WSAM_Einheit", "WSAM_USt_Bezeichnung", "WSAM_USt_USt_ProzentZahl", "WSAM_Brutto_1Einheit",
            "WSAM_AufpreisTyp", "WSAM_Brutto_Aufpreis") VALUES (%1, %2, '%3', %4, 'Stück', 'voll', 19, %5, '%6', %7))"_s
                      .arg(Auftrag)
                      .arg(Zeile)
                      .arg(Text)
                      .arg(Menge)
                      .arg(Brutto1)
                      .arg(Typ, Aufpreis));
    }
    // The text the cell of the row of that order shows in the list.
    static QString Zelle(TDBGrid_plus* g, int ID, const QString& Feld)
    {
        data::Dataset* q = g->FDQ();
        // Loads the remaining rows first, so that the search covers the whole list.
        q->fetchAll();
        // The key is the list's first column.
        const int IDFeld = 0;
        for (int i = 0; i < q->recordCount(); ++i)
            if (q->value(i, IDFeld).toInt() == ID)
                return g->model()->index(i, g->ColIndex(Feld)).data().toString();
        // A missing row fails the test without stopping it; the caller goes on with an empty text.
        ADD_FAILURE() << "keine Zeile " << ID;
        return {};
    }
};

} // namespace korv::test

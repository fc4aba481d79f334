// The dictionary's builder (messages, capacity, rebuilding) and the routines that belong to it:
// table display names, fields referring to a key, the start-date field.
#include "core/Datenfelder.h"
#include "tests/support/TextAusgabe.h"
#include "platform/dialog/DialogService.h"

#include <gtest/gtest.h>

using namespace korv;

namespace {

// Rebuilds the shipped dictionary around each test and reads the builder's messages from the
// dialog service.
class DatenfelderErzeuger : public ::testing::Test {
protected:
    // The dictionary is global, and tests here append entries to it, so each test starts from a
    // fresh build.
    void SetUp() override { FeldRecordsErzeugen(); }
    // Building again afterwards removes the ZZZ entries, so that other tests in the same process
    // do not find them.
    void TearDown() override { FeldRecordsErzeugen(); }

    // The messages shown since the last call, as information boxes.
    QStringList Meldungen()
    {
        // Reading empties the log, so a call whose result is ignored serves to discard earlier
        // messages before the step under test.
        QStringList Texte;
        for (const ui::DialogQuestion& q : Dialoge.asked()) {
            EXPECT_EQ(q.kind, ui::DialogKind::Information);
            Texte << q.text;
        }
        Dialoge.clear();
        return Texte;
    }

    // As a member it exists before SetUp runs and until after TearDown, so both builds fall within
    // its lifetime.
    ui::ScriptedDialogs Dialoge;
};

} // namespace

TEST_F(DatenfelderErzeuger, ShippedDictionaryGivesNoMessage)
{
    FeldRecordsErzeugen();
    EXPECT_EQ(Meldungen(), QStringList());
}

TEST_F(DatenfelderErzeuger, BuildingTwiceGivesTheSameDictionary)
{
    // This has to be a copy: a reference would show the rebuilt slot and compare it with itself.
    const TFeldRec Letztes = FeldRecs[964];
    FeldRecordsErzeugen();
    // A build that appended instead of starting over would raise the 964 fields and the 22
    // renames.
    EXPECT_EQ(FeldRecAnzahl, 964);
    EXPECT_EQ(FeldRecsGeaendert.size(), 22);
    EXPECT_EQ(FeldRecs[964].FeldName, Letztes.FeldName);
    EXPECT_TRUE(FeldRecs[965].FeldName.isEmpty());
}

// A bad name is reported and the entry is added all the same.
TEST_F(DatenfelderErzeuger, BadFieldNamesAreReportedAndStillAdded)
{
    struct Fall {
        QString FeldName;
        QString Meldung; // empty: no message
    };
    // The prefix "ZZZ_" has 4 characters, so 26 more give exactly the permitted 30 and 27 more
    // give 31, the first length that is reported.
    const QString Name30 = "ZZZ_" + QString(26, 'a');
    const QString Name31 = "ZZZ_" + QString(27, 'a');
    const Fall Faelle[] = {
        {Name30, ""},
        {Name31, '"' + Name31 + "\" Name des Tabellenfeldes zu lang. (Max. 30 Zeichen)"},
        {"ZZZ_mit Blank", "\"ZZZ_mit Blank\" Leerzeichen im Feldnamen darf nicht sein!)"},
    };
    TFeldRecErzeuger e;
    // The table is set once and goes into each entry added afterwards, which the check on Tabelle
    // below confirms.
    e.TabelleSetzen("ZZZTEST");
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.FeldName.toStdString());
        // Drops what earlier rounds left, so that the messages read below belong to this entry
        // alone.
        Meldungen();
        const int Vorher = FeldRecAnzahl;
        // The return value tells whether the entry was stored, not whether its name was good; it
        // is true for the bad names too and false only in the test of the full dictionary.
        EXPECT_TRUE(e.FeldRecHinzufuegen({.FeldName = f.FeldName, .AnzeigeName = "Probe", .Feldlaenge = 10}));
        EXPECT_EQ(FeldRecAnzahl, Vorher + 1);
        EXPECT_EQ(FeldRecs[FeldRecAnzahl].FeldName, f.FeldName);
        EXPECT_EQ(FeldRecs[FeldRecAnzahl].Tabelle, "ZZZTEST");
        if (f.Meldung.isEmpty())
            EXPECT_EQ(Meldungen(), QStringList());
        else
            EXPECT_EQ(Meldungen(), QStringList{f.Meldung});
    }

    // A name both too long and holding a blank gets both messages.
    Meldungen();
    // The name has 5 + 30 = 35 characters and a blank after the underscore, so one check must not
    // end the other.
    e.FeldRecHinzufuegen({.FeldName = "ZZZ_ " + QString(30, 'b'), .Datentyp = Tdatentyp::i});
    EXPECT_EQ(Meldungen().size(), 2);
}

TEST_F(DatenfelderErzeuger, DisplayOnlyKindsSetTheirFlags)
{
    TFeldRecErzeuger e;
    e.TabelleSetzen("ZZZTEST");
    // NurAnzeige sets NurZurAnzeige alone, and the required flag given with it is kept.
    e.FeldRecHinzufuegen({.FeldName = "ZZZ_A", .AnzeigeName = "A", .Datentyp = Tdatentyp::dt, .AngabeNotwendig = true,
                          .NurAnzeige = true});
    // NurAnzeigeSuchbar sets both NurZurAnzeige and SucheMoeglich, without touching the key or the
    // reference.
    e.FeldRecHinzufuegen({.FeldName = "ZZZ_B", .AnzeigeName = "B", .Datentyp = Tdatentyp::i, .PrimaryKey = true,
                          .ForeignKeyTo = "KT_ID", .NurAnzeigeSuchbar = true});
    // Slots count from 1, so FeldRecAnzahl is itself the index of the newest entry and the one
    // before it is the first of the two added here.
    const TFeldRec& a = FeldRecs[FeldRecAnzahl - 1];
    const TFeldRec& b = FeldRecs[FeldRecAnzahl];
    EXPECT_TRUE(a.NurZurAnzeige);
    EXPECT_FALSE(a.SucheMoeglich);
    EXPECT_TRUE(a.AngabeNotwendig);
    EXPECT_TRUE(b.NurZurAnzeige);
    EXPECT_TRUE(b.SucheMoeglich);
    EXPECT_TRUE(b.PrimaryKey);
    EXPECT_EQ(b.ForeignKeyTo, "KT_ID");
}

// The array has room for 1200 fields; more are refused with a message instead of being
// written past its end.
TEST_F(DatenfelderErzeuger, FullDictionaryRefusesFurtherFields)
{
    TFeldRecErzeuger e;
    e.TabelleSetzen("ZZZTEST");
    // Slot 0 holds no field, so the last usable index is FeldRecsSlots - 1. The assertion also
    // ends the loop: after a refusal the count would stand still and the condition would stay
    // true.
    while (FeldRecAnzahl < FeldRecsSlots - 1)
        ASSERT_TRUE(e.FeldRecHinzufuegen({.FeldName = QString("ZZZ_%1").arg(FeldRecAnzahl), .Datentyp = Tdatentyp::i}));
    EXPECT_EQ(FeldRecAnzahl, 1200);
    EXPECT_EQ(Meldungen(), QStringList());

    EXPECT_FALSE(e.FeldRecHinzufuegen({.FeldName = "ZZZ_Zuviel", .Datentyp = Tdatentyp::i}));
    EXPECT_EQ(FeldRecAnzahl, 1200);
    EXPECT_EQ(Meldungen(),
              QStringList{"\"ZZZ_Zuviel\" Datenfeld-Verzeichnis voll. (Max. 1200 Felder)"});
    // Names are made from the count before adding, so slot 965 got "ZZZ_964" and slot 1200 got
    // "ZZZ_1199". Finding it still there shows that the refused entry did not overwrite the last
    // slot.
    EXPECT_EQ(FeldRecs[1200].FeldName, "ZZZ_1199");
    // The shipped entries stay as they were.
    EXPECT_EQ(FeldRecs[964].FeldName, "ZPL_WSanteilProzent");
}

TEST_F(DatenfelderErzeuger, TableDisplayNames)
{
    // Names are matched trimmed and without regard to case. A table with no display name comes
    // back exactly as passed, so " artikel " keeps its blanks and its case.
    const std::pair<QString, QString> Faelle[] = {
        {"KONTAKTE", "Fenster: Kontakte"},
        {" kontakte", "Fenster: Kontakte"},
        {"Kontakte\t ", "Fenster: Kontakte"},
        // Every character up to U+0020 is trimmed, a no-break space is not.
        {QString(QChar(0x01)) + "KONTAKTE", "Fenster: Kontakte"},
        {QString(QChar(0xA0)) + "KONTAKTE", QString(QChar(0xA0)) + "KONTAKTE"},
        {"PARTNER", "Fenster: Kontakte, Register:Partner"},
        {"MIETLINE", "Fenster: Mietauftrag, Register:Objekte"},
        {"AUFTRAG", "Fenster: Aufträge"},
        {"MIETOBJEKTZUSATZPL", "Fenster: Mietobjekte, Register:Preislinien für Standard-Touren"},
        {"MIETPREISLINIENAUFPREISORT", "Fenster: Mietpreislinien, Register:Aufpreis Ort"},
        {"PREISSCHILD", "Fenster: Schilder/Etiketten"},
        {"WSOBJEKTE", "Fenster: Objekte"},
        {"ARTIKEL", "ARTIKEL"},
        {" artikel ", " artikel "},
        {"", ""},
    };
    for (const auto& [Tabelle, Erwartet] : Faelle)
        EXPECT_EQ(TabellenAnzeigeName(Tabelle), Erwartet) << Tabelle.toStdString();
}

TEST_F(DatenfelderErzeuger, FieldsReferringToAKey)
{
    struct Fall {
        QString KeyFeld;
        QStringList Erwartet;
    };
    // The argument is a key field and not a table, which is why "MITARBEITER" finds nothing. The
    // referring fields come in dictionary order, and a key that no field refers to leaves the list
    // empty.
    const Fall Faelle[] = {
        {"MAB_Kurzname",
         {"ANG_Annehmer", "ANG_MitarbeiterZustaendig", "WSA_Annehmer", "WSA_MitarbeiterZustaendig",
          "WSA_Berechner", "DRH_MitarbeiterZustaendig", "DLG_Mitarbeiter", "FRT_Fahrer",
          "FZGT_Fahrer", "KTA_MitarbeiterZustaendig", "MIH_Ansprechpartner", "MIH_Fahrer",
          "MIH_Guide", "TG_MitarbeiterZustaendig", "TG_Ansprechpartner"}},
        {" es_name ", {"FRT_Startort", "FRT_ZielOrt", "MIH_Start_Ort", "MIH_Ziel_Ort"}},
        {"FZG_KurzBezeichnung",
         {"FRT_FahrzeugSelbstFahrend", "FRT_FahrzeugTrailer", "FZGT_Fahrzeug", "MIH_Fahrzeug_Zug",
          "MIH_Fahrzeug_Trailer"}},
        {"MITARBEITER", {}},
        {"KT_Name", {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.KeyFeld.toStdString());
        // A new list for each case, because the function appends to what it is given.
        QStringList Liste;
        FeldnamenDerTabelle(f.KeyFeld, Liste);
        EXPECT_EQ(Liste, f.Erwartet);
    }

    // The list is added to, not replaced.
    QStringList Liste{"schon da"};
    FeldnamenDerTabelle("ES_Name", Liste);
    // The entry already present plus the four fields that refer to ES_Name.
    EXPECT_EQ(Liste.size(), 5);
    EXPECT_EQ(Liste.first(), "schon da");
}

TEST_F(DatenfelderErzeuger, StartDateFieldOnlyForRentalOrders)
{
    // The table name is matched trimmed and without regard to case; any other table in these
    // cases, and an empty name, gives an empty field name.
    EXPECT_EQ(StartDatumFeld("MIETHEAD"), "MIH_Start_Datum_Zahl");
    EXPECT_EQ(StartDatumFeld(" miethead "), "MIH_Start_Datum_Zahl");
    EXPECT_EQ(StartDatumFeld("AUFTRAG"), "");
    EXPECT_EQ(StartDatumFeld(""), "");
}

// Lookups over the data dictionary: by field, by table, the audit fields, the renames and the
// captions of a field list, with the edge cases of comparing and walking the slots.
#include "database/sql/Datenfeldabfragen.h"

#include <gtest/gtest.h>

using namespace korv;

namespace {

class Datenfeldabfragen : public ::testing::Test {
protected:
    void SetUp() override { FeldRecordsErzeugen(); }
    // Some cases empty the dictionary; later tests find it whole again.
    void TearDown() override { FeldRecordsErzeugen(); }
};

std::string SText(const QString& Text)
{
    return Text.toStdString();
}

} // namespace

TEST_F(Datenfeldabfragen, LookupsByFieldName)
{
    struct Fall {
        QString Feld;
        QString Tabelle;
        QString ForeignKey;
        Tdatentyp Typ;
        int Laenge;
        bool Key, Boolean, Text;
    };
    const Fall Faelle[] = {
        {"KT_Name", "KONTAKTE", "", Tdatentyp::s, 80, false, false, true},
        {"  kt_name\t", "KONTAKTE", "", Tdatentyp::s, 80, false, false, true},
        {QString(QChar(0x1F)) + "KT_Name", "KONTAKTE", "", Tdatentyp::s, 80, false, false, true},
        {QString(QChar(0xA0)) + "KT_Name", "", "", Tdatentyp::x, 0, false, false, true},
        {"KT_ID", "KONTAKTE", "", Tdatentyp::i, 0, true, false, false},
        {"DRL_USt_Bezeichnung", "DEBRECHLINE", "UST_Bezeichnung", Tdatentyp::s, 20, false, false, true},
        {"UST_Standard", "UMSATZSTEUER", "", Tdatentyp::b, 0, false, true, false},
        {"ARTVK_Zeile", "ARTIKELVK", "", Tdatentyp::i, 0, true, false, false},
        {"BLD_Bild", "BILDER", "", Tdatentyp::bl, 0, false, false, false},
        // The name that two tables share belongs to the earlier one.
        {"MPLaufpreis_LastChange_DT", "MIETPREISLINIENDETAILS", "", Tdatentyp::dt, 0, false, false, false},
        // Undefined: empty answers, type x, and "text" since the empty entry has type s.
        {"KT_Gibtsnicht", "", "", Tdatentyp::x, 0, false, false, true},
        {"", "", "", Tdatentyp::x, 0, false, false, true},
        {"KONTAKTE", "", "", Tdatentyp::x, 0, false, false, true},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(SText(f.Feld));
        EXPECT_EQ(SText(TabelleZuFeld(f.Feld)), SText(f.Tabelle));
        EXPECT_EQ(SText(ForeignKeyZuFeld(f.Feld)), SText(f.ForeignKey));
        EXPECT_EQ(DatentypZuFeld(f.Feld), f.Typ);
        EXPECT_EQ(FeldlaengeZuFeld(f.Feld), f.Laenge);
        EXPECT_EQ(IstPrimaryKey(f.Feld), f.Key);
        EXPECT_EQ(IstBooleanFeld(f.Feld), f.Boolean);
        EXPECT_EQ(IstTextFeld(f.Feld), f.Text);
        const TFeldRec r = FeldRecZuFeld(f.Feld);
        EXPECT_EQ(SText(r.Tabelle), SText(f.Tabelle));
        if (f.Tabelle.isEmpty()) {
            EXPECT_TRUE(r.FeldName.isEmpty());
            EXPECT_EQ(r.Datentyp, Tdatentyp::s);
            EXPECT_EQ(r.Feldlaenge, 0);
        }
    }
}

// The caption lookup compares lower-cased but does not trim.
TEST_F(Datenfeldabfragen, CaptionOfAField)
{
    const std::pair<QString, QString> Faelle[] = {
        {"KT_Name", "Name"},
        {"kt_name", "Name"},
        {" KT_Name", "?"},
        {"KT_Gibtsnicht", "?"},
        {"CA_Key", ""}, // defined, without caption
        {"USR_Aendern", "Ändern"},
    };
    for (const auto& [Feld, Erwartet] : Faelle)
        EXPECT_EQ(SText(AnzeigeNameZuFeld(Feld)), SText(Erwartet)) << SText(Feld);
}

TEST_F(Datenfeldabfragen, TablesAndTheirFields)
{
    EXPECT_TRUE(TabelleIstDefiniert("KONTAKTE"));
    EXPECT_TRUE(TabelleIstDefiniert(" kontakte "));
    EXPECT_FALSE(TabelleIstDefiniert("WSAUFTRAG"));
    EXPECT_FALSE(TabelleIstDefiniert(""));

    // The table is compared trimmed and case-free, the field exactly.
    EXPECT_TRUE(FeldInTabelleDefiniert("KONTAKTE", "KT_Name"));
    EXPECT_TRUE(FeldInTabelleDefiniert("kontakte", "KT_Name"));
    EXPECT_FALSE(FeldInTabelleDefiniert("KONTAKTE", "kt_name"));
    EXPECT_FALSE(FeldInTabelleDefiniert("KONTAKTE", " KT_Name"));
    EXPECT_FALSE(FeldInTabelleDefiniert("ARTIKEL", "KT_Name"));

    QStringList Felder{"alt"};
    FelderDerTabelle("KASSELINE", Felder);
    EXPECT_EQ(Felder, QStringList({"KSL_Head_Nr", "KSL_Zeile"}));
    FelderDerTabelle("MIETHEAD", Felder);
    EXPECT_EQ(Felder.size(), 73);
    EXPECT_EQ(SText(Felder.first()), "MIH_ID");
    FelderDerTabelle("GIBTSNICHT", Felder);
    EXPECT_TRUE(Felder.isEmpty());

    QString f1 = "x", f2 = "x", f3 = "x", f4 = "x", f5 = "x";
    ErsteFuenfFelderDerTabelle("KASSELINE", f1, f2, f3, f4, f5);
    EXPECT_EQ(QStringList({f1, f2, f3, f4, f5}), QStringList({"KSL_Head_Nr", "KSL_Zeile", "", "", ""}));
    ErsteFuenfFelderDerTabelle("BENUTZERRECHTE", f1, f2, f3, f4, f5);
    EXPECT_EQ(QStringList({f1, f2, f3, f4, f5}),
              QStringList({"USR_User", "USR_Bereich", "USR_Sehen", "USR_NeuAnlegen", "USR_Aendern"}));
    ErsteFuenfFelderDerTabelle("", f1, f2, f3, f4, f5);
    EXPECT_EQ(QStringList({f1, f2, f3, f4, f5}), QStringList({"", "", "", "", ""}));
}

TEST_F(Datenfeldabfragen, KeyFieldsOfATable)
{
    struct Fall {
        QString Tabelle;
        QStringList Keys;
    };
    const Fall Faelle[] = {
        {"ARTIKELVK", {"ARTVK_ID", "ARTVK_Zeile"}},
        {"POSTLEITZAHLEN", {"PLZ_PLz", "PLZ_Ort"}},
        {"CONFIGUSER", {"CU_User", "CU_Computer", "CU_Key"}},
        {"fahrzeug", {"FZG_KurzBezeichnung"}},
        {"GIBTSNICHT", {}},
        {"", {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(SText(f.Tabelle));
        QStringList Keys{"alt"};
        PrimKeyFelderDerTabelle(f.Tabelle, Keys);
        EXPECT_EQ(Keys, f.Keys);

        QString Key = "unverändert";
        PrimKeyFeldDerTabelle(f.Tabelle, Key);
        EXPECT_EQ(SText(Key), f.Keys.isEmpty() ? SText("unverändert") : SText(f.Keys.first()));
    }
}

TEST_F(Datenfeldabfragen, FieldByCaption)
{
    EXPECT_EQ(SText(FeldZuAnzeigeName("KONTAKTE", "Name")), "KT_Name");
    EXPECT_EQ(SText(FeldZuAnzeigeName(" kontakte", " name ")), "KT_Name");
    EXPECT_EQ(SText(FeldZuAnzeigeName("AUFTRAG", "Zustand")), "WSA_Zustand");
    EXPECT_EQ(SText(FeldZuAnzeigeName("KONTAKTE", "Gibtsnicht")), "?");
    EXPECT_EQ(SText(FeldZuAnzeigeName("GIBTSNICHT", "Name")), "?");
}

TEST_F(Datenfeldabfragen, AuditFieldsOfATable)
{
    struct Fall {
        QString Tabelle;
        QString CreatedUser, CreatedDT, LastChangeUser, LastChangeDT;
    };
    const Fall Faelle[] = {
        {"KONTAKTE", "KT_created_User", "KT_created_DT", "KT_LastChange_User", "KT_LastChange_DT"},
        {"kontakte", "KT_created_User", "KT_created_DT", "KT_LastChange_User", "KT_LastChange_DT"},
        {"UMSATZSTEUER", "USt_created_User", "USt_created_DT", "USt_LastChange_User", "USt_LastChange_DT"},
        {"CONFIGUSER", "", "", "", "CU_LastChange_DT"},
        {"MIETPREISLINIENAUFPREISORT", "", "", "MPLaufpreis_LastChange_User", "MPLaufpreis_LastChange_DT"},
        // Compared lower-cased, not trimmed.
        {" KONTAKTE", "", "", "", ""},
        {"BLOBDIV", "", "", "", ""},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(SText(f.Tabelle));
        EXPECT_EQ(SText(FeldnameCreatedUser(f.Tabelle)), SText(f.CreatedUser));
        EXPECT_EQ(SText(FeldnameCreatedDT(f.Tabelle)), SText(f.CreatedDT));
        EXPECT_EQ(SText(FeldnameLastChangeUser(f.Tabelle)), SText(f.LastChangeUser));
        EXPECT_EQ(SText(FeldnameLastChangeDT(f.Tabelle)), SText(f.LastChangeDT));
    }
}

TEST_F(Datenfeldabfragen, ListOfTablesStartsWithTheEmptyName)
{
    QStringList Tabellen{"alt"};
    TabellenListe(Tabellen);
    ASSERT_EQ(Tabellen.size(), 69);
    EXPECT_EQ(SText(Tabellen[0]), "");
    EXPECT_EQ(SText(Tabellen[1]), "ARTIKELGRUPPEN");
    EXPECT_EQ(SText(Tabellen[6]), "ANGEBOT");
    EXPECT_EQ(SText(Tabellen[68]), "ZEITPLANUNG");
    EXPECT_EQ(Tabellen.removeDuplicates(), 0);
}

TEST_F(Datenfeldabfragen, RenamedTablesAndFields)
{
    QStringList Liste{"alt"};
    EXPECT_TRUE(TabellenUmbenennungenListe(Liste));
    EXPECT_EQ(Liste, QStringList({"WSAUFTRAG|AUFTRAG", "ARTINIWSAUFTRAG|ARTINIAUFTRAG",
                                  "WSAUFTRAGARBEITEN|AUFTRAGARBEITEN",
                                  "WSAUFTRAGMATERIAL|AUFTRAGMATERIAL", "CONFIGAUTO|CONFIGUSER"}));

    struct Fall {
        QString Tabelle, Feld;
        bool Umbenannt;
    };
    const Fall Faelle[] = {
        {"CONFIGUSER", "Key", true},       {"CONFIGUSER", "CU_Key", true},
        {"configuser", " key ", true},     {"CONFIGALL", "User", false},
        {"CONFIGALL", "CA_Wert_B", false}, {"BENUTZERRECHTE", "USR_Thema", true},
        {"KONTAKTE", "Key", false},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(FeldIstUmbenannt(f.Tabelle, f.Feld), f.Umbenannt) << SText(f.Tabelle) << " " << SText(f.Feld);
}

// The column under which an existing table holds a field: its own name before an earlier one,
// spelt as the table spells it; nothing when the table has neither.
TEST_F(Datenfeldabfragen, ColumnOfAFieldInAnyLayout)
{
    EXPECT_EQ(FeldnamenJedenAufbaus("CONFIGALL", "CA_Key"), QStringList({"CA_Key", "Key"}));
    EXPECT_EQ(FeldnamenJedenAufbaus("CONFIGALL", "CA_Wert_B"), QStringList({"CA_Wert_B"}));
    struct Fall {
        QString Tabelle, Feld;
        QStringList Spalten;
        QString Spalte;
    };
    const Fall Faelle[] = {
        {"CONFIGALL", "CA_Key", {"Bereich", "Key", "Wert_S"}, "Key"},
        {"CONFIGALL", "CA_Key", {"CA_Bereich", "CA_Key"}, "CA_Key"},
        // Half converted: the current name wins.
        {"CONFIGALL", "CA_Key", {"Key", "CA_Key"}, "CA_Key"},
        {"CONFIGALL", "CA_Wert_S", {"WERT_S"}, "WERT_S"},
        {"CONFIGALL", "CA_Wert_B", {"Key", "Wert_I", "Wert_S"}, ""},
        {"CONFIGUSER", "CU_User", {"User", "Computer", "Key"}, "User"},
        // An earlier name of another table's field is no name of this one.
        {"CONFIGALL", "CA_Key", {"User", "Computer"}, ""},
        {"KONTAKTE", "KT_Name", {}, ""},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(SText(SpalteJedenAufbaus(f.Tabelle, f.Feld, f.Spalten)), SText(f.Spalte))
            << SText(f.Tabelle) << "." << SText(f.Feld) << " in " << SText(f.Spalten.join(u','));
}

TEST_F(Datenfeldabfragen, NoRenamesGiveFalse)
{
    FeldRecsGeaendertLeeren();
    QStringList Liste{"alt"};
    EXPECT_FALSE(TabellenUmbenennungenListe(Liste));
    EXPECT_TRUE(Liste.isEmpty());

    QStringList Felder;
    EXPECT_FALSE(AlteFeldnamenEinsetzen("CONFIGALL", Felder, {"Key"}));
}

// Reading an old table: the dictionary's names are replaced by the old ones that the table
// still has.
TEST_F(Datenfeldabfragen, OldFieldNamesAreSetIn)
{
    QStringList Felder;
    EXPECT_TRUE(AlteFeldnamenEinsetzen(
        "CONFIGALL", Felder,
        {"Key", "Bereich", "Wert_I", "CA_Wert_B", "Wert_S", "LastChange_DT", "LastChange_User"}));
    EXPECT_EQ(Felder, QStringList({"Bereich", "Key", "Wert_I", "CA_Wert_B", "Wert_S",
                                   "LastChange_DT", "LastChange_User"}));

    // Only the old names the table still has; the list's search ignores case.
    Felder = QStringList{"CU_User", "CU_Key", "CU_Wert_B"};
    EXPECT_TRUE(AlteFeldnamenEinsetzen("CONFIGUSER", Felder, {"KEY", "CU_User"}));
    EXPECT_EQ(Felder, QStringList({"CU_User", "Key", "CU_Wert_B"}));

    // A table that has its new names already changes nothing.
    Felder.clear();
    QStringList Neu;
    FelderDerTabelle("CONFIGALL", Neu);
    EXPECT_FALSE(AlteFeldnamenEinsetzen("CONFIGALL", Felder, Neu));
    EXPECT_EQ(Felder, Neu);

    // An unknown table has no fields to start from.
    Felder.clear();
    EXPECT_FALSE(AlteFeldnamenEinsetzen("GIBTSNICHT", Felder, {"Key"}));
    EXPECT_TRUE(Felder.isEmpty());
}

TEST_F(Datenfeldabfragen, UnknownFieldsLeaveOutRenamedOnes)
{
    QStringList Ergebnis{"alt"};
    // Fields of the database table against the dictionary's: the old names are no strangers.
    EXPECT_TRUE(UnbekannteFelderListe("CONFIGALL", Ergebnis,
                                      {"Key", "ca_wert_b", "Fremd", "Bereich", "Noch_eins"},
                                      {"CA_Key", "CA_Wert_B", "CA_Bereich"}));
    EXPECT_EQ(Ergebnis, QStringList({"Fremd", "Noch_eins"}));

    // The other way round: a dictionary field the table lacks, but renamed fields are left out.
    EXPECT_TRUE(UnbekannteFelderListe("CONFIGALL", Ergebnis, {"CA_Key", "CA_Wert_B"}, {"Key"}));
    EXPECT_EQ(Ergebnis, QStringList({"CA_Wert_B"}));

    EXPECT_FALSE(UnbekannteFelderListe("CONFIGALL", Ergebnis, {"CA_Key"}, {"ca_key"}));
    EXPECT_TRUE(Ergebnis.isEmpty());
    EXPECT_FALSE(UnbekannteFelderListe("CONFIGALL", Ergebnis, {}, {"CA_Key"}));
}

TEST_F(Datenfeldabfragen, CaptionsOfAFieldList)
{
    struct Fall {
        QString Felder, Trenner, Vorspann, Erwartet;
    };
    const Fall Faelle[] = {
        {"KT_Name;KT_Ort", ";", "- ", "- Name\r\n- Ort\r\n"},
        {"", ";", "- ", ""},
        {"KT_Name;;  ;KT_Ort;", ";", "", "Name\r\nOrt\r\n"},
        {"KT_Name;Gibtsnicht", ";", "- ", "- Name\r\n- ?\r\n"},
        // Pieces are not trimmed, and the caption lookup does not trim either.
        {"KT_Name; KT_Ort", ";", "", "Name\r\n?\r\n"},
        {"KT_Name, KT_Ort", ", ", "* ", "* Name\r\n* Ort\r\n"},
        // Without a separator the whole text is one piece.
        {"KT_Name", "", "", "Name\r\n"},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(SText(AnzeigeNamenListe(f.Felder, f.Trenner, f.Vorspann)), SText(f.Erwartet))
            << SText(f.Felder);
}

// Before the dictionary is built every lookup answers as for an undefined field.
TEST_F(Datenfeldabfragen, EmptyDictionaryAnswersAsUndefined)
{
    DatenfelderLeeren();

    EXPECT_EQ(SText(TabelleZuFeld("KT_Name")), "");
    EXPECT_EQ(DatentypZuFeld("KT_Name"), Tdatentyp::x);
    EXPECT_TRUE(IstTextFeld("KT_Name"));
    EXPECT_EQ(SText(AnzeigeNameZuFeld("KT_Name")), "?");
    EXPECT_FALSE(TabelleIstDefiniert("KONTAKTE"));
    QStringList Tabellen;
    TabellenListe(Tabellen);
    EXPECT_EQ(Tabellen, QStringList({""}));

    FeldRecordsErzeugen();
    EXPECT_EQ(SText(TabelleZuFeld("KT_Name")), "KONTAKTE");
}

// The lookups by field name answer from an index of the dictionary: a dictionary built again by
// hand (same number of fields, other names) must be answered as it is now, the first of two
// names that differ only in case must win, and names beyond plain ASCII must still be compared
// case-free.
TEST_F(Datenfeldabfragen, LookupsFollowTheDictionaryAsItIsNow)
{
    auto Aufbauen = [](const QString& Tabelle, const QStringList& Felder) {
        DatenfelderLeeren();
        TFeldRecErzeuger e;
        e.TabelleSetzen(Tabelle);
        int Laenge = 10;
        for (const QString& f : Felder)
            e.FeldRecHinzufuegen({.FeldName = f, .AnzeigeName = f, .Feldlaenge = Laenge++});
    };
    struct Fall {
        QString Feld;
        QString Tabelle;
        int Laenge;
    };
    auto Pruefen = [](const QList<Fall>& Faelle) {
        for (const Fall& f : Faelle) {
            EXPECT_EQ(SText(TabelleZuFeld(f.Feld)), SText(f.Tabelle)) << SText(f.Feld);
            EXPECT_EQ(FeldlaengeZuFeld(f.Feld), f.Laenge) << SText(f.Feld);
        }
    };

    EXPECT_EQ(SText(TabelleZuFeld("KT_Name")), "KONTAKTE");
    Aufbauen("EINS", {"A_Feld", "B_Feld", "MÄNGEL", "D_Feld"});
    Pruefen({{"a_feld", "EINS", 10}, {" B_FELD ", "EINS", 11}, {"KT_Name", "", 0}, {"mängel", "EINS", 12},
             {"MÄNGEL", "EINS", 12}});
    Aufbauen("ZWEI", {"C_Feld", "A_Feld", "a_feld", "B_Feld"});
    Pruefen({{"A_FELD", "ZWEI", 11}, {"a_feld", "ZWEI", 11}, {"b_feld", "ZWEI", 13}, {"D_Feld", "", 0},
             {"mängel", "", 0}});
    Aufbauen("DREI", {"X_Feld", "B_Feld", "E_Feld", "A_Feld"});
    Pruefen({{"x_feld", "DREI", 10}, {"A_Feld", "DREI", 13}, {"C_Feld", "", 0}});
}

// What is known of a table (whether it is defined, its key fields, its audit fields) is answered
// from what was looked up before: a dictionary built again with other tables must be answered as
// it is now, and a table name beyond plain ASCII compared case-free all the same.
TEST_F(Datenfeldabfragen, TableLookupsFollowTheDictionaryAsItIsNow)
{
    struct Feld {
        QString Name;
        bool Schluessel;
    };
    auto Aufbauen = [](const QString& Tabelle, const QList<Feld>& Felder) {
        DatenfelderLeeren();
        TFeldRecErzeuger e;
        e.TabelleSetzen(Tabelle);
        for (const Feld& f : Felder)
            e.FeldRecHinzufuegen({.FeldName = f.Name, .AnzeigeName = f.Name, .Feldlaenge = 10, .PrimaryKey = f.Schluessel});
    };
    const struct {
        QString Tabelle;
        QList<Feld> Felder;
        QString Gefragt; // the table as a caller writes it
        QString Fremd;   // a table of an earlier dictionary
        QStringList Schluessel;
        QString CreatedUser;
        QString LastChangeDT;
    } Faelle[] = {
        {"EINS", {{"E_ID", true}, {"E_created_User", false}, {"E_Name", false}}, " eins ", "KONTAKTE",
         {"E_ID"}, "E_created_User", ""},
        {"ZWEI", {{"Z_Nr", true}, {"Z_Zeile", true}, {"Z_LastChange_DT", false}}, "Zwei", "EINS",
         {"Z_Nr", "Z_Zeile"}, "", "Z_LastChange_DT"},
        {"ÄMTER", {{"AE_ID", true}, {"AE_created_User", false}}, "ämter", "ZWEI", {"AE_ID"}, "AE_created_User", ""},
    };
    EXPECT_EQ(SText(FeldnameCreatedUser("KONTAKTE")), "KT_created_User");
    for (const auto& f : Faelle) {
        Aufbauen(f.Tabelle, f.Felder);
        EXPECT_TRUE(TabelleIstDefiniert(f.Gefragt)) << SText(f.Tabelle);
        EXPECT_FALSE(TabelleIstDefiniert(f.Fremd)) << SText(f.Tabelle);
        QStringList Keys;
        PrimKeyFelderDerTabelle(f.Gefragt, Keys);
        EXPECT_EQ(Keys, f.Schluessel) << SText(f.Tabelle);
        PrimKeyFelderDerTabelle(f.Fremd, Keys);
        EXPECT_TRUE(Keys.isEmpty()) << SText(f.Tabelle);
        EXPECT_EQ(SText(FeldnameCreatedUser(f.Tabelle)), SText(f.CreatedUser)) << SText(f.Tabelle);
        EXPECT_EQ(SText(FeldnameLastChangeDT(f.Tabelle)), SText(f.LastChangeDT)) << SText(f.Tabelle);
        EXPECT_EQ(SText(FeldnameCreatedUser(f.Fremd)), "") << SText(f.Tabelle);
    }
}

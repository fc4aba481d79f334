// The shipped dictionary: its size, table order, type and flag counts, naming rules, references
// and a sample of entries of every schema area checked value by value.
#include "core/Datenfelder.h"
#include "tests/support/TextAusgabe.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <map>

using namespace korv;

namespace {

class DatenfelderSchema : public ::testing::Test {
protected:
    // The tests of this fixture only read the dictionary, so building it before each one is enough
    // and nothing has to be restored afterwards.
    void SetUp() override { FeldRecordsErzeugen(); }
};

// Position (1-based) of a field within its table, or 0 when it is not there.
int PositionInTabelle(const QString& Tabelle, const QString& FeldName, TFeldRec* Gefunden = nullptr)
{
    // Counts only the entries of the given table, so the result does not depend on where the table
    // starts in the array. Both names must match in exact case. Gefunden is written only on a hit;
    // when 0 is returned it keeps its former content.
    int Pos = 0;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        if (FeldRecs[n].Tabelle != Tabelle)
            continue;
        ++Pos;
        if (FeldRecs[n].FeldName == FeldName) {
            if (Gefunden)
                *Gefunden = FeldRecs[n];
            return Pos;
        }
    }
    return 0;
}

// The tables in the order of their entries, with prefix and number of fields.
struct Tab {
    // The order and the counts serve the test of the table order, the prefixes the test of the
    // field names.
    const char* Name;
    const char* Praefix;
    int Felder;
};
// Adding a field means raising its table's count here, and with it the total of 964 and the type
// counts checked below. The counts must add up to FeldRecAnzahl, and the rows must stand in the
// order in which the builder adds the tables.
constexpr Tab Tabellen[] = {
    {"ARTIKELGRUPPEN", "AGR_", 42},
    {"ARTIKEL", "ART_", 34},
    {"ARTIKELVK", "ARTVK_", 10},
    {"ARTIKELEK", "ARTEK_", 10},
    {"ARTINIAUFTRAG", "ARTINIWSA_", 3},
    {"ANGEBOT", "ANG_", 53},
    {"ANGEBOTARBEITEN", "ANGA_", 10},
    {"ANGEBOTMATERIAL", "ANGM_", 16},
    {"AUFTRAG", "WSA_", 61},
    {"AUFTRAGARBEITEN", "WSAA_", 11},
    {"AUFTRAGMATERIAL", "WSAM_", 17},
    {"BENUTZERRECHTE", "USR_", 11},
    {"BLOBDIV", "BLOBDIV_", 2},
    {"BILDER", "BLD_", 7},
    {"BLACKLISTMAIL", "BLM_", 1},
    {"CONFIGUSER", "CU_", 7},
    {"CONFIGALL", "CA_", 7},
    {"CONFIGPRINTER", "CD_", 3},
    {"CONFIGLASTCHANGE", "CLC_", 3},
    {"DEBRECHHEAD", "DRH_", 28},
    {"DEBRECHLINE", "DRL_", 19},
    {"DEBRECHARBEITEN", "DRA_", 4},
    {"DEBRECHZAHLUNG", "DRZ_", 6},
    {"DIALOG", "DLG_", 12},
    {"EINSATZSTELLEN", "ES_", 13},
    {"EINSATZLOGISTIK", "ESL_", 8},
    {"EINSATZSTELLENSTANDARD", "ESS_", 5},
    {"ENTFERNUNG", "EFG_", 5},
    {"ENTLOHNUNG", "LOHN_", 12},
    {"FAHRT", "FRT_", 24},
    {"FAHRZEUG", "FZG_", 15},
    {"FAHRZEUGTANK", "FZGT_", 11},
    {"FELGEN", "FLG_", 5},
    {"KASSEHEAD", "KSH_", 28},
    {"KASSELINE", "KSL_", 2},
    {"KETTENKOMPKURBEL", "KTKKU_", 8},
    {"KETTENKOMPKETTE", "KTKKT_", 3},
    {"KETTENKOMPKASSETTE", "KTKKS_", 3},
    {"KETTENKOMPINNENLAGER", "KTKIL_", 3},
    {"KETTENKOMPKETTENBLATT", "KTKKB_", 3},
    {"KONTAKTE", "KT_", 50},
    {"KONTAKTAUFNAHME", "KTA_", 7},
    {"LIEFERANT", "LFT_", 11},
    {"MIETHEAD", "MIH_", 73},
    {"MIETLINE", "MIL_", 14},
    {"MIETOBJEKT", "MIO_", 25},
    {"MIETOBJEKTSERNR", "MOS_", 9},
    {"MIETOBJEKTZUSATZOBJEKTE", "MZO_", 4},
    {"MIETOBJEKTZUSATZPL", "MZP_", 4},
    {"MIETPREISLINIEN", "MPL_", 8},
    {"MIETPREISLINIENDETAILS", "MPLdetails_", 12},
    {"MIETPREISLINIENAUFPREISORT", "MPLaufpreis_", 9},
    {"MITARBEITER", "MAB_", 11},
    {"NABEN", "NAB_", 10},
    {"PARTNER", "PTN_", 8},
    {"POSTLEITZAHLEN", "PLZ_", 3},
    {"PREISSCHILD", "PS_", 11},
    {"PSFELD", "PSF_", 37},
    {"SELECTTEMP", "SELTMP_", 1},
    {"TAGESGESCHAEFT", "TG_", 67},
    {"TEXTE", "TXT_", 7},
    {"UMSATZSTEUER", "UST_", 9},
    {"WSAW", "WSAW_", 7},
    {"WSAWZUSA", "WSAWZA_", 5},
    {"WSAWFRAGE", "WSAWFR_", 8},
    {"WSAWENTHALTENIN", "WSAWEI_", 3},
    {"WSOBJEKTE", "WSO_", 14},
    {"ZEITPLANUNG", "ZPL_", 12},
};
} // namespace

TEST_F(DatenfelderSchema, HoldsAllFieldsWithEmptySlotsAroundThem)
{
    EXPECT_EQ(FeldRecAnzahl, 964);

    const TFeldRec Leer;
    // Compares every member the sample rows below also carry, so a stray value in an unused slot
    // is noticed. An empty slot has type s with length 0, a pair no real entry has, since text
    // fields must have a length.
    auto istLeer = [&](const TFeldRec& r) {
        return r.Tabelle.isEmpty() && r.FeldName.isEmpty() && r.AnzeigeName.isEmpty()
               && r.ForeignKeyTo.isEmpty() && r.BoolDisplay.isEmpty() && !r.PrimaryKey
               && r.Datentyp == Tdatentyp::s && r.Feldlaenge == 0 && !r.AngabeNotwendig
               && !r.NurZurAnzeige && !r.SucheMoeglich;
    };
    // Fields are numbered from 1, so slot 0 must stay empty.
    EXPECT_TRUE(istLeer(FeldRecs[0]));
    // Runs from slot 965 to the end of the array and stops at the first slot that is not empty.
    for (int n = FeldRecAnzahl + 1; n < FeldRecsSlots; ++n)
        ASSERT_TRUE(istLeer(FeldRecs[n])) << "slot " << n;

    EXPECT_EQ(FeldRecs[1].Tabelle, "ARTIKELGRUPPEN");
    EXPECT_EQ(FeldRecs[1].FeldName, "AGR_ID");
    EXPECT_EQ(FeldRecs[964].Tabelle, "ZEITPLANUNG");
    EXPECT_EQ(FeldRecs[964].FeldName, "ZPL_WSanteilProzent");
}

// The tables stand together, in this order, each with its prefix and number of fields.
TEST_F(DatenfelderSchema, TablesStandTogetherInOrderWithTheirFieldCounts)
{
    // Checked first, so that a row lost from the list above is reported as such and not as a shift
    // of all later slots.
    ASSERT_EQ(std::size(Tabellen), 68u);

    // Slot runs on across the tables: ARTIKELGRUPPEN takes slots 1 to 42, ARTIKEL the next 34, 43
    // to 76, and so on. A table that is split, moved or of another size puts a wrong name in some
    // slot.
    int Slot = 1;
    for (const Tab& t : Tabellen) {
        SCOPED_TRACE(t.Name);
        // An assertion, because after one wrong count nearly every following slot would fail as
        // well.
        for (int k = 0; k < t.Felder; ++k, ++Slot)
            ASSERT_EQ(FeldRecs[Slot].Tabelle, QString::fromUtf8(t.Name)) << "slot " << Slot;
    }
    // Slot ends one past the last field checked. This comparison finds entries that follow the
    // last listed table, which the loop would not reach.
    EXPECT_EQ(Slot - 1, FeldRecAnzahl);
}

TEST_F(DatenfelderSchema, CountsOfTypesAndFlags)
{
    // Only types that occur get an entry, so comparing the whole map also finds a type that is not
    // expected at all.
    std::map<Tdatentyp, int> Typen;
    int NurAnzeige = 0, NurAnzeigeSuchbar = 0, BoolOhneAnzeige = 0;
    QSet<int> Laengen;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& r = FeldRecs[n];
        SCOPED_TRACE(r.FeldName.toStdString());
        ++Typen[r.Datentyp];
        // The two display-only kinds are counted apart: a searchable field is not in NurAnzeige,
        // so the dictionary has 125 + 32 = 157 display-only fields in all.
        if (r.NurZurAnzeige && r.SucheMoeglich)
            ++NurAnzeigeSuchbar;
        else if (r.NurZurAnzeige)
            ++NurAnzeige;
        // SucheMoeglich is set only together with NurZurAnzeige. An ordinary field leaves it
        // false, so false alone does not say that a field cannot be searched.
        EXPECT_FALSE(r.SucheMoeglich && !r.NurZurAnzeige);
        // Text fields always have a length, no other field has one.
        EXPECT_EQ(r.Datentyp == Tdatentyp::s, r.Feldlaenge > 0);
        // Fields that are not text put 0 into the set, which is why 0 is among the expected
        // lengths.
        Laengen.insert(r.Feldlaenge);
        if (r.Datentyp == Tdatentyp::b) {
            // Adds 1 for each yes/no field without display texts.
            BoolOhneAnzeige += r.BoolDisplay.isEmpty();
            // A yes/no field is never a key, a reference, required or display-only; the other
            // branch makes sure that display texts occur with this type alone.
            EXPECT_FALSE(r.PrimaryKey || r.AngabeNotwendig || r.NurZurAnzeige
                         || !r.ForeignKeyTo.isEmpty());
        } else {
            EXPECT_TRUE(r.BoolDisplay.isEmpty());
        }
    }
    // The counts add up to the 964 fields: 527 + 92 + 4 + 201 + 2 + 65 + 69 + 4. Whoever adds a
    // field raises the count of its type here.
    const std::map<Tdatentyp, int> Erwartet = {
        {Tdatentyp::s, 527}, {Tdatentyp::b, 92},  {Tdatentyp::si, 4}, {Tdatentyp::i, 201},
        {Tdatentyp::li, 2},  {Tdatentyp::dt, 65}, {Tdatentyp::r, 69}, {Tdatentyp::bl, 4},
    };
    EXPECT_EQ(Typen, Erwartet);
    EXPECT_EQ(NurAnzeige, 125);
    EXPECT_EQ(NurAnzeigeSuchbar, 32);
    EXPECT_EQ(BoolOhneAnzeige, 14);
    // 26: a detail line's weekdays, all seven named; 4000: the add-on quantities of a rental
    // line, which any number of lines may fill.
    const QSet<int> LaengenErwartet = {0,   3,   5,   9,   10,  20,  25,  26,  28,  30,  40,  50,  60,
                                       80,  100, 120, 160, 200, 250, 300, 400, 500, 800, 3000, 4000};
    // Compared as a whole set, so a new length has to be entered above, and a length that no field
    // uses any more has to be taken out.
    EXPECT_EQ(Laengen, LaengenErwartet);
}

// Field names carry their table's prefix and are unique, but for the few names that break the
// rule as they stand in existing databases.
TEST_F(DatenfelderSchema, FieldNamesFollowPrefixAndAreUnique)
{
    QHash<QString, QString> Praefix;
    for (const Tab& t : Tabellen)
        Praefix[QString::fromUtf8(t.Name)] = QString::fromUtf8(t.Praefix);
    // The prefix test respects case, so "USt_" does not pass for "UST_". The two MPLaufpreis_
    // names are listed because they also stand in MIETPREISLINIENDETAILS, whose prefix is
    // "MPLdetails_"; in MIETPREISLINIENAUFPREISORT they follow the rule.
    const QSet<QString> OhnePraefix = {"Bilder_Version",         "USt_created_DT",
                                       "USt_created_User",       "USt_LastChange_DT",
                                       "USt_LastChange_User",    "MPLaufpreis_LastChange_DT",
                                       "MPLaufpreis_LastChange_User"};

    QSet<QString> Gefunden;
    QHash<QString, int> Anzahl;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& r = FeldRecs[n];
        // The same limits the builder reports on, here checked on the finished entries.
        EXPECT_LE(r.FeldName.size(), 30);
        EXPECT_FALSE(r.FeldName.contains(' '));
        if (!r.FeldName.startsWith(Praefix[r.Tabelle])) {
            EXPECT_TRUE(OhnePraefix.contains(r.FeldName)) << r.FeldName.toStdString();
            // Collects the exceptions actually met, for the comparison after the loop.
            Gefunden.insert(r.FeldName);
        }
        // Counted in lower case, so that two names differing only in case count as one name used
        // twice.
        ++Anzahl[r.FeldName.toLower()];
    }
    // The loop only shows that each exception is a listed one. This shows the reverse, that each
    // listed one still occurs, so the list cannot keep names that have been corrected or removed.
    EXPECT_EQ(Gefunden, OhnePraefix);

    QStringList Doppelt;
    for (auto it = Anzahl.cbegin(); it != Anzahl.cend(); ++it)
        if (it.value() > 1)
            Doppelt << it.key();
    // A QHash has no fixed order, so the names are sorted before they are compared with a list.
    Doppelt.sort();
    // Both names stand in MIETPREISLINIENDETAILS as well as in MIETPREISLINIENAUFPREISORT. For
    // these a lookup by field name alone is ambiguous and the table has to be given too.
    EXPECT_EQ(Doppelt, QStringList({"mplaufpreis_lastchange_dt", "mplaufpreis_lastchange_user"}));
}

TEST_F(DatenfelderSchema, EveryReferenceNamesADefinedKeyOfTheSameType)
{
    QHash<QString, TFeldRec> NachName;
    // Runs backwards so that for a name used twice the entry with the lower slot is written last
    // and stays, as a search from the front would find it.
    for (int n = FeldRecAnzahl; n >= 1; --n)
        NachName[FeldRecs[n].FeldName] = FeldRecs[n];
    int Verweise = 0;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& r = FeldRecs[n];
        if (r.ForeignKeyTo.isEmpty())
            continue;
        ++Verweise;
        SCOPED_TRACE(r.FeldName.toStdString());
        // Has to come before the lookup below, because operator[] of a QHash inserts an empty
        // entry for a missing name and the type comparison would then be made against that.
        ASSERT_TRUE(NachName.contains(r.ForeignKeyTo)) << r.ForeignKeyTo.toStdString();
        const TFeldRec& Ziel = NachName[r.ForeignKeyTo];
        // The referring field holds the value of its target, so both need the same type:
        // KSL_Head_Nr and KSH_ID are both i, FRT_Startort and ES_Name both s.
        EXPECT_EQ(Ziel.Datentyp, r.Datentyp);
        EXPECT_NE(Ziel.Tabelle, QString());
    }
    // Guards against a test that passes without checking anything, as it would if the references
    // were lost and the loop skipped every field. It is a lower bound and no exact count, so new
    // references need no change here.
    EXPECT_GT(Verweise, 50);
}

// One row per entry, transcribed by hand; at least one entry of every schema area.
TEST_F(DatenfelderSchema, SampleEntriesMatchFieldByField)
{
    // Pos is the place within the table and not the slot, so a row stays right when fields are
    // added to other tables. Adding a field ahead of it in the same table shifts it.
    struct Zeile {
        const char* Tabelle;
        int Pos;
        TFeldRec Erwartet;
    };
    using enum Tdatentyp;
    // Hands its arguments to TFeldRec by position, so a change in the order of that struct's
    // members has to be followed here. The three flags at the end are required, display-only and
    // searchable.
    auto F = [](const char* Tab, const char* Name, bool K, const char* Cap, const char* Ref,
                Tdatentyp T, const char* Disp, int Len, bool R, bool D, bool S) {
        // The captions and display texts hold umlauts, so the literals are read as UTF-8.
        return TFeldRec{QString::fromUtf8(Tab), QString::fromUtf8(Name), K, QString::fromUtf8(Cap),
                        QString::fromUtf8(Ref), T, QString::fromUtf8(Disp), Len, R, D, S};
    };
    // Display texts are two parts divided by a semicolon, and the second may be empty, as in
    // "ja;". MPLaufpreis_LastChange_DT is listed for both tables that have it, at position 11 in
    // one and 8 in the other, which shows that the lookup goes by table and field together.
    const Zeile Zeilen[] = {
        // settings, users and shared lists
        {"UMSATZSTEUER", 5, F("UMSATZSTEUER", "UST_inAktiv", false, "inaktiv", "", b, "ja;", 0, false, false, false)},
        {"UMSATZSTEUER", 6, F("UMSATZSTEUER", "USt_created_DT", false, "Angelegt", "", dt, "", 0, false, true, false)},
        {"KASSELINE", 1, F("KASSELINE", "KSL_Head_Nr", true, "Head ID", "KSH_ID", i, "", 0, false, false, false)},
        {"CONFIGALL", 5, F("CONFIGALL", "CA_Wert_S", false, "", "", s, "", 3000, false, false, false)},
        // articles, contacts and labels
        {"KONTAKTE", 4, F("KONTAKTE", "KT_Name", false, "Name", "", s, "", 80, true, false, false)},
        {"KONTAKTE", 15, F("KONTAKTE", "KT_Job_KontaktID", false, "Job Kontakt ID", "KT_ID", i, "", 0, false, true, true)},
        {"KONTAKTE", 48, F("KONTAKTE", "KT_KeineKontaktaufnahme", false, "Möchte keinen Kontakt", "", b, "Möchte 0 Kontakt!;", 0, false, false, false)},
        {"ARTIKEL", 10, F("ARTIKEL", "ART_BarcodeEAN13", false, "EAN-13", "", li, "", 0, false, false, false)},
        {"PSFELD", 37, F("PSFELD", "PSF_BarcodeZoom", false, "Zoom", "", si, "", 0, false, false, false)},
        // workshop catalogue and calculators
        {"WSOBJEKTE", 3, F("WSOBJEKTE", "WSO_KontaktID", false, "Kontakt ID", "KT_ID", i, "", 0, true, true, true)},
        {"WSAW", 7, F("WSAW", "WSAW_ZeigenOderVerbergen", false, "Zeigen/Verbergen", "", b, "Zeigen;Verbergen", 0, false, false, false)},
        {"FELGEN", 2, F("FELGEN", "FLG_Nennmass", false, "Nennmaß", "", si, "", 0, false, false, false)},
        // quotes and workshop orders
        {"ANGEBOT", 1, F("ANGEBOT", "ANG_ID", true, "ID", "", i, "", 0, false, true, true)},
        {"ANGEBOTMATERIAL", 8, F("ANGEBOTMATERIAL", "ANGM_ArtikelID", false, "Artikel ID", "ART_ID", i, "", 0, false, true, false)},
        {"AUFTRAG", 55, F("AUFTRAG", "WSA_RechnungsID", false, "Rechnungs-ID", "DRH_ID", i, "", 0, false, true, true)},
        // invoices, daily business and staff
        {"DEBRECHLINE", 15, F("DEBRECHLINE", "DRL_USt_Bezeichnung", false, "USt Name", "UST_Bezeichnung", s, "", 20, true, false, false)},
        {"MITARBEITER", 1, F("MITARBEITER", "MAB_Kontakt_ID", true, "Kontakt ID", "KT_ID", i, "", 0, true, true, true)},
        {"MITARBEITER", 4, F("MITARBEITER", "MAB_VerfuegbarkeitExplizit", false, "Verfügbarkeit muss explizit in Arbeitszeitplanung eingetragen sein", "", b, "Muss eingetragen sein;Immer außer Urlaub u.ä.", 0, false, false, false)},
        {"ZEITPLANUNG", 10, F("ZEITPLANUNG", "ZPL_Woechentlich", false, "Wöchentlich wiederkehrend", "", b, "Wöchentlich;", 0, false, false, false)},
        // rental
        {"MIETHEAD", 10, F("MIETHEAD", "MIH_Start_Datum_Zahl", false, "Start Dat Z", "", i, "", 0, false, false, false)},
        {"MIETHEAD", 20, F("MIETHEAD", "MIH_Fahrzeug_Trailer", false, "Trailer", "FZG_KurzBezeichnung", s, "", 30, false, false, false)},
        {"EINSATZSTELLENSTANDARD", 4, F("EINSATZSTELLENSTANDARD", "ESS_StartZiel", false, "Start/Ziel", "", b, "Start;Ziel", 0, false, false, false)},
        {"MIETPREISLINIENDETAILS", 11, F("MIETPREISLINIENDETAILS", "MPLaufpreis_LastChange_DT", false, "Zuletzt geändert", "", dt, "", 0, false, true, false)},
        {"MIETPREISLINIENAUFPREISORT", 8, F("MIETPREISLINIENAUFPREISORT", "MPLaufpreis_LastChange_DT", false, "Zuletzt geändert", "", dt, "", 0, false, true, false)},
        // vehicles and trips
        {"FAHRZEUG", 2, F("FAHRZEUG", "FZG_KurzBezeichnung", true, "Kurz-Bezeichnung", "", s, "", 30, true, false, false)},
        {"FAHRZEUGTANK", 5, F("FAHRZEUGTANK", "FZGT_Fahrzeug", true, "Kurz-Bezeichnung", "FZG_KurzBezeichnung", s, "", 30, false, false, false)},
        {"FAHRT", 14, F("FAHRT", "FRT_RoundTrip", false, "Hin- und zurück", "", b, "<-->;", 0, false, false, false)},
        {"FAHRT", 8, F("FAHRT", "FRT_Startort", false, "Start Ort", "ES_Name", s, "", 50, true, false, false)},
    };
    for (const Zeile& z : Zeilen) {
        const TFeldRec& e = z.Erwartet;
        SCOPED_TRACE(e.FeldName.toStdString());
        // A new record for each row, so that nothing from the previous row can make a comparison
        // succeed.
        TFeldRec r;
        // An assertion, because r is filled only when the field is found; otherwise each
        // comparison below would fail against an empty record and hide the actual cause.
        ASSERT_EQ(PositionInTabelle(QString::fromUtf8(z.Tabelle), e.FeldName, &r), z.Pos);
        EXPECT_EQ(r.Tabelle, e.Tabelle);
        EXPECT_EQ(r.FeldName, e.FeldName);
        EXPECT_EQ(r.PrimaryKey, e.PrimaryKey);
        EXPECT_EQ(r.AnzeigeName, e.AnzeigeName);
        EXPECT_EQ(r.ForeignKeyTo, e.ForeignKeyTo);
        EXPECT_EQ(r.Datentyp, e.Datentyp);
        EXPECT_EQ(r.BoolDisplay, e.BoolDisplay);
        EXPECT_EQ(r.Feldlaenge, e.Feldlaenge);
        EXPECT_EQ(r.AngabeNotwendig, e.AngabeNotwendig);
        EXPECT_EQ(r.NurZurAnzeige, e.NurZurAnzeige);
        EXPECT_EQ(r.SucheMoeglich, e.SucheMoeglich);
    }
}

// The renames, in order; an upgrade of an old database applies them as listed.
TEST_F(DatenfelderSchema, RenamesAreListedInOrder)
{
    // A row with empty field names renames a table, the others a field. Field rows give the table
    // under its present name, so the order counts: CONFIGAUTO becomes CONFIGUSER first, and only
    // then can User become CU_User in CONFIGUSER.
    const TFeldRec_Geaendert Erwartet[] = {
        {"AUFTRAG", "", "WSAUFTRAG", ""},
        {"ARTINIAUFTRAG", "", "ARTINIWSAUFTRAG", ""},
        {"AUFTRAGARBEITEN", "", "WSAUFTRAGARBEITEN", ""},
        {"AUFTRAGMATERIAL", "", "WSAUFTRAGMATERIAL", ""},
        {"BENUTZERRECHTE", "USR_Bereich", "", "USR_Thema"},
        {"CONFIGUSER", "", "CONFIGAUTO", ""},
        {"CONFIGUSER", "CU_User", "", "User"},
        {"CONFIGUSER", "CU_Computer", "", "Computer"},
        {"CONFIGUSER", "CU_Key", "", "Key"},
        {"CONFIGUSER", "CU_Wert_I", "", "Wert_I"},
        {"CONFIGUSER", "CU_Wert_S", "", "Wert_S"},
        {"CONFIGUSER", "CU_LastChange_DT", "", "LastChange_DT"},
        {"CONFIGALL", "CA_Key", "", "Key"},
        {"CONFIGALL", "CA_Bereich", "", "Bereich"},
        {"CONFIGALL", "CA_Wert_I", "", "Wert_I"},
        {"CONFIGALL", "CA_Wert_S", "", "Wert_S"},
        {"CONFIGALL", "CA_LastChange_DT", "", "LastChange_DT"},
        {"CONFIGALL", "CA_LastChange_User", "", "LastChange_User"},
        {"UMSATZSTEUER", "UST_Bezeichnung", "", "UST_Name"},
        {"FAHRT", "FRT_Herkunft_ID", "", "FRT_IDMietauftrag"},
        {"TAGESGESCHAEFT", "TG_TextOffiziell", "", "TG_Text1"},
        {"TAGESGESCHAEFT", "TG_TextIntern", "", "TG_Text2"},
    };
    // Has to be an assertion, since the loop runs over the dictionary's list and uses the same
    // index in Erwartet; a longer list would read past the end of the array.
    ASSERT_EQ(FeldRecsGeaendert.size(), qsizetype(std::size(Erwartet)));
    for (qsizetype k = 0; k < FeldRecsGeaendert.size(); ++k) {
        const TFeldRec_Geaendert& g = FeldRecsGeaendert[k];
        const TFeldRec_Geaendert& e = Erwartet[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(g.Tabelle, e.Tabelle);
        EXPECT_EQ(g.FeldName, e.FeldName);
        EXPECT_EQ(g.Tabelle_Alt, e.Tabelle_Alt);
        EXPECT_EQ(g.FeldName_Alt, e.FeldName_Alt);
        // A renamed field's new name is a field of that table today.
        if (!g.FeldName.isEmpty()) {
            // Table renames have no field name and are left out. For a field, a position above 0
            // means that the new name was found in the table in exactly this spelling, so renaming
            // it again without adjusting this list fails here.
            EXPECT_GT(PositionInTabelle(g.Tabelle, g.FeldName), 0);
        }
    }
}

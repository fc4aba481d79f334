// The builder of the data dictionary: the entries of every table in their order, the renamed
// tables and fields, and the count of writes that caches compare. It needs nothing but QtCore,
// so that the build's generator of the field handles runs it too.
#include "core/Datenfelder.h"

#include "core/DatenfelderMeldung.h"
#include "core/DatenfelderStand.h"
#include "core/DatenfelderTabellen.h"

namespace korv {

namespace {

// Builds the shared dictionary in one pass: renames first, then the empty slot 0, then the fields
// of each table. The table routines set the builder's current table and append through
// FeldRecHinzufuegen, which fills one slot per call. Anzahl is at once the number of fields and
// the index of the last one, and the whole numbering rests on that. Stand grows with each appended
// entry and each emptying of the slots, and DatenfelderStand hands it to caches.
void UmbenennungenErzeugen(TFeldRecErzeuger& e)
{
    // Tabelle, FeldName, FeldName_Alt, Tabelle_Alt
    e.FeldRecGeaendertHinzufuegen("AUFTRAG", "", "", "WSAUFTRAG");
    // Just the table was renamed; its fields still carry the prefix ARTINIWSA_, so no field
    // entries follow.
    e.FeldRecGeaendertHinzufuegen("ARTINIAUFTRAG", "", "", "ARTINIWSAUFTRAG");
    e.FeldRecGeaendertHinzufuegen("AUFTRAGARBEITEN", "", "", "WSAUFTRAGARBEITEN");
    e.FeldRecGeaendertHinzufuegen("AUFTRAGMATERIAL", "", "", "WSAUFTRAGMATERIAL");
    e.FeldRecGeaendertHinzufuegen("BENUTZERRECHTE", "USR_Bereich", "USR_Thema", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGUSER", "", "", "CONFIGAUTO");
    // The field renames stand under the new table name CONFIGUSER, not under CONFIGAUTO.
    e.FeldRecGeaendertHinzufuegen("CONFIGUSER", "CU_User", "User", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGUSER", "CU_Computer", "Computer", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGUSER", "CU_Key", "Key", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGUSER", "CU_Wert_I", "Wert_I", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGUSER", "CU_Wert_S", "Wert_S", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGUSER", "CU_LastChange_DT", "LastChange_DT", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGALL", "CA_Key", "Key", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGALL", "CA_Bereich", "Bereich", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGALL", "CA_Wert_I", "Wert_I", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGALL", "CA_Wert_S", "Wert_S", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGALL", "CA_LastChange_DT", "LastChange_DT", "");
    e.FeldRecGeaendertHinzufuegen("CONFIGALL", "CA_LastChange_User", "LastChange_User", "");
    e.FeldRecGeaendertHinzufuegen("UMSATZSTEUER", "UST_Bezeichnung", "UST_Name", "");
    e.FeldRecGeaendertHinzufuegen("FAHRT", "FRT_Herkunft_ID", "FRT_IDMietauftrag", "");
    e.FeldRecGeaendertHinzufuegen("TAGESGESCHAEFT", "TG_TextOffiziell", "TG_Text1", "");
    e.FeldRecGeaendertHinzufuegen("TAGESGESCHAEFT", "TG_TextIntern", "TG_Text2", "");
}

// The tables in the order of their entries; the quick search relies on a table's entries
// standing together.
void TabellenErzeugen(TFeldRecErzeuger& e)
{
    // Each routine sets its own table, so moving a call changes slot numbers but not the entries
    // themselves.
    FeldRecs_ARTIKELGRUPPEN(e);
    FeldRecs_ARTIKEL(e);
    FeldRecs_ARTIKELVK(e);
    FeldRecs_ARTIKELEK(e);
    FeldRecs_ARTINIAUFTRAG(e);
    FeldRecs_ANGEBOT(e);
    FeldRecs_ANGEBOTARBEITEN(e);
    FeldRecs_ANGEBOTMATERIAL(e);
    FeldRecs_AUFTRAG(e);
    FeldRecs_AUFTRAGARBEITEN(e);
    FeldRecs_AUFTRAGMATERIAL(e);
    FeldRecs_BENUTZERRECHTE(e);
    FeldRecs_BLOBDIV(e);
    FeldRecs_BILDER(e);
    FeldRecs_BLACKLISTMAIL(e);
    FeldRecs_CONFIGUSER(e);
    FeldRecs_CONFIGALL(e);
    FeldRecs_CONFIGPRINTER(e);
    FeldRecs_CONFIGLASTCHANGE(e);
    FeldRecs_DEBRECHHEAD(e);
    FeldRecs_DEBRECHLINE(e);
    FeldRecs_DEBRECHARBEITEN(e);
    FeldRecs_DEBRECHZAHLUNG(e);
    FeldRecs_DIALOG(e);
    FeldRecs_EINSATZSTELLEN(e);
    FeldRecs_EINSATZLOGISTIK(e);
    FeldRecs_EINSATZSTELLENSTANDARD(e);
    FeldRecs_ENTFERNUNG(e);
    FeldRecs_ENTLOHNUNG(e);
    FeldRecs_FAHRT(e);
    FeldRecs_FAHRZEUG(e);
    FeldRecs_FAHRZEUGTANK(e);
    FeldRecs_FELGEN(e);
    FeldRecs_KASSEHEAD(e);
    FeldRecs_KASSELINE(e);
    FeldRecs_KETTENKOMPKURBEL(e);
    FeldRecs_KETTENKOMPKETTE(e);
    FeldRecs_KETTENKOMPKASSETTE(e);
    FeldRecs_KETTENKOMPINNENLAGER(e);
    FeldRecs_KETTENKOMPKETTENBLATT(e);
    FeldRecs_KONTAKTE(e);
    FeldRecs_KONTAKTAUFNAHME(e);
    FeldRecs_LIEFERANT(e);
    FeldRecs_MIETHEAD(e);
    FeldRecs_MIETLINE(e);
    FeldRecs_MIETOBJEKT(e);
    FeldRecs_MIETOBJEKTSERNR(e);
    FeldRecs_MIETOBJEKTZUSATZOBJEKTE(e);
    FeldRecs_MIETOBJEKTZUSATZPL(e);
    FeldRecs_MIETPREISLINIEN(e);
    FeldRecs_MIETPREISLINIENDETAILS(e);
    FeldRecs_MIETPREISLINIENAUFPREISORT(e);
    FeldRecs_MITARBEITER(e);
    FeldRecs_NABEN(e);
    FeldRecs_PARTNER(e);
    FeldRecs_POSTLEITZAHLEN(e);
    FeldRecs_PREISSCHILD(e);
    FeldRecs_PSFELD(e);
    FeldRecs_SELECTTEMP(e);
    FeldRecs_TAGESGESCHAEFT(e);
    FeldRecs_TEXTE(e);
    FeldRecs_UMSATZSTEUER(e);
    FeldRecs_WSAW(e);
    FeldRecs_WSAWZUSA(e);
    FeldRecs_WSAWFRAGE(e);
    FeldRecs_WSAWENTHALTENIN(e);
    FeldRecs_WSOBJEKTE(e);
    FeldRecs_ZEITPLANUNG(e);
}

} // namespace

// Appends behind the last entry. The two name checks just report and go on; a full array is the
// one case that refuses the entry.
bool TFeldRecErzeuger::FeldRecHinzufuegen(const TFeldAngabe& Feld)
{
    const QString& FeldName = Feld.FeldName;
    const QString Zitiert = QLatin1Char('"') + FeldName + QLatin1Char('"');
    if (FeldName.size() > 30)
        DatenfelderMelden(Zitiert + " Name des Tabellenfeldes zu lang. (Max. 30 Zeichen)");
    if (FeldName.contains(QLatin1Char(' ')))
        DatenfelderMelden(Zitiert + " Leerzeichen im Feldnamen darf nicht sein!)");

    // Writing past the last slot would corrupt memory; a dictionary that outgrows the array is
    // refused entry by entry and said so.
    auto& v = datenfelder_intern::Verzeichnis;
    // Anzahl + 1 is the slot about to be written. With 1201 slots, a count of 1199 still allows
    // slot 1200, while 1200 would need slot 1201 and is refused.
    if (v.Anzahl + 1 >= FeldRecsSlots) {
        DatenfelderMelden(Zitiert + QStringLiteral(" Datenfeld-Verzeichnis voll. (Max. %1 Felder)")
                             .arg(FeldRecsSlots - 1));
        return false;
    }

    // Raised before the write, so the new count is the entry's own slot; from -1 this gives slot
    // 0.
    ++v.Anzahl;
    ++v.Stand;
    TFeldRec& r = v.Speicher[static_cast<std::size_t>(v.Anzahl)];
    // The table comes from the builder, not from the field, so TabelleSetzen has to run before.
    r.Tabelle = m_Tabelle;
    r.FeldName = FeldName;
    r.PrimaryKey = Feld.PrimaryKey;
    r.AnzeigeName = Feld.AnzeigeName;
    r.ForeignKeyTo = Feld.ForeignKeyTo;
    r.Datentyp = Feld.Datentyp;
    r.BoolDisplay = Feld.BoolDisplay;
    r.Feldlaenge = Feld.Feldlaenge;
    r.AngabeNotwendig = Feld.AngabeNotwendig;
    // NurAnzeigeSuchbar alone sets both this flag and SucheMoeglich; NurAnzeige alone sets this
    // one and leaves the search off.
    r.NurZurAnzeige = Feld.NurAnzeige || Feld.NurAnzeigeSuchbar;
    r.SucheMoeglich = Feld.NurAnzeigeSuchbar;
    return true;
}

bool TFeldRecErzeuger::TabelleHinzufuegen(const QString& Tabelle,
                                          std::initializer_list<TFeldAngabe> Felder)
{
    TabelleSetzen(Tabelle);
    bool Alle = true;
    // The call stands left of && so that it runs for every field even after one was refused; the
    // other way round the loop would skip the rest without a message.
    for (const TFeldAngabe& f : Felder)
        Alle = FeldRecHinzufuegen(f) && Alle;
    return Alle;
}

void TFeldRecErzeuger::FeldRecGeaendertHinzufuegen(const QString& Tabelle, const QString& FeldName,
                                                   const QString& FeldName_Alt,
                                                   const QString& Tabelle_Alt)
{
    // The struct has Tabelle_Alt before FeldName_Alt, the reverse of the parameters. All four are
    // strings, so a swap would still compile.
    datenfelder_intern::Verzeichnis.Geaendert.append({Tabelle, FeldName, Tabelle_Alt, FeldName_Alt});
}

int DatenfelderStand()
{
    return datenfelder_intern::Verzeichnis.Stand;
}

// Leaves the count at 0 and slot 0 empty, so the first field added by hand goes to slot 1.
void DatenfelderLeeren()
{
    // Counted up, not reset, so that an index built before the emptying is seen to be out of date.
    ++datenfelder_intern::Verzeichnis.Stand;
    datenfelder_intern::Verzeichnis.Speicher.fill(TFeldRec{});
    datenfelder_intern::Verzeichnis.Anzahl = 0;
    datenfelder_intern::Verzeichnis.Geaendert.clear();
}

void FeldRecsGeaendertLeeren()
{
    datenfelder_intern::Verzeichnis.Geaendert.clear();
}

// Ends in the same entries however often it runs, because both the renames and the slots are
// cleared before they are filled.
void FeldRecordsErzeugen()
{
    TFeldRecErzeuger e;

    FeldRecsGeaendertLeeren();
    UmbenennungenErzeugen(e);

    // Every slot is emptied first: the lookups that walk all slots rely on the unused ones
    // being empty, also when the dictionary is built a second time.
    ++datenfelder_intern::Verzeichnis.Stand;
    datenfelder_intern::Verzeichnis.Speicher.fill(TFeldRec{});
    // Starting at -1 lets the empty entry go through the normal append: it raises the count to 0
    // and lands in slot 0, and the first real field, AGR_ID, gets slot 1.
    datenfelder_intern::Verzeichnis.Anzahl = -1;
    e.TabelleSetzen(QString());
    // An empty name passes both name checks, so no message appears for slot 0.
    e.FeldRecHinzufuegen({});

    TabellenErzeugen(e);
}

} // namespace korv

// Dictionary entries of settings, users and rights, pictures, texts, VAT rates, postcodes and the
// cash register.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

// Each row grants one user five separate permissions for one area: see, create, change, post and
// delete. The key joins USR_User and USR_Bereich, so a user can have many areas but the same area
// only once.
void FeldRecs_BENUTZERRECHTE(TFeldRecErzeuger& e)
{
    // Designated initialisers must follow the member order of the record type, so an added
    // attribute has to go in its proper place within the braces, or the line does not compile.
    // Attributes left out take the defaults of that type. Short type names such as b and dt need
    // no qualifier because of the using enum above. BoolDisplay holds two texts split by a
    // semicolon, the affirmative one first.
    e.TabelleHinzufuegen("BENUTZERRECHTE", {
        {.FeldName = "USR_User", .AnzeigeName = "Benutzer", .Feldlaenge = 30, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "USR_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 50, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "USR_Sehen", .AnzeigeName = "Sehen", .Datentyp = b, .BoolDisplay = "ja;nein"},
        {.FeldName = "USR_NeuAnlegen", .AnzeigeName = "Neu anlegen", .Datentyp = b, .BoolDisplay = "ja;nein"},
        {.FeldName = "USR_Aendern", .AnzeigeName = "Ändern", .Datentyp = b, .BoolDisplay = "ja;nein"},
        {.FeldName = "USR_Buchen", .AnzeigeName = "Buchen", .Datentyp = b, .BoolDisplay = "ja;nein"},
        {.FeldName = "USR_Loeschen", .AnzeigeName = "Löschen", .Datentyp = b, .BoolDisplay = "ja;nein"},
        {.FeldName = "USR_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "USR_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "USR_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "USR_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// The row has no area, title or change stamp, so it cannot say what its content belongs to.
// Whoever stores content here has to keep the BLOBDIV_ID to find it again.
void FeldRecs_BLOBDIV(TFeldRecErzeuger& e)
{
    e.TabelleHinzufuegen("BLOBDIV", {
        {.FeldName = "BLOBDIV_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "BLOBDIV_Inhalt", .AnzeigeName = "Inhalt", .Datentyp = bl},
    });
}

// Area and title are mandatory, yet BLD_ID alone is the key, so the key does not stop two pictures
// from sharing the same area and title.
void FeldRecs_BILDER(TFeldRecErzeuger& e)
{
    // BLD_Bild is not mandatory, so code reading a picture has to cope with an entry whose content
    // is still empty.
    e.TabelleHinzufuegen("BILDER", {
        {.FeldName = "BLD_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "BLD_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "BLD_Bezeichnung", .AnzeigeName = "Bezeichnung", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "Bilder_Version", .AnzeigeName = "Version", .Datentyp = i},
        {.FeldName = "BLD_Bild", .AnzeigeName = "Bild", .Datentyp = bl},
        {.FeldName = "BLD_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "BLD_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// The key has three parts, so the same CU_Key can hold one value for a user on one computer and
// another value for that user on a second computer.
void FeldRecs_CONFIGUSER(TFeldRecErzeuger& e)
{
    // The value sits in one of three columns chosen by its type. None of them is mandatory, so a
    // row need only fill the one that fits, and the reader must know which column a given key
    // uses.
    e.TabelleHinzufuegen("CONFIGUSER", {
        {.FeldName = "CU_User", .Feldlaenge = 30, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "CU_Computer", .Feldlaenge = 30, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "CU_Key", .Feldlaenge = 50, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "CU_Wert_I", .Datentyp = i},
        {.FeldName = "CU_Wert_B", .Datentyp = b},
        {.FeldName = "CU_Wert_S", .Feldlaenge = 800},
        {.FeldName = "CU_LastChange_DT", .AnzeigeName = "Last change DT", .Datentyp = dt, .NurAnzeige = true},
    });
}

// Unlike CONFIGUSER, the key names neither user nor computer, so one row serves everybody. That is
// also why the user of the last change needs a column of its own here.
void FeldRecs_CONFIGALL(TFeldRecErzeuger& e)
{
    // CA_Wert_S takes 3000 characters but CU_Wert_S only 800, so a text of 1000 characters fits
    // here and would not fit after moving the setting to CONFIGUSER.
    e.TabelleHinzufuegen("CONFIGALL", {
        {.FeldName = "CA_Bereich", .Feldlaenge = 50, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "CA_Key", .Feldlaenge = 50, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "CA_Wert_I", .Datentyp = i},
        {.FeldName = "CA_Wert_B", .Datentyp = b},
        {.FeldName = "CA_Wert_S", .Feldlaenge = 3000},
        {.FeldName = "CA_LastChange_DT", .AnzeigeName = "Last change DT", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "CA_LastChange_User", .AnzeigeName = "Last change User", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Settings are kept per workplace and report, so the same report can be set up differently on two
// workplaces.
void FeldRecs_CONFIGPRINTER(TFeldRecErzeuger& e)
{
    e.TabelleHinzufuegen("CONFIGPRINTER", {
        {.FeldName = "CD_Arbeitsplatz", .AnzeigeName = "Arbeitsplatz", .Feldlaenge = 300, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "CD_ReportName", .AnzeigeName = "Report Name", .Feldlaenge = 80, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "CD_Einstellung", .AnzeigeName = "Einstellung", .Datentyp = bl},
    });
}

// CLC_Fenster alone is the key, so a window has a single row whichever workplace changed it. A
// later change replaces workplace and time; the table holds the latest change and no history.
void FeldRecs_CONFIGLASTCHANGE(TFeldRecErzeuger& e)
{
    // CLC_Arbeitsplatz has the same length of 300 as CD_Arbeitsplatz in CONFIGPRINTER; change both
    // together so that a workplace name fits in either table.
    e.TabelleHinzufuegen("CONFIGLASTCHANGE", {
        {.FeldName = "CLC_Fenster", .AnzeigeName = "Fenster", .Feldlaenge = 50, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "CLC_Arbeitsplatz", .AnzeigeName = "Arbeitsplatz", .Feldlaenge = 300, .AngabeNotwendig = true},
        {.FeldName = "CLC_TimeStamp", .AnzeigeName = "TimeStamp", .Datentyp = dt},
    });
}

// Name and address have columns of their own beside KSH_Kunde_ID, so a receipt can keep them as
// they were at the sale. None of the customer fields is mandatory, which allows a sale without a
// known customer.
void FeldRecs_KASSEHEAD(TFeldRecErzeuger& e)
{
    // Amount and kind of payment come as three numbered pairs, so a receipt takes at most three
    // payments and a fourth would need another pair here. KSH_Herkunft_ID has no ForeignKeyTo and
    // must be read together with KSH_Herkunft_Bereich.
    e.TabelleHinzufuegen("KASSEHEAD", {
        {.FeldName = "KSH_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "KSH_KasseNr", .AnzeigeName = "Kasse Nr", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "KSH_Workstation", .AnzeigeName = "Workstation", .Feldlaenge = 60, .AngabeNotwendig = true},
        {.FeldName = "KSH_Kassierer", .AnzeigeName = "Kassierer", .Feldlaenge = 60, .AngabeNotwendig = true},
        {.FeldName = "KSH_Zustand", .AnzeigeName = "Zustand", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "KSH_Kunde_ID", .AnzeigeName = "Kd ID", .Datentyp = i, .ForeignKeyTo = "KT_ID"},
        {.FeldName = "KSH_Kunde_Anrede", .AnzeigeName = "Kd Anrede", .Feldlaenge = 30},
        {.FeldName = "KSH_Kunde_Name1", .AnzeigeName = "Kd Vorname", .Feldlaenge = 50},
        {.FeldName = "KSH_Kunde_Name2", .AnzeigeName = "Kd Name", .Feldlaenge = 80},
        {.FeldName = "KSH_Kunde_Adresse1", .AnzeigeName = "Kd Adresse 1", .Feldlaenge = 50},
        {.FeldName = "KSH_Kunde_Adresse2", .AnzeigeName = "Kd Adresse 2", .Feldlaenge = 50},
        {.FeldName = "KSH_Kunde_PLZ", .AnzeigeName = "Kd PLZ", .Feldlaenge = 9},
        {.FeldName = "KSH_Kunde_Ort", .AnzeigeName = "Kd Ort", .Feldlaenge = 50},
        {.FeldName = "KSH_Kunde_Land", .AnzeigeName = "Kd Land", .Feldlaenge = 50},
        {.FeldName = "KSH_Kunde_Bundesland", .AnzeigeName = "Kd BDL", .Feldlaenge = 3},
        {.FeldName = "KSH_Herkunft_Bereich", .AnzeigeName = "Herkunft Bereich", .Feldlaenge = 50},
        {.FeldName = "KSH_Herkunft_ID", .AnzeigeName = "Herkunft ID", .Datentyp = i},
        {.FeldName = "KSH_Bemerkung", .AnzeigeName = "Bemerkung", .Feldlaenge = 100},
        {.FeldName = "KSH_BuchungsZeitpunkt", .AnzeigeName = "Buchung Zeitpunkt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "KSH_LetztesDruckdatum", .AnzeigeName = "Letzter Druck", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "KSH_Brutto_Aufpreis", .AnzeigeName = "Brutto Aufpreis", .Datentyp = r},
        {.FeldName = "KSH_Zahlung1", .AnzeigeName = "Zahlung 1", .Datentyp = r},
        {.FeldName = "KSH_Zahlungsart1", .AnzeigeName = "Zahlungsart 1", .Feldlaenge = 20},
        {.FeldName = "KSH_Zahlung2", .AnzeigeName = "Zahlung 2", .Datentyp = r},
        {.FeldName = "KSH_Zahlungsart2", .AnzeigeName = "Zahlungsart 2", .Feldlaenge = 20},
        {.FeldName = "KSH_Zahlung3", .AnzeigeName = "Zahlung 3", .Datentyp = r},
        {.FeldName = "KSH_Zahlungsart3", .AnzeigeName = "Zahlungsart 3", .Feldlaenge = 20},
        {.FeldName = "KSH_RueckgeldBar", .AnzeigeName = "Rückgeld Bar", .Datentyp = r},
    });
}

// Head and line number form the key together, so numbering can start afresh under each KSH_ID.
void FeldRecs_KASSELINE(TFeldRecErzeuger& e)
{
    e.TabelleHinzufuegen("KASSELINE", {
        {.FeldName = "KSL_Head_Nr", .AnzeigeName = "Head ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KSH_ID"},
        {.FeldName = "KSL_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
    });
}

// Postcode and place are both in the key because one postcode can cover several places and one
// place can have several postcodes.
void FeldRecs_POSTLEITZAHLEN(TFeldRecErzeuger& e)
{
    // PLZ_Bundesland takes 60 characters while KSH_Kunde_Bundesland takes 3, so the state cannot
    // be copied from here to a receipt without shortening it.
    e.TabelleHinzufuegen("POSTLEITZAHLEN", {
        {.FeldName = "PLZ_PLz", .AnzeigeName = "PLZ", .Datentyp = i, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "PLZ_Ort", .AnzeigeName = "Ort", .Feldlaenge = 60, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "PLZ_Bundesland", .AnzeigeName = "Bundesland", .Feldlaenge = 60},
    });
}

// The text is both the only column and the key, so the same text can be stored only once; remove
// duplicates before filling the table.
void FeldRecs_SELECTTEMP(TFeldRecErzeuger& e)
{
    e.TabelleHinzufuegen("SELECTTEMP", {
        {.FeldName = "SELTMP_TEXT", .AnzeigeName = "Text", .Feldlaenge = 120, .PrimaryKey = true},
    });
}

// Built like BILDER, with a number as key and a mandatory area and title, but here TXT_Version is
// display only.
void FeldRecs_TEXTE(TFeldRecErzeuger& e)
{
    e.TabelleHinzufuegen("TEXTE", {
        {.FeldName = "TXT_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "TXT_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "TXT_Bezeichnung", .AnzeigeName = "Bezeichnung", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "TXT_Version", .AnzeigeName = "Version", .Datentyp = i, .NurAnzeige = true},
        {.FeldName = "TXT_Text", .AnzeigeName = "Text", .Datentyp = bl},
        {.FeldName = "TXT_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "TXT_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// The start date belongs to the key, so a new rate is a new row under the same name and the old
// one stays. With rows of 19 from January and 16 from July, a sale in August takes 16, the row
// with the latest start not after the sale. There is no end date to look for.
void FeldRecs_UMSATZSTEUER(TFeldRecErzeuger& e)
{
    // The text after the semicolon in "ja;" is empty, so an active rate shows nothing in that
    // column, whereas UST_Standard spells out "nein".
    e.TabelleHinzufuegen("UMSATZSTEUER", {
        {.FeldName = "UST_Bezeichnung", .AnzeigeName = "Bezeichnung", .Feldlaenge = 30, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "UST_Datum_Ab", .AnzeigeName = "Gültig ab", .Datentyp = i, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "UST_Prozent", .AnzeigeName = "%", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "UST_Standard", .AnzeigeName = "Standard", .Datentyp = b, .BoolDisplay = "ja;nein"},
        {.FeldName = "UST_inAktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "USt_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "USt_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "USt_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "USt_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

} // namespace korv

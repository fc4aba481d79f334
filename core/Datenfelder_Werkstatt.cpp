// Dictionary entries of the workshop catalogue of labour items, customers' objects and the bicycle
// calculators.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

// Describes wheel rims, with the diameter as the one value a calculation can count on.
void FeldRecs_FELGEN(TFeldRecErzeuger& e)
{
    // Only the diameter is required. Nominal size, manufacturer and model may be empty, so code
    // that lists rims cannot build its text from them alone.
    e.TabelleHinzufuegen("FELGEN", {
        {.FeldName = "FLG_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "FLG_Nennmass", .AnzeigeName = "Nennmaß", .Datentyp = si},
        {.FeldName = "FLG_Hersteller", .AnzeigeName = "Hersteller", .Feldlaenge = 30},
        {.FeldName = "FLG_Modell", .AnzeigeName = "Modell", .Feldlaenge = 50},
        {.FeldName = "FLG_Durchmesser", .AnzeigeName = "Durchmesser", .Datentyp = r, .AngabeNotwendig = true},
    });
}

// Describes cranks as the parent of four compatibility tables for chains, cassettes, bottom
// brackets and chainrings. Each of them stores KTKKU_ID in its own key, so a changed crank ID
// would orphan its rows there.
void FeldRecs_KETTENKOMPKURBEL(TFeldRecErzeuger& e)
{
    // Just the series is required. The model years from and to are separate optional numbers, so a
    // filter by year has to cope with a range that is open at either end or at both.
    e.TabelleHinzufuegen("KETTENKOMPKURBEL", {
        {.FeldName = "KTKKU_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "KTKKU_ModelljahrVon", .AnzeigeName = "von", .Datentyp = i},
        {.FeldName = "KTKKU_ModelljahrBis", .AnzeigeName = "bis", .Datentyp = i},
        {.FeldName = "KTKKU_Ausrichtung", .AnzeigeName = "Ausrichtung", .Feldlaenge = 30},
        {.FeldName = "KTKKU_Gruppe", .AnzeigeName = "Gruppe", .Feldlaenge = 30},
        {.FeldName = "KTKKU_Innenlagertyp", .AnzeigeName = "Innenlager-Typ", .Feldlaenge = 30},
        {.FeldName = "KTKKU_Baureihe", .AnzeigeName = "Baureihe", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "KTKKU_FuerRitzelAnzahl", .AnzeigeName = "Für Ritzelzahl", .Datentyp = si},
    });
}

// Lists the chains that fit a crank, one row per chain.
void FeldRecs_KETTENKOMPKETTE(TFeldRecErzeuger& e)
{
    // The crank ID repeats and the line number separates the rows: crank 12 with two chains has
    // the keys (12, 1) and (12, 2). The chain is a free text of 30 characters without a link, so
    // its spelling is not tied to another table.
    e.TabelleHinzufuegen("KETTENKOMPKETTE", {
        {.FeldName = "KTKKT_Kurbel_ID", .AnzeigeName = "Kurbel ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KTKKU_ID", .AngabeNotwendig = true},
        {.FeldName = "KTKKT_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "KTKKT_Modell", .AnzeigeName = "Kompatible Kette", .Feldlaenge = 30, .AngabeNotwendig = true},
    });
}

// Lists the cassettes that fit a crank, built like the chain table.
void FeldRecs_KETTENKOMPKASSETTE(TFeldRecErzeuger& e)
{
    e.TabelleHinzufuegen("KETTENKOMPKASSETTE", {
        {.FeldName = "KTKKS_Kurbel_ID", .AnzeigeName = "Kurbel ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KTKKU_ID", .AngabeNotwendig = true},
        {.FeldName = "KTKKS_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "KTKKS_Modell", .AnzeigeName = "Kompatible Kassette", .Feldlaenge = 30, .AngabeNotwendig = true},
    });
}

// Lists the axle lengths that fit a crank.
void FeldRecs_KETTENKOMPINNENLAGER(TFeldRecErzeuger& e)
{
    // Unlike its sister tables this one stores a measure of type r instead of a model text, so
    // values are compared as numbers. A crank that takes several lengths needs a row for each.
    e.TabelleHinzufuegen("KETTENKOMPINNENLAGER", {
        {.FeldName = "KTKIL_Kurbel_ID", .AnzeigeName = "Kurbel ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KTKKU_ID", .AngabeNotwendig = true},
        {.FeldName = "KTKIL_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "KTKIL_AchsLaenge", .AnzeigeName = "Achslänge", .Datentyp = r, .AngabeNotwendig = true},
    });
}

// Lists the cranksets a chainring fits, again as children of a crank.
void FeldRecs_KETTENKOMPKETTENBLATT(TFeldRecErzeuger& e)
{
    // The text has 60 characters, twice the length of the chain and cassette models, so the tables
    // cannot share one fixed input width.
    e.TabelleHinzufuegen("KETTENKOMPKETTENBLATT", {
        {.FeldName = "KTKKB_Kurbel_ID", .AnzeigeName = "Kurbel ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KTKKU_ID", .AngabeNotwendig = true},
        {.FeldName = "KTKKB_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "KTKKB_KompatibelKS", .AnzeigeName = "Kompatibel mit Kurbelsatz", .Feldlaenge = 60, .AngabeNotwendig = true},
    });
}

// Describes wheel hubs by their measurements.
void FeldRecs_NABEN(TFeldRecErzeuger& e)
{
    // All six measurements are required, so a calculation finds each of them filled, whereas
    // manufacturer, model and properties may be missing. Their labels are the bare abbreviations
    // at the end of the field names; a label changed here no longer matches its field.
    e.TabelleHinzufuegen("NABEN", {
        {.FeldName = "NAB_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "NAB_Hersteller", .AnzeigeName = "Hersteller", .Feldlaenge = 30},
        {.FeldName = "NAB_Modell", .AnzeigeName = "Modell", .Feldlaenge = 50},
        {.FeldName = "NAB_Eigenschaften", .AnzeigeName = "Eigenschaften", .Feldlaenge = 500},
        {.FeldName = "NAB_Mass_L", .AnzeigeName = "L", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "NAB_Mass_FF", .AnzeigeName = "FF", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "NAB_Mass_R", .AnzeigeName = "R", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "NAB_Mass_FL", .AnzeigeName = "FL", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "NAB_Mass_FR", .AnzeigeName = "FR", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "NAB_Mass_S", .AnzeigeName = "S", .Datentyp = r, .AngabeNotwendig = true},
    });
}

// Describes the labour items of the workshop. Additions, questions and containment rows hang on
// WSAW_ID in the three tables that follow.
void FeldRecs_WSAW(TFeldRecErzeuger& e)
{
    // Time, rate and fixed price are all optional, so an item may be priced by time, by a fixed
    // amount or not at all, and the reader must handle each case. One list of types serves both
    // purposes: the flag beside it decides whether the listed types show the item or hide it, so
    // flipping the flag reverses the meaning of the whole list.
    e.TabelleHinzufuegen("WSAW", {
        {.FeldName = "WSAW_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "WSAW_Text", .AnzeigeName = "Text", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "WSAW_Sekunden", .AnzeigeName = "Sekunden", .Datentyp = i},
        {.FeldName = "WSAW_Hebesatz", .AnzeigeName = "Hebesatz %", .Datentyp = i},
        {.FeldName = "WSAW_Festpreis", .AnzeigeName = "Festpreis", .Datentyp = r},
        {.FeldName = "WSAW_ZeigenVerbergenBauarten", .AnzeigeName = "Bauarten", .Feldlaenge = 800},
        {.FeldName = "WSAW_ZeigenOderVerbergen", .AnzeigeName = "Zeigen/Verbergen", .Datentyp = b, .BoolDisplay = "Zeigen;Verbergen"},
    });
}

// Holds additional texts for a labour item, with optional conditions on the type of the object.
void FeldRecs_WSAWZUSA(TFeldRecErzeuger& e)
{
    // The text is required and both conditions may be empty, so a row without conditions is valid.
    // One names text that must occur in the type, the other text that must not, and a row can
    // carry both.
    e.TabelleHinzufuegen("WSAWZUSA", {
        {.FeldName = "WSAWZA_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "WSAW_ID", .AngabeNotwendig = true},
        {.FeldName = "WSAWZA_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "WSAWZA_Text", .AnzeigeName = "Text", .Feldlaenge = 100, .AngabeNotwendig = true},
        {.FeldName = "WSAWZA_TextInBauart", .AnzeigeName = "Text in Bauart", .Feldlaenge = 100},
        {.FeldName = "WSAWZA_TextNichtInBauart", .AnzeigeName = "Text nicht in Bauart", .Feldlaenge = 100},
    });
}

// Holds questions for a labour item, with conditions on the other work, the type and the material.
void FeldRecs_WSAWFRAGE(TFeldRecErzeuger& e)
{
    // Five optional conditions stand beside the required question. Those on the type take just 40
    // characters here against 100 in WSAWZUSA, so a condition copied from there may not fit.
    // Material has an excluding condition but no including one.
    e.TabelleHinzufuegen("WSAWFRAGE", {
        {.FeldName = "WSAWFR_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "WSAW_ID", .AngabeNotwendig = true},
        {.FeldName = "WSAWFR_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "WSAWFR_Text", .AnzeigeName = "Text", .Feldlaenge = 160, .AngabeNotwendig = true},
        {.FeldName = "WSAWFR_TextInArbeiten", .AnzeigeName = "Text in Arbeiten", .Feldlaenge = 120},
        {.FeldName = "WSAWFR_TextNichtInArbeiten", .AnzeigeName = "Text nicht in Arbeiten", .Feldlaenge = 120},
        {.FeldName = "WSAWFR_TextInBauart", .AnzeigeName = "Text in Bauart", .Feldlaenge = 40},
        {.FeldName = "WSAWFR_TextNichtInBauart", .AnzeigeName = "Text nicht in Bauart", .Feldlaenge = 40},
        {.FeldName = "WSAWFR_TextNichtInMaterial", .AnzeigeName = "Text nicht in Material(1)", .Feldlaenge = 120},
    });
}

// Records by text in what a labour item is already contained.
void FeldRecs_WSAWENTHALTENIN(TFeldRecErzeuger& e)
{
    // WSAWEI_ID links to the item, but the other side is a text of 100 characters and no ID.
    // Rewording a labour item therefore does not carry over to the rows that mention it.
    e.TabelleHinzufuegen("WSAWENTHALTENIN", {
        {.FeldName = "WSAWEI_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "WSAW_ID", .AngabeNotwendig = true},
        {.FeldName = "WSAWEI_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "WSAWEI_Text", .AnzeigeName = "Text", .Feldlaenge = 100, .AngabeNotwendig = true},
    });
}

// Describes the objects handled by the workshop, each assigned to a contact and optionally to a
// rental object.
void FeldRecs_WSOBJEKTE(TFeldRecErzeuger& e)
{
    // The contact is required yet cannot be typed in, as it is marked NurAnzeigeSuchbar, so it has
    // to be set by other means before a record is complete. The link to MIO_ID uses the same
    // marking but may stay empty for an object that is not rented out. Both types, the brand and
    // the model are required. The two info texts are separate fields, one for the workshop and one
    // for internal use, and should not be merged in output.
    e.TabelleHinzufuegen("WSOBJEKTE", {
        {.FeldName = "WSO_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "WSO_MietobjektID", .AnzeigeName = "Mietobjekt ID", .Datentyp = i, .ForeignKeyTo = "MIO_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "WSO_KontaktID", .AnzeigeName = "Kontakt ID", .Datentyp = i, .ForeignKeyTo = "KT_ID", .AngabeNotwendig = true, .NurAnzeigeSuchbar = true},
        {.FeldName = "WSO_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "WSO_Bauart1", .AnzeigeName = "Bauart 1", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "WSO_Bauart2", .AnzeigeName = "Bauart 2", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "WSO_Marke", .AnzeigeName = "Marke", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "WSO_Modell", .AnzeigeName = "Modell", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "WSO_Kennzeichen", .AnzeigeName = "Kennzeichen", .Feldlaenge = 100},
        {.FeldName = "WSO_EigeneSerienNr", .AnzeigeName = "Eigene SerienNr", .Feldlaenge = 50},
        {.FeldName = "WSO_Farbe", .AnzeigeName = "Farbe", .Feldlaenge = 30},
        {.FeldName = "WSO_HerstellerSerienNr", .AnzeigeName = "Hersteller-SerienNr", .Feldlaenge = 50},
        {.FeldName = "WSO_InfoWerkstatt", .AnzeigeName = "Info für Werkstatt", .Feldlaenge = 300},
        {.FeldName = "WSO_InfoIntern", .AnzeigeName = "Info Intern", .Feldlaenge = 300},
    });
}

} // namespace korv

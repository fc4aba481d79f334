// The table display names of the data dictionary, the referring fields of a key, the start-date
// field of a table, and the builder's messages shown to the user.
#include "core/Datenfelder.h"

#include "core/DatenfelderMeldung.h"
#include "core/TextVergleich.h"

#include "platform/dialog/DialogService.h"

namespace korv {

namespace {

// Words the names and messages shown to the user from the dictionary and a small constant table.
// TabellenAnzeigeName searches that table and falls back to the raw table name, while
// FeldnamenDerTabelle walks the shared FeldRecs and so finds nothing before FeldRecordsErzeugen
// has run. DatenfelderMelden works the other way round: the builder calls it while it is still
// appending entries.
struct AnzeigeNameZeile {
    const char* Tabelle;
    const char* Fenster;
    const char* Register;
};

// First match wins, so the order is kept as it is.
constexpr AnzeigeNameZeile AnzeigeNamen[] = {
    {"ZEITPLANUNG", "Arbeitszeit-Planung", nullptr},
    {"CONFIGALL", "Globale Einstellungen", nullptr},
    {"EINSATZSTELLEN", "Einsatzstellen", nullptr},
    {"EINSATZLOGISTIK", "Einsatzstellen", "Logistik"},
    {"ENTFERNUNG", "Einsatzstellen", "Entfernung"},
    {"EINSATZSTELLENSTANDARD", "Einsatzstellen", "Standard-Touren"},
    {"DEBRECHHEAD", "Debitoren-Rechnungen", nullptr},
    {"DEBRECHLINE", "Debitoren-Rechnungen", "Positionen"},
    {"ANGEBOT", "Angebote", nullptr},
    {"AUFTRAG", "Aufträge", nullptr},
    {"KASSEHEAD", "Kasse", nullptr},
    {"KASSELINE", "Kasse", "Positionen"},
    {"FAHRT", "Betriebsfahrten", nullptr},
    {"FAHRZEUG", "Fahrzeuge", nullptr},
    {"KONTAKTE", "Kontakte", nullptr},
    {"KONTAKTAUFNAHME", "Kontakte", "Kontaktaufnahme"},
    {"PARTNER", "Kontakte", "Partner"},
    {"MIETHEAD", "Mietauftrag", nullptr},
    {"MIETLINE", "Mietauftrag", "Objekte"},
    {"MIETPREISLINIEN", "Mietpreislinien", nullptr},
    {"MIETPREISLINIENDETAILS", "Mietpreislinien", "Details"},
    {"MIETPREISLINIENAUFPREISORT", "Mietpreislinien", "Aufpreis Ort"},
    {"MIETOBJEKT", "Mietobjekte", nullptr},
    {"MIETOBJEKTSERNR", "Mietobjekte", "Basis"},
    {"MIETOBJEKTZUSATZPL", "Mietobjekte", "Preislinien für Standard-Touren"},
    {"MIETOBJEKTZUSATZOBJEKTE", "Mietobjekte", "Zusatz-Objekte"},
    {"MITARBEITER", "Mitarbeiter", nullptr},
    {"ENTLOHNUNG", "Mitarbeiter", "Entlohnung"},
    {"POSTLEITZAHLEN", "Postleitzahlen", nullptr},
    {"UMSATZSTEUER", "Umsatzsteuer", nullptr},
    {"PREISSCHILD", "Schilder/Etiketten", nullptr},
    {"TAGESGESCHAEFT", "Tagesgeschäft", nullptr},
    {"WSAW", "Arbeitswerte", nullptr},
    {"WSOBJEKTE", "Objekte", nullptr},
};

} // namespace

// The builder reaches this by linking alone, so a program can hold just one definition of
// DatenfelderMelden.
void DatenfelderMelden(const QString& Text)
{
    ui::DialogService::information(Text);
}

// "EINSATZLOGISTIK" gives "Fenster: Einsatzstellen, Register:Logistik"; "DIALOG" has no row and
// comes back unchanged.
QString TabellenAnzeigeName(const QString& Tabelle)
{
    for (const AnzeigeNameZeile& z : AnzeigeNamen) {
        if (!TextGleich(Tabelle, QString::fromUtf8(z.Tabelle)))
            continue;
        QString Text = QStringLiteral("Fenster: ") + QString::fromUtf8(z.Fenster);
        // A null Register marks a table shown in the window itself, not on one of its tabs.
        if (z.Register)
            Text += QStringLiteral(", Register:") + QString::fromUtf8(z.Register);
        return Text;
    }
    return Tabelle;
}

// The names come in slot order. For "AGR_ID" the article table contributes ART_ArtikelgruppeID.
void FeldnamenDerTabelle(const QString& KeyFeld, QStringList& Liste)
{
    // Slot 0 is the empty entry and FeldRecAnzahl is the index of the last field, hence 1 up to
    // and including the count.
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        if (TextGleich(FeldRecs[n].ForeignKeyTo, KeyFeld))
            Liste.append(FeldRecs[n].FeldName);
    }
}

// The name returned must stay the one MIETHEAD's entries use; Tagfelder lists it as a day number
// too.
QString StartDatumFeld(const QString& Tabelle)
{
    if (TextGleich(Tabelle, QStringLiteral("MIETHEAD")))
        return QStringLiteral("MIH_Start_Datum_Zahl");
    return {};
}

} // namespace korv

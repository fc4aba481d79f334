/*
 * Keeps two fixed tables of the program's functions and answers lookups on them. The flat list
 * gives a function its picture number, its hint and a flag, while the tree gives the chapters and
 * topics to display. The two are joined only by their texts: a topic picked from the tree goes
 * with its chapter to ProgFunc_Bildindex, and the number found there leads to an icon name or,
 * through ProgFunc_ZuBildindex, back to chapter, topic and hint. The list is built once and then
 * only read; the tree is made anew on each call. Tree topics without a list entry have no picture
 * number.
 */
#include "core/ProgFuncs.h"

#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "core/TextVergleich.h"

#include <QHash>

namespace korv {

namespace {

// Collects the records while the list is being built and remembers the current chapter, so that
// the entries need not repeat it. KapitelSetzen must come before the entries of a chapter; without
// it they would land in the previous chapter, or in an empty one at the start.
class ProgFuncErzeuger {
public:
    void KapitelSetzen(const QString& kapitel) { kapitel_ = kapitel; }
    void ProgFuncHinzufuegen(const QString& thema, int bildindex, bool unloeschbar, const QString& ballhint = {})
    {
        // The values are matched to the fields of TProgFunc by position, so a changed field order
        // there must be followed here.
        liste_.append({kapitel_, thema, bildindex, unloeschbar, ballhint});
    }
    QList<TProgFunc> Liste() const { return liste_; }

private:
    QString kapitel_;
    QList<TProgFunc> liste_;
};

} // namespace

// Returns the whole tree without testing any rights; ThemaSichtbar is the separate test for a
// single topic. The flag affects only the chapter "System", which has 8 topics without it and 12
// with it.
QList<TFunktionsKapitel> FunktionsBaum(bool entwickler)
{
    QStringList system;
    if (entwickler)
        system << QStringLiteral("DB Verbindung trennen") << QStringLiteral("Vergleich_FDQ_FeldRec");
    // The developer topics stand before and after this common block, so the position of a topic
    // within "System" depends on the flag.
    system << QStringLiteral("Datenbank aktualisieren") << QStringLiteral("Datenbank-Integrität")
           << QStringLiteral("Datenbank sichern") << QStringLiteral("Datenbank mit Backup wiederherstellen")
           << QStringLiteral("Hilfe") << QStringLiteral("Version") << QStringLiteral("Versions-Änderungen")
           << QStringLiteral("Log-Datei an Support");
    if (entwickler)
        system << QStringLiteral("Log-Datei ansehen Strg+L") << QStringLiteral("Tabellenstruktur");
    // Chapter and topic texts serve as lookup keys as well as captions. Renaming one only here
    // makes ProgFunc_Bildindex return -1 for it, and the topic text is also what ThemaSichtbar
    // passes to the rights check. "Umsatzsteuer", "Postleitzahlen", "Mietkalender" and
    // "Kettenlänge" are among the topics that have no entry in the list.
    return {
        {QStringLiteral("System"), system},
        {QStringLiteral("Einstellungen"),
         {QStringLiteral("Globale Einstellungen"), QStringLiteral("Benutzer-Einstellungen"),
          QStringLiteral("Benutzer-Rechte")}},
        {QStringLiteral("Auftragswesen"),
         {QStringLiteral("Angebote"), QStringLiteral("Aufträge"), QStringLiteral("Debitoren-Rechnungen"),
          QStringLiteral("Kasse")}},
        {QStringLiteral("Stammdaten"),
         {QStringLiteral("Artikelgruppen"), QStringLiteral("Artikel"), QStringLiteral("Bilder"), QStringLiteral("Texte"),
          QStringLiteral("Kontakte"), QStringLiteral("Mitarbeiter"), QStringLiteral("Arbeitswerte"),
          QStringLiteral("Objekte"), QStringLiteral("Fahrzeuge"), QStringLiteral("Postleitzahlen"),
          QStringLiteral("Umsatzsteuer"), QStringLiteral("Einsatzstellen"), QStringLiteral("Mietobjekte"),
          QStringLiteral("Mietpreislinien")}},
        {QStringLiteral("Vermietung"),
         {QStringLiteral("Mietauftrag"), QStringLiteral("Mietkalender"), QStringLiteral("Miet-Termine senden"),
          QStringLiteral("Miet-Termine der Partner")}},
        {QStringLiteral("Verwaltung"),
         {QStringLiteral("Tagesgeschäft"), QStringLiteral("Kontaktaufnahme"), QStringLiteral("Schilder/Etiketten"),
          QStringLiteral("Arbeitszeit-Planung"), QStringLiteral("Betriebsfahrten")}},
        {QStringLiteral("Werkstatt"),
         {QStringLiteral("Speichenlängen"), QStringLiteral("Tacho-Maßzahl"), QStringLiteral("Kettenlänge"),
          QStringLiteral("Kettentrieb-Kompatibilität")}},
    };
}

bool ThemaSichtbar(const QString& thema)
{
    // The exception keeps the rights topic visible even when the rights check refuses it. This
    // comparison is exact, with case and blanks, unlike the TextGleich lookups below, so the
    // caption must be passed exactly as the tree holds it.
    return Benutzerrechte_OK(thema, QChar(u's'), true) || thema == QLatin1String("Benutzer-Rechte");
}

// ProgFuncs in the header is a reference initialised by calling this function, which can happen
// before main. The static inside the function makes the list exist by then, whichever source file
// is initialised first.
const QList<TProgFunc>& ProgFuncListe()
{
    // Built once, at the first use (thread-safe), and never changed.
    static const QList<TProgFunc> liste = [] {
        ProgFuncErzeuger e;
        e.KapitelSetzen(QStringLiteral("System"));
        // The only entry that is missing from the tree. It and "Kontakte" are the two whose
        // Unloeschbar flag is set.
        e.ProgFuncHinzufuegen(QStringLiteral("Cockpit"), 1, true,
                              QStringLiteral("Cockpit|Zeigt oder verbirgt das Cockpit\r\nIm Menü-Baum des Cockpits finden "
                                             "Sie\r\nalle Funktionen von Korvantis\r\n"));
        e.ProgFuncHinzufuegen(QStringLiteral("Datenbank sichern"), 2, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Hilfe"), 3, false);
        e.KapitelSetzen(QStringLiteral("Einstellungen"));
        e.ProgFuncHinzufuegen(QStringLiteral("Globale Einstellungen"), 4, false,
                              QStringLiteral("Globale Einstellungen|Programm-weite\r\n(unabhängig von "
                                             "User/Arbeitsplatz)\r\nEinstellungen\r\n"));
        e.ProgFuncHinzufuegen(QStringLiteral("Benutzer-Einstellungen"), 5, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Benutzer-Rechte"), 6, false);
        e.KapitelSetzen(QStringLiteral("Auftragswesen"));
        // The picture numbers are identifiers, not positions: they have gaps and do not ascend. A
        // number must stay unique, because ProgFunc_ZuBildindex stops at the first match, and a
        // new one also needs a row in ProgFunc_BildName. The order of the entries may differ from
        // the tree, as with "Kasse" here.
        e.ProgFuncHinzufuegen(QStringLiteral("Angebote"), 42, false);
        // The only hint with the optional third part, the picture, here -1.
        e.ProgFuncHinzufuegen(QStringLiteral("Aufträge"), 35, false, QStringLiteral("Aufträge|(Verkauf/Werkstatt)|-1"));
        e.ProgFuncHinzufuegen(QStringLiteral("Kasse"), 41, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Debitoren-Rechnungen"), 40, false);
        e.KapitelSetzen(QStringLiteral("Stammdaten"));
        e.ProgFuncHinzufuegen(QStringLiteral("Texte"), 7, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Bilder"), 8, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Artikelgruppen"), 15, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Artikel"), 16, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Kontakte"), 17, true);
        e.ProgFuncHinzufuegen(QStringLiteral("Mitarbeiter"), 25, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Arbeitswerte"), 36, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Objekte"), 37, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Fahrzeuge"), 18, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Einsatzstellen"), 19, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Mietobjekte"), 20, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Mietpreislinien"), 21, false);
        e.KapitelSetzen(QStringLiteral("Vermietung"));
        e.ProgFuncHinzufuegen(QStringLiteral("Mietauftrag"), 30, false,
                              QStringLiteral("Mietauftrag|Terminverwaltung, Mietobjekt-Verfügbarkeit,\r\nPreisberechnung, "
                                             "Mitarbeiter usw.\r\n"));
        e.ProgFuncHinzufuegen(QStringLiteral("Miet-Termine senden"), 31, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Miet-Termine der Partner"), 32, false);
        e.KapitelSetzen(QStringLiteral("Verwaltung"));
        e.ProgFuncHinzufuegen(QStringLiteral("Tagesgeschäft"), 10, false,
                              QStringLiteral("Tagesgeschäft|\"Zettelwand\", Bestellungen, Aufgaben usw."));
        e.ProgFuncHinzufuegen(QStringLiteral("Kontaktaufnahme"), 11, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Schilder/Etiketten"), 12, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Arbeitszeit-Planung"), 26, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Betriebsfahrten"), 27, false);
        e.KapitelSetzen(QStringLiteral("Werkstatt"));
        e.ProgFuncHinzufuegen(QStringLiteral("Speichenlängen"), 38, false);
        e.ProgFuncHinzufuegen(QStringLiteral("Tacho-Maßzahl"), 39, false);
        return e.Liste();
    }();
    return liste;
}

// Repeated calls do no harm, since the list is built by the first use only.
void ProgFuncRecordsErzeugen()
{
    (void)ProgFuncListe();
}

// Both texts must match the same entry: "System" with "Hilfe" gives 3, but "Stammdaten" with
// "Hilfe" gives -1, as does "Werkstatt" with "Kettenlänge", which is only in the tree.
int ProgFunc_Bildindex(const QString& kapitel, const QString& thema)
{
    for (const TProgFunc& f : std::as_const(ProgFuncs)) {
        if (TextGleich(f.Kapitel, kapitel) && TextGleich(f.Thema, thema))
            return f.Bildindex;
    }
    return -1;
}

// The table covers each number used in ProgFuncListe, but nothing enforces this when an entry is
// added.
QString ProgFunc_BildName(int bildindex)
{
    // Names every desktop icon theme carries, chosen to fit the caption beside them.
    static const QHash<int, QString> namen = {
        {1, QStringLiteral("start-here")},               // Cockpit
        {2, QStringLiteral("document-save")},            // Datenbank sichern
        {3, QStringLiteral("help-browser")},             // Hilfe
        {4, QStringLiteral("preferences-system")},       // Globale Einstellungen
        {5, QStringLiteral("preferences-desktop")},      // Benutzer-Einstellungen
        {6, QStringLiteral("dialog-password")},          // Benutzer-Rechte
        {7, QStringLiteral("accessories-text-editor")},  // Texte
        {8, QStringLiteral("image-x-generic")},          // Bilder
        {10, QStringLiteral("edit-paste")},              // Tagesgeschäft
        {11, QStringLiteral("call-start")},              // Kontaktaufnahme
        {12, QStringLiteral("document-print")},          // Schilder/Etiketten
        {15, QStringLiteral("folder")},                  // Artikelgruppen
        {16, QStringLiteral("package-x-generic")},       // Artikel
        {17, QStringLiteral("x-office-address-book")},   // Kontakte
        {18, QStringLiteral("media-removable")},         // Fahrzeuge
        {19, QStringLiteral("network-workgroup")},       // Einsatzstellen
        {20, QStringLiteral("emblem-shared")},           // Mietobjekte
        {21, QStringLiteral("view-sort-ascending")},     // Mietpreislinien
        {25, QStringLiteral("system-users")},            // Mitarbeiter
        {26, QStringLiteral("appointment-new")},         // Arbeitszeit-Planung
        {27, QStringLiteral("go-jump")},                 // Betriebsfahrten
        {30, QStringLiteral("x-office-calendar")},       // Mietauftrag
        {31, QStringLiteral("mail-send")},               // Miet-Termine senden
        {32, QStringLiteral("mail-send-receive")},       // Miet-Termine der Partner
        {35, QStringLiteral("x-office-document")},       // Aufträge
        {36, QStringLiteral("accessories-dictionary")},  // Arbeitswerte
        {37, QStringLiteral("applications-engineering")},// Objekte
        {38, QStringLiteral("accessories-calculator")},  // Speichenlängen
        {39, QStringLiteral("accessories-calculator")},  // Tacho-Maßzahl
        {40, QStringLiteral("x-office-spreadsheet")},    // Debitoren-Rechnungen
        {41, QStringLiteral("document-properties")},     // Kasse
        {42, QStringLiteral("document-new")},            // Angebote
    };
    // A missing key yields an empty string, so the -1 of ProgFunc_Bildindex can be passed in
    // without a test; gaps such as 9 or 13 behave the same.
    return namen.value(bildindex);
}

// Since every entry has a topic, an empty thema afterwards tells the caller that the number is
// unknown. Number 3 gives "System", "Hilfe" and an empty hint; number 9 leaves both names empty
// and ballhint with its former text, so a caller that reuses the variable must check thema before
// showing the hint.
void ProgFunc_ZuBildindex(int bildindex, QString& kapitel, QString& thema, QString& ballhint)
{
    kapitel.clear();
    thema.clear();
    for (const TProgFunc& f : std::as_const(ProgFuncs)) {
        if (f.Bildindex == bildindex) {
            kapitel = f.Kapitel;
            thema = f.Thema;
            ballhint = f.Ballhint;
            return;
        }
    }
}

} // namespace korv

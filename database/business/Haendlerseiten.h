// Saved dealer-locator pages read into shops. Every page layout is one row of a table: how the
// page is cut into shops and, per field, the markers around it and the small repairs it needs.
// A new layout is a new row; the reading code is shared. Pure text code: no database, no window.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace korv {

// One shop as the page lists it.
struct TLaden {
    QString Name, Inhaber, Adresse1, Adresse2, PLZ, Ort, Land, Festnetz, EMail, Web;
    bool operator==(const TLaden&) const = default;
};

// How a layout finds its shops in the lines of the page.
enum class TLesart {
    // The lines of a region are joined into one text, cut at every shop marker.
    Ganztext,
    // A shop is a run of lines from one line holding the shop marker to the next.
    Zeilenbloecke,
    // Each shop stands on one line behind a heading marker; a "Tel." line gives its phone.
    Ueberschriften,
    // A headline line, the name on the next text line, then "<div>" lines up to an end line.
    Zeilenautomat,
    // One script line holds every shop as a record between a start marker and "}".
    Kartenmarker,
};

// Where the first shop text of a line-block layout begins.
enum class TErsterBlock {
    VorErsterMarke, // the lines before the first marker line form the first shop text
    AbErsterMarke,  // the first marker line begins it; lines before it are skipped
    NachStartzeile, // the lines after the start line (Start) begin it
};

// The field a reading step fills or works on; Zwischen is a scratch value of the shop.
enum class TFeld { Name, Inhaber, Adresse1, Adresse2, PLZ, Ort, Land, Festnetz, EMail, Web, Zwischen };

enum class TSchrittArt {
    Zwischen,            // Feld := the text between A and the first B behind it, trimmed
    ZwischenSchneiden,   // the same, then the shop text begins at the last character of the value
    SchneidenVorEnde,    // the shop text loses everything before the first B behind A
    SchneidenHinterWert, // the shop text begins at the last character of Feld's value followed by A
    SchneidenNachZeichen,// the shop text loses everything up to the first character of A, inclusive
    SchneidenNachMarke,  // when A occurs, the shop text loses everything up to the end of A
    Entfernen,           // every A in Feld removed (without case)
    Ersetzen,            // every A in Feld replaced by B (without case)
    BisZeichenWeg,       // Feld loses everything up to its first A, inclusive; trimmed
    LeerWennEnthaelt,    // Feld emptied when it holds A (without case)
    Umlaute,             // the umlaut repair of texts from web pages
    Ziffern,             // Feld keeps digits, "-" and "/"
    PLZOrtTeilen,        // Feld split at its first blank into PLZ and Ort; no blank: both empty
    PLZOrtAbBlank,       // Feld split at its first blank into PLZ and Ort; no blank: all is PLZ
    PLZFuenfOrtAbSieben, // PLZ := Feld's first five characters, Ort := from its seventh on
    KommaPLZOrt,         // "street, 12345 town" in Feld: Adresse1, PLZ and Ort
    KommaOrt,            // "street, town" in Feld: Adresse1 and Ort
    KommaLandPLZOrt,     // "12345 town, country" in Feld: Land (translated), PLZ and Ort
    AdressblockVonHinten,// "owner<br>street<br>12345 town" in Feld, taken apart from its end
    NurLand,             // the shop is left out unless Land equals A
};

struct TSchritt {
    TSchrittArt Art;
    TFeld Feld = TFeld::Zwischen;
    QString A;
    QString B;
};

// One page layout.
struct THaendlerseitenSchema {
    QString Kennung;     // stable key of the layout
    QString Bezeichnung; // what it reads, as the menu names it
    TLesart Lesart = TLesart::Ganztext;
    // Ganztext: the region runs from the line holding Start to the line holding Ende (joined
    // too) or the end. Zeilenbloecke: the start line that NachStartzeile skips to. Kartenmarker:
    // the line holding every shop.
    QString Start;
    QString Ende;
    bool NurStartzeile = false;   // Ganztext: only the start line, found by its beginning
    QString Vorlauf;              // a line to skip to before the start (Zeilenbloecke)
    QString Marke;                // the shop marker
    QString MarkeMitInhalt;       // Ganztext: cutting stops when the rest lacks this
    TErsterBlock ErsterBlock = TErsterBlock::VorErsterMarke;
    bool FolgezeileAnhaengen = false; // the next marker line ends a shop text too
    bool AbMarkeInZeile = false;      // later shop texts begin at the marker within its line
    QList<TSchritt> Schritte;
    bool NameNoetig = false;      // a shop without name is left out
    bool MailEntschleiern = true; // " (at) " and the like become "@"
    bool InhaberEintragen = false;// the owner goes into the billing name
    QString Land;                 // the country of every shop; empty: the one the page gives
    bool LandVergleichen = false; // the page's country completes a known contact
    int Fortschritt = 350;        // the progress display's maximum
    // Merging saved result pages into one file: from the line holding ZusammenStart (written
    // itself when ZusammenStartSchreiben) up to the line holding ZusammenEnde (copied when
    // ZusammenEndeKopieren). Empty: the layout's pages are not merged.
    QString ZusammenStart;
    QString ZusammenEnde;
    bool ZusammenStartSchreiben = false;
    bool ZusammenEndeKopieren = false;
};

// A source the user imports from: its own name (also written into the contact's source mark)
// and the layout of its pages.
struct THaendlerQuelle {
    QString Name;
    QString Schema;
    QString Gruppe; // the submenu it is offered in; empty: the import menu itself
};

const QList<THaendlerseitenSchema>& HaendlerseitenSchemata();
const THaendlerseitenSchema* HaendlerseitenSchema(const QString& Kennung);
const QList<THaendlerQuelle>& HaendlerQuellen();

// The text of a saved page: by its byte-order mark, else by the character set its head declares,
// else as Windows-1252.
QString HaendlerseiteDekodieren(const QByteArray& Bytes);

// Lines at CR LF, LF or CR.
QStringList TextZeilen(const QString& Text);

// The shops of a page in page order. Abbrechen is asked once per shop found (it may step a
// progress display); when it says true the reading stops and Abgebrochen is set.
QList<TLaden> HaendlerseiteLesen(const THaendlerseitenSchema& Schema, const QString& Text,
                                 const std::function<bool(int)>& Abbrechen = {}, bool* Abgebrochen = nullptr);

// The result pages of one layout merged into one page that its reading takes whole: of each
// text the part between the merge markers, in the order given.
QString SeitenZusammenfassen(const THaendlerseitenSchema& Schema, const QStringList& Texte);

// The trimmed text between the first Start and the first Ende behind it; empty when either is
// missing. With Verbrauchen the text loses everything before that Ende.
QString TextZwischenMarken(QString& Text, const QString& Start, const QString& Ende, bool Verbrauchen);
// The trimmed parts before and behind the first separator; without one both are empty.
void TextAmTrennerTeilen(const QString& Text, const QString& Trenner, QString& Vorher, QString& Nachher);
// " (at) ", " [at] ", "(at)" and "[at]" become "@", without case.
QString EMailEntschleiern(const QString& Adresse);

} // namespace korv

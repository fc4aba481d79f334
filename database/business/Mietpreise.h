// Prices of rental objects: the rental period cut into calendar-day pieces, the price-line rules
// applied to each piece (the lowest applicable amount wins), fixed-price lines, place surcharges,
// and on top of them the line edits, the order's object summary and its amount edits. All are
// functions of values; the price lines, sites, objects and order lines come from a source
// (TMietpreisQuelle), in memory for the rules' tests and from the database in
// database/queries/MietpreisAbfragen.h. No amount is rounded.
#pragma once

#include <QList>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

// --- Stored rows as the pricing reads them ---------------------------------------------------

// One MIETPREISLINIENDETAILS row.
struct TPreislinienDetail {
    int Zeile = 0;                // MPLdetails_Zeile: the detail key, ties go to the lower one
    int AbDatum = 0;              // MPLdetails_AbDatum
    int BisDatum = 0;             // MPLdetails_BisDatum, 0 or less: open end
    QString Einheit;              // MPLdetails_Einheit
    int AbEinheit = 1;            // MPLdetails_ab_Einheit
    double Preis = 0;             // MPLdetails_Preis
    bool AbMietbeginn = false;    // MPLdetails_AbMietbeginn
    QString Wochentage;           // MPLdetails_Wochentage
    double AbzugUngenutzt = 0;    // MPLdetails_Abzug_Ungenutzt
};

// One MIETPREISLINIENAUFPREISORT row.
struct TAufpreisOrtZeile {
    int Zeile = 0;
    int OrtID = 0;
    int AbDatum = 0;
    int BisDatum = 0;
    double Preis = 0;
    bool NurStartOrt = false;
};

// A price line with its rows, details and surcharges by line number.
struct TPreislinie {
    bool Vorhanden = false;       // a MIETPREISLINIEN row of that name exists
    bool Festpreis = false;
    QString UStBezeichnung;
    QList<TPreislinienDetail> Details;
    QList<TAufpreisOrtZeile> Aufpreise;
};

// What the summary needs of a rental object.
struct TMietobjektDaten {
    QString Bezeichnung;          // MIO_Bezeichnung
    QString Kurztext;             // MIO_Kurztext
    int Platzverbrauch = 0;       // MIO_Platzverbrauch
};

// The order head fields the pricing and the amount edits read (MIETHEAD).
struct TMietKopf {
    int ID = 0;
    int StartDatum = 0;           // MIH_Start_Datum_Zahl
    QString StartZeit;            // MIH_Start_Zeit
    int ZielDatum = 0;            // MIH_Ziel_Datum_Zahl
    QString ZielZeit;             // MIH_Ziel_Zeit
    double Erstellt = 0;          // MIH_created_DT, below 1 for an order not yet saved
    QString Zustand;              // MIH_Zustand
    QString Bereich;              // MIH_Bereich
    QString StartOrt;             // MIH_Start_Ort
    QString ZielOrt;              // MIH_Ziel_Ort
    std::optional<double> PreisObjekte;   // MIH_Preis_Objekte (empty: Null)
    std::optional<double> PreisLogistik;  // MIH_Preis_Logistik
    std::optional<double> PreisAufpreis;  // MIH_Preis_Aufpreis
};

// One order line (MIETLINE) as the pricing reads it.
struct TMietZeile {
    int Zeile = 0;
    int ObjektID = 0;
    int Anzahl = 0;
    int AnzahlNichtVerwendet = 0;
    QString Bemerkung;
    QString Preislinie;
    double Preis1Variabel = 0;
};

// Where the pricing reads its rows. A price line, site or object that does not exist comes back
// empty (no rows, ID 0, empty names).
class TMietpreisQuelle {
public:
    virtual ~TMietpreisQuelle() = default;
    virtual const TPreislinie& Preislinie(const QString& Text) = 0;
    // ES_ID of the site an order's place means: the first of that name whose area is one of the
    // order's ticked areas (Bereich: MIH_Bereich); 0 when there is none.
    virtual int EinsatzstelleID(const QString& Bereich, const QString& Name) = 0;
    virtual TMietobjektDaten Mietobjekt(int ID) = 0;
    // The lines of the order, by line number.
    virtual QList<TMietZeile> Zeilen(int HeadID) = 0;
    // The lines of these orders will be asked for next: a source may read them together.
    virtual void ZeilenVorladen(const QList<int>& HeadIDs) { Q_UNUSED(HeadIDs); }
};

// The rows held in memory.
class TMietpreisSpeicherQuelle : public TMietpreisQuelle {
public:
    const TPreislinie& Preislinie(const QString& Text) override;
    int EinsatzstelleID(const QString& Bereich, const QString& Name) override;
    TMietobjektDaten Mietobjekt(int ID) override;
    QList<TMietZeile> Zeilen(int HeadID) override;

    QMap<QString, TPreislinie> Preislinien;
    // Key: the site's area + "|" + name.
    QMap<QString, int> Einsatzstellen;
    QMap<int, TMietobjektDaten> Mietobjekte;
    QHash<int, QList<TMietZeile>> Auftragszeilen;
    // How often a price line was asked for.
    int Abfragen = 0;

private:
    TPreislinie Leer_;
};

// --- Pieces of the rental period and the rules of a price line -------------------------------

enum class TZeiteinheit : quint8 { Tage = 0, Stunden = 1, Minuten = 2 };

// One piece of the rental period, lying within one calendar day. The offsets are wide enough for
// any rental the calendar holds (a rental of a year counts over 500,000 minutes).
struct TMietdauer_rec {
    double AuftragErstellt = 0;
    double Startzeitpunkt = 0;
    double Endzeitpunkt = 0;
    qint64 StartMinute_ImMietzeitraum = 0;
    qint64 StartStunde_ImMietzeitraum = 0;
    qint64 StartTag_ImMietzeitraum = 0;
    qint64 DauerMinuten = 0;
    double Mietbetrag = 0;
    double Mietbetrag_Abzug_FallsUngenutzt = 0;
    QString Wochentag;            // "Mo" … "So"
};

// The pieces from Start to Ende (moments); order day A. Empty when the start is after the end.
// The first piece runs to midnight, the middle ones are whole days, the last ends at Ende; an end
// exactly at midnight makes no empty last piece.
QList<TMietdauer_rec> MietdauerAufteilen(double Start, double Ende, double AuftragErstellt);

// How far the whole rental reaches in each unit: calendar days, started hours, minutes.
struct TMietumfang {
    qint64 Tage = 0;
    qint64 Stunden = 0;
    qint64 Minuten = 0;
};
TMietumfang MietumfangBerechnen(const QList<TMietdauer_rec>& Stuecke);

// One rule of a price line, made from a detail row.
struct TPL_rec {
    int Zeile = 0;
    qint64 Gueltig_Ab_AnzahlZeiteinheiten = 0;  // "ab" minus 1
    int Gueltig_Ab_Datum = 0;
    int Gueltig_Bis_Datum = 0;
    QString Gueltig_Fuer_Wochentage;
    // The first piece offset the rule prices: 0 with "ab Mietbeginn", else the "ab" offset.
    qint64 Anwendbar_AbZeiteinheit = 0;
    bool Ab_Mietbeginn = false;
    TZeiteinheit Zeiteinheit = TZeiteinheit::Tage;
    double Preis_ProZeiteinheit = 0;
    double Preis_ProZeiteinheit_Ungenutzt = 0;
    double Abzug_Ungenutzt1Objekt = 0;
};

// The lines in the order of their line numbers.
void ZeilenOrdnen(QList<TMietZeile>& Zeilen);

// The rules of the detail rows, by detail key. A unit text other than "Tag(e)", "Stunde(n)",
// "Minute(n)" (any case) keeps the unit of the row before (days for the first).
QList<TPL_rec> PreislinienRegeln(QList<TPreislinienDetail> Details);

// The start value of a piece's amount before any rule applied.
inline constexpr double MietbetragOhneRegel = -100000;

// Applies the rule to the piece when it is valid on the order day, the piece's weekday is among
// its days (or it names none) and the rental has reached its "ab" count: without "ab Mietbeginn"
// the piece itself must lie at or beyond it, with it the rule prices every piece of a rental that
// reaches the count. Days cost the price per piece, hours the price per started hour of the
// piece, minutes per minute. The piece takes the amount when it is lower than its amount so far
// (or it had none), and with it the rule's deduction per object not used. True when it applied.
bool PreislinienDetailAnwenden(TMietdauer_rec& Stueck, const TPL_rec& Regel, const TMietumfang& Umfang);

// --- Unit prices -----------------------------------------------------------------------------

// A price and the deduction per object not used, with the messages the window shows.
struct TMietpreis {
    double Preis = 0;
    double Abzug = 0;
    QStringList Meldungen;
};

// The fixed price of a fixed-price line on the order day: the valid detail row with the latest
// "gültig ab" (the first of equal dates) gives price and deduction; none: 0.
TMietpreis PreisAusFestpreisLinie(const TPreislinie& Linie, double Auftragstag);

// The place surcharge of the price line for the order's start and destination site on the order
// day (Erstellt; today for an unsaved order is the caller's business). Each counting row once.
double AufpreisOrt(TMietpreisQuelle& Quelle, const QString& Preislinie, const TMietKopf& Kopf, double Auftragstag);

// The unit price of one object for the period: a special price replaces everything; a line
// without detail rows costs 0 with its message; a fixed-price line its fixed price; otherwise the
// sum of the pieces' amounts (a piece without a rule adds nothing, with a message when the order
// day is above 1), plus the place surcharge.
TMietpreis PreisProMietobjekt_FuerMietZeitraum(TMietpreisQuelle& Quelle, const QString& Preislinie,
                                               double Start, double Ziel, double Auftragstag,
                                               const TMietKopf& Kopf, double Preis1Variabel);

// The deduction of one rule (a detail row's money per object not used).
inline double Abzug_Ungenutzt1Objekt(const TPL_rec& Regel) { return Regel.Abzug_Ungenutzt1Objekt; }

// --- The order's period and amounts ----------------------------------------------------------

inline const QString MeldungEnddatumVorStart = QStringLiteral("Das Enddatum kann nicht vor dem Startdatum liegen.");

// Start and end moment of the order: the day numbers with the times ("00:00" and "23:59" when
// empty). An end day before the start day gives the message and no period (Gueltig false).
struct TMietzeitraum {
    bool Gueltig = true;
    double Start = 0;
    double Ziel = 0;
    QString Meldung;
};
TMietzeitraum Zeitpunkt_StartUndZiel_Berechnen_FDQ(const TMietKopf& Kopf);

// The order day of the price rules: the creation moment, today for an order not yet saved.
double Auftragstag(const TMietKopf& Kopf, double Heute);

// Whether the order is cancelled ("STORNIERT", trimmed, any case).
bool AuftragStorniert(const QString& Zustand);

// A line's amounts as the line query computes them: unit price and deduction (0 in a cancelled
// order), the correction for the objects not used and the line total.
struct TMietZeilenBetrag {
    double Einzelpreis = 0;
    double Abzug = 0;
    double Preiskorrektur = 0;
    double Gesamtpreis = 0;
    QStringList Meldungen;
};
TMietZeilenBetrag MietZeileBerechnen(TMietpreisQuelle& Quelle, const TMietKopf& Kopf, const TMietZeile& Zeile,
                                     double Heute);

// The line edits while a line is entered: unit price with two decimals, correction and total as
// money texts. Nothing is computed (Berechnet false) without an object. The state of the order
// plays no part here: a cancelled order still shows the price-line price.
struct TZeilenEdits {
    bool Berechnet = false;
    QString Einzelpreis;          // EobjektEinzelpreis
    QString Preiskorrektur;       // E_ObjektPreiskorrektur
    QString Total;                // EObjektPreisTotal
    QStringList Meldungen;
};
TZeilenEdits ObjektZeile_EditsBerechnen(TMietpreisQuelle& Quelle, const TMietKopf& Kopf, const TMietZeile& Zeile,
                                        double Heute);

// The order's objects in short and long text, its space requirement and objects price.
struct TObjektSummary {
    QString Kurztext;
    QString Langtext;
    int Platzbedarf = 0;
    double Preis = 0;
    QStringList Meldungen;
};
TObjektSummary Objekte_TextPlatzbedarfPreis(TMietpreisQuelle& Quelle, const TMietKopf& Kopf, double Heute);

// The long object text of every listed order, in the list's order.
QStringList Langtext_inFDQ_eintragen(TMietpreisQuelle& Quelle, const QList<TMietKopf>& Auftraege, double Heute);

// The computed fields of an order row: start day "ddd dd.MM.yyyy" (German short weekday), end
// day the same but empty when it is the start day, and the total of objects, logistics and
// surcharge (empty values as 0).
struct TMietKopfAnzeige {
    QString StartDatumText;       // MIH_Start_Datum_Text
    QString ZielDatumText;        // MIH_Ziel_Datum_Text
    double PreisTotal = 0;        // MIH_Preis_Total
};
TMietKopfAnzeige MietKopfAnzeige(const TMietKopf& Kopf);

// The amounts of the current order for its edits (empty values as 0); the surcharge edit is
// cleared (no value) when the surcharge is 0.
struct TSummenFelder {
    double Logistik = 0;
    double Objekte = 0;
    double Total = 0;
    std::optional<double> Aufpreis;
};
TSummenFelder Edits_SummenFelderFuellen(const TMietKopf& Kopf);

} // namespace korv

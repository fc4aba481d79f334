// What a printout of a workshop order or a debtor invoice shows and which designs a print makes,
// as functions of values: titles, captions, the address blocks, the header lines, the choice of
// the invoice design, the moment of the last print and the date in a PDF copy's name. The designs
// themselves and their data: database/queries/Belegreports.h.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

// What the order design is prepared as.
enum class TAuftragsdruck { Auftrag, Abholschein };

// How a print of the order was started: the menu item, or the window's shortcut (Ctrl+P, Ctrl+F1).
enum class TDruckAusloeser { Menue, Tastenkuerzel };

// The printouts one order print makes, in order: the order, and after it the pick-up note when
// the print came through the shortcut, the order was never printed before and the global setting
// asks for it. The menu never adds the note.
QList<TAuftragsdruck> AuftragsdruckeBeimDrucken(TDruckAusloeser Ausloeser, bool NieGedruckt,
                                                bool ErsterDruckMitAbholschein);

// "Angebot" for a cost estimate, else "Abholschein" for the pick-up note, else "Auftrag".
QString Auftragstitel(bool IstKVA, TAuftragsdruck Druck);

// "zu zahlender Betrag" when the state contains "abholbereit" or is "erledigt" (without case),
// otherwise "Voraussichtlicher Endbetrag".
QString TextEndbetrag(const QString& Zustand);

// The type "Angebot" (trimmed, without case) that makes an order print as a quote does: its date
// is a quote date and it has no deadline.
bool TypIstAngebot(const QString& Typ);

// "Nr. " + number + (" / " + own number when that is not empty).
QString BelegNrText(qint64 ID, const QString& EigeneNr);

// "Angebotsdatum: " or "Auftragsdatum: " (by the type alone) and the day of the creation moment.
QString AuftragsdatumText(const QString& Typ, double ErstelltAm);

// The deadline line: nothing for the type "Angebot"; "Ohne Termin" for a day number below 2;
// otherwise "Termin: " + "ddd dd.MM.yyyy" + " " + the time text.
QString AuftragsterminText(const QString& Typ, std::optional<double> ErledigenBis, const QString& Zeit);

// The quote's title: its heading, or "Angebot" when that is empty.
QString Angebotstitel(const QString& Ueberschrift);

// "Inhalt: " + content and "Objekt: " + the object description, each only when not empty.
QStringList AngebotsInhaltZeilen(const QString& Inhalt, const QString& Objekt);

// "Angebotsdatum: " + the day of the last change, or of the creation when the change stamp is
// below 1 (never changed).
QString AngebotsdatumText(std::optional<double> Geaendert, std::optional<double> Erstellt);

// Acceptor and employee in charge joined by " | " when either is not blank.
QString AnnehmerZustaendigText(const QString& Annehmer, const QString& Zustaendig);

// The document content line: nothing for the type "Angebot", else area + " " + type.
QString AuftragsInhaltText(const QString& Typ, const QString& Bereich);

// Type 1, type 2, brand, model and colour, the non-blank ones joined by blanks.
QString ObjektText(const QStringList& Teile);

// "Herr", "Frau", "Familie", "Fam.", "Fräulein", "Mr", "Mrs", "Mr.", "Mrs.", "Mme", "Mlle"
// (trimmed, without case).
bool PersoenlicheAnrede(const QString& Anrede);

// The address block of an order: a firm's salutation (not blank and not personal) stands in a
// line of its own with the first name, the name follows in the next; a personal or empty
// salutation shares one line with first name and name. Then the two address lines, postcode and
// town, country; every line only when it is not blank.
QStringList AuftragsAdressZeilen(const QString& Anrede, const QString& Vorname, const QString& Name,
                                 const QString& Adresse1, const QString& Adresse2, const QString& PLZ,
                                 const QString& Ort, const QString& Land);

// The contact block: landline, mobile and e-mail, each with its work counterpart after two
// blanks; each part trimmed, each line only when it is not blank.
QStringList KontaktZeilen(const QString& Festnetz, const QString& FestnetzJob, const QString& Mobil,
                          const QString& MobilJob, const QString& EMail, const QString& EMailJob);

// The billing address of an invoice: a personal salutation gives one line salutation + name 1 +
// name 2; a firm or no salutation two lines, salutation + name 1, then name 2. Then as above.
QStringList RechnungsAdressZeilen(const QString& Anrede, const QString& Name1, const QString& Name2,
                                  const QString& Adresse1, const QString& Adresse2, const QString& PLZ,
                                  const QString& Ort, const QString& Land);

// The plain invoice design, or the workshop design when the invoice has labour lines.
enum class TRechnungsDesign { Rechnung, RechnungWS };
TRechnungsDesign RechnungsDesignWaehlen(int AnzahlArbeitszeilen);

// The invoice's title and its font size: "Rechnung, storniert" in 13 for a canceled invoice,
// else "Rechnung" in 18.
struct TUeberschrift {
    QString Text;
    int Groesse = 0;
};
TUeberschrift RechnungsUeberschrift(const QString& Zustand);

// ("über Leistungen aus " + origin + " Nr. " + origin number + line break, when the origin kind is
// not empty) + the content text.
QString RechnungsInhaltText(const QString& HerkunftBereich, qint64 HerkunftID, const QString& Inhalt);

// How a prepared report left the user.
enum class TDruckausgang { Gedruckt, NichtGedruckt };

// The last-print moment after the report: now when it was printed, otherwise what it was. A preview
// closed without printing, a cancelled printer choice and a failed print stamp nothing.
std::optional<double> LetzterDruckNach(TDruckausgang Ausgang, std::optional<double> Bisher, double Jetzt);

// The date part of a PDF copy's name: the calendar day of the creation moment as it is (a moment
// in the afternoon stays on its day), today for an order without one.
QDate PdfDatum(std::optional<double> ErstelltAm, const QDate& Heute);

} // namespace korv

/*
 * Writes the contract of a stored rental order as a PDF and composes the order's offer or
 * confirmation mail for the user's mail program. The mail draws on two reads of the order head, on
 * its lines priced anew and on settings whose keys begin with a prefix chosen by the topic. The
 * steps that can stop the mail, a missing recipient and a contract that was not written, come
 * before the handover, so nothing is handed over in those cases. The outcome travels back in
 * TMietmailVersand.
 */
#include "database/queries/MietmailVersand.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/MapiMail.h"
#include "core/Varianten.h"
#include "database/business/Mietmails.h"
#include "database/business/Mietpreise.h"
#include "database/business/PdfDokumente.h"
#include "database/queries/MietpreisAbfragen.h"
#include "database/queries/Mietreports.h"
#include "database/queries/Umwandlungsschreiber.h"
#include "database/sql/SQLAbfragen.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A setting that does not exist reads as an empty text, so callers cannot tell it from one left
// blank.
QString EinstellungMietmailVersand(const QString& Key)
{
    return EinstellungsZugriff::Instanz().Lesen(u"Basis"_s, Key).value_or(QString());
}

bool SchalterMietmailVersand(const QString& Key)
{
    return WertIstWahr(EinstellungMietmailVersand(Key));
}

// Collects numbered settings counting from 1, such as "Basis_MailMAngebot_KoerperDetailOben1".
// Empty ones stay in the list, so it has exactly Anzahl entries and a keyword's position still
// tells its number.
QStringList Schluesselwoerter(const QString& Praefix, const QString& Block, int Anzahl)
{
    QStringList w;
    for (int i = 1; i <= Anzahl; ++i)
        w << EinstellungMietmailVersand(Praefix + u"KoerperDetail"_s + Block + QString::number(i));
    return w;
}

} // namespace

// Pfad is emptied first, so an early return cannot leave an older path in it. MietmailSenden
// relies on this when it takes an empty path to mean that no contract was written.
void MietauftragAlsPDFspeichern(qint64 MIH_ID, double Heute, bool Anzeigen, QString& Pfad)
{
    Pfad.clear();
    TMietvertragReport r;
    if (r.Vorbereiten(MIH_ID, Heute) != TMietvertragReport::TErgebnis::Vorbereitet)
        return;
    ReportAlsPDFSpeichern(r.Report(), u"MA"_s, MIH_ID, r.KundeName(), TagNummerZuDatum(r.StartDatum()), Anzeigen, Pfad);
}

TMietmailVersand MietmailSenden(qint64 MIH_ID, TMietmailThema Thema, double Heute)
{
    TMietmailVersand v;
    // The order is read twice: TMietKopf carries dates, places and amounts for the pricing, and
    // the second read adds the customer's salutation, name and mail addresses.
    const std::optional<TMietKopf> Kopf = MietKopfLesen(int(MIH_ID));
    const QStringList Felder{feld::MIH_ID, feld::MIH_Kunde_Anrede, feld::MIH_Kunde_Name, feld::MIH_Kunde_EMail,
                             feld::MIH_Kunde_EMail_Job};
    const std::optional<TQuellZeile> K = UmwandlungKopfLesen(SQLVerbindungOffen(), tabelle::MIETHEAD, Felder, MIH_ID);
    if (!Kopf || !K)
        return v;
    auto T = [&K](const QString& f) { return K->value(f).toString(); };

    QString Empfaenger1, Empfaenger2;
    MailEmpfaengerHolen(T(feld::MIH_Kunde_EMail), T(feld::MIH_Kunde_EMail_Job), Empfaenger1, Empfaenger2);
    if (Empfaenger1.trimmed().isEmpty()) {
        v.Meldung = MeldungKeinEmpfaenger;
        return v;
    }

    // This prefix selects the group of settings for subject, body blocks and attachment folders,
    // so both topics share all the code below.
    const QString P = Thema == TMietmailThema::Mietangebot ? u"Basis_MailMAngebot_"_s : u"Basis_MailMAuftrBest_"_s;
    const TMietKopfAnzeige Anzeige = MietKopfAnzeige(*Kopf);
    TMietmailAuftrag A;
    A.Anrede = T(feld::MIH_Kunde_Anrede);
    A.Name = T(feld::MIH_Kunde_Name);
    A.Bereich = Kopf->Bereich;
    A.StartDatumText = Anzeige.StartDatumText;
    A.StartZeit = Kopf->StartZeit;
    A.StartOrt = Kopf->StartOrt;
    A.ZielDatumText = Anzeige.ZielDatumText;
    A.ZielZeit = Kopf->ZielZeit;
    A.ZielOrt = Kopf->ZielOrt;
    A.PreisTotal = Anzeige.PreisTotal;
    A.PreisLogistik = Kopf->PreisLogistik.value_or(0);
    // One source serves all the lines, so a price line or object that occurs in several of them is
    // read once.
    TMietpreisDatenbankQuelle Quelle;
    QList<TMietmailZeile> Zeilen;
    for (const TMietZeile& z : Quelle.Zeilen(int(MIH_ID))) {
        // The unit price and its correction are calculated for the day Heute, not taken from the
        // stored line.
        const TMietZeilenBetrag b = MietZeileBerechnen(Quelle, *Kopf, z, Heute);
        Zeilen << TMietmailZeile{double(z.Anzahl), Quelle.Mietobjekt(z.ObjektID).Bezeichnung, b.Einzelpreis,
                                 b.Preiskorrektur};
    }
    // The numbers 6, 8 and 6 fix how many keyword settings are read for the upper, middle and
    // lower block.
    const TMietmailTexte Texte{EinstellungMietmailVersand(P + u"KoerperOben"_s),           EinstellungMietmailVersand(P + u"KoerperMitte"_s),
                               EinstellungMietmailVersand(P + u"KoerperUnten"_s),          Schluesselwoerter(P, u"Oben"_s, 6),
                               Schluesselwoerter(P, u"Mitte"_s, 8),         Schluesselwoerter(P, u"Unten"_s, 6)};

    // The mail is passed as a list of "key=value" texts. The entry "to2=" is present even when
    // there is no second recipient.
    QStringList Mail{u"to1="_s + Empfaenger1, u"to2="_s + Empfaenger2,
                     u"subject="_s + MietmailBetreff(EinstellungMietmailVersand(P + u"Betreff"_s), SchalterMietmailVersand(P + u"BereichInBetreff"_s),
                                                     SchalterMietmailVersand(P + u"DatumInBetreff"_s), A.Bereich, A.StartDatumText),
                     u"body="_s + KoerpertextErstellen(Texte, A, Zeilen)};
    QStringList Anhaenge = MietmailAnhaenge(
        {EinstellungMietmailVersand(P + u"OrdnerImmer"_s), EinstellungMietmailVersand(P + u"OrdnerBereich"_s), EinstellungMietmailVersand(P + u"OrdnerOrt"_s)},
        A.Bereich, A.StartOrt, A.ZielOrt);
    if (SchalterMietmailVersand(u"Basis_MailMAuftrBest_PDFimAnhang"_s)) {
        QString Pdf;
        // The contract is written without being displayed, and before the handover, because its
        // path has to go into the list of attachments.
        MietauftragAlsPDFspeichern(MIH_ID, Heute, false, Pdf);
        // A mail that promises the contract goes without it never.
        if (Pdf.isEmpty()) {
            v.Meldung = MeldungVertragsPdfFehlt;
            return v;
        }
        Anhaenge << Pdf;
    }
    // Attachments are numbered from 0 without gaps, with the contract last: two files from the
    // folders and the contract become attachment0, attachment1 and attachment2.
    for (int i = 0; i < Anhaenge.size(); ++i)
        Mail << u"attachment"_s + QString::number(i) + u'=' + Anhaenge[i];

    const int Code = MailPerMapiSenden(nullptr, Mail);
    v.Uebergeben = Code == MAPI_SUCCESS_SUCCESS;
    if (!v.Uebergeben)
        MapiFehlertext(Code, v.Meldung);
    return v;
}

} // namespace korv

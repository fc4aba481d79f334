/*
 * Decides what an invoice still allows and supplies starting values, without touching the database
 * or the window. The checks on a stored invoice first ask BelegGebucht and let an unbooked one
 * pass at once. A default-constructed answer means allowed, so "return {}" is the permission and a
 * refusal carries its message. The remaining functions fill in defaults, either when a record is
 * created or when a line is saved.
 */
#include "database/business/RechnungRegeln.h"

#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

TRegelAntwort Abgelehnt(const QString& Meldung)
{
    return {false, Meldung};
}

} // namespace

TKopfAendernAntwort RechnungAendernPruefen(const QString& Zustand, std::optional<qint64> KundeID)
{
    if (!BelegGebucht(Zustand))
        return {};
    // Only the presence of an ID counts, not its value. The booked state must be tested first,
    // otherwise an unbooked invoice would be refused too.
    if (KundeID)
        return {TKopfAendernAntwort::Art::Abgelehnt, MeldungGebuchterVorgang};
    return {TKopfAendernAntwort::Art::KundeZuweisenFragen, FrageGebuchterVorgangKunde};
}

TRegelAntwort RechnungLoeschenPruefen()
{
    return Abgelehnt(MeldungRechnungNichtLoeschen);
}

TRegelAntwort GebuchteRechnungSpeichernPruefen(const QString& Zustand, const QStringList& GeaenderteFelder)
{
    if (!BelegGebucht(Zustand))
        return {};
    // One changed field other than the customer ID refuses the whole save. An empty list passes,
    // so saving a booked invoice without changes is allowed.
    for (const QString& f : GeaenderteFelder)
        if (!TextGleich(f, feld::DRH_Kunde_ID))
            return Abgelehnt(MeldungGebuchterVorgang);
    return {};
}

TRegelAntwort RechnungZeileAktionPruefen(const QString& Zustand, TRechnungTeil Teil, TZeilenAktion Aktion)
{
    if (!BelegGebucht(Zustand))
        return {};
    // A customer pays after booking: the payment is recorded, nothing booked is changed by it.
    if (Teil == TRechnungTeil::Zahlung && Aktion == TZeilenAktion::Neu)
        return {};
    return Abgelehnt(MeldungGebuchterVorgang);
}

TRegelAntwort ZahlungsdatumPruefen(double Datum, int HeuteTag)
{
    // The fraction of Datum is the time of day and must not count: with today as 45000, a payment
    // at 45000.75 passes and one at 45001.0 is refused.
    if (std::floor(Datum) <= HeuteTag)
        return {};
    // QString::replace works in place, so the constant text is copied before the date takes the
    // place of "@@".
    QString Meldung = MeldungZahlungsdatumNachHeute;
    return Abgelehnt(Meldung.replace(u"@@"_s, TagNummerZuDatum(Datum).toString(u"dd.MM.yyyy"_s)));
}

TRechnungKopfVorgaben StandardWerte_BeiNeuanlage_Head(int HeuteTag, const QString& ZustandStandard,
                                                      const QString& BereichStandard,
                                                      std::optional<double> ArbeitUStProzent)
{
    return {static_cast<double>(HeuteTag), ZustandStandard, BereichStandard,
            FestkommaText(ArbeitUStProzent.value_or(0), 2)};
}

TRechnungZeileVorgaben StandardWerte_BeiNeuanlage_Line(const QString& EinheitStandard, const TUStWahl& StandardUSt)
{
    return {EinheitStandard, FestkommaText(1, 2), StandardUSt};
}

TUStWahl UStBeimSpeichernDerZeile(bool NeueZeile, bool VomBenutzerGewaehlt, const TUStWahl& Gewaehlt,
                                  const TUStWahl& StandardUSt)
{
    // A stored line keeps its VAT even when the name is empty; only a new line falls back to the
    // standard. This way a later change of the standard VAT does not alter old lines.
    const bool Standard = NeueZeile && (!VomBenutzerGewaehlt || TextLeer(Gewaehlt.Bezeichnung));
    return Standard ? StandardUSt : Gewaehlt;
}

QString MengeBeimSpeichernDerZeile(const QString& MengeText, bool Material1WennLeer)
{
    // This function cannot tell a new line from a stored one, so the caller must use it for new
    // lines only. A typed "0" is not empty and stays.
    return Material1WennLeer && TextLeer(MengeText) ? u"1"_s : MengeText;
}

TZahlungVorgaben StandardWerte_BeiNeuanlage_Zahlung(const QString& EingangsKontoStandard)
{
    return {EingangsKontoStandard};
}

QStringList RechnungsadresseAusKontakt(const QStringList& Rechnungsadresse, const QStringList& Adresse)
{
    QStringList Ergebnis;
    for (qsizetype i = 0; i < 8; ++i) {
        // Each of the eight values is chosen on its own, so a result can mix both addresses.
        // QStringList::value gives an empty string past the end, so shorter lists are allowed and
        // the result still has eight entries.
        const QString Rg = Rechnungsadresse.value(i);
        Ergebnis << (TextLeer(Rg) ? Adresse.value(i) : Rg);
    }
    return Ergebnis;
}

} // namespace korv

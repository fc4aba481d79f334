/*
 * Builds the party texts of a rental contract from the customer fields, without any state.
 * MitRechnungsadresse makes the one decision everything hangs on: it shapes the tenant line and
 * settles which of the two address blocks is billed and which goes above the contact numbers.
 * Vertragsparteien puts the results together and stops early for a blank form.
 */
#include "database/business/Mietvertrag.h"

#include "core/TextVergleich.h"
#include "database/business/Belegdruck.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString UmbruchMietvertrag = u"\r\n"_s;

QString AnredeImSatz(const QString& Anrede)
{
    return TextGleich(Anrede, u"herr"_s) ? u"Herrn"_s : Anrede;
}

QStringList KundenZeilen(const TMietvertragKunde& K)
{
    return AuftragsAdressZeilen(K.Anrede, K.Vorname, K.Name, K.Adresse1, K.Adresse2, K.PLZ, K.Ort, K.Land);
}

QStringList RechnungsZeilen(const TMietvertragKunde& K)
{
    return RechnungsAdressZeilen(K.RgAnrede, K.RgName1, K.RgName2, K.RgAdresse1, K.RgAdresse2, K.RgPLZ, K.RgOrt,
                                 K.RgLand);
}

} // namespace

bool MitRechnungsadresse(const TMietvertragKunde& K)
{
    // Only the two names count; an invoice address with a street or town but no name is not
    // billed.
    return !(TextTrimmen(K.RgName1) + TextTrimmen(K.RgName2)).isEmpty();
}

QString MieterZeile(const TMietvertragKunde& K)
{
    const QString Kunde = ObjektText({AnredeImSatz(K.Anrede), K.Vorname, K.Name});
    if (!MitRechnungsadresse(K))
        return Kunde;
    return ObjektText({AnredeImSatz(K.RgAnrede), K.RgName1, K.RgName2}) + u" vertreten durch "_s + Kunde;
}

TVertragsparteien Vertragsparteien(const TMietvertragKunde& K, const QString& FirmaName1, bool Blanko)
{
    TVertragsparteien P;
    P.Vertragspartner = u"zwischen dem Vermieter:"_s + UmbruchMietvertrag + u'"' + FirmaName1 + u'"' + UmbruchMietvertrag + u"und dem Mieter:"_s;
    if (Blanko)
        return P;
    P.Vertragspartner += UmbruchMietvertrag + MieterZeile(K);

    const bool Rg = MitRechnungsadresse(K);
    // The blocks swap places: this takes the one that RgDaten below does not. Both choices must
    // use the same Rg, or one address would appear twice and the other be lost.
    QStringList Zusatz = Rg ? KundenZeilen(K) : RechnungsZeilen(K);
    // Blank numbers are skipped so that they leave no empty lines in the block.
    for (const QString& Nummer : {K.Festnetz, K.Mobil, K.EMail, K.FestnetzJob, K.MobilJob, K.EMailJob})
        if (TextNichtLeer(Nummer))
            Zusatz << TextTrimmen(Nummer);
    P.RgDaten = (Rg ? RechnungsZeilen(K) : KundenZeilen(K)).join(UmbruchMietvertrag);
    P.RgDatenZusatz = Zusatz.join(UmbruchMietvertrag);
    return P;
}

} // namespace korv

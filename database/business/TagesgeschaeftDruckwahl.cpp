/*
 * Chooses the printout design for one case or a list of cases and builds the texts printed with
 * it, from the passed values alone. TG_DruckReportErmitteln checks the index first, then either
 * hands the current case to EinFall or compares the whole list with it in one pass and decides
 * from the collected flags. The text functions do not depend on that choice; they join the parts
 * that have content and trim the leftover spaces.
 */
#include "database/business/TagesgeschaeftDruckwahl.h"

#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Tagesgeschaeft.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

bool BestellungGesperrt(const QString& Zustand)
{
    return TextGleich(Zustand, u"Bestellt"_s) || TextGleich(Zustand, u"Liegt bereit"_s);
}

bool MitKundenname(const TTGDruckFall& f)
{
    return !TextLeer(f.Vorname + f.Name);
}

TTGDruckWahl EinFall(const TTGDruckFall& f)
{
    TTGDruckWahl w;
    if (MitKundenname(f)) {
        w.Design = TTGDruckDesign::Kunde;
        w.Typ = f.Typ;
        w.Zustand = f.Zustand;
    }
    // Runs after the customer test so that it can override the design; type and state set there
    // stay in the result. A "Bestellung" in state "angelegt" with a customer name becomes the
    // supplier order, one in state "Bestellt" stays the customer sheet.
    if (TextGleich(f.Typ, TGTypBestellung) && !BestellungGesperrt(f.Zustand))
        w.Design = TTGDruckDesign::Bestellung;
    return w;
}

} // namespace

TTGDruckWahl TG_DruckReportErmitteln(const QList<TTGDruckFall>& Faelle, qsizetype Aktuell, bool NurAktuelleZeile)
{
    // An empty list or an index outside it gives the overview, and at() below needs a valid index.
    if (Faelle.isEmpty() || Aktuell < 0 || Aktuell >= Faelle.size())
        return {};
    const TTGDruckFall& R = Faelle.at(Aktuell);
    if (NurAktuelleZeile)
        return EinFall(R);

    bool TypVerschieden = false, ZustandVerschieden = false, LieferantVerschieden = false;
    bool LieferantDa = false, KundeVerschieden = false, KundeDa = false;
    // The current case is compared with itself too, which sets no difference flag, so a list of
    // one case counts as uniform.
    for (const TTGDruckFall& f : Faelle) {
        TypVerschieden |= f.Typ != R.Typ;
        ZustandVerschieden |= f.Zustand != R.Zustand;
        // Two missing suppliers are equal, a missing one and an ID differ.
        LieferantVerschieden |= f.LieferantID != R.LieferantID;
        LieferantDa |= f.LieferantID.has_value();
        KundeVerschieden |= f.Vorname != R.Vorname || f.Name != R.Name;
        KundeDa |= !TextLeer(f.Vorname) || !TextLeer(f.Name) || f.MitKundenNr;
    }
    TTGDruckWahl w;
    w.VerschiedeneLieferanten = LieferantVerschieden;
    w.VerschiedeneKunden = KundeVerschieden;
    const QString EinTyp = TypVerschieden ? QString() : R.Typ;
    // Three orders of one type at supplier 7 for two customers give the supplier order; for a
    // single customer they give the customer sheet. With different types and different customers
    // neither branch applies and the overview stays, with the two difference flags set.
    if ((!KundeDa || KundeVerschieden) && !TypVerschieden && !LieferantVerschieden) {
        w.Design = TTGDruckDesign::Bestellung;
        w.Thema = R.Typ;
    } else if (KundeDa && !KundeVerschieden) {
        w.Design = TTGDruckDesign::Kunde;
        // LieferantDa is needed because a list without any supplier has no difference either, and
        // there would be no supplier to ask about.
        w.LieferantFragen = LieferantDa && !LieferantVerschieden;
        w.Thema = EinTyp;
        w.Typ = EinTyp;
        w.Zustand = ZustandVerschieden ? QString() : R.Zustand;
    }
    return w;
}

QString TG_ArtikelInfo_Report(const TTGArtikelDruck& a)
{
    QString Text;
    if (!a.TextOffiziell.isEmpty())
        Text += a.TextOffiziell + u"\r\n"_s;
    QString Artikel;
    if (a.ArtikelID)
        Artikel += u"Artikel-ID "_s + QString::number(*a.ArtikelID) + u"  "_s;
    if (!a.EigeneNr.isEmpty())
        Artikel += u" ("_s + a.EigeneNr + u")  "_s;
    for (const QString& t : QStringList{a.Hersteller, a.HerstellerNr} + a.Texte)
        if (!t.isEmpty())
            Artikel += t + u" "_s;
    if (!Artikel.isEmpty())
        Text += Artikel + u"\r\n"_s;
    if (a.Anzahlung && *a.Anzahlung != 0)
        Text += u"Bereits geleistete Anzahlung: "_s + BetragAlsText(*a.Anzahlung);
    // Removes the last line break and the spaces around the parts: a case with just the own number
    // 12 gives "(12)".
    return Text.trimmed();
}

QString TG_AufpreisInfo_Report(const QString& AufpreisText, std::optional<double> Aufpreis, const QString& AufpreisTyp)
{
    const double Betrag = Aufpreis.value_or(0);
    // A given reason replaces the sign, so the sign shows up just when the reason is empty;
    // without reason and amount the result is "+".
    QString Text = AufpreisText.isEmpty() ? (Betrag < 0 ? u"-"_s : u"+"_s) : AufpreisText;
    if (Betrag != 0 && !AufpreisTyp.isEmpty())
        Text = u"("_s + Text + u" "_s + AufpreisTyp + u" "_s + BetragAlsText(Betrag) + u")"_s;
    return Text.trimmed();
}

QStringList TGLieferantAdressZeilen(const QString& Anrede, const QString& Vorname, const QString& Name,
                                    const QString& Adresse1, const QString& Adresse2, const QString& PLZ,
                                    const QString& Ort)
{
    QStringList Zeilen;
    // The blanks between the parts do not make a line count as filled, and simplified closes the
    // gap of a missing first name: "Firma", "" and "Nord" give "Firma Nord".
    for (const QString& z : {Anrede + u" "_s + Vorname + u" "_s + Name, Adresse1, Adresse2, PLZ + u" "_s + Ort})
        if (!TextLeer(z))
            Zeilen << z.simplified();
    return Zeilen;
}

} // namespace korv

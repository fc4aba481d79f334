// Add-on objects, free quantities and serial numbers of rental-order lines.
#include "database/business/Zusatzobjekte.h"

#include "core/Log.h"
#include "core/Meldungen.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

// Decides which add-on lines a rental-order line needs and how much of an object is still free,
// without writing to a database: results are returned as values, and the only outside effect is
// the log. ZusatzobjekteSammeln builds the list of due add-ons through the callbacks it is given,
// and ZusatzObjektePruefen takes such a list and turns it into changes and insertions.
// ZusatzObjekteLoeschen is the counterpart for a removed line. Both read and rebuild the amounts
// text of a line with ZusatzMengenLesen and ZusatzMengenText, so these two must agree on its
// format. The availability functions at the end stand apart from this.
QList<TZusatzEintrag> ZusatzMengenLesen(const QString& Text)
{
    QList<TZusatzEintrag> Eintraege;
    for (const QString& Teil : Text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype Gleich = Teil.indexOf(u'=');
        if (Gleich < 0)
            continue;
        bool ZeileOk = false, MengeOk = false;
        const int Zeile = Teil.left(Gleich).trimmed().toInt(&ZeileOk);
        const int Menge = Teil.mid(Gleich + 1).trimmed().toInt(&MengeOk);
        if (!ZeileOk)
            continue;
        if (!MengeOk)
            LogZeileSchreiben(u"Schnipselfehler bei Berechnen der Menge_Bisher aus Schnipsel: "_s + Teil, true, 1);
        Eintraege << TZusatzEintrag{Zeile, MengeOk ? Menge : 0};
    }
    return Eintraege;
}

// Puts ";" after the last entry too; ZusatzMengenLesen skips the empty piece this leaves. An empty
// list gives an empty text.
QString ZusatzMengenText(const QList<TZusatzEintrag>& Eintraege)
{
    QString t;
    for (const TZusatzEintrag& e : Eintraege)
        t += QString::number(e.Zeile) + u'=' + QString::number(e.Menge) + u';';
    return t;
}

QList<T_SollHinzugefuegtWerden> ZusatzobjekteSammeln(
    int ObjektID, const std::function<std::optional<int>(int)>& GruppeVon,
    const std::function<QList<TZusatzDefinition>(int)>& DefinitionenVon)
{
    QList<T_SollHinzugefuegtWerden> Soll;
    QSet<int> Besucht;
    std::optional<int> Aktuell = ObjektID;
    // A group number of 0 or below ends the walk just as a missing one does.
    while (Aktuell && *Aktuell > 0 && !Besucht.contains(*Aktuell)) {
        Besucht.insert(*Aktuell);
        for (const TZusatzDefinition& d : DefinitionenVon(*Aktuell)) {
            // The walk goes from the object outwards, so the first definition found is the
            // nearest. If object 10 asks for 1 of add-on 7 and its group asks for 3, the result
            // holds 1.
            const bool Schon = std::any_of(Soll.begin(), Soll.end(),
                                           [&](const T_SollHinzugefuegtWerden& s) { return s.ID == d.ZusatzID; });
            if (!Schon)
                Soll << T_SollHinzugefuegtWerden{d.ZusatzID, d.Anzahl, d.AnzahlProAuftrag, false};
        }
        const std::optional<int> Gruppe = GruppeVon(*Aktuell);
        LogZeileSchreiben(Gruppe && *Gruppe > 0
                              ? u"ID: "_s + QString::number(*Aktuell) + u" ist in Gruppe: "_s + QString::number(*Gruppe)
                              : u"ID: "_s + QString::number(*Aktuell) + u" ist in keiner Gruppe"_s,
                          true, 1);
        Aktuell = Gruppe;
    }
    return Soll;
}

// With Anzahl 2 and q 5 this gives 10, or 2 when AnzahlProAuftrag is set.
int ZusatzMenge(const T_SollHinzugefuegtWerden& Soll, int q)
{
    return Soll.AnzahlProAuftrag ? Soll.Anzahl : Soll.Anzahl * q;
}

// Works in two passes: existing lines are adjusted first, then whatever is still open is inserted.
// Soll is taken by value because erledigt is set in it along the way.
QList<TZusatzAenderung> ZusatzObjektePruefen(int Zeile, int q, QList<T_SollHinzugefuegtWerden> Soll,
                                             const QList<TZusatzZeile>& AndereZeilen, int GroessteZeile,
                                             const std::function<QString(int)>& PreislinieVon)
{
    QList<TZusatzAenderung> Aenderungen;
    for (const TZusatzZeile& z : AndereZeilen) {
        if (z.Zeile == Zeile)
            continue;
        for (T_SollHinzugefuegtWerden& s : Soll) {
            if (s.erledigt || s.ID != z.ObjektID)
                continue;
            QList<TZusatzEintrag> Eintraege = ZusatzMengenLesen(z.Mengen);
            int Alt = 0;
            // Removes every entry for Zeile and sums the amounts, so duplicates collapse into the
            // single new entry added below. erase returns the next position, hence no increment in
            // that branch.
            for (auto it = Eintraege.begin(); it != Eintraege.end();)
                if (it->Zeile == Zeile) {
                    Alt += it->Menge;
                    it = Eintraege.erase(it);
                } else {
                    ++it;
                }
            const int Neu = ZusatzMenge(s, q);
            Eintraege << TZusatzEintrag{Zeile, Neu};
            Aenderungen << TZusatzAenderung{TZusatzAenderung::Art::Aendern, z.Zeile, z.ObjektID, {},
                                            ZusatzMengenText(Eintraege), z.Anzahl - Alt + Neu};
            s.erledigt = true;
            break;
        }
        // Leaves before the insertion pass once nothing is open. This also holds for an empty
        // Soll, since all_of is true on an empty list.
        if (std::all_of(Soll.begin(), Soll.end(), [](const T_SollHinzugefuegtWerden& s) { return s.erledigt; }))
            return Aenderungen;
    }
    LogZeileSchreiben(u"Nach Überprüfen der bestehenden Mietline-Zeilen müssen evtl. noch neue hinzugefügt werden"_s,
                      true, 1);
    int Naechste = GroessteZeile;
    for (const T_SollHinzugefuegtWerden& s : std::as_const(Soll)) {
        if (s.erledigt)
            continue;
        const QString Preislinie = PreislinieVon(s.ID);
        if (Preislinie.trimmed().isEmpty()) {
            LogZeileSchreiben(u"Leider keine Preisliste zu Mietobjekt "_s + QString::number(s.ID) + u" gefunden"_s,
                              true, 1);
            continue;
        }
        const int Menge = ZusatzMenge(s, q);
        // The number is raised only here, so an add-on skipped for lack of a price line leaves no
        // gap.
        Aenderungen << TZusatzAenderung{TZusatzAenderung::Art::Einfuegen, ++Naechste, s.ID, Preislinie,
                                        ZusatzMengenText({TZusatzEintrag{Zeile, Menge}}), Menge};
    }
    return Aenderungen;
}

QList<TZusatzAenderung> ZusatzObjekteLoeschen(int Zeile, const QList<TZusatzZeile>& Zeilen)
{
    QList<TZusatzAenderung> Aenderungen;
    for (const TZusatzZeile& z : Zeilen) {
        QList<TZusatzEintrag> Eintraege = ZusatzMengenLesen(z.Mengen);
        int c = 0;
        bool Gefunden = false;
        for (auto it = Eintraege.begin(); it != Eintraege.end();)
            if (it->Zeile == Zeile) {
                c += it->Menge;
                Gefunden = true;
                it = Eintraege.erase(it);
            } else {
                ++it;
            }
        if (!Gefunden)
            continue;
        if (Eintraege.isEmpty() && c >= z.Anzahl)
            Aenderungen << TZusatzAenderung{TZusatzAenderung::Art::Loeschen, z.Zeile, z.ObjektID, {}, {}, 0};
        else
            Aenderungen << TZusatzAenderung{TZusatzAenderung::Art::Aendern, z.Zeile, z.ObjektID, {},
                                            ZusatzMengenText(Eintraege), z.Anzahl - c};
    }
    return Aenderungen;
}

TVerfuegbarkeitsAntwort Objekt_Verfuegbarkeit_Sicherstellen(const QString& AnzahlText, int Gesamt, int Belegt,
                                                          bool VerfuegbarkeitBeachten)
{
    TVerfuegbarkeitsAntwort a;
    bool Ok = false;
    a.Angefragt = AnzahlText.trimmed().toInt(&Ok);
    if (!Ok)
        a.Angefragt = 0;
    a.AnzahlText = Ok ? AnzahlText.trimmed() : u"0"_s;
    a.Frei = Gesamt - Belegt;
    a.AnzeigeText = QString::number(a.Frei) + u"  ("_s + QString::number(Gesamt) + u")"_s;
    // Filling the stock exactly raises no question: with 10 in total and 7 occupied, 3 passes and
    // 4 asks. An object with a total of 0 or less is never questioned, nor is an unreadable
    // request, which counts as 0.
    a.Fragen = VerfuegbarkeitBeachten && Gesamt > 0 && a.Angefragt > 0 && a.Angefragt + Belegt > Gesamt;
    if (a.Fragen)
        a.Frage = MeldungFuellen(u"Sie haben eine gewünschte Menge @@ eingetragen, die die verfügbare Menge @@ "
                                 "übersteigt.\r\nMöchten Sie Ihre Eingabe auf die verfügbare Menge verringern?"_s,
                                 {QString::number(a.Angefragt), QString::number(a.Frei)});
    return a;
}

// Verringern has no effect when no question was due. In the case of 4 requested and 3 free, Yes
// gives 3 and Ignore gives 4.
int UeberbuchungBeantworten(const TVerfuegbarkeitsAntwort& Antwort, bool Verringern)
{
    return Antwort.Fragen && Verringern ? Antwort.Frei : Antwort.Angefragt;
}

QStringList MoeglicheSeriennummernEintragen(const QList<TSeriennummer>& Nummern, bool NurAktiveEintragen)
{
    QStringList Liste;
    for (const TSeriennummer& n : Nummern)
        if (!n.Reparieren && !(NurAktiveEintragen && n.Inaktiv))
            Liste << n.Nr;
    return Liste;
}

QString VerfuegbarkeitKurzText(const QString& StartDatumText, const QString& VerfuegbarText)
{
    return u"Verfügbar "_s + StartDatumText + u": "_s + VerfuegbarText;
}

} // namespace korv

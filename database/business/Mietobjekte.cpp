/*
 * Checks what is entered for rental objects and their groups, words the messages about it, and
 * builds the object list of an order. The checks store nothing: they get the entry together with
 * records the caller has already read and return an answer, where an empty one allows the entry
 * and a refusal carries its German message. The test for groups that contain themselves differs in
 * fetching further records through a function of the caller. The object list is independent of the
 * checks and joins groups and objects into one flat list.
 */
#include "database/business/Mietobjekte.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The values of these messages name records: each not-empty one stands in double quotes.
QString MeldungInAnfuehrungszeichen(const QString& Vorlage, const QString& Wert1, const QString& Wert2 = {},
                                    const QString& Wert3 = {})
{
    QStringList Werte;
    // Blank values stay without quotes, so a message shows no empty pair. Values are passed in the
    // order of the "@@" in the template.
    for (const QString& w : {Wert1, Wert2, Wert3})
        Werte << (TextNichtLeer(w) ? u'"' + w + u'"' : w);
    return MeldungFuellen(Vorlage, Werte);
}

} // namespace

QString MietobjektNennung(const TMietobjektKurz& o)
{
    // Used for every record named in the group checks, so the messages of both look alike.
    return u"ID: "_s + QString::number(o.ID) + u"  "_s + o.Bezeichnung;
}

TRegelAntwort StandardobjektPruefen(bool Gesetzt, bool Neu, int EigeneID,
                                    const std::optional<TMietobjektKurz>& Aktuelles)
{
    // The present holder may be saved again. With 7 as the standard object, saving 7 is allowed
    // and saving 9 is refused; a new record is refused whatever EigeneID holds.
    if (!Gesetzt || !Aktuelles || (!Neu && Aktuelles->ID == EigeneID))
        return {};
    // The second "@@" is filled with an empty text, and the present holder follows on a line of
    // its own.
    return {false, MeldungFuellen(u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft: Ist @@.\r\nBitte "
                                  u"entfernen Sie diesen Wert also zunächst aus den anderen Datensätzen.\r\n@@"_s,
                                  {u"Standard"_s, QString()})
                       + u"\r\nBisheriges Standard-Mietobjekt ist: "_s + Aktuelles->Bezeichnung};
}

TKurzbezeichnung ObjektKurzbezeichnung(const QString& Eingegeben, const QString& Gruppe)
{
    // A difference in case or outer blanks is accepted and the entered spelling kept: "abc " in
    // group "ABC" gives "abc" and no message.
    if (TextGleich(Eingegeben, Gruppe))
        return {TextTrimmen(Eingegeben), {}};
    // The entry is replaced, not refused, so the caller has to take over the returned text and
    // show the message.
    return {Gruppe, MeldungInAnfuehrungszeichen(u"Die Kurzbezeichnung muss die gleich wie die der "
                                                         u"übergeordneten Gruppe sein und wurde deshalb auf @@ geändert."_s,
                                                         Gruppe)};
}

TRegelAntwort GruppenKurzbezeichnungPruefen(const QString& Kurzbezeichnung,
                                            const std::optional<TMietobjektKurz>& Andere)
{
    if (TextLeer(Kurzbezeichnung))
        return {false, u"Bitte geben Sie eine Kurzbezeichnung ein."_s};
    // No ID of the checked record is passed in, so the caller must leave that record out when
    // looking for Andere; otherwise it would clash with itself.
    if (Andere)
        return {false, MeldungInAnfuehrungszeichen(u"Die Kurzbezeichnung @@ wird bereits in @@ verwendet."_s,
                                                            TextTrimmen(Kurzbezeichnung), MietobjektNennung(*Andere))};
    return {};
}

QString MitgliederAngepasstMeldung(const QStringList& Bezeichnungen)
{
    // An empty text means that no member was changed and there is nothing to report.
    if (Bezeichnungen.isEmpty())
        return {};
    QString Liste;
    for (const QString& b : Bezeichnungen)
        Liste += b + u"\r\n"_s;
    return MeldungFuellen(
        u"Die Kurzbezeichnung wurde bei folgenden, dieser Gruppe untergeordneten Objekten geändert:\r\n@@"_s, {Liste});
}

TRegelAntwort GruppeInSichSelbstEnthalten(const TMietobjektKurz& Datensatz, bool Neu, const TGruppenglied& Gewaehlt,
                                          const std::function<std::optional<TGruppenglied>(int)>& Lesen)
{
    // This applies to new records too. Blank names are not compared, as two of them would count as
    // equal.
    if (TextNichtLeer(Datensatz.Bezeichnung) && TextGleich(Datensatz.Bezeichnung, Gewaehlt.Objekt.Bezeichnung))
        return {false, u"Eine Gruppe oder Objekt kann nicht in sich selbst (gleichnamige Gruppe) enthalten sein."_s};
    // No stored group can lead up to a record that is not stored yet, so the walk is not needed.
    if (Neu)
        return {};
    // The record itself stands on the way up: its new group leads back to it when the group
    // lies below it at any depth. A group met twice is a cycle already stored.
    QSet<int> Passiert = {Datensatz.ID};
    // For record 5 with chosen group 8, where 8 lies in 3 and 3 in 5, the walk passes 8 and 3,
    // meets 5 and refuses. If 3 had no group, it would end there and allow the choice.
    TGruppenglied g = Gewaehlt;
    for (;;) {
        // This test also ends the loop: every further round adds a new ID, so even a stored cycle
        // such as 8 in 3 and 3 in 8 stops when 8 comes up again.
        if (Passiert.contains(g.Objekt.ID))
            return {false, MeldungInAnfuehrungszeichen(
                               u"Bitte ändern Sie die übergeordneten Gruppen von Objekten.\r\nDas Objekt @@ führt über "
                               u"die übergeordnete Gruppe @@ beim Objekt @@ in eine Endlosschleife."_s,
                               MietobjektNennung(Datensatz), MietobjektNennung(Gewaehlt.Objekt),
                               MietobjektNennung(g.Objekt.ID == Datensatz.ID ? Datensatz : g.Objekt))};
        Passiert.insert(g.Objekt.ID);
        if (!g.InGruppe)
            return {};
        // Lesen must be callable once a group has a parent; an empty std::function would throw. A
        // parent that cannot be read ends the chain like a top group.
        const std::optional<TGruppenglied> Weiter = Lesen(*g.InGruppe);
        if (!Weiter)
            return {};
        g = *Weiter;
    }
}

TRegelAntwort EigeneSeriennummerVergeben(const QString& Nr, bool Neu, int MietobjektID, int ZeilenID,
                                         const QList<TSeriennummerInhaber>& Inhaber)
{
    if (TextLeer(Nr))
        return {};
    // The number itself is not compared here, so Inhaber must hold just the rows that carry it.
    // The first one other than the edited row is named in the message.
    for (const TSeriennummerInhaber& i : Inhaber) {
        // Both IDs have to match: the same object with the number in another row is still refused.
        // A new row has no stored self to skip.
        if (!Neu && i.MietobjektID == MietobjektID && i.ZeilenID == ZeilenID)
            continue;
        return {false, MeldungFuellen(u"Die Eigene Seriennummer @@ ist bereits dem Objekt @@ zugeordnet."_s,
                                      {TextTrimmen(Nr), i.Bezeichnung})};
    }
    return {};
}

TZusatzPLAntwort Kombination_ID_Standardtour_OK(const TMietobjektKurz& Objekt, bool Neu, const QString& Tour,
                                                const QString& Preislinie,
                                                const std::optional<QString>& GespeichertePL,
                                                const QString& GespeicherteTour)
{
    // Shared by the two refusals below; the price line in the message is the stored one, not the
    // one entered.
    const auto Schon = [&] {
        return TRegelAntwort{
            false, MeldungInAnfuehrungszeichen(
                       u"Sie haben bereits in einem Datensatz dieser Tabelle festgelegt, dass für das Objekt @@ bei der "
                       u"Standardtour @@ die Preislinie @@ verwendet werden soll."_s,
                       QString::number(Objekt.ID) + u' ' + Objekt.Bezeichnung, Tour, GespeichertePL.value_or(QString()))};
    };
    // A new row for a pair already stored would only meet the key.
    if (Neu && GespeichertePL)
        return {Schon(), false};
    // Comes after the test for a stored pair, so a new duplicate is reported as such even when its
    // price line is blank. The true sets this answer apart from the refusals made with Schon,
    // which carry false.
    if (TextLeer(Preislinie))
        return {{false, MeldungInAnfuehrungszeichen(u"Bitte geben Sie einen Wert für \"@@\" ein."_s,
                                                              u"Preislinie"_s)},
                true};
    // In an existing row the price line may change, but the tour may differ from the stored one in
    // case and outer blanks only.
    if (!Neu && !TextGleich(Tour, GespeicherteTour))
        return {Schon(), false};
    return {};
}

TRegelAntwort TourPreislinieVererbenPruefen(const QString& Tour, const QString& Preislinie)
{
    // The tour is tested first, so when both are blank the message names "Standardtour".
    for (const auto& [Wert, Name] : {std::pair{Tour, u"Standardtour"_s}, std::pair{Preislinie, u"Preislinie"_s}})
        if (TextLeer(Wert))
            return {false, MeldungInAnfuehrungszeichen(u"Bitte geben Sie einen Wert für \"@@\" ein."_s, Name)};
    return {};
}

QString TourPreislinieVererbtMeldung(const QString& Preislinie, const QStringList& Mitglieder)
{
    // Unlike MitgliederAngepasstMeldung, an empty list gives a sentence of its own here, so the
    // user gets an answer either way.
    if (Mitglieder.isEmpty())
        return u"Es wurden keine Gruppenmitglieder gefunden"_s;
    QString t = u"Die Preislinie "_s + Preislinie + u" wurde an folgende Gruppenmitglieder vererbt: \r\n"_s;
    for (const QString& m : Mitglieder)
        t += m + u"\r\n"_s;
    return t;
}

QList<TMO_Rec> AuftragsObjektliste(const QList<TObjektlistenZeile>& Gruppen, const QList<TObjektlistenZeile>& Objekte,
                                   bool GruppenloseHinten)
{
    QList<TMO_Rec> Liste;
    // All groups must be in the list before the first object, since the loop below looks them up
    // there.
    for (const TObjektlistenZeile& g : Gruppen)
        Liste << TMO_Rec{g.Bezeichnung, g.ID, true};
    // From the last object to the first, each right behind its group: the members end up in
    // ascending order under it.
    for (auto o = Objekte.crbegin(); o != Objekte.crend(); ++o) {
        // With groups G1 and G2, objects a and b in G1 and c in none, taken as c, b, a, the result
        // is G1, a, b, G2, c when GruppenloseHinten is set, else c, G1, a, b, G2.
        const TMO_Rec e{o->Bezeichnung, o->ID, false};
        // IstGruppe keeps an object with the same ID from being taken for the group, and an
        // InGruppeID of 0 means no group. An object whose group is not in Gruppen is placed like
        // one without a group.
        const auto Gruppe = std::find_if(Liste.begin(), Liste.end(), [&o](const TMO_Rec& r) {
            return r.IstGruppe && o->InGruppeID != 0 && r.ID == o->InGruppeID;
        });
        // The position is looked up anew for each object, because every insertion can make earlier
        // iterators invalid.
        if (Gruppe != Liste.end())
            Liste.insert(Gruppe + 1, e);
        else if (GruppenloseHinten)
            Liste.append(e);
        else
            Liste.prepend(e);
    }
    return Liste;
}

} // namespace korv

// Lists of texts: items found without regard to case, lists cut and split, numbered texts.
#include "core/Listen.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "platform/dialog/DialogService.h"

namespace korv {

int EintragFinden(const QStringList& Liste, const QString& Text)
{
    for (int i = 0; i < Liste.size(); ++i)
        if (Liste.at(i).compare(Text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Cuts each item in place at its first separator. The part kept is not trimmed, whereas an item
// without the separator goes through TextTrimmen: with "=", " a =1" becomes " a " but " a "
// becomes "a".
void ListeVorTrennerKuerzen(QStringList& Liste, const QString& Trenner)
{
    for (QString& e : Liste) {
        // indexOf finds an empty text at position 0, which would cut the items down to nothing; -1
        // sends them to the trimming branch instead.
        const qsizetype p = Trenner.isEmpty() ? -1 : e.indexOf(Trenner);
        e = p < 0 ? TextTrimmen(e) : e.left(p);
    }
}

// With ';' the text "a;;0;" gives "a", "" and "0", or "a", "" and "" with NullAlsLeer; empty items
// in the middle keep their place.
void WerteAusTextInListe(const QString& Text, QChar Trenner, QStringList& Liste, bool NullAlsLeer)
{
    Liste.clear();
    // Splitting an empty text would give one empty item, not an empty list.
    if (Text.isEmpty())
        return;
    QStringList teile = Text.split(Trenner);
    if (Text.endsWith(Trenner))
        teile.removeLast(); // a separator at the end gives no item
    for (const QString& t : teile)
        Liste.append(NullAlsLeer && t == QLatin1String("0") ? QString() : t);
}

void StringListNeuOderLeeren(std::unique_ptr<QStringList>& Liste)
{
    if (!Liste)
        Liste = std::make_unique<QStringList>();
    Liste->clear();
}

void StringListFreigeben(std::unique_ptr<QStringList>& Liste)
{
    if (Liste)
        Liste->clear();
    Liste.reset();
}

// Numbers count from 0 and are padded to width three; longer ones are not cut, so item 1000 gets
// "[1000] ".
QString StringsAlsNummerierterText(const QStringList& Liste, bool OhneNummer,
                                   const QString& Praefix)
{
    QString t;
    for (int i = 0; i < Liste.size(); ++i) {
        t += Praefix;
        if (!OhneNummer)
            t += QLatin1Char('[') + QString::number(i).rightJustified(3, QLatin1Char(' '))
                 + QLatin1String("] ");
        t += Liste.at(i) + QLatin1String("\r\n");
    }
    return t;
}

void EintraegeAusListeEntfernen(QStringList& Liste, const QStringList& Entfernen, bool MitMeldung)
{
    if (Entfernen.isEmpty()) {
        if (MitMeldung)
            ui::DialogService::information(
                QStringLiteral("Es sind keine zu entfernenden Einträge vorhanden."));
        return;
    }
    bool gefunden = false;
    for (const QString& e : Entfernen) {
        const int i = EintragFinden(Liste, e);
        // One match goes per text to remove, the first: "a" taken from "A", "a", "b" leaves "a",
        // "b".
        if (i >= 0) {
            Liste.removeAt(i);
            gefunden = true;
        }
    }
    if (!gefunden && MitMeldung) {
        const QString text = MeldungMitWerten(
            QStringLiteral("Keiner der Einträge @@ war enthalten in @@."),
            StringsAlsNummerierterText(Entfernen, false, {}),
            StringsAlsNummerierterText(Liste, false, {}));
        ui::DialogService::information(text);
    }
}

// Counts with TextGleich, not through EintragFinden, so a change to one comparison does not reach
// the other.
int AnzahlGleicherEintraege(const QStringList& Liste, const QString& Text)
{
    int n = 0;
    for (const QString& e : Liste)
        n += TextGleich(e, Text) ? 1 : 0;
    return n;
}

} // namespace korv

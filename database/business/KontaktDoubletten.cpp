/*
 * Finds contacts that share a phone number, an address or an e-mail, working only on rows already
 * in memory. The phone and address searches build a normalised key per row and let Erstbesitzer
 * collect pairs of IDs in one flat list. The mail search first collects the addresses that occur
 * more than once, then sorts the active contacts using them into shown and hidden. EindeutigeIDs
 * reduces an ID list to its distinct entries.
 */
#include "database/business/KontaktDoubletten.h"

#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"

#include <QHash>
#include <QSet>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The form two values are compared in: trimmed and without letter case.
QString SchluesselKontaktDoubletten(const QString& Wert)
{
    return TextTrimmen(Wert).toCaseFolded();
}

// Remembers each value with its first holder; a later holder gives the pair (first, later).
class Erstbesitzer {
public:
    // A later holder is paired with the first one, not with the one before it: IDs 3, 7 and 9 with
    // the same value give 3, 7, 3, 9. The caller has to normalise Wert, as it is compared exactly.
    void Pruefen(const QString& Wert, qint64 ID, QList<qint64>& Paare)
    {
        const auto it = Erste_.constFind(Wert);
        if (it != Erste_.constEnd()) {
            Paare << *it << ID;
            return;
        }
        Erste_.insert(Wert, ID);
    }

private:
    QHash<QString, qint64> Erste_;
};

QList<qint64> PaarDoubletten(const QList<TDoublettenZeile>& Zeilen, QString TDoublettenZeile::*Teil)
{
    Erstbesitzer Erste;
    QList<qint64> Paare;
    for (const TDoublettenZeile& z : Zeilen) {
        // A row counts only with both parts filled; otherwise contacts without an address would
        // all match within one postcode.
        if (TextLeer(z.*Teil) || TextLeer(z.Adresse1))
            continue;
        // A unit separator cannot occur in a typed value: the two parts stay apart.
        Erste.Pruefen(SchluesselKontaktDoubletten(z.*Teil) + u'\x1F' + SchluesselKontaktDoubletten(z.Adresse1), z.ID, Paare);
    }
    return Paare;
}

// The database compares texts without their trailing blanks; the leading ones count.
QString WieDieDatenbankGross(const QString& Wert)
{
    qsizetype n = Wert.size();
    while (n > 0 && Wert.at(n - 1) == u' ')
        --n;
    return Wert.left(n).toUpper();
}

} // namespace

QList<qint64> FestnetzDoubletten(const QList<TDoublettenZeile>& Zeilen)
{
    Erstbesitzer Erste;
    QList<qint64> Paare;
    // Both numbers go into the same Erstbesitzer, so the landline of one contact also meets the
    // job landline of another.
    for (const TDoublettenZeile& z : Zeilen)
        for (const QString* Nummer : {&z.Festnetz, &z.JobFestnetz}) {
            const QString Ziffern = SchluesselKontaktDoubletten(ZiffernFiltern(*Nummer, true, false));
            if (!Ziffern.isEmpty())
                Erste.Pruefen(Ziffern, z.ID, Paare);
        }
    return Paare;
}

QList<qint64> PLZAdresseDoubletten(const QList<TDoublettenZeile>& Zeilen)
{
    return PaarDoubletten(Zeilen, &TDoublettenZeile::PLZ);
}

QList<qint64> OrtAdresseDoubletten(const QList<TDoublettenZeile>& Zeilen)
{
    return PaarDoubletten(Zeilen, &TDoublettenZeile::Ort);
}

TMailDoubletten MailDoubletten(const QList<TDoublettenZeile>& Zeilen)
{
    TMailDoubletten E;
    QSet<QString> Gesehen;
    QSet<QString> Doppelt;
    // Inactive rows count here too: an active contact that shares its address with an inactive one
    // is found below, the inactive one is not.
    for (const TDoublettenZeile& z : Zeilen)
        for (const QString* Adresse : {&z.EMail, &z.JobEMail}) {
            if (TextLeer(*Adresse))
                continue;
            const QString k = SchluesselKontaktDoubletten(*Adresse);
            if (!Gesehen.contains(k)) {
                Gesehen.insert(k);
                continue;
            }
            if (!Doppelt.contains(k)) {
                Doppelt.insert(k);
                E.Adressen << TextTrimmen(*Adresse).toUpper();
            }
        }
    if (E.Adressen.isEmpty())
        return E;

    // The addresses as the database compares them against the upper-cased list.
    const QSet<QString> Liste(E.Adressen.cbegin(), E.Adressen.cend());
    // IDs that some row names as its employer. NachID points into Zeilen, which must stay
    // unchanged while it is used.
    QSet<qint64> Arbeitgeber;
    QHash<qint64, const TDoublettenZeile*> NachID;
    NachID.reserve(Zeilen.size());
    for (const TDoublettenZeile& z : Zeilen) {
        NachID.insert(z.ID, &z);
        if (z.JobKontaktID != 0)
            Arbeitgeber.insert(z.JobKontaktID);
    }
    for (const TDoublettenZeile& z : Zeilen) {
        if (z.inaktiv)
            continue;
        if (!Liste.contains(WieDieDatenbankGross(z.EMail)) && !Liste.contains(WieDieDatenbankGross(z.JobEMail)))
            continue;
        E.Gefunden << z.ID;
        // Employers are hidden, and so are contacts whose own e-mail equals one of the two
        // addresses of their employer. Each ID in Gefunden lands in exactly one of the two lists.
        bool Ausblenden = Arbeitgeber.contains(z.ID);
        if (!Ausblenden && z.JobKontaktID != 0) {
            // A missing head office reads as two empty addresses.
            const TDoublettenZeile* Zentrale = NachID.value(z.JobKontaktID, nullptr);
            const QVariant Eigene(z.EMail);
            Ausblenden = VariantGleich(Eigene, Zentrale ? QVariant(Zentrale->EMail) : QVariant())
                         || VariantGleich(Eigene, Zentrale ? QVariant(Zentrale->JobEMail) : QVariant());
        }
        if (Ausblenden)
            E.Ausgeblendet << z.ID;
        else
            E.Angezeigt << z.ID;
    }
    return E;
}

// Keeps the first occurrence and the order: 3, 7, 3, 9 becomes 3, 7, 9. The result can no longer
// be read as pairs.
QList<qint64> EindeutigeIDs(const QList<qint64>& IDs)
{
    QList<qint64> E;
    QSet<qint64> Da;
    for (qint64 id : IDs)
        if (!Da.contains(id)) {
            Da.insert(id);
            E << id;
        }
    return E;
}

} // namespace korv

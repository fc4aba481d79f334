// Questions answered from the data dictionary in memory. Every answer is the first match in
// slot order; some routines walk all slots and so also meet the empty ones, as their callers
// expect (the table list begins with the empty name of slot 0).
#include "database/sql/Datenfeldabfragen.h"

#include "core/DatenfelderStand.h"
#include "core/TextVergleich.h"
#include "core/TextRoutinen.h"

#include <QHash>

#include <mutex>

namespace korv {

namespace {

int Benutzt()
{
    // The number of the last used slot, held inside the array so that loops from 1 up to and
    // including it cannot run past the end. A count of 0 makes those loops do nothing.
    return qBound(0, FeldRecAnzahl, FeldRecsSlots - 1);
}

// An empty text passes, so slots without a name do not force the slow walk.
bool NurAscii(QStringView Text)
{
    for (QChar c : Text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// The first slot of each field name, trimmed and in lower case, for the lookups by name that run
// a thousand times as a window opens. It holds only names of plain ASCII letters, where lower
// case compares as the case-free comparison does; a dictionary with any other name is walked.
struct TFeldIndex {
    // Lookups come from the background readers too.
    std::mutex Sperre;
    // The dictionary state and used count that the slot map was built for. Benutzt() is never
    // below 0, so the -1 here makes the first lookup build the map. The table and audit parts
    // below keep their own pair, since each is filled only when it is asked for.
    int Stand = -1;
    int Benutzt = -1;
    bool NurAscii = false;
    QHash<QString, int> Slot;
    // Per table, trimmed and in lower case: whether a used slot names it, and its key fields in
    // slot order. A grid's click asks both several times for each of the window's grids, and each
    // answer walked the whole dictionary. Only for plain ASCII table names, as above.
    int TabellenStand = -1;
    int TabellenBenutzt = -1;
    bool TabellenNurAscii = false;
    QHash<QString, bool> Definiert;
    QHash<QString, QStringList> Schluessel;
    // The audit fields found so far by table and ending: a window asks for the four of its table
    // once for every field it binds, and each answer walked the whole dictionary.
    int AuditStand = -1;
    int AuditBenutzt = -1;
    QHash<QString, QString> Audit;
};

TFeldIndex Index;

// Call with Index.Sperre held. The stamps are set before the walk, so a build given up at a
// non-ASCII name counts as done too: later lookups see NurAscii false and go straight to the walk
// until the dictionary changes.
void IndexAufbauen()
{
    Index.Stand = DatenfelderStand();
    Index.Benutzt = Benutzt();
    Index.NurAscii = true;
    Index.Slot.clear();
    for (int n = 1; n <= Index.Benutzt; ++n) {
        const QStringView Name = TextTrimmenAnsicht(FeldRecs[n].FeldName);
        if (!NurAscii(Name)) {
            Index.NurAscii = false;
            Index.Slot.clear();
            return;
        }
        const QString Schluessel = Name.toString().toLower();
        // The lowest slot wins, as in the walk: with the same name in slots 7 and 12 the map keeps
        // 7.
        if (!Index.Slot.contains(Schluessel))
            Index.Slot.insert(Schluessel, n);
    }
}

// Gives a pointer into FeldRecs, or null for an unknown name; slot 0 is never the answer. The lock
// covers only the use of the index and is released before the fallback walk.
const TFeldRec* EintragZuFeld(const QString& FeldName)
{
    const QStringView Gesucht = TextTrimmenAnsicht(FeldName);
    if (NurAscii(Gesucht)) {
        const std::lock_guard Sperre(Index.Sperre);
        if (Index.Stand != DatenfelderStand() || Index.Benutzt != Benutzt())
            IndexAufbauen();
        if (Index.NurAscii) {
            const auto i = Index.Slot.constFind(Gesucht.toString().toLower());
            // A miss is final and needs no walk, because a map marked NurAscii holds the name of
            // every used slot.
            return i == Index.Slot.cend() ? nullptr : &FeldRecs[*i];
        }
    }
    for (int n = 1; n <= Benutzt(); ++n)
        if (TextTrimmenAnsicht(FeldRecs[n].FeldName).compare(Gesucht, Qt::CaseInsensitive) == 0)
            return &FeldRecs[n];
    return nullptr;
}

// The key of both table maps; filling and lookup must go through it alike, or entries would not be
// found again.
QString TabellenSchluessel(const QString& Tabelle)
{
    return TextTrimmenAnsicht(Tabelle).toString().toLower();
}

// The tables' part of the index brought up to date; false when the names must be walked. Called
// under the index's lock.
bool TabellenIndexBereit()
{
    // The outcome of the last build is reused, a failed one included, so a non-ASCII table name
    // costs one attempt per dictionary state and not one per question.
    if (Index.TabellenStand == DatenfelderStand() && Index.TabellenBenutzt == Benutzt())
        return Index.TabellenNurAscii;
    Index.TabellenStand = DatenfelderStand();
    Index.TabellenBenutzt = Benutzt();
    Index.Definiert.clear();
    Index.Schluessel.clear();
    Index.TabellenNurAscii = true;
    // Runs over all slots, slot 0 and those past the used count included, because the walk in
    // PrimKeyFelderDerTabelle does so too. Definiert takes only slots 1 to the used count, like
    // the walk in TabelleIstDefiniert. Each map must keep the range of its walk, or the answers
    // would depend on whether the index is ready.
    for (int n = 0; n < FeldRecsSlots; ++n) {
        const TFeldRec& r = FeldRecs[n];
        if (!NurAscii(r.Tabelle)) {
            Index.TabellenNurAscii = false;
            Index.Definiert.clear();
            Index.Schluessel.clear();
            return false;
        }
        const QString t = TabellenSchluessel(r.Tabelle);
        if (n >= 1 && n <= Index.TabellenBenutzt)
            Index.Definiert.insert(t, true);
        if (r.PrimaryKey)
            Index.Schluessel[t].append(r.FeldName);
    }
    return true;
}

// Searches once per table and ending and remembers the name under a key such as
// "auftrag|_created_user". Takes the lock itself and holds it through the walk, so it must not be
// called with the lock held: std::mutex is not recursive.
QString AuditFeld(const QString& Tabelle, QLatin1StringView Endung)
{
    const QString t = Tabelle.toLower();
    const QString Schluessel = t + u'|' + Endung;
    const std::lock_guard Sperre(Index.Sperre);
    if (Index.AuditStand != DatenfelderStand() || Index.AuditBenutzt != Benutzt()) {
        Index.AuditStand = DatenfelderStand();
        Index.AuditBenutzt = Benutzt();
        Index.Audit.clear();
    }
    if (const auto i = Index.Audit.constFind(Schluessel); i != Index.Audit.cend())
        return *i;
    QString Gefunden;
    // Compared without lower-cased copies: the start asks for every field of the dictionary.
    for (int n = 1; n <= Index.AuditBenutzt; ++n) {
        const TFeldRec& r = FeldRecs[n];
        if (r.Tabelle.compare(Tabelle, Qt::CaseInsensitive) == 0
            && r.FeldName.contains(Endung, Qt::CaseInsensitive)) {
            Gefunden = r.FeldName;
            break;
        }
    }
    // An empty result is stored as well, so a table without such a field is not walked again for
    // each question.
    Index.Audit.insert(Schluessel, Gefunden);
    return Gefunden;
}

} // namespace

QString TabelleZuFeld(const QString& FeldName)
{
    const TFeldRec* r = EintragZuFeld(FeldName);
    return r ? r->Tabelle : QString();
}

QString ForeignKeyZuFeld(const QString& FeldName)
{
    const TFeldRec* r = EintragZuFeld(FeldName);
    return r ? r->ForeignKeyTo : QString();
}

// Returns a copy. An unknown name yields slot 0, so the three yes/no questions below then answer
// with whatever slot 0 holds.
TFeldRec FeldRecZuFeld(const QString& FeldName)
{
    const TFeldRec* r = EintragZuFeld(FeldName);
    return r ? *r : FeldRecs[0];
}

bool IstPrimaryKey(const QString& FeldName)
{
    return FeldRecZuFeld(FeldName).PrimaryKey;
}

bool IstBooleanFeld(const QString& FeldName)
{
    return FeldRecZuFeld(FeldName).Datentyp == Tdatentyp::b;
}

bool IstTextFeld(const QString& FeldName)
{
    const Tdatentyp t = FeldRecZuFeld(FeldName).Datentyp;
    return t == Tdatentyp::s || t == Tdatentyp::m;
}

// Asks for the entry directly instead of through FeldRecZuFeld: an unknown name gives Tdatentyp::x
// whatever slot 0 holds, and no record is copied.
Tdatentyp DatentypZuFeld(const QString& FeldName)
{
    const TFeldRec* r = EintragZuFeld(FeldName);
    return r ? r->Datentyp : Tdatentyp::x;
}

int FeldlaengeZuFeld(const QString& FeldName)
{
    const TFeldRec* r = EintragZuFeld(FeldName);
    return r ? r->Feldlaenge : 0;
}

// Compares the names untrimmed, unlike EintragZuFeld, and walks the used slots on every call. An
// unknown name gives "?", never an empty text.
QString AnzeigeNameZuFeld(const QString& FeldName)
{
    const QString Gesucht = FeldName.toLower();
    for (int n = 1; n <= Benutzt(); ++n)
        if (FeldRecs[n].FeldName.toLower() == Gesucht)
            return FeldRecs[n].AnzeigeName;
    return QStringLiteral("?");
}

bool TabelleIstDefiniert(const QString& Tabelle)
{
    if (NurAscii(Tabelle)) {
        const std::lock_guard Sperre(Index.Sperre);
        if (TabellenIndexBereit())
            return Index.Definiert.contains(TabellenSchluessel(Tabelle));
    }
    // Reached when the asked name or a table name in the dictionary is not plain ASCII.
    for (int n = 1; n <= Benutzt(); ++n)
        if (TextGleich(FeldRecs[n].Tabelle, Tabelle))
            return true;
    return false;
}

// The field name must match exactly, case included; only the table goes through TextGleich.
bool FeldInTabelleDefiniert(const QString& Tabelle, const QString& FeldName)
{
    for (int n = 1; n <= Benutzt(); ++n)
        if (FeldRecs[n].FeldName == FeldName && TextGleich(FeldRecs[n].Tabelle, Tabelle))
            return true;
    return false;
}

void FelderDerTabelle(const QString& Tabelle, QStringList& Felder)
{
    Felder.clear();
    for (const TFeldRec& r : FeldRecs)
        if (TextGleich(r.Tabelle, Tabelle))
            Felder.append(r.FeldName);
}

// Fills the outputs from the front in slot order, skipping unnamed slots. All five are cleared
// first, so a table with three fields leaves Feld4 and Feld5 empty; the bound on k keeps the
// writes inside Ausgabe.
void ErsteFuenfFelderDerTabelle(const QString& Tabelle, QString& Feld1, QString& Feld2,
                                QString& Feld3, QString& Feld4, QString& Feld5)
{
    QString* const Ausgabe[] = {&Feld1, &Feld2, &Feld3, &Feld4, &Feld5};
    for (QString* a : Ausgabe)
        a->clear();
    int k = 0;
    for (int n = 1; n <= Benutzt() && k < 5; ++n) {
        const TFeldRec& r = FeldRecs[n];
        if (TextGleich(r.Tabelle, Tabelle) && !r.FeldName.isEmpty())
            *Ausgabe[k++] = r.FeldName;
    }
}

void PrimKeyFelderDerTabelle(const QString& Tabelle, QStringList& Felder)
{
    Felder.clear();
    if (NurAscii(Tabelle)) {
        const std::lock_guard Sperre(Index.Sperre);
        if (TabellenIndexBereit()) {
            // value() gives an empty list for a table without key fields and, unlike the []
            // operator, adds no entry to the map.
            Felder = Index.Schluessel.value(TabellenSchluessel(Tabelle));
            return;
        }
    }
    for (const TFeldRec& r : FeldRecs)
        if (r.PrimaryKey && TextGleich(r.Tabelle, Tabelle))
            Felder.append(r.FeldName);
}

// Gives only the first key field of a composite key. Without a match FeldName keeps what the
// caller put in, so a caller that must notice this clears it beforehand.
void PrimKeyFeldDerTabelle(const QString& Tabelle, QString& FeldName)
{
    for (const TFeldRec& r : FeldRecs) {
        if (r.PrimaryKey && TextGleich(r.Tabelle, Tabelle)) {
            FeldName = r.FeldName;
            return;
        }
    }
}

QString FeldZuAnzeigeName(const QString& Tabelle, const QString& AnzeigeName)
{
    for (int n = 1; n <= Benutzt(); ++n) {
        const TFeldRec& r = FeldRecs[n];
        if (TextGleich(r.AnzeigeName, AnzeigeName) && TextGleich(r.Tabelle, Tabelle))
            return r.FeldName;
    }
    return QStringLiteral("?");
}

QString FeldnameCreatedUser(const QString& Tabelle)
{
    return AuditFeld(Tabelle, QLatin1StringView("_created_user"));
}

QString FeldnameCreatedDT(const QString& Tabelle)
{
    return AuditFeld(Tabelle, QLatin1StringView("_created_dt"));
}

QString FeldnameLastChangeUser(const QString& Tabelle)
{
    return AuditFeld(Tabelle, QLatin1StringView("_lastchange_user"));
}

QString FeldnameLastChangeDT(const QString& Tabelle)
{
    return AuditFeld(Tabelle, QLatin1StringView("_lastchange_dt"));
}

// Names that differ only in case count once, in the spelling of the lowest slot.
void TabellenListe(QStringList& Tabellen)
{
    Tabellen.clear();
    for (const TFeldRec& r : FeldRecs)
        if (!Tabellen.contains(r.Tabelle, Qt::CaseInsensitive))
            Tabellen.append(r.Tabelle);
}

bool TabellenUmbenennungenListe(QStringList& Liste)
{
    Liste.clear();
    for (const TFeldRec_Geaendert& g : FeldRecsGeaendert) {
        // An entry stands for a renamed table when its table names differ and both field names are
        // blank; entries with a field name are left out. The result reads old name, bar, new name.
        if (!TextGleich(g.Tabelle, g.Tabelle_Alt) && TextLeer(g.FeldName)
            && TextLeer(g.FeldName_Alt))
            Liste.append(g.Tabelle_Alt + QLatin1Char('|') + g.Tabelle);
    }
    return !Liste.isEmpty();
}

// Both the old and the new field name count as renamed, but the table is compared only with the
// entry's current name.
bool FeldIstUmbenannt(const QString& Tabelle, const QString& FeldName)
{
    for (const TFeldRec_Geaendert& g : FeldRecsGeaendert) {
        if (TextGleich(g.Tabelle, Tabelle)
            && (TextGleich(g.FeldName_Alt, FeldName) || TextGleich(g.FeldName, FeldName)))
            return true;
    }
    return false;
}

bool AlteFeldnamenEinsetzen(const QString& Tabelle, QStringList& Felder,
                            const QStringList& VorhandeneFelder)
{
    if (Felder.isEmpty())
        FelderDerTabelle(Tabelle, Felder);
    // An empty Felder has been filled with the table's fields by now and stays filled even when
    // false is returned, which only says that no name was replaced.
    if (Felder.isEmpty() || FeldRecsGeaendert.isEmpty())
        return false;

    bool Ersetzt = false;
    for (QString& Feld : Felder) {
        // The loop goes on after a replacement, so a later entry can lead further back: with C
        // formerly B, then B formerly A, and both B and A present, C ends as A. In the reverse
        // order of entries it stops at B.
        for (const TFeldRec_Geaendert& g : FeldRecsGeaendert) {
            if (TextGleich(g.Tabelle, Tabelle) && TextGleich(g.FeldName, Feld)
                && VorhandeneFelder.contains(g.FeldName_Alt, Qt::CaseInsensitive)) {
                Feld = g.FeldName_Alt;
                Ersetzt = true;
            }
        }
    }
    return Ersetzt;
}

// The current name always comes first, then its former names in list order without duplicates.
// Only entries that lead directly to FeldName count; chains of renames are not followed.
QStringList FeldnamenJedenAufbaus(const QString& Tabelle, const QString& FeldName)
{
    QStringList Namen{FeldName};
    for (const TFeldRec_Geaendert& g : FeldRecsGeaendert) {
        if (TextGleich(g.Tabelle, Tabelle) && TextGleich(g.FeldName, FeldName) && !TextLeer(g.FeldName_Alt)
            && !Namen.contains(g.FeldName_Alt, Qt::CaseInsensitive))
            Namen.append(g.FeldName_Alt);
    }
    return Namen;
}

QString SpalteJedenAufbaus(const QString& Tabelle, const QString& FeldName, const QStringList& Spalten)
{
    // Names form the outer loop, so the current name beats a former one wherever the columns
    // stand. The result has the spelling found in Spalten, and is empty when no name matches.
    for (const QString& Name : FeldnamenJedenAufbaus(Tabelle, FeldName))
        for (const QString& Spalte : Spalten)
            if (Spalte.compare(Name, Qt::CaseInsensitive) == 0)
                return Spalte;
    return {};
}

// Works one way only: fields of A that B lacks and no rename explains. Fields that only B has are
// not reported.
bool UnbekannteFelderListe(const QString& Tabelle, QStringList& Ergebnis, const QStringList& A,
                           const QStringList& B)
{
    Ergebnis.clear();
    for (const QString& Feld : A)
        if (!B.contains(Feld, Qt::CaseInsensitive) && !FeldIstUmbenannt(Tabelle, Feld))
            Ergebnis.append(Feld);
    return !Ergebnis.isEmpty();
}

QString AnzeigeNamenListe(const QString& Felder, const QString& Trenner, const QString& Vorspann)
{
    QString Text;
    QString Rest = Felder;
    QString Stueck;
    // Rest is both input and output of TextTeilen, and the loop ends once it comes back empty.
    // Blank pieces are skipped; an unknown field still gets its line, so with the lead "- " it
    // reads "- ?". Each line ends in a line break, the last one too.
    while (!Rest.isEmpty()) {
        TextTeilen(Rest, Trenner, Stueck, Rest);
        if (!TextLeer(Stueck))
            Text += Vorspann + AnzeigeNameZuFeld(Stueck) + QStringLiteral("\r\n");
    }
    return Text;
}

} // namespace korv

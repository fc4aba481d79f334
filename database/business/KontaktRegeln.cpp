/*
 * Holds the decisions and texts of contact handling apart from any window: the functions take
 * values and return captions, verdicts, converted dates or SQL. Just two of them touch the
 * database, BlacklistAdressenLesen and BlacklistAdressenEintragen. For the blacklist the steps
 * build on each other: BlacklistEintragNoetig decides whether anything is to be done,
 * BlacklistNeueAdressen filters against the list that was read, and the insert takes the result.
 * The two date texts share TagNummer, which turns a variant into a whole day number.
 */
#include "database/business/KontaktRegeln.h"

#include "core/Feldnamen.h"
#include "core/Programm.h"

#include "core/Datum.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlformat.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"

#include <cmath>
#include "platform/data/Field.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

bool AnredeIstFirma(const QString& Anrede)
{
    return TextGleich(Anrede, u"firma"_s);
}

TAnredeBeschriftung AnredeBeschriftung(const QString& Anrede)
{
    if (AnredeIstFirma(Anrede))
        return {u"Betriebssitz"_s, u"Name 1"_s, u"Name 2"_s, u"Filiale von"_s, u"Zentrale Kontakt"_s};
    return {u"Privat"_s, u"Vorname"_s, u"Familienname"_s, u"Beschäftigt bei"_s,
            u"Arbeitgeber Kontakt"_s};
}

QString UebernehmenBeschriftung(const QString& DatenPrivat)
{
    return u"Übernehmen von "_s + BezeichnerQuoten(DatenPrivat);
}

QString UebernehmenHinweis(const QString& DatenPrivat, const QString& Rechnungsadresse)
{
    return u"Linke Maustaste: Daten von "_s + BezeichnerQuoten(DatenPrivat) + u" kopieren.\r\n"_s
        + u"Rechte Maustaste: Daten zwischen "_s + BezeichnerQuoten(DatenPrivat) + u" und "_s
        + BezeichnerQuoten(Rechnungsadresse) + u" tauschen."_s;
}

bool VornameAlsNameUebernehmen(QString& Vorname, QString& Name)
{
    // A name that is already there is never overwritten; in that case both fields stay as they
    // are.
    if (TextLeer(Vorname) || !TextLeer(Name))
        return false;
    Name = Vorname;
    Vorname.clear();
    return true;
}

TWebAdresse WebAdresseZumOeffnen(QString& EditText, QUrl& Url)
{
    // Cleared first, so that the caller holds no earlier address when the answer is Leer or
    // Abgelehnt.
    Url.clear();
    const QString t = TextTrimmen(EditText);
    // An empty field opens nothing and stays empty.
    if (t.isEmpty())
        return TWebAdresse::Leer;
    // Three letters are enough here because this only decides about the prefix. Whether the
    // address may be opened is settled by the checks on the parsed address below.
    const QString anfang = t.left(3).toLower();
    if (anfang != "htt"_L1 && anfang != "www"_L1)
        EditText = u"www."_s + t;
    const QString adresse = TextTrimmen(EditText);
    if (adresse.isEmpty())
        return TWebAdresse::Leer;
    // A bare host name is a web address: the browser gets it with its scheme.
    const QUrl u = adresse.left(4).toLower() == "www."_L1 ? QUrl(u"http://"_s + adresse, QUrl::StrictMode)
                                                          : QUrl(adresse, QUrl::StrictMode);
    const QString schema = u.scheme().toLower();
    // A user part before an "@" is refused even with a fitting scheme, since it can read like the
    // host although the browser goes to what follows it.
    if (!u.isValid() || (schema != "http"_L1 && schema != "https"_L1) || u.host().isEmpty()
        || !u.userInfo().isEmpty())
        return TWebAdresse::Abgelehnt;
    Url = u;
    return TWebAdresse::Oeffnen;
}

bool BlacklistEintragNoetig(bool KeineKontaktaufnahmeGeaendert, bool KeineKontaktaufnahme,
                            bool NichtKontaktierenGeaendert, bool NichtKontaktieren)
{
    // A mark counts only if it was both changed and is now set. Clearing a mark, or saving a
    // contact that had it before, adds nothing.
    return (KeineKontaktaufnahmeGeaendert && KeineKontaktaufnahme)
        || (NichtKontaktierenGeaendert && NichtKontaktieren);
}

bool AdresseInBlacklist(const QString& Adresse, const QStringList& Vorhandene)
{
    const QString a = TextTrimmen(Adresse);
    if (a.isEmpty())
        return false;
    // The list entries are trimmed as well, so blanks stored around an address do not hide a
    // match.
    for (const QString& v : Vorhandene)
        if (TextTrimmen(v).compare(a, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList BlacklistNeueAdressen(const QStringList& Adressen, const QStringList& Vorhandene)
{
    QStringList neu;
    for (const QString& a : Adressen) {
        const QString t = TextTrimmen(a);
        // The check against the result so far removes repeats within the input; the first spelling
        // stays. With "b" already listed, the input " A ", "a", "B" gives just "A".
        if (!t.isEmpty() && !AdresseInBlacklist(t, Vorhandene) && !AdresseInBlacklist(t, neu))
            neu << t;
    }
    return neu;
}

QStringList BlacklistAdressenLesen()
{
    TSQL_Select s;
    s.AddTable(tabelle::BLACKLISTMAIL);
    s.AddFeld(feld::BLM_Mailadresse);
    auto q = SQLAbfrageOeffnen(s.SQLausgeben());
    QStringList l;
    for (q->first(); !q->eof(); q->next())
        l << q->field(0)->asString();
    return l;
}

void BlacklistAdressenEintragen(const QStringList& Adressen)
{
    // Inserts what it is given without looking for duplicates; that is the work of
    // BlacklistNeueAdressen beforehand. If an insert fails, the earlier ones remain part of the
    // caller's transaction.
    for (const QString& a : Adressen) {
        TSQL_Insert i;
        i.AddTable(tabelle::BLACKLISTMAIL);
        i.AddSet(feld::BLM_Mailadresse, a);
        SQLAusfuehrenAufFDQs1(i.SQLausgeben());
    }
}

QString DuplikatMeldung(const QString& Wert)
{
    return MeldungFuellen(u"Es gibt bereits einen Datensatz mit der Eigenschaft @@. "_s, {Wert});
}

QString LieferantenNrDuplikatText(const QString& Nummer, const QString& Kurzname)
{
    return Nummer + u'(' + Kurzname + u')';
}

namespace {
bool TagNummer(const QVariant& Tag, qint64& n)
{
    // A stored day is a number: it is never empty, and writing it as text only to see that cost
    // more than a list's whole row.
    if (Tag.typeId() == QMetaType::Double && !Tag.isNull()) {
        const double d = Tag.toDouble();
        // Written as a negation so that NaN fails too, as every comparison with it is false. The
        // bound lies below the largest qint64, which keeps the cast defined.
        if (!(std::fabs(d) < 9e18))
            return false;
        // The cast drops the fraction, so a time of day is ignored: 46000.75 gives day 46000.
        n = static_cast<qint64>(d);
        return true;
    }
    if (VariantLeer(Tag))
        return false;
    bool ok = false;
    const double d = Tag.toDouble(&ok);
    if (!ok)
        return false;
    n = static_cast<qint64>(d);
    return true;
}
} // namespace

QString TagText(const QVariant& Tag)
{
    qint64 n = 0;
    if (!TagNummer(Tag, n) || n < 1)
        return {};
    return TagNummerZuDatum(double(n)).toString(u"dd.MM.yyyy"_s);
}

QString TagMitWochentagText(const QVariant& Tag)
{
    qint64 n = 0;
    // Unlike TagText, this has no lower limit of 1: a day number of 0 or less also gives a text if
    // it leads to a valid date.
    if (!TagNummer(Tag, n))
        return {};
    const QDate d = TagNummerZuDatum(double(n));
    if (!d.isValid())
        return {};
    const int wt = Wochentag(double(n));
    // The clamp keeps the index within the entries 0 to 7 whatever the weekday function returns.
    return Programm().Formate.ProzessFormat.KurzeTagNamen[size_t(std::clamp(wt, 0, 7))] + u' ' + d.toString(u"dd.MM.yyyy"_s);
}

bool TransferKontaktID(const QList<TTransferRec>& Liste, qint64& ID)
{
    QVariant wert;
    // Runs through to the end without stopping at a hit, which is what makes the last entry win.
    for (const TTransferRec& e : Liste)
        if (TextGleich(e.Feld, feld::KT_ID))
            wert = e.Wert;
    // With the answer false, ID keeps the value the caller gave it.
    if (VariantLeer(wert) || TextLeer(wert.toString()))
        return false;
    bool ok = false;
    // "12a" gives -1 and still the answer true: the caller is to look for a contact and find none,
    // not to start a new one.
    ID = TextTrimmen(wert.toString()).toLongLong(&ok);
    if (!ok)
        ID = -1;
    return true;
}

QString WebAdresseAbgelehntText(const QString& Text)
{
    return MeldungMitWerten(WebAdresseAbgelehntMeldung, BezeichnerQuoten(TextTrimmen(Text)));
}

QString FaelligeKontaktaufnahmenSQL(const QString& MitarbeiterName, int NaechsteXtage, int Heute)
{
    TSQL_Select s;
    s.AddTable(tabelle::KONTAKTE);
    s.AddJoin(feld::KT_ID, feld::KTA_KTID);
    // A Boolean condition on false also takes the rows without a value.
    s.AddWhere(feld::KTA_Erledigt, false, u"="_s);
    // The order of the branches matters: a number of days switches the employee filter off
    // entirely. With Heute 46000 and 7 days, everything dated up to 46007 is taken, overdue
    // entries included. "alle" adds no condition, hence the empty branch.
    if (NaechsteXtage != 0)
        s.AddWhere(feld::KTA_Datum, double(Heute + NaechsteXtage), u"<="_s);
    else if (TextGleich(MitarbeiterName, u"alle"_s))
        ;
    else if (TextLeer(MitarbeiterName))
        s.AddWhere(feld::KTA_MitarbeiterZustaendig, SQLNull(), u"IS"_s);
    else
        s.AddWhere(feld::KTA_MitarbeiterZustaendig, MitarbeiterName, u"="_s);
    return s.SQLausgeben();
}

} // namespace korv

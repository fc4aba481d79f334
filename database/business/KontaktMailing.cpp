/*
 * Picks the contacts that get the next addresses of a mailing action and records that they were
 * served. TMailingAuswahl takes the served addresses and the blocks once, in the form
 * BedienteMailadressen and MailingSperrenLesen return them, and then judges one row per call of
 * Pruefen, collecting hits in IDs and Adressen. What it accepts also changes its own set of served
 * addresses, so the order of the rows decides which of two contacts with the same address is
 * taken. MailingEintragen then does the writes for a single contact.
 */
#include "database/business/KontaktMailing.h"

#include "core/Feldnamen.h"
#include "core/TextListen.h"
#include "core/TextVergleich.h"
#include "database/business/KontaktRegeln.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The key form of the served set. Inserting and looking up must both go through it, or the same
// mailbox in another spelling would count as a new one.
QString Vergleichsform(const QString& Adresse) { return TextTrimmen(Adresse).toCaseFolded(); }

} // namespace

QString MailingAdresse(const QString& EMail, const QString& JobEMail)
{
    // Blank text counts as missing and ends in an empty string, so callers need only test isEmpty.
    // A found address is returned as stored, with its outer blanks.
    return !TextLeer(EMail) ? EMail : !TextLeer(JobEMail) ? JobEMail : QString();
}

bool MailadresseGesperrt(const QString& Adresse, const TMailingSperren& Sperren)
{
    // The blacklist blocks only on the whole address, whereas the texts in OhneKontakt block by
    // containment, because such a field may hold more than the bare address.
    if (AdresseInBlacklist(Adresse, Sperren.Blacklist))
        return true;
    for (const QString& a : Sperren.OhneKontakt)
        if (TextEnthaelt(Adresse, a))
            return true;
    return false;
}

bool MerkmaleErlaubt(const QString& Merkmal4, const QString& Merkmal5, const QStringList& OhneMerkmal4,
                     const QStringList& OhneMerkmal5)
{
    // The first four values of the feature, each trimmed, against the lines without case.
    auto Ausgeschlossen = [](const QString& Merkmal, const QStringList& Ohne) {
        QStringList Werte;
        // A blank feature, or one that cannot be split, matches no excluded line and so does not
        // keep the contact out.
        if (TextLeer(Merkmal) || !TextInListeZerlegen(Merkmal, u","_s, Werte))
            return false;
        for (const QString& w : std::as_const(Werte))
            for (const QString& o : Ohne)
                if (TextGleich(w, o))
                    return true;
        return false;
    };
    return !Ausgeschlossen(Merkmal4, OhneMerkmal4) && !Ausgeschlossen(Merkmal5, OhneMerkmal5);
}

TMailingAuswahl::TMailingAuswahl(const QString& Aktion, int Max, qint64 Heute, const QStringList& Bediente,
                                 QStringList OhneMerkmal4, QStringList OhneMerkmal5, TMailingSperren Sperren)
    : Aktion_(Aktion)
    , Max_(Max)
    , Heute_(Heute)
    , OhneMerkmal4_(std::move(OhneMerkmal4))
    , OhneMerkmal5_(std::move(OhneMerkmal5))
    , Sperren_(std::move(Sperren))
{
    for (const QString& a : Bediente)
        Bedient_.insert(Vergleichsform(a));
}

bool TMailingAuswahl::Pruefen(const TMailingZeile& Z)
{
    // The tests on the row itself come first, the walks through the address lists only for rows
    // that pass them. A contact is allowed from the day KontaktAb itself: with KontaktAb 46000 it
    // is refused on 45999 and passes on 46000.
    if (Voll() || TextGleich(Z.LetzteMailingAktion, Aktion_) || Z.inaktiv || Z.KeineKontaktaufnahme
        || Z.NichtKontaktieren || !MerkmaleErlaubt(Z.Merkmal4, Z.Merkmal5, OhneMerkmal4_, OhneMerkmal5_)
        || Heute_ < Z.KontaktAb)
        return false;
    const QString Adresse = MailingAdresse(Z.EMail, Z.JobEMail);
    if (Adresse.isEmpty() || Bedient_.contains(Vergleichsform(Adresse)) || MailadresseGesperrt(Adresse, Sperren_))
        return false;
    // Remembers the address within this run too: if two contacts share one, the first gets it and
    // the second is refused.
    Bedient_.insert(Vergleichsform(Adresse));
    IDs << Z.ID;
    Adressen << Adresse;
    return true;
}

QStringList BedienteMailadressen(const QString& Aktion)
{
    TSQL_Select s;
    s.AddTable(tabelle::KONTAKTE);
    s.AddFeld(feld::KT_EMail);
    s.AddFeld(feld::KT_Job_EMail);
    s.AddWhere(feld::KT_LetzteMailingAktion, Aktion, u"="_s);
    auto q = SQLAbfrageOeffnen(s.SQLausgeben());
    QStringList Adressen;
    for (q->first(); !q->eof(); q->next()) {
        // Must choose the address by the same rule as Pruefen; otherwise a contact served through
        // its job address would not be recognised.
        const QString a = MailingAdresse(DatensatzFeldText(*q, feld::KT_EMail), DatensatzFeldText(*q, feld::KT_Job_EMail));
        if (!a.isEmpty())
            Adressen << a;
    }
    return Adressen;
}

TMailingSperren MailingSperrenLesen()
{
    TMailingSperren S;
    S.Blacklist = BlacklistAdressenLesen();
    TSQL_Select s;
    s.AddTable(tabelle::KONTAKTE);
    s.AddFeld(feld::KT_EMail);
    s.AddFeld(feld::KT_Job_EMail);
    // One of the two marks is enough to block the contact's addresses.
    s.AddWhereOder(feld::KT_NichtKontaktieren, true, u"="_s, feld::KT_KeineKontaktaufnahme, true, u"="_s);
    auto q = SQLAbfrageOeffnen(s.SQLausgeben());
    // Collects both addresses of the contact, not just the preferred one, so that neither is
    // reached through another contact that shares it.
    for (q->first(); !q->eof(); q->next())
        for (const QString Feld : {feld::KT_EMail, feld::KT_Job_EMail})
            if (const QString a = DatensatzFeldText(*q, Feld); !TextLeer(a))
                S.OhneKontakt << a;
    return S;
}

void MailingEintragen(qint64 KT_ID, const QString& Aktion, qint64 Heute)
{
    TSQL_Update u;
    u.AddTable(tabelle::KONTAKTE);
    u.AddSet(feld::KT_LetzteMailingAktion, Aktion);
    u.AddWhere(feld::KT_ID, KT_ID, u"="_s);
    SQLAusfuehrenAufFDQs1(u.SQLausgeben());

    TSQL_Select m;
    m.AddTable(tabelle::DIALOG);
    m.AddFeld(feld::DLG_Zeile);
    m.Aufgabe_MaxWertErmitteln();
    m.AddWhere(feld::DLG_Kontakt_ID, KT_ID, u"="_s);
    auto q = SQLAbfrageOeffnen(m.SQLausgeben());
    // A contact without dialog lines has no highest number, be it an empty result or a null field.
    // Both count as 0, so its first line gets 1; after a highest number of 7 the new line gets 8.
    const data::Field* f = q->isEmpty() ? nullptr : q->field(0);
    const qint64 Zeile = (f && !f->isNull() ? f->asLargeInt() : 0) + 1;

    TSQL_Insert i;
    i.AddTable(tabelle::DIALOG);
    i.AddSet(feld::DLG_Kontakt_ID, KT_ID);
    i.AddSet(feld::DLG_Zeile, Zeile);
    i.AddSet(feld::DLG_Datum_Zahl, Heute);
    i.AddSet(feld::DLG_KommMittel, u"E-Mail"_s);
    i.AddSet(feld::DLG_Kurztext, Aktion);
    SQLAusfuehrenAufFDQs1(i.SQLausgeben());
}

QString NichtTeilgenommenSQL(const QString& Aktion)
{
    TSQL_Select s;
    s.AddTable(tabelle::KONTAKTE);
    s.AddWhere(feld::KT_LetzteMailingAktion, Aktion, u"<>"_s);
    return s.SQLausgeben();
}

} // namespace korv

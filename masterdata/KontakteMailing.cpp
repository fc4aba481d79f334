/*
 * Hands out the next mail addresses of the current mailing action and lists the contacts that have
 * not taken part in it. Both commands first get the action's name from AktuelleAktion and stop
 * when it is empty. Collecting then keeps a fixed order: the selection is prepared with the
 * addresses already served, the listed rows are offered to it until it is full, the chosen
 * contacts are marked in one transaction, and only after that is the clipboard filled.
 */
#include "masterdata/KontakteMailing.h"

#include "controls/Fenster.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/business/KontaktMailing.h"
#include "database/settings/EinstellLib.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/queries/Datenbankzugriff.h"
#include "masterdata/Kontakte.h"
#include "platform/ui/DialogService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The current action's name; empty while the contact list holds an open entry (the list is read
// again afterwards, and the entry would be lost) and (after leading the user to the setting) when
// none is set.
QString AktuelleAktion(TFkontakte& F)
{
    if (VorgangNochOffen(&F, true))
        return {};
    QVariant Wert;
    if (!EinstellungLesen(u"Basis"_s, u"Basis_Kontakte_AktuelleMailingAktion"_s, Wert))
        Wert.clear();
    const QString Aktion = VariantLeer(Wert) ? QString() : Wert.toString();
    // The setting is not read again after the user was led to it, so this call still returns empty
    // and the command has to be started once more.
    if (TextLeer(Aktion))
        FehlendeEinstellungAbfragen(u"E_Kontakte_AktuelleMailingAktion"_s, u"Aktuelle Mailingaktion"_s,
                                    u"Kontakte"_s, false, true, true);
    // A name of blanks only becomes a truly empty text, so callers can rely on isEmpty.
    return TextLeer(Aktion) ? QString() : Aktion;
}

// One entry per line of a multi-line setting, whichever line break it was stored with. Blank lines
// are dropped: "A", an empty line and "B" give two entries. An unset setting gives an empty list.
QStringList EinstellungsZeilen(const QString& Key)
{
    QVariant Wert;
    if (!EinstellungLesen(u"Basis"_s, Key, Wert) || VariantLeer(Wert))
        return {};
    return Wert.toString().split(QRegularExpression(u"\r\n|\n|\r"_s), Qt::SkipEmptyParts);
}

// A listed row's values without moving the list (moving would load the detail lists of each row).
class Zeilenleser {
public:
    explicit Zeilenleser(const data::Dataset& Q)
        : Q_(Q)
    {
    }
    QString Text(int Zeile, const QString& Feld) const
    {
        const QVariant w = Wert(Zeile, Feld);
        return VariantLeer(w) ? QString() : w.toString();
    }
    bool Wahr(int Zeile, const QString& Feld) const
    {
        const QVariant w = Wert(Zeile, Feld);
        return !VariantLeer(w) && WertIstWahr(w);
    }
    qint64 Zahl(int Zeile, const QString& Feld) const
    {
        const QVariant w = Wert(Zeile, Feld);
        return VariantLeer(w) ? 0 : w.toLongLong();
    }

private:
    QVariant Wert(int Zeile, const QString& Feld) const
    {
        const data::Field* f = Q_.findField(Feld);
        return f ? Q_.value(Zeile, f->index()) : QVariant();
    }
    // Only a reference: the dataset must outlive the reader. In return, rows loaded later with
    // fetchMore can be read through the same object.
    const data::Dataset& Q_;
};

} // namespace

void ErsteX_MailadressenInKontaktundDialogeintragen(TFkontakte& F, int MaxAnzahlMailadressen)
{
    const QString Aktion = AktuelleAktion(F);
    if (Aktion.isEmpty())
        return;
    data::Dataset* q = F.Kontakte().FDQ;
    // Fetched once, so that the selection and the marks use the same day even if the run passes
    // midnight.
    const qint64 Heute = DatenbankHeute();
    QStringList Adressen;
    try {
        StatusbarTextSetzen(u"Bereits bediente Mailadressen sammeln..."_s, 3);
        // Holds everything that decides about a row and gathers the chosen IDs and addresses, so
        // the loop below only has to feed it.
        TMailingAuswahl Auswahl(Aktion, MaxAnzahlMailadressen, Heute, BedienteMailadressen(Aktion),
                                EinstellungsZeilen(u"Basis_Kontakte_MailingOhneMerkmal4"_s),
                                EinstellungsZeilen(u"Basis_Kontakte_MailingOhneMerkmal5"_s), MailingSperrenLesen());
        StatusbarTextSetzen(u"Mailadressen aus selektierten Datensätzen sammeln..."_s, 3);
        if (q->isOpen()) {
            const Zeilenleser L(*q);
            for (int r = 0; !Auswahl.Voll(); ++r) {
                // Further rows are loaded only when the loop has used up those present. A
                // selection that fills up early ends the loop, and the rest of a long list is
                // never fetched.
                if (r >= q->recordCount() && !q->fetchMore())
                    break;
                TMailingZeile Z;
                Z.ID = L.Zahl(r, feld::KT_ID);
                Z.EMail = L.Text(r, feld::KT_EMail);
                Z.JobEMail = L.Text(r, feld::KT_Job_EMail);
                Z.LetzteMailingAktion = L.Text(r, feld::KT_LetzteMailingAktion);
                Z.Merkmal4 = L.Text(r, feld::KT_Merkmal4);
                Z.Merkmal5 = L.Text(r, feld::KT_Merkmal5);
                Z.KontaktAb = L.Zahl(r, feld::KT_KontaktAb);
                Z.inaktiv = L.Wahr(r, feld::KT_inaktiv);
                Z.KeineKontaktaufnahme = L.Wahr(r, feld::KT_KeineKontaktaufnahme);
                Z.NichtKontaktieren = L.Wahr(r, feld::KT_NichtKontaktieren);
                // Pruefen does the choosing itself, so it must stay first in the condition and run
                // for each row. The count is looked at only when the row was taken, which updates
                // the status at 5, 10, 15 and so on, and not again for rejected rows in between.
                if (Auswahl.Pruefen(Z) && Auswahl.IDs.size() % 5 == 0)
                    StatusbarTextSetzen(u"Mailadressen aus selektierten Datensätzen sammeln "_s
                                            + QString::number(Auswahl.IDs.size()) + u" von "_s
                                            + QString::number(MaxAnzahlMailadressen),
                                        3);
            }
        }
        // Marked are exactly the contacts whose addresses the user gets, all or none.
        if (!Auswahl.IDs.isEmpty()) {
            TSchreibvorgang Tx;
            for (qint64 id : std::as_const(Auswahl.IDs))
                MailingEintragen(id, Aktion, Heute);
            Tx.Abschliessen();
        }
        // Reached only after the marks are committed; on an error the addresses never leave the
        // try block.
        Adressen = Auswahl.Adressen;
    } catch (const data::DbError& e) {
        StatusbarTextSetzen(QString(), 3);
        ui::DialogService::error(u"Die Mailadressen wurden nicht übernommen; kein Kontakt wurde als bedient "
                                 u"markiert.\r\n"_s
                                 + e.message());
        return;
    }
    const QString Text = Adressen.join(u',');
    QGuiApplication::clipboard()->setText(Text);
    StatusbarTextSetzen(u"Mailadressen in Zwischenablage kopiert"_s, 3);
    if (!Adressen.isEmpty() && q->isOpen()) {
        // The list shows the marks just written.
        q->close();
        q->open();
    }
    ui::DialogService::information(MeldungMitWerten(u"In die Zwischenablage kopiert:@@"_s, Text));
}

// Needs no check for an open entry of its own before replacing the list's statement, since
// AktuelleAktion has made it and returns empty in that case.
void LetzteMailingAktionNichtTeilgenommen(TFkontakte& F)
{
    const QString Aktion = AktuelleAktion(F);
    if (Aktion.isEmpty())
        return;
    data::Dataset* q = F.Kontakte().FDQ;
    try {
        NichtTeilgenommenAbfrage(q, Aktion);
        q->open();
    } catch (const data::DbError& e) {
        ui::DialogService::error(e.message());
        return;
    }
    // The count covers the rows fetched so far; the last argument tells whether there are more.
    TrefferAnzeigen(&F, q->recordCount(), !q->allFetched());
    F.A_AbbrechenExecute(F.Kontakte());
}

} // namespace korv

#include "database/queries/BelegmailVersand.h"

#include "core/Datum.h"
#include "core/MapiMail.h"
#include "database/business/Belegmails.h"
#include "database/business/Belegzustand.h"
#include "database/business/Kontakte.h"
#include "database/queries/BelegAusgabeAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "platform/dialog/DialogService.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace korv {

TMailSchluessel MailSchluessel(TBelegArt Art)
{
    const QString p = Art == TBelegArt::Auftrag ? u"Basis_WSA_"_s : u"Basis_Angebot_"_s;
    return {p + u"MailAnKunde_Betreff"_s, p + u"MailTextAnKundeVorPreis"_s, p + u"MailTextAnKundeNachPreis"_s,
            p + u"MailAnKunde_ZustandNachSenden"_s, p + u"MailAnKundeSendeNotiz"_s};
}

namespace {

QString Einstellungstext(const QString& Key)
{
    QVariant Wert;
    return EinstellungLesen(u"Basis"_s, Key, Wert) ? Wert.toString() : QString();
}

// The plain text of the stored text whose key the setting holds; empty without one.
QString GespeicherterMailtext(const QString& Key)
{
    const int ID = EinstellungInt(Key, true, u"Basis"_s);
    QString Text;
    if (ID >= 0)
        TextNachTXT_ID(ID, Text);
    return Text;
}

} // namespace

TMailErgebnis MailAnKunde(TBelegArt Art, qint64 ID)
{
    TMailErgebnis e;
    const TMailKopf k = MailKopfLesen(Art, ID);
    if ((k.Vorname + k.Name).isEmpty()) {
        ui::DialogService::information(u"Bitte geben Sie einen Wert für \"Kunden-Name\" ein."_s);
        return e;
    }
    const TMailSchluessel s = MailSchluessel(Art);
    const double Brutto = KopfBetraegeLesen(Art, {ID}).value(ID).Brutto.value_or(0);
    const QString Text = MailText(MailBegruessung(k.Anrede, k.Vorname, k.Name), GespeicherterMailtext(s.TextVorPreis),
                                  Brutto, GespeicherterMailtext(s.TextNachPreis));
    // The recipient goes along even when empty: the mail program then asks for one.
    const int Code = MailPerMapiSenden(nullptr, {u"to1="_s + k.EMail, u"subject="_s + Einstellungstext(s.Betreff),
                                                 u"body="_s + Text});
    e.Uebergeben = Code == MAPI_SUCCESS_SUCCESS;
    QString Fehler;
    MapiFehlertext(Code, Fehler);
    if (!Fehler.isEmpty())
        ui::DialogService::error(Fehler);

    const QString Zustand = Einstellungstext(s.ZustandNachSenden);
    const QString Notiz = Einstellungstext(s.SendeNotiz);
    const QString Frage = MailNachfrage(Zustand, Notiz);
    if (Frage.isEmpty())
        return e;
    e.ListeNeuLesen = true;
    // The state may have changed since the window read the row: the stored one counts.
    if (BelegGebucht(MailKopfLesen(Art, ID).Zustand)) {
        ui::DialogService::information(MeldungGebuchterVorgang);
        return e;
    }
    if (ui::DialogService::ask(Frage, ui::DialogButton::Yes | ui::DialogButton::No) != ui::DialogButton::Yes)
        return e;
    std::optional<QString> Verlauf;
    if (!Notiz.isEmpty()) {
        const QString Jetzt = DatumZeitSekundenText(DatumZeitZuZeitwert(QDateTime::currentDateTime()));
        Verlauf = VerlaufMitNotiz(MailKopfLesen(Art, ID).Verlauf, Notiz, Jetzt);
    }
    // State and note in one write: a value the row refuses (a history grown beyond its field)
    // leaves both as they were, as the message of the refusal says.
    BelegNachSendenSchreiben(Art, ID, Zustand.isEmpty() ? std::nullopt : std::optional<QString>(Zustand), Verlauf);
    e.Geschrieben = true;
    return e;
}

} // namespace korv

/*
 * Decides whether the current user may carry out an action and, if not, whether the administrator
 * password lets it go on. Benutzerrechte_OK weighs the rows for the topic against those for all
 * topics, both read through RechtVerboten, and passes a typed password to AdminPasswortPruefen.
 * The rights list and the stored password are shared state in Programm().Rechte; settings are read
 * afresh at each check. Exceptions in the checks that read settings are caught there, reported and
 * answered with a refusal.
 */
#include "core/Benutzerrechte.h"
#include "core/Programm.h"

#include "core/Benutzer.h"
#include "core/Datenfelder.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/SupportMail.h"
#include "core/TextReparatur.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "platform/dialog/DialogService.h"

#include <QRegularExpression>

#include <sodium.h>

#include <stdexcept>

namespace korv {

namespace {

QString AltesPasswortKlar(const QString& alt)
{
    return BuchstabenVerschieben(alt, true, 1);
}

// Text for the log lines only, with -1 for true.
const char* BoolText(bool b)
{
    return b ? "-1" : "0";
}

void SodiumBereit()
{
    // The static runs sodium_init once and keeps its result. The call returns 1 when the library
    // was already started, so only a negative value is a failure.
    static const bool bereit = sodium_init() >= 0;
    if (!bereit)
        throw std::runtime_error("Die Verschlüsselungsbibliothek libsodium ließ sich nicht starten.");
}

// An unknown letter gives an invalid variant, which RechtVerboten treats like an empty entry: no
// value found.
QVariant RechtWert(const TUserRights& r, QChar recht)
{
    switch (recht.unicode()) {
    case u's':
        return r.Sehen;
    case u'n':
        return r.NeuAnlegen;
    case u'a':
        return r.Aendern;
    case u'b':
        return r.Buchen;
    case u'l':
        return r.Loeschen;
    default:
        return {};
    }
}

void PasswortFalsch()
{
    ui::DialogService::information(QStringLiteral("Das Passwort ist leider falsch."));
}

} // namespace

QString PasswortHashBilden(const QString& passwort)
{
    SodiumBereit();
    const QByteArray klar = passwort.toUtf8();
    // The buffer size includes the closing zero, so the result can be read as a C string below.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, klar.constData(), static_cast<unsigned long long>(klar.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("Für das Passwort konnte kein Hash gebildet werden (zu wenig Speicher).");
    return QString::fromLatin1(hash);
}

bool IstPasswortHash(const QString& gespeichert)
{
    return gespeichert.startsWith(QLatin1String("$argon2"));
}

bool PasswortPasst(const QString& passwort, const QString& gespeichert)
{
    const QByteArray klar = passwort.toUtf8();
    if (IstPasswortHash(gespeichert)) {
        SodiumBereit();
        const QByteArray hash = gespeichert.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), klar.constData(), static_cast<unsigned long long>(klar.size()))
               == 0;
    }
    const QByteArray soll = gespeichert.toUtf8();
    // The sizes must be compared first, because sodium_memcmp reads the same number of bytes from
    // both buffers and would run past the shorter one.
    return klar.size() == soll.size() && sodium_memcmp(klar.constData(), soll.constData(), size_t(klar.size())) == 0;
}

QString EingebautesPasswortLesen(EingebautesPasswort art)
{
    const bool standard = art == EingebautesPasswort::Standard;
    const std::optional<QString> wert = EinstellungsZugriff::Instanz().Lesen(
        BereichBasis, standard ? SchluesselAdminPasswortStandard : SchluesselAdminPasswortZweites);
    // A blank setting counts as missing; a filled one is returned untrimmed, so spaces around it
    // belong to the password.
    if (wert && !TextTrimmen(*wert).isEmpty())
        return *wert;
    return standard ? StandardAdminPasswort : ZweitesAdminPasswort;
}

bool BenutzerGenehmigt()
{
    try {
        const std::optional<QString> liste = EinstellungsZugriff::Instanz().Lesen(BereichBasis, SchluesselUserGenehmigt);
        // A missing list approves everyone, but a list that exists and is empty approves nobody,
        // since its single empty line is skipped below.
        if (!liste)
            return true;
        const QString user = WindowsUserName(0);
        // The pair "\r\n" stands first so that it counts as one line break. Lines are not trimmed,
        // so a name followed by a space does not match.
        const QStringList zeilen = liste->split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        for (const QString& zeile : zeilen) {
            if (!zeile.isEmpty() && zeile.compare(user, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    } catch (const std::exception& e) {
        const QString meldung = QString::fromUtf8(e.what());
        LogFehlerSchreiben(QStringLiteral("BenutzerGenehmigt Exception: \r\n") + meldung, true);
        ui::DialogService::error(QStringLiteral("Die Liste der zugelassenen Benutzer kann nicht gelesen werden: ")
                                 + meldung);
        return false;
    }
}

bool AdminPasswortPruefen(const QString& passwort, const QString& user)
{
    try {
        EinstellungsZugriff& einstellungen = EinstellungsZugriff::Instanz();
        const std::optional<QString> gespeichert = einstellungen.Lesen(BereichBasis, SchluesselAdminPasswort);
        const bool ohneEigenes = !gespeichert || TextTrimmen(*gespeichert).isEmpty();
        // The shared value is refreshed before the user name is checked, so it changes even when
        // the name is refused.
        Programm().Rechte.AdminPasswort = ohneEigenes ? EingebautesPasswortLesen(EingebautesPasswort::Standard) : *gespeichert;

        if (!TextGleich(user, QStringLiteral("admin"))) {
            PasswortFalsch();
            return false;
        }

        bool passt = false;
        // The default may be plain or a hash, and PasswortPasst handles both. Only a stored value
        // that is not a hash goes through the old form below.
        if (ohneEigenes || IstPasswortHash(Programm().Rechte.AdminPasswort)) {
            passt = PasswortPasst(passwort, Programm().Rechte.AdminPasswort);
        } else if (PasswortPasst(passwort, AltesPasswortKlar(Programm().Rechte.AdminPasswort))) {
            // A value of the old scrambled form: accepted this once, then kept only as its hash.
            passt = true;
            // This has its own try because a failed save must not refuse a matching password. The
            // setting is written before the shared value changes, so the shared value keeps the
            // old form if writing throws.
            try {
                const QString hash = PasswortHashBilden(passwort);
                einstellungen.Schreiben(BereichBasis, SchluesselAdminPasswort, hash);
                Programm().Rechte.AdminPasswort = hash;
            } catch (const std::exception& e) {
                LogFehlerSchreiben(QStringLiteral("Administrator-Passwort nicht als Hash gespeichert: ")
                                       + QString::fromUtf8(e.what()),
                                   true);
            }
        }
        if (!passt)
            passt = PasswortPasst(passwort, EingebautesPasswortLesen(EingebautesPasswort::Zweites));
        if (!passt)
            PasswortFalsch();
        return passt;
    } catch (const std::exception& e) {
        const QString meldung = QString::fromUtf8(e.what());
        LogFehlerSchreiben(QStringLiteral("AdminPasswortPruefen Exception: \r\n") + meldung, true);
        ui::DialogService::error(QStringLiteral("Das Administrator-Passwort kann nicht geprüft werden: ") + meldung);
        return false;
    }
}

bool RechtVerboten(const QString& thema, QChar recht, bool& gefunden)
{
    gefunden = false;
    bool verboten = false;
    // The loop runs to the end on purpose: with "false" in one row and "true" in a later one for
    // the same topic, the later one wins and the right is not forbidden. as_const keeps the loop
    // from detaching the shared list.
    for (const TUserRights& r : std::as_const(Programm().Rechte.UserRightsListe)) {
        if (!TextGleich(r.Thema, thema))
            continue;
        const QVariant wert = RechtWert(r, recht);
        // An empty value leaves the result of earlier rows as it is.
        if (VariantNichtLeer(wert)) {
            verboten = !WertIstWahr(wert);
            gefunden = true;
        }
    }
    return verboten;
}

bool Benutzerrechte_OK(const QString& thema, QChar recht, bool stumm)
{
    try {
        QString hinweis;
        const std::optional<QString> gezeigt =
            EinstellungsZugriff::Instanz().Lesen(BereichBasis, SchluesselAdminPasswortGezeigt);
        // The hint is added only when the setting exists and is false; a missing setting adds
        // nothing.
        if (gezeigt && !WertIstWahr(*gezeigt)) {
            QString tabelle = TabellenAnzeigeName(QStringLiteral("CONFIGALL"));
            hinweis = QStringLiteral("\r\n\r\nIn \"%1\" können Sie sich das Administrator-Passwort anzeigen lassen.")
                          .arg(tabelle);
        }

        bool erlaubt = false;
        // An empty list allows everything if the rights are known. If they are unknown, erlaubt
        // stays false and the refusal below applies.
        if (Programm().Rechte.UserRightsListe.isEmpty()) {
            if (!Programm().Rechte.BenutzerrechteUnbekannt)
                return true;
        } else {
            bool gefundenAlle = false;
            const bool erlaubtAlle = !RechtVerboten(AlleBereiche, recht, gefundenAlle);
            bool gefundenThema = false;
            const bool erlaubtThema = !RechtVerboten(thema, recht, gefundenThema);
            LogZeileSchreiben(
                QStringLiteral("Einstellungen Erlaubt_AlleBereiche: %1  RechtGefunden_AlleBereiche: %2")
                    .arg(QLatin1String(BoolText(erlaubtAlle)), QLatin1String(BoolText(gefundenAlle))),
                true, 1);
            LogZeileSchreiben(QStringLiteral("Einstellungen Erlaubt_Speziell: %1  RechtGefunden_Speziell: %2")
                                  .arg(QLatin1String(BoolText(erlaubtThema)), QLatin1String(BoolText(gefundenThema))),
                              true, 1);
            // The topic's own entry beats the one for all topics: forbidden for all but allowed
            // for the topic gives allowed. With no entry in either, the action is allowed.
            erlaubt = gefundenThema ? erlaubtThema : (gefundenAlle ? erlaubtAlle : true);
        }
        // A silent call ends here with the plain answer, before any dialog is shown.
        if (erlaubt || stumm)
            return erlaubt;

        const QString frage =
            QStringLiteral("Sie haben keine ausreichenden Rechte für diese Funktion. Bitte wenden Sie sich an Ihren "
                           "Administrator um die erforderlichen Rechte zu erhalten.\r\n\r\nMit dem "
                           "Administrator-Passwort können Sie die Funktion trotzdem durchführen. Möchten Sie das "
                           "Passwort jetzt eingeben?\r\n(Hinweis: Eingabe wird evtl. mehrmals nötig sein!)")
            + hinweis;
        if (ui::DialogService::ask(frage, ui::DialogButton::Yes | ui::DialogButton::Cancel,
                                   ui::DialogKind::Confirmation, QString(), ui::DialogButton::Cancel)
            != ui::DialogButton::Yes)
            return false;
        // Typed masked; a cancelled entry is checked as an empty one, which is refused.
        const QString eingabe = ui::DialogService::password(
                                    QStringLiteral("Bitte geben Sie das bisherige Administrator-Passwort ein."),
                                    QString())
                                    .value_or(QString());
        // The fixed name meets the user check there, so the password alone decides. The rights
        // list is not changed, so the next guarded call asks again.
        return AdminPasswortPruefen(eingabe, QStringLiteral("Admin"));
    } catch (const std::exception& e) {
        FehlerBerichten(QStringLiteral("Benutzerrechte_OK"), FehlerOrt::Routine, e);
        return false;
    }
}

} // namespace korv

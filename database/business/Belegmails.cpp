/*
 * Puts together the customer mail of a document and the texts that follow its sending, from the
 * values passed in alone and without any shared state. The greeting is made first and handed to
 * the body as its opening; the question and the history entry depend on neither.
 */
#include "database/business/Belegmails.h"

#include "core/TextVergleich.h"
#include "core/Zahlen.h"

using namespace Qt::StringLiterals;

namespace korv {

QString MailBegruessung(const QString& Anrede, const QString& Vorname, const QString& Name)
{
    // Only "Frau" takes the plain form; "Familie" is addressed as "Sehr geehrter" too.
    const QString Endung = TextGleich(Anrede, u"frau"_s) ? u" "_s : u"r "_s;
    // Anrede "Herr" with Name "Meier" gives "Sehr geehrter Herr Meier, ", with the trailing blank
    // kept.
    return u"Sehr geehrte"_s + Endung + Anrede + u" "_s + (Name.isEmpty() ? Vorname : Name) + u", "_s;
}

QString MailText(const QString& Begruessung, const QString& TextVorPreis, double Brutto, const QString& TextNachPreis)
{
    // The doubled breaks leave one blank line after the greeting, two after the price.
    return Begruessung + u"\r\n\r\n"_s + TextVorPreis + u"\r\n"_s + u"Der Gesamt-Bruttopreis beträgt: "_s
           + BetragAlsText(Brutto) + u"\r\n\r\n"_s + u"\r\n"_s + TextNachPreis;
}

QString MailNachfrage(const QString& Zustand, const QString& Notiz)
{
    if (Zustand.isEmpty() && Notiz.isEmpty())
        return {};
    QString f = u"Soll nun der Datensatz "_s;
    if (!Zustand.isEmpty())
        f += u"\r\n- den neuen Zustand \""_s + Zustand + u"\" "_s;
    if (!Notiz.isEmpty())
        f += u"\r\n- die Sendenotiz \""_s + Notiz + u"\" (+ Datum/Zeit) "_s;
    return f + u"\r\nerhalten?"_s;
}

QString VerlaufMitNotiz(const QString& Verlauf, const QString& Notiz, const QString& Zeitpunkt)
{
    const QString Eintrag = Notiz + u" "_s + Zeitpunkt;
    return Verlauf.isEmpty() ? Eintrag : Verlauf + u"\r\n"_s + Eintrag;
}

} // namespace korv

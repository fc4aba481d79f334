/*
 * Puts together the texts and attachment list of a rental order's mail; sending is left to the
 * caller. For the body, KoerpertextErstellen passes three text blocks through Block, which turns
 * their keywords into values with SchluesselwortWert and sets these into the "@@" with
 * PlatzhalterErsetzen. Keywords and placeholders are matched by position alone, so their order has
 * to agree. Recipients and subject are plain text steps, while the attachments come from reading
 * folders on disk.
 */
#include "database/business/Mietmails.h"

#include "core/TextVergleich.h"
#include "core/Zahlen.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Umbruch = u"\r\n"_s;

// The count right-aligned in 10 characters, two decimals, ",00" dropped.
QString AnzahlText(double Anzahl)
{
    // 12 becomes "12" and 1.5 stays "1,50", each padded on the left. A text longer than 10
    // characters is not cut.
    QString t = FloatZuText(2, 2, Anzahl);
    if (t.endsWith(u",00"_s))
        t.chop(3);
    return t.rightJustified(10, u' ');
}

QString Zeilenliste(const QList<TMietmailZeile>& Zeilen, bool MitPreis)
{
    QString t;
    // Every line ends with a break, the last one too, so text after the placeholder starts on a
    // new line. No lines give an empty text.
    for (const TMietmailZeile& z : Zeilen) {
        t += u" --- "_s + AnzahlText(z.Anzahl) + u" x   "_s + z.ObjektText;
        // A correction within half a cent of zero is left out, as it would show as a zero
        // deduction.
        if (MitPreis) {
            t += u" --- Einzelpreis: "_s + BetragAlsText(z.Einzelpreis);
            // The correction only ever takes off what was ordered but not used.
            if (z.Preiskorrektur < -0.005 || z.Preiskorrektur > 0.005)
                t += u" --- Abzug für nicht verwendete Objekte: "_s + BetragAlsText(z.Preiskorrektur);
        }
        t += Umbruch;
    }
    return t;
}

QStringList Werte(const QStringList& Schluesselwoerter, int Plaetze, const TMietmailAuftrag& A,
                  const QList<TMietmailZeile>& Zeilen)
{
    QStringList w;
    // A missing keyword is read as an empty text and yields " ? ", so later values keep their
    // places and the gap shows in the mail. Keywords beyond Plaetze are ignored.
    for (int i = 0; i < Plaetze; ++i)
        w << SchluesselwortWert(Schluesselwoerter.value(i), A, Zeilen);
    return w;
}

QString Block(const QString& Text, const QStringList& Schluesselwoerter, int Plaetze, const TMietmailAuftrag& A,
              const QList<TMietmailZeile>& Zeilen)
{
    return TextLeer(Text) ? Text : PlatzhalterErsetzen(Text, Werte(Schluesselwoerter, Plaetze, A, Zeilen));
}

// The files of the folder whose names begin with the text (case-free, as the shop's folders were
// searched before); nothing for a blank text or a folder that does not exist.
QStringList DateienMitAnfang(const QString& Ordner, const QString& Anfang, bool Alle)
{
    if (TextLeer(Ordner) || (!Alle && TextLeer(Anfang)))
        return {};
    const QDir d(Ordner);
    if (!d.exists())
        return {};
    // The closing slash matters: without it, a link into a neighbouring folder "Ort2" would pass
    // as lying inside "Ort".
    const QString Innen = d.canonicalPath() + u'/';
    QStringList Pfade;
    for (const QFileInfo& f : d.entryInfoList(QDir::Files, QDir::Name)) {
        // This is a test of the beginning, not of the whole name: "Nord" also takes "Nordost.pdf".
        if (!Alle && !f.fileName().startsWith(Anfang, Qt::CaseInsensitive))
            continue;
        // The canonical path is that of a link's target. A broken link has an empty one and is
        // skipped as well.
        if (!f.canonicalFilePath().startsWith(Innen))
            continue;
        Pfade << f.absoluteFilePath();
    }
    return Pfade;
}

} // namespace

void MailEmpfaengerHolen(const QString& EMail, const QString& EMailJob, QString& Empfaenger1, QString& Empfaenger2)
{
    Empfaenger1 = EMail;
    Empfaenger2 = EMailJob;
    // Without the clearing, the business address would stand in both places.
    if (TextLeer(Empfaenger1) && TextNichtLeer(Empfaenger2)) {
        Empfaenger1 = Empfaenger2;
        Empfaenger2.clear();
    }
}

QString MietmailBetreff(const QString& Betreff, bool BereichInBetreff, bool DatumInBetreff, const QString& Bereich,
                        const QString& StartDatumText)
{
    QString b = Betreff;
    if (BereichInBetreff && TextNichtLeer(Bereich))
        b += u' ' + Bereich;
    if (DatumInBetreff && TextNichtLeer(StartDatumText))
        b += u"  "_s + StartDatumText;
    return b;
}

QString SchluesselwortWert(const QString& Schluesselwort, const TMietmailAuftrag& A, const QList<TMietmailZeile>& Zeilen)
{
    const QString s = TextTrimmen(Schluesselwort);
    const auto ist = [&s](const QString& Wort) { return TextGleich(s, Wort); };
    if (s.isEmpty())
        return u" ? "_s;
    if (ist(u"Anrede/Name"_s)) {
        // The value brings its own leading blank, and "Herr" also brings the ending of the word
        // before it: "geehrte@@" becomes "geehrter  Herr ..." or "geehrte Frau ...".
        const QString w = u' ' + A.Anrede + u' ' + A.Name;
        return TextGleich(A.Anrede, u"herr"_s) ? u"r "_s + w : w;
    }
    if (ist(u"Bereich"_s))
        return A.Bereich;
    if (ist(u"Gesamt Brutto"_s))
        return BetragAlsText(A.PreisTotal);
    if (ist(u"Mietzeilen o.Preis"_s))
        return Zeilenliste(Zeilen, false);
    if (ist(u"Mietzeilen m.Preis"_s))
        return Zeilenliste(Zeilen, true);
    if (ist(u"Logistikpreis"_s))
        return BetragAlsText(A.PreisLogistik);
    if (ist(u"Start Datum"_s))
        return A.StartDatumText;
    if (ist(u"Start Zeit"_s))
        return A.StartZeit;
    if (ist(u"Start Ort"_s))
        return A.StartOrt;
    if (ist(u"Ziel Datum"_s))
        return A.ZielDatumText;
    if (ist(u"Ziel Zeit"_s))
        return A.ZielZeit;
    if (ist(u"Ziel Ort"_s))
        return A.ZielOrt;
    // Returned as entered, with its blanks, so a fixed text can serve as a keyword.
    return Schluesselwort;
}

QString PlatzhalterErsetzen(const QString& Block, const QStringList& Werte)
{
    QString Ergebnis;
    qsizetype Von = 0;
    for (int i = 0; i < Werte.size() && i < 8; ++i) {
        const qsizetype Stelle = Block.indexOf(u"@@"_s, Von);
        if (Stelle < 0)
            break;
        // The search goes on in Block, not in the result, so an "@@" inside an inserted value
        // stays as it is. "a @@ b @@" with the single value "x" gives "a x b @@".
        Ergebnis += QStringView(Block).mid(Von, Stelle - Von);
        Ergebnis += Werte[i];
        Von = Stelle + 2;
    }
    Ergebnis += QStringView(Block).mid(Von);
    return Ergebnis;
}

QString KoerpertextErstellen(const TMietmailTexte& Texte, const TMietmailAuftrag& A, const QList<TMietmailZeile>& Zeilen)
{
    // The breaks are added even around a blank block; a blank middle one leaves its own text
    // between two breaks. The 8 places of the middle block are also the limit in
    // PlatzhalterErsetzen.
    return Block(Texte.Oben, Texte.DetailOben, 6, A, Zeilen) + Umbruch
           + Block(Texte.Mitte, Texte.DetailMitte, 8, A, Zeilen) + Umbruch
           + Block(Texte.Unten, Texte.DetailUnten, 6, A, Zeilen);
}

QStringList MietmailAnhaenge(const TMietmailOrdner& Ordner, const QString& Bereich, const QString& StartOrt,
                             const QString& ZielOrt)
{
    QStringList Anhaenge = DateienMitAnfang(Ordner.Immer, {}, true);

    const qsizetype Komma = Bereich.indexOf(u',');
    const QString Bereich1 = TextTrimmen(Komma < 0 ? Bereich : Bereich.left(Komma));
    Anhaenge += DateienMitAnfang(Ordner.Bereich, Bereich1, false);
    if (Komma >= 0) {
        // Everything after the first comma is one name: "Nord, Süd, West" searches for " Süd,
        // West". For "Nord," nothing is left, and the blank name finds no files.
        QString Bereich2 = Bereich.mid(Komma + 1);
        if (Bereich2.endsWith(u','))
            Bereich2.chop(1);
        Anhaenge += DateienMitAnfang(Ordner.Bereich, Bereich2, false);
    }

    Anhaenge += DateienMitAnfang(Ordner.Ort, StartOrt, false);
    // Searching an equal place again would list its files twice.
    if (!TextGleich(StartOrt, ZielOrt))
        Anhaenge += DateienMitAnfang(Ordner.Ort, ZielOrt, false);
    return Anhaenge;
}

} // namespace korv

// The offer and confirmation mails of a rental order as functions of values: recipients, subject,
// the body from three text blocks whose "@@" placeholders take values chosen by keywords, and the
// attachments chosen from configured folders by area and place.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korv {

// The order's values a mail can name.
struct TMietmailAuftrag {
    QString Anrede, Name, Bereich;
    QString StartDatumText, StartZeit, StartOrt, ZielDatumText, ZielZeit, ZielOrt;
    double PreisTotal = 0.0;
    double PreisLogistik = 0.0;
};

// One object line as the window computes it; Preiskorrektur is the (negative) deduction for the
// objects not used.
struct TMietmailZeile {
    double Anzahl = 0.0;
    QString ObjektText;
    double Einzelpreis = 0.0;
    double Preiskorrektur = 0.0;
};

// The three blocks of a mail topic and the keywords of their placeholders (up to 6, 8, 6).
struct TMietmailTexte {
    QString Oben, Mitte, Unten;
    QStringList DetailOben, DetailMitte, DetailUnten;
};

// The private address first; only a business address moves into the first place.
void MailEmpfaengerHolen(const QString& EMail, const QString& EMailJob, QString& Empfaenger1, QString& Empfaenger2);

// The subject text, with " " + area and "  " + start date appended when asked and not blank.
QString MietmailBetreff(const QString& Betreff, bool BereichInBetreff, bool DatumInBetreff, const QString& Bereich,
                        const QString& StartDatumText);

// The value of one keyword (trimmed, case-free); an empty keyword gives " ? ", an unknown one
// stands for itself.
QString SchluesselwortWert(const QString& Schluesselwort, const TMietmailAuftrag& A, const QList<TMietmailZeile>& Zeilen);

// The block's "@@" replaced from left to right by the values, at most 8 of them; placeholders
// beyond the values stay.
QString PlatzhalterErsetzen(const QString& Block, const QStringList& Werte);

// Upper block + "\r\n" + middle block + "\r\n" + lower block, each non-blank block with its
// placeholders filled.
QString KoerpertextErstellen(const TMietmailTexte& Texte, const TMietmailAuftrag& A, const QList<TMietmailZeile>& Zeilen);

// The folders whose files a mail takes along.
struct TMietmailOrdner {
    QString Immer, Bereich, Ort;
};

// The attachments: every file of the "always" folder; in the area folder the files whose names
// begin with the first or second area of the order ("Nord, Süd," gives "Nord" and " Süd"); in the
// place folder those beginning with the start or (a different) target place. A name is compared
// with the files the folder lists, never used as a path, so "../" or "*" in an area or place name
// finds nothing outside the folder; links leading out of a folder are left out. A blank folder,
// area or place adds nothing.
QStringList MietmailAnhaenge(const TMietmailOrdner& Ordner, const QString& Bereich, const QString& StartOrt,
                             const QString& ZielOrt);

} // namespace korv

// The texts of the customer mail of a quote or an order as functions of values: the greeting by
// salutation, the body around the gross total, the question after sending and the history with
// the sending note. The command that sends and writes: database/queries/BelegmailVersand.h.
#pragma once

#include <QString>

namespace korv {

// "Sehr geehrte" + "r " (a single blank for the salutation "frau", trimmed, without case) +
// salutation + " " + the name (the first name when the name is empty) + ", ".
QString MailBegruessung(const QString& Anrede, const QString& Vorname, const QString& Name);

// Greeting, the text before the price, the gross total as money text, the text after the price.
QString MailText(const QString& Begruessung, const QString& TextVorPreis, double Brutto, const QString& TextNachPreis);

// The question after sending; empty when neither a state nor a note is configured.
QString MailNachfrage(const QString& Zustand, const QString& Notiz);

// The history with the note and the moment appended (note and moment alone for an empty history).
QString VerlaufMitNotiz(const QString& Verlauf, const QString& Notiz, const QString& Zeitpunkt);

} // namespace korv

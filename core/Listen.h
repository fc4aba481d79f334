// Lists of texts: an item is "found" for a text when the whole item equals it without regard to
// case; lists cut and split, numbered texts.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace korv {

// Index of the first item equal to the text without regard to case; -1 when none.
int EintragFinden(const QStringList& Liste, const QString& Text);

void ListeVorTrennerKuerzen(QStringList& Liste, const QString& Trenner);
void WerteAusTextInListe(const QString& Text, QChar Trenner, QStringList& Liste,
                         bool NullAlsLeer);

// String lists.
void StringListNeuOderLeeren(std::unique_ptr<QStringList>& Liste);
void StringListFreigeben(std::unique_ptr<QStringList>& Liste);
// One line per item, each ending in "\r\n": prefix, "[  0] " (unless OhneNummer), item.
QString StringsAlsNummerierterText(const QStringList& Liste, bool OhneNummer,
                                   const QString& Praefix);
void EintraegeAusListeEntfernen(QStringList& Liste, const QStringList& Entfernen, bool MitMeldung);
int AnzahlGleicherEintraege(const QStringList& Liste, const QString& Text);

} // namespace korv

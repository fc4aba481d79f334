// The statements of the article imports, each prepared once per import and run with bound
// values for every line.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::ArtikelImportSQL {

// Own number and key of every article.
QString ArtikelNummern();
// Text and key of every group.
QString Gruppen();
// Short name, supplier number and contact key of every supplier.
QString Lieferanten();
// The largest purchase line number of the whole table.
QString GroessteEKZeile();
// The next value of a key sequence (a name the key routine made).
QString SequenzZiehen(const QString& Sequenz);
// The property entries of an article (bound: its key).
QString ArtikelEigenschaften();
// The article holding an EAN-13 (bound: the number).
QString ArtikelMitEAN();

// (key, text)
QString GruppeEinfuegen();
// (key, own number, fields …, change moment)
QString ArtikelEinfuegen(const QStringList& Felder);
// (fields …, change moment, key)
QString ArtikelAendern(const QStringList& Felder);
// (article): every sale line but line 1
QString VKNebenzeilenLoeschen();
// (price, VAT name, start day, change moment, article): line 1 of the article
QString VKZeileAendern(const QString& Preisfeld);
// (article, price, strike price, VAT name, start day, change moment): line 1
QString VKZeileEinfuegen();
// (article, supplier)
QString EKLieferantLoeschen();
// (article, line, price, supplier, order number, start day, change moment)
QString EKZeileEinfuegen();
// (key, name)
QString KontaktEinfuegen();
// (contact key, short name)
QString LieferantEinfuegen();

} // namespace korv::ArtikelImportSQL

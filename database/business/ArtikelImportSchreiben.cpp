/*
 * Writes imported articles with their sale and purchase rows, groups and suppliers inside one
 * transaction. The constructor draws keys, opens the transaction, prepares the statements and
 * loads the existing numbers, groups and suppliers into hashes, so later lookups query only
 * barcodes and properties. ZeileSchreiben updates or inserts an article of the price list,
 * AltArtikelSchreiben only inserts; new numbers, groups and suppliers go into the hashes, so later
 * lines find them. Article values are bound by position, so their order must match Felder_ as the
 * constructor extends it. Nothing is kept until the caller runs Uebernehmen.
 */
#include "database/business/ArtikelImportSchreiben.h"

#include "core/Feldnamen.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/business/Baumspeicher.h"
#include "database/business/UStPreise.h"
#include "database/sql/ArtikelImportSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Connection.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"


using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Key form of the group, supplier and tree node lookups: " Fleisch " and "FLEISCH" both give
// "fleisch". Filling and searching a hash must both go through it, or existing entries are missed
// and created again. Own article numbers do not use it; they are compared exactly.
QString SchluesselArtikelImportSchreiben(const QString& Text)
{
    return Text.trimmed().toLower();
}

std::unique_ptr<data::Statement> Vorbereiten(data::Connection& c, const QString& SQL)
{
    return std::make_unique<data::Statement>(c, SQL);
}

// A missing value becomes NULL, while a price of 0.0 is stored as 0.
void Binden(data::Statement& s, int i, const std::optional<double>& v)
{
    if (v)
        s.setDouble(i, *v);
    else
        s.setNull(i);
}

// Empty text is stored as NULL, so the tables do not get empty strings from here.
void TextBinden(data::Statement& s, int i, const QString& v)
{
    if (v.isEmpty())
        s.setNull(i);
    else
        s.setString(i, v);
}

} // namespace

TArtikelImportSchreiber::TArtikelImportSchreiber(const QStringList& Felder, bool MitGruppe, bool MitHauptlieferant,
                                                 bool MitEigenschaften, int Heute)
    : TArtikelImportSchreiber(*SQLVerbindung(), Felder, MitGruppe, MitHauptlieferant, MitEigenschaften, Heute)
{
}

TArtikelImportSchreiber::TArtikelImportSchreiber(data::Connection& Verbindung, const QStringList& Felder,
                                                 bool MitGruppe, bool MitHauptlieferant, bool MitEigenschaften,
                                                 int Heute)
    : Verbindung_(Verbindung), Felder_(Felder), MitGruppe_(MitGruppe), MitHauptlieferant_(MitHauptlieferant),
      MitEigenschaften_(MitEigenschaften), Heute_(Heute)
{
    // Both values are fetched once and reused, so the rows of one import carry the same time stamp
    // and the same UStName_.
    UStStandardName(UStName_);
    Jetzt_ = SQLJetzt();
    // The key sequences are created on their first use, which cannot happen inside the
    // transaction; the first key of each is drawn before it and kept for the first new row.
    ArtikelVorrat_ = NeuenSchluesselZiehen(tabelle::ARTIKEL, feld::ART_ID);
    GruppenVorrat_ = NeuenSchluesselZiehen(tabelle::ARTIKELGRUPPEN, feld::AGR_ID);
    KontaktVorrat_ = NeuenSchluesselZiehen(tabelle::KONTAKTE, feld::KT_ID);

    // From here on everything runs inside the transaction, including the reading of the hashes
    // below.
    Tx_ = std::make_unique<data::Transaction>(Verbindung_);
    auto Seq = [&](const QString& Tabelle) {
        return Vorbereiten(Verbindung_, ArtikelImportSQL::SequenzZiehen(SchluesselSequenzName(Tabelle)));
    };
    SeqArtikel_ = Seq(tabelle::ARTIKEL);
    SeqGruppe_ = Seq(tabelle::ARTIKELGRUPPEN);
    SeqKontakt_ = Seq(tabelle::KONTAKTE);

    // The optional fields are appended in the order group, main supplier, properties.
    // ZeileSchreiben and AltArtikelSchreiben append their values in the same order; changing it
    // here alone would put values into the wrong columns.
    QStringList Alle = Felder_;
    if (MitGruppe_)
        Alle << feld::ART_ArtikelgruppeID;
    if (MitHauptlieferant_)
        Alle << feld::ART_HauptlieferantID;
    if (MitEigenschaften_)
        Alle << feld::ART_Eigenschaften;
    Felder_ = Alle;
    ArtikelNeu_ = Vorbereiten(Verbindung_, ArtikelImportSQL::ArtikelEinfuegen(Felder_));
    ArtikelAendern_ = Vorbereiten(Verbindung_, ArtikelImportSQL::ArtikelAendern(Felder_));
    VKLoeschen_ = Vorbereiten(Verbindung_, ArtikelImportSQL::VKNebenzeilenLoeschen());
    VKPreis_ = Vorbereiten(Verbindung_, ArtikelImportSQL::VKZeileAendern(feld::ARTVK_Preis));
    VKStreich_ = Vorbereiten(Verbindung_, ArtikelImportSQL::VKZeileAendern(feld::ARTVK_StreichPreis));
    VKNeu_ = Vorbereiten(Verbindung_, ArtikelImportSQL::VKZeileEinfuegen());
    EKLoeschen_ = Vorbereiten(Verbindung_, ArtikelImportSQL::EKLieferantLoeschen());
    EKNeu_ = Vorbereiten(Verbindung_, ArtikelImportSQL::EKZeileEinfuegen());
    GruppeNeu_ = Vorbereiten(Verbindung_, ArtikelImportSQL::GruppeEinfuegen());
    KontaktNeu_ = Vorbereiten(Verbindung_, ArtikelImportSQL::KontaktEinfuegen());
    LieferantNeu_ = Vorbereiten(Verbindung_, ArtikelImportSQL::LieferantEinfuegen());
    EAN_ = Vorbereiten(Verbindung_, ArtikelImportSQL::ArtikelMitEAN());
    Eigenschaften_ = Vorbereiten(Verbindung_, ArtikelImportSQL::ArtikelEigenschaften());

    {
        data::Statement q(Verbindung_, ArtikelImportSQL::ArtikelNummern());
        q.openCursor();
        while (q.fetch()) {
            const QString n = q.value(0).toString();
            const qint64 id = q.value(1).toLongLong();
            // A second article with the same number turns the entry into -1: "A1" held by the
            // articles 5 and 9 ends as -1, and a third one leaves it so. ZeileSchreiben then
            // cannot tell which article is meant and updates none of them.
            auto it = Nummern_.find(n);
            if (it == Nummern_.end())
                Nummern_.insert(n, id);
            else
                *it = -1;
        }
    }
    {
        data::Statement q(Verbindung_, ArtikelImportSQL::Gruppen());
        q.openCursor();
        while (q.fetch()) {
            const QString k = SchluesselArtikelImportSchreiben(q.value(0).toString());
            // When several groups share a key, the first one read is used.
            if (!Gruppen_.contains(k))
                Gruppen_.insert(k, q.value(1).toLongLong());
        }
    }
    {
        data::Statement q(Verbindung_, ArtikelImportSQL::Lieferanten());
        q.openCursor();
        while (q.fetch()) {
            const qint64 id = q.value(2).toLongLong();
            const QString k = SchluesselArtikelImportSchreiben(q.value(0).toString());
            const QString n = SchluesselArtikelImportSchreiben(q.value(1).toString());
            // Empty names and numbers stay out of the hashes, so an empty cell cannot match a
            // supplier. Of several suppliers with the same key the first one read counts.
            if (!k.isEmpty() && !Kurznamen_.contains(k))
                Kurznamen_.insert(k, id);
            if (!n.isEmpty() && !LieferantenNr_.contains(n))
                LieferantenNr_.insert(n, id);
        }
    }
    {
        data::Statement q(Verbindung_, ArtikelImportSQL::GroessteEKZeile());
        q.openCursor();
        // Without a row EKZeile_ stays 0 and the first purchase row written by ZeileSchreiben gets
        // 1.
        if (q.fetch())
            EKZeile_ = q.value(0).toLongLong();
        q.closeCursor();
    }
    Baum_ = std::make_unique<TTextBaum>();
    TreeViewAusBlobDivLaden(*Baum_, BlobDivBaumArtikelgruppen);
    // Nodes of the whole tree are collected, not just the top level, so a group that already sits
    // deeper in the tree gets no second node.
    for (const TBaumKnoten* k : Baum_->AlleKnoten())
        Knoten_.insert(SchluesselArtikelImportSchreiben(k->Text()));
}

// Defined here because unique_ptr can delete Statement and Transaction only where their types are
// complete, and the header merely declares them. If the constructor throws, this body does not
// run; the members then go in reverse order of declaration, which also ends the statements before
// Tx_.
TArtikelImportSchreiber::~TArtikelImportSchreiber()
{
    // Statements go before the transaction they ran in.
    SeqArtikel_.reset();
    SeqGruppe_.reset();
    SeqKontakt_.reset();
    ArtikelNeu_.reset();
    ArtikelAendern_.reset();
    VKLoeschen_.reset();
    VKPreis_.reset();
    VKStreich_.reset();
    VKNeu_.reset();
    EKLoeschen_.reset();
    EKNeu_.reset();
    GruppeNeu_.reset();
    KontaktNeu_.reset();
    LieferantNeu_.reset();
    EAN_.reset();
    Eigenschaften_.reset();
    Tx_.reset();
}

// Hands out the key drawn before the transaction first and empties the reserve, then asks the
// sequence. With 70 in reserve the first new row gets 70 and the following ones what the sequence
// yields.
qint64 TArtikelImportSchreiber::Ziehen(data::Statement& Sequenz, std::optional<qint64>& Vorrat)
{
    if (Vorrat) {
        const qint64 k = *Vorrat;
        Vorrat.reset();
        return k;
    }
    Sequenz.openCursor();
    qint64 k = 0;
    if (Sequenz.fetch())
        k = Sequenz.value(0).toLongLong();
    Sequenz.closeCursor();
    return k;
}

// Looks the text up by its key and creates the group only when that fails. The trimmed text is
// stored with its own spelling: " Wurst " creates "Wurst", and a later "wurst" finds the same
// group.
qint64 TArtikelImportSchreiber::GruppeID(const QString& Text)
{
    const QString t = Text.trimmed();
    if (t.isEmpty())
        return 0;
    const QString k = SchluesselArtikelImportSchreiben(t);
    if (auto it = Gruppen_.constFind(k); it != Gruppen_.cend())
        return *it;
    const qint64 id = Ziehen(*SeqGruppe_, GruppenVorrat_);
    GruppeNeu_->setInt64(0, id);
    GruppeNeu_->setString(1, t);
    GruppeNeu_->run();
    // Entered only after the insert has run, so a failed insert leaves no key in the hash that has
    // no row.
    Gruppen_.insert(k, id);
    NeueGruppen << t;
    // A node with this caption may exist without a group; it is then kept and the tree needs no
    // saving for it.
    if (!Knoten_.contains(k)) {
        Baum_->Hinzufuegen(t);
        Knoten_.insert(k);
        BaumGeaendert_ = true;
    }
    return id;
}

qint64 TArtikelImportSchreiber::LieferantEintragenFallsNichtVorhanden(const QString& Kurzname)
{
    const QString n = Kurzname.trimmed();
    if (n.isEmpty())
        return 0;
    const QString k = SchluesselArtikelImportSchreiben(n);
    if (auto it = Kurznamen_.constFind(k); it != Kurznamen_.cend())
        return *it;
    // One key serves both rows: the supplier row takes the ID of its contact. The new supplier has
    // no supplier number, so it goes into Kurznamen_ only.
    const qint64 id = Ziehen(*SeqKontakt_, KontaktVorrat_);
    KontaktNeu_->setInt64(0, id);
    KontaktNeu_->setString(1, n);
    KontaktNeu_->run();
    LieferantNeu_->setInt64(0, id);
    LieferantNeu_->setString(1, n);
    LieferantNeu_->run();
    Kurznamen_.insert(k, id);
    NeueLieferanten << n;
    return id;
}

// Binds the ID at 0, the number at 1, the values from 2 and the time stamp behind them. With eight
// values these take 2 to 9 and the time stamp 10, so Werte must hold exactly one entry for each
// field of Felder_.
qint64 TArtikelImportSchreiber::ArtikelEinfuegen(const QString& EigeneNr, const QVariantList& Werte)
{
    const qint64 id = Ziehen(*SeqArtikel_, ArtikelVorrat_);
    ArtikelNeu_->setInt64(0, id);
    ArtikelNeu_->setString(1, EigeneNr);
    for (int i = 0; i < Werte.size(); ++i)
        ArtikelNeu_->setValue(2 + i, Werte[i]);
    ArtikelNeu_->setDouble(2 + int(Werte.size()), Jetzt_);
    ArtikelNeu_->run();
    ++Neu;
    return id;
}

// Writes one of the two prices, chosen by Preisfeld, and leaves the other alone: it tries the
// update and inserts a row only when no row was changed. Nebenzeilen first deletes the article's
// other sale rows.
void TArtikelImportSchreiber::VKSchreiben(qint64 Artikel, const QString& Preisfeld, double Wert, bool Nebenzeilen)
{
    if (Nebenzeilen) {
        VKLoeschen_->setInt64(0, Artikel);
        VKLoeschen_->run();
    }
    data::Statement& u = Preisfeld == feld::ARTVK_Preis ? *VKPreis_ : *VKStreich_;
    u.setDouble(0, Wert);
    TextBinden(u, 1, UStName_);
    u.setInt(2, Heute_ - 1000);
    u.setDouble(3, Jetzt_);
    u.setInt64(4, Artikel);
    if (u.execute() > 0)
        return;
    VKNeu_->setInt64(0, Artikel);
    const bool IstPreis = Preisfeld == feld::ARTVK_Preis;
    // The inserted row holds just the price of this call, the other one is NULL.
    Binden(*VKNeu_, 1, IstPreis ? std::optional<double>(Wert) : std::nullopt);
    Binden(*VKNeu_, 2, IstPreis ? std::nullopt : std::optional<double>(Wert));
    TextBinden(*VKNeu_, 3, UStName_);
    VKNeu_->setInt(4, Heute_ - 1000);
    VKNeu_->setDouble(5, Jetzt_);
    VKNeu_->run();
}

// Adds a purchase row, on request after deleting those of the same supplier; rows of other
// suppliers stay. Zeile gives the row number, and 0 takes the next one after the largest known:
// with EKZeile_ at 40 the row gets 41.
void TArtikelImportSchreiber::EKSchreiben(qint64 Artikel, qint64 Lieferant, const std::optional<double>& Preis,
                                          const QString& BestellNr, int AbDatum, bool AltenLoeschen, qint64 Zeile)
{
    if (AltenLoeschen) {
        EKLoeschen_->setInt64(0, Artikel);
        EKLoeschen_->setInt64(1, Lieferant);
        EKLoeschen_->run();
    }
    EKNeu_->setInt64(0, Artikel);
    EKNeu_->setInt64(1, Zeile > 0 ? Zeile : ++EKZeile_);
    Binden(*EKNeu_, 2, Preis);
    EKNeu_->setInt64(3, Lieferant);
    TextBinden(*EKNeu_, 4, BestellNr);
    EKNeu_->setInt(5, AbDatum);
    EKNeu_->setDouble(6, Jetzt_);
    EKNeu_->run();
}

void TArtikelImportSchreiber::ZeileSchreiben(const TArtikelImportZeile& Z, const TImportKopf& Kopf)
{
    // The copy is extended in the order of Felder_. An empty group gives a null value, which
    // clears the group of an existing article.
    QVariantList Werte = Z.ArtikelWerte;
    if (MitGruppe_) {
        const qint64 g = GruppeID(Z.Gruppe);
        Werte << (g > 0 ? QVariant(g) : QVariant());
    }
    if (MitHauptlieferant_) {
        QVariant h;
        if (!Z.Hauptlieferant.isEmpty()) {
            // By number the supplier is searched in the hash, otherwise the text must itself be a
            // whole number and is taken as the ID. An unknown number or unreadable text leaves h
            // null. Suppliers are not created here, unlike in AltArtikelSchreiben.
            if (Kopf.HauptlieferantUeberNr) {
                if (auto it = LieferantenNr_.constFind(SchluesselArtikelImportSchreiben(Z.Hauptlieferant)); it != LieferantenNr_.cend())
                    h = *it;
            } else {
                bool ok = false;
                const qint64 v = Z.Hauptlieferant.toLongLong(&ok);
                if (ok)
                    h = v;
            }
        }
        Werte << h;
    }
    qint64 Artikel = 0;
    bool Vorhanden = false;
    if (auto it = Nummern_.find(Z.EigeneNr); it != Nummern_.end() && *it > 0) {
        Artikel = *it;
        Vorhanden = true;
        if (MitEigenschaften_) {
            // The entries of the other properties (serial numbers, collective article …) stay.
            QString Bisher;
            Eigenschaften_->setInt64(0, Artikel);
            Eigenschaften_->openCursor();
            if (Eigenschaften_->fetch()) {
                Bisher = Eigenschaften_->value(0).toString();
                Eigenschaften_->closeCursor();
            }
            const QString e = EigenschaftenZusammenfuehren(Bisher, Z.Eigenschaften, Kopf.MitInaktiv, Kopf.MitBeschaffung);
            Werte << (e.isEmpty() ? QVariant() : QVariant(e));
        }
        // The update binds the values from 0, then the time stamp and last the article: with eight
        // values the time stamp is at 8 and the ID at 9.
        for (int i = 0; i < Werte.size(); ++i)
            ArtikelAendern_->setValue(i, Werte[i]);
        ArtikelAendern_->setDouble(int(Werte.size()), Jetzt_);
        ArtikelAendern_->setInt64(int(Werte.size()) + 1, Artikel);
        ArtikelAendern_->run();
        ++Aktualisiert;
    } else {
        if (MitEigenschaften_)
            Werte << (Z.Eigenschaften.isEmpty() ? QVariant() : QVariant(Z.Eigenschaften));
        Artikel = ArtikelEinfuegen(Z.EigeneNr, Werte);
        // An own number held by several articles stays so: each line of it makes a new one.
        if (it == Nummern_.end())
            Nummern_.insert(Z.EigeneNr, Artikel);
    }

    // The other sale lines go once per line, before line 1 is written.
    bool Nebenzeilen = Vorhanden;
    // Clearing the flag keeps the second price from deleting again. Without a sale price the
    // Streichpreis does the deletion, and a line with neither leaves the sale rows as they are.
    if (Z.VK) {
        VKSchreiben(Artikel, feld::ARTVK_Preis, *Z.VK, Nebenzeilen);
        Nebenzeilen = false;
    }
    if (Z.Streichpreis)
        VKSchreiben(Artikel, feld::ARTVK_StreichPreis, *Z.Streichpreis, Nebenzeilen);

    // A line of another price type than the purchase column's says nothing about purchases.
    if (Kopf.MitEK && !Z.EKAusZeile)
        return;
    qint64 Lieferant = 0;
    if (Kopf.MitLieferantName) {
        auto it = Kurznamen_.constFind(SchluesselArtikelImportSchreiben(Z.LieferantName));
        Lieferant = Z.LieferantName.isEmpty() || it == Kurznamen_.cend() ? 0 : *it;
    }
    // With both columns configured the number decides: its result replaces the one found by name,
    // even when it is 0.
    if (Kopf.MitLieferantNr) {
        auto it = LieferantenNr_.constFind(SchluesselArtikelImportSchreiben(Z.LieferantNr));
        Lieferant = Z.LieferantNr.isEmpty() || it == LieferantenNr_.cend() ? 0 : *it;
    }
    // Without a known supplier no purchase row is written. Only an existing article can have older
    // rows of this supplier, so only then are they deleted.
    if (Lieferant > 0)
        EKSchreiben(Artikel, Lieferant, Z.EK, Z.BestellNr, Heute_ - 1000, Vorhanden);
}

bool TArtikelImportSchreiber::AltArtikelSchreiben(const TArtikelAlt& A, QString& Grund, QStringList& Hinweise)
{
    // The refusals come before the first write, so a refused article leaves no group or supplier
    // behind.
    if (A.NichtImportieren) {
        Grund = u"Artikel nicht eintragen, da mehr als 10 Zeichen in :\""_s + A.PreisZeile + u"\". Also inaktiv!"_s;
        return false;
    }
    if (A.EigeneNr.isEmpty()) {
        Grund = u"Import-Artikel ohne Eigene Nr nicht importiert."_s;
        return false;
    }
    // The hash also holds the numbers inserted during this import, so of two blocks with the same
    // number only the first is imported.
    if (auto it = Nummern_.constFind(A.EigeneNr); it != Nummern_.cend()) {
        Grund = u"Import-Artikel "_s + A.EigeneNr + u" nicht importiert. Der Artikel mit der ID "_s
                + QString::number(*it) + u" hat bereits die EigeneNr "_s + A.EigeneNr;
        return false;
    }
    // Fields in the order the previous generation's import writes them.
    const qint64 Gruppe = GruppeID(A.Gruppe);
    QVariant EAN;
    if (A.EAN) {
        // The query runs in the same transaction and therefore also finds a barcode given to an
        // article earlier in this import. A barcode already in use does not stop the import; the
        // article is inserted without it.
        EAN_->setInt64(0, *A.EAN);
        EAN_->openCursor();
        if (EAN_->fetch()) {
            Hinweise << u"Der Barcode von Import-Artikel konnte nicht eingetragen werden, es gibt ihn bereits beim "
                        u"Artikel mit der ID "_s
                            + EAN_->value(0).toString();
            EAN_->closeCursor();
        } else
            EAN = *A.EAN;
    }
    const qint64 Haupt = LieferantEintragenFallsNichtVorhanden(A.Hauptlieferant);

    auto Text = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    // Felder_ of this import: Bez1, Bez2, Bez3, EAN, Hersteller, Meldebestand, then group and
    // main supplier.
    QVariantList Werte{Text(A.Bez1), Text(A.Bez2), Text(A.Bez3), EAN, Text(A.Hersteller),
                       A.Meldebestand ? QVariant(*A.Meldebestand) : QVariant()};
    if (MitGruppe_)
        Werte << (Gruppe > 0 ? QVariant(Gruppe) : QVariant());
    if (MitHauptlieferant_)
        Werte << (Haupt > 0 ? QVariant(Haupt) : QVariant());
    // The block has no properties, but the field still needs its value: with nine fields and eight
    // values the time stamp would be bound at 10 instead of 11.
    if (MitEigenschaften_)
        Werte << QVariant();
    const qint64 Artikel = ArtikelEinfuegen(A.EigeneNr, Werte);
    Nummern_.insert(A.EigeneNr, Artikel);

    // The article is new and has no sale row yet, so the row is inserted directly with both prices
    // instead of going through VKSchreiben.
    VKNeu_->setInt64(0, Artikel);
    VKNeu_->setDouble(1, A.VK);
    Binden(*VKNeu_, 2, A.Streichpreis);
    TextBinden(*VKNeu_, 3, UStName_);
    VKNeu_->setInt(4, Heute_ - 365);
    VKNeu_->setDouble(5, Jetzt_);
    VKNeu_->run();

    // Counts the rows of this article from 1 and leaves EKZeile_ untouched.
    qint64 Zeile = 0;
    for (const TArtikelAltEK& ek : A.EKs) {
        const qint64 l = LieferantEintragenFallsNichtVorhanden(ek.Lieferant);
        // Happens for an empty supplier name. The remaining purchase entries are dropped too,
        // while the article and the rows already written stay.
        if (l <= 0) {
            Hinweise << u"Der Lieferant "_s + ek.Lieferant + u" konnte nicht eingetragen/gefunden werden."_s;
            break;
        }
        EKSchreiben(Artikel, l, ek.Preis, ek.BestellNr, ek.AbDatum, false, ++Zeile);
    }
    if (!A.EKFehler.isEmpty())
        Hinweise << u"Import-Artikel "_s + A.EigeneNr + u": "_s + A.EKFehler;
    return true;
}

void TArtikelImportSchreiber::Uebernehmen()
{
    // The tree must be saved before the commit; saved afterwards, a failure could leave new groups
    // without their nodes.
    if (BaumGeaendert_)
        TreeViewInBlobDivSpeichern(*Baum_, BlobDivBaumArtikelgruppen);
    Tx_->commit();
}

void TArtikelImportSchreiber::Verwerfen()
{
    // The check allows the call when the transaction has already ended. The hashes are not reset
    // and still name the rows taken back, so further writing needs a new object.
    if (Tx_->isActive())
        Tx_->rollback();
}

} // namespace korv

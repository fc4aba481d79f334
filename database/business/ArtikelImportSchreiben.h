// Writing imported articles: one transaction for the whole import, every statement prepared once
// and run with bound values for each line. Groups and suppliers are found by their whole name
// (trimmed, without regard to case); missing groups are created with a top-level node of the
// group tree, which is stored in the same transaction. Destroyed without Uebernehmen(),
// everything is rolled back.
#pragma once

#include "core/TextBaum.h"

#include "database/business/ArtikelImport.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>


namespace korv::data {
class Connection;
class Statement;
class Transaction;
}

namespace korv {

class TArtikelImportSchreiber {
public:
    // Felder: the ARTIKEL fields written besides own number, group, main supplier and properties.
    // Heute: today's day number. Opens the transaction and reads numbers, groups, suppliers and
    // the group tree. Database errors reach the caller.
    TArtikelImportSchreiber(data::Connection& Verbindung, const QStringList& Felder, bool MitGruppe,
                            bool MitHauptlieferant, bool MitEigenschaften, int Heute);
    // The same on the program's connection.
    TArtikelImportSchreiber(const QStringList& Felder, bool MitGruppe, bool MitHauptlieferant,
                            bool MitEigenschaften, int Heute);
    ~TArtikelImportSchreiber();
    TArtikelImportSchreiber(const TArtikelImportSchreiber&) = delete;
    TArtikelImportSchreiber& operator=(const TArtikelImportSchreiber&) = delete;

    // A line of the price list: the article inserted or updated by its own number, its sale
    // line 1 rewritten, its purchase row of the line's supplier replaced.
    void ZeileSchreiben(const TArtikelImportZeile& Z, const TImportKopf& Kopf);

    // An article of the previous program generation, inserted with its sale and purchase rows.
    // False with the reason (for the error log) when it is not imported; Hinweise gets what was
    // left out of an imported one.
    bool AltArtikelSchreiben(const TArtikelAlt& A, QString& Grund, QStringList& Hinweise);

    // Stores the group tree when it gained nodes and commits.
    void Uebernehmen();
    void Verwerfen();

    // The group of that text, created with its tree node when there is none. 0 for an empty text.
    qint64 GruppeID(const QString& Text);
    // The supplier of that short name, created with its contact when there is none; 0 for an
    // empty name.
    qint64 LieferantEintragenFallsNichtVorhanden(const QString& Kurzname);

    int Neu = 0;
    int Aktualisiert = 0;
    QStringList NeueGruppen;
    QStringList NeueLieferanten;

private:
    qint64 Ziehen(data::Statement& Sequenz, std::optional<qint64>& Vorrat);
    void VKSchreiben(qint64 Artikel, const QString& Preisfeld, double Wert, bool Nebenzeilen);
    void EKSchreiben(qint64 Artikel, qint64 Lieferant, const std::optional<double>& Preis,
                     const QString& BestellNr, int AbDatum, bool AltenLoeschen, qint64 Zeile = 0);
    qint64 ArtikelEinfuegen(const QString& EigeneNr, const QVariantList& Werte);

    data::Connection& Verbindung_;
    QStringList Felder_;
    bool MitGruppe_, MitHauptlieferant_, MitEigenschaften_;
    int Heute_;
    QString UStName_;
    double Jetzt_ = 0.0;
    std::unique_ptr<data::Transaction> Tx_;
    std::unique_ptr<TTextBaum> Baum_;
    bool BaumGeaendert_ = false;
    QHash<QString, qint64> Nummern_; // own number → article; -1 when several hold it
    QHash<QString, qint64> Gruppen_; // lower-case text → group
    QHash<QString, qint64> Kurznamen_;
    QHash<QString, qint64> LieferantenNr_;
    QSet<QString> Knoten_;           // lower-case captions of the tree's nodes
    qint64 EKZeile_ = 0;
    std::optional<qint64> ArtikelVorrat_, GruppenVorrat_, KontaktVorrat_;
    std::unique_ptr<data::Statement> SeqArtikel_, SeqGruppe_, SeqKontakt_, ArtikelNeu_, ArtikelAendern_,
        VKLoeschen_, VKPreis_, VKStreich_, VKNeu_, EKLoeschen_, EKNeu_, GruppeNeu_, KontaktNeu_, LieferantNeu_, EAN_, Eigenschaften_;
};

} // namespace korv

/*
 * Reads source rows by key and writes the rows of a converted document, keeping a running note of
 * the step, row and statement in progress. The caller supplies the transaction, inserts or copies
 * lines, links the source to its successor and commits through Abschliessen. Beginne resets the
 * note for each new statement, so that Fehlgeschlagen can name the write that broke. The insert,
 * copy and link methods neither start a transaction nor catch errors; both are up to the caller.
 */
#include "database/queries/Umwandlungsschreiber.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/sql/UmwandlungSQL.h"
#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {
const QString MeldungSQLFehlerUmwandlungsschreiber = u"Die SQL Anweisung:\r\n @@ \r\n verursachte einen Fehler:\r\n@@"_s;
}

QList<TQuellWerte> UmwandlungZeilenWerteLesen(data::Connection& c, const QString& SQL, qint64 Schluessel)
{
    data::Statement s(c, SQL);
    s.setValue(0, Schluessel);
    s.openCursor();
    const int n = s.columnCount();
    QList<TQuellWerte> Zeilen;
    while (s.fetch()) {
        TQuellWerte z;
        z.reserve(n);
        for (int i = 0; i < n; ++i)
            z << s.value(i);
        Zeilen << std::move(z);
    }
    return Zeilen;
}

QList<TQuellZeile> UmwandlungZeilenLesen(data::Connection& c, const QString& SQL, const QStringList& Felder,
                                         qint64 Schluessel)
{
    QList<TQuellZeile> Zeilen;
    // Names and values are paired by position alone, so a Felder list in another order than the
    // select would file values under the wrong names without an error.
    for (const TQuellWerte& w : UmwandlungZeilenWerteLesen(c, SQL, Schluessel)) {
        // Sized at once: grown field by field, a row's table would be rebuilt several times.
        TQuellZeile z;
        z.reserve(Felder.size());
        for (int i = 0; i < Felder.size(); ++i)
            z.insert(Felder[i], w.value(i));
        Zeilen << std::move(z);
    }
    return Zeilen;
}

std::optional<TQuellZeile> UmwandlungKopfLesen(data::Connection& c, const QString& Tabelle, const QStringList& Felder,
                                               qint64 ID)
{
    // The first field doubles as the key to search by, so Felder must not be empty.
    const QList<TQuellZeile> z =
        UmwandlungZeilenLesen(c, UmwandlungSQL::ZeileLesen(Tabelle, Felder, Felder.first()), Felder, ID);
    return z.isEmpty() ? std::nullopt : std::optional<TQuellZeile>(z.first());
}

TUmwandlungErgebnis UmwandlungBereitsErzeugt(const QString& Vorlage, qint64 ID)
{
    TUmwandlungErgebnis r;
    r.Ergebnis = TUmwandlungErgebnis::Art::BereitsErzeugt;
    r.NeueID = ID;
    r.Meldung = MeldungFuellen(Vorlage, {QString::number(ID)});
    return r;
}

void TUmwandlungsschreiber::Schritt(int n, int Schritte) const
{
    // Fortschritt_ is a reference to the caller's function, which must outlive the writer; an
    // empty function means that no progress is reported.
    if (Fortschritt_)
        Fortschritt_(n, Schritte);
}

void TUmwandlungsschreiber::Beginne(const QString& Schritt, const QString& SQL)
{
    Schritt_ = Schritt;
    Zeile_ = 0;
    SQL_ = SQL;
}

void TUmwandlungsschreiber::Einfuegen(const QString& Tabelle, const QList<TZielZeile>& Zeilen, const QString& Name,
                                      bool Nummeriert)
{
    QStringList Felder;
    std::optional<data::Statement> s;
    // Only neighbouring rows share a statement: field sets A, A, B, A make three statements, not
    // two. With no rows, nothing is prepared and the previous step's name stays.
    for (qsizetype n = 0; n < Zeilen.size(); ++n) {
        // Rows of different fields (the kinds of lines of one document) each get their statement.
        if (!s || Zeilen[n].Felder != Felder) {
            Felder = Zeilen[n].Felder;
            const QString SQL = UmwandlungSQL::Einfuegen(Tabelle, Felder);
            Beginne(Name, SQL);
            s.reset();
            s.emplace(c_, SQL);
        }
        if (Nummeriert)
            Zeile_ = n + 1;
        const QVariantList& w = Zeilen[n].Werte;
        for (int i = 0; i < w.size(); ++i)
            s->setValue(i, w[i]);
        if (NachSchluesselVergabeHook)
            NachSchluesselVergabeHook();
        s->run();
    }
}

void TUmwandlungsschreiber::Kopieren(const QString& Tabelle, const QString& LeseSQL, const TZeilenAbbild& A,
                                     qint64 QuellID, qint64 ZielID, const QString& Name)
{
    Beginne(Name, LeseSQL);
    data::Statement Quelle(c_, LeseSQL);
    Quelle.setValue(0, QuellID);
    Quelle.openCursor();
    const QString SQL = UmwandlungSQL::Einfuegen(Tabelle, A.Ziel);
    Beginne(Name, SQL);
    data::Statement s(c_, SQL);
    // A line that cannot be read fails as that line, with the statement that read it.
    auto Lesen = [&](qsizetype n) {
        Zeile_ = n;
        // If fetch throws, SQL_ still holds the select and Zeile_ the line being read; only a
        // fetch that returns switches back to the insert.
        SQL_ = LeseSQL;
        const bool Gelesen = Quelle.fetch();
        SQL_ = SQL;
        return Gelesen;
    };
    // Each value goes from the fetched row into the insert as it stands: a long document's lines
    // are not turned into Qt values and back.
    for (qsizetype n = 1; Lesen(n); ++n) {
        s.setValue(0, ZielID);
        s.setValue(1, n);
        // Parameters 0 and 1 hold the new document's key and the line number, so source columns
        // start at 2: A.Quelle {4, 7} puts column 4 into parameter 2 and column 7 into parameter
        // 3. A.Ziel must list its fields in that same order.
        for (qsizetype i = 0; i < A.Quelle.size(); ++i)
            s.setValueFrom(static_cast<int>(i + 2), Quelle, static_cast<int>(A.Quelle[i]), true);
        if (NachSchluesselVergabeHook)
            NachSchluesselVergabeHook();
        s.run();
    }
}

bool TUmwandlungsschreiber::Verknuepfen(const QString& Tabelle, const QString& LinkFeld, const QString& Schluessel,
                                        qint64 QuellID, qint64 NeueID, const QString& Name)
{
    const QString SQL = UmwandlungSQL::VerknuepfungSetzen(Tabelle, LinkFeld, Schluessel);
    Beginne(Name, SQL);
    data::Statement s(c_, SQL);
    s.setValue(0, NeueID);
    s.setValue(1, QuellID);
    return s.execute() == 1;
}

std::optional<TUmwandlungErgebnis> TUmwandlungsschreiber::VerknuepfenOderBereits(
    data::Transaction& T, const QString& Tabelle, const QStringList& KopfFelder, const QString& LinkFeld, qint64 QuellID,
    qint64 NeueID, const QString& Name, const QString& Vorlage)
{
    if (Verknuepfen(Tabelle, LinkFeld, KopfFelder.first(), QuellID, NeueID, Name))
        return std::nullopt;
    // The rollback discards the successor's rows written in T, and comes before the re-read so
    // that the link is looked up outside T.
    T.rollback();
    const std::optional<TQuellZeile> Jetzt = UmwandlungKopfLesen(c_, Tabelle, KopfFelder, QuellID);
    // The key is given as 0 when the source row is gone or holds no usable link.
    return UmwandlungBereitsErzeugt(Vorlage, Jetzt ? VerknuepfteID(Jetzt->value(LinkFeld)).value_or(0) : 0);
}

TUmwandlungErgebnis TUmwandlungsschreiber::Abschliessen(data::Transaction& T, qint64 NeueID)
{
    // Named before the commit, so that a commit that throws is reported as this step, with no row
    // number and no statement.
    Beginne(u"Abschließen"_s);
    T.commit();
    Schritt(UmwandlungSchritte);
    TUmwandlungErgebnis r;
    r.Ergebnis = TUmwandlungErgebnis::Art::Erzeugt;
    r.NeueID = NeueID;
    return r;
}

TUmwandlungErgebnis TUmwandlungsschreiber::Fehlgeschlagen(const std::exception& e) const
{
    TUmwandlungErgebnis r;
    r.Ergebnis = TUmwandlungErgebnis::Art::Fehlgeschlagen;
    // Zeile_ 3 in a step "Positionen" gives "Positionen 3"; 0 leaves the bare name.
    r.Fehlschritt = Zeile_ > 0 ? Schritt_ + u" "_s + QString::number(Zeile_) : Schritt_;
    r.Meldung = MeldungFuellen(MeldungSQLFehlerUmwandlungsschreiber, {SQL_, data::errorMessage(e)});
    LogFehlerSchreiben(u"Umwandlung abgebrochen bei "_s + r.Fehlschritt + u": "_s + data::errorMessage(e), true);
    return r;
}

} // namespace korv

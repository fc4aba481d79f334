// The labour-item catalogue read and replaced in the database.
#include "database/business/ArbeitswerteKatalog.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/business/Baumspeicher.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLAnweisungen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/data/Transaction.h"
#include "platform/os/PrivateFile.h"

#include <QDir>

#include <exception>
#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The rows of a table in key order, each as its values' texts in the catalogue's field order.
QList<QStringList> TabelleLesen(const TAWKatalog& K, int t, const QString& Sort1, const QString& Sort2)
{
    TSQL_Select s;
    s.AddTable(AWTabelle(t));
    s.AddSort(Sort1, Sort2);
    auto q = SQLNeueAbfrage();
    s.SQLausgeben(q.get());
    q->open();
    q->fetchAll();
    QList<QStringList> Zeilen;
    for (q->first(); !q->eof(); q->next()) {
        QStringList r;
        // Each row follows K.Felder, so position i of a row means field i of that table. A field
        // the query lacks, one the dictionary lacks and a NULL become empty texts; skipping them
        // would shift the later values onto wrong fields.
        for (const QString& Feld : K.Felder[size_t(t)]) {
            const data::Field* f = q->fieldByName(Feld);
            const TFeldRec* d = AWFeld(t, Feld);
            r << (f && d && !f->isNull() ? AWWertAlsText(f->value(), *d) : QString());
        }
        Zeilen << r;
    }
    return Zeilen;
}

// Start of the field names of table t, not a table name: with "ID" or "Zeile" added it gives names
// such as "WSAWZA_ID".
QString PraefixArbeitswerteKatalog(int t)
{
    switch (t) {
    case AW_Zusatz: return u"WSAWZA_"_s;
    case AW_EnthaltenIn: return u"WSAWEI_"_s;
    case AW_Fragen: return u"WSAWFR_"_s;
    default: return u"WSAW_"_s;
    }
}

// Inserts one row by the catalogue's field list. A field unknown to the dictionary and a text that
// gives no valid value stay out of the statement, so the database decides what such a column
// holds.
void ZeileEinfuegen(data::Connection& c, const TAWKatalog& K, int t, const QStringList& Zeile)
{
    TSQL_Insert s;
    s.AddTable(AWTabelle(t));
    const QStringList& Felder = K.Felder[size_t(t)];
    for (qsizetype i = 0; i < Felder.size() && i < Zeile.size(); ++i) {
        const TFeldRec* f = AWFeld(t, Felder.at(i));
        if (!f)
            continue;
        const std::optional<QVariant> Wert = AWTextAlsWert(Zeile.at(i), *f);
        if (Wert && Wert->isValid())
            s.AddSet(f->FeldName, *Wert);
    }
    // With no usable value there is nothing to insert; the exception ends the whole replacement in
    // ArbeitswerteErsetzen instead of dropping one row unnoticed.
    const QString SQL = s.SQLausgeben();
    if (SQL.isEmpty())
        throw std::runtime_error("Kein Wert zum Eintragen in " + AWTabelle(t).toStdString());
    c.execute(SQL);
}

bool DateiSchreiben(const QString& Pfad, const QByteArray& Inhalt, QString& Fehler)
{
    return os::writePrivateFile(Pfad, Inhalt, &Fehler);
}

} // namespace

TAWKatalog ArbeitswerteLesen()
{
    TAWKatalog K = TAWKatalog::MitAllenFeldern();
    // Maps a work's ID to its position in K.Arbeiten; positions stay right while the list grows,
    // pointers into it might not.
    std::map<qint64, qsizetype> Index;
    for (const QStringList& r : TabelleLesen(K, AW_Arbeiten, feld::WSAW_ID, QString())) {
        TAWArbeit a;
        a.Werte = r;
        Index[K.Wert(AW_Arbeiten, r, feld::WSAW_ID).toLongLong()] = K.Arbeiten.size();
        K.Arbeiten << a;
    }
    for (int t = AW_Zusatz; t < AWTabellenAnzahl; ++t)
        for (const QStringList& r : TabelleLesen(K, t, PraefixArbeitswerteKatalog(t) + u"ID"_s, PraefixArbeitswerteKatalog(t) + u"Zeile"_s)) {
            // A line row whose ID belongs to no work is dropped. The rows come sorted by ID and
            // line number, so appending keeps their order. Zeilen has no slot for the works, hence
            // t - 1: questions (3) go to slot 2.
            const auto it = Index.find(K.Wert(t, r, PraefixArbeitswerteKatalog(t) + u"ID"_s).toLongLong());
            if (it != Index.end())
                K.Arbeiten[it->second].Zeilen[size_t(t - 1)] << r;
        }
    return K;
}

bool ArbeitswerteErsetzen(const TAWKatalog& K, const TTextBaum& Baum, QString& Fehler)
{
    data::Connection* c = SQLVerbindung();
    if (!c) {
        Fehler = u"Keine Datenbankverbindung"_s;
        return false;
    }
    try {
        // tx lives inside the try block, so an exception destroys it uncommitted before the
        // handler runs. Line tables are emptied before the works, and each work is inserted before
        // its lines, so no line row stands without its work on the way.
        data::Transaction tx(*c);
        for (int t : {int(AW_Zusatz), int(AW_Fragen), int(AW_EnthaltenIn), int(AW_Arbeiten)})
            c->execute(SQL_TabelleLeeren(AWTabelle(t)));
        TSQL_Delete d;
        d.AddTable(tabelle::BLOBDIV);
        d.AddWhere(feld::BLOBDIV_ID, BlobDivBaumWSAW, u"="_s);
        c->execute(d.SQLausgeben());
        for (const TAWArbeit& a : K.Arbeiten) {
            ZeileEinfuegen(*c, K, AW_Arbeiten, a.Werte);
            for (int t = AW_Zusatz; t < AWTabellenAnzahl; ++t)
                for (const QStringList& r : a.Zeilen[size_t(t - 1)])
                    ZeileEinfuegen(*c, K, t, r);
        }
        TreeViewInBlobDivSpeichern(Baum, BlobDivBaumWSAW);
        tx.commit();
        return true;
    } catch (const std::exception& e) {
        Fehler = QString::fromUtf8(e.what());
        return false;
    }
}

bool ArbeitswerteDateienSchreiben(const QString& Ordner, const TAWKatalog& K, const TTextBaum& Baum,
                                  QString& Fehler)
{
    const QDir d(Ordner);
    return DateiSchreiben(d.filePath(AWDateiBaum), BaumAlsText(Baum), Fehler)
           && DateiSchreiben(d.filePath(AWDateiZeilen), AWZeilenSchreiben(K), Fehler);
}

} // namespace korv

namespace korv {

QString AWWiderspruch(bool Neu, const QString& Hebesatz, const QString& Festpreis, const QString& Text,
                      const QVariant& AktuelleId)
{
    if (!Hebesatz.isEmpty() && !Festpreis.isEmpty())
        return u"Wenn eine Arbeit einen Festpreis hat, ist ein Hebesatz (der den aus der Dauer "
               u"berechneten Preis erhöht) nicht sinnvoll."_s;
    TSQL_Select s;
    // The text is free entry and may hold quotes, so it goes to the database as a bound value.
    s.WerteBinden = true;
    s.AddTable(tabelle::WSAW);
    s.AddWhere(feld::WSAW_Text, TextTrimmen(Text), u"="_s);
    auto q = SQLNeueAbfrage();
    if (s.SQLausgeben(q.get()).isEmpty())
        return {};
    q->open();
    q->fetchAll();
    for (q->first(); !q->eof(); q->next()) {
        const qint64 Id = q->fieldByName(feld::WSAW_ID)->value().toLongLong();
        // A changed work must not collide with its own row. Work 12 saved with its text unchanged
        // finds only ID 12 and passes; given the text of work 7 it finds 7 and is refused. Without
        // a current ID any hit counts.
        if (Neu || !AktuelleId.isValid() || AktuelleId.isNull() || Id != AktuelleId.toLongLong())
            return u"Es gibt bereits eine Arbeit \""_s + Text + u"\" mit der ID "_s + QString::number(Id);
    }
    return {};
}

} // namespace korv

// Partner files of the cooperation exchange: any bytes read as a partner file give rows of the
// grid's width or a reason the file was left out, never a crash, and the same rows whatever the
// size of the blocks the file is read in (a line or a character cut at a block's end); the same bytes taken as a remark
// are written on one line of a file and read back unchanged, and never open a record of their own.
#include "fuzz/FuzzZiele.h"

#include "database/business/Koopdatei.h"
#include "platform/report/CodePage.h"

using namespace Qt::StringLiterals;

namespace korv::fuzz {

void Koopdatei(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    QStringList Bereiche;
    QList<TKoopZeile> Zeilen;
    QString Fehler;
    const bool Gelesen = PartnerdateiLesen(Bytes, Bereiche, Zeilen, Fehler);
    if (Gelesen && Zeilen.isEmpty())
        Verletzt("gelesene Datei ohne Zeile");
    QStringList KleinBereiche;
    QList<TKoopZeile> KleinZeilen;
    QString KleinFehler;
    if (PartnerdateiLesen(Bytes, KleinBereiche, KleinZeilen, KleinFehler, 7) != Gelesen || KleinFehler != Fehler
        || KleinBereiche != Bereiche || KleinZeilen.size() != Zeilen.size())
        Verletzt("kleine Blöcke lesen anders");
    for (qsizetype i = 0; i < Zeilen.size() && i < KleinZeilen.size(); ++i)
        if (KleinZeilen[i].Zellen != Zeilen[i].Zellen)
            Verletzt("kleine Blöcke lesen andere Zellen");

    // The bytes as a value: as UTF-8 (characters beyond Windows-1252 too) and as Windows-1252.
    for (const QString& Wert : {QString::fromUtf8(Bytes), report::decodeCodePage(Bytes, 1252)}) {
        const QString Geschrieben = KoopWertSchreiben(Wert);
        if (Geschrieben.contains(u'\r') || Geschrieben.contains(u'\n'))
            Verletzt("Zeilenumbruch in einem geschriebenen Wert");
        if (KoopWertLesen(Geschrieben) != Wert)
            Verletzt("Wert kommt nicht unverändert zurück");
        TKoopSchreiber s;
        s.Sendebereiche = {u"Nord"_s};
        s.Kuerzel = Wert;
        TKoopAuftrag a;
        a.Bereich = u"Nord"_s;
        a.StartDatumZahl = 45000;
        a.Info = Wert;
        a.KundeName = Wert;
        a.StartOrt = Wert;
        AuftragZeilenHinzufuegen(s, a);
        QStringList B;
        QList<TKoopZeile> Z;
        if (!PartnerdateiLesen(KoopDateiBytes(KoopDateiZeilen(s, QDateTime(QDate(2026, 1, 1), QTime(8, 0)))), B, Z,
                               Fehler)
            || !Fehler.isEmpty() || Z.size() != 2)
            Verletzt("ein Wert öffnet einen eigenen Datensatz");
        if (Z[1][KoopSpalte::Info] != Wert || Z[1][KoopSpalte::Name] != Wert || Z[1][KoopSpalte::Herkunft] != Wert
            || (!Wert.isEmpty() && Z[1][KoopSpalte::OrtStart] != Wert))
            Verletzt("Wert nach dem Lesen verändert");
    }
}

} // namespace korv::fuzz

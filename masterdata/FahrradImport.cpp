/*
 * Writes rims, hubs and crank sets into their catalogue tables and skips those already there. Each
 * entry function gives ImTransaktion a writing step; that step reads the keys present in the table
 * and passes them to NeueEintraegeSchreiben with three functions that report an entry, build its
 * key and insert it. Keys are compared as text, so the fields read from the table and the parts
 * built from an entry must agree in order and number format. Errors derived from std::exception
 * and a cancel come back in the result.
 */
#include "masterdata/FahrradImport.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/queries/RechnerAbfragen.h"
#include "database/queries/Datenbankzugriff.h"

#include <QCoreApplication>
#include <QSet>

#include <exception>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr quint16 ImportLogStufe = 2;

QString ZahlSchluessel(const std::optional<double>& v)
{
    // Fifteen significant digits drop the rounding noise of a double: 0.1 + 0.2 and 0.3 both give
    // "0.3". A missing number gives empty text and so stays distinct from "0".
    return v ? QString::number(*v, 'g', 15) : QString();
}

QString ZahlSchluessel(const QVariant& v)
{
    // Must format exactly as the overload above, because this text from the table is compared with
    // that text from the file. NULL corresponds to a missing number.
    return v.isNull() || !v.isValid() ? QString() : QString::number(v.toDouble(), 'g', 15);
}

// The parts of a row's key joined into one text, as the keys of the rows present are.
QString ZeilenSchluessel(const QStringList& Teile)
{
    // The separator keeps neighbouring parts apart; without it "AB" with "C" and "A" with "BC"
    // would give the same key.
    return Teile.join(u'\x1F');
}

// The log line and the status text of an entry named by maker and model.
void MarkeModellMelden(const QString& Art, const QString& Hersteller, const QString& Modell)
{
    LogZeileSchreiben(Art + u" Import Marke: "_s + Hersteller + u"  Modell: "_s + Modell, false, ImportLogStufe);
    StatusbarTextSetzen(Hersteller + u' ' + Modell, 3);
}

// The values of the fields of every row, joined into one text a row.
QSet<QString> VorhandeneSchluessel(const QString& Tabelle, const QStringList& Felder,
                                   const QList<bool>& IstZahl)
{
    QSet<QString> Schluessel;
    for (const QVariantList& Zeile : KatalogWerteLesen(Tabelle, Felder)) {
        QStringList Teile;
        for (int i = 0; i < Felder.size(); ++i) {
            const QVariant v = Zeile.value(i);
            // IstZahl runs parallel to Felder and is indexed unchecked, so it needs an entry for
            // each field. A number field left out of it would be compared in whatever form
            // toString gives.
            Teile << (IstZahl[i] ? ZahlSchluessel(v) : (v.isNull() ? QString() : v.toString()));
        }
        Schluessel.insert(ZeilenSchluessel(Teile));
    }
    return Schluessel;
}

// The field values of a row to insert, in the order they are set.
using TZeile = QList<QPair<QString, QVariant>>;

void ZahlSetzen(TZeile& Zeile, const QString& Feld, const std::optional<double>& Wert)
{
    // A missing number leaves the field out of the insert instead of writing 0, which would later
    // read as a real measure.
    if (Wert)
        Zeile.append({Feld, *Wert});
}

// Runs the writing step in one transaction, drawing new keys of the table as it goes. An
// exception or a cancel rolls everything back.
TImportErgebnis ImTransaktion(const QString& Tabelle, const QString& KeyFeld,
                              const std::function<bool(const std::function<qint64()>&, int&)>& Schreiben)
{
    TImportErgebnis Ergebnis;
    if (!DatenbankVerbunden()) {
        Ergebnis.Fehler = u"Keine Verbindung zur Datenbank."_s;
        return Ergebnis;
    }
    try {
        // The first key is drawn before the transaction: a table's key sequence is created on
        // its first use, and a sequence created inside the transaction could not yet be used
        // there.
        std::optional<qint64> Vorrat = NeuenSchluesselZiehen(Tabelle, KeyFeld);
        // Hands out the key drawn in advance once and then draws a fresh one for each call: three
        // rows use the stock and two further draws. A run that inserts nothing leaves the stocked
        // key unused.
        auto NeuerSchluessel = [&]() -> qint64 {
            if (Vorrat) {
                const qint64 k = *Vorrat;
                Vorrat.reset();
                return k;
            }
            return NeuenSchluesselZiehen(Tabelle, KeyFeld);
        };
        // Lives inside the try block, so an exception destroys it without Abschliessen before the
        // handler below fills in Fehler.
        TSchreibvorgang Tx;
        int Anzahl = 0;
        if (!Schreiben(NeuerSchluessel, Anzahl)) {
            Tx.Verwerfen();
            // The rows counted so far are discarded with the transaction, so Ergebnis.Anzahl stays
            // 0.
            Ergebnis.Abgebrochen = true;
            return Ergebnis;
        }
        Tx.Abschliessen();
        // Taken over only after Abschliessen has returned: if that throws, the result carries the
        // error and a count of 0.
        Ergebnis.Anzahl = Anzahl;
    } catch (const std::exception& e) {
        Ergebnis.Fehler = data::errorMessage(e);
    }
    return Ergebnis;
}

// Writes the entries whose key the table does not hold yet, one progress step, log line and
// status text (Melden) an entry; a key written once is not written again. A cancellable run
// stops at the cancel flag and gives false.
template <typename T>
bool NeueEintraegeSchreiben(const QList<T>& Eintraege, QSet<QString> Da, bool Abbrechbar, const QString& Art,
                            const std::function<void(const T&)>& Melden,
                            const std::function<QString(const T&)>& Schluessel,
                            const std::function<void(const T&)>& Schreiben, int& Anzahl)
{
    FortschrittStarten(100, 1, Abbrechbar);
    bool Weiter = true;
    for (const T& e : Eintraege) {
        if (Abbrechbar) {
            // The loop holds the thread, so a click on the cancel button can only be handled here,
            // before the flag is tested. The test comes before an entry is begun, never in the
            // middle of one.
            QCoreApplication::processEvents();
            if (FortschrittAbbrechen) {
                Weiter = false;
                break;
            }
        }
        FortschrittSchritt(1, QString());
        Melden(e);
        const QString k = Schluessel(e);
        if (Da.contains(k)) {
            LogZeileSchreiben(u"Nein, "_s + Art + u" sollte nicht eingetragen werden."_s, false, ImportLogStufe);
            continue;
        }
        Schreiben(e);
        // Da is this function's own copy, and adding the key makes a repeat later in the same file
        // count as present. With an empty table the entries A, A, B write A and B, and Anzahl
        // becomes 2.
        Da.insert(k);
        ++Anzahl;
    }
    FortschrittBeenden();
    return Weiter;
}

} // namespace

// The keys present are read within the transaction, as manufacturer, model and nominal size; the
// key function below has to keep that order. This import runs without a cancel check.
TImportErgebnis FelgenEintragen(const QList<TFelgeAlt>& Felgen)
{
    return ImTransaktion(tabelle::FELGEN, feld::FLG_ID, [&](const auto& NeuerSchluessel, int& Anzahl) {
        return NeueEintraegeSchreiben<TFelgeAlt>(
            Felgen,
            VorhandeneSchluessel(tabelle::FELGEN, {feld::FLG_Hersteller, feld::FLG_Modell, feld::FLG_Nennmass},
                                 {false, false, true}),
            false, u"Felge"_s,
            [](const TFelgeAlt& f) { MarkeModellMelden(u"Felgen"_s, f.Hersteller, f.Modell); },
            // Texts are kept as long as their fields allow, and compared so.
            [](const TFelgeAlt& f) {
                // The table's size goes through a double and this one does not, yet a whole size
                // such as 622 gives "622" on both sides. A rim without a size matches only rows
                // whose size is NULL.
                return ZeilenSchluessel({f.Hersteller.left(30), f.Modell.left(50),
                                         f.Nennmass ? QString::number(*f.Nennmass) : QString()});
            },
            [&](const TFelgeAlt& f) {
                TZeile i{{feld::FLG_ID, NeuerSchluessel()}, {feld::FLG_Hersteller, f.Hersteller}, {feld::FLG_Modell, f.Modell}};
                if (f.Nennmass)
                    i.append({feld::FLG_Nennmass, *f.Nennmass});
                ZahlSetzen(i, feld::FLG_Durchmesser, f.Durchmesser);
                KatalogZeileEinfuegen(tabelle::FELGEN, i);
            },
            Anzahl);
    });
}

QStringList UnbekannteNabenEigenschaften(const QList<TNabeAlt>& Naben, const QStringList& Bekannte)
{
    // Splits at comma plus space and compares exactly, case included. With "A" known, "A, B, B"
    // gives just "B", while "A,B" without the space stays one property.
    QStringList Unbekannt;
    for (const TNabeAlt& n : Naben)
        for (const QString& e : n.Eigenschaften.split(u", "_s, Qt::SkipEmptyParts))
            if (!Bekannte.contains(e) && !Unbekannt.contains(e))
                Unbekannt << e;
    return Unbekannt;
}

// Works like the rim import, but with five key parts, the last three of them numbers. L, FF and R
// decide whether a hub is new, so hubs of the same model with different measures are entered
// separately.
TImportErgebnis NabenEintragen(const QList<TNabeAlt>& Naben)
{
    return ImTransaktion(tabelle::NABEN, feld::NAB_ID, [&](const auto& NeuerSchluessel, int& Anzahl) {
        return NeueEintraegeSchreiben<TNabeAlt>(
            Naben,
            VorhandeneSchluessel(tabelle::NABEN,
                                 {feld::NAB_Hersteller, feld::NAB_Modell, feld::NAB_Mass_L, feld::NAB_Mass_FF, feld::NAB_Mass_R},
                                 {false, false, true, true, true}),
            false, u"Nabe"_s,
            [](const TNabeAlt& n) { MarkeModellMelden(u"Naben"_s, n.Hersteller, n.Modell); },
            [](const TNabeAlt& n) {
                return ZeilenSchluessel({n.Hersteller.left(30), n.Modell.left(50), ZahlSchluessel(n.L),
                                         ZahlSchluessel(n.FF), ZahlSchluessel(n.R)});
            },
            [&](const TNabeAlt& n) {
                TZeile i{{feld::NAB_ID, NeuerSchluessel()}, {feld::NAB_Hersteller, n.Hersteller}, {feld::NAB_Modell, n.Modell}};
                if (!n.Eigenschaften.isEmpty())
                    i.append({feld::NAB_Eigenschaften, n.Eigenschaften});
                // S, FL and FR are stored but are not part of the key: a hub that differs from a
                // present one only in these is skipped, and the present row is not updated.
                ZahlSetzen(i, feld::NAB_Mass_S, n.S);
                ZahlSetzen(i, feld::NAB_Mass_FL, n.FL);
                ZahlSetzen(i, feld::NAB_Mass_FR, n.FR);
                ZahlSetzen(i, feld::NAB_Mass_L, n.L);
                ZahlSetzen(i, feld::NAB_Mass_FF, n.FF);
                ZahlSetzen(i, feld::NAB_Mass_R, n.R);
                KatalogZeileEinfuegen(tabelle::NABEN, i);
            },
            Anzahl);
    });
}

// The one import here that can be cancelled. The key is the series alone, cut to 30 characters, so
// two series that agree in their first 30 count as one. A single part needs no separator, and the
// table's keys have none either.
TImportErgebnis KurbelnEintragen(const QList<TKurbelAlt>& Kurbeln)
{
    return ImTransaktion(tabelle::KETTENKOMPKURBEL, feld::KTKKU_ID, [&](const auto& NeuerSchluessel, int& Anzahl) {
        return NeueEintraegeSchreiben<TKurbelAlt>(
            Kurbeln, VorhandeneSchluessel(tabelle::KETTENKOMPKURBEL, {feld::KTKKU_Baureihe}, {false}), true, u"Kurbel"_s,
            [](const TKurbelAlt& k) {
                LogZeileSchreiben(u"Kurbel Import Baureihe: "_s + k.Baureihe, false, ImportLogStufe);
                StatusbarTextSetzen(k.Baureihe, 3);
            },
            [](const TKurbelAlt& k) { return k.Baureihe.left(30); },
            [&](const TKurbelAlt& k) {
                // Kept in a variable because the crank row and all its lines carry the same key; a
                // second call would draw another one.
                const qint64 Id = NeuerSchluessel();
                TZeile i{{feld::KTKKU_ID, Id}};
                // A year of 0 or below counts as not given and leaves the field out; the same goes
                // for the end year.
                if (k.ModelljahrVon > 0)
                    i.append({feld::KTKKU_ModelljahrVon, k.ModelljahrVon});
                if (k.ModelljahrBis > 0)
                    i.append({feld::KTKKU_ModelljahrBis, k.ModelljahrBis});
                i.append({feld::KTKKU_Ausrichtung, k.Ausrichtung});
                i.append({feld::KTKKU_Gruppe, k.Gruppe});
                i.append({feld::KTKKU_Baureihe, k.Baureihe});
                // Only 1 to 32767, the positive range of a 16-bit integer, is written; with other
                // values the crank set is still entered, without this field.
                if (k.FuerRitzelAnzahl > 0 && k.FuerRitzelAnzahl <= 32767)
                    i.append({feld::KTKKU_FuerRitzelAnzahl, k.FuerRitzelAnzahl});
                if (!k.Innenlagertyp.isEmpty())
                    i.append({feld::KTKKU_Innenlagertyp, k.Innenlagertyp});
                LogZeileSchreiben(u"Kurbel in DB eintragen... 1"_s, false, ImportLogStufe);
                KatalogZeileEinfuegen(tabelle::KETTENKOMPKURBEL, i);
                LogZeileSchreiben(u"Kurbel in DB eintragen... 3"_s, false, ImportLogStufe);

                auto Zeilen = [&](const QString& Tabelle, const QString& Praefix, const QString& Feld,
                                  const QVariantList& Werte) {
                    int Zeile = 0;
                    for (const QVariant& w : Werte) {
                        KatalogZeileEinfuegen(Tabelle, {{Praefix + u"_Kurbel_ID"_s, Id}, {Praefix + u"_Zeile"_s, ++Zeile}, {Feld, w}});
                    }
                };
                auto Texte = [](const QStringList& l) {
                    QVariantList v;
                    for (const QString& t : l)
                        v << t;
                    return v;
                };
                QVariantList Achsen;
                for (double a : k.AchsLaengen)
                    Achsen << a;
                // These inserts belong to the same transaction as the crank row above, so a
                // failure in any line also takes back the crank set and those entered before it.
                Zeilen(tabelle::KETTENKOMPKETTE, u"KTKKT"_s, feld::KTKKT_Modell, Texte(k.Ketten));
                Zeilen(tabelle::KETTENKOMPKASSETTE, u"KTKKS"_s, feld::KTKKS_Modell, Texte(k.Kassetten));
                Zeilen(tabelle::KETTENKOMPINNENLAGER, u"KTKIL"_s, feld::KTKIL_AchsLaenge, Achsen);
                Zeilen(tabelle::KETTENKOMPKETTENBLATT, u"KTKKB"_s, feld::KTKKB_KompatibelKS, Texte(k.Kettenblaetter));
            },
            Anzahl);
    });
}

} // namespace korv

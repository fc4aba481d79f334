#include "masterdata/FahrradImport.h"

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
    return v ? QString::number(*v, 'g', 15) : QString();
}

QString ZahlSchluessel(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? QString() : QString::number(v.toDouble(), 'g', 15);
}

// The parts of a row's key joined into one text, as the keys of the rows present are.
QString ZeilenSchluessel(const QStringList& Teile)
{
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
        auto NeuerSchluessel = [&]() -> qint64 {
            if (Vorrat) {
                const qint64 k = *Vorrat;
                Vorrat.reset();
                return k;
            }
            return NeuenSchluesselZiehen(Tabelle, KeyFeld);
        };
        TSchreibvorgang Tx;
        int Anzahl = 0;
        if (!Schreiben(NeuerSchluessel, Anzahl)) {
            Tx.Verwerfen();
            Ergebnis.Abgebrochen = true;
            return Ergebnis;
        }
        Tx.Abschliessen();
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
        Da.insert(k);
        ++Anzahl;
    }
    FortschrittBeenden();
    return Weiter;
}

} // namespace

TImportErgebnis FelgenEintragen(const QList<TFelgeAlt>& Felgen)
{
    return ImTransaktion(u"FELGEN"_s, u"FLG_ID"_s, [&](const auto& NeuerSchluessel, int& Anzahl) {
        return NeueEintraegeSchreiben<TFelgeAlt>(
            Felgen,
            VorhandeneSchluessel(u"FELGEN"_s, {u"FLG_Hersteller"_s, u"FLG_Modell"_s, u"FLG_Nennmass"_s},
                                 {false, false, true}),
            false, u"Felge"_s,
            [](const TFelgeAlt& f) { MarkeModellMelden(u"Felgen"_s, f.Hersteller, f.Modell); },
            // Texts are kept as long as their fields allow, and compared so.
            [](const TFelgeAlt& f) {
                return ZeilenSchluessel({f.Hersteller.left(30), f.Modell.left(50),
                                         f.Nennmass ? QString::number(*f.Nennmass) : QString()});
            },
            [&](const TFelgeAlt& f) {
                TZeile i{{u"FLG_ID"_s, NeuerSchluessel()}, {u"FLG_Hersteller"_s, f.Hersteller}, {u"FLG_Modell"_s, f.Modell}};
                if (f.Nennmass)
                    i.append({u"FLG_Nennmass"_s, *f.Nennmass});
                ZahlSetzen(i, u"FLG_Durchmesser"_s, f.Durchmesser);
                KatalogZeileEinfuegen(u"FELGEN"_s, i);
            },
            Anzahl);
    });
}

QStringList UnbekannteNabenEigenschaften(const QList<TNabeAlt>& Naben, const QStringList& Bekannte)
{
    QStringList Unbekannt;
    for (const TNabeAlt& n : Naben)
        for (const QString& e : n.Eigenschaften.split(u", "_s, Qt::SkipEmptyParts))
            if (!Bekannte.contains(e) && !Unbekannt.contains(e))
                Unbekannt << e;
    return Unbekannt;
}

TImportErgebnis NabenEintragen(const QList<TNabeAlt>& Naben)
{
    return ImTransaktion(u"NABEN"_s, u"NAB_ID"_s, [&](const auto& NeuerSchluessel, int& Anzahl) {
        return NeueEintraegeSchreiben<TNabeAlt>(
            Naben,
            VorhandeneSchluessel(u"NABEN"_s,
                                 {u"NAB_Hersteller"_s, u"NAB_Modell"_s, u"NAB_Mass_L"_s, u"NAB_Mass_FF"_s, u"NAB_Mass_R"_s},
                                 {false, false, true, true, true}),
            false, u"Nabe"_s,
            [](const TNabeAlt& n) { MarkeModellMelden(u"Naben"_s, n.Hersteller, n.Modell); },
            [](const TNabeAlt& n) {
                return ZeilenSchluessel({n.Hersteller.left(30), n.Modell.left(50), ZahlSchluessel(n.L),
                                         ZahlSchluessel(n.FF), ZahlSchluessel(n.R)});
            },
            [&](const TNabeAlt& n) {
                TZeile i{{u"NAB_ID"_s, NeuerSchluessel()}, {u"NAB_Hersteller"_s, n.Hersteller}, {u"NAB_Modell"_s, n.Modell}};
                if (!n.Eigenschaften.isEmpty())
                    i.append({u"NAB_Eigenschaften"_s, n.Eigenschaften});
                ZahlSetzen(i, u"NAB_Mass_S"_s, n.S);
                ZahlSetzen(i, u"NAB_Mass_FL"_s, n.FL);
                ZahlSetzen(i, u"NAB_Mass_FR"_s, n.FR);
                ZahlSetzen(i, u"NAB_Mass_L"_s, n.L);
                ZahlSetzen(i, u"NAB_Mass_FF"_s, n.FF);
                ZahlSetzen(i, u"NAB_Mass_R"_s, n.R);
                KatalogZeileEinfuegen(u"NABEN"_s, i);
            },
            Anzahl);
    });
}

TImportErgebnis KurbelnEintragen(const QList<TKurbelAlt>& Kurbeln)
{
    return ImTransaktion(u"KETTENKOMPKURBEL"_s, u"KTKKU_ID"_s, [&](const auto& NeuerSchluessel, int& Anzahl) {
        return NeueEintraegeSchreiben<TKurbelAlt>(
            Kurbeln, VorhandeneSchluessel(u"KETTENKOMPKURBEL"_s, {u"KTKKU_Baureihe"_s}, {false}), true, u"Kurbel"_s,
            [](const TKurbelAlt& k) {
                LogZeileSchreiben(u"Kurbel Import Baureihe: "_s + k.Baureihe, false, ImportLogStufe);
                StatusbarTextSetzen(k.Baureihe, 3);
            },
            [](const TKurbelAlt& k) { return k.Baureihe.left(30); },
            [&](const TKurbelAlt& k) {
                const qint64 Id = NeuerSchluessel();
                TZeile i{{u"KTKKU_ID"_s, Id}};
                if (k.ModelljahrVon > 0)
                    i.append({u"KTKKU_ModelljahrVon"_s, k.ModelljahrVon});
                if (k.ModelljahrBis > 0)
                    i.append({u"KTKKU_ModelljahrBis"_s, k.ModelljahrBis});
                i.append({u"KTKKU_Ausrichtung"_s, k.Ausrichtung});
                i.append({u"KTKKU_Gruppe"_s, k.Gruppe});
                i.append({u"KTKKU_Baureihe"_s, k.Baureihe});
                if (k.FuerRitzelAnzahl > 0 && k.FuerRitzelAnzahl <= 32767)
                    i.append({u"KTKKU_FuerRitzelAnzahl"_s, k.FuerRitzelAnzahl});
                if (!k.Innenlagertyp.isEmpty())
                    i.append({u"KTKKU_Innenlagertyp"_s, k.Innenlagertyp});
                LogZeileSchreiben(u"Kurbel in DB eintragen... 1"_s, false, ImportLogStufe);
                KatalogZeileEinfuegen(u"KETTENKOMPKURBEL"_s, i);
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
                Zeilen(u"KETTENKOMPKETTE"_s, u"KTKKT"_s, u"KTKKT_Modell"_s, Texte(k.Ketten));
                Zeilen(u"KETTENKOMPKASSETTE"_s, u"KTKKS"_s, u"KTKKS_Modell"_s, Texte(k.Kassetten));
                Zeilen(u"KETTENKOMPINNENLAGER"_s, u"KTKIL"_s, u"KTKIL_AchsLaenge"_s, Achsen);
                Zeilen(u"KETTENKOMPKETTENBLATT"_s, u"KTKKB"_s, u"KTKKB_KompatibelKS"_s, Texte(k.Kettenblaetter));
            },
            Anzahl);
    });
}

} // namespace korv

// The computed columns of a table's list, filled by the engine.
#include "database/datenfenster/Rechenfelder.h"

#include "core/Datum.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <QHash>

#include <memory>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

data::FieldType Feldtyp(TRechenfeldArt Art)
{
    switch (Art) {
    case TRechenfeldArt::Ganzzahl:
        return data::FieldType::Integer;
    case TRechenfeldArt::Zahl:
    case TRechenfeldArt::Geld:
        return data::FieldType::Double;
    case TRechenfeldArt::JaNein:
        return data::FieldType::Boolean;
    case TRechenfeldArt::Text:
        break;
    }
    return data::FieldType::String;
}

// The names read so far, by the field read, the key field and the key's text; forgotten when the
// query closes, so that a list opened again shows names changed meanwhile.
using TNamenSpeicher = QHash<QString, QString>;

QString NachgeschlagenerName(const TRechenfeld& f, const QVariant& Schluessel, TNamenSpeicher& Speicher)
{
    if (!Schluessel.isValid() || Schluessel.isNull() || Schluessel.toString().trimmed().isEmpty())
        return {};
    const QString Eintrag = f.NameErgebnis + u'|' + f.NameSchluessel + u'|' + Schluessel.toString();
    if (const auto it = Speicher.constFind(Eintrag); it != Speicher.cend())
        return *it;
    QVariant Name;
    try {
        WertAusTabelleLesen_Var1(f.NameErgebnis, f.NameSchluessel, Schluessel, Name);
    } catch (const std::exception& e) {
        // A name that cannot be read leaves its column empty; the list stays usable.
        LogZeileSchreiben(u"Rechenfeld "_s + f.Feld + u": "_s + QString::fromUtf8(e.what()), true, 1);
    }
    const QString Text = Name.isValid() && !Name.isNull() ? Name.toString() : QString();
    Speicher.insert(Eintrag, Text);
    return Text;
}

} // namespace

TRechenfeld GeldRechenfeld(const QString& Feld, const QString& Titel, const QString& Control, bool Bearbeitbar)
{
    return {.Feld = Feld, .Titel = Titel, .Art = TRechenfeldArt::Geld, .Control = Control, .Bearbeitbar = Bearbeitbar};
}

TRechenfeld TagRechenfeld(const QString& Feld, const QString& Titel, TFeldName TagVon, bool MitWochentag)
{
    return {.Feld = Feld, .Titel = Titel, .Laenge = MitWochentag ? 14 : 10, .TagVon = TagVon, .MitWochentag = MitWochentag};
}

TRechenfeld NamensRechenfeld(const QString& Feld, const QString& Titel, TFeldName Von, TFeldName Schluessel,
                             TFeldName Ergebnis, int Laenge)
{
    return {.Feld = Feld,
            .Titel = Titel,
            .Laenge = Laenge,
            .NameVon = Von,
            .NameSchluessel = Schluessel,
            .NameErgebnis = Ergebnis};
}

void SpaltenTitelSetzen(data::Dataset* Q, const QString& Feld, const QString& Titel)
{
    FeldAnzeigeNameSetzen(Q, Feld, Titel);
}

QString RechenfeldTagText(std::optional<qint64> Tag, bool MitWochentag, int Ab)
{
    if (!Tag || *Tag < Ab || *Tag < 1 || *Tag > GroessteTagNummer)
        return {};
    const QString Datum = TagNummerZuDatum(double(*Tag)).toString(u"dd.MM.yyyy"_s);
    return MitWochentag ? WochentagKurz(int(*Tag)) + u' ' + Datum : Datum;
}

void RechenfelderAnlegen(data::Dataset& Q, const QList<TRechenfeld>& Felder,
                         std::function<void(data::Dataset&)> Berechnen)
{
    if (Felder.isEmpty() && !Berechnen)
        return;
    for (const TRechenfeld& f : Felder) {
        data::Field* Feld = Q.findField(f.Feld);
        if (!Feld)
            Feld = Q.addField(f.Feld, Feldtyp(f.Art), data::FieldKind::InternalCalc,
                              f.Art == TRechenfeldArt::Text ? f.Laenge : 0);
        Feld->setDisplayLabel(f.Titel);
        Feld->setCurrency(f.Art == TRechenfeldArt::Geld);
        // A day's text titled as its day field is that field once more: the list shows the day
        // field (as a date, sorted by the day) and not a second column of the same title; the
        // text stays for the controls and prints that show it.
        if (!f.TagVon.isEmpty() && TextGleich(AnzeigeNameZuFeld(f.TagVon), f.Titel))
            Feld->setVisible(false);
        // A number the window computes shows its two decimals, as its edit does.
        if (f.Art == TRechenfeldArt::Zahl)
            Feld->setDisplayFormatter([](const QVariant& v) {
                bool ok = false;
                const double d = v.toDouble(&ok);
                return ok ? FloatZuText(2, 2, d) : v.toString();
            });
    }
    auto Speicher = std::make_shared<TNamenSpeicher>();
    QObject::connect(&Q, &data::Dataset::afterClose, &Q, [Speicher] { Speicher->clear(); });
    Q.setOnCalcFields([Felder, Berechnen = std::move(Berechnen), Speicher](data::Dataset& d) {
        for (const TRechenfeld& f : Felder) {
            if (!f.TagVon.isEmpty())
                DatensatzFeldSetzen(d, f.Feld,
                                    RechenfeldTagText(DatensatzFeldGanzzahl(d, f.TagVon), f.MitWochentag, f.TagAb));
            else if (!f.NameVon.isEmpty())
                if (const data::Field* Von = d.findField(f.NameVon))
                    DatensatzFeldSetzen(d, f.Feld, NachgeschlagenerName(f, Von->value(), *Speicher));
        }
        if (Berechnen)
            Berechnen(d);
    });
}

} // namespace korv

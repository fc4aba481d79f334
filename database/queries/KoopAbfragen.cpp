/*
 * Supplies the partner exchange with orders, availability and object texts, and the bulk
 * assignment with single order rows. Auftraege starts an exchange run: it reads the orders, keeps
 * the day and loads their price lines ahead, and ObjektTexte then works from that state, so
 * Auftraege has to come first. For the assignment, MietauftraegeZuweisen decides what happens to
 * an order and calls Lesen and Schreiben for the database work.
 */
#include "database/queries/KoopAbfragen.h"

#include "core/Datum.h"
#include "core/Log.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/queries/MietpreisAbfragen.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/sql/KoopSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Statement.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

// Defined here because the header only declares the pricing source, and a unique_ptr needs the
// complete type to delete it.
TKoopDatenbankQuelle::TKoopDatenbankQuelle() = default;
TKoopDatenbankQuelle::~TKoopDatenbankQuelle() = default;

QList<TKoopAuftrag> TKoopDatenbankQuelle::Auftraege(int Heute, int Tage)
{
    const QString SQL = KoopSQL::KoopAuftraege(Tage > 0);
    LogZeileSchreiben(u"DateiErstellen_Tourdaten Vor Ausgabe SQL: "_s + SQL, true, 1);
    data::Statement s(SQLVerbindungOffen(), SQL);
    // The number of values bound must fit the flag given to KoopAuftraege. For Heute 45000 and
    // Tage 14 the places take 45000, 45000, 45014 and 45014; with Tage 0 only the first two exist.
    s.setInt(0, Heute);
    s.setInt(1, Heute);
    if (Tage > 0) {
        s.setInt(2, Heute + Tage);
        s.setInt(3, Heute + Tage);
    }
    QList<TKoopAuftrag> Liste;
    for (s.openCursor(); s.fetch();) {
        TKoopAuftrag a;
        a.ID = s.value(0).toInt();
        // The order must match the columns of the statement: column 0 is the ID, so entry i takes
        // column i + 1, and the 16 entries cover columns 1 to 16.
        QVariant* Ziele[] = {&a.Zustand, &a.TourTyp, &a.StartDatumZahl, &a.StartZeit, &a.StartOrt, &a.Bereich,
                             &a.KundeName, &a.Festnetz, &a.Mobil, &a.FestnetzJob, &a.MobilJob, &a.Info,
                             &a.ZielDatumZahl, &a.ZielOrt, &a.Partner, &a.PartnerAusfuehrung};
        for (int i = 0; i < int(std::size(Ziele)); ++i)
            *Ziele[i] = s.value(i + 1);
        Liste << a;
    }
    Heute_ = Heute;
    // A fresh source for each run, so that prices and lines kept from an earlier run are not used
    // again.
    Preise_ = std::make_unique<TMietpreisDatenbankQuelle>();
    QList<int> IDs;
    IDs.reserve(Liste.size());
    for (const TKoopAuftrag& a : std::as_const(Liste))
        IDs << a.ID;
    Preise_->ZeilenVorladen(IDs);
    return Liste;
}

QString TKoopDatenbankQuelle::Verfuegbar(int Tag)
{
    QString Text;
    VerfuegbareVerleihObjekte_Text(Tag, Text, false, {});
    return Text;
}

std::pair<QString, QString> TKoopDatenbankQuelle::ObjektTexte(int AuftragID)
{
    const std::optional<TMietKopf> Kopf = MietKopfLesen(AuftragID);
    if (!Kopf)
        return {};
    // Reached when no Auftraege has completed before; nothing is loaded ahead then.
    if (!Preise_)
        Preise_ = std::make_unique<TMietpreisDatenbankQuelle>();
    const TObjektSummary s = Objekte_TextPlatzbedarfPreis(*Preise_, *Kopf, Heute_);
    return {s.Kurztext, s.Langtext};
}

TMietZuweisungDatenbank::TMietZuweisungDatenbank() = default;
TMietZuweisungDatenbank::~TMietZuweisungDatenbank() = default;

TMietZuweisungsQuelle::Zeile TMietZuweisungDatenbank::Lesen(int ID, const QString& Feld)
{
    // A column name cannot be a parameter, so each field has a statement of its own. The reference
    // points to the map's slot, which is empty on first use and filled through it.
    auto& s = Lesen_[Feld];
    if (!s)
        s = std::make_unique<data::Statement>(SQLVerbindungOffen(), KoopSQL::ZuweisungLesen(Feld));
    s->setInt(0, ID);
    Zeile z;
    for (s->openCursor(); s->fetch();) {
        z.Gefunden = true;
        z.Zustand = s->value(0).toString();
        z.Wert = s->value(1);
        // The day number loses its fraction and the time text is added as part of a day: 45000
        // with "06:30" is 390 minutes, about 45000.27. Without a date Start is 0 and the time is
        // ignored.
        z.Start = s->value(2).isNull() ? 0.0 : std::floor(s->value(2).toDouble());
        if (!s->value(2).isNull())
            z.Start += MinutenAlsZeit(ZeitTextZuMinuten(s->value(3).toString(), false));
        z.HatAufgabe = !s->value(4).toString().isEmpty();
    }
    return z;
}

bool TMietZuweisungDatenbank::Schreiben(int ID, const QString& Feld, const QVariant& Wert)
{
    auto& s = Schreiben_[Feld];
    if (!s)
        s = std::make_unique<data::Statement>(SQLVerbindungOffen(), KoopSQL::ZuweisungSchreiben(Feld));
    s->setValue(0, Wert);
    s->setInt(1, ID);
    s->setString(2, u"GEBUCHT"_s);
    // False means that the statement changed no row.
    return s->execute() > 0;
}

TMietZuweisung MietauftraegeZuweisenInDatenbank(const QList<int>& IDs, const QString& Feld, const QVariant& Wert,
                                                bool AuchGefuellte)
{
    TMietZuweisungDatenbank Quelle;
    // The time is read once, so all orders of the run are measured against the same moment. The
    // prepared statements live as long as Quelle, that is for this one call.
    return MietauftraegeZuweisen(Quelle, IDs, Feld, Wert, AuchGefuellte, DatenbankJetzt());
}

} // namespace korv

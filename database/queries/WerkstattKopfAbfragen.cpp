#include "database/queries/WerkstattKopfAbfragen.h"

#include "core/Log.h"
#include "database/business/Artikelstamm.h"
#include "database/business/UStPreise.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace korv {

std::optional<TStartMaterial> StartMaterialLesen(TBelegArt Art, int Tag)
{
    TSQL_Select s;
    // The join names the article table first; the start rows' fields then come with it.
    s.AddJoin(u"ART_ID"_s, u"ARTINIWSA_id"_s);
    s.AddTable(u"ARTIKEL"_s);
    for (const QString& f : {u"ARTINIWSA_id"_s, u"ARTINIWSA_Menge"_s, u"ARTINIWSA_PreisBrutto"_s,
                             u"ART_Bezeichnung1"_s, u"ART_Einheit"_s})
        s.AddFeld(f);
    const QString SQL = s.SQLausgeben();
    if (Art == TBelegArt::Auftrag)
        LogZeileSchreiben(u"Suche Ini-Material: "_s + SQL, true, 1);
    const std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(SQL);
    if (q->isEmpty())
        return std::nullopt;
    TStartMaterial m;
    m.ArtikelID = q->fieldByName(u"ARTINIWSA_id"_s)->value().toLongLong();
    m.Text1 = q->fieldByName(u"ART_Bezeichnung1"_s)->asString();
    m.Einheit = q->fieldByName(u"ART_Einheit"_s)->asString();
    m.Menge = DatensatzFeldZahl(*q, u"ARTINIWSA_Menge"_s);
    if (ArtikelHatEigenschaften(u"Sammelartikel"_s, static_cast<int>(m.ArtikelID))) {
        m.Brutto = DatensatzFeldZahl(*q, u"ARTINIWSA_PreisBrutto"_s);
        UStStandardName(m.UStName);
    } else {
        double VK = 0;
        if (ArtikelVKErmitteln(QString::number(m.ArtikelID), Tag, m.UStName, VK))
            m.Brutto = VK;
    }
    // A start article without a VAT name is taken without a rate; the line can be priced later.
    if (!m.UStName.isEmpty()) {
        try {
            m.UStProzent = UStSatzAktuell(m.UStName, Tag) / 100.0;
        } catch (const UStFehler&) {
            m.UStProzent = 0;
        }
    }
    return m;
}

bool StartMaterialEintragen(TBelegArt Art, qint64 BelegID, int Tag)
{
    const std::optional<TStartMaterial> m = StartMaterialLesen(Art, Tag);
    if (!m)
        return false;
    const bool Auftrag = Art == TBelegArt::Auftrag;
    const QString P = Auftrag ? u"WSAM_"_s : u"ANGM_"_s;
    TSQL_Insert i;
    i.AddTable(Auftrag ? u"AUFTRAGMATERIAL"_s : u"ANGEBOTMATERIAL"_s);
    i.AddSet(P + u"AuftragID"_s, BelegID);
    i.AddSet(P + u"Zeile"_s, 1);
    i.AddSet(P + u"ArtikelID"_s, m->ArtikelID);
    i.AddSet(P + u"Text1"_s, m->Text1);
    if (m->Menge)
        i.AddSet(P + u"Menge"_s, *m->Menge);
    i.AddSet(P + u"Einheit"_s, m->Einheit);
    if (m->Brutto)
        i.AddSet(P + u"Brutto_1Einheit"_s, *m->Brutto);
    i.AddSet(P + u"USt_Bezeichnung"_s, m->UStName);
    i.AddSet(P + u"USt_USt_ProzentZahl"_s, m->UStProzent);
    const QString SQL = i.SQLausgeben();
    LogZeileSchreiben(u"Eintragen Ini-Material: "_s + SQL, true, Auftrag ? 1 : 0);
    const std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    SQLTextSetzen(*q, SQL);
    q->execute();
    return true;
}

void AngebotsVerweisLoeschen(qint64 AuftragID)
{
    FeldWertLoeschen(u"WSA_AngebotsID"_s, u"WSA_ID"_s, AuftragID);
}

} // namespace korv

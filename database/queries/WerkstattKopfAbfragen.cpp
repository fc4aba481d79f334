/*
 * Looks up the configured start article with its price and VAT, writes it as the first material
 * line of a quote or order, and clears an order's reference to its quote. StartMaterialEintragen
 * takes the article's values from StartMaterialLesen; a quantity or gross price that is empty
 * there is left out of the insert. Tag is the day used for the sale price and the VAT rate.
 */
#include "database/queries/WerkstattKopfAbfragen.h"

#include "core/Feldnamen.h"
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
    s.AddJoin(feld::ART_ID, feld::ARTINIWSA_id);
    s.AddTable(tabelle::ARTIKEL);
    for (const QString f : {feld::ARTINIWSA_id, feld::ARTINIWSA_Menge, feld::ARTINIWSA_PreisBrutto,
                             feld::ART_Bezeichnung1, feld::ART_Einheit})
        s.AddFeld(f);
    const QString SQL = s.SQLausgeben();
    if (Art == TBelegArt::Auftrag)
        LogZeileSchreiben(u"Suche Ini-Material: "_s + SQL, true, 1);
    const std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(SQL);
    if (q->isEmpty())
        return std::nullopt;
    TStartMaterial m;
    m.ArtikelID = q->fieldByName(feld::ARTINIWSA_id)->value().toLongLong();
    m.Text1 = q->fieldByName(feld::ART_Bezeichnung1)->asString();
    m.Einheit = q->fieldByName(feld::ART_Einheit)->asString();
    m.Menge = DatensatzFeldZahl(*q, feld::ARTINIWSA_Menge);
    if (ArtikelHatEigenschaften(u"Sammelartikel"_s, static_cast<int>(m.ArtikelID))) {
        m.Brutto = DatensatzFeldZahl(*q, feld::ARTINIWSA_PreisBrutto);
        UStStandardName(m.UStName);
    } else {
        double VK = 0;
        // When no sale price is found, Brutto stays empty rather than 0, so the insert omits the
        // price instead of storing a free article.
        if (ArtikelVKErmitteln(QString::number(m.ArtikelID), Tag, m.UStName, VK))
            m.Brutto = VK;
    }
    // A start article without a VAT name is taken without a rate; the line can be priced later.
    if (!m.UStName.isEmpty()) {
        try {
            // The rate is turned from percent into a fraction: 19 becomes 0.19. Only UStFehler is
            // caught here, giving a rate of 0; other exceptions reach the caller.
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
    // Both line tables share the same field endings, so the prefix alone picks the columns. For a
    // quote, the document key therefore goes into ANGM_AuftragID.
    const QString P = Auftrag ? u"WSAM_"_s : u"ANGM_"_s;
    TSQL_Insert i;
    i.AddTable(Auftrag ? tabelle::AUFTRAGMATERIAL : tabelle::ANGEBOTMATERIAL);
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
    FeldWertLoeschen(feld::WSA_AngebotsID, feld::WSA_ID, AuftragID);
}

} // namespace korv

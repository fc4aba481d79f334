/*
 * Finds the case that belongs to each material line of an order, keyed by order and line. The free
 * function reads many orders in blocks and merges two origins. The reader class keeps such a
 * result for a list about to be shown, answers Vorfall from it and drops it after as many answers
 * as the list had entries; after that each question goes to the database.
 */
#include "database/queries/MaterialbestellungAbfragen.h"

#include "core/TextVergleich.h"
#include "database/business/Materialbestellung.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/TagesgeschaeftSQL.h"
#include "platform/data/Statement.h"

using namespace Qt::StringLiterals;

namespace korv {

TTGMaterialVorfaelle TGVorfaelleDerMaterialzeilen(const QList<qint64>& AuftragIDs)
{
    // Duplicates go first, so an order takes up one place in one block.
    QList<qint64> IDs;
    for (qint64 id : AuftragIDs)
        if (!IDs.contains(id))
            IDs << id;
    TTGMaterialVorfaelle Auftrag, Werkstatt;
    // The list in a statement is limited: with a limit of 100, 250 orders run as 100, 100 and 50.
    // An empty list runs no statement.
    for (qsizetype Ab = 0; Ab < IDs.size(); Ab += TagesgeschaeftSQL::MaxListe) {
        const QList<qint64> Teil = IDs.mid(Ab, TagesgeschaeftSQL::MaxListe);
        data::Statement s(SQLVerbindungOffen(), TagesgeschaeftSQL::NachAuftraegen(static_cast<int>(Teil.size())));
        int i = 0;
        for (qint64 id : Teil)
            s.setValue(i++, id);
        // The two origins follow the keys: after three keys they take places 3 and 4.
        s.setValue(i++, TGHerkunftAuftrag);
        s.setValue(i, TGHerkunftWerkstatt);
        s.openCursor();
        while (s.fetch()) {
            const QPair<qint64, qint64> Zeile{s.value(0).toLongLong(), s.value(1).toLongLong()};
            TTGMaterialVorfaelle& Ziel = TextGleich(s.value(4).toString(), TGHerkunftAuftrag) ? Auftrag : Werkstatt;
            // In key order: the first case of a line is the one it shows.
            if (!Ziel.contains(Zeile))
                Ziel.insert(Zeile, {s.value(2).toLongLong(), s.value(3).toString()});
        }
        s.closeCursor();
    }
    // A case from the order itself takes precedence; one from the workshop only fills lines that
    // have none.
    for (auto it = Werkstatt.cbegin(); it != Werkstatt.cend(); ++it)
        if (!Auftrag.contains(it.key()))
            Auftrag.insert(it.key(), it.value());
    return Auftrag;
}

void TTGMaterialVorfallLeser::BlockLesen(const QList<qint64>& AuftragIDs)
{
    Vergessen();
    Block_ = TGVorfaelleDerMaterialzeilen(AuftragIDs);
    BlockAuftraege_ = QSet<qint64>(AuftragIDs.cbegin(), AuftragIDs.cend());
    // Counts the list as given, duplicates included: 7, 7, 9 allows three answers although the set
    // holds two orders.
    Rest_ = static_cast<int>(AuftragIDs.size());
}

std::optional<TTGMaterialVorfall> TTGMaterialVorfallLeser::Vorfall(qint64 AuftragID, qint64 Zeile)
{
    const QPair<qint64, qint64> Schluessel{AuftragID, Zeile};
    if (Rest_ > 0 && BlockAuftraege_.contains(AuftragID)) {
        // The answer is copied out before Vergessen may empty the block.
        const std::optional<TTGMaterialVorfall> v =
            Block_.contains(Schluessel) ? std::optional(Block_.value(Schluessel)) : std::nullopt;
        // Each question about an order of the block counts, even when the line has no case.
        if (--Rest_ == 0)
            Vergessen();
        return v;
    }
    const TTGMaterialVorfaelle Eigene = TGVorfaelleDerMaterialzeilen({AuftragID});
    return Eigene.contains(Schluessel) ? std::optional(Eigene.value(Schluessel)) : std::nullopt;
}

void TTGMaterialVorfallLeser::Vergessen()
{
    Block_.clear();
    BlockAuftraege_.clear();
    Rest_ = 0;
}

} // namespace korv

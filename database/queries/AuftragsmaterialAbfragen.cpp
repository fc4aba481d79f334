/*
 * Builds the statement for the article quick search and gathers what a job's checklist is worked
 * out from. The gathering goes from the document to the catalogue: labour lines first, then head
 * and material, then the catalogue items those lines name, and finally the questions of these
 * items. Each step can end the chain early when it leaves nothing to ask about.
 */
#include "database/queries/AuftragsmaterialAbfragen.h"

#include "core/TextVergleich.h"
#include "database/sql/AuftragsarbeitenSQL.h"
#include "database/sql/AuftragsmaterialSQL.h"
#include "platform/data/Statement.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

std::unique_ptr<data::Statement> OeffnenAuftragsmaterialAbfragen(const QString& SQL)
{
    auto z = std::make_unique<data::Statement>(SQLVerbindungOffen(), SQL);
    z->openCursor();
    return z;
}

} // namespace

SQLAnweisung ArtikelSchnellsucheAnweisung(const QString& Suchtext)
{
    return AuftragsmaterialSQL::ArtikelSchnellsuche(TextTrimmen(Suchtext));
}

TFragenEingabe FragenEingabeLesen(TBelegArt Art, qint64 BelegID)
{
    const bool Auftrag = Art == TBelegArt::Auftrag;
    const AuftragsarbeitenSQL::TArbeitenTabellen T = AuftragsarbeitenSQL::Tabellen(Auftrag);
    TFragenEingabe E;
    {
        const auto z = OeffnenAuftragsmaterialAbfragen(AuftragsarbeitenSQL::ArbeitszeilenLesen(T, BelegID));
        while (z->fetch())
            E.Arbeiten << z->value(1).toString();
    }
    // Without labour lines there are no questions, so the head and the material are not read
    // either and stay empty in the result.
    if (E.Arbeiten.isEmpty())
        return E;
    {
        const auto z = OeffnenAuftragsmaterialAbfragen(AuftragsarbeitenSQL::KopfBauartLesen(T, BelegID));
        if (z->fetch()) {
            E.Bauart1 = z->value(0).toString();
            E.Bauart2 = z->value(1).toString();
        }
    }
    {
        const auto z = OeffnenAuftragsmaterialAbfragen(AuftragsmaterialSQL::MaterialTexteLesen(Auftrag, BelegID));
        while (z->fetch())
            E.Material << z->value(0).toString();
    }
    // The first item of each text the lines name.
    QHash<qint64, QString> TextDerArbeit;
    QSet<QString> Gesehen;
    {
        const auto z = OeffnenAuftragsmaterialAbfragen(AuftragsarbeitenSQL::KatalogArbeitenDesBelegs(T, BelegID));
        while (z->fetch()) {
            const QString Text = TextTrimmen(z->value(1).toString());
            // Only the first key of a text enters the map: if items 5 and 9 bear the same text,
            // the questions of 5 are read and those of 9 are not.
            if (Gesehen.contains(Text))
                continue;
            Gesehen.insert(Text);
            TextDerArbeit.insert(z->value(0).toLongLong(), Text);
        }
    }
    // Lines without a catalogue item still return their texts, the construction types and the
    // material, just no questions.
    if (TextDerArbeit.isEmpty())
        return E;
    const auto z = OeffnenAuftragsmaterialAbfragen(AuftragsmaterialSQL::KatalogFragenLesen(TextDerArbeit.keys()));
    while (z->fetch()) {
        const auto it = TextDerArbeit.constFind(z->value(0).toLongLong());
        if (it == TextDerArbeit.cend())
            continue;
        // The questions are filed under the trimmed text, not the key, so a look-up in Fragen has
        // to trim the line's text too.
        E.Fragen[*it].append({z->value(1).toString(), z->value(2).toString(), z->value(3).toString(),
                              z->value(4).toString(), z->value(5).toString(), z->value(6).toString()});
    }
    return E;
}

} // namespace korv

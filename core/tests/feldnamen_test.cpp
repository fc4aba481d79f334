// The handles the build generates from the dictionary: each names an entry of its table as the
// dictionary writes it, a name two tables share is reached through its table, and the QString a
// handle gives is the name's static text, not a copy.
#include "core/Datenfelder.h"
#include "core/Feldnamen.h"

#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

TEST(Feldnamen, HandlesNameTheEntriesOfTheirTables)
{
    FeldRecordsErzeugen();
    struct Fall {
        TTabellenName Tabelle;
        TFeldName Feld;
    };
    const Fall Faelle[] = {
        {tabelle::ARTIKELGRUPPEN, feld::AGR_ID},
        {tabelle::FAHRT, feld::FRT_Herkunft_ID},
        {tabelle::ZEITPLANUNG, feld::ZPL_WSanteilProzent},
        {tabelle::MIETPREISLINIENDETAILS, feld::MIETPREISLINIENDETAILS::MPLaufpreis_LastChange_DT},
        {tabelle::MIETPREISLINIENAUFPREISORT, feld::MIETPREISLINIENAUFPREISORT::MPLaufpreis_LastChange_User},
    };
    for (const Fall& f : Faelle) {
        const QString Tabelle = f.Tabelle;
        const QString Feld = f.Feld;
        int Treffer = 0;
        for (int n = 1; n <= FeldRecAnzahl; ++n)
            if (FeldRecs[n].Tabelle == Tabelle && FeldRecs[n].FeldName == Feld)
                ++Treffer;
        EXPECT_EQ(Treffer, 1) << Tabelle.toStdString() << "." << Feld.toStdString();
    }
}

TEST(Feldnamen, TheQStringOfAHandleIsItsStaticText)
{
    const QString Name = feld::FRT_Herkunft_ID;
    EXPECT_EQ(Name, u"FRT_Herkunft_ID"_s);
    EXPECT_EQ(static_cast<const void*>(Name.constData()),
              static_cast<const void*>(feld::FRT_Herkunft_ID.Ansicht().data()));
    const QString Tabelle = tabelle::MIETHEAD;
    EXPECT_EQ(Tabelle, u"MIETHEAD"_s);

    EXPECT_TRUE(TFeldName().isEmpty());
    EXPECT_TRUE(QString(TFeldName()).isEmpty());
    EXPECT_TRUE(feld::FRT_ID == TFeldName(u"FRT_ID"));
    EXPECT_FALSE(feld::FRT_ID == feld::FZGT_ID);
}

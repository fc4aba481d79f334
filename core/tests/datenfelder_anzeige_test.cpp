// Which number fields of the dictionary a list shows as a date or as money: every integer and
// floating-point field is decided by name, a listed name is a field of the right type, and a
// field named like a date that holds no day (a model year) shows its number.
#include "core/Datenfelder_Anzeige.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// The number fields that are neither keys nor references and hold no day and no money: counts,
// quantities, percentages, measures, times of day, years. A new number field of the dictionary
// is added here or to one of the two lists of the product.
const QStringList Zahlfelder{
    u"ART_BarcodeAlleTypen"_s, u"ART_BarcodeEAN13"_s, u"ART_Meldebestand"_s, u"ART_Lagerbestand"_s,
    u"ARTVK_AbMenge"_s, u"ARTEK_AbMenge"_s, u"ARTINIWSA_Menge"_s, u"PS_Hoehe"_s, u"PS_Breite"_s,
    u"PS_RandLinks"_s, u"PS_RandRechts"_s, u"PS_RandOben"_s, u"PS_RandUnten"_s, u"PSF_Hoehe"_s,
    u"PSF_Breite"_s, u"PSF_Oben"_s, u"PSF_Links"_s, u"PSF_RahmenFarbe"_s, u"PSF_RahmenDicke"_s,
    u"PSF_RahmenAbstandInhalt"_s, u"PSF_Ausrichtung"_s, u"PSF_HiGruFarbe"_s, u"PSF_SchriftFarbe"_s,
    u"PSF_SchriftGroesse"_s, u"PSF_BarcodeRotation"_s, u"PSF_BarcodeZoom"_s, u"ANG_Arbeiten_UStProzent"_s,
    u"ANGA_Sekunden"_s, u"ANGA_Hebesatz"_s, u"ANGM_Menge"_s, u"ANGM_USt_USt_ProzentZahl"_s,
    u"WSA_Arbeiten_UStProzent"_s, u"WSAA_Sekunden"_s, u"WSAA_Hebesatz"_s, u"WSAM_Menge"_s,
    u"WSAM_USt_USt_ProzentZahl"_s, u"Bilder_Version"_s, u"CU_Wert_I"_s, u"CA_Wert_I"_s, u"KSH_KasseNr"_s,
    u"KSH_Herkunft_ID"_s, u"TXT_Version"_s, u"UST_Prozent"_s, u"FRT_Distanz"_s, u"FRT_Dauer"_s,
    u"FRT_Herkunft_ID"_s, u"FRT_Reihenfolge"_s, u"FZG_Platzangebot"_s, u"FZGT_ZeitVolleStunde"_s,
    u"FZGT_kmStandTotal"_s, u"FZGT_Liter"_s, u"FZGT_Spritverbrauch"_s, u"DRH_Herkunft_ID"_s,
    u"DRH_Rechnung_ArbeitUSTprozent"_s, u"DRL_Menge"_s, u"DRL_USt_ProzentZahl"_s, u"TG_MinutenGeschaetzt"_s,
    u"TG_USt_ProzentZahl"_s, u"TG_Menge"_s, u"TG_HerkunftID"_s, u"TG_HerkunftZeile"_s,
    u"ZPL_WSanteilProzent"_s, u"ES_Position"_s, u"EFG_Einsatzstelle_km"_s, u"EFG_Einsatzstelle_Minuten"_s,
    u"MIH_Reihenfolge"_s, u"MIH_Abhol_ID"_s, u"MIH_Anzahl_Fuhren"_s, u"MIH_Anzahl_Fuhren_vereinbart"_s,
    u"MIL_Anzahl"_s, u"MIL_Anzahl_nicht_verwendet"_s, u"MIO_In_GruppeID"_s, u"MIO_Anzahl"_s,
    u"MIO_Platzverbrauch"_s, u"MZO_Anzahl"_s, u"MPLdetails_ab_Einheit"_s, u"FLG_Nennmass"_s,
    u"FLG_Durchmesser"_s, u"KTKKU_ModelljahrVon"_s, u"KTKKU_ModelljahrBis"_s, u"KTKKU_FuerRitzelAnzahl"_s,
    u"KTKIL_AchsLaenge"_s, u"NAB_Mass_L"_s, u"NAB_Mass_FF"_s, u"NAB_Mass_R"_s, u"NAB_Mass_FL"_s,
    u"NAB_Mass_FR"_s, u"NAB_Mass_S"_s, u"WSAW_Sekunden"_s, u"WSAW_Hebesatz"_s
};

class DatenfelderAnzeige : public ::testing::Test {
protected:
    void SetUp() override { FeldRecordsErzeugen(); }
    static const TFeldRec* Feld(const QString& Name)
    {
        for (int n = 1; n <= FeldRecAnzahl; ++n)
            if (FeldRecs[n].FeldName == Name)
                return &FeldRecs[n];
        return nullptr;
    }
};

TEST_F(DatenfelderAnzeige, JedesZahlenfeldIstEntschieden)
{
    const QSet<QString> Tage(FelderMitAnzeige(TFeldAnzeige::Tag).cbegin(), FelderMitAnzeige(TFeldAnzeige::Tag).cend());
    const QSet<QString> Geld(FelderMitAnzeige(TFeldAnzeige::Geld).cbegin(), FelderMitAnzeige(TFeldAnzeige::Geld).cend());
    const QSet<QString> Zahlen(Zahlfelder.cbegin(), Zahlfelder.cend());
    EXPECT_FALSE(Tage.intersects(Geld));
    EXPECT_FALSE(Tage.intersects(Zahlen));
    EXPECT_FALSE(Geld.intersects(Zahlen));
    for (const QString& n : Tage) {
        const TFeldRec* f = Feld(n);
        ASSERT_NE(f, nullptr) << n.toStdString();
        EXPECT_EQ(f->Datentyp, Tdatentyp::i) << n.toStdString();
    }
    for (const QString& n : Geld) {
        const TFeldRec* f = Feld(n);
        ASSERT_NE(f, nullptr) << n.toStdString();
        EXPECT_EQ(f->Datentyp, Tdatentyp::r) << n.toStdString();
    }
    for (const QString& n : Zahlen)
        EXPECT_NE(Feld(n), nullptr) << n.toStdString();
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& f = FeldRecs[n];
        const bool Ganzzahl = f.Datentyp == Tdatentyp::i || f.Datentyp == Tdatentyp::li || f.Datentyp == Tdatentyp::si;
        if (f.Datentyp != Tdatentyp::r && !Ganzzahl)
            continue;
        // Keys and references are numbers of records, shown as such, unless listed as days.
        if (Ganzzahl && (f.PrimaryKey || !f.ForeignKeyTo.isEmpty()) && !Tage.contains(f.FeldName))
            continue;
        EXPECT_TRUE(Tage.contains(f.FeldName) || Geld.contains(f.FeldName) || Zahlen.contains(f.FeldName))
            << f.Tabelle.toStdString() << "." << f.FeldName.toStdString() << " ist weder Tag, Geld noch Zahl";
    }
}

TEST_F(DatenfelderAnzeige, ArtNachFeld)
{
    const struct {
        const char* Feld;
        TFeldAnzeige Art;
    } Faelle[] = {
        {"WSA_ErledigenBis_DT", TFeldAnzeige::Tag},     // named like a moment, holds a day
        {"KT_KontaktAb", TFeldAnzeige::Tag},            // a day with no date in its name
        {"FZG_TUEV", TFeldAnzeige::Tag},
        {"UST_Datum_Ab", TFeldAnzeige::Tag},            // a day that is part of the key
        {"KTKKU_ModelljahrVon", TFeldAnzeige::Wert},    // a year, no day
        {"WSAA_Sekunden", TFeldAnzeige::Wert},
        {"TG_HerkunftID", TFeldAnzeige::Wert},
        {"DRH_Rechnungsdatum", TFeldAnzeige::DatumZeit},
        {"WSA_LastChange_DT", TFeldAnzeige::DatumZeit},
        {"DRZ_Betrag", TFeldAnzeige::Geld},
        {"MPLdetails_Abzug_Ungenutzt", TFeldAnzeige::Geld},
        {"TG_EK1_Grund", TFeldAnzeige::Geld},
        {"ESL_Preis_EinAusDatumDiff", TFeldAnzeige::Geld}, // money named with a date in it
        {"UST_Prozent", TFeldAnzeige::Wert},
        {"DRL_USt_ProzentZahl", TFeldAnzeige::Wert},
        {"ART_Lagerbestand", TFeldAnzeige::Wert},
        {"FZGT_Liter", TFeldAnzeige::Wert},
        {"WSA_Kunde_Name", TFeldAnzeige::Wert},
    };
    for (const auto& c : Faelle) {
        const TFeldRec* f = Feld(QString::fromLatin1(c.Feld));
        ASSERT_NE(f, nullptr) << c.Feld;
        EXPECT_EQ(int(FeldAnzeigeArt(*f)), int(c.Art)) << c.Feld;
    }
}

} // namespace
